#pragma once

#include "calendar_control/clsDayInfo.h"

#include <QString>

#include <memory>
#include <vector>

namespace Diarix {

/// The days of the shown month in day order, reachable by 1-based position or by the text key
/// FormatKey() makes of the date. Keys are unique.
class clsDayInfoCol
{
public:
    /// Adds a day under its key and returns it; nullptr (nothing added) when the key is held.
    /// The fields are written in the order given, so \a lForeColor wins over the colour that
    /// \a bSelected paints.
    clsDayInfo *Add(QDate dtDateTime, bool bSelected, const QColor &lBackColor,
                    const QColor &lForeColor, const QColor &lRectColor, bool bBold);
    /// The day at a 1-based position, or nullptr outside 1 to Count().
    clsDayInfo *Item(int position) const;
    /// The day held under \a key, or nullptr.
    clsDayInfo *Item(const QString &key) const;
    int Count() const;
    bool Exists(const QString &vKey) const;
    void Clear();

    /// The key of a day: "DD Mmm YYYY" with the abbreviated month name.
    static QString FormatKey(QDate dtDate);

    auto begin() const { return m_colDays.begin(); }
    auto end() const { return m_colDays.end(); }

private:
    std::vector<std::unique_ptr<clsDayInfo>> m_colDays;
};

} // namespace Diarix
