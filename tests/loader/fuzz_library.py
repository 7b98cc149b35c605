#!/usr/bin/env python3
"""Fuzzes the loader with corrupt copies of a library (driver of
loader/fuzz_library, which loads it at start-up, and of loader/fuzz_dlopen,
which opens it with dlopen).

Each case changes one word (or half-word) of the library's ELF header,
program headers, dynamic section, hash tables, symbol table or relocation
entries to a value chosen to provoke the loader (0, all ones, near 2^32,
a page off, a gigabyte off, a flipped bit, a random word), then runs the
program against the copy.  The loader must refuse the copy with status 127
and a message, or run the program; a crash before the program's "main"
line fails the case.  The seed is fixed, so a failure repeats; the failing
edit is printed.

Left alone: relocation addends, which are values the program uses, and
constructors: the library is built without start files, so that it has
none, and no edit makes a dynamic tag one of DT_INIT, DT_FINI or their
arrays.  A corrupt one names code that the C library then calls, and
running corrupt code is nothing a check of the loader can prevent.
"""
import concurrent.futures as cf, os, random, shutil, subprocess, sys
from elfedit import Elf, FIELDS, DT_SYMTAB, DT_GNU_HASH

QEMU = os.environ["VELA_QEMU"]
SYSROOT = os.environ["VELA_SYSROOT"]
LIBS = os.environ["VELA_LIBS"]
PROG = os.path.abspath(sys.argv[1])
DLOPEN = os.path.basename(PROG) == "fuzz_dlopen"
LIB = os.path.join(LIBS, "libfuzzed.so")
CASES = 600
DT_HASH = 4
# DT_INIT, DT_FINI, DT_INIT_ARRAY, DT_FINI_ARRAY, their sizes, DT_PREINIT_ARRAY(SZ)
CODE_TAGS = {12, 13, 25, 26, 27, 28, 32, 33}

good = Elf(open(LIB, "rb").read())


def word_sites(e):
    """(file position, width in bytes, what) of every field worth corrupting."""
    sites = [(28, 4, "e_phoff"), (42, 2, "e_phentsize"), (44, 2, "e_phnum")]
    for i, h in enumerate(e.headers()):
        sites += [(h["at"] + 4 * k, 4, f"phdr {i} {f}") for k, f in enumerate(FIELDS)]
    for tag, _, at in e.dynamic():
        sites += [(at, 4, f"dynamic tag {tag:#x}"), (at + 4, 4, f"dynamic value of {tag:#x}")]
    for name, tag, words in (("GNU hash", DT_GNU_HASH, 24), ("System V hash", DT_HASH, 16),
                             ("symbol table", DT_SYMTAB, 48)):
        at = e.file_offset(e.tag(tag))
        sites += [(at + 4 * k, 4, f"{name} word {k}") for k in range(words)]
    for at, *_ in e.relas():
        sites += [(at, 4, "relocation offset"), (at + 4, 4, "relocation info")]
    return sites


def values(rng, old, width):
    top = (1 << 8 * width) - 1
    choices = [0, 1, top, top >> 1, top ^ (top >> 1), (top & ~0xfff) | (old & 0xfff),
               old + 0x1000, old - 0x1000, old + 0x40000000, old ^ (1 << rng.randrange(8 * width)),
               old + rng.randrange(1, 64), rng.randrange(top + 1)]
    return rng.choice(choices) & top


def run(case):
    index, (at, width, what, value) = case
    e = Elf(good.data)
    e.data[at:at + width] = value.to_bytes(width, "big")
    d = os.path.join(LIBS, "fuzz", str(index))
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "libfuzzed.so"), "wb") as f:
        f.write(e.data)
    r = subprocess.run([QEMU, "-L", SYSROOT, "-E", "LD_LIBRARY_PATH=" + d, PROG],
                       capture_output=True, timeout=60, env={"PATH": "/usr/bin:/bin"})
    shutil.rmtree(d)
    out, err = r.stdout.decode(errors="replace"), r.stderr.decode(errors="replace")
    if DLOPEN:
        # The copy is always there: not finding it would test nothing.
        if (r.returncode == 0 and out.startswith("main\nrefused: ") and len(out) > 16 and
                "libfuzzed.so: No such file" not in out) or out.startswith("main\nopened\n"):
            return None
        return f"{what} at {at:#x} = {value:#x}: status {r.returncode}, stdout {out[-300:]!r}"
    loaded = out.startswith("main\n")
    if r.returncode == 0 or (r.returncode < 0 and loaded):
        return None
    if r.returncode == 127 and err and not loaded:
        return None
    return f"{what} at {at:#x} = {value:#x}: status {r.returncode}, stdout {out!r}, stderr {err[-300:]!r}"


rng = random.Random(13)
sites = word_sites(good)
cases = []
for _ in range(CASES):
    at, width, what = rng.choice(sites)
    old = int.from_bytes(good.data[at:at + width], "big")
    value = values(rng, old, width)
    if what.startswith("dynamic tag") and value in CODE_TAGS:
        value = old
    cases.append((at, width, what, value))
with cf.ThreadPoolExecutor(4) as pool:
    failures = [f for f in pool.map(run, enumerate(cases)) if f]
for f in failures:
    print("FAIL " + f)
print(f"{len(cases) - len(failures)} of {len(cases)} corrupt copies refused or run without a crash")
sys.exit(1 if failures else 0)
