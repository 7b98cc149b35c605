/* localtime_r in a zone read from a file (Europe/Paris): 20000 instants
 * spread over 1970-2100, so that both the transition table and the
 * footer rule answer. */
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include <stdlib.h>
#include <time.h>

static volatile unsigned seed = 12345;

int main(void)
{
    setenv("TZ", "Europe/Paris", 1);
    unsigned x = seed, sum = 0;
    for (int i = 0; i < 20000; i++) {
        x = x * 1103515245u + 12345u;
        time_t t = (time_t)(x % 4102444800u);
        struct tm tm;
        localtime_r(&t, &tm);
        sum += (unsigned)tm.tm_hour + (unsigned)tm.tm_isdst;
    }
    return sum == 1;
}
