/* The allocator with four threads: each makes 20,000 malloc/free pairs of
 * mixed small sizes, with 32 blocks of its own live at a time. */
#include <pthread.h>
#include <stdlib.h>

enum { kThreads = 4, kPairs = 20000, kLive = 32 };

static void *worker(void *arg)
{
    unsigned r = (unsigned)(size_t)arg * 2654435761u;
    void *live[kLive] = {0};
    for (int i = 0; i < kPairs; i++) {
        int k = i % kLive;
        free(live[k]);
        r = r * 1103515245u + 12345u;
        live[k] = malloc(16 + (r >> 16) % 512);
    }
    for (int k = 0; k < kLive; k++)
        free(live[k]);
    return NULL;
}

int main(void)
{
    pthread_t t[kThreads];
    for (int i = 0; i < kThreads; i++)
        pthread_create(&t[i], NULL, worker, (void *)(size_t)i);
    for (int i = 0; i < kThreads; i++)
        pthread_join(t[i], NULL);
    return 0;
}
