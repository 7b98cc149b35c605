/* The stress test with the allocator in its multi-threaded mode: the
 * locks-needed flag is set (through the library state record's internal
 * name, hence static only), so every allocation takes the allocator lock
 * and every free updates the freed mask by compare-and-swap, as they will
 * once threads exist. */
// vela-test: static-only
// vela-test: cflags=-fno-builtin
#define STRESS_LOCKED 1
#include "stress.c"
