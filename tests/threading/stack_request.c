/* A program that asks for a larger stack in its PT_GNU_STACK header gets
 * it as the default for its threads, statically and dynamically. */
// vela-test: ldflags=-Wl,-z,stack-size=1048576
#include "check.h"
#include <pthread.h>

static void *report(void *arg)
{
    pthread_attr_t a;
    pthread_getattr_np(pthread_self(), &a);
    pthread_attr_getstacksize(&a, arg);
    return 0;
}

int main(void)
{
    pthread_attr_t a;
    pthread_t t;
    size_t size = 0;
    pthread_attr_init(&a);
    pthread_attr_getstacksize(&a, &size);
    CHECK_INT(size, 1048576);
    pthread_getattr_default_np(&a);
    pthread_attr_getstacksize(&a, &size);
    CHECK_INT(size, 1048576);
    size = 0;
    CHECK_INT(pthread_create(&t, 0, report, &size), 0);
    pthread_join(t, 0);
    CHECK(size >= 1048576);
    return check_done();
}
