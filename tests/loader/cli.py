#!/usr/bin/env python3
"""Cases of the loader run as a command and of start-up errors and search.

Run by tests/run (driver of loader/cli): builds what it needs with vela-cc
into the test's library folder, runs it under qemu-ppc, and compares
statuses, standard output and standard error.
"""
import os, re, shutil, subprocess, sys
from elfedit import (Elf, PT_NULL, PT_LOAD, PT_TLS, PT_GNU_RELRO, DT_STRTAB, DT_SYMTAB, DT_RELAENT,
                     DT_RELR, DT_RELRSZ, DT_GNU_HASH, DT_VERSYM, DT_RELACOUNT, R_PPC_RELATIVE)

QEMU = os.environ["VELA_QEMU"]
SYSROOT = os.environ["VELA_SYSROOT"]
CC = os.environ["VELA_TEST_CC"]
WORK = os.environ["VELA_LIBS"]
HERE = os.path.dirname(os.path.abspath(__file__))
FIX = os.path.join(HERE, "fixtures")
PROG = os.path.abspath(sys.argv[1])
LIBC = os.path.join(SYSROOT, "usr", "lib", "libc.so")
LDD = os.path.join(SYSROOT, "usr", "bin", "ldd")
failures = 0


def cc(out, src, *opts):
    os.makedirs(os.path.dirname(out), exist_ok=True)
    cmd = [CC, "-O2", "-o", out, os.path.join(FIX, src)] + list(opts)
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode:
        sys.exit("build failed: " + " ".join(cmd) + "\n" + r.stdout + r.stderr)
    return out


def run(args, env=None, prefix=SYSROOT):
    # The guest's own variables are given with -E, so that LD_PRELOAD and
    # LD_LIBRARY_PATH do not reach the host's loader that runs qemu.
    e = {"PATH": "/usr/bin:/bin", "LANG": "C"}
    guest = []
    for k, v in (env or {}).items():
        guest += ["-E", f"{k}={v}"]
    r = subprocess.run([QEMU, "-L", prefix] + guest + args, capture_output=True, env=e, timeout=60,
                       cwd=WORK)
    return r.returncode, r.stdout.decode(errors="replace"), r.stderr.decode(errors="replace")


def expect(what, got, status=None, out=None, err=None, err_has=(), out_has=()):
    global failures
    rc, so, se = got
    problems = []
    if status is not None and rc != status:
        problems.append(f"status {rc}, expected {status}")
    if out is not None and so != out:
        problems.append(f"stdout {so!r}, expected {out!r}")
    if err is not None and se != err:
        problems.append(f"stderr {se!r}, expected {err!r}")
    for s in err_has:
        if s not in se:
            problems.append(f"stderr lacks {s!r}: {se!r}")
    for s in out_has:
        if s not in so:
            problems.append(f"stdout lacks {s!r}: {so!r}")
    if problems:
        failures += 1
        print(f"FAIL {what}: " + "; ".join(problems))
    else:
        print(f"ok   {what}")


def addresses(text):
    return re.sub(r"\(0x[0-9a-f]+\)", "(ADDR)", text)


def usage(name, args=" [args]"):
    return (f"vela libc (powerpc)\nVersion 0.1\nDynamic Program Loader\n"
            f"Usage: {name} [options] [--] pathname{args}\n")


shutil.rmtree(WORK, ignore_errors=True)
os.makedirs(WORK)

# --- loader mode: options, usage, exit statuses --------------------------
expect("no program: usage, status 1", run([LIBC]), 1, "", usage(LIBC))
expect("as ldd: usage without [args]", run([LDD]), 1, "", usage(LDD, ""))
expect("runs the program, argc without the loader", run([LIBC, PROG, "a", "b"]), 0,
       f"3\n{PROG}\na\nb\n", "")
expect("-- ends the options", run([LIBC, "--", PROG, "--list"]), 0, f"2\n{PROG}\n--list\n", "")
expect("--argv0 as the next argument", run([LIBC, "--argv0", "NAME", PROG, "x"]), 0, "2\nNAME\nx\n")
expect("--argv0= form", run([LIBC, "--argv0=NAME2", PROG]), 0, "1\nNAME2\n")
expect("--library-path= form", run([LIBC, "--library-path=/nowhere", PROG]), 0, f"1\n{PROG}\n")
expect("--library-path next-argument form", run([LIBC, "--library-path", "/nowhere", PROG]), 0,
       f"1\n{PROG}\n")
