#!/usr/bin/env python3
"""Rewrites a library's relative relocations as DT_RELR and runs a program
that reads the relocated pointers.

The RELATIVE entries of .rela.dyn are dropped from DT_RELA (the others move
to its front), the RELR encoding of their offsets goes into the freed tail,
and the no longer needed DT_RELACOUNT and DT_RELAENT tags become DT_RELR
and DT_RELRSZ.  Every relative addend must equal the word in the file, as
RELR takes the addend from the target: the script writes it there.
"""
import os, struct, subprocess, sys

QEMU = os.environ["VELA_QEMU"]
SYSROOT = os.environ["VELA_SYSROOT"]
CC = os.environ["VELA_TEST_CC"]
WORK = os.environ["VELA_LIBS"]
FIX = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
DT_RELA, DT_RELASZ, DT_RELAENT, DT_RELR, DT_RELRSZ, DT_RELACOUNT = 7, 8, 9, 36, 35, 0x6ffffff9


def cc(out, *args):
    r = subprocess.run([CC, "-O2", "-o", out] + list(args), capture_output=True, text=True)
    if r.returncode:
        sys.exit(r.stdout + r.stderr)


def segments(data):
    phoff, = struct.unpack(">I", data[28:32])
    phnum, = struct.unpack(">H", data[44:46])
    return [struct.unpack(">8I", data[phoff + 32 * i: phoff + 32 * i + 32]) for i in range(phnum)]


def file_offset(segs, vaddr):
    for s in segs:
        if s[0] == 1 and s[2] <= vaddr < s[2] + s[4]:
            return vaddr - s[2] + s[1]
    raise ValueError(hex(vaddr))


def encode_relr(offsets):
    words, i = [], 0
    offsets = sorted(offsets)
    while i < len(offsets):
        base = offsets[i]
        words.append(base)
        i += 1
        nxt = base + 4
        while i < len(offsets):
            bits = 0
            while i < len(offsets) and offsets[i] - nxt < 31 * 4:
                bits |= 1 << ((offsets[i] - nxt) // 4 + 1)
                i += 1
            if not bits:
                break
            words.append(bits | 1)
            nxt += 31 * 4
    return words


def rewrite(path):
    data = bytearray(open(path, "rb").read())
    segs = segments(data)
    dyn_off = [s for s in segs if s[0] == 2][0][1]
    tags, o = [], dyn_off
    while True:
        t, v = struct.unpack(">iI", data[o:o + 8])
        tags.append((t, v, o))
        if t == 0:
            break
        o += 8
    val = {t: v for t, v, _ in tags}
    rela = file_offset(segs, val[DT_RELA])
    size = val[DT_RELASZ]
    entries = [struct.unpack(">IIi", data[rela + k: rela + k + 12]) for k in range(0, size, 12)]
    relative = [e for e in entries if e[1] & 0xff == 22]
    others = [e for e in entries if e[1] & 0xff != 22]
    for off, _, addend in relative:
        fo = file_offset(segs, off)
        data[fo:fo + 4] = struct.pack(">I", addend & 0xffffffff)
    table = encode_relr([e[0] for e in relative])
    assert 12 * len(others) + 4 * len(table) <= size
    out = b"".join(struct.pack(">IIi", *e) for e in others)
    relr_at = rela + len(out)
    out += b"".join(struct.pack(">I", w) for w in table)
    data[rela:rela + len(out)] = out
    for t, v, o in tags:
        if t == DT_RELASZ:
            data[o + 4:o + 8] = struct.pack(">I", 12 * len(others))
        elif t == DT_RELACOUNT:
            data[o:o + 8] = struct.pack(">iI", DT_RELR, val[DT_RELA] + 12 * len(others))
        elif t == DT_RELAENT:
            data[o:o + 8] = struct.pack(">iI", DT_RELRSZ, 4 * len(table))
    open(path, "wb").write(bytes(data))
    return len(relative), len(table)


os.makedirs(WORK, exist_ok=True)
lib = os.path.join(WORK, "libpointers.so")
cc(lib, "-shared", "-fPIC", os.path.join(FIX, "pointers.c"))
prog = os.path.join(WORK, "show_pointers")
cc(prog, os.path.join(FIX, "show_pointers.c"), "-L" + WORK, "-lpointers", "-Wl,-rpath," + WORK)
want = "abcdefghijklmnopqrstuvwxyz0123456789abcdfgh\n"
r = subprocess.run([QEMU, "-L", SYSROOT, prog], capture_output=True, text=True, timeout=60)
if r.stdout != want:
    sys.exit(f"before the rewrite: {r.returncode} {r.stdout!r} {r.stderr!r}")
n, words = rewrite(lib)
out = subprocess.run(["powerpc-linux-gnu-readelf", "-d", lib], capture_output=True, text=True).stdout
if "RELR" not in out:
    sys.exit("the rewritten library has no DT_RELR:\n" + out)
r = subprocess.run([QEMU, "-L", SYSROOT, prog], capture_output=True, text=True, timeout=60)
print(f"{n} relative relocations as {words} RELR words")
if r.returncode or r.stdout != want:
    sys.exit(f"after the rewrite: status {r.returncode}, {r.stdout!r}, {r.stderr!r}")
