#!/bin/bash
# The wide scanning functions (wcstol, wcstod and relatives, wscanf,
# fwscanf, swscanf, sscanf into wide destinations).
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for t in wcsto sscanf_wide wscanf; do
    bin/vela-cc -static -O2 -D_GNU_SOURCE -I tests/lib -o "$work/$t" "tests/scanf/fixtures/$t.c" || { fail=1; continue; }
    qemu-ppc "$work/$t" || { echo "FAIL: $t"; fail=1; }
done
exit $fail
