#pragma once

#include "core/dictionary/LineBinding.h"
#include "core/dictionary/clsTR.h"
#include "core/layouts/FieldRuleVerdict.h"
#include "gui/common/NamedWindow.h"
#include "gui/common/RecordPanel.h"
#include "gui/dialogs/RecordDialogDesign.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Lumis {

class RecordBox;
struct DictionaryVersion;

/// What a record dialog asks of the rules of the live dictionary's version.
struct RecordRules
{
    /// The first field of \a tr refused for the box texts \a boxes (its box and message);
    /// nothing when every field passes.
    std::function<std::optional<FieldRefusal>(const clsTR &tr, const BoxTexts &boxes)> checkFields;
    /// The character code that key \a key typed into the box \a box of a dialog of \a tr
    /// inserts, or 0 to drop the key.
    std::function<int(const QString &box, const clsTR &tr, int key)> filterKey;
    /// The width of the field that box \a box is bound to, which the box takes as its maximum
    /// length; nothing for a box bound to no field (its design then says).
    std::function<std::optional<qint16>(QStringView box)> fieldWidth;
};

/// The field widths of the record type of \a version whose dialog is \a formName, by box.
std::function<std::optional<qint16>(QStringView box)>
dictionaryFieldWidths(const DictionaryVersion &version, QStringView formName);

