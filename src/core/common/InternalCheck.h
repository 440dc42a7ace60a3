#pragma once

#include <QtGlobal>

/// LUMIS_INTERNAL_CHECK(condition): a programmer-error check like Q_ASSERT, for an invariant
/// whose breach would corrupt data without any sanitizer noticing. Builds that define
/// LUMIS_INTERNAL_CHECKS (the sanitizer and fuzz build) keep it in their optimised code and abort
/// on a breach; elsewhere it is Q_ASSERT, so a release build pays nothing.
#ifdef LUMIS_INTERNAL_CHECKS
#    define LUMIS_INTERNAL_CHECK(condition) \
        ((condition) ? static_cast<void>(0) : qt_assert(#condition, __FILE__, __LINE__))
#else
#    define LUMIS_INTERNAL_CHECK(condition) Q_ASSERT(condition)
#endif
