/* A team of threads for the stress tests: run fn(index) in n threads
 * that start together, and join them all. */
#ifndef TEAM_H
#define TEAM_H

#include "check.h"
#include <pthread.h>

#define TEAM_MAX 32

struct team_member {
    void (*fn)(int);
    int index;
};

static volatile int team_go;

static void *team_start(void *p)
{
    struct team_member *m = p;
    /* Everyone starts at once, so the threads really overlap. */
    while (!team_go)
        __atomic_thread_fence(__ATOMIC_SEQ_CST);
    m->fn(m->index);
    return 0;
}

static void team_run(int n, void (*fn)(int))
{
    pthread_t t[TEAM_MAX];
    struct team_member m[TEAM_MAX];
    int i, started = 0;
    team_go = 0;
    for (i = 0; i < n; i++) {
        m[i].fn = fn;
        m[i].index = i;
        if (pthread_create(&t[i], 0, team_start, &m[i]) == 0)
            started++;
    }
    CHECK_INT(started, n);
    __atomic_store_n(&team_go, 1, __ATOMIC_SEQ_CST);
    for (i = 0; i < started; i++)
        CHECK_INT(pthread_join(t[i], 0), 0);
}

#endif
