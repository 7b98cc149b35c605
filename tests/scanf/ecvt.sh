#!/bin/bash
# ecvt, fcvt and gcvt format through the printf engine and are built only
# in a tree that has it; until then this test skips.
cd "$(dirname "$0")/../.."
lib=${VELA_SYSROOT:-out/sysroot}
if ! powerpc-linux-gnu-nm "$lib/usr/lib/libc.a" 2>/dev/null | grep -q ' T ecvt$'; then
    echo "SKIP: ecvt is not in the library yet (it needs the printf engine)"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin/vela-cc -static -O2 -D_GNU_SOURCE -I tests/lib -o "$work/ecvt" tests/scanf/fixtures/ecvt.c || exit 1
qemu-ppc "$work/ecvt"
