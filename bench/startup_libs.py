#!/usr/bin/env python3
"""Start-up of a dynamic program linked against 10 small libraries, vela
against the peer C library: guest instructions and system calls.

  bench/startup_libs.py

bench/run builds single-file benchmarks; this one needs libraries, so it
builds its own: lib0 ... lib9, each defining a function and a data word
and calling the next one, and a program whose main calls lib0.  The empty
program (bench/startup_empty.c) is measured alongside for reference.
"""
import os, subprocess, sys, tempfile

from places import INSNS, PEER_PREFIX, ROOT, SYSROOT
N = 10


def sh(cmd, **kw):
    r = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if r.returncode:
        sys.exit(" ".join(cmd) + "\n" + r.stdout + r.stderr)
    return r


def build(work, peer):
    cc = ["powerpc-linux-gnu-gcc"] if peer else [os.path.join(ROOT, "bin", "vela-cc"), "-dynamic"]
    d = os.path.join(work, "peer" if peer else "vela")
    os.makedirs(d)
    for i in reversed(range(N)):
        src = os.path.join(d, f"l{i}.c")
        nxt = f"int f{i + 1}(void);" if i + 1 < N else ""
        call = f"f{i + 1}()" if i + 1 < N else "0"
        open(src, "w").write(f"{nxt}\nint d{i} = {i};\nint f{i}(void) {{ return d{i} + {call}; }}\n")
        extra = [f"-L{d}", "-Wl,-rpath," + d, f"-l{i + 1}"] if i + 1 < N else []
        sh(cc + ["-O2", "-shared", "-fPIC", "-o", os.path.join(d, f"lib{i}.so"), src] + extra)
    main = os.path.join(d, "main.c")
    open(main, "w").write("int f0(void);\nint main(void) { return f0() == 45 ? 0 : 1; }\n")
    prog = os.path.join(d, "libs10")
    sh(cc + ["-O2", "-o", prog, main, f"-L{d}", "-Wl,-rpath," + d, "-l0",
             "-Wl,-rpath-link," + d])
    empty = os.path.join(d, "empty")
    src = os.path.join(d, "empty.c")
    open(src, "w").write("int main(void) { return 0; }\n")
    sh(cc + ["-O2", "-o", empty, src])
    return prog, empty


def measure(prog, peer):
    prefix = PEER_PREFIX if peer else SYSROOT
    env = dict(os.environ, QEMU_LD_PREFIX=prefix)
    with tempfile.NamedTemporaryFile(mode="r") as f:
        env["QEMU_INSNS_OUT"] = f.name
        r = subprocess.run([INSNS, prog], env=env, capture_output=True)
        if r.returncode:
            sys.exit(f"{prog} exited with {r.returncode}")
        text = open(f.name).read() or r.stderr.decode()
    insns = int(text.split("guest-instructions")[1].split()[0])
    r = subprocess.run(["qemu-ppc", "-L", prefix, "-strace", prog], env=env, capture_output=True)
    calls = sum(1 for l in r.stderr.decode(errors="replace").splitlines() if l.split(" ", 1)[0].isdigit()
                and "(" in l)
    return insns, calls


def main():
    with tempfile.TemporaryDirectory() as work:
        vela = build(work, False)
        peer = build(work, True)
        print(f"{'benchmark':20} {'vela insns':>11} {'peer insns':>11} {'ratio':>6} "
              f"{'vela calls':>10} {'peer calls':>10}")
        for name, v, p in (("startup_empty", vela[1], peer[1]), ("startup_libs10", vela[0], peer[0])):
            vi, vc = measure(v, False)
            pi, pc = measure(p, True)
            print(f"{name:20} {vi:11d} {pi:11d} {vi / pi:6.3f} {vc:10d} {pc:10d}")


if __name__ == "__main__":
    main()
