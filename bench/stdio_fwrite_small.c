/* Many small fwrite calls (1 to 16 bytes) into a file: 1 MB in total. */
#include <stdio.h>

int main(void)
{
    static const char text[] = "0123456789abcdef";
    const char *path = "/tmp/vela-bench-fwrite.tmp";
    FILE *f = fopen(path, "w");
    unsigned long total = 0;
    for (int i = 0; total < 1 << 20; i++) {
        size_t n = 1 + (i & 15);
        total += fwrite(text, 1, n, f);
    }
    fclose(f);
    remove(path);
    return 0;
}
