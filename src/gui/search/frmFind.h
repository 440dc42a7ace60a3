#pragma once

#include "core/search/DocumentSearch.h"
#include "core/search/SearchLayout.h"
#include "gui/common/BusyEventPass.h"
#include "gui/common/NamedWindow.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QPushButton;
class QTabWidget;

namespace Lumis {

/// The find and replace window over the open document: finds a text in the lines of one record
/// type, in one column or in any, and replaces it there. One instance, owned by the main window;
/// closing only hides it, the document window unloads it by name when the document closes.
class frmFind
    : public QDialog
    , public NamedWindow
    , private SearchInteraction
{
    Q_OBJECT

public:
    /// Loads the window for the open file's version (modDocument::gsConvenio); hidden.
    explicit frmFind(QWidget *owner);
    ~frmFind() override;

    QString Nome() const override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    /// The controls of one tab that a search reads.
    struct TabControls
    {
        QComboBox *tipo = nullptr;
        QComboBox *colunas = nullptr;
        QComboBox *texto = nullptr;
        QCheckBox *maiusculas = nullptr;
        QCheckBox *wholeWords = nullptr;
        QPushButton *localizar = nullptr;
        QPushButton *fechar = nullptr;
    };

    QWidget *createTab(TabControls &tab, const QString &suffix, const QString &textCaption);
    void createControls();
    void connectCriteria(TabControls &tab);
    void Form_Load();
    void PreSeleciona();
    void setSearchControlsEnabled(bool enabled);
    void selectRecordType(TabControls &tab, int index);
    void cboTr_Click(TabControls &tab);
    void rememberText(QComboBox *box);
    void SSTab1_Click(int shownTab);
    SearchCriteria criteriaOf(const TabControls &tab) const;
    /// Whether a command of \a tab may run: no record is being edited and the texts (the
    /// replacement text too when \a replacing) hold only characters a record holds (no control
    /// character, none that Windows-1252 cannot write). A refusal shows why.
    bool mayRun(const TabControls &tab, bool replacing);
    void cmdFind_Click(TabControls &tab);
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    /// Runs \a search as one piece of long work (see BusyEventPass).
    void runSearch(const std::function<void()> &search);
    void hideWindow();
    void NavegarRegistro(qint32 line, qint16 coluna, const QString &tipo);

    void warn(const QString &text, Focus focus) override;
    int ask(const QString &question) override;
    void showHit(qint32 line, qint16 coluna, const QString &tipo) override;
    void cycleChanged(bool continuing) override;
    void setBusy(bool busy) override;
    void replacementTextChanged(const QString &text) override;
    void hitReplaced() override;
    /// Has a reader hear where a search that found \a found left the caret, the selection having
    /// stood at \a before.
    void announceHit(const std::pair<qint64, qint64> &before, bool found) const;
    bool keepGoing() override;

    BusyEventPass m_events;
    std::unique_ptr<SearchLayout> m_layout;
    DocumentSearch m_search;
    QTabWidget *SSTab1;
    TabControls m_find;
    TabControls m_replace;
    QComboBox *cboReplace = nullptr;
    QPushButton *cmdReplace = nullptr;
    QPushButton *cmdReplaceAll = nullptr;
    /// The tab whose search runs, for the focus of its warnings.
    const TabControls *m_running = &m_find;
    int m_shownTab = 0;
    bool m_fillingHistory = false;
    bool mbPreSelecionado = false;
    bool mbHistoricoSubstituir = false;
    bool m_placed = false;
};

} // namespace Lumis
