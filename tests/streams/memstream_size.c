/* The size a memory stream reports: after fflush, fclose and fseek it is
 * the smaller of the data's length and the current position, so a program
 * that seeks back to patch a header and then seeks to the end keeps all of
 * its data, and one that seeks back before closing cuts the data there.
 * Each sequence runs on open_memstream and on open_wmemstream.
 *
 * Not differential: the peer keeps the size of the last write across
 * seeks, and stores a terminator at the position when it flushes, which
 * destroys the data after it (case 0 closes with size 2 and "hh\0ody...").
 */
#include "check.h"
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

/* One step: 'w' writes the text, 's' seeks by off from whence, 'f'
 * flushes; the sequence ends with the close. */
struct step {
    char op;
    const char *text;
    long off;
    int whence;
};

static const struct {
    struct step steps[7];
    /* The size after each seek and flush, then after the close. */
    int sizes[6];
    /* The data the caller holds after the close (size units). */
    const char *data;
} cases[] = {
    /* A header patched after the body: all ten bytes stay. */
    {{{'w', "HHbodybody"}, {'s', 0, 0, SEEK_SET}, {'w', "hh"}, {'s', 0, 0, SEEK_END}},
     {0, 10, 10}, "hhbodybody"},
    /* Closed at a position inside the data: the size is the position. */
    {{{'w', "0123456789"}, {'s', 0, 4, SEEK_SET}}, {4, 4}, "0123"},
    /* Flushed inside the data, which is all there again at the end. */
    {{{'w', "0123456789"}, {'s', 0, 4, SEEK_SET}, {'f'}, {'s', 0, 0, SEEK_END}, {'f'}},
     {4, 4, 10, 10, 10}, "0123456789"},
    /* Rewritten in the middle and flushed there. */
    {{{'w', "0123456789"}, {'s', 0, 2, SEEK_SET}, {'w', "ab"}, {'f'}}, {2, 4, 4}, "01ab"},
    /* Relative seeks, back and forward again. */
    {{{'w', "abcdef"}, {'s', 0, -3, SEEK_CUR}, {'f'}, {'s', 0, 2, SEEK_CUR}, {'f'}},
     {3, 3, 5, 5, 5}, "abcde"},
    /* Beyond the end the size stays at the length until a write fills
     * the gap with zeros. */
    {{{'w', "abc"}, {'s', 0, 5, SEEK_END}, {'f'}, {'w', "z"}, {'f'}, {'s', 0, -9, SEEK_CUR}},
     {3, 3, 9, 0, 0}, ""},
    {{{'w', "abc"}, {'s', 0, 2, SEEK_END}, {'w', "z"}}, {3, 6}, "abc\0\0z"},
    /* Nothing written: the size stays 0 wherever the position is. */
    {{{'s', 0, 7, SEEK_SET}, {'f'}}, {0, 0, 0}, ""},
    /* Written, flushed, then written again at the end and cut back. */
    {{{'w', "one"}, {'f'}, {'w', "two"}, {'f'}, {'s', 0, -4, SEEK_END}}, {3, 6, 2, 2}, "on"},
};

/* Runs case i on a narrow (wide = 0) or wide stream; failures name it as
 * case 2i (narrow) or 2i + 1 (wide). */
static void run(size_t i, int wide)
{
    char *nb = NULL;
    wchar_t *wb = NULL;
    size_t size = 12345;
    FILE *f = wide ? open_wmemstream(&wb, &size) : open_memstream(&nb, &size);
    CHECK(f != NULL);
    if (!f)
        return;
    const int *want = cases[i].sizes;
    for (const struct step *s = cases[i].steps; s->op; s++) {
        if (s->op == 'w') {
            for (const char *t = s->text; *t; t++)
                if (wide)
                    CHECK_UINT(fputwc((wchar_t)*t, f), (unsigned char)*t);
                else
                    CHECK_INT(fputc(*t, f), *t);
            continue;
        }
        CHECK_INT(s->op == 's' ? fseek(f, s->off, s->whence) : fflush(f), 0);
        CHECK_UINT(size, *want++);
    }
    CHECK_INT(fclose(f), 0);
    CHECK_UINT(size, *want);
    /* The data, and a terminator at the size. */
    for (size_t k = 0; size == (size_t)*want && k <= size; k++)
        CHECK_INT(wide ? wb[k] : nb[k], cases[i].data[k]);
    free(nb);
    free(wb);
}

int main(void)
{
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        for (int wide = 0; wide < 2; wide++) {
            CASE_AT(2 * i + wide);
            run(i, wide);
        }
    }
    return check_done();
}
