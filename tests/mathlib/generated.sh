# The generated tables of mathlib/ and the MPFR references of
# tests/mathlib/data/ are what their generators produce (host C with MPFR);
# the two checks run side by side.
if ! printf '#include <mpfr.h>\n' | ${HOSTCC:-cc} -E - >/dev/null 2>&1; then
    echo "SKIP: MPFR headers are not installed on the build machine"
    exit 77
fi
tools/gen-math --check-refs &
refs=$!
tools/gen-math --check
tables=$?
wait $refs && exit $tables
