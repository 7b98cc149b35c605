#!/usr/bin/env python3
"""Driver of alloc/corrupt: runs every case of the program in a process of
its own and requires that the allocator stopped it at the marked call.

For case NAME the program must print exactly "NAME: calling" on standard
output, nothing on standard error, and die by SIGSEGV: any line after the
marker means the damaging call returned (or a later one, or the exit
handlers, ran), and the program's own fault handler reports a fault at an
address other than the allocator's store to 0.
"""
import os, signal, subprocess, sys

QEMU = os.environ["VELA_QEMU"]
PREFIX = os.environ["VELA_PREFIX"]
PROG = os.path.abspath(sys.argv[1])


def run(*args):
    env = {"PATH": "/usr/bin:/bin", "LANG": "C", "QEMU_LD_PREFIX": PREFIX}
    r = subprocess.run([QEMU, "-L", PREFIX, PROG] + list(args), capture_output=True, env=env,
                       timeout=60, cwd=os.path.dirname(PROG))
    # qemu's own note of a guest killed by a signal is not the program's.
    err = b"".join(l for l in r.stderr.splitlines(keepends=True)
                   if not l.startswith(b"qemu: uncaught target signal"))
    return r.returncode, r.stdout.decode(errors="replace"), err.decode(errors="replace")


def main():
    status, listing, err = run()
    names = listing.split()
    if status or err or not names:
        print(f"listing the cases failed: status {status}, output {listing!r} {err!r}")
        return 1
    failures = 0
    for name in names:
        status, out, err = run(name)
        problems = []
        if status != -signal.SIGSEGV:
            problems.append(f"ended with status {status}, not by SIGSEGV")
        if out != f"{name}: calling\n":
            problems.append(f"printed {out!r}")
        if err:
            problems.append(f"wrote to standard error {err!r}")
        if problems:
            failures += 1
            print(f"FAIL {name}: " + "; ".join(problems))
        else:
            print(f"ok {name}")
    print(f"{len(names) - failures} of {len(names)} cases stopped by the allocator")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
