/* GB18030's four-byte codes of the BMP are found through a map that the
 * library computes on first use.  Four threads released together each
 * decode every one of them at once, racing to that first use, through
 * descriptors of their own and one shared stateless descriptor: all must
 * give the same code points, which rise strictly from U+0080 to U+FFFF
 * and leave out the surrogates.
 */
#include <errno.h>
#include <iconv.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>

#define CODES 39420
#define THREADS 4

static unsigned char input[CODES * 4];
static unsigned char output[THREADS][CODES * 4];
static pthread_barrier_t start;
static iconv_t shared;

static void *decode(void *arg)
{
    int k = (int)(long)arg;
    iconv_t cd = k % 2 ? shared : iconv_open("UTF-32BE", "GB18030");
    pthread_barrier_wait(&start);
    char *in = (char *)input, *out = (char *)output[k];
    size_t il = sizeof input, ol = sizeof output[k];
    size_t r = iconv(cd, &in, &il, &out, &ol);
    if (r != 0 || il || ol)
        printf("FAIL: thread %d: result %ld, errno %d, %zu left\n", k, (long)r, errno, il);
    if (cd != shared)
        iconv_close(cd);
    return NULL;
}

int main(void)
{
    for (unsigned i = 0; i < CODES; i++) {
        unsigned char *p = input + 4 * i;
        p[0] = (unsigned char)(0x81 + i / 12600);
        p[1] = (unsigned char)(0x30 + i / 1260 % 10);
        p[2] = (unsigned char)(0x81 + i / 10 % 126);
        p[3] = (unsigned char)(0x30 + i % 10);
    }
    shared = iconv_open("UTF-32BE", "GB18030");
    pthread_barrier_init(&start, NULL, THREADS);
    pthread_t t[THREADS];
    for (long k = 0; k < THREADS; k++)
        pthread_create(&t[k], NULL, decode, (void *)k);
    for (int k = 0; k < THREADS; k++)
        pthread_join(t[k], NULL);
    int bad = 0;
    for (int k = 1; k < THREADS; k++)
        if (memcmp(output[k], output[0], sizeof output[0])) {
            printf("FAIL: thread %d decoded differently\n", k);
            bad = 1;
        }
    unsigned long prev = 0x7F;
    for (unsigned i = 0; i < CODES; i++) {
        const unsigned char *p = output[0] + 4 * i;
        unsigned long c = (unsigned long)p[0] << 24 | (unsigned long)p[1] << 16 | (unsigned)p[2] << 8 | p[3];
        if (c <= prev || c > 0xFFFF || (c >= 0xD800 && c < 0xE000)) {
            printf("FAIL: code %u decodes to %#lx after %#lx\n", i, c, prev);
            bad = 1;
            break;
        }
        prev = c;
    }
    if (prev != 0xFFFF) {
        printf("FAIL: the last code is %#lx\n", prev);
        bad = 1;
    }
    if (!bad)
        printf("%d threads agree on %d codes\n", THREADS, CODES);
    return bad;
}
