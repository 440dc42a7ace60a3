#pragma once

#include <QLineEdit>

#include <functional>

namespace Lumis {

/// A field box of a record dialog. Every character that reaches it, typed, pasted, dropped or
/// composed by an input method, goes through its key filter first, as do the editing keys
/// Ctrl+C, Backspace, Ctrl+V, Ctrl+X and Ctrl+Z (key codes 3, 8, 22, 24, 26). Whatever the filter
/// answers, the user never puts a character into it that a record cannot hold (a line break or
/// another control character, or one Windows-1252 cannot write): it is dropped like a filtered
/// key. Only the user's edits are filtered: a text the program sets (a line's field, a padded
/// value after "Atualizar") shows as it is.
///
/// Its text is in the system's fixed-pitch font, each character as wide as the next, as in the
/// record's columns: a box as wide as widthToShow() asks for its field's width holds any value
/// of the field. A read-only box takes the focus with its text unselected, however it is entered,
/// as every read-only line edit does (LineEditAccessible::install); an editable one entered by Tab
/// selects it, as Qt's line edit does. A screen reader hears the value, selected or not, as the
/// focus comes, and is told no selection change as the focus enters or leaves a box.
class RecordBox : public QLineEdit
{
    Q_OBJECT

public:
    /// Answers the character code to insert for key code \a key, or 0 to drop the key.
    using KeyFilter = std::function<int(int key)>;

    explicit RecordBox(QWidget *parent = nullptr);

    void setKeyFilter(KeyFilter filter) { m_keyFilter = std::move(filter); }

    /// Shows \a text as setText() does, but leaves a box that shows it already, unedited,
    /// alone: a refill announces to a screen reader only the boxes whose text changes.
    void showText(const QString &text);

    /// \a key as the key filter answers it; unchanged while there is no filter.
    int filterKey(int key) const;

    /// The width that shows any \a characters characters a record holds whole, without
    /// scrolling, in the box's font, frame and margins.
    int widthToShow(int characters) const;

Q_SIGNALS:
    /// The box has just received the focus (after its own focus handling).
    void focusReceived();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    class InsertionFilter;

    KeyFilter m_keyFilter;
};

} // namespace Lumis