/// A record dialog of the dictionary versions: the frame `Frame1` with one field box per boxed
/// field and the buttons `cmdAtualizar` and `cmdCancelar`, and the help panel `Frame2`, built
/// from a design table. It holds no layout of its own: every handler looks its record type up
/// anew in the live dictionary by the dialog's name, splits the line into the boxes, shows a
/// field's help, filters keys and validates through the version's rules, and writes the rebuilt
/// record back over the first 126 characters of the document line it was filled from, as one
/// undoable step, keeping whatever the line holds past them.
///
/// A new dialog is in view mode ("Editar"), hidden in a frameless subwindow of the main
/// window's MDI area, of the dialog's designed size, unless a parent is given; loading one sets
/// only its own mode, never moves the focus and never unlocks the document. A title wider than
/// the record frame widens the frame and the dialog; a long field name wraps in the help panel.
/// Each box is as wide as any value of its field needs (RecordBox::widthToShow()); rows that need
/// more height than the record frame holds between its title and its buttons close up rather
/// than squeeze what they hold. Dialogs with behaviour of their own (header, totals) derive from
/// it and override the protected steps of the update. Dialogs bound to a layout of their own
/// instead of the dictionary (the legacy versions) override the steps that read the dictionary:
/// PreencheCampos, PreencheNomes, FiltraTecla, ValidaCampos and MontaLinha.
class RecordDialog
    : public QWidget
    , public NamedWindow
    , public RecordPanel
{
    Q_OBJECT

public:
    RecordDialog(const RecordDialogDesign &design, RecordRules rules, QWidget *parent = nullptr);
    ~RecordDialog() override;

    /// The dialog's name, which the dictionary binds.
    QString Nome() const override;

    /// Fills the boxes from \a texto, the text of the 1-based document line \a line, and keeps
    /// the text in modTRs::gsLinha; a later write-back replaces that line. Each box takes its
    /// field's width in the live dictionary as its maximum length.
    void fillFromLine(qint32 line, const QString &texto);
    /// The 1-based document line the boxes were last filled from; 0 before any.
    qint32 filledLine() const { return m_line; }

    /// Refills the boxes from the document line they were filled from when a replacement or
    /// an undo has changed it; a dialog in edit mode keeps the user's edits.
    void refreshFromDocument();

    /// Shows \a panel in the help panel (a format left empty keeps the one shown).
    void showHelpPanel(const HelpPanel &panel);

    /// The field boxes in tab order.
    const QList<RecordBox *> &boxes() const { return m_boxes; }
    /// Makes the field boxes read-only (view mode), on the desktop's button colour, or
    /// editable, on its text background; they keep to the desktop's colours as it changes.
    void setBoxesLocked(bool locked);
    /// The field box named \a nome, or nullptr.
    RecordBox *boxNamed(const QString &nome) const;
    /// The box that receives the focus on "Editar".
    RecordBox *firstBox() const;
    /// Makes \a box the one the keyboard enters the dialog at and shows its help, as the box's
    /// taking the focus does, while the focus stays where it is (in the document).
    void showCurrentBox(RecordBox &box);
    /// Makes \a box the box of the caret's field (nullptr when that field has none) and shows
    /// it as showCurrentBox() does.
    void showCaretBox(RecordBox *box);
    /// Gives the focus to the box of the caret's field, else to the box last shown or focused
    /// (the first box before any).
    void focusCurrentBox(Qt::FocusReason reason);
    /// Whether \a event is the key that leads to the help of the field shown and back (Shift+F1).
    static bool leadsToFieldHelp(const QKeyEvent &event);
    /// Gives the focus to the help of the field shown; the same key there gives it back to
    /// \a returnTo.
    void focusHelpText(QWidget *returnTo);
    /// The field box or button named \a name, or nullptr.
    QWidget *control(QStringView name) const;

    /// "Atualizar", shown in edit mode only.
    QPushButton *cmdAtualizar() const { return m_cmdAtualizar; }
    /// "Editar" in view mode, "Cancelar" in edit mode.
    QPushButton *cmdCancelar() const { return m_cmdCancelar; }

    QWidget *helpFrame() const override;
    QWidget *helpText() const override;

    /// The record type that the live dictionary binds to this dialog, or null.
    std::shared_ptr<const clsTR> recordType() const;

    /// Whether the user sees the dialog: the current record dialog, shown under the document.
    bool isOnScreen() const;

public Q_SLOTS:
    /// "Editar" enters edit mode, on the first box with its value selected, for the dialog on
    /// screen only; "Cancelar" leaves it. Both refill the boxes from the line.
    virtual void cmdCancelar_Click();
    /// For the dialog on screen in edit mode only: validates the boxes, rebuilds the line and
    /// writes it back, leaving the document's selection and scroll as they were; stays in edit
    /// mode when a field is refused, the rebuilt line is not a whole record or holds a character
    /// no record holds, or its document line is gone.
    void cmdAtualizar_Click();

protected:
    /// Refills every box from modTRs::gsLinha.
    virtual void PreencheCampos();
    /// Fills the help panel for \a box, which has just received the focus.
    virtual void PreencheNomes(RecordBox *box);
    /// The character code that key \a key typed into \a box inserts, or 0 to drop the key.
    virtual int FiltraTecla(const RecordBox &box, int key) const;
    /// Checks the boxes before an update; on a refusal shows its message (and focuses the box)
    /// and answers false.
    virtual bool ValidaCampos();
    /// The line an update writes and the boxes' texts afterwards; nothing (after a message)
    /// when no whole record can be built, and then nothing is written.
    virtual std::optional<BuiltLine> MontaLinha();

    /// Checks the boxes before an update; on a refusal shows its message on the box and answers
    /// false. Derived dialogs add their own checks after these.
    virtual bool validateRecord(const clsTR &tr);
    /// The line an update writes, built from the boxes.
    virtual BuiltLine buildRecordLine(const clsTR &tr, const BoxTexts &boxes);
    /// Runs after a line was written back.
    virtual void lineWritten() { }

    /// The texts of the field boxes, by box name.
    BoxTexts boxTexts() const;

    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// A row of boxes placed directly in the record frame, or a captioned sub-frame.
    struct Block
    {
        QHBoxLayout *row;
        QGroupBox *group;
    };

    QGroupBox *buildRecordFrame(const RecordDialogDesign &design);
    QList<Block> buildBoxRows(QWidget *area, std::span<const BoxDesign> boxes);
    std::optional<qint16> maxLengthOf(const BoxDesign &place) const;
    void arrangeBlocks(QWidget *area, const QList<Block> &blocks);
    void buildHelpFrame(const QRect &recordFrame);
    /// Colours the dialog from the desktop's palette, as it is now.
    void applyDesktopColours();
    void colourBoxes();
    void bindBox(RecordBox *box);
    void applyBoxTexts(const BoxTexts &texts);
    void showHelpText(const QString &text);
    /// Writes \a record over the first 126 characters of the line the boxes were filled from
    /// and answers the whole line as it now reads; nothing (after a message) when refused.
    std::optional<QString> writeBack(const QString &record);
    void setEscapeCancels(bool cancels);
    /// Gives the first box the focus with its value selected, told to a reader.
    void enterFirstBox();
    /// Shift+F1: to the field's help, or from there back where it was pressed.
    void toggleHelpText();
    /// Names the help for a screen reader after the field whose help the panel shows.
    void nameHelpTextAfterItsField();

    RecordRules m_rules;
    QString m_firstBox;
    QList<RecordBox *> m_boxes;
    QPushButton *m_cmdAtualizar = nullptr;
    QPushButton *m_cmdCancelar = nullptr;
    QWidget *m_helpFrame = nullptr;
    QLabel *m_lblCampo = nullptr;
    QLabel *m_lblTipo = nullptr;
    QLabel *m_lblTamanho = nullptr;
    QPlainTextEdit *m_txtMsg = nullptr;
    QPointer<RecordBox> m_currentBox;
    QPointer<RecordBox> m_caretBox;
    QPointer<QWidget> m_helpReturn;
    qint32 m_line = 0;
    bool m_escapeCancels = false;
};

} // namespace Lumis
