#include "gui/dialogs/RecordBoxAccessible.h"

#include "accessibility/InterfaceFactory.h"
#include "gui/dialogs/RecordBox.h"

namespace Lumis {

RecordBoxAccessible::RecordBoxAccessible(RecordBox *box)
    : LineEditAccessible(box)
{ }

// The line edits' factory first: Qt asks the factory installed last first, and either answers for
// a record box.
void RecordBoxAccessible::install()
{
    LineEditAccessible::install();
    installInterfaceFor<RecordBox, RecordBoxAccessible>();
}

// What a reader writes is an edit of the user's, as if typed over the range: a read-only box
// refuses it, and in edit mode it passes the box's filter, its maximum length and its mask.
void RecordBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    QLineEdit *edited = lineEdit();
    if (edited->isReadOnly())
        return;
    const auto [start, end] = clamped(startOffset, endOffset);
    edited->setSelection(start, end - start);
    edited->insert(text);
}

} // namespace Lumis
