/* A debugger sees a library opened at run time: dlopen updates the
 * debugger record and calls _dl_debug_state, so gdb under qemu-ppc -g
 * resolves a pending breakpoint in the library and lists it.  Driven by
 * debugger.py.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_victim.c:libdl_victim.so:-g
 * vela-test: ldflags=-Wl,-rpath,@LIBS@
 * vela-test: driver=debugger.py
 */
#include <dlfcn.h>

int main(void)
{
    void *h = dlopen("libdl_victim.so", RTLD_NOW);
    int (*victim)(void) = h ? (int (*)(void))dlsym(h, "victim") : 0;
    return victim && victim() == 3 ? 0 : 1;
}
