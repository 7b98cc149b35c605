#!/bin/bash
# The wide scanning functions (wcstol, wcstod and relatives, wscanf,
# fwscanf, swscanf, sscanf into wide destinations).  They need the
# multibyte converters and <wchar.h>, which the text layer provides; until
# those are in the library they are not built, and this test skips.
cd "$(dirname "$0")/../.."
lib=${VELA_SYSROOT:-out/sysroot}
if ! powerpc-linux-gnu-nm "$lib/usr/lib/libc.a" 2>/dev/null | grep -q ' T mbrtowc$' ||
   [ ! -f "$lib/usr/include/wchar.h" ]; then
    echo "SKIP: mbrtowc and <wchar.h> are not in the library yet (text layer)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for t in wcsto sscanf_wide wscanf; do
    bin/vela-cc -static -O2 -D_GNU_SOURCE -I tests/lib -o "$work/$t" "tests/scanf/fixtures/$t.c" || { fail=1; continue; }
    qemu-ppc "$work/$t" || { echo "FAIL: $t"; fail=1; }
done
exit $fail
