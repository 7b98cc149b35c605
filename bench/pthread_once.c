/* pthread_once on a control that is already done: 1,000,000 calls. */
#include <pthread.h>

static int runs;
static void init(void) { runs++; }

int main(void)
{
    static pthread_once_t once = PTHREAD_ONCE_INIT;
    for (int i = 0; i < 1000000; i++)
        pthread_once(&once, init);
    return runs != 1;
}
