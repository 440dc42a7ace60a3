#pragma once

#include "accessibility/LineEditAccessible.h"

namespace Lumis {

class RecordBox;

/// What a screen reader reads of a record dialog's field box: what any line edit answers
/// (LineEditAccessible), and it also decides what a reader's writes do: what a reader writes is
/// taken as the user's typing, refused while the box is read-only, filtered in edit mode.
class RecordBoxAccessible : public LineEditAccessible
{
public:
    explicit RecordBoxAccessible(RecordBox *box);

    /// Makes Qt's accessibility give every RecordBox this interface, and every other line edit
    /// LineEditAccessible (once a run).
    static void install();

    void replaceText(int startOffset, int endOffset, const QString &text) override;
};

} // namespace Lumis
