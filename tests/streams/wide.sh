#!/bin/bash
# Wide-character stream I/O.  It needs the multibyte converters and
# <wchar.h>, which the text layer provides; until they are in the library
# the test is skipped (and its UTF-8 cases until <locale.h> is).
cd "$(dirname "$0")/../.."
lib=${VELA_SYSROOT:-out/sysroot}
if ! powerpc-linux-gnu-nm "$lib/usr/lib/libc.a" 2>/dev/null | grep -q ' T mbrtowc$' ||
   [ ! -f "$lib/usr/include/wchar.h" ]; then
    echo "SKIP: mbrtowc and <wchar.h> are not in the library yet (text layer)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin/vela-cc -static -O2 -I tests/lib -o "$work/wide" tests/streams/fixtures/wide.c || exit 1
qemu-ppc "$work/wide"
