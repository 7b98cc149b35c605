#!/usr/bin/env python3
"""Run-time loading, vela against the peer C library: guest instructions
per operation.

  bench/dlopen_libs.py

One program, told which operation to repeat and how often, is built
against each library, with the libraries it opens:
  dlopen_dlclose_loaded  dlopen and dlclose of a library already loaded
  dlopen_dlclose_fresh   dlopen and dlclose of a library not loaded yet
                         (each round a different file)
  dlsym_hit, dlsym_miss  dlsym on the handle of a library of 1,000
                         functions, of a defined and of an absent name
  dl_iterate_phdr        one walk over the program's modules
Each figure is the difference between a run of N rounds and a run of none,
divided by N, so that start-up and the libraries' first loading cancel out.
"""
import os, subprocess, sys, tempfile

from places import INSNS, PEER_PREFIX, ROOT, SYSROOT
SYMBOLS = 1000
FRESH = 40

PROGRAM = r'''
#include <dlfcn.h>
#include <link.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int count(struct dl_phdr_info *info, size_t size, void *arg)
{
    (void)info; (void)size;
    ++*(int *)arg;
    return 0;
}

int main(int argc, char **argv)
{
    const char *dir = argv[1], *op = argv[2];
    int n = atoi(argv[3]);
    char path[512];
    /* The names are made before the rounds, in every run alike. */
    static char hit[1000][16], miss[1000][16];
    for (int i = 0; i < 1000; i++) {
        snprintf(hit[i], sizeof hit[i], "many_%d", (i * 7) % 1000);
        snprintf(miss[i], sizeof miss[i], "absent_%d", i);
    }
    snprintf(path, sizeof path, "%s/libmany.so", dir);
    void *many = dlopen(path, RTLD_NOW);
    if (!many)
        return 1;
    for (int i = 0; i < n; i++) {
        if (!strcmp(op, "dlopen_dlclose_loaded")) {
            void *h = dlopen(path, RTLD_NOW);
            if (h != many || dlclose(h))
                return 1;
        } else if (!strcmp(op, "dlopen_dlclose_fresh")) {
            snprintf(path, sizeof path, "%s/libfresh%d.so", dir, i);
            void *h = dlopen(path, RTLD_NOW);
            if (!h || dlclose(h))
                return 1;
        } else if (!strcmp(op, "dlsym_hit")) {
            if (!dlsym(many, hit[i % 1000]))
                return 1;
        } else if (!strcmp(op, "dlsym_miss")) {
            if (dlsym(many, miss[i % 1000]))
                return 1;
        } else if (!strcmp(op, "dl_iterate_phdr")) {
            int k = 0;
            dl_iterate_phdr(count, &k);
            if (k < 3)
                return 1;
        } else {
            return 2;
        }
    }
    return 0;
}
'''

OPS = (("dlopen_dlclose_loaded", 1000), ("dlopen_dlclose_fresh", FRESH), ("dlsym_hit", 2000),
       ("dlsym_miss", 2000), ("dl_iterate_phdr", 2000))


def sh(cmd):
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode:
        sys.exit(" ".join(cmd) + "\n" + r.stdout + r.stderr)


def build(work, peer):
    cc = ["powerpc-linux-gnu-gcc"] if peer else [os.path.join(ROOT, "bin", "vela-cc"), "-dynamic"]
    d = os.path.join(work, "peer" if peer else "vela")
    os.makedirs(d)
    src = os.path.join(d, "many.c")
    with open(src, "w") as f:
        for i in range(SYMBOLS):
            f.write(f"int many_{i}(int x) {{ return x + {i}; }}\n")
    sh(cc + ["-O2", "-shared", "-fPIC", "-o", os.path.join(d, "libmany.so"), src])
    src = os.path.join(d, "fresh.c")
    with open(src, "w") as f:
        f.write("int fresh_data = 1;\nint fresh(void) { return fresh_data; }\n")
    sh(cc + ["-O2", "-shared", "-fPIC", "-o", os.path.join(d, "libfresh0.so"), src])
    with open(os.path.join(d, "libfresh0.so"), "rb") as f:
        image = f.read()
    for i in range(1, FRESH):
        with open(os.path.join(d, f"libfresh{i}.so"), "wb") as f:
            f.write(image)
    src = os.path.join(d, "main.c")
    with open(src, "w") as f:
        f.write(PROGRAM)
    prog = os.path.join(d, "dlbench")
    sh(cc + ["-O2", "-o", prog, src] + (["-ldl"] if peer else []))
    return d, prog


def insns(prog, args, peer):
    env = dict(os.environ, QEMU_LD_PREFIX=PEER_PREFIX if peer else SYSROOT)
    with tempfile.NamedTemporaryFile(mode="r") as f:
        env["QEMU_INSNS_OUT"] = f.name
        r = subprocess.run([INSNS, prog] + args, env=env, capture_output=True)
        if r.returncode:
            sys.exit(f"{prog} {' '.join(args)} exited with {r.returncode}")
        text = open(f.name).read() or r.stderr.decode()
    return int(text.split("guest-instructions")[1].split()[0])


def main():
    with tempfile.TemporaryDirectory() as work:
        vela = build(work, False)
        peer = build(work, True)
        print(f"{'benchmark':24} {'rounds':>6} {'vela insns/op':>14} {'peer insns/op':>14} {'ratio':>6}")
        for op, n in OPS:
            per = []
            for (d, prog), is_peer in ((vela, False), (peer, True)):
                base = insns(prog, [d, op, "0"], is_peer)
                full = insns(prog, [d, op, str(n)], is_peer)
                per.append((full - base) / n)
            print(f"{op:24} {n:6d} {per[0]:14.0f} {per[1]:14.0f} {per[0] / per[1]:6.3f}")


if __name__ == "__main__":
    main()
