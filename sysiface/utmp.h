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

// The utmp file's operations behind both name families (getutent and
// getutxent, ...), with their contracts; errno is set on failure.
void utmp_rewind();
void utmp_close();
struct utmp *utmp_next();
struct utmp *utmp_find_id(const struct utmp *key);
struct utmp *utmp_find_line(const struct utmp *key);
struct utmp *utmp_put(const struct utmp *ut);
int utmp_set_name(const char *file);

// Fills the time stamp with the current time.
void stamp_login_record(struct utmp *ut);

} // namespace vela
