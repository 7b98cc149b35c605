/* mbstowcs of ASCII text and of mixed UTF-8 text (one, two, three and
 * four-byte characters), 16 KiB each.
 *
 *   string_mbstowcs              both, fixed work
 *   string_mbstowcs OP SIZE REPS one case: OP is a (ASCII) or u (mixed) */

#include "string_bench.h"
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#define MAXSIZE 65536
static char text[MAXSIZE + 8];
static wchar_t out[MAXSIZE + 8];
static volatile size_t sink;

#ifdef __VELA__
/* The library chooses UTF-8 from the calling thread's locale; until it
 * has setlocale, the LC_CTYPE slot (offset 88 of the thread descriptor,
 * which ends 0x7000 bytes below the thread pointer) is set directly. */
static const void *utf8_locale[6] = {(const void *)utf8_locale};
static void utf8_mode(void)
{
    char *tp;
    __asm__("mr %0, 2" : "=r"(tp));
    *(const void **)(tp - 0x7000 - 116 + 88) = utf8_locale;
}
#else
#include <locale.h>
static void utf8_mode(void)
{
    setlocale(LC_CTYPE, "C.UTF-8");
}
#endif

static void run(int op, size_t size, long reps)
{
    static const char mixed[] = "abc\xC3\xA9" "de\xE2\x82\xAC" "fgh\xF0\x9F\x98\x80" "ij\xD0\xB6";
    const char *piece = op == 'a' ? "The quick brown fox jumps over the lazy dog. " : mixed;
    size_t pl = strlen(piece), i = 0;
    while (i + pl <= size) {
        memcpy(text + i, piece, pl);
        i += pl;
    }
    text[i] = 0;
    for (long r = 0; r < reps; r++)
        sink += mbstowcs(out, text, MAXSIZE);
}

int main(int argc, char **argv)
{
    utf8_mode();
    if (argc == 4) {
        run(argv[1][0], (size_t)number(argv[2]), number(argv[3]));
        return 0;
    }
    run('a', 16384, 20);
    run('u', 16384, 20);
    return 0;
}
