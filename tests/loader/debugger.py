#!/usr/bin/env python3
"""Runs a debugger test program under qemu-ppc -g and gdb-multiarch: the
library it names below must show in "info sharedlibrary" and a
breakpoint in its function must be hit (for debugger_dlopen, a pending
breakpoint in a library the program opens only at run time)."""
import os, shutil, socket, subprocess, sys

QEMU = os.environ["VELA_QEMU"]
SYSROOT = os.environ["VELA_SYSROOT"]
PROG = os.path.abspath(sys.argv[1])
# The library and function each test program leads the debugger to.
LIBRARY, FUNCTION = {"debugger": ("libvalue.so", "value"),
                     "debugger_dlopen": ("libdl_victim.so", "victim")}[os.path.basename(PROG)]
GDB = shutil.which("gdb-multiarch")
if not GDB:
    print("SKIP: gdb-multiarch is not installed")
    sys.exit(77)

with socket.socket() as s:
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
guest = subprocess.Popen([QEMU, "-L", SYSROOT, "-g", str(port), PROG],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
try:
    r = subprocess.run([GDB, "-nx", "-batch",
                        "-ex", "set architecture powerpc:common",
                        "-ex", "set sysroot " + SYSROOT,
                        "-ex", "set solib-search-path " + os.environ["VELA_LIBS"],
                        "-ex", "file " + PROG,
                        "-ex", f"target remote 127.0.0.1:{port}",
                        "-ex", "break main",
                        "-ex", "continue",
                        "-ex", "set breakpoint pending on",
                        "-ex", "break " + FUNCTION,
                        "-ex", "continue",
                        "-ex", "info sharedlibrary",
                        "-ex", "bt 1",
                        "-ex", "kill"],
                       capture_output=True, text=True, timeout=120)
finally:
    try:
        guest.wait(timeout=20)
    except subprocess.TimeoutExpired:
        guest.kill()
out = r.stdout + r.stderr
print(out)
failures = 0
shared = out[out.find("From"):] if "From" in out else ""
for want, where in ((LIBRARY, shared), ("ld-vela-powerpc.so.1", shared),
                    ("Breakpoint 2, ", out), (FUNCTION + " ()", out)):
    if want not in where:
        print(f"FAIL: gdb output lacks {want!r}")
        failures += 1
sys.exit(1 if failures else 0)
