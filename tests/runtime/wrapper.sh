# bin/vela-cc behaves like gcc for programs built against vela, and hands
# the compiler nothing of the cross toolchain's own C library.
set -u
cc=bin/vela-cc
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
fail=0
no() { echo "FAIL: $*"; fail=1; }

printf '#include <unistd.h>\nint twice(int);\nint main(void){return twice(21) == 42 ? 0 : 1;}\n' > "$t/main.c"
printf 'int twice(int x){return 2 * x;}\n' > "$t/twice.c"

# Nothing from the other C library: its folder is /usr/<triple>, of which
# only bin/ (the assembler and linker) may appear.
triple=powerpc-linux-gnu
log=$($cc -v -o "$t/p" "$t/main.c" "$t/twice.c" 2>&1) || no "two-file link failed: $log"
leaks=$(printf '%s\n' "$log" | tr ' ' '\n' | sed 's|/usr/lib/gcc-cross/[^ ]*/\.\./\.\./\.\./\.\./|/usr/|' |
        grep -E "^(-L|-I|-isystem)?/usr/$triple/(include|lib)|libgcc_s" | sort -u)
[ -z "$leaks" ] || no "the cross toolchain's C library reached the build: $leaks"
qemu-ppc -L "$VELA_SYSROOT" "$t/p" || no "the two-file program failed"

$cc -c -o "$t/twice.o" "$t/twice.c" || no "-c failed"
$cc -S -o "$t/twice.s" "$t/twice.c" || no "-S failed"
$cc -E "$t/main.c" 2>/dev/null | grep -q "$VELA_SYSROOT/usr/include/unistd.h" || no "-E did not use vela's unistd.h"
$cc -static -o "$t/s" "$t/main.c" "$t/twice.o" || no "-static failed"
powerpc-linux-gnu-readelf -l "$t/s" | grep -q INTERP && no "a static program has an interpreter"
qemu-ppc "$t/s" || no "the static program failed"
$cc -shared -fPIC -o "$t/libtwice.so" "$t/twice.c" || no "-shared failed"
$cc -dynamic -o "$t/d" "$t/main.c" -L"$t" -ltwice -lm -lpthread || no "-dynamic failed"
powerpc-linux-gnu-readelf -l "$t/d" | grep -q 'interpreter: /lib/ld-vela-powerpc.so.1' ||
    no "a dynamic program does not name /lib/ld-vela-powerpc.so.1"
powerpc-linux-gnu-readelf -d "$t/d" | grep NEEDED | grep -q -v -E 'libc.so|libtwice.so' &&
    no "a dynamic program needs more than libc.so and its own library"
exit $fail