expect("--library-pathX: usage", run([LIBC, "--library-pathX", PROG]), 1, "", usage(LIBC))
expect("unknown option: usage", run([LIBC, "--bogus", PROG]), 1, "", usage(LIBC))
expect("--list followed by text: usage", run([LIBC, "--listx", PROG]), 1, "", usage(LIBC))
expect("option value missing: usage", run([LIBC, "--argv0"]), 1, "", usage(LIBC))
expect("missing program", run([LIBC, "/no/such/program"]), 1, "",
       f"{LIBC}: cannot load /no/such/program: No such file or directory\n")
text = os.path.join(WORK, "text.txt")
open(text, "w").write("not a program\n" * 10)
expect("not an ELF file", run([LIBC, text]), 1, "", f"{LIBC}: {text}: Not a valid dynamic program\n")

# --- list mode -----------------------------------------------------------
lib = os.path.join(WORK, "lib")
cc(os.path.join(lib, "libvalue.so"), "value.c", "-shared", "-fPIC")
os.symlink("libvalue.so", os.path.join(lib, "libvalue_link.so"))
listed = cc(os.path.join(WORK, "listed"), "show_value.c", "-L" + lib, "-Wl,-rpath," + lib,
            "-lvalue", "-lvalue_link", "-lm", "-lpthread", "-lc")
want = (f"\t/lib/ld-vela-powerpc.so.1 (ADDR)\n"
        f"\tlibvalue.so => {lib}/libvalue.so (ADDR)\n")
rc, so, se = run([LIBC, "--list", listed])
needed = subprocess.run(["powerpc-linux-gnu-readelf", "-d", listed], capture_output=True,
                        text=True).stdout
names = re.findall(r"Shared library: \[(.*?)\]", needed)
reserved = [n for n in names if n.startswith(("libm.", "libpthread.", "libc."))]
want += "".join(f"\t{n} => /lib/ld-vela-powerpc.so.1 (ADDR)\n" for n in reserved)
expect("--list: each library once, reserved names as the loader", (rc, addresses(so), se), 0,
       addresses(want), "")
rc, so, se = run([LDD, listed])
expect("ldd lists the same", (rc, addresses(so), se), 0, addresses(want), "")
expect("program runs", run([listed]), 0, "1\n", "")

# Constructors run dependencies first; a dependency cycle is broken where
# the walk meets a module again.
cyc = os.path.join(WORK, "cycle")
cc(os.path.join(cyc, "libcy.so"), "cycle.c", "-shared", "-fPIC", "-DLETTER=\"y\"", "-DLETTER_FN=cy")
cc(os.path.join(cyc, "libcx.so"), "cycle.c", "-shared", "-fPIC", "-DLETTER=\"x\"", "-DLETTER_FN=cx",
   "-Wl,--no-as-needed", "-L" + cyc, "-lcy")
cc(os.path.join(cyc, "libcy.so"), "cycle.c", "-shared", "-fPIC", "-DLETTER=\"y\"", "-DLETTER_FN=cy",
   "-Wl,--no-as-needed", "-L" + cyc, "-lcx")
p = cc(os.path.join(cyc, "show_cycle"), "show_cycle.c", "-L" + cyc, "-lcx", "-Wl,-rpath," + cyc)
expect("constructors of a dependency cycle", run([p]), 0, "yxp\n", "")

# --- library search ------------------------------------------------------
plain = cc(os.path.join(WORK, "plain"), "show_value.c", "-L" + lib, "-lvalue")
expect("not found without a path: 127",
       run([plain]), 127, "",
       f"Error loading shared library libvalue.so: No such file or directory (needed by {plain})\n"
       f"Error relocating {plain}: value: symbol not found\n")
