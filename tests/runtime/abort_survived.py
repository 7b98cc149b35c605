#!/usr/bin/env python3
"""Runs abort_survived under qemu-ppc -g and gdb-multiarch: gdb suppresses
both SIGABRTs abort sends and steps over its invalid access; the process
must then end by SIGKILL, abort's next resort."""
import os, shutil, socket, subprocess, sys

QEMU = os.environ["VELA_QEMU"]
SYSROOT = os.environ["VELA_SYSROOT"]
PROG = os.path.abspath(sys.argv[1])
GDB = shutil.which("gdb-multiarch")
if not GDB:
    print("SKIP: gdb-multiarch is not installed")
    sys.exit(77)
SIGKILL = 9
INSN = 4  # the invalid access is one store instruction

with socket.socket() as s:
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
guest = subprocess.Popen([QEMU, "-L", SYSROOT, "-g", str(port), PROG],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
try:
    r = subprocess.run([GDB, "-nx", "-batch",
                        "-ex", "set architecture powerpc:common",
                        "-ex", "set sysroot " + SYSROOT,
                        "-ex", "file " + PROG,
                        "-ex", f"target remote 127.0.0.1:{port}",
                        "-ex", "handle SIGABRT stop print nopass",
                        "-ex", "handle SIGSEGV stop print nopass",
                        "-ex", "continue",          # the raise at abort's start
                        "-ex", "continue",          # abort's own tkill, SIGABRT unblocked
                        "-ex", "continue",          # the invalid access
                        "-ex", "bt 2",
                        "-ex", f"set $pc = $pc + {INSN}",
                        "-ex", "continue"],         # on to the last resorts
                       capture_output=True, text=True, timeout=120)
finally:
    try:
        status = guest.wait(timeout=20)
    except subprocess.TimeoutExpired:
        guest.kill()
        status = "timeout"
out = r.stdout + r.stderr
print(out)
failures = 0
if out.count("SIGABRT") < 2:
    print("FAIL: gdb did not see abort's two SIGABRTs")
    failures += 1
if "SIGSEGV" not in out or "abort" not in out[out.find("SIGSEGV"):]:
    print("FAIL: gdb did not see the invalid access inside abort")
    failures += 1
if status != -SIGKILL:
    print(f"FAIL: after the invalid access the process ended with {status}, not by SIGKILL")
    failures += 1
sys.exit(1 if failures else 0)
