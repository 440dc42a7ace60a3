#include "calendar_control/clsDayInfo.h"

namespace Diarix {

void clsDayInfo::setSelected(bool selected)
{
    m_selected = selected;
    m_foreColor = selected ? QColor(Qt::red) : QColor(Qt::black);
}

} // namespace Diarix