# Started through /proc/self/fd, the kernel's AT_EXECFN names no file the
# user would recognise: the program is named by argv[0] instead.
fd = os.open(plain, os.O_RDONLY)
r = subprocess.run([QEMU, "-L", SYSROOT, "-0", "NAME", f"/proc/self/fd/{fd}"], pass_fds=[fd],
                   capture_output=True, timeout=60, cwd=WORK)
os.close(fd)
expect("a program run from /proc is named by argv[0]",
       (r.returncode, r.stdout.decode(), r.stderr.decode()), 127, "",
       "Error loading shared library libvalue.so: No such file or directory (needed by NAME)\n"
       "Error relocating NAME: value: symbol not found\n")
expect("LD_LIBRARY_PATH", run([plain], {"LD_LIBRARY_PATH": "/nowhere:" + lib}), 0, "1\n", "")
expect("LD_LIBRARY_PATH with newlines", run([plain], {"LD_LIBRARY_PATH": "/nowhere\n" + lib}), 0,
       "1\n", "")
expect("--library-path", run([LIBC, "--library-path", lib, plain]), 0, "1\n", "")
long_dir = "/" + "x" * 600
expect("a directory longer than the buffer is skipped",
       run([plain], {"LD_LIBRARY_PATH": long_dir + ":" + lib}), 0, "1\n", "")

other = os.path.join(WORK, "other")
cc(os.path.join(other, "libvalue.so"), "value.c", "-shared", "-fPIC", "-DVALUE=2")
cc(os.path.join(other, "libpre.so"), "value.c", "-shared", "-fPIC", "-DVALUE=3")
expect("LD_PRELOAD overrides", run([plain], {"LD_LIBRARY_PATH": lib, "LD_PRELOAD":
                                             other + "/libpre.so"}), 0, "3\n", "")
expect("LD_PRELOAD list with a missing entry",
       run([plain], {"LD_LIBRARY_PATH": lib, "LD_PRELOAD": "/missing.so  " + other + "/libpre.so"}),
       0, "3\n", "")
expect("--preload", run([LIBC, "--library-path", lib, "--preload=" + other + "/libpre.so", plain]),
       0, "3\n", "")
rc, so, se = run([LIBC, "--list", "--library-path", lib, "--preload", lib + "/libvalue.so", plain])
expect("one file opened by path and found by name is one module", (rc, addresses(so), se), 0,
       addresses(f"\t/lib/ld-vela-powerpc.so.1 (ADDR)\n\t{lib}/libvalue.so => {lib}/libvalue.so (ADDR)\n"
                 f"\tlibc.so => /lib/ld-vela-powerpc.so.1 (ADDR)\n"), "")
expect("a second copy of the C library is this one",
       run([plain], {"LD_LIBRARY_PATH": lib, "LD_PRELOAD": LIBC}), 0, "1\n", "")

origin_dir = os.path.join(WORK, "origin", "bin")
shutil.copy(os.path.join(lib, "libvalue.so"), os.path.join(WORK, "origin", "libvalue.so")) \
    if os.path.isdir(os.path.join(WORK, "origin")) else None
os.makedirs(os.path.join(WORK, "origin", "lib"), exist_ok=True)
shutil.copy(os.path.join(lib, "libvalue.so"), os.path.join(WORK, "origin", "lib"))
for kind, tags in (("RPATH", "-Wl,--disable-new-dtags"), ("RUNPATH", "-Wl,--enable-new-dtags")):
    p = cc(os.path.join(origin_dir, "prog_" + kind), "show_value.c", "-L" + lib, "-lvalue",
           tags, "-Wl,-rpath,$ORIGIN/../lib")
    expect(f"{kind} with $ORIGIN", run([p]), 0, "1\n", "")
    expect(f"{kind} after LD_LIBRARY_PATH", run([p], {"LD_LIBRARY_PATH": other}), 0, "2\n", "")
p = cc(os.path.join(origin_dir, "prog_braces"), "show_value.c", "-L" + lib, "-lvalue",
       "-Wl,-rpath,/nowhere:${ORIGIN}/../lib")
expect("${ORIGIN}", run([p]), 0, "1\n", "")
p = cc(os.path.join(origin_dir, "prog_bad_token"), "show_value.c", "-L" + lib, "-lvalue",
       "-Wl,-rpath,$ORIGIN/../lib:$PLATFORM")
