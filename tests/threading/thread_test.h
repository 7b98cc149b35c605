/* Helpers for the thread tests: system calls the library does not wrap
 * yet (sleeping, yielding, mapping), a probe for whether memory is
 * accessible that cannot crash, and atomic counters (the tests do not rely
 * on the library's mutexes). */
#ifndef VELA_TEST_THREAD_H
#define VELA_TEST_THREAD_H

#include <errno.h>
#include <stddef.h>
#include <sys/syscall.h>
#include <unistd.h>

#define PROT_NONE_ 0
#define PROT_RW_ 3
#define MAP_PRIVATE_ANON_ 0x22

static void yield_cpu(void) { syscall(SYS_sched_yield); }

static void sleep_ms(long ms)
{
    long ts[2] = {ms / 1000, ms % 1000 * 1000000};
    syscall(SYS_nanosleep, ts, 0);
}

/* An anonymous private mapping, or 0. */
static void *map_pages(size_t len, int prot)
{
    long r = syscall(SYS_mmap2, 0, len, prot, MAP_PRIVATE_ANON_, -1, 0);
    return r == -1 ? 0 : (void *)r;
}

static void unmap_pages(void *p, size_t len) { syscall(SYS_munmap, p, len); }

/* Whether the byte at p can be read: the kernel copies it into a pipe or
 * reports EFAULT, without a signal. */
static int readable(const void *p)
{
    static int fds[2] = {-1, -1};
    char c;
    if (fds[0] < 0 && pipe(fds))
        return -1;
    if (write(fds[1], p, 1) == 1) {
        (void)!read(fds[0], &c, 1);
        return 1;
    }
    return errno == EFAULT ? 0 : -1;
}

static int atomic_get(volatile int *p) { return __atomic_load_n(p, __ATOMIC_SEQ_CST); }
static void atomic_set(volatile int *p, int v) { __atomic_store_n(p, v, __ATOMIC_SEQ_CST); }
static int atomic_add(volatile int *p, int v) { return __atomic_add_fetch(p, v, __ATOMIC_SEQ_CST); }

/* Waits (yielding) until *p reaches v; 0 when it never did within ~20 s. */
static int await_value(volatile int *p, int v)
{
    for (long i = 0; i < 20000; i++) {
        if (atomic_get(p) == v)
            return 1;
        if (i < 1000)
            yield_cpu();
        else
            sleep_ms(1);
    }
    return 0;
}

#endif
