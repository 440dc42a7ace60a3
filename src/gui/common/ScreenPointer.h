#pragma once

#include <Qt>

namespace Lumis {

/// The program-wide mouse pointer (an application override cursor): one shape at a time, the
/// default arrow when none is set.
class ScreenPointer
{
public:
    static Qt::CursorShape shape();
    static void set(Qt::CursorShape shape);
    static void setHourglass() { set(Qt::WaitCursor); }
    static void setDefault() { set(Qt::ArrowCursor); }
};

} // namespace Lumis
