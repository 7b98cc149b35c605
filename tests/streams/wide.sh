#!/bin/bash
# Wide-character stream I/O.
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin/vela-cc -static -O2 -I tests/lib -o "$work/wide" tests/streams/fixtures/wide.c || exit 1
qemu-ppc "$work/wide"
