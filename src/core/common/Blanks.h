#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Lumis {

namespace Detail {

template<typename View>
View blanksTrimmed(View text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.sliced(first, last - first);
}

} // namespace Detail

/// \a text without its leading and trailing blanks. Only the blank (U+0020) is removed: a tab or
/// another control character in a fixed-width field is data and stays.
inline QStringView blanksTrimmed(QStringView text)
{
    return Detail::blanksTrimmed(text);
}

/// As blanksTrimmed, on a field's bytes as the file holds them.
inline QByteArrayView blanksTrimmed(QByteArrayView bytes)
{
    return Detail::blanksTrimmed(bytes);
}

/// As blanksTrimmed, as a text of its own.
inline QString trimBlanks(QStringView text)
{
    return blanksTrimmed(text).toString();
}

} // namespace Lumis
