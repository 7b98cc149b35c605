/* The affinity attribute: a thread created with it runs bound to the set
 * from its first instruction, the attribute hands the set back (all CPUs
 * when it has none; a smaller buffer only when the bits it cannot hold are
 * clear), and a set no CPU of which exists fails pthread_create with the
 * kernel's error, leaving no thread behind.
 * vela-test: diff
 */
#define _GNU_SOURCE
#include <errno.h>
#include <pthread.h>
#include <sched.h>
#include <stdio.h>
#include <string.h>

static void *report(void *arg)
{
    cpu_set_t now;
    (void)arg;
    CPU_ZERO(&now);
    sched_getaffinity(0, sizeof now, &now);
    printf("thread: %d CPUs, CPU 0 %s\n", CPU_COUNT(&now), CPU_ISSET(0, &now) ? "in" : "out");
    return 0;
}

static void *unexpected(void *arg)
{
    (void)arg;
    printf("a thread ran that should not exist\n");
    return 0;
}

int main(void)
{
    pthread_attr_t a;
    cpu_set_t set, back;
    pthread_t t;
    int r;
    pthread_attr_init(&a);

    memset(&back, 0, sizeof back);
    printf("no set: %d, first byte %#x\n", pthread_attr_getaffinity_np(&a, sizeof back, &back),
           ((unsigned char *)&back)[0]);

    CPU_ZERO(&set);
    CPU_SET(0, &set);
    printf("set: %d\n", pthread_attr_setaffinity_np(&a, sizeof set, &set));
    memset(&back, 0xff, sizeof back);
    printf("get: %d, same %d\n", pthread_attr_getaffinity_np(&a, sizeof back, &back), CPU_EQUAL(&set, &back));
    printf("get into 8 bytes: %d\n", pthread_attr_getaffinity_np(&a, 8, &back));
    r = pthread_create(&t, &a, report, 0);
    pthread_join(t, 0);
    printf("create: %d\n", r);

    /* A bit past the 8 bytes a small buffer holds. */
    CPU_SET(100, &set);
    pthread_attr_setaffinity_np(&a, sizeof set, &set);
    printf("get into 8 bytes with CPU 100: %s\n", pthread_attr_getaffinity_np(&a, 8, &back) == EINVAL ? "EINVAL" : "?");

    /* Only a CPU that does not exist. */
    CPU_ZERO(&set);
    CPU_SET(1000, &set);
    pthread_attr_setaffinity_np(&a, sizeof set, &set);
    r = pthread_create(&t, &a, unexpected, 0);
    printf("impossible set: %s\n", r == EINVAL ? "EINVAL" : r ? "other error" : "created");
    if (!r)
        pthread_join(t, 0);

    /* Destroy frees the set; a fresh attribute has none. */
    pthread_attr_destroy(&a);
    pthread_attr_init(&a);
    r = pthread_create(&t, &a, report, 0);
    pthread_join(t, 0);
    printf("create without a set: %d\n", r);
    pthread_attr_destroy(&a);
    return 0;
}
