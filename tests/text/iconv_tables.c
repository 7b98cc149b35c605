/* Every charset's mappings against Python's codecs: see iconv_tables.py,
 * which writes the conversions and judges the answers.
 *
 * Standard input is a list of jobs, each a line "TO FROM PIECE LENGTH"
 * followed by LENGTH bytes.  The bytes are converted in pieces of PIECE
 * bytes (0: all at once), each piece by its own call after a reset of the
 * descriptor; for each piece the program writes a line "RESULT ERRNO
 * CONSUMED PRODUCED" and then the PRODUCED bytes of output.
 * vela-test: driver=iconv_tables.py
 * vela-test: timeout=300
 */
#include <errno.h>
#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char *input, *output;
static size_t input_size;

static void need(size_t n)
{
    if (n > input_size) {
        input_size = n * 2;
        input = realloc(input, input_size);
        /* A piece's output is at most 8 bytes per input byte (ISO-2022-JP
         * writes 8 for a character of 2). */
        output = realloc(output, input_size * 8 + 16);
        if (!input || !output) {
            fprintf(stderr, "out of memory\n");
            exit(2);
        }
    }
}

int main(void)
{
    char to[64], from[64];
    size_t piece, length;
    static char buf[1 << 16];
    setvbuf(stdout, buf, _IOFBF, sizeof buf);
    while (scanf("%63s %63s %zu %zu", to, from, &piece, &length) == 4) {
        getchar();
        need(length + 1);
        if (fread(input, 1, length, stdin) != length) {
            fprintf(stderr, "short job\n");
            return 2;
        }
        iconv_t cd = iconv_open(to, from);
        if (cd == (iconv_t)-1) {
            printf("open %d\n", errno);
            continue;
        }
        if (!piece)
            piece = length;
        for (size_t at = 0; at < length; at += piece) {
            char *in = input + at, *out = output;
            size_t inleft = piece < length - at ? piece : length - at, outleft = inleft * 8 + 16;
            size_t start = inleft;
            iconv(cd, NULL, NULL, NULL, NULL);
            errno = 0;
            size_t r = iconv(cd, &in, &inleft, &out, &outleft);
            printf("%ld %d %zu %zu\n", (long)r, r == (size_t)-1 ? errno : 0, start - inleft,
                   (size_t)(out - output));
            fwrite(output, 1, (size_t)(out - output), stdout);
        }
        iconv_close(cd);
    }
    return 0;
}
