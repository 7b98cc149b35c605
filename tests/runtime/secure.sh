# Start-up of a program whose effective user differs from its real one
# (the kernel then says so in the auxiliary vector): descriptors 0-2 that
# are closed get /dev/null, and secure_getenv trusts no variable.  A
# normal program started the same way keeps descriptor 1 closed.  qemu-ppc
# takes the guest's ids from its own, so running it with another
# effective user shows this without a set-user-id file.  That user reaches
# only what tests/lib/other_user.py stages for it: the checkout may be in a
# private folder.
[ "$(id -u)" = 0 ] || { echo "SKIP: changing the effective user id needs root"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for mode in static dynamic; do
    bin/vela-cc -$mode -O2 -o "$work/secure-$mode" tests/runtime/fixtures/secure.c || exit 1
done
python3 - "$work" "${VELA_SYSROOT:-out/sysroot}" <<'PY'
import os, subprocess, sys
sys.dont_write_bytecode = True
sys.path.insert(0, "tests/lib")
import other_user
work, sysroot = sys.argv[1], os.path.abspath(sys.argv[2])
failed = 0
stage = other_user.Stage(sysroot)
def run(binary, other_euid):
    ids = (0, other_user.NOBODY) if other_euid else (other_user.NOBODY, other_user.NOBODY)
    def child():
        os.close(1)
        other_user.as_user(*ids)()
    return subprocess.run(["qemu-ppc", "-L", stage.sysroot, binary], preexec_fn=child, cwd="/",
                          env={"VELA_SECRET": "x", "PATH": "/usr/bin:/bin"},
                          stderr=subprocess.PIPE, timeout=60).returncode
for mode in ("static", "dynamic"):
    binary = stage.copy(os.path.join(work, "secure-" + mode), "secure-" + mode)
    for other, want, what in ((True, 3, "descriptor 1 on /dev/null, secure_getenv hides"),
                              (False, 0, "descriptor 1 still closed, secure_getenv sees")):
        got = run(binary, other)
        if got != want:
            failed = 1
            print(f"FAIL [{mode}] {'other' if other else 'same'} effective user: "
                  f"status {got}, expected {want} ({what})")
stage.close()
sys.exit(failed)
PY
