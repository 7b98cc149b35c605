# The build-system files in the sysroot's usr/share/vela: a small project
# (a shared library, a program, libm, a pkg-config package) configures,
# builds, passes its own test and runs, with CMake and with Meson.  The
# pkg-config they use finds a package named through PKG_CONFIG_PATH and
# none of the build machine's own (zlib, when the machine has it).
set -u
sysroot=$(cd "${VELA_SYSROOT:-out/sysroot}" && pwd)
share=$sysroot/usr/share/vela
src=$PWD/tests/runtime/fixtures/buildsys
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
fail=0
no() { echo "FAIL: $*"; fail=1; }
export PKG_CONFIG_PATH=$src/pc

# The program says whether zlib was found; without a zlib.pc on this
# machine that shows nothing, and the note says so.
if pkg-config --exists zlib; then
    "$share/pkg-config" --exists zlib && no "vela's pkg-config finds the machine's zlib"
else
    echo "note: the machine has no zlib.pc, so the check that none of its packages is found shows nothing"
fi
[ "$("$share/pkg-config" --cflags demo | sed "s/ *$//")" = "-DDEMO_VALUE=42" ] || no "vela's pkg-config ignores PKG_CONFIG_PATH"

want="hello, vela
demo 42, machine's zlib not found, sqrt 1.414"
check_program() {  # check_program WHAT PROGRAM
    powerpc-linux-gnu-readelf -l "$2" 2>/dev/null | grep -q 'interpreter: /lib/ld-vela-powerpc.so.1' ||
        no "$1: the program does not name vela's loader"
    got=$(qemu-ppc -L "$sysroot" "$2" 2>&1) || no "$1: the program failed: $got"
    [ "$got" = "$want" ] || no "$1: the program printed '$got', expected '$want'"
}

for tool in cmake meson ninja; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed (sh run.sh test installs it)"; exit 77; }
done

if ! log=$(cmake -S "$src" -B "$t/cmake" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$share/toolchain.cmake" 2>&1 &&
           cmake --build "$t/cmake" 2>&1 && cd "$t/cmake" && ctest --output-on-failure 2>&1); then
    no "CMake: $log"
else
    check_program CMake "$t/cmake/hello"
fi

if ! log=$(meson setup --cross-file "$share/cross.meson" "$t/meson" "$src" 2>&1 &&
           ninja -C "$t/meson" 2>&1 && meson test -C "$t/meson" 2>&1); then
    no "Meson: $log"
else
    check_program Meson "$t/meson/hello"
fi
exit $fail
