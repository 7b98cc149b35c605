/* mktime in Europe/Paris: 20000 local times over 1970-2100 with tm_isdst
 * -1, including out-of-range fields that need normalising. */
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include <stdlib.h>
#include <time.h>

static volatile unsigned seed = 12345;

int main(void)
{
    setenv("TZ", "Europe/Paris", 1);
    unsigned x = seed;
    long long sum = 0;
    for (int i = 0; i < 20000; i++) {
        x = x * 1103515245u + 12345u;
        struct tm tm = {.tm_year = 70 + (int)(x % 130), .tm_mon = (int)(x >> 8) % 14,
                        .tm_mday = 1 + (int)(x >> 12) % 31, .tm_hour = (int)(x >> 17) % 24,
                        .tm_min = (int)(x >> 20) % 70, .tm_isdst = -1};
        sum += mktime(&tm);
    }
    return sum == 1;
}
