/* Thread-local storage of a program and its libraries at start-up: more
 * than the built-in 184 bytes and 64-byte alignment, so the initial thread
 * gets an allocated area; initial values and zero-filled tails; the same
 * variable reached from the program, through __tls_get_addr and through
 * initial-exec offsets lands at one address.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/tlsgd.c:libtlsgd.so
 * vela-test: build-lib=fixtures/tlsie.c:libtlsie.so:-ftls-model=initial-exec -ltlsgd
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -ltlsie -ltlsgd
 */
#include "check.h"
#include <errno.h>
#include <stdint.h>

_Thread_local char prog_big[200] = {1, 2, 3};
_Thread_local int prog_aligned __attribute__((aligned(64))) = 7;
_Thread_local int prog_zero[10];
extern _Thread_local int lib_tls;
extern _Thread_local int ie_own;
int *lib_tls_addr(void);
char *lib_big_addr(void);
long long *lib_aligned_addr(void);
int *ie_own_addr(void);
int *ie_lib_tls_addr(void);
void *pthread_self(void);

static int all_zero(const char *p, int n)
{
    for (int i = 0; i < n; i++)
        if (p[i])
            return 0;
    return 1;
}

int main(void)
{
    CHECK_INT(prog_big[0] + prog_big[1] + prog_big[2], 6);
    CHECK(all_zero(prog_big + 3, 197));
    CHECK(all_zero((char *)prog_zero, sizeof prog_zero));
    CHECK_INT(prog_aligned, 7);
    CHECK_UINT((uintptr_t)&prog_aligned % 64, 0);
    CHECK_INT(lib_tls, 5);
    CHECK_PTR(lib_tls_addr(), &lib_tls);
    CHECK_PTR(ie_lib_tls_addr(), &lib_tls);
    CHECK_INT(*lib_aligned_addr(), 9);
    CHECK_UINT((uintptr_t)lib_aligned_addr() % 64, 0);
    CHECK(all_zero(lib_big_addr(), 300));
    CHECK_INT(ie_own, 77);
    CHECK_PTR(ie_own_addr(), &ie_own);
    lib_tls = 6;
    CHECK_INT(*lib_tls_addr(), 6);
    /* The descriptor sits right below the first block. */
    char *td = pthread_self();
    CHECK(td < prog_big && prog_big - td < 116 + 64 + 64);
    errno = 12;
    CHECK_INT(*(int *)(td + 20), 12);
    return check_done();
}
