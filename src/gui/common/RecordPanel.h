#pragma once

class QWidget;

namespace Lumis {

/// A window the main window shows under the document for the caret's record: a record dialog,
/// or the panel of a record type the file's version does not have. The main window's layout
/// stretches its help frame and the help text in it to the window's right edge.
class RecordPanel
{
public:
    virtual ~RecordPanel() = default;

    /// The help frame (`Frame2`) at the window's right.
    virtual QWidget *helpFrame() const = 0;
    /// The help text (`txtMsg`) inside the help frame.
    virtual QWidget *helpText() const = 0;
};

} // namespace Lumis
