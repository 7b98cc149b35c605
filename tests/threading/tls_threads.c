/* Every thread gets its own copy of the program's and a library's TLS,
 * starting from the initial values whatever the creator has changed, with
 * zero-filled tails and alignment kept. */
// vela-test: dynamic-only
// vela-test: build-lib=fixtures/libtls.c:libtls.so:-g
// vela-test: ldflags=-Wl,-rpath,@LIBS@ -ltls
#include "check.h"
#include <pthread.h>
#include <stdint.h>

int *lib_counter_at(void);
int lib_zero_ok(void);
int *lib_aligned_at(void);

static __thread int prog_value = 77;
static __thread double prog_aligned __attribute__((aligned(64))) = 2.5;

struct seen {
    int *counter_at, counter, zero_ok, aligned, prog;
    uintptr_t lib_align, prog_align;
    double prog_double;
};

static void *look(void *arg)
{
    struct seen *s = arg;
    s->counter_at = lib_counter_at();
    s->counter = *s->counter_at;
    s->zero_ok = lib_zero_ok();
    s->aligned = *lib_aligned_at();
    s->lib_align = (uintptr_t)lib_aligned_at() % 32;
    s->prog = prog_value;
    s->prog_align = (uintptr_t)&prog_aligned % 64;
    s->prog_double = prog_aligned;
    *s->counter_at += 1;
    return 0;
}

int main(void)
{
    *lib_counter_at() = 1;
    prog_value = 1;
    prog_aligned = 0;
    for (int i = 0; i < 3; i++) {
        struct seen s;
        pthread_t t;
        CASE_AT(i);
        CHECK_INT(pthread_create(&t, 0, look, &s), 0);
        pthread_join(t, 0);
        CHECK(s.counter_at != lib_counter_at());
        CHECK_INT(s.counter, 1000);
        CHECK(s.zero_ok);
        CHECK_INT(s.aligned, 5);
        CHECK_INT(s.lib_align, 0);
        CHECK_INT(s.prog, 77);
        CHECK_INT(s.prog_align, 0);
        CHECK(s.prog_double == 2.5);
    }
    CHECK_INT(*lib_counter_at(), 1);
    return check_done();
}
