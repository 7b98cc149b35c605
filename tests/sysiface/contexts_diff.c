/* User contexts against the peer: getcontext/setcontext resumption (with
 * the signal mask coming back), a swapcontext ping-pong between two
 * coroutines that keep floating-point and integer state in callee-saved
 * registers, makecontext with ten int arguments (two past the registers),
 * uc_link chaining, and a context without a link ending the program.
 * vela-test: diff
 */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <ucontext.h>

static ucontext_t main_ctx, ping_ctx, pong_ctx, a_ctx, b_ctx, last_ctx;
static char ping_stack[32768], pong_stack[32768], a_stack[32768], b_stack[32768], last_stack[32768];
static volatile int rounds = 5;

static void ping(void)
{
    double acc = 1.5;
    for (int i = 0; i < rounds; i++) {
        acc = acc * 2 + i;
        printf("ping %d %.1f\n", i, acc);
        swapcontext(&ping_ctx, &pong_ctx);
    }
    printf("ping done %.1f\n", acc);
}

static void pong(void)
{
    double acc = -3.25;
    long k = 1000;
    for (int i = 0;; i++) {
        acc -= i * 0.5;
        k += i * 7;
        printf("pong %d %.2f %ld\n", i, acc, k);
        swapcontext(&pong_ctx, &ping_ctx);
    }
}

static void ten(int a, int b, int c, int d, int e, int f, int g, int h, int i, int j)
{
    printf("args %d %d %d %d %d %d %d %d %d %d\n", a, b, c, d, e, f, g, h, i, j);
}

static void first(int n) { printf("first %d\n", n); }
static void second(int n) { printf("second %d\n", n); }
static void final(void)
{
    printf("last context ends the program\n");
}

static void make(ucontext_t *uc, char *stack, size_t size, ucontext_t *link)
{
    getcontext(uc);
    uc->uc_stack.ss_sp = stack;
    uc->uc_stack.ss_size = size;
    uc->uc_link = link;
}

int main(void)
{
    /* Resumption: getcontext returns 0 each time it is resumed. */
    volatile int passes = 0;
    sigset_t set, now;
    sigemptyset(&set);
    sigprocmask(SIG_SETMASK, &set, 0);
    ucontext_t here;
    int r = getcontext(&here);
    passes++;
    printf("getcontext %d pass %d\n", r, passes);
    if (passes == 1) {
        sigaddset(&set, SIGUSR1);
        sigprocmask(SIG_BLOCK, &set, 0);
    }
    if (passes < 3)
        setcontext(&here);
    sigprocmask(SIG_SETMASK, 0, &now);
    printf("mask restored: SIGUSR1 %s\n", sigismember(&now, SIGUSR1) ? "blocked" : "unblocked");

    /* Ping-pong. */
    make(&ping_ctx, ping_stack, sizeof ping_stack, &main_ctx);
    makecontext(&ping_ctx, ping, 0);
    make(&pong_ctx, pong_stack, sizeof pong_stack, 0);
    makecontext(&pong_ctx, pong, 0);
    volatile double kept = 0.125;
    printf("swap %d\n", swapcontext(&main_ctx, &ping_ctx));
    printf("back in main %.3f\n", kept);

    /* Ten arguments. */
    make(&a_ctx, a_stack, sizeof a_stack, &main_ctx);
    makecontext(&a_ctx, (void (*)(void))ten, 10, 1, -2, 3, 40000, 5, 6, 7, 8, 9, -10);
    swapcontext(&main_ctx, &a_ctx);

    /* a runs, then its link b, then b's link: main. */
    make(&b_ctx, b_stack, sizeof b_stack, &main_ctx);
    makecontext(&b_ctx, (void (*)(void))second, 1, 22);
    make(&a_ctx, a_stack, sizeof a_stack, &b_ctx);
    makecontext(&a_ctx, (void (*)(void))first, 1, 11);
    swapcontext(&main_ctx, &a_ctx);
    printf("chain back in main\n");

    make(&last_ctx, last_stack, sizeof last_stack, 0);
    makecontext(&last_ctx, final, 0);
    setcontext(&last_ctx);
    printf("not reached\n");
    return 1;
}
