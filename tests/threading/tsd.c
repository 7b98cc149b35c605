/* Thread-specific data: per-thread values, destructor rounds at thread
 * exit (at most four, a destructor that sets values causing another round),
 * no destructor for null values or keys without one, the 128-key table and
 * its reuse, and deletion clearing the key in every thread. */
#include "check.h"
#include "thread_test.h"
#include <limits.h>
#include <pthread.h>
#include <threads.h>

static pthread_key_t sticky, plain, chained, bare;
static volatile int sticky_calls, plain_calls, chained_calls;
static int order[8], order_len;

/* Re-sets its own key each time: called once per round, four rounds. */
static void sticky_dtor(void *v)
{
    atomic_add(&sticky_calls, 1);
    pthread_setspecific(sticky, (char *)v + 1);
}

static void plain_dtor(void *v)
{
    CHECK_PTR(v, (void *)0x1234);
    atomic_add(&plain_calls, 1);
    order[order_len++] = 'p';
}

/* Sets another key's value: plain's destructor must run again in the next
 * round. */
static void chained_dtor(void *v)
{
    (void)v;
    atomic_add(&chained_calls, 1);
    order[order_len++] = 'c';
    pthread_setspecific(plain, (void *)0x1234);
}

static void *uses_keys(void *arg)
{
    (void)arg;
    CHECK_PTR(pthread_getspecific(sticky), 0);
    pthread_setspecific(sticky, (void *)0x100);
    pthread_setspecific(chained, (void *)1);
    pthread_setspecific(bare, (void *)2);
    CHECK_PTR(pthread_getspecific(sticky), (void *)0x100);
    return 0;
}

static volatile int phase;
static pthread_key_t doomed;

static void *watches_delete(void *arg)
{
    (void)arg;
    pthread_setspecific(doomed, (void *)7);
    atomic_set(&phase, 1);
    await_value(&phase, 2);
    CHECK_PTR(pthread_getspecific(doomed), 0);
    return 0;
}

static volatile int tss_calls;
static void tss_dtor(void *v) { atomic_add(&tss_calls, (int)(long)v); }
static tss_t tkey;

static int c11_thread(void *arg)
{
    tss_set(tkey, arg);
    return tss_get(tkey) == arg;
}

int main(void)
{
    pthread_t t;
    CHECK_INT(pthread_key_create(&sticky, sticky_dtor), 0);
    CHECK_INT(pthread_key_create(&plain, plain_dtor), 0);
    CHECK_INT(pthread_key_create(&chained, chained_dtor), 0);
    CHECK_INT(pthread_key_create(&bare, 0), 0);
    /* The chained key comes after plain: its value reaches plain's
     * destructor only in the second round. */
    CHECK(chained > plain);

    pthread_setspecific(sticky, (void *)0x999);
    CHECK_INT(pthread_create(&t, 0, uses_keys, 0), 0);
    pthread_join(t, 0);
    CHECK_INT(sticky_calls, PTHREAD_DESTRUCTOR_ITERATIONS);
    CHECK_INT(chained_calls, 1);
    CHECK_INT(plain_calls, 1);
    CHECK_INT(order_len, 2);
    CHECK_INT(order[0], 'c');
    CHECK_INT(order[1], 'p');
    /* The main thread's value was not touched by the other's exit. */
    CHECK_PTR(pthread_getspecific(sticky), (void *)0x999);

    /* Deleting a key clears it in every thread. */
    CHECK_INT(pthread_key_create(&doomed, 0), 0);
    pthread_setspecific(doomed, (void *)8);
    phase = 0;
    pthread_create(&t, 0, watches_delete, 0);
    CHECK(await_value(&phase, 1));
    CHECK_INT(pthread_key_delete(doomed), 0);
    CHECK_PTR(pthread_getspecific(doomed), 0);
    atomic_set(&phase, 2);
    pthread_join(t, 0);

    /* The table: 128 keys, the 129th fails, a freed one is reused. */
    pthread_key_t keys[PTHREAD_KEYS_MAX], extra;
    int made = 0;
    while (made < PTHREAD_KEYS_MAX && pthread_key_create(&keys[made], 0) == 0)
        made++;
    CHECK_INT(made, PTHREAD_KEYS_MAX - 4);
    CHECK_INT(pthread_key_create(&extra, 0), EAGAIN);
    CHECK_INT(pthread_key_delete(keys[10]), 0);
    CHECK_INT(pthread_key_create(&extra, 0), 0);
    CHECK_INT(extra, keys[10]);
    CHECK_PTR(pthread_getspecific(extra), 0);
    CHECK_INT(pthread_key_create(&extra, 0), EAGAIN);
    for (int i = 0; i < made; i++)
        pthread_key_delete(keys[i]);

    /* The C11 names share the table. */
    CHECK_INT(tss_create(&tkey, tss_dtor), thrd_success);
    thrd_t ct[4];
    for (long i = 0; i < 4; i++)
        CHECK_INT(thrd_create(&ct[i], c11_thread, (void *)(i + 1)), thrd_success);
    for (int i = 0; i < 4; i++) {
        int res = 0;
        thrd_join(ct[i], &res);
        CHECK_INT(res, 1);
    }
    CHECK_INT(tss_calls, 1 + 2 + 3 + 4);
    tss_delete(tkey);
    return check_done();
}
