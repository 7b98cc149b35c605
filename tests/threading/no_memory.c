/* Creation fails cleanly when no memory can be mapped: with the address
 * space used up, pthread_create is EAGAIN and thrd_create thrd_nomem, and
 * once memory is back threads start again.  Huge stacks run out the
 * address space the same way. */
#include "check.h"
#include "thread_test.h"
#include <pthread.h>
#include <threads.h>

#define MAX_HOLDS 4096
static void *held[MAX_HOLDS];
static size_t held_len[MAX_HOLDS];
static int holds;

/* Maps inaccessible memory in ever smaller pieces until nothing is left. */
static void use_up_address_space(void)
{
    for (size_t len = (size_t)1 << 30; len >= 4096 && holds < MAX_HOLDS;) {
        void *p = map_pages(len, PROT_NONE_);
        if (p) {
            held[holds] = p;
            held_len[holds++] = len;
        } else {
            len /= 2;
        }
    }
}

static void give_back(void)
{
    while (holds) {
        holds--;
        unmap_pages(held[holds], held_len[holds]);
    }
}

static void *posix_one(void *arg) { return arg; }
static int c11_one(void *arg) { return (int)(long)arg; }

static volatile int release;
static void *wait_release(void *arg)
{
    await_value(&release, 1);
    return arg;
}

int main(void)
{
    pthread_t t;
    thrd_t c;
    int res;

    use_up_address_space();
    CHECK(holds > 0);
    CHECK_INT(pthread_create(&t, 0, posix_one, 0), EAGAIN);
    CHECK_INT(thrd_create(&c, c11_one, 0), thrd_nomem);
    give_back();

    CHECK_INT(pthread_create(&t, 0, posix_one, (void *)1), 0);
    void *r;
    pthread_join(t, &r);
    CHECK_PTR(r, (void *)1);
    CHECK_INT(thrd_create(&c, c11_one, (void *)2), thrd_success);
    thrd_join(c, &res);
    CHECK_INT(res, 2);

    /* Stacks of a gigabyte: the address space holds a few at most. */
    pthread_attr_t a;
    pthread_t big[8];
    int made = 0, err = 0;
    pthread_attr_init(&a);
    CHECK_INT(pthread_attr_setstacksize(&a, 0x3fffffff + 2048), 0);
    while (made < 8 && !(err = pthread_create(&big[made], &a, wait_release, 0)))
        made++;
    CHECK(made < 8);
    CHECK_INT(err, EAGAIN);
    atomic_set(&release, 1);
    for (int i = 0; i < made; i++)
        CHECK_INT(pthread_join(big[i], 0), 0);
    return check_done();
}
