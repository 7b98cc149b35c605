/* getc and putc loops: 1 MB out through putc, then read back with getc. */
#include <stdio.h>

int main(void)
{
    const char *path = "/tmp/vela-bench-getc.tmp";
    FILE *f = fopen(path, "w");
    for (int i = 0; i < 1 << 20; i++)
        putc('a' + (i & 15), f);
    fclose(f);
    f = fopen(path, "r");
    unsigned long sum = 0;
    int c;
    while ((c = getc(f)) != EOF)
        sum += (unsigned)c;
    fclose(f);
    remove(path);
    return sum == 0;
}
