/* White-box checks of what thread creation and exit do to the library's
 * state (tests/lib/whitebox, run by thread_state.sh): the locks-needed
 * flag and thread count through a failed creation, a live thread and its
 * exit; the first-thread switch (stream locks, the main key table); the
 * fields of a new descriptor and where its memory lies; and the robust
 * list walk at exit, on a mutex record laid out by hand. */
#include "check.h"
#include "threading/thread.h"
#include "streams/file.h"
#include "runtime/kernel/futex.h"
#include <errno.h>
#include <pthread.h>
#include <sched.h>
#include <stdio.h>

using namespace vela;

static volatile int go, ready;

static void *wait_go(void *)
{
    a_store(&ready, 1);
    while (!go)
        sys(__NR_sched_yield);
    return nullptr;
}

/* A mutex record: type, lock, waiters, prev, next, recursion count. */
static int mutexes[2][6];

static void *dies_holding(void *)
{
    Thread *me = self();
    int tid = me->tid;
    /* Two held mutexes linked through their next words, the last pointing
     * back at the head, as the mutex code leaves them. */
    mutexes[0][1] = tid;
    mutexes[1][1] = tid | kFutexWaiters;
    mutexes[1][0] = 128;  /* process-shared: the wake is not private */
    me->robust_head = &mutexes[0][4];
    mutexes[0][4] = (int)(uintptr_t)&mutexes[1][4];
    mutexes[1][4] = (int)(uintptr_t)&me->robust_head;
    return nullptr;
}

int main()
{
    pthread_t t;
    pthread_attr_t a;
    Thread *me = self();

    CHECK_INT(libc.need_locks, 0);
    CHECK_INT(libc.threads_minus_1, 0);
    CHECK_INT(stdout_file.lock, -1);
    CHECK(!libc.multi_threaded);

    /* A first creation that fails after clone (the kernel refuses the
     * scheduling) leaves the count and the flag as they were. */
    struct sched_param sp = {50};
    pthread_attr_init(&a);
    pthread_attr_setinheritsched(&a, PTHREAD_EXPLICIT_SCHED);
    pthread_attr_setschedpolicy(&a, SCHED_OTHER);
    pthread_attr_setschedparam(&a, &sp);
    CHECK_INT(pthread_create(&t, &a, wait_go, nullptr), EINVAL);
    CHECK_INT(libc.need_locks, 0);
    CHECK_INT(libc.threads_minus_1, 0);
    CHECK_PTR(me->next, me);
    /* The switch to multi-threaded operation happened all the same. */
    CHECK(libc.multi_threaded);
    CHECK_INT(stdout_file.lock, 0);
    CHECK_PTR(me->tsd, main_tsd);

    /* A live thread: counted, listed, locks needed; its descriptor. */
    CHECK_INT(pthread_create(&t, nullptr, wait_go, nullptr), 0);
    while (!ready)
        sys(__NR_sched_yield);
    Thread *td = thread_of(t);
    CHECK_INT(libc.need_locks, 1);
    CHECK_INT(libc.threads_minus_1, 1);
    CHECK_PTR(me->next, td);
    CHECK_PTR(td->next, me);
    CHECK_PTR(td->self, td);
    CHECK_INT(td->detach_state, kJoinable);
    CHECK_INT(td->guard_size, 8192);
    CHECK_INT(td->stack_size, (char *)td->stack - ((char *)td->map_base + td->guard_size));
    CHECK(td->stack_size >= kDefaultStackSize);
    CHECK_PTR((char *)td->tsd + kTsdSize, (char *)td->map_base + td->map_size);
    CHECK((char *)td + kDescriptorSize <= (char *)td->tsd);
    CHECK((char *)td >= (char *)td->stack);
    CHECK_PTR(td->robust_head, &td->robust_head);
    CHECK_PTR(td->locale, &libc.global_locale);
    CHECK_UINT(td->canary, me->canary);
    CHECK_UINT(td->sysinfo, me->sysinfo);
    CHECK(td->tid > 0 && td->tid != me->tid);
    a_store(&go, 1);
    CHECK_INT(pthread_join(t, nullptr), 0);
    /* The last other thread left: the flag is -1 until the next lock. */
    CHECK_INT(libc.need_locks, -1);
    CHECK_INT(libc.threads_minus_1, 0);
    CHECK_PTR(me->next, me);
    CHECK_PTR(me->prev, me);
    volatile int word = 0;
    lock(&word);
    unlock(&word);
    CHECK_INT(libc.need_locks, 0);

    /* The robust list: every held mutex becomes "owner died", no owner. */
    CHECK_INT(pthread_create(&t, nullptr, dies_holding, nullptr), 0);
    pthread_join(t, nullptr);
    CHECK_INT(mutexes[0][1], kFutexOwnerDied);
    CHECK_INT(mutexes[1][1], kFutexOwnerDied);

    /* A detached thread unlinks itself and frees its memory. */
    go = 0;
    ready = 0;
    pthread_attr_init(&a);
    pthread_attr_setdetachstate(&a, PTHREAD_CREATE_DETACHED);
    CHECK_INT(pthread_create(&t, &a, wait_go, nullptr), 0);
    while (!ready)
        sys(__NR_sched_yield);
    CHECK_INT(thread_of(t)->detach_state, kDetached);
    a_store(&go, 1);
    for (int i = 0; i < 100000 && me->next != me; i++)
        sys(__NR_sched_yield);
    CHECK_PTR(me->next, me);
    thread_list_wait_free();
    CHECK_INT(libc.threads_minus_1, 0);
    /* stdout is linked in, so its lock word above was a real check. */
    printf("%s", "");
    return check_done();
}
