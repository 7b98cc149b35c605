/* sem_post + sem_wait on an unnamed semaphore, one thread: 1,000,000
 * pairs that never block. */
#include <semaphore.h>

int main(void)
{
    sem_t s;
    sem_init(&s, 0, 0);
    for (int i = 0; i < 1000000; i++) {
        sem_post(&s);
        sem_wait(&s);
    }
    return 0;
}
