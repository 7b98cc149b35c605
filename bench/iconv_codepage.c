/* An 8-bit code page both ways: a line of Windows-1252 text (accents,
 * quotes, the euro sign) to UTF-8 and back, 10,000 times each.  Encoding
 * searches the page's table for every character above its identity
 * range. */
#include "iconv_bench.h"

int main(void)
{
    static const char line[] = "\x93" "Caf\xE9 cr\xE8me br\xFBl\xE9" "e\x94 co\xFBte 4,50 \x80 \x96 "
                               "na\xEFve fa\xE7" "ade, \xC5ngstr\xF6m, stra\xDF" "e, \x85 \xA9 \xAE \x99";
    static char utf8[512];
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    if (cd == (iconv_t)-1) {
        printf("no CP1252\n");
        return 3;
    }
    char *in = (char *)line, *o = utf8;
    size_t il = sizeof line - 1, ol = sizeof utf8;
    iconv(cd, &in, &il, &o, &ol);
    iconv_close(cd);
    convert_line("UTF-8", "CP1252", line, sizeof line - 1, 10000);
    convert_line("CP1252", "UTF-8", utf8, (size_t)(o - utf8), 10000);
    return 0;
}