expect("a run path with another $ token is not used", run([p]), 127,
       err_has=["Error loading shared library libvalue.so"])

# A library's own run path, relative to the library (not the program).
nested = os.path.join(WORK, "nested")
os.makedirs(os.path.join(nested, "inner"), exist_ok=True)
shutil.copy(os.path.join(lib, "libvalue.so"), os.path.join(nested, "inner"))
cc(os.path.join(nested, "outer", "libouter.so"), "outer.c", "-shared", "-fPIC", "-L" + lib,
   "-lvalue", "-Wl,-rpath,$ORIGIN/../inner")
p = cc(os.path.join(WORK, "show_outer"), "show_outer.c", "-L" + nested + "/outer", "-louter",
       "-Wl,-rpath-link," + lib, "-Wl,-rpath," + nested + "/outer")
expect("a library's $ORIGIN is its own directory", run([p]), 0, "10\n", "")

# The system path file, found two levels above the loader's name.
prefix = os.path.join(WORK, "prefix")
os.makedirs(os.path.join(prefix, "etc"))
for sub in ("lib", "usr"):
    os.symlink(os.path.join(SYSROOT, sub), os.path.join(prefix, sub))
with open(os.path.join(prefix, "etc", "ld-vela-powerpc.path"), "w") as f:
    f.write("/nowhere\n" + other + ":" + lib + "\n")
expect("path file", run([plain], prefix=prefix), 0, "2\n", "")
open(os.path.join(prefix, "etc", "ld-vela-powerpc.path"), "w").close()
expect("empty path file: nothing searched", run([plain], {"LD_LIBRARY_PATH": ""}, prefix=prefix),
       127, err_has=["libvalue.so: No such file or directory"])

# --- start-up errors: every one reported, then 127 ------------------------
bad = os.path.join(WORK, "bad")
for n in (1, 2, 3, 4):
    cc(os.path.join(bad, f"libgone{n}.so"), "gone.c", "-shared", "-fPIC", f"-DNAME=gone{n}")
p = cc(os.path.join(bad, "needs_missing"), "needs_missing.c", "-L" + bad, "-Wl,-rpath," + bad,
       "-lgone1", "-lgone2", "-lgone3", "-lgone4")
expect("all present", run([p]), 0, "", "")
os.remove(os.path.join(bad, "libgone1.so"))
os.remove(os.path.join(bad, "libgone2.so"))
cc(os.path.join(bad, "libgone3.so"), "gone.c", "-shared", "-fPIC")
cc(os.path.join(bad, "libgone4.so"), "gone.c", "-shared", "-fPIC")
rc, so, se = run([p])
lines = se.splitlines(True)
# Libraries are reported while loading, symbols while relocating, in the
# order of the program's relocation table.
expect("every missing library and symbol is reported",
       (rc, so, "".join(lines[:2] + sorted(lines[2:]))), 127, "",
       f"Error loading shared library libgone1.so: No such file or directory (needed by {p})\n"
       f"Error loading shared library libgone2.so: No such file or directory (needed by {p})\n"
       f"Error relocating {p}: gone1: symbol not found\n"
       f"Error relocating {p}: gone2: symbol not found\n"
       f"Error relocating {p}: gone3: symbol not found\n"
       f"Error relocating {p}: gone4: symbol not found\n")
rc, so, se = run([LIBC, "--list", p])
expect("list mode with missing libraries: 127", (rc, addresses(so), se), 127,
       err_has=["Error loading shared library libgone1.so"])

cc(os.path.join(bad, "liblfs_miss.so"), "lfs_miss.c", "-shared", "-fPIC")
expect("a 64 name outside the large-file list stays unresolved",
       run([LIBC, "--preload", os.path.join(bad, "liblfs_miss.so"), PROG]), 127, "",
       f"Error relocating {bad}/liblfs_miss.so: getpid64: symbol not found\n")
textrel = cc(os.path.join(bad, "libtextrel.so"), "textrel.c", "-shared", "-fno-pic",
             "-Wl,-z,notext")
