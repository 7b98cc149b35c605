/* qsort of 5,000 string pointers by strcmp (random words of 4 to 12 letters). */
#include <stdlib.h>
#include <string.h>

/* qsort hands over addresses of elements that are themselves pointers, hence the extra dereference
   before strcmp. */
static int cmp(const void *a, const void *b) { return strcmp(*(char *const *)a, *(char *const *)b); }

int main(void)
{
    static char words[5000][16];
    static char *p[5000];
    unsigned s = 777;
    for (int i = 0; i < 5000; i++) {
        /* At most 12 letters go into a 16-byte row, so the static zero bytes after them end the
           string. */
        int len = 4 + (int)((s = s * 1103515245u + 12345u) >> 16) % 9;
        for (int j = 0; j < len; j++)
            words[i][j] = (char)('a' + ((s = s * 1103515245u + 12345u) >> 16) % 26);
        p[i] = words[i];
    }
    qsort(p, 5000, sizeof *p, cmp);
    for (int i = 1; i < 5000; i++)
        if (strcmp(p[i - 1], p[i]) > 0)
            return 1;
    return 0;
}
