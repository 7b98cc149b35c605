#!/bin/sh
# vela's one entry point for building and testing.
#
#   sh run.sh demo    set up, build, compile examples/hello.c with vela and run it
#   sh run.sh test    set up, build, and run the whole test suite
#   sh run.sh bench   set up, build, and run the benchmarks against the peer
#   sh run.sh build   set up and build only
#
# Set-up installs whatever is missing on a Debian 12 machine (as root):
# the PowerPC cross toolchain, qemu-user, make, python3, host C and C++
# compilers, gdb-multiarch (a test drives it),
# the data packages the generators read, the servers and tools tests run
# against (tzdata, msgfmt, a DNS server, dnspython, a name-service cache),
# the build systems the toolchain files are tested with, and it registers
# qemu-ppc with binfmt_misc so that PowerPC programs exec'd by tests run;
# for the test machine (tests/run --mode kernel), qemu-system-ppc and the
# kernel's source with what building it needs.
set -e
cd "$(dirname "$0")"

PACKAGES="make gcc g++ python3 gdb-multiarch gcc-powerpc-linux-gnu g++-powerpc-linux-gnu binutils-powerpc-linux-gnu
qemu-user qemu-user-binfmt unicode-data libmpfr-dev libgmp-dev
tzdata gettext unbound python3-dnspython unscd cmake meson ninja-build pkg-config"
MACHINE_PACKAGES="qemu-system-ppc linux-source-6.1 bc bison flex libssl-dev libelf-dev cpio kmod dwarves"

# The kernel hands PowerPC ELF files to qemu-ppc once this entry exists
# (qemu-user-binfmt's file names the handler).  Without the right to
# register it only programs exec'd by tests fail, so that is a warning.
binfmt() {
    bm=/proc/sys/fs/binfmt_misc
    [ -e $bm/qemu-ppc ] && { grep -q '^enabled' $bm/qemu-ppc || echo 1 > $bm/qemu-ppc; } && return 0
    { { [ -e $bm/register ] || mount -t binfmt_misc binfmt_misc $bm; } &&
        grep -v '^#' /usr/lib/binfmt.d/qemu-ppc.conf | head -n 1 > $bm/register; } 2>/dev/null && return 0
    echo "run.sh: could not register qemu-ppc with binfmt_misc; PowerPC programs that tests exec will not run" >&2
}

setup() {
    missing=
    for p in $PACKAGES $MACHINE_PACKAGES; do
        dpkg-query -W -f '${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing="$missing $p"
    done
    [ -z "$missing" ] && { binfmt; return 0; }
    echo "installing:$missing"
    if [ "$(id -u)" != 0 ]; then
        echo "run.sh: these packages are missing and installing them needs root:$missing" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # The servers (unbound, unscd) are for tests to start on their own
    # terms: none is started by its installation.
    policy=
    [ -e /usr/sbin/policy-rc.d ] || { policy=/usr/sbin/policy-rc.d; printf '#!/bin/sh\nexit 101\n' > $policy; chmod 755 $policy; }
    log=$(apt-get install -y -qq --no-install-recommends $missing 2>&1) ||
        { echo "$log" >&2; [ -z "$policy" ] || rm -f $policy; exit 1; }
    [ -z "$policy" ] || rm -f $policy
    binfmt
}

build() {
    make -s -j"$(nproc)"
}

case ${1:-} in
demo)
    setup; build
    mkdir -p out/examples
    bin/vela-cc -O2 -o out/examples/hello examples/hello.c
    bin/vela-run out/examples/hello
    ;;
test)
    setup; build
    python3 tests/run
    ;;
bench)
    setup; build
    python3 bench/run
    ;;
build)
    setup; build
    ;;
*)
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
