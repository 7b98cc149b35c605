/* A line of 127 bytes of UTF-8 with one, two and three-byte characters,
 * to UTF-16BE, 20,000 times.  The text has nothing above the BMP, so a
 * library without UTF-16 gives the same bytes as UCS-2BE: the program
 * falls back to that name, which the peer has built in. */
#include "iconv_bench.h"

int main(void)
{
    static const char line[] = "Grüße aus Köln: 3 € pro Stück, «naïve» café — "
                               "Ελληνικά, Русский, 日本語のテキスト, 한국어";
    iconv_t probe = iconv_open("UTF-16BE", "UTF-8");
    const char *to = probe == (iconv_t)-1 ? "UCS-2BE" : "UTF-16BE";
    if (probe != (iconv_t)-1)
        iconv_close(probe);
    convert_line(to, "UTF-8", line, sizeof line - 1, 20000);
    return 0;
}
