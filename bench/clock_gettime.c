/* clock_gettime of CLOCK_MONOTONIC and CLOCK_REALTIME, 20000 calls.
 * qemu-user offers no vDSO: every call is a system call here. */
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include <time.h>

int main(void)
{
    long long sum = 0;
    for (int i = 0; i < 20000; i++) {
        struct timespec ts;
        clock_gettime(i & 1 ? CLOCK_MONOTONIC : CLOCK_REALTIME, &ts);
        sum += ts.tv_nsec;
    }
    return sum == 1;
}
