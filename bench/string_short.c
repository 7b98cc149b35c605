/* Short strings and blocks, where the set-up of a word loop costs more
 * than the loop: strlen of strings of 0 to 31 bytes at every alignment,
 * memset of 64 bytes and of 1 to 63 bytes.
 *
 *   string_short          every case, fixed work
 *   string_short OP REPS  one case: OP is l (strlen), s (memset of 64 B)
 *                         or v (memset of 1 to 63 B) */
#include "string_bench.h"
#include <string.h>

static char text[128 * 36] __attribute__((aligned(64)));
static char *strs[32 * 4];
static unsigned char block[128] __attribute__((aligned(64)));
static volatile size_t sink;

static void run(int op, long reps)
{
    /* strings of lengths 0..31, each at offsets 0..3 of its own slot */
    for (int n = 0; n < 32; n++)
        for (int a = 0; a < 4; a++) {
            char *s = text + (n * 4 + a) * 36 + a;  /* a slot of its own */
            memset(s, 'x', (size_t)n);
            s[n] = 0;
            strs[n * 4 + a] = s;
        }
    for (long r = 0; r < reps; r++) {
        switch (op) {
        case 'l':
            for (int i = 0; i < 128; i++)
                sink += strlen(strs[(i * 37) & 127]);
            break;
        case 's':
            for (int i = 0; i < 128; i++)
                memset(block + (i & 7), i, 64);
            break;
        default:
            for (int i = 0; i < 128; i++)
                memset(block + (i & 3), i, (size_t)(i & 63) + 1);
            break;
        }
    }
}

int main(int argc, char **argv)
{
    if (argc == 3) {
        run(argv[1][0], number(argv[2]));
        return 0;
    }
    run('l', 400);
    run('s', 400);
    run('v', 400);
    return 0;
}
