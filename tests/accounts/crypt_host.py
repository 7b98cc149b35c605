#!/usr/bin/env python3
"""crypt against the build machine's libcrypt on random keys and settings
of every format: random key bytes (8-bit ones included, where the bcrypt
variants part) up to each format's limit, random salts of every length the
format reads, random rounds and counts.  A new seed each run (given in the
output; VELA_CRYPT_SEED=N repeats a run).  Cases the host rejects are left
out: they are outside what both implementations accept."""
import ctypes, ctypes.util, os, random, subprocess, sys

path = ctypes.util.find_library("crypt")
if not path:
    print("SKIP: the build machine has no libcrypt to compare with")
    sys.exit(77)
lib = ctypes.CDLL(path)
lib.crypt.restype = ctypes.c_char_p
lib.crypt.argtypes = [ctypes.c_char_p, ctypes.c_char_p]

seed = int(os.environ.get("VELA_CRYPT_SEED", random.randrange(1 << 32)))
rng = random.Random(seed)
ALPHA = b"./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
BCRYPT = b"./ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"


def key(limit):
    n = rng.choice([0, 1, rng.randrange(limit + 1), limit, limit]) if limit else 0
    pool = rng.choice([range(1, 256), range(0x20, 0x7f), range(0x80, 0x100)])
    return bytes(rng.choice(pool) for _ in range(n))


def salt(alphabet, n):
    return bytes(rng.choice(alphabet) for _ in range(n))


def enc24(v):
    return bytes(ALPHA[v >> (6 * i) & 63] for i in range(4))


def case():
    kind = rng.randrange(6)
    if kind == 0:
        return key(12), salt(ALPHA, 2)
    if kind == 1:
        return key(40), b"_" + enc24(rng.randrange(1, 1500)) + salt(ALPHA, 4)
    if kind == 2:
        return key(300), b"$1$" + salt(ALPHA, rng.randrange(12)) + rng.choice([b"", b"$", b"$x"])
    if kind in (3, 4):
        rounds = rng.choice([b"", b"rounds=%d$" % rng.randrange(1000, 1600)])
        return key(256), b"$%d$" % (5 if kind == 3 else 6) + rounds + salt(ALPHA, rng.randrange(20))
    return key(80), b"$2" + bytes([rng.choice(b"abxy")]) + b"$04$" + salt(BCRYPT, 22)


cases = []
while len(cases) < 240:
    k, s = case()
    h = lib.crypt(k, s)
    if h and not h.startswith(b"*"):
        cases.append((k, s, h))

text = "".join(f"{k.hex()} {s.hex()}\n" for k, s, _ in cases)
r = subprocess.run([os.environ["VELA_QEMU"], "-L", os.environ["VELA_PREFIX"], sys.argv[1]],
                   input=text.encode(), capture_output=True, timeout=600)
got = r.stdout.split(b"\n")
bad = 0
for i, (k, s, h) in enumerate(cases):
    mine = got[i] if i < len(got) else b"(nothing)"
    if mine != h:
        bad += 1
        if bad <= 10:
            print(f"key {k!r} setting {s!r}: vela {mine!r}, host {h!r}")
print(f"seed {seed}: {len(cases)} cases, {bad} differ, status {r.returncode}")
sys.exit(1 if bad or r.returncode else 0)
