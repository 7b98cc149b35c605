/* Cleanup handlers: pop runs a handler only when asked; pthread_exit runs
 * those still pushed, innermost first, each once, also when a handler
 * itself pushes and pops; returning normally after popping runs none. */
// vela-test: diff
#include <pthread.h>
#include <stdio.h>

static void say(void *what) { printf(" %s", (char *)what); }

static void nested(void *what)
{
    printf(" %s{", (char *)what);
    pthread_cleanup_push(say, "inner");
    pthread_cleanup_pop(1);
    printf(" }");
}

static void *exits_inside(void *arg)
{
    (void)arg;
    printf("exit:");
    pthread_cleanup_push(say, "A");
    pthread_cleanup_push(nested, "B");
    pthread_cleanup_push(say, "C");
    pthread_cleanup_push(say, "D");
    pthread_cleanup_pop(1);
    pthread_cleanup_pop(0);
    pthread_exit(0);
    pthread_cleanup_pop(0);
    pthread_cleanup_pop(0);
    return 0;
}

static void *returns(void *arg)
{
    (void)arg;
    printf("\nreturn:");
    pthread_cleanup_push(say, "E");
    pthread_cleanup_push(say, "F");
    pthread_cleanup_pop(0);
    pthread_cleanup_pop(1);
    return 0;
}

int main(void)
{
    pthread_t t;
    pthread_create(&t, 0, exits_inside, 0);
    pthread_join(t, 0);
    pthread_create(&t, 0, returns, 0);
    pthread_join(t, 0);
    printf("\n");
    return 0;
}