rc, so, se = run([LIBC, "--preload", textrel, PROG])
expect("a library with text relocations of unsupported types",
       (rc, so, "".join(sorted(set(se.splitlines(True))))), 127, "",
       f"Error relocating {textrel}: unsupported relocation type 4\n"
       f"Error relocating {textrel}: unsupported relocation type 6\n")
rc, so, se = run([LDD, os.path.join(lib, "libvalue.so")])
expect("ldd of a library without dependencies: the loader alone", (rc, addresses(so), se), 0,
       f"\t{LDD} (ADDR)\n", "")
static = cc(os.path.join(WORK, "static_prog"), "show_value.c", "-static", "-x", "none",
            os.path.join(FIX, "value.c"))
expect("ldd of a static program", run([LDD, static]), 1, "",
       f"{LDD}: {static}: Not a valid dynamic program\n")

good = open(os.path.join(lib, "libvalue.so"), "rb").read()
broken = os.path.join(WORK, "broken")
os.makedirs(broken)


def broken_case(what, data):
    with open(os.path.join(broken, "libvalue.so"), "wb") as f:
        f.write(data)
    expect(what, run([plain], {"LD_LIBRARY_PATH": broken}), 127, "",
           f"Error loading shared library libvalue.so: Exec format error (needed by {plain})\n"
           f"Error relocating {plain}: value: symbol not found\n")


broken_case("truncated library", good[:1200])
broken_case("empty library", b"")
broken_case("library for another machine", good[:18] + (62).to_bytes(2, "big") + good[20:])


def dynamic_entries(data):
    """(file offset of the dynamic section, [(tag, value, offset)]) for this 32-bit big-endian file."""
    phoff = int.from_bytes(data[28:32], "big")
    phnum = int.from_bytes(data[44:46], "big")
    loads, dyn = [], None
    for i in range(phnum):
        ph = data[phoff + 32 * i: phoff + 32 * i + 32]
        w = [int.from_bytes(ph[k:k + 4], "big") for k in range(0, 32, 4)]
        if w[0] == 1:
            loads.append(w)
        if w[0] == 2:
            dyn = w[1]
    out = []
    o = dyn
    while True:
        tag, val = int.from_bytes(data[o:o + 4], "big"), int.from_bytes(data[o + 4:o + 8], "big")
        out.append((tag, val, o))
        if tag == 0:
            return loads, out
        o += 8


def vaddr_to_offset(loads, v):
    for w in loads:
        if w[2] <= v < w[2] + w[4]:
            return v - w[2] + w[1]
    raise ValueError(v)


loads, dyn = dynamic_entries(good)
tags = {t: v for t, v, _ in dyn}
data = bytearray(good)
gh = vaddr_to_offset(loads, tags[0x6ffffef5])
nbuckets, symoffset, bloom = (int.from_bytes(data[gh + 4 * k: gh + 4 * k + 4], "big") for k in range(3))
first_bucket = gh + 16 + 4 * bloom
for k in range(nbuckets):
    data[first_bucket + 4 * k: first_bucket + 4 * k + 4] = (0x7fffff).to_bytes(4, "big")
broken_case("GNU hash bucket outside the symbol table", bytes(data))
data = bytearray(good)
for t, v, o in dyn:
    if t == 6:  # DT_SYMTAB far outside the mapping
        data[o + 4:o + 8] = (0x7ff00000).to_bytes(4, "big")
broken_case("symbol table outside the library", bytes(data))

data = bytearray(good)
for t, v, o in dyn:
    if t == 10:  # DT_STRSZ reaching past the mapping
        data[o + 4:o + 8] = (0x100000).to_bytes(4, "big")
broken_case("string table running past the library", bytes(data))
data = bytearray(good)
rela = vaddr_to_offset(loads, tags[7])
data[rela:rela + 4] = (0x7ff00000).to_bytes(4, "big")
with open(os.path.join(broken, "libvalue.so"), "wb") as f:
    f.write(bytes(data))
expect("relocation outside the library", run([plain], {"LD_LIBRARY_PATH": broken}), 127, "",
       f"Error relocating {broken}/libvalue.so: corrupt relocation table\n")

