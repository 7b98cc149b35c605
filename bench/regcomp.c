/* regcomp and regfree of six typical extended patterns (what grep -E, sed
 * -E and configure scripts compile), 300 rounds. */
#include <regex.h>

static const char *const pats[] = {
    "^[A-Za-z_][A-Za-z0-9_]*$",
    "([0-9]+)\\.([0-9]+)\\.([0-9]+)",
    "^(GET|POST|PUT) (/[^ ]*) HTTP/1\\.[01]$",
    "[[:space:]]+#.*$",
    "error|warning|fatal",
    "^([^:]+):([0-9]+): (.*)$",
};

int main(void)
{
    unsigned bad = 0;
    for (int round = 0; round < 300; round++)
        for (unsigned i = 0; i < sizeof pats / sizeof *pats; i++) {
            regex_t re;
            bad += regcomp(&re, pats[i], REG_EXTENDED) != 0;
            regfree(&re);
        }
    return bad != 0;
}
