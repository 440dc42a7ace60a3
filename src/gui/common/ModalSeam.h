#pragma once

#include <QDialog>

#include <functional>

namespace Lumis {

/// Every modal box and file dialog of the program is run through here, so that a test can
/// answer it without entering a modal loop.
///
/// In the program, exec() runs the dialog's own modal loop. A test queues answerers with
/// answerNext(); the next exec() hands its dialog to the first answerer instead (which may
/// fill it in, click its buttons, or inspect it) and returns what the answerer returns.
///
/// A box shown while long work holds the windows' close requests first takes those already
/// queued into the hold (CloseRequestHold::runBox()), so that they are not lost.
class ModalSeam
{
public:
    using Answerer = std::function<int(QDialog &dialog)>;

    /// Shows \a dialog modally (or lets a queued answerer answer it) and returns its result.
    static int exec(QDialog &dialog);

    /// Queues an answerer for the next modal dialog (tests only).
    static void answerNext(Answerer answerer);

    /// How many queued answerers have not been used yet (tests only).
    static int pendingAnswers();

    /// Drops every queued answerer (tests only).
    static void clearAnswers();
};

} // namespace Lumis
