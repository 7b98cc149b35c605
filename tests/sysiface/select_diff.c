/* ppoll, pselect and select against the peer: readiness, timeouts that
 * expire, refused timeouts, a huge timeout on a ready descriptor, and
 * select's write-back of the time left.
 * vela-test: diff
 */
#define _TIME_BITS 64
/* glibc accepts 64-bit time only together with 64-bit file offsets, and both macros must come
   before the first header. */
#define _FILE_OFFSET_BITS 64
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <sys/select.h>
#include <unistd.h>

/* Evaluates the call once, with errno cleared first, and prints the call's own source text beside
   its result. errno is printed only for a negative result, as success gives it no meaning. */
#define R(x) do { errno = 0; long r_ = (long)(x); printf("%-52s %ld", #x, r_); \
                  if (r_ < 0) printf(" errno %d", errno); printf("\n"); } while (0)

int main(void)
{
    int p[2];
    pipe(p);
    struct pollfd pf = {.fd = p[0], .events = POLLIN};
    /* The nanoseconds of bad are one past the largest valid value, 999999999. */
    struct timespec zero = {0, 0}, short_wait = {0, 20000000}, bad = {0, 1000000000};
    struct timespec huge = {.tv_sec = 1LL << 40, .tv_nsec = 0}, neg = {.tv_sec = -1, .tv_nsec = 0};
    R(ppoll(&pf, 1, &zero, NULL));
    R(ppoll(&pf, 1, &short_wait, NULL));
    R(ppoll(&pf, 1, &bad, NULL));
    R(ppoll(&pf, 1, &neg, NULL));
    write(p[1], "x", 1);
    /* The byte just written makes the pipe readable, so the call returns at once however long the
       timeout; 1 << 40 seconds also does not fit in 32 bits. */
    R(ppoll(&pf, 1, &huge, NULL));
    printf("revents %x\n", pf.revents);
    /* A null timeout waits without limit, so this relies on the byte still being unread. */
    R(ppoll(&pf, 1, NULL, NULL));

    fd_set rs;
    FD_ZERO(&rs);
    FD_SET(p[0], &rs);
    R(pselect(p[0] + 1, &rs, NULL, NULL, &huge, NULL));
    /* pselect must leave the caller's timeout as it was, although the Linux system call underneath
       may update its own. */
    printf("set %d, timeout kept %d\n", FD_ISSET(p[0], &rs), huge.tv_sec == 1LL << 40);
    char c;
    /* Empties the pipe so that the next wait expires, which also clears the descriptor from the
       set. */
    read(p[0], &c, 1);
    FD_SET(p[0], &rs);
    R(pselect(p[0] + 1, &rs, NULL, NULL, &short_wait, NULL));
    printf("set %d\n", FD_ISSET(p[0], &rs));
    R(pselect(p[0] + 1, &rs, NULL, NULL, &bad, NULL));

    struct timeval tv = {0, 30000};
    FD_SET(p[0], &rs);
    R(select(p[0] + 1, &rs, NULL, NULL, &tv));
    /* A wait that ran its full 30 ms leaves nothing, so zero is printed. */
    printf("time left %lld.%06ld\n", (long long)tv.tv_sec, (long)tv.tv_usec);
    struct timeval negative = {0, -1}, negsec = {-1, 0};
    R(select(p[0] + 1, &rs, NULL, NULL, &negative));
    R(select(p[0] + 1, &rs, NULL, NULL, &negsec));
    /* Microseconds past a second are carried into the seconds. */
    write(p[1], "y", 1);
    /* 1 s plus 2500000 us is 3.5 s. The pipe is ready, so nearly all of it is left; the lower
       bound of 3 s allows for a slow machine. */
    struct timeval carry = {.tv_sec = 1, .tv_usec = 2500000};
    FD_SET(p[0], &rs);
    R(select(p[0] + 1, &rs, NULL, NULL, &carry));
    printf("left within 3.5 s %d\n", carry.tv_sec * 1000000 + carry.tv_usec <= 3500000 &&
                                     carry.tv_sec * 1000000 + carry.tv_usec > 3000000);
    /* The largest 64-bit seconds value, with microseconds just short of a carry. */
    struct timeval big = {.tv_sec = 0x7fffffffffffffffLL, .tv_usec = 999999};
    FD_SET(p[0], &rs);
    R(select(p[0] + 1, &rs, NULL, NULL, &big));
    /* A carry that would pass the largest time saturates instead. */
    struct timeval over = {.tv_sec = 0x7fffffffffffffffLL, .tv_usec = 1500000};
    FD_SET(p[0], &rs);
    R(select(p[0] + 1, &rs, NULL, NULL, &over));
    /* With no descriptors to watch, select is only a 10 ms sleep and returns 0. */
    R(select(0, NULL, NULL, NULL, &(struct timeval){0, 10000}));
    R(select(-1, NULL, NULL, NULL, &(struct timeval){0, 0}));
    return 0;
}
