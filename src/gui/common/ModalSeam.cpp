/*
 * Runs each modal dialog inside CloseRequestHold::runBox, either in its own loop or, while a test
 * has queued answerers, through the oldest one, which is then dropped; all four functions share
 * one process-wide queue.
 */
#include "gui/common/ModalSeam.h"

#include "gui/common/CloseRequestHold.h"

#include <QList>

namespace Lumis {

namespace {
QList<ModalSeam::Answerer> &queuedAnswerers()
{
    static QList<ModalSeam::Answerer> answerers;
    return answerers;
}
} // namespace

int ModalSeam::exec(QDialog &dialog)
{
    return CloseRequestHold::runBox([&dialog] {
        auto &answerers = queuedAnswerers();
        if (answerers.isEmpty())
            return dialog.exec();
        const Answerer answerer = answerers.takeFirst();
        const int result = answerer(dialog);
        // Kept as the dialog's result, as exec() would.
        dialog.setResult(result);
        return result;
    });
}

void ModalSeam::answerNext(Answerer answerer)
{
    queuedAnswerers().append(std::move(answerer));
}

int ModalSeam::pendingAnswers()
{
    return int(queuedAnswerers().size());
}

void ModalSeam::clearAnswers()
{
    queuedAnswerers().clear();
}

} // namespace Lumis
