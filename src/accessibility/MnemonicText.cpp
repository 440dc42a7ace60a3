#include "accessibility/MnemonicText.h"

#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace Lumis {

namespace {

// Where the mnemonic mark stands in \a caption: the first "&" that is not doubled and has a
// character after it; -1 when there is none.
qsizetype mnemonicMarkAt(const QString &caption)
{
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption.at(at + 1) != u'&')
            return at;
    }
    return -1;
}

} // namespace

QString withoutMnemonicMark(const QString &caption)
{
    QString text = caption;
    if (const qsizetype mark = mnemonicMarkAt(text); mark >= 0)
        text.remove(mark, 1);
    return text.replace(u"&&"_s, u"&"_s);
}

QString mnemonicKey(const QString &caption)
{
    const qsizetype mark = mnemonicMarkAt(caption);
    if (mark < 0)
        return QString();
    return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption.at(mark + 1);
}

} // namespace Lumis
