// What the login-record files share: whole-record reads and writes under
// record locks.
#pragma once

#include "runtime/base.h"
#include <utmp.h>

namespace vela __attribute__((visibility("hidden"))) {

static_assert(sizeof(struct utmp) == 384 && sizeof(struct utmpx) == 384);

// Appends one record to the file at path (which must exist) under a write
// lock; a short write is cut off again, so the file holds whole records
// only.  0 or a negative error number.
long append_login_record(const char *path, const struct utmp *ut);

// Fills the time stamp with the current time.
void stamp_login_record(struct utmp *ut);

} // namespace vela
