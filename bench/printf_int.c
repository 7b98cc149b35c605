/* snprintf of integers: 20000 calls of "%d", "%u" and "%lld" over values of
 * every length. */
#include <stdio.h>

static volatile int seed = 12345;

int main(void)
{
    char buf[64];
    unsigned x = (unsigned)seed, sum = 0;
    for (int i = 0; i < 20000; i++) {
        x = x * 1103515245u + 12345u;
        int v = (int)(x >> (i % 24));
        int n;
        switch (i % 4) {
        case 0: n = snprintf(buf, sizeof buf, "%d", v); break;
        case 1: n = snprintf(buf, sizeof buf, "%u", (unsigned)v); break;
        case 2: n = snprintf(buf, sizeof buf, "%d", -v); break;
        default: n = snprintf(buf, sizeof buf, "%lld", (long long)v * 1000003); break;
        }
        sum += (unsigned)n + (unsigned char)buf[0];
    }
    return sum == 1;
}
