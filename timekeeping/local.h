// Pieces the local-time conversions share with ctime and the formatting.
#pragma once

#include "runtime/base.h"
#include <time.h>

namespace vela __attribute__((visibility("hidden"))) {

// `t` as local time in `tm`; null with EOVERFLOW when it cannot be broken
// down.
struct tm *to_local(long long t, struct tm *tm);

extern struct tm local_result;

} // namespace vela
