/* gettext: 100 rounds of looking up each message of a 1,000-message
 * catalogue (bench/gettext_catalog, made by tests/text/make_catalogs.py
 * with msgfmt), in a shuffled order, plus as many lookups of messages the
 * catalogue lacks. */
#include <libintl.h>
#include <locale.h>
#include <stdio.h>
#include <string.h>

enum { kMessages = 1000, kRounds = 100 };

int main(void)
{
    static char dir[512], keys[kMessages][64], absent[kMessages][64];
    /* The catalogue lies beside this source file. */
    snprintf(dir, sizeof dir, "%s", __FILE__);
    char *slash = strrchr(dir, '/');
    strcpy(slash ? slash + 1 : dir, "gettext_catalog");
    if (!setlocale(LC_MESSAGES, "xx_XX.UTF-8"))
        return 1;
    bindtextdomain("bench", dir);
    bind_textdomain_codeset("bench", "UTF-8");
    textdomain("bench");
    for (int i = 0; i < kMessages; i++) {
        int m = (int)(((unsigned long long)i * 7919) % kMessages);
        snprintf(keys[i], sizeof keys[i], "Message number %04d of the benchmark catalogue", m);
        snprintf(absent[i], sizeof absent[i], "Message number %04d of another catalogue", m);
    }
    unsigned translated = 0;
    for (int r = 0; r < kRounds; r++)
        for (int i = 0; i < kMessages; i++) {
            translated += gettext(keys[i]) != keys[i];
            translated += gettext(absent[i]) != absent[i];
        }
    return translated != kRounds * kMessages;
}
