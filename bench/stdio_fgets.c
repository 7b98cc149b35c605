/* fgets over a 1 MB file of 64-byte lines (written first with large
 * fwrite blocks, which cost little beside the reading). */
#include <stdio.h>
#include <string.h>

int main(void)
{
    static char block[65536];
    const char *path = "/tmp/vela-bench-fgets.tmp";
    for (int i = 0; i < (int)sizeof block; i++)
        block[i] = i % 64 == 63 ? '\n' : (char)('a' + i % 26);
    FILE *f = fopen(path, "w");
    for (int i = 0; i < 16; i++)
        fwrite(block, 1, sizeof block, f);
    fclose(f);
    char line[256];
    unsigned long sum = 0;
    for (int pass = 0; pass < 4; pass++) {
        f = fopen(path, "r");
        while (fgets(line, sizeof line, f))
            sum += (unsigned char)line[10];
        fclose(f);
    }
    remove(path);
    return sum == 0;
}
