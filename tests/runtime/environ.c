/* getenv, setenv, unsetenv, putenv and clearenv: lookups, replacement,
 * removal and the errors for bad names. */
// vela-test: env=ALPHA=1
// vela-test: env=BETA=two=2
#include "check.h"
#include <errno.h>
#include <stdlib.h>
#include <string.h>

extern char **environ;

static int count(const char *prefix)
{
    int n = 0;
    char **e;
    for (e = environ; e && *e; e++)
        n += !strncmp(*e, prefix, strlen(prefix));
    return n;
}

int main(void)
{
    static char put1[] = "GAMMA=3", put2[] = "GAMMA=4", bad[] = "=oops", noeq[] = "ALPHA";

    CHECK_STR(getenv("ALPHA"), "1");
    CHECK_STR(getenv("BETA"), "two=2");
    CHECK_PTR(getenv("ALPH"), 0);
    CHECK_PTR(getenv("ALPHA="), 0);
    CHECK_PTR(getenv(""), 0);
    CHECK_PTR(getenv("ALPHA=1"), 0);
    CHECK_STR(secure_getenv("ALPHA"), "1");

    /* Bad names. */
    static const char *const bad_names[] = {"", "A=B", "=", 0};
    unsigned i;
    for (i = 0; i < 4; i++) {
        CASE_AT(i);
        errno = 0;
        CHECK_INT(setenv(bad_names[i], "x", 1), -1);
        CHECK_INT(errno, EINVAL);
        if (bad_names[i]) {
            errno = 0;
            CHECK_INT(unsetenv(bad_names[i]), -1);
            CHECK_INT(errno, EINVAL);
        }
    }
    CASE_AT(-1);

    /* Overwrite rules. */
    CHECK_INT(setenv("ALPHA", "changed", 0), 0);
    CHECK_STR(getenv("ALPHA"), "1");
    CHECK_INT(setenv("ALPHA", "changed", 1), 0);
    CHECK_STR(getenv("ALPHA"), "changed");
    CHECK_INT(setenv("ALPHA", "again", 1), 0);
    CHECK_STR(getenv("ALPHA"), "again");
    CHECK_INT(count("ALPHA="), 1);

    /* New variables grow the environment; many of them. */
    for (i = 0; i < 100; i++) {
        char name[8] = "V00", value[4] = "0";
        name[1] = (char)('0' + i / 10);
        name[2] = (char)('0' + i % 10);
        value[0] = (char)('a' + i % 26);
        CHECK_INT(setenv(name, value, 1), 0);
    }
    CHECK_STR(getenv("V42"), "q");
    CHECK_STR(getenv("BETA"), "two=2");
    CHECK_INT(count("V"), 100);

    /* putenv puts the caller's own string in place. */
    CHECK_INT(putenv(put1), 0);
    CHECK_PTR(getenv("GAMMA"), put1 + 6);
    put1[6] = '9';
    CHECK_STR(getenv("GAMMA"), "9");
    CHECK_INT(putenv(put2), 0);
    CHECK_STR(getenv("GAMMA"), "4");
    CHECK_INT(count("GAMMA="), 1);
    errno = 0;
    CHECK_INT(putenv(bad), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(putenv(noeq), 0);        /* no '=': removes the variable */
    CHECK_PTR(getenv("ALPHA"), 0);

    /* unsetenv removes every entry of the name and leaves the rest. */
    CHECK_INT(unsetenv("V42"), 0);
    CHECK_PTR(getenv("V42"), 0);
    CHECK_STR(getenv("V41"), "p");
    CHECK_INT(unsetenv("NOT_THERE"), 0);

    CHECK_INT(clearenv(), 0);
    CHECK_PTR(getenv("BETA"), 0);
    CHECK_INT(setenv("AFTER", "clear", 1), 0);
    CHECK_STR(getenv("AFTER"), "clear");
    CHECK_INT(count(""), 1);
    return check_done();
}
