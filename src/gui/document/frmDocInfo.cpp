/*
 * Builds a fixed-size, read-only dialog about the file named by modGeneral::gsArquivo and fills it
 * once, at the end of construction, through GetFileInfo. It shows the name, path, size and line
 * count, three dates and four attribute boxes. The line count appears only while a document window
 * is loaded. Of the attribute boxes, only Hidden and Read Only are ever set. The boxes take
 * neither mouse nor focus, so nothing in the dialog can be changed.
 */
#include "gui/document/frmDocInfo.h"

#include "core/document/DocumentState.h"
#include "core/document/TextDocument.h"
#include "core/document/modApi.h"
#include "gui/common/DesignColours.h"
#include "gui/common/DialogWindow.h"
#include "gui/document/frmDocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeDatabase>
#include <QVBoxLayout>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

// Used both for the icon label's fixed size and for the pixmap drawn into it.
constexpr int IconSize = 32;

/// The time a file system gives with no date at all: the start of the Windows file-time era.
const QDateTime ZeroFileTime(QDate(1601, 1, 1), QTime(0, 0), Qt::UTC);

// clang-format off
const QString DateLabels[] = {u"Criado em:"_s, u"Modificado em:"_s, u"Último acesso:"_s};
// Index-aligned with DateLabels and with m_txtDate: index i of each names the same date.
constexpr QFileDevice::FileTime DateKinds[] = {
    QFileDevice::FileBirthTime, QFileDevice::FileModificationTime, QFileDevice::FileAccessTime};
// Order matters: GetFileInfo sets index 0 (Hidden) and index 2 (Read Only); the other two stay
// unchecked.
const QString AttributeCaptions[] = {u"Hidden"_s, u"System"_s, u"Read Only"_s, u"Archive"_s};
// clang-format on

QString dateText(const QDateTime &time)
{
    // An invalid time, as for a missing file, shows as the zero file time, so it reads 01/01/1601
    // 00:00:00. Valid times are shown in UTC.
    const QDateTime shown = time.isValid() ? time.toUTC() : ZeroFileTime;
    return shown.toString(u"dd/MM/yyyy HH:mm:ss"_s);
}

QIcon fileIcon(const QFileInfo &file)
{
    // The MIME type's themed icon comes first, then its generic icon; if both are null, the
    // platform's file icon is used.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    const QIcon themed
            = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    return themed.isNull() ? QFileIconProvider().icon(file) : themed;
}

} // namespace

frmDocInfo::frmDocInfo(QWidget *parent)
    : QDialog(parent, FixedDialogFlags)
    , NamedWindow(this)
{
    setObjectName(u"frmDocInfo"_s);
    setWindowTitle(u"Propriedades do Arquivo"_s);
    auto *layout = new QVBoxLayout(this);
    // The dialog keeps the layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto *general = new QGroupBox(u" Geral "_s, this);
    auto *generalLayout = new QHBoxLayout(general);
    m_picture1 = new QLabel(general);
    m_picture1->setObjectName(u"Picture1"_s);
    m_picture1->setFixedSize(IconSize, IconSize);
    generalLayout->addWidget(m_picture1, 0, Qt::AlignTop);
    auto *generalForm = new QFormLayout;
    generalLayout->addLayout(generalForm);
    m_txtName = addField(generalForm, u"Arquivo:"_s, u"txtName"_s);
    m_txtLocation = addField(generalForm, u"Localização:"_s, u"txtLocation"_s);
    m_txtSize = addField(generalForm, u"Tamanho:"_s, u"txtSize"_s);
    m_txtNLines = addField(generalForm, u"Nro de linhas:"_s, u"txtNLines"_s);
    layout->addWidget(general);

    auto *dates = new QGroupBox(u" Datas "_s, this);
    auto *datesForm = new QFormLayout(dates);
    // This placeholder text is replaced when GetFileInfo runs at the end of the constructor.
    for (int index = 0; index < 3; ++index) {
        QLineEdit *date = addField(datesForm, DateLabels[index], u"txtDate(%1)"_s.arg(index));
        date->setText(u"00/00/0000 00:00:00"_s);
        m_txtDate << date;
    }
    layout->addWidget(dates);

    auto *attributes = new QGroupBox(u" Atributos "_s, this);
    auto *attributesLayout = new QHBoxLayout(attributes);
    for (int index = 0; index < 4; ++index) {
        auto *box = new QCheckBox(AttributeCaptions[index], attributes);
        // The object names count from 1, giving chkAttrib(1) to chkAttrib(4).
        box->setObjectName(u"chkAttrib(%1)"_s.arg(index + 1));
        // Clicks pass through and focus never lands, so the boxes only display.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->setFocusPolicy(Qt::NoFocus);
        attributesLayout->addWidget(box);
        m_chkAttrib << box;
    }
    layout->addWidget(attributes);

    // Must run last, because it writes into every field built above.
    GetFileInfo();
}

QLineEdit *frmDocInfo::addField(QFormLayout *form, const QString &label, const QString &name)
{
    // generalForm is already added to generalLayout, so parentWidget() resolves through it to the
    // group box.
    auto *box = new QLineEdit(form->parentWidget());
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMinimumWidth(320);
    // Gives the read-only box the application's button colour as its background.
    followDesktopPalette(box, [box] {
        QPalette buttonFace = box->palette();
        buttonFace.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
        box->setPalette(buttonFace);
    });
    form->addRow(label, box);
    return box;
}

QString frmDocInfo::Nome() const
{
    return objectName();
}

void frmDocInfo::GetFileInfo()
{
    const QFileInfo file(modGeneral::gsArquivo);
    m_txtName->setText(modApi::GetFTitle(modGeneral::gsArquivo));
    m_txtLocation->setText(modGeneral::gsArquivo);
    // A missing file shows a size of 0.
    m_txtSize->setText(modApi::FormataTamanho(file.exists() ? file.size() : 0));
    if (const frmDocument *document = frmDocument::loaded())
        m_txtNLines->setText(
                QLocale().toString(modGeneral::RetornaTotalLinhas(document->documento())));
    for (int index = 0; index < 3; ++index)
        m_txtDate[index]->setText(
                dateText(file.exists() ? file.fileTime(DateKinds[index]) : QDateTime()));

    // Linux has no system or archive flag; hidden is a name starting with a dot.
    m_chkAttrib[0]->setChecked(file.exists() && file.fileName().startsWith(u'.'));
    // Read Only means the owner lacks write permission.
    m_chkAttrib[2]->setChecked(file.exists() && !file.permission(QFileDevice::WriteOwner));
    // A missing file leaves the icon label empty.
    if (file.exists())
        m_picture1->setPixmap(fileIcon(file).pixmap(IconSize, IconSize));
}

} // namespace Lumis
