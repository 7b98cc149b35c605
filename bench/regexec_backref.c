/* regexec of basic patterns with back-references: doubled words in text
 * and a repeated field, as sed scripts use them, 200 rounds. */
#include <regex.h>

static const char *const lines[] = {
    "this line has has a doubled word in the middle of it somewhere",
    "key=value;key=value;other=thing",
    "no doubled words appear in this particular line of text at all",
};

int main(void)
{
    regex_t re[2];
    if (regcomp(&re[0], "\\<\\([a-z][a-z]*\\) \\1\\>", 0) || regcomp(&re[1], "^\\([^;]*\\);\\1;", 0))
        return 1;
    volatile unsigned hits = 0;
    regmatch_t m[2];
    for (int round = 0; round < 200; round++)
        for (int i = 0; i < 2; i++)
            for (int l = 0; l < 3; l++)
                hits += regexec(&re[i], lines[l], 2, m, 0) == 0;
    return hits != 200 * 2 ? 2 : 0;
}
