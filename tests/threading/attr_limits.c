/* The thread attribute setters' limits, the process-wide defaults (which
 * only grow, within caps) and the concurrency calls. */
#include "check.h"
#include <errno.h>
#include <pthread.h>

/* Tries the setters' limits on one attribute object, then raises the process-wide defaults and
   starts a thread to see that they take effect. The order matters: the raised defaults last for
   the rest of the process, so the initial sizes have to be checked first. The new thread stores
   its own stack size through its argument, and main reads it only after the join. */
static void *report_stack(void *arg)
{
    pthread_attr_t a;
    size_t *size = arg;
    pthread_getattr_np(pthread_self(), &a);
    pthread_attr_getstacksize(&a, size);
    return 0;
}

int main(void)
{
    pthread_attr_t a;
    size_t size, guard;
    void *addr;
    int v;

    CHECK_INT(pthread_attr_init(&a), 0);
    pthread_attr_getstacksize(&a, &size);
    pthread_attr_getguardsize(&a, &guard);
    CHECK_INT(size, 131072);
    CHECK_INT(guard, 8192);

    /* Both setters share one inclusive range, 2048 to 2048 + 0x3fffffff; each edge is tried from
       both sides, along with the extremes of size_t. */
    static const struct { size_t size; int err; } stacks[] = {
        {2047, EINVAL}, {2048, 0}, {2048 + 0x3fffffffu, 0}, {2048 + 0x40000000u, EINVAL},
        {0, EINVAL}, {(size_t)-1, EINVAL},
    };
    for (unsigned i = 0; i < sizeof stacks / sizeof *stacks; i++) {
        CASE_AT(i);
        CHECK_INT(pthread_attr_setstacksize(&a, stacks[i].size), stacks[i].err);
        /* The address is only recorded: no thread is created with this attribute, so nothing has
           to be mapped there. */
        CHECK_INT(pthread_attr_setstack(&a, (void *)0x10000000, stacks[i].size), stacks[i].err);
    }
    CASE_AT(-1);

    /* setstack records the stack; setstacksize forgets it again. */
    CHECK_INT(pthread_attr_setstack(&a, (void *)0x10000000, 65536), 0);
    CHECK_INT(pthread_attr_getstack(&a, &addr, &size), 0);
    CHECK_PTR(addr, (void *)0x10000000);
    CHECK_INT(size, 65536);
    CHECK_INT(pthread_attr_setstacksize(&a, 65536), 0);
    CHECK_INT(pthread_attr_getstack(&a, &addr, &size), EINVAL);

    CHECK_INT(pthread_attr_setguardsize(&a, 0x20000000), EINVAL);
    /* The largest guard accepted, one below the refused value; zero is valid too. */
    CHECK_INT(pthread_attr_setguardsize(&a, 0x1fffffff), 0);
    CHECK_INT(pthread_attr_setguardsize(&a, 0), 0);

    CHECK_INT(pthread_attr_setdetachstate(&a, 2), EINVAL);
    CHECK_INT(pthread_attr_setdetachstate(&a, -1), EINVAL);
    CHECK_INT(pthread_attr_setdetachstate(&a, PTHREAD_CREATE_DETACHED), 0);
    pthread_attr_getdetachstate(&a, &v);
    CHECK_INT(v, PTHREAD_CREATE_DETACHED);
    CHECK_INT(pthread_attr_setinheritsched(&a, 2), EINVAL);
    CHECK_INT(pthread_attr_setinheritsched(&a, PTHREAD_EXPLICIT_SCHED), 0);
    CHECK_INT(pthread_attr_setscope(&a, PTHREAD_SCOPE_SYSTEM), 0);
    CHECK_INT(pthread_attr_setscope(&a, PTHREAD_SCOPE_PROCESS), ENOTSUP);
    CHECK_INT(pthread_attr_setscope(&a, 7), EINVAL);
    /* The two refused calls must have left the scope as it was. */
    pthread_attr_getscope(&a, &v);
    CHECK_INT(v, PTHREAD_SCOPE_SYSTEM);

    /* The defaults: only the sizes may be set, never lowered, and capped. */
    CHECK_INT(pthread_setattr_default_np(&a), EINVAL);
    /* The attribute still carries the detached state and explicit scheduling set above, which made
       the call fail; a fresh one differs from the defaults in its sizes alone. */
    pthread_attr_init(&a);
    CHECK_INT(pthread_attr_setstacksize(&a, 65536), 0);
    CHECK_INT(pthread_attr_setguardsize(&a, 4096), 0);
    CHECK_INT(pthread_setattr_default_np(&a), 0);
    /* Asking for less succeeds but changes nothing: 65536 and 4096 are below the current 131072
       and 8192, which stay. */
    pthread_getattr_default_np(&a);
    pthread_attr_getstacksize(&a, &size);
    pthread_attr_getguardsize(&a, &guard);
    CHECK_INT(size, 131072);
    CHECK_INT(guard, 8192);
    /* The attribute itself accepts 64 MiB and 4 MiB; the caps apply when they become defaults,
       giving 8 MiB and 1 MiB. */
    pthread_attr_setstacksize(&a, 64 << 20);
    pthread_attr_setguardsize(&a, 4 << 20);
    CHECK_INT(pthread_setattr_default_np(&a), 0);
    pthread_getattr_default_np(&a);
    pthread_attr_getstacksize(&a, &size);
    pthread_attr_getguardsize(&a, &guard);
    CHECK_INT(size, 8 << 20);
    CHECK_INT(guard, 1 << 20);
    /* Initialising an attribute picks up the raised default, not the original 131072. */
    pthread_attr_init(&a);
    pthread_attr_getstacksize(&a, &size);
    CHECK_INT(size, 8 << 20);

    /* A thread created without attributes gets the new default. */
    pthread_t t;
    /* Cleared because it still holds 8 MiB from the check above, which would pass even if the
       thread stored nothing. */
    size = 0;
    CHECK_INT(pthread_create(&t, 0, report_stack, &size), 0);
    pthread_join(t, 0);
    CHECK(size >= 8 << 20);

    CHECK_INT(pthread_getconcurrency(), 0);
    CHECK_INT(pthread_setconcurrency(-1), EINVAL);
    /* Zero is the only level accepted here: a negative one is invalid, a positive one gets EAGAIN. */
    CHECK_INT(pthread_setconcurrency(1), EAGAIN);
    CHECK_INT(pthread_setconcurrency(0), 0);
    return check_done();
}
