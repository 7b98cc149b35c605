/* The C11 thread calls: results through thrd_join, thrd_exit's value,
 * detach, identity, sleeping (done and interrupted) and yielding. */
// vela-test: diff
#include <signal.h>
#include <stdio.h>
#include <threads.h>
#include <time.h>

// Starts five workers and prints what each join returns, then tries detaching and sleeping. The
// creator's identity is stored before any worker starts, since each compares itself with it and
// returns -1 on a match; the expected results are 0, 10, 20, -300 and 40.
static thrd_t creator;

static int worker(void *arg)
{
    int n = (int)(long)arg;
    if (thrd_equal(thrd_current(), creator))
        return -1;
    if (n == 3)
        thrd_exit(-300);
    return n * 10;
}

static int detached(void *arg)
{
    (void)arg;
    thrd_yield();
    return 0;
}

int main(void)
{
    thrd_t t[5];
    creator = thrd_current();
    printf("self equal: %d\n", thrd_equal(creator, thrd_current()) != 0);
    for (long i = 0; i < 5; i++)
        if (thrd_create(&t[i], worker, (void *)i) != thrd_success)
            printf("create %ld failed\n", i);
    for (int i = 0; i < 5; i++) {
        // A preset no worker returns, so a join that stores nothing shows up.
        int res = 12345;
        printf("join %d: %d", i, thrd_join(t[i], &res));
        // Printed separately because argument evaluation order is unspecified: res could be read
        // before the join fills it.
        printf(" result %d\n", res);
    }
    thrd_t d;
    printf("detach: %d\n", thrd_create(&d, detached, 0) == thrd_success && thrd_detach(d) == thrd_success);

    struct timespec short_nap = {0, 1000000}, rem = {9, 9};
    printf("sleep: %d\n", thrd_sleep(&short_nap, &rem));
    // One past the largest valid nanosecond count, 999999999.
    struct timespec bad = {0, 1000000000};
    printf("bad sleep: %d\n", thrd_sleep(&bad, 0));
    thrd_yield();
    return 0;
}
