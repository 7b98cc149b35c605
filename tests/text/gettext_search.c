/* How the gettext lookups find catalogues and choose plural forms, where
 * the library's own rules decide (catalogues: tests/text/make_catalogs.py):
 * the locale-name fallbacks in their order; plural rules that fail
 * (division by zero, nesting past the limit, malformed text) leaving the
 * message untranslated; the argument checks of textdomain,
 * bindtextdomain and bind_textdomain_codeset; damaged catalogue files
 * refused. */
// vela-test: prefix=catalogs
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <libintl.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static const char *const fallback_domains[] = {"f1", "f2", "f3", "f4", "f5"};

/* Which directory each of f1..f5 is found in, for one locale name; f1 is
 * in all four directories, f2 lacks xx_YY@m, f3 has xx@m and xx, f4 only
 * xx, f5 none. */
static const struct {
    const char *locale;
    const char *found[5];
} fallbacks[] = {
    {"xx_YY.UTF-8@m", {"xx_YY@m", "xx_YY", "xx@m", "xx", "where"}},
    {"xx_YY@m", {"xx_YY@m", "xx_YY", "xx@m", "xx", "where"}},
    {"xx_YY.ISO-8859-2", {"xx_YY", "xx_YY", "xx", "xx", "where"}},
    {"xx_YY", {"xx_YY", "xx_YY", "xx", "xx", "where"}},
    {"xx@m", {"xx@m", "xx@m", "xx@m", "xx", "where"}},
    {"xx", {"xx", "xx", "xx", "xx", "where"}},
    {"xx_ZZ", {"xx", "xx", "xx", "xx", "where"}},
    {"yy_YY@m", {"where", "where", "where", "where", "where"}},
};

static void test_fallbacks(void)
{
    for (size_t i = 0; i < sizeof fallback_domains / sizeof *fallback_domains; i++)
        bindtextdomain(fallback_domains[i], "/etc/locale");
    for (size_t i = 0; i < sizeof fallbacks / sizeof *fallbacks; i++) {
        CASE_AT(i);
        CHECK_STR(setlocale(LC_MESSAGES, fallbacks[i].locale), fallbacks[i].locale);
        for (int d = 0; d < 5; d++)
            CHECK_STR(dgettext(fallback_domains[d], "where"), fallbacks[i].found[d]);
    }
    CASE_AT(-1);
}

/* Each domain's catalogue (under pl/) has one plural entry "a"/"as" with
 * forms A0 and A1, and the plural rule the domain is named after.  "-"
 * marks the untranslated result: "a" for n = 1, "as" otherwise. */
static const struct {
    const char *domain;
    const char *n0, *n1, *n2, *n5;
} plural_cases[] = {
    {"divzero", "-", "-", "-", "-"},
    {"remzero", "-", "-", "-", "-"},
    {"deep_ok", "A0", "A1", "-", "-"},      /* 100 levels: still allowed */
    {"deep_bad", "-", "-", "-", "-"},       /* 101 levels */
    {"bang_bad", "-", "-", "-", "-"},
    {"dangling", "-", "-", "-", "-"},
    {"no_operand", "-", "-", "-", "-"},
    {"no_semicolon", "-", "-", "-", "-"},
    {"trailing", "-", "-", "-", "-"},
    {"huge", "-", "-", "-", "-"},
    {"overflow", "-", "-", "-", "-"},
    {"lone_bar", "-", "-", "-", "-"},
    {"lone_eq", "-", "-", "-", "-"},
    {"past_forms", "A0", "A1", "-", "-"},   /* index 2 is past nplurals=2 */
    {"guarded", "A0", "A1", "A1", "A0"},    /* n==0 ? 0 : 10/n > 2 */
    {"shortcut", "A1", "A0", "A0", "A0"},   /* n==0 || 10/n == 1 */
    {"short_entry", "A0", "A1", "-", "-"},  /* nplurals=3, two forms stored */
};

static const char *expect_form(const char *want, unsigned long n)
{
    return strcmp(want, "-") ? want : n == 1 ? "a" : "as";
}

