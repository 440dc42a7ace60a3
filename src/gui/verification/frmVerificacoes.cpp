#include "gui/verification/frmVerificacoes.h"

#include "core/common/Twips.h"
#include "core/document/DocumentState.h"
#include "core/document/DocumentView.h"
#include "core/document/modTRs.h"
#include "core/verification/FileChecker.h"
#include "core/verification/VersionCheckers.h"
#include "gui/app/frmMDI.h"
#include "gui/commandbar/KeyForwarding.h"
#include "gui/common/DesignColours.h"
#include "gui/common/ScreenPointer.h"
#include "gui/common/frmMsgBox.h"
#include "gui/document/frmDocument.h"
#include "gui/document/modDocument.h"
#include "gui/verification/ProblemsModel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QPalette>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace Lumis {

using namespace Qt::StringLiterals;

namespace {

// clang-format off
constexpr QRectF ClientArea  = {    0,    0, 9405, 3465};
constexpr QRectF Frame1      = {  135,   15, 9135, 2895};
constexpr QRectF CmdCorrigir = {  120, 3000, 1095,  345};
constexpr QRectF CmdVerificar= { 6240, 3000, 1455,  345};
constexpr QRectF CmdCancelar = { 7830, 3000, 1455,  345};
// clang-format on

constexpr int StatusRowTwips = 720;
constexpr int TotalRowTwips = 420;

QPushButton *button(const QString &name, const QString &caption, const QRectF &place,
                    QWidget *parent)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(name);
    created->setGeometry(twipsToPixels(place));
    return created;
}

/// The question asked before a check when the document has unsaved changes; a "Sim" saves.
void offerSave()
{
    if (!modDocument::gbAlterado)
        return;
    const QString question = u"O arquivo "_s + modGeneral::gsArquivo
                             + u" foi modificado. É preciso que "
                               u"você salve o arquivo para que a verificação identifique as "
                               u"últimas alterações realizadas. Deseja salvar as alterações?"_s;
    if (frmMsgBox::SimNao(question, false) == frmMsgBox::AnswerYes)
        modDocument::SalvaArquivo();
}

} // namespace

frmVerificacoes *frmVerificacoes::instance()
{
    static QPointer<frmVerificacoes> window;
    if (!window)
        window = new frmVerificacoes;
    return window;
}

void frmVerificacoes::showCheckWindow()
{
    frmVerificacoes *window = instance();
    if (!window->mVerificando)
        offerSave();
    window->show();
    window->raise();
    window->activateWindow();
    window->Verificar();
}

frmVerificacoes::frmVerificacoes()
    : QDialog(frmMDI::instance())
    , NamedWindow(this)
    , m_problems(new ProblemsModel(this))
{
    setObjectName(u"frmVerificacoes"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Verificações"_s);
    setFixedSize(twipsToPixels(ClientArea).size());

    m_frame = new QGroupBox(u"Resultado:"_s, this);
    m_frame->setObjectName(u"Frame1"_s);
    m_frame->setGeometry(twipsToPixels(Frame1));
    m_grid = new QTableView(m_frame);
    m_grid->setObjectName(u"VSFlexGrid1"_s);
    m_grid->setModel(m_problems);
    m_grid->horizontalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(true);
    // The current row shows as dark red text (the model's highlight), not as a selection bar.
    followDesktopPalette(this, [this] {
        QPalette palette = m_grid->palette();
        palette.setColor(QPalette::Highlight, QApplication::palette().color(QPalette::Base));
        palette.setColor(QPalette::HighlightedText,
                         cellTextColor(HighlightTextColor, std::nullopt));
        m_grid->setPalette(palette);
    });
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_grid);
    frameLayout->activate();

    m_cmdCorrigir = button(u"cmdCorrigir"_s, u"&Corrigir"_s, CmdCorrigir, this);
    m_cmdCorrigir->setEnabled(false);
    m_cmdVerificar = button(u"cmdVerificar"_s, u"&Iniciar"_s, CmdVerificar, this);
    m_cmdVerificar->setDefault(true);
    m_cmdCancelar = button(u"cmdCancelar"_s, u"&Fechar"_s, CmdCancelar, this);
    for (QPushButton *each : {m_cmdCorrigir, m_cmdVerificar, m_cmdCancelar})
        each->setAutoDefault(each == m_cmdVerificar);

    connect(m_cmdVerificar, &QPushButton::clicked, this, &frmVerificacoes::cmdVerificar_Click);
    connect(m_cmdCancelar, &QPushButton::clicked, this, &frmVerificacoes::cmdCancelar_Click);
    connect(m_cmdCorrigir, &QPushButton::clicked, this, &frmVerificacoes::cmdCorrigir_Click);
    connect(m_grid, &QTableView::doubleClicked, this, &frmVerificacoes::cmdCorrigir_Click);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmVerificacoes::VSFlexGrid1_RowColChange);

    // While a check runs the pointer is the hourglass over the list and the arrow elsewhere,
    // so the user can aim at "Cancelar".
    for (QWidget *watched : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_frame),
                             static_cast<QWidget *>(m_cmdCancelar)})
        watched->installEventFilter(this);
    forwardCommandBarKeys(this, *frmMDI::instance()->ActiveBar());
}

