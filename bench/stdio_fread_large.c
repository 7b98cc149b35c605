/* fread of large blocks: a 4 MB file read 64 KB at a time, 8 times. */
#include <stdio.h>

int main(void)
{
    static char block[65536];
    const char *path = "/tmp/vela-bench-fread.tmp";
    FILE *f = fopen(path, "w");
    for (int i = 0; i < 64; i++)
        fwrite(block, 1, sizeof block, f);
    fclose(f);
    unsigned long got = 0;
    for (int pass = 0; pass < 8; pass++) {
        f = fopen(path, "r");
        size_t n;
        while ((n = fread(block, 1, sizeof block, f)) > 0)
            got += n;
        fclose(f);
    }
    remove(path);
    return got != 8ul << 22;
}