static void test_plural_rules(void)
{
    setlocale(LC_MESSAGES, "pl_PL.UTF-8");
    static const unsigned long ns[4] = {0, 1, 2, 5};
    for (size_t i = 0; i < sizeof plural_cases / sizeof *plural_cases; i++) {
        CASE_AT(i);
        const char *want[4] = {plural_cases[i].n0, plural_cases[i].n1, plural_cases[i].n2,
                               plural_cases[i].n5};
        bindtextdomain(plural_cases[i].domain, "/etc/locale");
        for (int k = 0; k < 4; k++)
            CHECK_STR(dngettext(plural_cases[i].domain, "a", "as", ns[k]), expect_form(want[k], ns[k]));
        /* The singular lookup takes the first form, whatever the rule. */
        CHECK_STR(dgettext(plural_cases[i].domain, "a"), "A0");
    }
    CASE_AT(-1);
}

static void test_arguments(void)
{
    char name[300];
    memset(name, 'd', sizeof name);
    name[256] = 0;
    errno = 0;
    CHECK_PTR(textdomain(name), NULL);
    CHECK_INT(errno, EINVAL);
    name[255] = 0;
    CHECK_STR(textdomain(name), name);
    CHECK_STR(textdomain(""), "messages");
    CHECK_STR(textdomain(NULL), "messages");

    name[255] = 'd';
    errno = 0;
    CHECK_PTR(bindtextdomain(name, "/etc/locale"), NULL);
    CHECK_INT(errno, EINVAL);
    static char dir[4200];
    memset(dir, 'x', sizeof dir);
    dir[0] = '/';
    dir[4096] = 0;
    errno = 0;
    CHECK_PTR(bindtextdomain("long", dir), NULL);
    CHECK_INT(errno, EINVAL);
    dir[4095] = 0;
    CHECK_STR(bindtextdomain("long", dir), dir);
    CHECK_PTR(bindtextdomain(NULL, "/etc/locale"), NULL);
    CHECK_PTR(bindtextdomain("never bound", NULL), NULL);

    CHECK_STR(bind_textdomain_codeset("t", "utf-8"), "UTF-8");
    CHECK_STR(bind_textdomain_codeset("t", NULL), "UTF-8");
    errno = 0;
    CHECK_PTR(bind_textdomain_codeset("t", "ISO-8859-2"), NULL);
    CHECK_INT(errno, EINVAL);

    /* LC_ALL is no category to translate in; an over-long domain has no
     * catalogue. */
    setlocale(LC_MESSAGES, "pl_PL.UTF-8");
    bindtextdomain("t", "/etc/locale");
    CHECK_STR(dcgettext("t", "hello", LC_MESSAGES), "cze\305\233\304\207");
    CHECK_STR(dcgettext("t", "hello", LC_ALL), "hello");
    CHECK_STR(dcgettext("t", "hello", -1), "hello");
    name[256] = 0;
    CHECK_STR(dgettext(name, "hello"), "hello");
    CHECK_PTR(dgettext("t", NULL), NULL);
}

/* Damaged copies of a catalogue, each under a domain of its own: every
 * lookup must give the message id back (or, where the damage spares the
 * message, its translation), and never read outside the file. */
static unsigned char original[4096];
static size_t original_size;
static int big_endian;

static unsigned get32(const unsigned char *img, size_t at)
{
    const unsigned char *p = img + at;
    return big_endian ? (unsigned)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]
                      : (unsigned)p[3] << 24 | p[2] << 16 | p[1] << 8 | p[0];
}

static void put32(unsigned char *img, size_t at, unsigned v)
{
    for (int i = 0; i < 4; i++)
        img[at + i] = (unsigned char)(big_endian ? v >> (24 - 8 * i) : v >> (8 * i));
}

static char tmpdir[64];
static int variant;

/* Writes `img` as the catalogue of a new domain; returns the domain. */
static const char *install(const unsigned char *img, size_t size)
{
    static char domain[32];
    char path[160];
    snprintf(domain, sizeof domain, "damaged%d", variant++);
    snprintf(path, sizeof path, "%s/pl/LC_MESSAGES/%s.mo", tmpdir, domain);
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    CHECK(fd >= 0);
    CHECK_INT(write(fd, img, size), (long long)size);
    close(fd);
    bindtextdomain(domain, tmpdir);
    return domain;
}