frmVerificacoes::~frmVerificacoes()
{
    ScreenPointer::setDefault();
}

QString frmVerificacoes::Nome() const
{
    return u"frmVerificacoes"_s;
}

void frmVerificacoes::Verificar()
{
    if (mVerificando)
        return;
    // The run lets events through but not the user's input, Esc and "Cancelar" aside: the list
    // names lines of the open document, which must stay the one checked. A window whose close
    // box is clicked meanwhile closes once the run has ended.
    m_events.start(m_cmdCancelar);
    runCheck();
    m_events.finish();
}

void frmVerificacoes::runCheck()
{
    mVerificando = true;
    m_cmdVerificar->setEnabled(false);
    m_cmdCorrigir->setEnabled(false);
    m_cmdCancelar->setText(u"&Cancelar"_s);
    mCancelado = false;

    resetGrid();
    const bool headerFound = preCheckHeader();

    ScreenPointer::setHourglass();
    mTotalErros = headerFound ? 0 : 1;

    std::optional<bool> result = false;
    if (headerFound) {
        result = runChecker();
        if (!result)
            m_problems->setStatus(u"Arquivo com padrão inválido. Padrão: "_s + mPadrao);
        if (mCancelado)
            m_problems->setStatus(u"Verificação interrompida pelo usuário!"_s);
    } else {
        m_problems->setStatus(u"Fim das Verificações - Arquivo apresentou erros!"_s);
    }
    if (!mCancelado)
        showOutcome(result.value_or(false), !result.has_value());

    // Row 1 becomes current without scrolling: the outcome in the status row stays in view.
    if (m_problems->rowCount() >= 2) {
        m_grid->setAutoScroll(false);
        setCurrentRow(1);
        m_grid->setAutoScroll(true);
    }
    ScreenPointer::setDefault();
    m_cmdCancelar->setText(u"&Fechar"_s);
    m_cmdVerificar->setEnabled(true);
    mVerificando = false;
}

void frmVerificacoes::resetGrid()
{
    m_resetting = true;
    m_problems->reset(u"Verificando o arquivo..."_s);
    m_grid->setCurrentIndex(m_problems->index(0));
    mLinhaAnterior = 0;
    m_grid->verticalHeader()->resizeSection(0, m_grid->maximumViewportSize().height());
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_resetting = false;
}

/// The document's first line must be a header; its character 124 names the layout version.
bool frmVerificacoes::preCheckHeader()
{
    const DocumentView *document = activeDocument();
    const QString line = document ? modGeneral::RetornaLinha(*document, 1) : QString();
    if (!line.startsWith(u"10")) {
        m_problems->appendProblem({u"Registro tipo 10 não encontrado."_s, 0});
        return false;
    }
    mPadrao = modTRs::versionCode(line);
    return true;
}

