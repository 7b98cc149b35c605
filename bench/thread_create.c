/* Thread creation and join: 5000 threads, one after another, each doing
 * nothing but return; instructions per thread = total / 5000 (start-up is
 * startup_empty's). */
#include <pthread.h>

#define THREADS 5000

static void *nothing(void *arg) { return arg; }

int main(void)
{
    for (long i = 0; i < THREADS; i++) {
        pthread_t t;
        void *r;
        if (pthread_create(&t, 0, nothing, (void *)i) || pthread_join(t, &r) || (long)r != i)
            return 1;
    }
    return 0;
}
