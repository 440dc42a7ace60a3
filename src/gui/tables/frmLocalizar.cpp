/*
 * Runs a find in one column of the bound lookup-table window's grid, one match per click. Exibir
 * binds the dialog: it lists the grid's visible columns and restarts the GridSearch state. Each
 * "Localizar próxima" then looks the window up again by its name, builds a request from the four
 * combos and a read-only view of the grid, and lets GridSearch step to the next row. On a match
 * the window is told to move to that row. The window is never held by pointer, so a closed window
 * just makes the dialog hide.
 */
#include "gui/tables/frmLocalizar.h"

#include "core/common/Twips.h"
#include "gui/common/FormLookup.h"
#include "gui/common/ScreenPointer.h"
#include "gui/common/WarningBox.h"
#include "gui/common/WindowScreens.h"
#include "gui/tables/FlexGrid.h"
#include "gui/tables/GridFindTarget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace Lumis {

frmLocalizar::frmLocalizar(QWidget *owner)
    : QDialog(owner)
    , NamedWindow(this)
    , m_cboLocalizar(new QComboBox(this))
    , m_cboExaminar(new QComboBox(this))
    , m_cboDirecao(new QComboBox(this))
    , m_cboCoincidir(new QComboBox(this))
    , m_cmdLocalizar(new QPushButton(QStringLiteral("Localizar próxima"), this))
    , m_cmdCancelar(new QPushButton(QStringLiteral("Fechar"), this))
{
    setObjectName(QStringLiteral("frmLocalizar"));
    setWindowTitle(QStringLiteral("Localizar"));
    setModal(false);
    createControls();
    m_cboDirecao->addItems(
            {QStringLiteral("Abaixo"), QStringLiteral("Acima"), QStringLiteral("Tudo")});
    // The direction starts on "Tudo" and the match on "Qualquer parte do Campo"; the combo entries
    // are in the order of SearchDirection and SearchMatch, whose values are cast straight from the
    // indexes.
    m_cboDirecao->setCurrentIndex(int(SearchDirection::Tudo));
    m_cboCoincidir->addItems({QStringLiteral("Qualquer parte do Campo"),
                              QStringLiteral("Campo Inteiro"), QStringLiteral("Início do Campo")});
    m_cboCoincidir->setCurrentIndex(int(SearchMatch::AnyPart));
    connect(m_cmdLocalizar, &QPushButton::clicked, this, &frmLocalizar::cmdLocalizar_Click);
    connect(m_cmdCancelar, &QPushButton::clicked, this, &QWidget::hide);
}

void frmLocalizar::createControls()
{
    // clang-format off
    const std::pair<QComboBox *, QString> rows[] = {
        {m_cboLocalizar, QStringLiteral("cboLocalizar")},
        {m_cboExaminar,  QStringLiteral("cboExaminar")},
        {m_cboCoincidir, QStringLiteral("cboCoincidir")},
        {m_cboDirecao,   QStringLiteral("cboDirecao")},
    };
    const QString captions[] = {QStringLiteral("Localizar:"), QStringLiteral("Examinar em:"),
                                QStringLiteral("Coincidir:"), QStringLiteral("Direção:")};
    // clang-format on
    auto *layout = new QGridLayout(this);
    for (int row = 0; row < 4; ++row) {
        auto [combo, name] = rows[row];
        combo->setObjectName(name);
        combo->setMinimumWidth(twipsToPixels(3000));
        auto *label = new QLabel(captions[row], this);
        label->setBuddy(combo);
        layout->addWidget(label, row, 0);
        layout->addWidget(combo, row, 1);
    }
    // Typed text is not added on Enter; only searches that end in Found or NotFound add to the
    // history, through remember.
    m_cboLocalizar->setEditable(true);
    m_cboLocalizar->setInsertPolicy(QComboBox::NoInsert);
    m_cmdLocalizar->setObjectName(QStringLiteral("cmdLocalizar"));
    // As the default button, Enter in any field runs "Localizar próxima".
    m_cmdLocalizar->setDefault(true);
    m_cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdLocalizar);
    buttons->addWidget(m_cmdCancelar);
    buttons->addStretch();
    // The two buttons share a column that spans all four rows of fields.
    layout->addLayout(buttons, 0, 2, 4, 1);
}

QString frmLocalizar::Nome() const
{
    return QStringLiteral("frmLocalizar");
}

GridFindTarget *frmLocalizar::owner() const
{
    // Returns null when no window of that name is loaded or the window does not take finds.
    return dynamic_cast<GridFindTarget *>(modGeneral::RetornaForm(m_sNomeFormPai));
}

