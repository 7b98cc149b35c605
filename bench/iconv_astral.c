/* A line of 128 bytes of UTF-8 in four-byte characters (emoji and
 * historic scripts), to UTF-16BE (surrogate pairs), 20,000 times. */
#include "iconv_bench.h"

int main(void)
{
    static const char line[] = "😀😁😂🤣😃😄😅😆😉😊😋😎😍😘🥰😗"
                               "𐌰𐌱𐌲𐌳𐌴𐌵𐌶𐌷𝄞𝄢𝄪𝄫🀄🃏🌍🌎";
    convert_line("UTF-16BE", "UTF-8", line, sizeof line - 1, 20000);
    return 0;
}
