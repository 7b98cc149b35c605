#!/bin/bash
# System calls of formatted output: an unbuffered stream is lent an
# 80-byte buffer for the call, so an fprintf to stderr is one write when
# its output fits and few when it does not; dprintf collects its output on
# the stack and writes it once.
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
calls() { grep -E "^[0-9]+ $1\(" "$work/trace" | sed -E 's/^[0-9]+ //'; }
expect() { # description, actual, expected
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1"; echo "  seen:     $2"; echo "  expected: $3"; fail=1
    fi
}

bin/vela-cc -static -O2 -o "$work/stderr_pieces" tests/printf/fixtures/stderr_pieces.c
qemu-ppc -d strace -D "$work/trace" "$work/stderr_pieces" 2> "$work/err"
sizes=$(calls 'writev?' | sed -E 's/.* = //' | tr '\n' ' ')
# 17 bytes in one write; 93 bytes: the lent buffer holds 71 when the next
# 20-byte piece does not fit, and both go out in one writev; the last 2
# at the end of the call; dprintf's 9 bytes at once.
expect "write sizes" "$sizes" "17 91 2 9 "
expect "output" "$(wc -c < "$work/err")" 119
exit $fail
