/* catopen, catgets and catclose: the NLSPATH forms (%N %L %l %t %c %%),
 * the language from LANG or, with NL_CAT_LOCALE, from the LC_MESSAGES
 * locale; templates that expand to nothing usable or name invalid files
 * skipped; an empty template standing for the name; missing sets and
 * messages.  Each fixture catalogue (tests/text/make_catalogs.py) holds
 * "by FORM" as message 1 of set 1, naming the form that found it. */
// vela-test: prefix=catalogs
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <locale.h>
#include <nl_types.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const struct {
    const char *nlspath, *lang;
    int flag;
    const char *found;   /* message 1 of set 1, or null: catopen fails */
} opens[] = {
    {"/etc/nls/L/%L/%N.cat", "pl_PL.UTF-8@m", 0, "by %L"},
    {"/etc/nls/l/%l/%N", "pl_PL.UTF-8@m", 0, "by %l"},
    {"/etc/nls/t/%t/%N.cat", "pl_PL.UTF-8@m", 0, "by %t"},
    {"/etc/nls/c/%c/%N.cat", "pl_PL.UTF-8@m", 0, "by %c"},
    {"/etc/nls/pct/%%/%N.cat", "", 0, "by %%"},
    {"/etc/nls/N/%N", "", 0, "by %N"},
    /* %l stops at ".", "_" or "@"; %t is empty without a "_". */
    {"/etc/nls/l/%l/%N", "pl.UTF-8", 0, "by %l"},
    {"/etc/nls/l/%l/%N", "pl@m", 0, "by %l"},
    {"/etc/nls/t/%t/%N.cat:/etc/nls/N/%N", "pl", 0, "by %N"},
    /* Templates are tried in order: missing files, an unknown "%"
     * sequence, invalid catalogues (wrong magic, wrong size) are passed
     * over. */
    {"/nowhere/%N:/etc/nls/%x/%N:/etc/nls/bad/magic.cat:/etc/nls/bad/size.cat:/etc/nls/N/%N", "", 0,
     "by %N"},
    {"/etc/nls/L/%L/%N.cat:/etc/nls/N/%N", "de_DE", 0, "by %N"},
    {"/etc/nls/bad/magic.cat:/etc/nls/bad/size.cat", "", 0, NULL},
    {"/etc/nls/%", "", 0, NULL},
    {"", "", 0, NULL},
    /* NL_CAT_LOCALE: the LC_MESSAGES locale's name, here "C". */
    {"/etc/nls/%L/%N", "pl_PL.UTF-8@m", NL_CAT_LOCALE, "by locale C"},
};

static void test_opens(void)
{
    for (size_t i = 0; i < sizeof opens / sizeof *opens; i++) {
        CASE_AT(i);
        setenv("NLSPATH", opens[i].nlspath, 1);
        setenv("LANG", opens[i].lang, 1);
        errno = 0;
        nl_catd c = catopen("app", opens[i].flag);
        if (!opens[i].found) {
            CHECK_PTR(c, (nl_catd)-1);
            CHECK_INT(errno, ENOENT);
            continue;
        }
        CHECK(c != (nl_catd)-1);
        if (c == (nl_catd)-1)
            continue;
        CHECK_STR(catgets(c, 1, 1, "default"), opens[i].found);
        CHECK_INT(catclose(c), 0);
    }
    CASE_AT(-1);

    /* The locale with NL_CAT_LOCALE, and LANG unset without it. */
    setlocale(LC_MESSAGES, "pl_PL.UTF-8@m");
    setenv("NLSPATH", "/etc/nls/L/%L/%N.cat", 1);
    setenv("LANG", "de", 1);
    nl_catd c = catopen("app", NL_CAT_LOCALE);
    CHECK_STR(catgets(c, 1, 1, "default"), "by %L");
    catclose(c);
    CHECK_PTR(catopen("app", 0), (nl_catd)-1);
    unsetenv("LANG");
    setenv("NLSPATH", "/etc/nls/t/%t/%N.cat:/etc/nls/N/%l%N", 1);
    c = catopen("app", 0);
    CHECK_STR(catgets(c, 1, 1, "default"), "by %N");
    catclose(c);

    /* No NLSPATH: a plain name is not found; a path is opened directly. */
    unsetenv("NLSPATH");
    errno = 0;
    CHECK_PTR(catopen("app", 0), (nl_catd)-1);
    CHECK_INT(errno, ENOENT);
    c = catopen("/etc/nls/N/app", 0);
    CHECK_STR(catgets(c, 1, 1, "default"), "by %N");
    catclose(c);
    errno = 0;
    CHECK_PTR(catopen("/etc/nls/bad/size.cat", 0), (nl_catd)-1);
    CHECK_INT(errno, ENOENT);
}

/* An empty template is the name itself, here relative to the working
 * directory. */
static void test_empty_template(void)
{
    char dir[] = "/tmp/vela-cat-XXXXXX", cwd[512];
    CHECK(mkdtemp(dir) != NULL);
    CHECK(getcwd(cwd, sizeof cwd) != NULL);
    static char buf[4096];
    int in = open("/etc/nls/N/app", O_RDONLY);
    ssize_t n = read(in, buf, sizeof buf);
    close(in);
    CHECK(n > 20);
    CHECK_INT(chdir(dir), 0);
    int out = open("app", O_WRONLY | O_CREAT, 0644);
    CHECK_INT(write(out, buf, (size_t)n), n);
    close(out);
    setenv("NLSPATH", "/nowhere/%N::/nowhere/%N", 1);
    nl_catd c = catopen("app", 0);
    CHECK_STR(catgets(c, 1, 1, "default"), "by %N");
    catclose(c);
    setenv("NLSPATH", "/nowhere/%N:", 1);
    c = catopen("app", 0);
    CHECK_STR(catgets(c, 1, 1, "default"), "by %N");
    catclose(c);
    unlink("app");
    CHECK_INT(chdir(cwd), 0);
    rmdir(dir);
}

static void test_messages(void)
{
    nl_catd c = catopen("/etc/nls/N/app", 0);
    CHECK(c != (nl_catd)-1);
    static const struct {
        int set, msg;
        const char *text;   /* null: absent */
    } cases[] = {
        {1, 1, "by %N"}, {1, 2, "second"}, {2, 1, "two-one"}, {2, 5, "two-five"}, {2, 9, "two-nine"},
        {7, 3, "seven-three"},
        {1, 3, NULL}, {2, 4, NULL}, {2, 10, NULL}, {2, 0, NULL}, {7, 1, NULL},
        {0, 1, NULL}, {3, 1, NULL}, {8, 3, NULL}, {-1, 1, NULL}, {1, -1, NULL},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        errno = 0;
        const char *s = catgets(c, cases[i].set, cases[i].msg, "default");
        CHECK_STR(s, cases[i].text ? cases[i].text : "default");
        CHECK_INT(errno, cases[i].text ? 0 : ENOMSG);
    }
    CASE_AT(-1);
    CHECK_INT(catclose(c), 0);

    /* A descriptor from a failed catopen. */
    errno = 0;
    CHECK_STR(catgets((nl_catd)-1, 1, 1, "default"), "default");
    CHECK_INT(errno, EBADF);
}

int main(void)
{
    test_opens();
    test_empty_template();
    test_messages();
    return check_done();
}