data = bytearray(good)
symtab, strtab = vaddr_to_offset(loads, tags[6]), vaddr_to_offset(loads, tags[5])
for k in range(1, 64):
    e = symtab + 16 * k
    name_off = int.from_bytes(data[e:e + 4], "big")
    if data[strtab + name_off: strtab + name_off + 6] == b"value\0":
        data[e:e + 4] = (0x7ffffff0).to_bytes(4, "big")
        break
with open(os.path.join(broken, "libvalue.so"), "wb") as f:
    f.write(bytes(data))
expect("a symbol whose name lies outside the string table names nothing",
       run([plain], {"LD_LIBRARY_PATH": broken}), 127, "",
       f"Error relocating {plain}: value: symbol not found\n")

sysv = os.path.join(WORK, "sysv")
cc(os.path.join(sysv, "libvalue.so"), "value.c", "-shared", "-fPIC", "-Wl,--hash-style=sysv")
sgood = open(os.path.join(sysv, "libvalue.so"), "rb").read()
loads, dyn = dynamic_entries(sgood)
tags = {t: v for t, v, _ in dyn}
data = bytearray(sgood)
h = vaddr_to_offset(loads, tags[4])
nb = int.from_bytes(data[h:h + 4], "big")
for k in range(nb):
    data[h + 8 + 4 * k: h + 12 + 4 * k] = (0x10000).to_bytes(4, "big")
broken_case("System V hash bucket outside the symbol table", bytes(data))

# --- corrupt libraries: refused with a message, never followed ------------
# Each case edits a copy of a library the toolchain built and must end with
# status 127 and the message, both when the kernel starts the program and
# when the loader is run as a command; before the checks each of them
# crashed the loader (or the program at its first use of the library).
tls = os.path.join(WORK, "tls")
cc(os.path.join(tls, "libtlsgd.so"), "tlsgd.c", "-shared", "-fPIC")
cc(os.path.join(tls, "libtlsie.so"), "tlsie.c", "-shared", "-fPIC", "-ftls-model=initial-exec",
   "-L" + tls, "-ltlsgd")
show_gd = cc(os.path.join(tls, "show_gd"), "show_tls.c", "-L" + tls, "-ltlsgd")
show_ie = cc(os.path.join(tls, "show_ie"), "show_tls.c", "-DIE", "-L" + tls, "-ltlsie", "-ltlsgd")
expect("sound TLS library (__tls_get_addr)", run([show_gd], {"LD_LIBRARY_PATH": tls}), 0, "05\n", "")
expect("sound TLS library (initial-exec)", run([show_ie], {"LD_LIBRARY_PATH": tls}), 0, "77\n", "")
with open(os.path.join(WORK, "value.map"), "w") as f:
    f.write("V1 { global: value; local: *; };\n")
cc(os.path.join(WORK, "versioned", "libvalue.so"), "value.c", "-shared", "-fPIC",
   "-Wl,--version-script=" + os.path.join(WORK, "value.map"))
expect("sound versioned library", run([plain], {"LD_LIBRARY_PATH": os.path.join(WORK, "versioned")}),
       0, "1\n", "")


def second_load(e):
    return [h for h in e.headers() if h["type"] == PT_LOAD][1]


def wrap_offset(e):
    h = second_load(e)
    e.set_header(h, offset=0xfffff000 + (h["vaddr"] & 0xfff))


def drop_tls(e):
    e.set_header(e.header(PT_TLS), type=PT_NULL)


def grow_relro(e):
    h = e.header(PT_GNU_RELRO)
    e.set_header(h, memsz=h["memsz"] + 0x100000)


def move_tls(e):
    e.set_header(e.header(PT_TLS), vaddr=0x40000000, paddr=0x40000000)


def move_load(e):
    h = second_load(e)
    e.set_header(h, vaddr=h["vaddr"] + 0x40000000, paddr=h["paddr"] + 0x40000000)


def huge_tls_block(e):
    # Placed after the program's block, it would end past 2^32: the TLS
    # area would then be sized by the wrapped end.
    e.set_header(e.header(PT_TLS), memsz=0xffffffc0)


def relro_as_load(e):
    # A read-only PT_LOAD over the first page of the data segment.
    e.set_header(e.header(PT_GNU_RELRO), type=PT_LOAD)


def inaccessible_text(e):
    e.set_header([h for h in e.headers() if h["type"] == PT_LOAD][0], flags=0)


