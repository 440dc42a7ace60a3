#include "gui/document/frmGoTo.h"

#include "core/common/Twips.h"
#include "core/document/TextDocument.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/KeyForwarding.h"
#include "gui/common/DialogWindow.h"
#include "gui/common/WarningBox.h"
#include "gui/document/frmDocument.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

// clang-format off
constexpr QRect ClientArea = {    0,   0, 4425, 1080};
constexpr QRect Frame1     = {   30,   0, 3165,  975};
constexpr QRect Label1     = {  120, 270, 1155,  255};
constexpr QRect TxtGo      = { 1320, 270, 1485,  285};
constexpr QRect CmdGo      = { 3300,  60, 1095,  375};
constexpr QRect CmdClose   = { 3300, 540, 1095,  375};
// clang-format on

} // namespace

frmGoTo *frmGoTo::instance()
{
    static QPointer<frmGoTo> dialog;
    if (!dialog)
        dialog = new frmGoTo;
    return dialog;
}

frmGoTo::frmGoTo()
    : QDialog(frmMDI::instance(), FixedDialogFlags)
    , NamedWindow(this)
{
    setObjectName(u"frmGoTo"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Ir para a linha ..."_s);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(u"Frame1"_s);
    auto *label = new QLabel(u"Linha Número:"_s, frame);
    label->setObjectName(u"Label1"_s);
    label->setGeometry(twipsToPixels(Label1));
    // A caption wider than its design place pushes the box, the frame's edge and the buttons
    // right by as much.
    const int overflow
            = std::max(label->x() + label->sizeHint().width() + 4 - twipsToPixels(TxtGo).left(), 0);
    label->resize(label->width() + overflow, label->height());
    const auto shifted = [overflow](const QRect &design) {
        return twipsToPixels(design).translated(overflow, 0);
    };
    frame->setGeometry(twipsToPixels(Frame1).adjusted(0, 0, overflow, 0));
    setFixedSize(twipsToPixels(ClientArea).size() + QSize(overflow, 0));
    m_txtGo = new QLineEdit(frame);
    m_txtGo->setObjectName(u"txtGo"_s);
    m_txtGo->setGeometry(shifted(TxtGo));
    label->setBuddy(m_txtGo);

    auto *go = new QPushButton(u"OK"_s, this);
    go->setObjectName(u"cmdGo"_s);
    go->setGeometry(shifted(CmdGo));
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &frmGoTo::cmdGo_Click);
    auto *closeButton = new QPushButton(u"Fechar"_s, this);
    closeButton->setObjectName(u"cmdClose"_s);
    closeButton->setGeometry(shifted(CmdClose));
    connect(closeButton, &QPushButton::clicked, this, &frmGoTo::close);
    forwardCommandBarKeys(this, *frmMDI::instance()->ActiveBar());
}

QString frmGoTo::Nome() const
{
    return objectName();
}

void frmGoTo::cmdGo_Click()
{
    m_txtGo->setText(m_txtGo->text().trimmed());
    bool isNumber = false;
    const double value = QLocale().toDouble(m_txtGo->text(), &isNumber);
    if (!isNumber) {
        modGeneral::Mensagem(u"Informe um valor numérico"_s, m_txtGo);
        return;
    }
    frmDocument *document = frmDocument::loaded();
    const qint32 lineCount = document ? modGeneral::RetornaTotalLinhas(document->documento()) : 0;
    // The line index is rounded to the nearest, a half to the even neighbour.
    const bool isLineNumber = value >= 1 && value <= lineCount;
    const qint64 start
            = isLineNumber ? document->documento().lineStart(qint32(std::nearbyint(value - 1)))
                           : -1;
    if (start < 0) {
        modGeneral::Mensagem(u"Informe um número de linha válido!"_s, m_txtGo);
        return;
    }
    // Closed first, so that the text has the focus again as the caret lands there and a reader
    // hears the landing in the text, not in the dialog going.
    close();
    document->jumpTo(start);
}

} // namespace Lumis
