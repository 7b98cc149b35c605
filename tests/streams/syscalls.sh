#!/bin/bash
# System calls the stream layer promises: standard output decides line or
# full buffering with one probe, writes its first line at the newline and
# then whole buffers; a setvbuf first suppresses the probe; a large fread
# is one readv; exit flushes output and moves standard input's offset back
# to what the program consumed.
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
build() { bin/vela-cc -static -O2 -o "$work/$1" "tests/streams/fixtures/$1.c"; }
calls() { grep -E "^[0-9]+ $1\(" "$work/trace" | sed -E 's/^[0-9]+ //'; }
expect() { # description, actual, expected
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1"; echo "  seen:     $2"; echo "  expected: $3"; fail=1
    fi
}

build stdout_blocks
qemu-ppc -strace "$work/stdout_blocks" > "$work/out" 2> "$work/trace"
expect "one terminal probe" "$(calls ioctl | grep -c TIOCGWINSZ)" 1
sizes=$(calls writev | sed -E 's/.* = //' | tr '\n' ' ')
# 6 bytes at the newline; then each write sends the buffer (102 pieces,
# 1020 bytes: the next piece would not fit in the 1024) together with the
# piece that did not fit, without copying it; the rest at exit.
expect "write sizes" "$sizes" "6 1030 1030 940 "
expect "output" "$(wc -c < "$work/out")" 3006

build stdout_linebuf
qemu-ppc -strace "$work/stdout_linebuf" > "$work/out" 2> "$work/trace"
expect "no probe after setvbuf" "$(calls ioctl | wc -l)" 0
expect "one write per line" "$(calls writev | sed -E 's/.* = //' | tr '\n' ' ')" "5 5 5 "

# On a terminal (a pseudo-terminal from script(1)) the probe succeeds and
# output stays line-buffered.
if command -v script > /dev/null; then
    build tty_lines
    script -qec "qemu-ppc -strace $work/tty_lines 2> $work/trace" /dev/null > /dev/null
    expect "terminal program status" "$?" 0
    expect "one write per line on a terminal" "$(calls writev | sed -E 's/.* = //' | tr '\n' ' ')" "5 5 5 "
else
    echo "note: script(1) missing, terminal case not run"
fi

build read_calls
head -c 6000 /dev/zero | tr '\0' 'z' > "$work/data"
printf 'ABCDEF' > "$work/input"
(qemu-ppc -strace "$work/read_calls" "$work/data" "$work/unclosed" > "$work/out" 2> "$work/trace"; cat > "$work/rest") < "$work/input"
# fread: 4999 bytes into the caller's array and 1024 into the buffer, one
# call; then the buffered 23 bytes and refills by plain read.
expect "fread is one readv" "$(calls readv | sed -E 's/.* = //' | tr '\n' ' ')" "6000 "
expect "exit flushes output" "$(cat "$work/out")" "unterminated"
expect "exit flushes listed streams" "$(cat "$work/unclosed")" "never closed"
expect "stdin offset after exit" "$(cat "$work/rest")" "BCDEF"
exit $fail
