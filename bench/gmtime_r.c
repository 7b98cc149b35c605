/* gmtime_r of 50000 instants over years -1000 to 3000. */
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include <time.h>

static volatile unsigned seed = 12345;

int main(void)
{
    unsigned long long x = seed;
    unsigned sum = 0;
    for (int i = 0; i < 50000; i++) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        /* The shift drops the generator's weak low bits and leaves 44, enough for a modulus of 37
           bits. The subtraction puts about three quarters of the instants before 1970. */
        time_t t = (time_t)((x >> 20) % 126230400000ULL) - 93706156800LL;
        struct tm tm;
        gmtime_r(&t, &tm);
        sum += (unsigned)tm.tm_mday + (unsigned)tm.tm_yday;
    }
    return sum == 1;
}
