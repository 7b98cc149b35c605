/* gettext lookups against the peer: plural rules of Polish (three forms),
 * Arabic (six), Japanese (one), French (n > 1) and a catalogue without a
 * rule (n != 1); catalogues in both byte orders; message contexts (the
 * key "context\4msgid"); locale names reduced to their language (pl_PL.UTF-8 finds pl); a
 * missing message, domain or catalogue giving the message id; the C
 * locale translating nothing.  Catalogues: tests/text/make_catalogs.py. */
// vela-test: diff
// vela-test: prefix=catalogs
#include <errno.h>
#include <libintl.h>
#include <locale.h>
#include <stdio.h>
#include <string.h>

#define CONTEXT_SEP "\004"

static const char *const plural_locales[] = {
    "pl_PL.UTF-8", "ar_EG.UTF-8", "ja_JP.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8",
};

static void show_plurals(const char *domain)
{
    static const unsigned long big[] = {1000, 1001, 1002, 1011, 1012, 1021, 1022, 1025, 1100,
                                        1102, 1111, 1112, 4294967295UL};
    for (unsigned long n = 0; n <= 130; n++)
        printf(" %lu:%s", n, dngettext(domain, "%d file", "%d files", n));
    for (size_t i = 0; i < sizeof big / sizeof *big; i++)
        printf(" %lu:%s", big[i], dngettext(domain, "%d file", "%d files", big[i]));
    printf("\n");
}

int main(void)
{
    /* The C locale: nothing is translated, even with a binding. */
    printf("bind: %s\n", bindtextdomain("t", "/etc/locale"));
    printf("codeset: %s\n", bind_textdomain_codeset("t", "UTF-8"));
    printf("C: %s | %s | %s\n", dgettext("t", "hello"), dngettext("t", "%d file", "%d files", 2),
           dngettext("t", "%d file", "%d files", 1));

    for (size_t i = 0; i < sizeof plural_locales / sizeof *plural_locales; i++) {
        if (!setlocale(LC_MESSAGES, plural_locales[i])) {
            printf("%s: no locale\n", plural_locales[i]);
            continue;
        }
        printf("%s: %s\n", plural_locales[i], dgettext("t", "hello"));
        show_plurals("t");
    }

    setlocale(LC_MESSAGES, "pl_PL.UTF-8");
    /* The current domain, set and then used by gettext and ngettext. */
    printf("default domain: %s\n", textdomain(NULL));
    printf("gettext before: %s\n", gettext("hello"));
    printf("textdomain: %s\n", textdomain("t"));
    printf("gettext: %s | %s | %s\n", gettext("hello"), ngettext("%d file", "%d files", 5),
           ngettext("%d file", "%d files", 22));
    printf("dcgettext LC_MESSAGES: %s\n", dcgettext(NULL, "hello", LC_MESSAGES));
    printf("dcngettext: %s\n", dcngettext("t", "%d file", "%d files", 3, LC_MESSAGES));
    printf("dcgettext LC_TIME in C: %s\n", dcgettext("t", "hello", LC_TIME));
    setlocale(LC_TIME, "pl_PL.UTF-8");
    printf("dcgettext LC_TIME: %s\n", dcgettext("t", "hello", LC_TIME));

    /* Contexts: the same id in two contexts, and the id alone. */
    printf("ctx menu: %s\n", gettext("menu" CONTEXT_SEP "Open"));
    printf("ctx door: %s\n", gettext("door" CONTEXT_SEP "Open"));
    printf("ctx none: %s\n", gettext("Open"));
    printf("ctx other: %s\n", gettext("window" CONTEXT_SEP "Open"));

    /* Absent: the message, the plural message (the plural id for n != 1),
     * a domain with no binding, a locale with no catalogue. */
    printf("missing: %s | %s | %s\n", gettext("not there"), ngettext("one", "many", 1),
           ngettext("one", "many", 7));
    printf("unbound: %s\n", dgettext("nodomain", "hello"));
    bindtextdomain("nofile", "/etc/locale");
    bind_textdomain_codeset("nofile", "UTF-8");
    printf("no catalogue: %s\n", dgettext("nofile", "hello"));
    setlocale(LC_MESSAGES, "zz_ZZ.UTF-8");
    printf("no language: %s\n", gettext("hello"));

    /* errno is left alone by every lookup. */
    setlocale(LC_MESSAGES, "pl_PL.UTF-8");
    errno = 1234;
    (void)gettext("hello");
    (void)gettext("not there");
    (void)dgettext("nodomain", "x");
    printf("errno: %d\n", errno);

    /* Rebinding the domain to a directory without catalogues. */
    printf("rebind: %s\n", bindtextdomain("t", "/nowhere"));
    printf("query: %s\n", bindtextdomain("t", NULL));
    printf("after rebind: %s\n", gettext("hello"));
    printf("bind back: %s\n", bindtextdomain("t", "/etc/locale"));
    printf("after bind back: %s\n", gettext("hello"));
    return 0;
}
