/* regexec over a 64 KiB subject: patterns that must read all of it (the
 * match is at the very end, or there is none), 10 rounds. */
#include <regex.h>
#include <stdlib.h>
#include <string.h>

int main(void)
{
    enum { SIZE = 64 * 1024 };
    char *s = malloc(SIZE + 1);
    static const char words[] = "lorem ipsum dolor sit amet consectetur adipiscing elit sed do ";
    for (size_t i = 0; i < SIZE; i++)
        s[i] = words[i % (sizeof words - 1)];
    memcpy(s + SIZE - 12, "fatal: 404 ", 11);
    s[SIZE] = 0;
    static const char *const pats[] = {"fatal: [0-9]+", "(ipsum|dolor) +[0-9]", "x[a-z]*q"};
    regex_t re[3];
    for (int i = 0; i < 3; i++)
        if (regcomp(&re[i], pats[i], REG_EXTENDED))
            return 1;
    volatile unsigned hits = 0;
    regmatch_t m[2];
    for (int round = 0; round < 10; round++)
        for (int i = 0; i < 3; i++)
            hits += regexec(&re[i], s, 2, m, 0) == 0;
    return hits != 10 ? 2 : 0;
}