FlexGrid *frmLocalizar::ownerGrid(const GridFindTarget *owner) const
{
    return owner ? owner->gridToSearch(m_usaIndex) : nullptr;
}

void frmLocalizar::Exibir(bool pUsaIndex)
{
    m_cboExaminar->clear();
    m_closed = false;
    m_usaIndex = pUsaIndex;
    FlexGrid *grid = ownerGrid(owner());
    if (!grid)
        return;
    const int headerRow = grid->fixedRows() - 1;
    // Columns hidden by the column manager have width 0 and are not offered. Each entry keeps its
    // grid column as data, because entry and column indexes differ once a column is hidden: with
    // column 1 hidden, entry 1 is grid column 2.
    for (int column = 0; column < grid->cols(); ++column) {
        if (grid->colWidth(column) > 0)
            m_cboExaminar->addItem(grid->textMatrix(headerRow, column).trimmed(), column);
    }
    const int entry = modGeneral::RetornaIndiceCombo(m_cboExaminar, grid->col());
    // When the grid's current column is not among the entries, the first one is chosen.
    m_cboExaminar->setCurrentIndex(entry >= 0 ? entry : 0);
    // Rebinding drops any search in progress, so the next click starts from the current settings.
    m_search.rebind(m_cboExaminar->currentIndex(), SearchDirection(m_cboDirecao->currentIndex()),
                    SearchMatch(m_cboCoincidir->currentIndex()));
    // The design place is on the main window's screen, which need not begin at the desktop's
    // origin.
    const QScreen *screen = mainWindowScreen();
    const QPoint corner = screen ? screen->geometry().topLeft() : QPoint();
    move(corner + QPoint(twipsToPixels(4600), twipsToPixels(255)));
}

void frmLocalizar::cmdLocalizar_Click()
{
    GridFindTarget *target = owner();
    FlexGrid *grid = ownerGrid(target);
    if (!grid) {
        hide();
        return;
    }
    const QString typed = m_cboLocalizar->currentText();
    // A blank text or an empty column list sends the user back to the text field without
    // searching.
    if (typed.trimmed().isEmpty() || m_cboExaminar->currentIndex() < 0) {
        m_cboLocalizar->setFocus();
        return;
    }
    ScreenPointer::setHourglass();
    GridSearchRequest request;
    request.text = typed.trimmed();
    request.column = m_cboExaminar->currentData().toInt();
    request.columnEntry = m_cboExaminar->currentIndex();
    request.direction = SearchDirection(m_cboDirecao->currentIndex());
    request.match = SearchMatch(m_cboCoincidir->currentIndex());
    const GridSearchView view{
            grid->rows(), grid->fixedRows(), grid->row(),
            [grid](int row, int column) { return grid->textMatrix(row, column); }};
    switch (m_search.step(request, view)) {
    case GridSearchOutcome::Found:
        // The window is moved to the matching row at the position GridSearch reports.
        target->Localizar(m_search.position());
        break;
    case GridSearchOutcome::NotFound:
        modGeneral::Mensagem(QStringLiteral("Não foi encontrada nenhuma ocorrência."),
                             m_cboLocalizar->lineEdit());
        break;
    case GridSearchOutcome::NoMore:
        modGeneral::Mensagem(QStringLiteral("Não foi encontrada mais nenhuma ocorrência"),
                             m_cboLocalizar->lineEdit());
        // When no more matches turn up, the text is not added to the history.
        ScreenPointer::setDefault();
        return;
    }
    remember(request.text);
    ScreenPointer::setDefault();
}

void frmLocalizar::remember(const QString &text)
{
    // The history holds trimmed texts, as they are compared, so that blanks typed around a
    // text do not add it again.
    if (modGeneral::TextoNovoCombo(m_cboLocalizar)) {
        m_cboLocalizar->insertItem(0, text);
        m_cboLocalizar->setCurrentIndex(0);
    }
}

bool frmLocalizar::event(QEvent *event)
{
    // Activation focuses the text field, except after the user has closed the dialog, until Exibir
    // binds it again.
    if (event->type() == QEvent::WindowActivate && !m_closed)
        m_cboLocalizar->setFocus();
    return QDialog::event(event);
}

void frmLocalizar::closeEvent(QCloseEvent *event)
{
    m_closed = true;
    hide();
    // The close box only hides the dialog; the program's own unloading goes through.
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace Lumis
