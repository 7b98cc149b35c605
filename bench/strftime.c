/* localtime_r and a nine-conversion strftime in Europe/Paris: 20000
 * instants over 1970-2100, the shape of a log line's time stamp. */
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include <stdlib.h>
#include <time.h>

static volatile unsigned seed = 12345;

int main(void)
{
    setenv("TZ", "Europe/Paris", 1);
    unsigned x = seed, sum = 0;
    char buf[64];
    for (int i = 0; i < 20000; i++) {
        x = x * 1103515245u + 12345u;
        time_t t = (time_t)(x % 4102444800u);
        struct tm tm;
        localtime_r(&t, &tm);
        sum += (unsigned)strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S %a %b %Z", &tm);
        sum += (unsigned char)buf[18];
    }
    return sum == 1;
}
