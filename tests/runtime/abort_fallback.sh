# abort's last resort (after the invalid access: SIGKILL, then _Exit(127))
# must survive compilation.  A null store the compiler can see is undefined
# behaviour: gcc then treats everything after it as unreachable and drops
# the fallback, leaving the store and a trap as the end of abort.  The
# kernel forces a blocked SIGSEGV, so no program can reach the fallback
# under qemu-user; the check reads the built code instead: abort must still
# make the exit_group system call.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
sysroot=${VELA_SYSROOT:-$root/out/sysroot}
nr=$(sed -n 's/^#define __NR_exit_group \([0-9]*\)$/\1/p' "$root/headers/bits/syscall.h")
[ -n "$nr" ] || { echo "no __NR_exit_group in headers/bits/syscall.h"; exit 1; }
fail=0
for lib in "$sysroot/usr/lib/libc.so" "$sysroot/usr/lib/libc.a"; do
    code=$(powerpc-linux-gnu-objdump -d --no-show-raw-insn --disassemble=abort "$lib" |
           awk '/^[ 0-9a-f]+:/')
    [ -n "$code" ] || { echo "abort not found in $lib"; fail=1; continue; }
    echo "$code" | grep -Eq "li[[:space:]]+r0,$nr$" ||
        { echo "$lib: abort makes no exit_group call: its fallback was compiled away"; fail=1; }
done
exit $fail
