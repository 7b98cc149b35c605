/* Locales: names, the global and per-thread records, the multibyte mode
 * they select, nl_langinfo, collation, and translation through catalogue
 * files that the test writes itself (in both byte orders, and one whose
 * table offset is misaligned, which must translate nothing). */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <monetary.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wchar.h>

/* Shared between catalogue(), which builds a file here, and write_file(), which writes it out.
   Each catalogue must be written before the next is built; nesting the one call in the other's
   arguments ensures that. */
static unsigned char image[512];

/* Places the bytes by shifting, so the result does not depend on the machine's own order:
   0x950412de becomes de 12 04 95 when little is set and 95 04 12 de otherwise. */
static void put32(unsigned char *p, unsigned v, int little)
{
    int i;
    for (i = 0; i < 4; i++)
        p[little ? i : 3 - i] = (unsigned char)(v >> (8 * i));
}

/* A catalogue of sorted (id, translation) pairs. */
static size_t catalogue(const char *const *ids, const char *const *tr, unsigned n, int little,
                        unsigned misalign)
{
    /* The layout is a header of 20 bytes, the id table at o, the translation table at t, then the
       strings. Three pairs give o = 20, t = 44 and strings from 68; a misalign of 2 moves them to
       22, 46 and 70, so neither table starts at a multiple of 4. */
    unsigned o = 20 + misalign, t = o + 8 * n, at = t + 8 * n, i;
    /* Clears what a previous catalogue left behind, and gives the header word at offset 4, which
       is not set below, its zero. */
    memset(image, 0, sizeof image);
    /* The magic number of gettext's binary catalogues. Written in the file's own byte order, it
       tells a reader which order the other words have. */
    put32(image, 0x950412de, little);
    put32(image + 8, n, little);
    put32(image + 12, o, little);
    put32(image + 16, t, little);
    for (i = 0; i < n; i++) {
        size_t l = strlen(ids[i]);
        /* The length leaves out the terminating NUL, though the NUL is stored: "Mon" is recorded
           as 3 bytes at offset 68, and the next string starts at 72. */
        put32(image + o + 8 * i, (unsigned)l, little);
        put32(image + o + 8 * i + 4, at, little);
        memcpy(image + at, ids[i], l + 1);
        at += (unsigned)l + 1;
    }
    /* Entry i of this table must belong to entry i of the id table, so both loops keep the same
       order. The strings continue where the ids ended. */
    for (i = 0; i < n; i++) {
        size_t l = strlen(tr[i]);
        put32(image + t + 8 * i, (unsigned)l, little);
        put32(image + t + 8 * i + 4, at, little);
        memcpy(image + at, tr[i], l + 1);
        at += (unsigned)l + 1;
    }
    return at;
}

/* Writes the first n bytes of image to dir/name, replacing an existing file. The path must fit in
   128 bytes with its slash and NUL. */
static void write_file(const char *dir, const char *name, size_t n)
{
    char path[128];
    int fd;
    strcpy(path, dir);
    strcat(path, "/");
    strcat(path, name);
    fd = open(path, O_CREAT | O_TRUNC | O_WRONLY, 0600);
    CHECK(fd >= 0);
    CHECK_INT(write(fd, image, n), (long)n);
    close(fd);
}

