/* pthread_once and call_once in one thread: the routine runs once per
 * control, and a control that is done stays done. */
// vela-test: diff
#include "check.h"
#include <pthread.h>
#include <stdio.h>
#include <threads.h>

static int runs_a, runs_b, runs_c;
static pthread_once_t once_a = PTHREAD_ONCE_INIT, once_b = PTHREAD_ONCE_INIT;
static once_flag flag_c = ONCE_FLAG_INIT;

static void init_b(void) { runs_b++; }
/* A routine that uses another control of its own. */
static void init_a(void)
{
    runs_a++;
    CHECK_INT(pthread_once(&once_b, init_b), 0);
}
static void init_c(void) { runs_c++; }

int main(void)
{
    int i;
    for (i = 0; i < 3; i++) {
        CHECK_INT(pthread_once(&once_a, init_a), 0);
        CHECK_INT(pthread_once(&once_b, init_b), 0);
        call_once(&flag_c, init_c);
    }
    printf("%d %d %d\n", runs_a, runs_b, runs_c);
    CHECK_INT(runs_a, 1);
    CHECK_INT(runs_b, 1);
    CHECK_INT(runs_c, 1);
    return check_done();
}
