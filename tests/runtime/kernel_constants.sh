# Library code takes kernel constants from runtime/kernel (which takes them
# from the public headers, checked against the kernel's own by
# tests/headers/abi.c); it never spells one again.  Rejected outside
# runtime/kernel:
#   - a number with a comment right after it (`0x22 /* private, anonymous */`,
#     `2 // F_SETFD`): a kernel constant written as a literal and explained;
#   - a number passed to a system call that is not 0, 1 or -1 and not a size
#     (flags, ioctl requests, signal numbers: `sys(__NR_ioctl, fd, 0x5401, p)`);
#   - a private constant named after a kernel constant the public headers
#     define (`kMapPrivate`, `kO_CLOEXEC`, `kSigchld` for MAP_PRIVATE, O_CLOEXEC,
#     SIGCHLD).
# The check also plants one fault of each kind in a scratch tree and must
# report each of them, so that it cannot pass by matching nothing.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
exec python3 - "$root" <<'EOF'
import os, re, sys, tempfile

root = sys.argv[1]
# The library's source folders, as the Makefile lists them (ppc32 holds
# assembly and the relocation numbers, not kernel constants).
makefile = open(os.path.join(root, "Makefile")).read()
m = re.search(r"^SRCDIRS\s*:=((?:.*\\\n)*.*)$", makefile, re.M)
FOLDERS = [f for f in m.group(1).replace("\\\n", " ").split() if f != "ppc32"]
if "runtime" not in FOLDERS or "streams" not in FOLDERS:
    sys.exit(f"cannot read SRCDIRS from the Makefile: {FOLDERS}")
EXEMPT = ("runtime/kernel/",)

# Kernel constants the public headers define: the plain names of abi.list.
kernel_names = set()
with open(os.path.join(root, "tests", "headers", "abi.list")) as f:
    for line in f:
        m = re.match(r"([A-Z][A-Z0-9_]*)\s*(\||$)", line)
        if m:
            kernel_names.add(m.group(1))

NUMBER = r"(?<![\w.])(?:0[xX][0-9a-fA-F]+|\d+)[uUlL]*(?![\w.])"
literal_block_comment = re.compile(NUMBER + r"\s*/\*")
literal_line_comment = re.compile(NUMBER + r"\s*[;,)]*\s*//\s*([A-Z][A-Z0-9_]*)")
call = re.compile(r"\b(?:sys|sys_cp|raw_syscall|cancellable_syscall)\s*\(")
private = re.compile(r"\b(?:constexpr|enum)\b[^=;(]*?\bk([A-Z][A-Za-z0-9_]*)\s*(?:=|:|\{)"
                     r"|\bk([A-Z][A-Za-z0-9_]*)\s*=\s*" + NUMBER)


def kernel_name(camel):
    # kMapPrivate -> MAP_PRIVATE, kO_CLOEXEC -> O_CLOEXEC, kSigchld -> SIGCHLD
    if "_" in camel:
        return camel.upper()
    return re.sub(r"(?<=[a-z0-9])(?=[A-Z])", "_", camel).upper()


def strip_strings(text):
    return re.sub(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])\'', '""', text)


def call_arguments(text, start):
    """Top-level arguments of the call whose '(' is at text[start]."""
    depth, args, cur, i = 0, [], "", start
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
            if depth > 1:
                cur += c
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(cur)
                return args
            cur += c
        elif c == "," and depth == 1:
            args.append(cur)
            cur = ""
        else:
            cur += c
        i += 1
    return args


def scan(tree):
    bad = []
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(tree, folder)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(dirpath, name)
                    rel = os.path.relpath(path, tree)
                    if not rel.startswith(EXEMPT):
                        bad += scan_file(rel, strip_strings(open(path, errors="replace").read()))
    return bad


def scan_file(rel, text):
    bad = []
    for n, line in enumerate(text.split("\n"), 1):
        if line.lstrip().startswith(("//", "*", "/*")):
            continue
        m = literal_line_comment.search(line)
        if literal_block_comment.search(line) or (m and m.group(1) in kernel_names):
            bad.append(f"{rel}:{n}: a literal kernel constant with a comment: {line.strip()}")
        for m in private.finditer(line.split("//")[0]):
            camel = m.group(1) or m.group(2)
            if kernel_name(camel) in kernel_names:
                bad.append(f"{rel}:{n}: k{camel} copies {kernel_name(camel)}: {line.strip()}")
    for m in call.finditer(text):
        for a in call_arguments(text, m.end() - 1)[1:]:
            a = a.strip()
            if re.fullmatch(r"-?(?:0[xX][0-9a-fA-F]+|\d+)[uUlL]*", a) and a not in ("0", "1", "-1"):
                n = text.count("\n", 0, m.start()) + 1
                bad.append(f"{rel}:{n}: literal {a} passed to a system call")
    return bad


# One plant per rule; each must be reported exactly once.
PLANTS = [
    "long r = sys(__NR_mmap2, 0, len, PROT_READ, 0x22 /* private, anonymous */, -1, 0);",
    "sys(__NR_fcntl64, fd, F_SETFD, 1);  // FD_CLOEXEC",
    "constexpr int kOwner = 2;   // F_OWNER_PGRP",
    "inline long probe(int fd, void *p) { return sys(__NR_ioctl, fd, 0x5401, p); }",
    "sys(__NR_tkill, tid,\n    6);",
    "constexpr int kMapPrivate = 0x02;",
    "enum : int { kSigchld = SIGCHLD };",
]
missed = []
with tempfile.TemporaryDirectory() as scratch:
    os.makedirs(os.path.join(scratch, "streams"))
    for i, plant in enumerate(PLANTS):
        with open(os.path.join(scratch, "streams", f"plant{i}.cpp"), "w") as f:
            f.write("// a planted fault\n" + plant + "\n")
        found = scan(scratch)
        if len(found) != 1:
            missed.append(f"plant {plant!r} gave {found}")
        os.remove(os.path.join(scratch, "streams", f"plant{i}.cpp"))
for m in missed:
    print("check fault:", m)

bad = scan(root)
for b in bad:
    print(b)
sys.exit(1 if bad or missed else 0)
EOF
