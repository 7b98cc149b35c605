# Every `#include "..."` of the library follows the layer order written in
# README.md (between the "layer order" markers): a file includes files of
# its own level or of a lower one.  The order is read from the README, so
# the document and the check cannot drift apart.  The check also plants an
# upward include in a scratch tree and must report it.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
exec python3 - "$root" <<'EOF'
import os, re, sys, tempfile

root = sys.argv[1]
readme = open(os.path.join(root, "README.md")).read()
m = re.search(r"<!-- layer order: begin -->(.*?)<!-- layer order: end -->", readme, re.S)
if not m:
    sys.exit("README.md has no layer-order table")
levels = {}  # path prefix -> (level, what)
for row in m.group(1).splitlines():
    cells = [c.strip() for c in row.strip().strip("|").split("|")]
    if len(cells) == 3 and cells[0].isdigit():
        for path in re.findall(r"`([^`]+)`", cells[2]):
            levels[path] = (int(cells[0]), cells[1].split(":")[0])
if len(levels) < 8:
    sys.exit(f"README.md's layer-order table names only {len(levels)} paths")
folders = sorted({p.split("/")[0] for p in levels})


def level_of(path):
    best = None
    for prefix in levels:
        if (path == prefix or (prefix.endswith("/") and path.startswith(prefix))) and \
                (best is None or len(prefix) > len(best)):
            best = prefix
    return levels[best] if best else None


INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def scan(tree):
    bad = []
    for folder in folders:
        for dirpath, _, files in os.walk(os.path.join(tree, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h", ".S")):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, name), tree)
                if rel.startswith("ppc32/crt/"):
                    continue  # the start files are programs' code, not the library's
                own = level_of(rel)
                if own is None:
                    bad.append(f"{rel}: not placed by the layer order")
                    continue
                text = open(os.path.join(tree, rel), errors="replace").read()
                for inc in INCLUDE.findall(text):
                    target = level_of(inc)
                    if target is None:
                        bad.append(f"{rel}: includes {inc}, which the layer order does not place")
                    elif target[0] > own[0]:
                        bad.append(f"{rel} (level {own[0]}, {own[1]}) includes {inc} "
                                   f"(level {target[0]}, {target[1]})")
    return bad


with tempfile.TemporaryDirectory() as scratch:
    os.makedirs(os.path.join(scratch, "alloc"))
    with open(os.path.join(scratch, "alloc", "plant.cpp"), "w") as f:
        f.write('#include "alloc/heap.h"\n#include "streams/file.h"\n')
    planted = scan(scratch)
ok = len(planted) == 1 and "streams/file.h" in planted[0]
if not ok:
    print("check fault: an upward include planted in alloc/ gave", planted)
bad = scan(root)
for b in bad:
    print(b)
sys.exit(1 if bad or not ok else 0)
EOF
