/* The zone files of tzdata against Python's zoneinfo on the same files:
 * see zone_sweep.py, which writes the instants and judges the answers.
 * Input lines "Z name" select a zone, "T seconds" ask for an instant;
 * each instant prints its UTC offset, daylight flag and abbreviation from
 * localtime_r, and what mktime makes of the broken-down result.
 * vela-test: driver=zone_sweep.py
 * vela-test: timeout=300
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

int main(void)
{
    char line[512];
    static char out[1 << 16];
    setvbuf(stdout, out, _IOFBF, sizeof out);
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\n")] = 0;
        if (line[0] == 'Z') {
            setenv("TZ", line + 2, 1);
            continue;
        }
        time_t t = strtoll(line + 2, 0, 10);
        struct tm tm;
        if (!localtime_r(&t, &tm)) {
            printf("fails\n");
            continue;
        }
        struct tm back = tm;
        time_t m = mktime(&back);
        printf("%ld %d %s %lld\n", tm.tm_gmtoff, tm.tm_isdst, tm.tm_zone, (long long)m);
    }
    return 0;
}
