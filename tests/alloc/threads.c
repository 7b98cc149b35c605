/* The allocator under four threads: each allocates blocks of mixed sizes,
 * fills them with its own pattern, hands half of them to the next thread
 * to free, and frees the rest itself.  Any block handed out twice, or
 * reused while still live, shows as a pattern another thread overwrote. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

enum { kThreads = 4, kRounds = 3000, kLive = 64 };

struct mailbox {
    pthread_mutex_t lock;
    void *slot[kLive];
    int count;
};
static struct mailbox box[kThreads];
static volatile int failures;

static size_t size_for(unsigned r) { return (size_t)1 + (r * 2654435761u) % 3000; }

static void *worker(void *arg)
{
    int me = (int)(intptr_t)arg;
    unsigned r = (unsigned)me * 7919u;
    void *live[kLive] = {0};
    size_t len[kLive] = {0};
    for (int round = 0; round < kRounds; round++) {
        int i = round % kLive;
        if (live[i]) {
            unsigned char *p = live[i];
            for (size_t k = 0; k < len[i]; k++)
                if (p[k] != (unsigned char)(me + 1))
                    failures++;
            if (round & 1) {
                free(p);
            } else { /* pass it on: the next thread frees it */
                struct mailbox *b = &box[(me + 1) % kThreads];
                pthread_mutex_lock(&b->lock);
                if (b->count < kLive)
                    b->slot[b->count++] = p, p = NULL;
                pthread_mutex_unlock(&b->lock);
                free(p);
            }
        }
        len[i] = size_for(r++);
        live[i] = malloc(len[i]);
        if (!live[i]) {
            failures++;
            continue;
        }
        memset(live[i], me + 1, len[i]);
        struct mailbox *mine = &box[me];
        pthread_mutex_lock(&mine->lock);
        while (mine->count)
            free(mine->slot[--mine->count]);
        pthread_mutex_unlock(&mine->lock);
    }
    for (int i = 0; i < kLive; i++)
        free(live[i]);
    return NULL;
}

int main(void)
{
    pthread_t t[kThreads];
    for (int i = 0; i < kThreads; i++)
        pthread_mutex_init(&box[i].lock, NULL);
    for (int i = 0; i < kThreads; i++)
        CHECK_INT(pthread_create(&t[i], NULL, worker, (void *)(intptr_t)i), 0);
    for (int i = 0; i < kThreads; i++)
        CHECK_INT(pthread_join(t[i], NULL), 0);
    for (int i = 0; i < kThreads; i++)
        while (box[i].count)
            free(box[i].slot[--box[i].count]);
    CHECK_INT(failures, 0);
    return check_done();
}
