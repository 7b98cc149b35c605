/* pthread_rwlock_rdlock + pthread_rwlock_unlock of a free lock, one
 * thread: 1,000,000 pairs. */
#include <pthread.h>

int main(void)
{
    static pthread_rwlock_t rw = PTHREAD_RWLOCK_INITIALIZER;
    for (int i = 0; i < 1000000; i++) {
        pthread_rwlock_rdlock(&rw);
        pthread_rwlock_unlock(&rw);
    }
    return 0;
}
