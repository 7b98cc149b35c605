# libc.so imports no symbol, exports no internal (C++) name, has no global
# constructors, and exports only names that a public header declares or
# that the ABI needs without a declaration (listed in abi-names.txt).
set -u
so=${VELA_SYSROOT:-out/sysroot}/usr/lib/libc.so
here=$(dirname "$0")
fail=0
syms=$(powerpc-linux-gnu-readelf -W --dyn-syms "$so" | awk 'NR > 3 && $8 != "" {print $5, $7, $8}')

und=$(echo "$syms" | awk '$2 == "UND" {print $3}')
[ -z "$und" ] || { echo "libc.so imports: $und"; fail=1; }

mangled=$(echo "$syms" | awk '$2 != "UND" && $3 ~ /^_Z/ {print $3}')
[ -z "$mangled" ] || { echo "internal names exported: $mangled"; fail=1; }

if powerpc-linux-gnu-readelf -W -S "$so" | grep -E -q '\.(init_array|ctors|fini_array|dtors)'; then
    echo "libc.so has constructor or destructor sections"; fail=1
fi

declared=$(cat $(find headers -name '*.h') | tr -c 'A-Za-z0-9_' '\n' | sort -u)
allowed=$(sed 's/#.*//' "$here/abi-names.txt" | tr -s ' \n' '\n' | sort -u)
exported=$(echo "$syms" | awk '$2 != "UND" && $1 != "LOCAL" {print $3}' | sed 's/@.*//' | sort -u)
stray=$(comm -23 <(echo "$exported") <(printf '%s\n%s\n' "$declared" "$allowed" | sort -u))
[ -z "$stray" ] || { echo "exported without a declaration in a header or abi-names.txt:" $stray; fail=1; }
# Objects programs reach directly (often through copy relocations) must be
# exported as objects.
for name in stdin stdout stderr environ __environ __stack_chk_guard \
            program_invocation_name program_invocation_short_name; do
    echo "$syms" | awk -v n="$name" '$3 == n && $2 != "UND"' | grep -q . ||
        { echo "not exported: $name"; fail=1; }
done
exit $fail