static void expect_untranslated(const unsigned char *img, size_t size)
{
    const char *d = install(img, size);
    CHECK_STR(dgettext(d, "hello"), "hello");
    CHECK_STR(dngettext(d, "%d file", "%d files", 5), "%d files");
    CHECK_STR(dgettext(d, "menu\004Open"), "menu\004Open");
}

static void test_damaged(void)
{
    int fd = open("/etc/locale/pl/LC_MESSAGES/t.mo", O_RDONLY);
    CHECK(fd >= 0);
    ssize_t got = read(fd, original, sizeof original);
    close(fd);
    CHECK(got > 28 && got < (ssize_t)sizeof original);
    original_size = (size_t)got;
    big_endian = original[0] == 0x95;

    strcpy(tmpdir, "/tmp/vela-mo-XXXXXX");
    CHECK(mkdtemp(tmpdir) != NULL);
    char sub[128];
    snprintf(sub, sizeof sub, "%s/pl", tmpdir);
    mkdir(sub, 0755);
    snprintf(sub, sizeof sub, "%s/pl/LC_MESSAGES", tmpdir);
    mkdir(sub, 0755);
    setlocale(LC_MESSAGES, "pl_PL.UTF-8");

    /* The intact copy translates, so the damage is what the others show. */
    const char *d = install(original, original_size);
    CHECK_STR(dgettext(d, "hello"), "cze\305\233\304\207");
    CHECK_STR(dngettext(d, "%d file", "%d files", 5), "%d plik\303\263w");

    /* A catalogue that was missing at the first lookup stays missing:
     * the miss is remembered, not retried at every call. */
    char late[32];
    snprintf(late, sizeof late, "damaged%d", variant);
    bindtextdomain(late, tmpdir);
    CHECK_STR(dgettext(late, "hello"), "hello");
    CHECK_STR(install(original, original_size), late);
    CHECK_STR(dgettext(late, "hello"), "hello");

    static unsigned char img[sizeof original];
    unsigned n = get32(original, 8), o = get32(original, 12), t = get32(original, 16);
    static const size_t cuts[] = {4, 19, 20, 27, 28};
    for (size_t i = 0; i < sizeof cuts / sizeof *cuts; i++) {
        CASE_AT(i);
        expect_untranslated(original, cuts[i]);
    }
    /* Cut inside the tables: at most the messages still whole translate. */
    CASE_AT(100);
    expect_untranslated(original, t + 4);
    struct {
        size_t at;
        unsigned value;
    } header[] = {
        {8, 0xffffffff}, {8, 0x20000001}, {8, (unsigned)original_size / 8},
        {12, (unsigned)original_size}, {12, o + 2}, {16, (unsigned)original_size - 4}, {16, t + 1},
        {12, 0xfffffff8},
    };
    for (size_t i = 0; i < sizeof header / sizeof *header; i++) {
        CASE_AT(200 + i);
        memcpy(img, original, original_size);
        put32(img, header[i].at, header[i].value);
        expect_untranslated(img, original_size);
    }
    /* Every entry damaged in turn: offsets past the end, lengths that
     * reach past it, strings stripped of their NUL. */
    for (int table = 0; table < 2; table++) {
        unsigned base = table ? t : o;
        for (int kind = 0; kind < 3; kind++) {
            CASE_AT(300 + table * 10 + kind);
            memcpy(img, original, original_size);
            for (unsigned e = 0; e < n; e++) {
                size_t at = base + 8 * e;
                if (kind == 0)
                    put32(img, at + 4, (unsigned)original_size + 16);
                else if (kind == 1)
                    put32(img, at, (unsigned)original_size - get32(img, at + 4));
                else
                    img[get32(img, at + 4) + get32(img, at)] = 'x';
            }
            expect_untranslated(img, original_size);
        }
    }
    CASE_AT(-1);
}

int main(void)
{
    test_fallbacks();
    test_plural_rules();
    test_arguments();
    test_damaged();
    return check_done();
}
