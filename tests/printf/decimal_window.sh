# The decimal expansion keeps only a window of limbs and falls back to the
# exact expansion when the dropped part could change the rounding.  Built
# natively, the windowed result must equal the exact one: with the shipped
# margin, and with a margin so small that the fallback is taken often
# (which shows the fallback test itself is sufficient).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cxx=${HOST_CXX:-g++}
command -v "$cxx" >/dev/null || { echo "SKIP: no native C++ compiler"; exit 77; }
"$cxx" -std=c++20 -O2 -DVELA_DECIMAL_TEST -I "$root" -o "$work/window" \
    "$here/decimal_window.cpp" "$root/streams/output/decimal.cpp"
"$work/window" 1 400000
# A margin of 1 digit instead of the library's: the fallback must catch
# every case.
"$work/window" 2 400000 1