/// Runs the checker that mPadrao names on the document; nothing when the code names none.
std::optional<bool> frmVerificacoes::runChecker()
{
    m_checker = checkerForCode(mPadrao.isEmpty() ? QChar() : mPadrao.at(0));
    if (!m_checker)
        return std::nullopt;
    connect(m_checker.get(), &FileChecker::Erro, this, &frmVerificacoes::cConv_Erro);
    m_checker->setLineHook([this] { passEvents(); });
    const DocumentView *document = activeDocument();
    const bool result = document && m_checker->VerificaArquivo(*document);
    m_checker.reset();
    return result;
}

void frmVerificacoes::showOutcome(bool result, bool invalidCode)
{
    if (result) {
        m_problems->setStatus(u"Fim das Verificações - O Arquivo não apresentou erros!"_s);
        return;
    }
    m_problems->appendTotal(mTotalErros);
    setRowHeight(m_problems->rowCount() - 1, TotalRowTwips);
    setRowHeight(0, StatusRowTwips);
    if (!invalidCode)
        m_problems->setStatus(u"Fim das Verificações - Arquivo apresentou erros!"_s);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_problems->setBanded(true);
}

void frmVerificacoes::cConv_Erro(const QString &sMsgErro, qint32 lLinha)
{
    m_problems->appendProblem({sMsgErro, lLinha});
    ++mTotalErros;
}

/// Lets the pending events through now and then; Esc or a click on "Cancelar" meanwhile
/// cancels the check.
void frmVerificacoes::passEvents()
{
    if (!mCancelado && !m_events.keepGoing())
        cmdCancelar_Click();
}

void frmVerificacoes::cmdVerificar_Click()
{
    offerSave();
    Verificar();
}

void frmVerificacoes::cmdCancelar_Click()
{
    if (m_cmdCancelar->text() == u"&Fechar") {
        close();
        return;
    }
    if (m_checker)
        m_checker->ProcCancelado();
    m_cmdCancelar->setText(u"&Fechar"_s);
    mCancelado = true;
}

/// Selects the record key of the problem's line in the document and opens its record, as a
/// click there would.
void frmVerificacoes::cmdCorrigir_Click()
{
    frmDocument *documentWindow = frmDocument::loaded();
    if (documentWindow && !documentWindow->Frame1()->isEnabled())
        return;
    const int row = currentRow();
    const qint32 line = row > 0 ? m_problems->lineAt(row) : 0;
    DocumentView *document = activeDocument();
    if (line == 0 || !document)
        return;
    const qint64 start = document->lineStart(line - 1);
    if (start < 0)
        return;
    if (documentWindow)
        documentWindow->jumpTo(start, 2);
    else
        document->setSelection(start, 2);
}

/// Keeps the selection off the status row and off the last row, and highlights it.
void frmVerificacoes::VSFlexGrid1_RowColChange()
{
    if (m_resetting || m_highlighting)
        return;
    m_cmdCorrigir->setEnabled(false);
    const int rows = m_problems->rowCount();
    const int row = currentRow();
    if (row == 0 && rows >= 2) {
        setCurrentRow(1);
        return;
    }
    // With two rows, row 1 is also the last: it stays current.
    if (row == rows - 1 && rows >= 3) {
        setCurrentRow(row - 1);
        return;
    }
    if (rows > 1)
        m_cmdCorrigir->setEnabled(true);
    m_highlighting = true;
    m_problems->setHighlightedRow(row);
    mLinhaAnterior = row;
    m_highlighting = false;
}

int frmVerificacoes::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : 0;
}

void frmVerificacoes::setCurrentRow(int row)
{
    m_grid->setCurrentIndex(m_problems->index(row));
}

void frmVerificacoes::setRowHeight(int row, int twips)
{
    m_grid->verticalHeader()->resizeSection(row, twipsToPixels(twips));
}

/// A window whose check is running stays until the run has ended.
void frmVerificacoes::closeEvent(QCloseEvent *event)
{
    if (mVerificando) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool frmVerificacoes::eventFilter(QObject *watched, QEvent *event)
{
    if (mVerificando && event->type() == QEvent::Enter) {
        if (watched == m_frame)
            ScreenPointer::setHourglass();
        else
            ScreenPointer::setDefault();
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Lumis
