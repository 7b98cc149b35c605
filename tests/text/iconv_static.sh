#!/bin/bash
# What a static program pays for: one that converts with the multibyte
# functions (mbstowcs, wcrtomb) carries none of iconv, and iconv's East
# Asian tables stay out of a program that does not call iconv at all.
# (One that calls iconv_open carries every converter, since the charset
# names arrive only at run time.)
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/multibyte.c" <<'C'
#include <stdlib.h>
#include <wchar.h>
int main(int argc, char **argv)
{
    wchar_t w[64];
    char s[8];
    mbstate_t st = {0};
    return (int)mbstowcs(w, argv[argc - 1], 64) + (int)wcrtomb(s, w[0], &st);
}
C
cat > "$work/convert.c" <<'C'
#include <iconv.h>
int main(void)
{
    return iconv_open("UTF-16", "UTF-8") == (iconv_t)-1;
}
C
fail=0
for p in multibyte convert; do
    bin/vela-cc -static -O2 -o "$work/$p" "$work/$p.c" || exit 1
done
tables='kJis0208|kJisReverse|kGbTwoByte|kBig5|kKsc5601|kCharsetTable'
if powerpc-linux-gnu-nm "$work/multibyte" | grep -Eq "$tables"; then
    echo "FAIL: a program of the multibyte functions carries iconv's tables:"
    powerpc-linux-gnu-nm -S "$work/multibyte" | grep -E "$tables"
    fail=1
fi
if [ "$(powerpc-linux-gnu-nm "$work/convert" | grep -Ec "$tables")" -lt 6 ]; then
    echo "FAIL: the check finds no table even where iconv is called"
    fail=1
fi
size=$(powerpc-linux-gnu-size "$work/multibyte" | awk 'NR == 2 { print $1 }')
with=$(powerpc-linux-gnu-size "$work/convert" | awk 'NR == 2 { print $1 }')
echo "text: $size bytes with the multibyte functions, $with with iconv"
exit $fail