int main(void)
{
    /* catalogue() does not sort, so the ids must stand here in ascending byte order, capitals
       before small letters, with fr in the same order. */
    static const char *const ids[] = {"Mon", "Out of memory", "yes"};
    static const char *const fr[] = {"lun", "Plus de m\xc3\xa9moire", "oui"};
    char dir[64] = "/tmp/vela-locales-";
    char buf[8];
    locale_t l, u;
    wchar_t w;
    int n = (int)strlen(dir);
    long pid = getpid();
    /* Appends the process id, lowest digit first (123 gives "321"), so that tests running at the
       same time use different directories. */
    for (; pid; pid /= 10)
        dir[n++] = (char)('0' + pid % 10);
    dir[n] = 0;

    /* The start: C everywhere, byte mode. */
    CHECK_STR(setlocale(LC_ALL, NULL), "C");
    CHECK_INT(MB_CUR_MAX, 1);
    CHECK_STR(nl_langinfo(CODESET), "ASCII");
    CHECK_INT(mbtowc(&w, "\xc3\xa9", 2), 1);       /* byte mode: one byte */

    /* The empty name with no variables: C.UTF-8 for LC_CTYPE only. */
    unsetenv("LC_ALL");
    unsetenv("LANG");
    unsetenv("LC_CTYPE");
    /* When the categories differ, the name lists all six, separated by semicolons, with LC_CTYPE
       first. */
    CHECK_STR(setlocale(LC_ALL, ""), "C.UTF-8;C;C;C;C;C");
    CHECK_INT(MB_CUR_MAX, 4);
    CHECK_STR(nl_langinfo(CODESET), "UTF-8");
    CHECK_INT(mbtowc(&w, "\xc3\xa9", 2), 2);
    CHECK_INT(w, 0xe9);
    CHECK_STR(setlocale(LC_CTYPE, "POSIX"), "C");
    CHECK_INT(MB_CUR_MAX, 1);
    /* A name without any catalogue is still accepted and reads back unchanged, and it selects
       UTF-8. */
    CHECK_STR(setlocale(LC_CTYPE, "xx_YY"), "xx_YY");
    CHECK_INT(MB_CUR_MAX, 4);
    CHECK_STR(setlocale(LC_CTYPE, NULL), "xx_YY");
    /* A name with a slash, with a leading dot or of 26 letters is not kept: the call succeeds, but
       the category becomes C.UTF-8. */
    CHECK_STR(setlocale(LC_CTYPE, "a/b"), "C.UTF-8");
    CHECK_STR(setlocale(LC_CTYPE, ".hidden"), "C.UTF-8");
    CHECK_STR(setlocale(LC_CTYPE, "abcdefghijklmnopqrstuvwxyz"), "C.UTF-8");
    CHECK_STR(setlocale(LC_ALL, "C.UTF-8;C"), "C.UTF-8;C;C;C;C;C");
    CHECK_STR(setlocale(LC_ALL, "C"), "C");
    /* A category out of range gives null, whether a name is being set or only asked for. */
    CHECK_PTR(setlocale(7, "C"), NULL);
    CHECK_PTR(setlocale(-1, NULL), NULL);
    setenv("LANG", "zz_ZZ", 1);
    CHECK_STR(setlocale(LC_MESSAGES, ""), "zz_ZZ");
    /* LC_ALL overrides LANG, which is still set to zz_ZZ here. */
    setenv("LC_ALL", "yy_YY", 1);
    CHECK_STR(setlocale(LC_TIME, ""), "yy_YY");
    unsetenv("LC_ALL");
    unsetenv("LANG");
    /* The global locale must be back in byte mode, since the checks below tell it from the
       thread's locale by MB_CUR_MAX. */
    setlocale(LC_ALL, "C");

    /* Locale objects and uselocale. */
    l = newlocale(LC_CTYPE_MASK, "C.UTF-8", (locale_t)0);
    CHECK(l != (locale_t)0);
    freelocale(l);                                   /* built-in: nothing happens */
    CHECK_PTR(uselocale((locale_t)0), LC_GLOBAL_LOCALE);
    /* uselocale returns the previous setting, so installing l reports the global locale, and going
       back below reports l. */
    CHECK_PTR(uselocale(l), LC_GLOBAL_LOCALE);
    CHECK_INT(MB_CUR_MAX, 4);
    CHECK_STR(nl_langinfo_l(CODESET, l), "UTF-8");
    CHECK_PTR(uselocale(LC_GLOBAL_LOCALE), l);
    CHECK_INT(MB_CUR_MAX, 1);
    u = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    CHECK_STR(nl_langinfo_l(CODESET, u), "ASCII");
    /* Unlike l, the copy is a separate object and has to be freed. */
    u = duplocale(l);
    CHECK(u != l && u != (locale_t)0);
    CHECK_STR(nl_langinfo_l(CODESET, u), "UTF-8");
    freelocale(u);

    /* The name each category was set from. */
    u = newlocale(LC_MESSAGES_MASK, "fr_FR.UTF-8", (locale_t)0);
    CHECK(u != (locale_t)0);
    CHECK_STR(nl_langinfo_l(NL_LOCALE_NAME(LC_MESSAGES), u), "fr_FR.UTF-8");
    CHECK_STR(nl_langinfo_l(NL_LOCALE_NAME(LC_NUMERIC), u), "C");
    freelocale(u);
    CHECK_STR(nl_langinfo(NL_LOCALE_NAME(LC_TIME)), "C");

    /* nl_langinfo. */
    CHECK_STR(nl_langinfo(ABDAY_2), "Mon");
    CHECK_STR(nl_langinfo(MON_12), "December");
    CHECK_STR(nl_langinfo(D_T_FMT), "%a %b %e %T %Y");
    CHECK_STR(nl_langinfo(RADIXCHAR), ".");
    CHECK_STR(nl_langinfo(THOUSEP), "");
    CHECK_STR(nl_langinfo(YESEXPR), "^[yY]");
    CHECK_STR(nl_langinfo(NOSTR), "no");
    /* An item number holds the category in its upper half and an index in its lower. An index
       without a text gives an empty string, not null. */
    CHECK_STR(nl_langinfo((LC_TIME << 16) | 50), "");
    CHECK_STR(localeconv()->decimal_point, ".");
    CHECK_INT(localeconv()->frac_digits, CHAR_MAX);

    /* Collation is byte order. */
    CHECK(strcoll("abc", "abd") < 0);
    /* Bytes compare as unsigned values, 0xe9 above 0x7a, even where char is signed. */
    CHECK(strcoll("\xe9", "z") > 0);
    memset(buf, 'x', sizeof buf);
    /* The result is the full length, 3, even when the text and its NUL do not fit. Then buf stays
       untouched, whereas wcsxfrm below stores a shortened, terminated string. */
    CHECK_INT(strxfrm(buf, "abc", 3), 3);
    CHECK_INT(buf[0], 'x');
    CHECK_INT(strxfrm(buf, "abc", 4), 3);
    CHECK_STR(buf, "abc");
    {
        wchar_t wb[4] = {9, 9, 9, 9};
        CHECK_INT(wcsxfrm(wb, L"abc", 3), 3);
        CHECK_INT(wb[0], 'a');
        CHECK_INT(wb[1], 'b');
        CHECK_INT(wb[2], 0);
        CHECK(wcscoll(L"a", L"b") < 0);
    }

    /* strfmon: plain fixed-point numbers in every locale. */
    {
        /* #5 pads the three digits before the point with two blanks. The fill character and the
           left-justified width leave no trace in the output, and .1 rounds 123.456 to 123.5. */
        static const struct { const char *fmt; const char *out; } m[] = {
            {"%n", "123.46"},
            {"[%#5n]", "[  123.46]"},
            {"[%=*#5i]", "[  123.46]"},
            {"[%10n]", "[    123.46]"},
            {"[%-10n]", "[123.46]"},
            {"%.0n%%", "123%"},
            {"%!(+^#3.1n", "123.5"},
        };
        char mb[32];
        unsigned k;
        for (k = 0; k < sizeof m / sizeof m[0]; k++) {
            CASE_AT(k);
            CHECK_INT(strfmon(mb, sizeof mb, m[k].fmt, 123.456), (long)strlen(m[k].out));
            CHECK_STR(mb, m[k].out);
        }
        CASE_AT(-1);
        errno = 0;
        CHECK_INT(strfmon(mb, 6, "%n", 123.456), -1);   /* no room for the NUL */
        CHECK_INT(errno, E2BIG);
        CHECK_INT(strfmon(mb, 7, "%n", 123.456), 6);
    }

    /* Translation through catalogue files found along VELA_LOCPATH. */
    CHECK_INT(mkdir(dir, 0700), 0);
    write_file(dir, "fr_BE", catalogue(ids, fr, 3, 0, 0));
    write_file(dir, "fr_LE", catalogue(ids, fr, 3, 1, 0));
    write_file(dir, "fr_BAD", catalogue(ids, fr, 3, 0, 2));
    {
        char path[160];
        /* A missing directory and an empty component come first; neither may end the search before
           it reaches dir. */
        strcpy(path, "/nowhere::");
        strcat(path, dir);
        setenv("VELA_LOCPATH", path, 1);
    }
    CHECK_STR(setlocale(LC_MESSAGES, "fr_BE"), "fr_BE");
    CHECK_STR(strerror(ENOMEM), "Plus de m\xc3\xa9moire");
    /* A message the catalogue lacks keeps its English text. */
    CHECK_STR(strerror(ENOENT), "No such file or directory");
    CHECK_STR(nl_langinfo(YESSTR), "oui");
    CHECK_STR(nl_langinfo(ABDAY_2), "Mon");          /* LC_TIME is still C */
    CHECK_STR(setlocale(LC_TIME, "fr_LE"), "fr_LE");
    CHECK_STR(nl_langinfo(ABDAY_2), "lun");
    CHECK_STR(setlocale(LC_MESSAGES, "fr_BAD"), "fr_BAD");
    CHECK_STR(strerror(ENOMEM), "Out of memory");
    l = newlocale(LC_MESSAGES_MASK, "fr_BE", (locale_t)0);
    CHECK_STR(strerror_l(ENOMEM, l), "Plus de m\xc3\xa9moire");
    /* strerror follows the global locale, still fr_BAD, and not the object l. */
    CHECK_STR(strerror(ENOMEM), "Out of memory");
    freelocale(l);
    setlocale(LC_ALL, "C");
    CHECK_STR(strerror(ENOMEM), "Out of memory");

    {
        static const char *const names[] = {"fr_BE", "fr_LE", "fr_BAD"};
        char path[128];
        int i;
        /* The files must go first, because rmdir removes only an empty directory. */
        for (i = 0; i < 3; i++) {
            strcpy(path, dir);
            strcat(path, "/");
            strcat(path, names[i]);
            unlink(path);
        }
        rmdir(dir);
    }
    return check_done();
}
