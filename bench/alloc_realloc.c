/* realloc growth: 16 buffers grown round-robin by 1 to 64 bytes at a time
 * (fixed pseudo-random steps) up to 256 KiB each, the way string and array
 * builders grow, then freed; three rounds. */
#include <stdint.h>
#include <stdlib.h>

#define BUFFERS 16
#define LIMIT (256u << 10)
#define ROUNDS 3

int main(void)
{
    uint32_t r = 0x1234567;
    for (int round = 0; round < ROUNDS; round++) {
        unsigned char *buf[BUFFERS] = {0};
        size_t len[BUFFERS] = {0};
        for (int grown = 0; grown < BUFFERS;) {
            grown = 0;
            for (int b = 0; b < BUFFERS; b++) {
                if (len[b] >= LIMIT) {
                    grown++;
                    continue;
                }
                r ^= r << 13;
                r ^= r >> 17;
                r ^= r << 5;
                size_t n = len[b] + 1 + r % 64;
                unsigned char *p = realloc(buf[b], n);
                if (!p)
                    return 1;
                p[n - 1] = (unsigned char)n;
                buf[b] = p;
                len[b] = n;
            }
        }
        for (int b = 0; b < BUFFERS; b++)
            free(buf[b]);
    }
    return 0;
}
