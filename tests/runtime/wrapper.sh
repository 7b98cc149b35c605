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

# Hardened builds: a protected shared library links (libc_nonshared.a gives
# it its own hidden __stack_chk_fail_local) and a program built with
# -nodefaultlibs and its own -lc links too.
printf 'int smash(volatile unsigned n){char b[8]; volatile char *p = b; for (unsigned i = 0; i < n; i++) p[i] = 1; return p[0];}\n' > "$t/smash.c"
printf 'int smash(volatile unsigned);\nint main(int c, char **v){(void)v; return smash(c == 1 ? 8 : 12) == 1 ? 0 : 1;}\n' > "$t/smashmain.c"
$cc -fstack-protector-strong -shared -fPIC -o "$t/libsmash.so" "$t/smash.c" || no "a protected shared library did not link"
powerpc-linux-gnu-nm "$t/libsmash.so" | grep -q ' t __stack_chk_fail_local$' ||
    no "a protected shared library lacks its own hidden __stack_chk_fail_local"
$cc -o "$t/smashmain" "$t/smashmain.c" -L"$t" -lsmash -Wl,-rpath,"$t" || no "linking the protected library failed"
qemu-ppc -L "$VELA_SYSROOT" "$t/smashmain" || no "the protected library failed without an overflow"
rc=$( { qemu-ppc -L "$VELA_SYSROOT" "$t/smashmain" overflow; echo $?; } 2>/dev/null)
[ $rc = 139 ] || no "an overflow in a protected library: status $rc, expected death by SIGSEGV (139)"
$cc -fstack-protector-strong -nodefaultlibs -o "$t/nodef" "$t/smash.c" "$t/main.c" "$t/twice.c" -lc 2>/dev/null ||
    no "-nodefaultlibs with -lc did not link a protected program"

# A program linked against a library that needs another one: the link
# editor finds the second where the cross compiler's own gcc finds it, for
# each way of naming its folder; the result and the run path written into
# the program must be the peer's.
peer=powerpc-linux-gnu-gcc
printf 'int b(void){return 2;}\n' > "$t/b.c"
printf 'int b(void); int a(void){return b() + 1;}\n' > "$t/a.c"
printf 'int a(void); int main(void){return a() == 3 ? 0 : 1;}\n' > "$t/m.c"
for who in vela peer; do
    c=$cc; [ $who = peer ] && c=$peer
    mkdir -p "$t/$who/b" "$t/$who/own"
    $c -shared -fPIC -o "$t/$who/b/libb.so" "$t/b.c" &&
    $c -shared -fPIC -o "$t/$who/liba.so" "$t/a.c" -L"$t/$who/b" -lb &&
    $c -shared -fPIC -o "$t/$who/own/liba.so" "$t/a.c" -L"$t/$who/b" -lb -Wl,-rpath,"$t/$who/b" ||
        no "$who: building the library chain failed"
done
chain() {  # chain WHO CASE: links m against liba.so, prints the outcome and the run path
    w=$1; d=$t/$1; c=$cc; [ $w = peer ] && c=$peer
    case $2 in
    rpath)         set -- env X=1 $c -o "$d/m" "$t/m.c" -L"$d" -la -Wl,-rpath,"$d/b" ;;
    rpath=)        set -- env X=1 $c -o "$d/m" "$t/m.c" -L"$d" -la -Wl,-rpath="$d/b" ;;
    xlinker)       set -- env X=1 $c -o "$d/m" "$t/m.c" -L"$d" -la -Xlinker -rpath -Xlinker "$d/b" ;;
    rpath-link)    set -- env X=1 $c -o "$d/m" "$t/m.c" -L"$d" -la -Wl,-rpath-link,"$d/b" ;;
    LD_RUN_PATH)   set -- env LD_RUN_PATH="$d/b" $c -o "$d/m" "$t/m.c" -L"$d" -la ;;
    LD_LIBRARY_PATH) set -- env LD_LIBRARY_PATH="$d/b" $c -o "$d/m" "$t/m.c" -L"$d" -la ;;
    LD_RUN_PATH+link) set -- env LD_RUN_PATH="$d/b" $c -o "$d/m" "$t/m.c" -L"$d" -la -Wl,-rpath-link,"$d/b" ;;
    own-runpath)   set -- env X=1 $c -o "$d/m" "$t/m.c" -L"$d/own" -la ;;
    nothing)       set -- env X=1 $c -o "$d/m" "$t/m.c" -L"$d" -la ;;
    esac
    rm -f "$d/m"
    if "$@" >/dev/null 2>&1; then
        echo "links, run path [$(powerpc-linux-gnu-readelf -d "$d/m" | sed -n 's/.*path: \[\(.*\)\]/\1/p' |
                                sed "s|$t/$w|T|g")]"
    else
        echo "does not link"
    fi
}
for case in rpath rpath= xlinker rpath-link LD_RUN_PATH LD_LIBRARY_PATH LD_RUN_PATH+link own-runpath nothing; do
    v=$(chain vela $case) p=$(chain peer $case)
    [ "$v" = "$p" ] || no "chained libraries, $case: vela-cc $v; the peer's gcc $p"
done
chain vela rpath >/dev/null && qemu-ppc -L "$VELA_SYSROOT" -E LD_LIBRARY_PATH="$t/vela" "$t/vela/m" ||
    no "the program linked with -rpath against the library chain failed"

# The installation as configure scripts and libtool ask about it.
sr=$(cd "$VELA_SYSROOT" && pwd)
eq() { [ "$2" = "$3" ] || no "$1: got '$2', expected '$3'"; }
eq -print-sysroot "$($cc -print-sysroot)" "$sr"
eq -print-file-name=crt1.o "$($cc -print-file-name=crt1.o)" "$sr/usr/lib/crt1.o"
eq -print-file-name=libc.so "$($cc -print-file-name=libc.so)" "$sr/usr/lib/libc.so"
eq -print-file-name=libc.a "$($cc -print-file-name=libc.a)" "$sr/usr/lib/libc.a"
eq -print-file-name=libgcc.a "$($cc -print-file-name=libgcc.a)" "$($peer -print-file-name=libgcc.a)"
eq -print-file-name=include "$($cc -print-file-name=include)" "$($peer -print-file-name=include)"
eq "-print-file-name of a missing file" "$($cc -print-file-name=libnothing.so)" libnothing.so
eq -print-prog-name=ld "$($cc -print-prog-name=ld)" "$($peer -print-prog-name=ld)"
eq -dumpmachine "$($cc -dumpmachine)" "$($peer -dumpmachine)"
dirs=$($cc -print-search-dirs | sed -n 's/^libraries: =//p')
case ":$dirs:" in *":$sr/usr/lib/:"*) ;; *) no "-print-search-dirs does not list $sr/usr/lib: $dirs" ;; esac
case $dirs in *"$triple/lib"*) no "-print-search-dirs lists the cross toolchain's C library: $dirs" ;; esac

# -static-pie gives a position-independent program without an interpreter
# (runtime/static_pie checks what it does when it runs).
$cc -static-pie -o "$t/sp" "$t/main.c" "$t/twice.c" || no "-static-pie failed"
powerpc-linux-gnu-readelf -h "$t/sp" | grep -q 'Type: *DYN' || no "-static-pie did not give a PIE"
powerpc-linux-gnu-readelf -l "$t/sp" | grep -q INTERP && no "a static PIE has an interpreter"
qemu-ppc "$t/sp" || no "the static PIE failed"
exit $fail
