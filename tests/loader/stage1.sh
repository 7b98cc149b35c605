# Stage 1 of the loader runs before any relocation: it must read no global
# (no access through the GOT pointer r30 or a GOT-relative address) and
# call nothing but stage 2.  Checked on the built library's code.
set -u
so=${VELA_SYSROOT:-out/sysroot}/usr/lib/libc.so
code=$(powerpc-linux-gnu-objdump -d --no-show-raw-insn "$so" --disassemble=dlstart_c |
       awk '/^[ 0-9a-f]+:/')
[ -n "$code" ] || { echo "dlstart_c not found in $so"; exit 1; }
fail=0
got=$(echo "$code" | grep -E '\(r30\)|@got' || true)
[ -z "$got" ] || { echo "stage 1 reads through the GOT:"; echo "$got"; fail=1; }
calls=$(echo "$code" | grep -E '\s(bl|bla|bctrl|blrl)\s' | grep -v 'loader_stage2' || true)
[ -z "$calls" ] || { echo "stage 1 calls something other than stage 2:"; echo "$calls"; fail=1; }
echo "$code" | grep -q 'loader_stage2' || { echo "stage 1 does not reach stage 2"; fail=1; }
exit $fail
