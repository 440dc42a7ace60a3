/*
 * Keeps two registries keyed by a name given as nomeConvenio, one of record navigators and one of
 * dictionary builders, each in a function-local static hash. A name with no navigator gets
 * showInvalidRecord. That function makes the single invalid-record panel the current record
 * dialog, hiding any other current one, and shows it in its MDI frame.
 */
#include "gui/document/Navigators.h"

#include "core/common/Twips.h"
#include "gui/document/DocumentHost.h"
#include "gui/document/frmTrInvalido.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace Lumis::DocumentNavigators {

namespace {

constexpr int ParkingPlace = 20000; // twips, far outside the visible area

// Built on its first call, so a registration works whatever order the calling code runs in.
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

QWidget *subWindowOf(QWidget *panel)
{
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(panel->parentWidget()))
        return subWindow;
    // A panel not yet in a subwindow gets a frameless one here; on later calls its parent is that
    // subwindow.
    return DocumentHost::mdiArea()->addSubWindow(panel, Qt::FramelessWindowHint);
}

} // namespace

void setNavigator(const QString &nomeConvenio, Navigator navigator)
{
    navigators().insert(nomeConvenio, std::move(navigator));
}

Navigator navigator(const QString &nomeConvenio)
{
    return navigators().value(nomeConvenio, &showInvalidRecord);
}

void setDictionaryBuilder(const QString &nomeConvenio, DictionaryBuilder builder)
{
    dictionaryBuilders().insert(nomeConvenio, std::move(builder));
}

void buildDictionary(const QString &nomeConvenio)
{
    // A name with no builder yields a default-constructed value, which tests false, so nothing
    // runs.
    if (const DictionaryBuilder builder = dictionaryBuilders().value(nomeConvenio))
        builder();
}

void showInvalidRecord(DocumentView &, qint32, qint16, const QString &, bool &)
{
    frmTrInvalido *panel = frmTrInvalido::instance();
    QWidget *current = DocumentHost::currentRecordDialog();
    if (current && current != panel)
        current->hide();
    QWidget *frame = subWindowOf(panel);
    // Already up and current: only the current dialog is set again, and the frame is not moved.
    const bool isShown = frame->isVisible() && current == panel;
    DocumentHost::setCurrentRecordDialog(panel);
    if (isShown)
        return;
    // Shown first at the parking place, out of sight, and only then placed by PosicionaFormTR.
    frame->move(twipsToPixels(ParkingPlace), twipsToPixels(ParkingPlace));
    frame->show();
    DocumentHost::PosicionaFormTR(panel);
}

} // namespace Lumis::DocumentNavigators
