/* dlopen_static.c as a static position-independent program, which has no
 * PT_PHDR header: dl_iterate_phdr still reports where it was loaded.
 *
 * vela-test: static-only
 * vela-test: ldflags=-static-pie
 */
#include "dlopen_static.c"