def relocate_text(e):
    # The first relative relocation aims at the (read-only) text segment.
    at, offset, info, addend = next(r for r in e.relas() if r[2] & 0xff == R_PPC_RELATIVE)
    e.set_word(at, 0x100)


def relocate_gap(e):
    at, offset, info, addend = next(r for r in e.relas() if r[2] & 0xff == R_PPC_RELATIVE)
    e.set_word(at, 0x10000)


def relr_outside(e):
    # A one-word DT_RELR table, in the ELF header's padding, aiming far past
    # the library.
    e.set_word(8, 0x7ff00000)
    e.set_tag(DT_RELAENT, 8, DT_RELR)
    e.set_tag(DT_RELACOUNT, 4, DT_RELRSZ)


def versym_outside(e):
    e.set_tag(DT_VERSYM, 0x7ff00000)


def empty_bloom(e):
    # A sound table without its bloom filter: the buckets and chains move
    # up a word, and the bloom size becomes 0.
    gh = e.file_offset(e.tag(DT_GNU_HASH))
    nbuckets, symoffset, bloom = e.word(gh), e.word(gh + 4), e.word(gh + 8)
    symbols = (e.tag(DT_STRTAB) - e.tag(DT_SYMTAB)) // 16
    start, size = gh + 16 + 4 * bloom, 4 * (nbuckets + symbols - symoffset)
    e.data[gh + 16: gh + 16 + size] = e.data[start: start + size]
    e.set_word(gh + 8, 0)


lib_value = os.path.join(lib, "libvalue.so")
lib_gd, lib_ie = os.path.join(tls, "libtlsgd.so"), os.path.join(tls, "libtlsie.so")
not_mapped_value = (f"Error loading shared library libvalue.so: Exec format error (needed by {{prog}})\n"
                    f"Error relocating {{prog}}: value: symbol not found\n")
not_mapped_gd = (f"Error loading shared library libtlsgd.so: Exec format error (needed by {{prog}})\n"
                 f"Error relocating {{prog}}: lib_tls_addr: symbol not found\n")
corrupt_table = "Error relocating {lib}: corrupt relocation table\n"
no_tls = "".join(f"Error relocating {{lib}}: {n}: no TLS segment in {{lib}}\n"
                 for n in ("lib_aligned", "lib_big", "lib_tls"))
# (what, library, edit, program, expected standard error)
CORRUPT = [
    ("a PT_LOAD whose offset + size wraps", lib_value, wrap_offset, plain, not_mapped_value),
    ("TLS relocations without a PT_TLS (__tls_get_addr)", lib_gd, drop_tls, show_gd, no_tls),
    ("TLS relocations without a PT_TLS (initial-exec)", lib_ie, drop_tls, show_ie,
     "Error relocating {lib}: ie_own: no TLS segment in {lib}\n"),
    ("a PT_GNU_RELRO larger than the segments", lib_value, grow_relro, plain, not_mapped_value),
    ("a PT_TLS outside every segment", lib_gd, move_tls, show_gd, not_mapped_gd),
    ("a PT_LOAD 1 GB away: the dynamic section in the gap", lib_value, move_load, plain,
     not_mapped_value),
    ("a TLS block that wraps the TLS layout", lib_gd, huge_tls_block, show_gd, not_mapped_gd),
    ("a PT_LOAD over another one's page", lib_value, relro_as_load, plain, not_mapped_value),
    ("a text segment without access", lib_value, inaccessible_text, plain, not_mapped_value),
    ("a relocation of the read-only text", lib_value, relocate_text, plain, corrupt_table),
    ("a relocation between the segments", lib_value, relocate_gap, plain, corrupt_table),
    ("a DT_RELR entry outside the library", lib_value, relr_outside, plain, corrupt_table),
    ("a DT_VERSYM outside the library", os.path.join(WORK, "versioned", "libvalue.so"),
     versym_outside, plain, not_mapped_value),
    ("a GNU hash table with an empty bloom filter", lib_value, empty_bloom, plain,
     not_mapped_value),
]
for what, source, edit, prog, err in CORRUPT:
    e = Elf(open(source, "rb").read())
    edit(e)
    d = os.path.join(WORK, "corrupt", re.sub(r"\W+", "_", what))
    os.makedirs(d)
    for name in ("libtlsgd.so", "libtlsie.so"):  # the TLS programs' other library
        if source != os.path.join(tls, name):
            shutil.copy(os.path.join(tls, name), d)
    path = os.path.join(d, os.path.basename(source))
    with open(path, "wb") as f:
        f.write(e.data)
    want = err.format(prog=prog, lib=path)
    for how, args in (("", [prog]), (" (loader run as a command)", [LIBC, prog])):
        rc, so, se = run(args, {"LD_LIBRARY_PATH": d})
        expect(what + how, (rc, so, "".join(sorted(set(se.splitlines(True))))), 127, "",
               "".join(sorted(set(want.splitlines(True)))))

