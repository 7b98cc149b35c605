/* East Asian decoding: a line of Japanese in EUC-JP and one of Chinese in
 * GB18030 (with four-byte codes), to UTF-8, 10,000 times each. */
#include "iconv_bench.h"

int main(void)
{
    /* "日本語の文章を変換します。漢字とかなカナ、ＡＢＣ。" in EUC-JP */
    static const char euc[] = "\xC6\xFC\xCB\xDC\xB8\xEC\xA4\xCE\xCA\xB8\xBE\xCF\xA4\xF2\xCA\xD1\xB4\xB9"
                              "\xA4\xB7\xA4\xDE\xA4\xB9\xA1\xA3\xB4\xC1\xBB\xFA\xA4\xC8\xA4\xAB\xA4\xCA"
                              "\xA5\xAB\xA5\xCA\xA1\xA2\xA3\xC1\xA3\xC2\xA3\xC3\xA1\xA3";
    /* "中文文本转换，包括 €、ǹ 和 ḿ。" in GB18030: two and four-byte codes */
    static const char gb[] = "\xD6\xD0\xCE\xC4\xCE\xC4\xB1\xBE\xD7\xAA\xBB\xBB\xA3\xAC\xB0\xFC\xC0\xA8 "
                             "\xA2\xE3\xA1\xA2\xA8\xBF \xBA\xCD \x81\x35\xF4\x37\xA1\xA3";
    convert_line("UTF-8", "EUC-JP", euc, sizeof euc - 1, 10000);
    convert_line("UTF-8", "GB18030", gb, sizeof gb - 1, 10000);
    return 0;
}
