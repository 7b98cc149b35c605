// The time-zone engine: which UTC offset, daylight flag and abbreviation
// apply at a moment.  The zone comes from TZ (a POSIX rule string or the
// name of a TZif file), /etc/localtime when TZ is unset, and UTC whenever
// nothing usable is found.  All zone state lives behind zone_lock.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

struct ZoneAnswer {
    int isdst;
    long offset;           // seconds east of UTC
    long opposite;         // the offset of the other daylight state
    const char *name;      // lives until the zone next changes
};

// The zone in effect at `t`, read as UTC seconds or, with `local`, as
// local wall-clock seconds (then a time in a gap or an overlap gets the
// state in effect just after the transition's wall time, read in the
// offset before it).  Takes the zone lock and rebuilds the zone when TZ
// has changed.
void zone_lookup(long long t, bool local, ZoneAnswer *z);

// `name` if it is one the zone engine hands out ("UTC", a tzname string or
// an abbreviation of the current zone file), else "": for printing a
// struct tm's zone without trusting a pointer the caller may have made.
const char *zone_name_check(const char *name);

extern volatile int zone_lock;

} // namespace vela
