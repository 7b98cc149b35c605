/* Non-local jumps: the value rules, callee-saved registers brought back by
 * longjmp, the signal mask restored by siglongjmp only when sigsetjmp was
 * asked to save it, and jumps out of a signal handler. */
// vela-test: diff
#include <setjmp.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>

static jmp_buf env;
static sigjmp_buf senv;
static volatile int depth;

__attribute__((noinline)) static void jump_from(volatile int levels, int val)
{
    if (levels > 0) {
        depth++;
        jump_from(levels - 1, val);
    }
    longjmp(env, val);
}

/* Overwrites the callee-saved registers, so that only longjmp can bring
 * back the values the caller keeps in them (all but r30, which PIC code
 * holds its GOT pointer in and an asm may not claim). */
__attribute__((noinline)) static void clobber_and_jump(void)
{
    __asm__ __volatile__(
        "li 14,-1\n li 15,-1\n li 16,-1\n li 17,-1\n li 18,-1\n li 19,-1\n"
        "li 20,-1\n li 21,-1\n li 22,-1\n li 23,-1\n li 24,-1\n li 25,-1\n"
        "li 26,-1\n li 27,-1\n li 28,-1\n li 29,-1\n li 31,-1\n"
        "fsub 14,14,14\n fsub 15,15,15\n fsub 16,16,16\n fsub 17,17,17\n fsub 18,18,18\n"
        "fsub 19,19,19\n fsub 20,20,20\n fsub 21,21,21\n fsub 22,22,22\n fsub 23,23,23\n"
        "fsub 24,24,24\n fsub 25,25,25\n fsub 26,26,26\n fsub 27,27,27\n fsub 28,28,28\n"
        "fsub 29,29,29\n fsub 30,30,30\n fsub 31,31,31\n"
        ::: "r14", "r15", "r16", "r17", "r18", "r19", "r20", "r21", "r22", "r23", "r24",
            "r25", "r26", "r27", "r28", "r29", "r31", "fr14", "fr15", "fr16", "fr17",
            "fr18", "fr19", "fr20", "fr21", "fr22", "fr23", "fr24", "fr25", "fr26", "fr27",
            "fr28", "fr29", "fr30", "fr31");
    longjmp(env, 7);
}

/* Keeps 18 integers and 18 doubles live across setjmp and a call, which
 * at -O2 puts them in callee-saved registers, and checks them after the
 * jump back.  They are not changed after setjmp, so their values are
 * defined. */
static void registers(void)
{
    volatile int seed = 3;
    int a0 = seed, a1 = seed * 2, a2 = seed * 3, a3 = seed * 5, a4 = seed * 7, a5 = seed * 11;
    int a6 = seed * 13, a7 = seed * 17, a8 = seed * 19, a9 = seed * 23, a10 = seed * 29;
    int a11 = seed * 31, a12 = seed * 37, a13 = seed * 41, a14 = seed * 43, a15 = seed * 47;
    int a16 = seed * 53, a17 = seed * 59;
    double d0 = seed * 0.5, d1 = seed * 1.5, d2 = seed * 2.5, d3 = seed * 3.5, d4 = seed * 4.5;
    double d5 = seed * 5.5, d6 = seed * 6.5, d7 = seed * 7.5, d8 = seed * 8.5, d9 = seed * 9.5;
    double d10 = seed * 10.5, d11 = seed * 11.5, d12 = seed * 12.5, d13 = seed * 13.5;
    double d14 = seed * 14.5, d15 = seed * 15.5, d16 = seed * 16.5, d17 = seed * 17.5;
    int r = setjmp(env);
    if (r == 0)
        clobber_and_jump();
    int isum = a0 + a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + a10 + a11 + a12 + a13 + a14 +
               a15 + a16 + a17;
    double dsum = d0 + d1 + d2 + d3 + d4 + d5 + d6 + d7 + d8 + d9 + d10 + d11 + d12 + d13 + d14 +
                  d15 + d16 + d17;
    printf("registers: r=%d ints=%d doubles=%g\n", r, isum, dsum);
}

static int usr1_blocked(void)
{
    sigset_t s;
    sigprocmask(SIG_BLOCK, NULL, &s);
    return sigismember(&s, SIGUSR1);
}

static void block_usr1(void)
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGUSR1);
    sigprocmask(SIG_BLOCK, &s, NULL);
}

static void unblock_usr1(void)
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGUSR1);
    sigprocmask(SIG_UNBLOCK, &s, NULL);
}

static void masks(void)
{
    /* Saved with the mask: the jump back unblocks SIGUSR1 again. */
    if (sigsetjmp(senv, 1) == 0) {
        block_usr1();
        siglongjmp(senv, 1);
    }
    printf("sigsetjmp(1): blocked after jump=%d\n", usr1_blocked());
    unblock_usr1();

    /* Saved with the mask while blocked: the jump back blocks it again. */
    block_usr1();
    if (sigsetjmp(senv, 1) == 0) {
        unblock_usr1();
        siglongjmp(senv, 1);
    }
    printf("sigsetjmp(1) while blocked: blocked after jump=%d\n", usr1_blocked());
    unblock_usr1();

    /* Not saved: the mask stays as the jumping code left it. */
    if (sigsetjmp(senv, 0) == 0) {
        block_usr1();
        siglongjmp(senv, 1);
    }
    printf("sigsetjmp(0): blocked after jump=%d\n", usr1_blocked());
    unblock_usr1();

    /* setjmp and _setjmp do not save the mask either. */
    if (setjmp(env) == 0) {
        block_usr1();
        longjmp(env, 1);
    }
    printf("setjmp: blocked after jump=%d\n", usr1_blocked());
    unblock_usr1();
    if (_setjmp(env) == 0) {
        block_usr1();
        _longjmp(env, 1);
    }
    printf("_setjmp: blocked after jump=%d\n", usr1_blocked());
    unblock_usr1();
}

static volatile int handled;
static void jump_out(int sig)
{
    handled = sig;
    siglongjmp(senv, sig);
}

static void from_handler(void)
{
    /* The handler runs with SIGUSR1 blocked; leaving it by siglongjmp to a
     * buffer with the mask unblocks it, so it can be raised again. */
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = jump_out;
    sigaction(SIGUSR1, &sa, NULL);
    volatile int rounds = 0;
    int r = sigsetjmp(senv, 1);
    if (r == 0 || ++rounds < 3)
        raise(SIGUSR1);
    printf("from handler: r=%d rounds=%d blocked=%d\n", r, rounds, usr1_blocked());
    signal(SIGUSR1, SIG_DFL);
}

int main(void)
{
    volatile int count = 0;
    int r = setjmp(env);
    if (count++ == 0)
        jump_from(0, 0);
    printf("longjmp(env, 0): setjmp returned %d\n", r);

    count = 0;
    r = setjmp(env);
    if (count++ == 0)
        jump_from(50, 42);
    printf("longjmp through 50 frames: setjmp returned %d, depth %d\n", r, depth);

    /* A buffer may be jumped to again while its frame is live. */
    count = 0;
    r = setjmp(env);
    if (count++ < 3)
        longjmp(env, count * 10);
    printf("repeated jumps: last value %d after %d returns\n", r, count);

    registers();
    masks();
    from_handler();
    return 0;
}
