// The stress test (stress.c, built with STRESS_LOCKED) with the allocator
// in its multi-threaded mode: the locks-needed flag is set, so every
// allocation takes the allocator lock and every free updates the freed
// mask by compare-and-swap, as they will once threads exist.  White-box,
// linked statically: run by stress_locked.sh.
#include "alloc/heap.h"

extern "C" void stress_need_locks() { vela::libc.need_locks = 1; }
extern "C" int stress_lock_word() { return vela::heap::lock_word; }
