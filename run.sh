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
# compilers, gdb-multiarch (a test drives it)
# and the data packages the generators read; for the test machine (tests/run
# --mode kernel), qemu-system-ppc and the kernel's source with what building
# it needs.
set -e
cd "$(dirname "$0")"

PACKAGES="make gcc g++ python3 gdb-multiarch gcc-powerpc-linux-gnu g++-powerpc-linux-gnu binutils-powerpc-linux-gnu
qemu-user unicode-data libmpfr-dev libgmp-dev"
MACHINE_PACKAGES="qemu-system-ppc linux-source-6.1 bc bison flex libssl-dev libelf-dev cpio kmod dwarves"

setup() {
    missing=
    for p in $PACKAGES $MACHINE_PACKAGES; do
        dpkg-query -W -f '${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "installing:$missing"
    if [ "$(id -u)" != 0 ]; then
        echo "run.sh: these packages are missing and installing them needs root:$missing" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends $missing >/dev/null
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
