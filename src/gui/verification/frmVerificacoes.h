#pragma once

#include "gui/common/BusyEventPass.h"
#include "gui/common/NamedWindow.h"

#include <QDialog>

#include <memory>
#include <optional>

class QGroupBox;
class QPushButton;
class QTableView;

namespace Lumis {

class FileChecker;
class ProblemsModel;

/// "Verificações": runs the whole-file check of the open document's saved file and lists every
/// problem with its line; "&Corrigir" opens the record of the selected problem's line. A
/// modeless window owned by the main window; it exists once.
class frmVerificacoes
    : public QDialog
    , public NamedWindow
{
    Q_OBJECT

public:
    /// The window, created on first use.
    static frmVerificacoes *instance();
    /// The main window's verify command: offers to save a modified document, shows the window
    /// and runs a check (while one runs, it only brings the window forward).
    static void showCheckWindow();
    ~frmVerificacoes() override;

    QString Nome() const override;

    /// Runs one check from start to end; a request while one runs is ignored.
    void Verificar();

    ProblemsModel *problems() const { return m_problems; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmVerificacoes();

    void cmdVerificar_Click();
    void cmdCancelar_Click();
    void cmdCorrigir_Click();
    void runCheck();
    void cConv_Erro(const QString &sMsgErro, qint32 lLinha);
    void VSFlexGrid1_RowColChange();
    void resetGrid();
    bool preCheckHeader();
    std::optional<bool> runChecker();
    void showOutcome(bool result, bool invalidCode);
    void setRowHeight(int row, int twips);
    void passEvents();
    int currentRow() const;
    void setCurrentRow(int row);

    QGroupBox *m_frame;
    QTableView *m_grid;
    ProblemsModel *m_problems;
    QPushButton *m_cmdCorrigir;
    QPushButton *m_cmdVerificar;
    QPushButton *m_cmdCancelar;

    bool mVerificando = false;
    bool mCancelado = false;
    QString mPadrao;
    qint32 mTotalErros = 0;
    int mLinhaAnterior = 0;
    bool m_resetting = false;
    bool m_highlighting = false;
    std::unique_ptr<FileChecker> m_checker;
    BusyEventPass m_events;
};

} // namespace Lumis
