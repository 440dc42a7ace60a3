/*
 * Builds the About box as a fixed-size dialog with a painted logo beside a grid of three named
 * labels, a sunken rule, and a default OK button that accepts the dialog. Layouts place every
 * part. The dialog then fixes its size at the larger of the layout's size hint and the designed
 * twips size, so the texts stay whole under a larger desktop font.
 */
#include "gui/app/frmSobre.h"

#include "core/common/ProgramVersion.h"
#include "core/common/Twips.h"
#include "gui/app/Artwork.h"
#include "gui/common/ApplicationTitle.h"
#include "gui/common/DialogWindow.h"
#include "gui/common/ScreenPointer.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace Lumis {

namespace {

// Paints the shared artwork scaled into its own rectangle, which is fixed at 206 by 123 pixels.
class LogoPicture : public QWidget
{
public:
    explicit LogoPicture(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("picImagem"));
        setFixedSize(206, 123);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintArtwork(painter, rect());
    }
};

// Creates a label owned by parent and gives it an object name, so findChild can find each text by
// that name.
QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

frmSobre::frmSobre(QWidget *parent)
    : QDialog(parent, FixedDialogFlags)
{
    setObjectName(QStringLiteral("frmSobre"));
    setWindowTitle(u"Sobre o " + applicationTitle());

    // Laid out rather than placed, so that no text is cut whatever the desktop's font.
    auto *texts = new QGridLayout;
    texts->addWidget(namedLabel(QStringLiteral("lblDescricao"),
                                QStringLiteral("Editor de Arquivos do Convênio 57/95"), this),
                     0, 0);
    texts->addWidget(
            namedLabel(QStringLiteral("lblVersao"), ProgramVersion::current().labelText(), this), 0,
            1);
    texts->addWidget(namedLabel(QStringLiteral("lblCopyright"),
                                QStringLiteral("Parte Integrante da Família ZBK"), this),
                     1, 0, 1, 2);
    // Gaps are given in twips and converted, as the designed sizes are.
    texts->setHorizontalSpacing(twipsToPixels(135));
    // Row 2 holds no widget and takes the spare height, keeping the texts at the top of their
    // column.
    texts->setRowStretch(2, 1);

    auto *top = new QHBoxLayout;
    top->addWidget(new LogoPicture(this), 0, Qt::AlignTop);
    top->addSpacing(twipsToPixels(105));
    top->addLayout(texts, 1);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setMinimumSize(twipsToPixels(1035), twipsToPixels(385));
    // As the default button, OK is clicked by Enter anywhere in the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(line);
    layout->addWidget(ok, 0, Qt::AlignRight);
    // The designed size, grown where the desktop's font needs more room.
    setFixedSize(sizeHint().expandedTo(QSize(twipsToPixels(7875), twipsToPixels(3255))));

    // The command that opens the box shows the hourglass; over the box the user sees the arrow.
    ScreenPointer::setDefault();
}

} // namespace Lumis
