#include "core/document/RecordTypeMoves.h"

#include "core/document/modTRs.h"

namespace Lumis::RecordTypeMoves {

namespace {
const QString EndOfFileKey = QStringLiteral("00");
} // namespace

qint32 previousTypeLine(QIODevice &savedFile, const QString &current)
{
    QString previous;
    qint32 target = 0;
    for (qint32 line = 1;; ++line) {
        const QString key = modTRs::LeTipoLinha(savedFile);
        if (key == EndOfFileKey || key == current)
            break;
        if (key != previous) {
            previous = key;
            target = line;
        }
    }
    return previous.isEmpty() || previous == current ? 0 : target;
}

qint32 nextTypeLine(QIODevice &savedFile, const QString &current)
{
    bool metCurrent = false;
    for (qint32 line = 1;; ++line) {
        const QString key = modTRs::LeTipoLinha(savedFile);
        if (key == EndOfFileKey)
            return 0;
        if (key == current)
            metCurrent = true;
        else if (metCurrent)
            return line;
    }
}

} // namespace Lumis::RecordTypeMoves
