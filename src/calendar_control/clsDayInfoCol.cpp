/*
 * Holds the days as owned clsDayInfo objects in insertion order, found by 1-based position or by a
 * text key. Add rejects a date whose key is already held.
 */
#include "calendar_control/clsDayInfoCol.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Diarix {

clsDayInfo *clsDayInfoCol::Add(QDate dtDateTime, bool bSelected, const QColor &lBackColor,
                               const QColor &lForeColor, const QColor &lRectColor, bool bBold)
{
    if (Exists(FormatKey(dtDateTime)))
        return nullptr;
    auto day = std::make_unique<clsDayInfo>();
    day->setDateTime(dtDateTime);
    day->setSelected(bSelected);
    day->setBackColor(lBackColor);
    day->setForeColor(lForeColor);
    day->setRectColor(lRectColor);
    day->setBold(bBold);
    m_colDays.push_back(std::move(day));
    return m_colDays.back().get();
}

// Position 1 is element 0; 0 or Count()+1 give nullptr.
clsDayInfo *clsDayInfoCol::Item(int position) const
{
    if (position < 1 || position > Count())
        return nullptr;
    return m_colDays[static_cast<std::size_t>(position - 1)].get();
}

clsDayInfo *clsDayInfoCol::Item(const QString &key) const
{
    // Each lookup formats every held date and compares the text, so it costs one pass over the
    // month.
    const auto found = std::find_if(m_colDays.begin(), m_colDays.end(), [&key](const auto &day) {
        return FormatKey(day->DateTime()) == key;
    });
    return found == m_colDays.end() ? nullptr : found->get();
}

int clsDayInfoCol::Count() const
{
    return static_cast<int>(m_colDays.size());
}

bool clsDayInfoCol::Exists(const QString &vKey) const
{
    return Item(vKey) != nullptr;
}

void clsDayInfoCol::Clear()
{
    m_colDays.clear();
}

QString clsDayInfoCol::FormatKey(QDate dtDate)
{
    // A fixed locale keeps the keys the same whatever the system locale is.
    static const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    return portuguese.toString(dtDate, u"dd MMM yyyy"_s);
}

} // namespace Diarix
