/* snprintf of a mixed format (string, padded integer, fixed and general
 * floating point, hexadecimal, character): 5000 calls. */
#include <stdio.h>

static volatile int seed = 777;

int main(void)
{
    char buf[256];
    static const char *const names[] = {"alpha", "beta", "gamma", "delta"};
    unsigned x = (unsigned)seed, sum = 0;
    for (int i = 0; i < 5000; i++) {
        x = x * 1103515245u + 12345u;
        double d = (double)(x >> 8) / 4096.0;
        int n = snprintf(buf, sizeof buf, "%s: %5d %-8.3f %#x %c|%g|", names[i & 3],
                         (int)(x >> 20) - 2048, d, x, 'a' + (int)(x % 26), d / 7);
        sum += (unsigned)n + (unsigned char)buf[3];
    }
    return sum == 1;
}
