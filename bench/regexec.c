/* regexec of six compiled extended patterns on ~100-byte lines of a log
 * (the grep and sed inner loop), with the sub-matches asked for, 300
 * rounds. */
#include <regex.h>

static const char *const pats[] = {
    "^[A-Za-z_][A-Za-z0-9_]*$",
    "([0-9]+)\\.([0-9]+)\\.([0-9]+)",
    "^(GET|POST|PUT) (/[^ ]*) HTTP/1\\.[01]$",
    "[[:space:]]+#.*$",
    "error|warning|fatal",
    "^([^:]+):([0-9]+): (.*)$",
};

static const char *const lines[] = {
    "src/parse.c:1432: warning: comparison between signed and unsigned integer expressions [-Wsign]",
    "GET /index.html?session=4f2a9c1e&lang=en HTTP/1.1 from 192.168.100.200 agent Mozilla/5.0 x",
    "version 12.4.1031 released on the 3rd of march, with 17 fixes and 4 new features  # notes",
    "the quick brown fox jumps over the lazy dog while the cat sleeps in the warm afternoon sun",
};

int main(void)
{
    regex_t re[6];
    for (int i = 0; i < 6; i++)
        if (regcomp(&re[i], pats[i], REG_EXTENDED))
            return 1;
    volatile unsigned hits = 0;
    regmatch_t m[4];
    for (int round = 0; round < 300; round++)
        for (int i = 0; i < 6; i++)
            for (int l = 0; l < 4; l++)
                hits += regexec(&re[i], lines[l], 4, m, 0) == 0;
    return hits != 300 * 5 ? 2 : 0;
}
