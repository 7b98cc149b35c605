/* Two threads hand a token back and forth through a condition variable:
 * 20,000 hand-overs. */
#include <pthread.h>

#define HANDOVERS 20000

static pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t c = PTHREAD_COND_INITIALIZER;
static int turn, count;

static void *player(void *arg)
{
    int me = (int)(long)arg;
    pthread_mutex_lock(&m);
    while (count < HANDOVERS) {
        /* The test is repeated after each wake, as pthread_cond_wait may return without a signal. */
        while (turn != me && count < HANDOVERS)
            pthread_cond_wait(&c, &m);
        turn = !me;
        count++;
        /* At most one thread is waiting, so one signal is enough; the last one releases the
           partner. */
        pthread_cond_signal(&c);
    }
    pthread_mutex_unlock(&m);
    return 0;
}

int main(void)
{
    pthread_t t;
    pthread_create(&t, 0, player, (void *)1L);
    /* turn starts at 0, so this thread moves first even if the new one locks first. */
    player((void *)0L);
    pthread_join(t, 0);
    return 0;
}
