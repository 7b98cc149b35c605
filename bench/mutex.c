/* pthread_mutex_lock + pthread_mutex_unlock of a free normal mutex, one
 * thread: 1,000,000 pairs. */
#include <pthread.h>

int main(void)
{
    static pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
    for (int i = 0; i < 1000000; i++) {
        pthread_mutex_lock(&m);
        pthread_mutex_unlock(&m);
    }
    return 0;
}
