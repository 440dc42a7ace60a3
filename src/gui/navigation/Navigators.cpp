#include "gui/navigation/Navigators.h"

#include "accessibility/QuietPanelChange.h"
#include "core/common/Twips.h"
#include "gui/app/frmMDI.h"
#include "gui/common/RunState.h"
#include "gui/document/frmTrInvalido.h"

#include <QCoreApplication>
#include <QHash>
#include <QResizeEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace Lumis::DocumentNavigators {

namespace {

constexpr int ParkingPlace = 20000; // twips, far outside the visible area
constexpr int RecordDialogHeight = 3825;

QHash<QString, Navigator> &navigators()
{
    static QHash<QString, Navigator> registered;
    return registered;
}

QHash<QString, DictionaryBuilder> &dictionaryBuilders()
{
    static QHash<QString, DictionaryBuilder> registered;
    return registered;
}

/// Lays out the document and the record dialog in \a frame inside the main window, as the main
/// window does when it is resized.
void layOutUnderDocument(QWidget *frame)
{
    frame->resize(frame->width(), twipsToPixels(RecordDialogHeight));
    frmMDI *mainWindow = frmMDI::instance();
    QResizeEvent sameSize(mainWindow->size(), mainWindow->size());
    QCoreApplication::sendEvent(mainWindow, &sameSize);
}

} // namespace

QWidget *frameOf(QWidget *window)
{
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        return subWindow;
    return window;
}

void setNavigator(const QString &versionName, Navigator navigator)
{
    navigators().insert(versionName, std::move(navigator));
}

Navigator navigator(const QString &versionName)
{
    return navigators().value(versionName, &showInvalidRecord);
}

void setDictionaryBuilder(const QString &versionName, DictionaryBuilder builder)
{
    dictionaryBuilders().insert(versionName, std::move(builder));
}

void buildDictionary(const QString &versionName)
{
    if (const DictionaryBuilder builder = dictionaryBuilders().value(versionName))
        builder();
}

namespace {

/// Shows the invalid-record panel in place of the record dialog shown; true when it stood shown.
bool bringInvalidRecordPanel(frmTrInvalido &panel)
{
    QWidget *current = modGeneral::gfrmTRAtual.data();
    QWidget *replaced = current && current != &panel ? frameOf(current) : nullptr;
    QWidget *frame = frameOf(&panel);
    const QuietPanelChange change({replaced, frame});
    if (replaced)
        replaced->hide();
    const bool isShown = frame->isVisible() && current == &panel;
    modGeneral::gfrmTRAtual = &panel;
    if (!isShown) {
        frame->move(twipsToPixels(ParkingPlace), twipsToPixels(ParkingPlace));
        frame->show();
        layOutUnderDocument(frame);
    }
    return isShown;
}

} // namespace

void showInvalidRecord(DocumentView &box, qint32 line, qint16, const QString &, bool &)
{
    frmTrInvalido *panel = frmTrInvalido::instance();
    const bool isShown = bringInvalidRecordPanel(*panel);
    // The panel standing for one line after another that is no record, a sighted user sees the
    // line change beside it: a reader hears the message for each such line, after the panel.
    panel->announceFor({&box, line}, !isShown);
}

} // namespace Lumis::DocumentNavigators