# The program itself, run by the loader: refused as any corrupt program is.
e = Elf(open(plain, "rb").read())
wrap_offset(e)
bad_prog = os.path.join(WORK, "corrupt", "program")
with open(bad_prog, "wb") as f:
    f.write(e.data)
expect("a program whose PT_LOAD offset + size wraps", run([LIBC, bad_prog]), 1, "",
       f"{LIBC}: {bad_prog}: Not a valid dynamic program\n")

# --- secure mode ---------------------------------------------------------
# qemu-user derives the guest's AT_UID and AT_EUID from its own ids, so a
# qemu started with an effective user id different from the real one runs
# the guest as a set-user-id program would run.  That user reaches only
# what is staged for it in a world-readable folder (the checkout may be
# private); the same staged files run by that user with no change of ids
# show that each library a secure run must ignore was within its reach.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "lib"))
import other_user


def run_as(ids, args, env, stage):
    e = {"PATH": "/usr/bin:/bin", "LANG": "C"}
    guest = []
    for k, v in env.items():
        guest += ["-E", f"{k}={v}"]
    r = subprocess.run([QEMU, "-L", stage.sysroot] + guest + args, capture_output=True, env=e,
                       timeout=60, cwd="/", preexec_fn=other_user.as_user(*ids))
    return r.returncode, r.stdout.decode(errors="replace"), r.stderr.decode(errors="replace")


if os.getuid() == 0:
    with other_user.Stage(SYSROOT) as st:
        s_lib = os.path.dirname(st.copy(os.path.join(lib, "libvalue.so"), "lib/libvalue.so"))
        st.copy(os.path.join(lib, "libvalue_link.so"), "lib/libvalue_link.so")
        s_pre = st.copy(os.path.join(other, "libpre.so"), "other/libpre.so")
        s_plain = st.copy(plain, "plain")
        s_listed = cc(st.path("listed"), "show_value.c", "-L" + s_lib, "-Wl,-rpath," + s_lib,
                      "-lvalue", "-lvalue_link", "-lm", "-lpthread", "-lc")
        os.chmod(s_listed, other_user.READABLE)
        s_origin = st.copy(os.path.join(origin_dir, "prog_RUNPATH"), "origin/bin/prog_RUNPATH")
        st.copy(os.path.join(WORK, "origin", "lib", "libvalue.so"), "origin/lib/libvalue.so")
        secure, plain_ids = (0, other_user.NOBODY), (other_user.NOBODY, other_user.NOBODY)
        for what, args, env, secure_want, plain_want in (
                ("LD_LIBRARY_PATH", [s_plain], {"LD_LIBRARY_PATH": s_lib}, (127, None), (0, "1\n")),
                ("LD_PRELOAD", [s_listed], {"LD_PRELOAD": s_pre}, (0, "1\n"), (0, "3\n")),
                ("the program's $ORIGIN", [s_origin], {}, (127, None), (0, "1\n"))):
            status, out = secure_want
            expect("secure mode ignores " + what, run_as(secure, args, env, st), status, out,
                   err_has=["Error loading shared library libvalue.so"] if status == 127 else ())
            status, out = plain_want
            expect(f"the other user, not in secure mode, reaches and uses {what}",
                   run_as(plain_ids, args, env, st),
                   status, out, "")
else:
    print("secure mode: not run, changing the effective user id needs root")
sys.exit(1 if failures else 0)
