#!/usr/bin/env python3
"""Runs cache_replies against a scripted cache daemon that misbehaves on
purpose, in a private namespace (see cache_env.py) where no real daemon
runs.  The key of each request picks the reply: right ones in either byte
order (a daemon of the other order drops what it cannot read, as the real
one does), sent whole or a byte at a time, and wrong ones: lengths that
are zero, too large or wrap, replies cut short, a name or id other than
the key's, a version other than 2, strings without their NUL.

  cache_replies.py PROGRAM       the driver
  cache_replies.py --serve       the server (run by the driver)"""
import os, random, socket, struct, sys, tempfile, time
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cache_env as ce

HERE = os.path.dirname(os.path.abspath(__file__))


def user_reply(o, name, uid=5001, gid=5002, strings=None, lens=None, version=2, found=1):
    """A user reply; with `lens`, only a header announcing those lengths."""
    b = [x.encode() for x in (strings or [name + "\0", "x\0", "Scripted\0", "/home/ok\0", "/bin/sh\0"])]
    L = lens if lens is not None else [len(x) for x in b]
    head = struct.pack(o + "9I", version, found, L[0], L[1], uid, gid, L[2], L[3], L[4])
    return head if lens is not None else head + b"".join(b)


def u32(o, *v):
    return struct.pack(o + "%dI" % len(v), *[x & 0xffffffff for x in v])


def group_reply(o, name, gid=6001, members=("m1", "member-two", "m3"), lens=None, count=None, body=None):
    names = [name.encode() + b"\0", b"x\0"]
    mem = [m.encode() + b"\0" for m in members]
    ml = lens if lens is not None else [len(m) for m in mem]
    n = count if count is not None else len(ml)
    head = struct.pack(o + "6i", 2, 1, len(names[0]), len(names[1]), gid, n) + u32(o, *ml)
    return head + (body if body is not None else b"".join(names) + b"".join(mem))


def mutated(r, seed):
    """A right reply with a few of its bytes (most often in the header)
    changed, maybe cut short or with bytes after it."""
    rnd = random.Random(seed)
    b = bytearray(r)
    for _ in range(rnd.randint(1, 4)):
        at = rnd.randrange(min(len(b), 48) if rnd.random() < 0.7 else len(b))
        b[at] = rnd.choice([0, 1, 0xff, 0x7f, 0x80, rnd.randrange(256)])
    if rnd.random() < 0.3:
        del b[rnd.randrange(len(b)):]
    if rnd.random() < 0.2:
        b += bytes(rnd.randrange(256) for _ in range(rnd.randrange(1, 64)))
    return bytes(b)


def reply_for(kind, key, o):
    """The bytes to send, or None to close at once; a list means send it
    a byte at a time."""
    if key.startswith("fuzz-"):
        seed = int(key[5:])
        right = user_reply(o, key) if kind in (0, 1) else group_reply(o, key)
        return mutated(right, seed * 4 + kind)
    if kind in (0, 1):
        if key == "5001":
            return user_reply(o, "ok-user")
        if key == "5009":
            return user_reply(o, "ok-user", uid=5010)
        if key in ("ok-user", "le-user"):
            return user_reply(o, key)
        if key == "chunked":
            return list(user_reply(o, key))
        if key == "zerolen":
            return user_reply(o, key, strings=["zerolen\0", "x\0", "", "/\0", "/bin/sh\0"])
        if key == "hugelen":
            return user_reply(o, key, lens=[8, 2, 0x7fffffff, 2, 8])
        if key == "biglen":
            return user_reply(o, key, lens=[0x1ffffffe] * 5)
        if key == "shortbody":
            return user_reply(o, key)[:36 + 10]
        if key == "shorthead":
            return user_reply(o, key)[:5]
        if key == "mismatch":
            return user_reply(o, "someone-else")
        if key == "version3":
            return user_reply(o, key, version=3)
        if key == "nonul":
            return user_reply(o, key, strings=["nonul\0", "x\0", "gecos!", "/\0", "/bin/sh\0"])
        if key == "innernul":
            return user_reply(o, key, strings=["innernul\0", "x\0", "a\0b\0", "/\0", "/bin/sh\0"])
        if key == "notfound":
            return struct.pack(o + "9i", 2, 0, 0, 0, 0, 0, 0, 0, 0)
        return None
    if kind in (2, 3):
        if key == "6001":
            return group_reply(o, "ok-group")
        if key == "6009":
            return group_reply(o, "ok-group", gid=6010)
        if key in ("ok-group", "le-group"):
            return group_reply(o, key)
        if key == "nomembers":
            return group_reply(o, key, members=())
        if key == "memzero":
            return group_reply(o, key, lens=[3, 0, 3], body=b"memzero\0x\0m1\0m3\0")
        if key == "memsplit":
            return group_reply(o, key, lens=[3, 3], body=b"memsplit\0x\0ab\0\0\0c")
        if key == "memwrap":
            return group_reply(o, key, lens=[0xffffffff, 3], body=b"memwrap\0x\0")
        if key == "hugecount":
            return group_reply(o, key, lens=[], count=0x7fffffff, body=b"")
        if key == "shortcount":
            return group_reply(o, key, lens=[3, 3], count=5, body=b"")
        if key == "grp-mismatch":
            return group_reply(o, "other-group")
        return None
    if kind == 15:
        if key in ("gl-user", "le-gl"):
            return struct.pack(o + "3i", 2, 1, 3) + u32(o, 7001, 7002, 100)
        if key == "gl-short":
            return struct.pack(o + "3i", 2, 1, 3) + u32(o, 7001)
        if key == "gl-notfound":
            return struct.pack(o + "3i", 2, 0, 0)
        return None
    return None


def serve():
    srv = socket.socket(socket.AF_UNIX)
    srv.bind(ce.SOCKET)
    srv.listen(8)
    while True:
        c, _ = srv.accept()
        with c:
            data = b""
            while len(data) < 12:
                more = c.recv(12 - len(data))
                if not more:
                    break
                data += more
            if len(data) < 12:
                continue
            # The request's own byte order: the one in which it reads as a
            # version-2 request.
            for o in (">", "<"):
                version, kind, keylen = struct.unpack(o + "3i", data)
                if version == 2 and 0 < keylen <= 257:
                    break
            else:
                continue
            key = b""
            while len(key) < keylen:
                more = c.recv(keylen - len(key))
                if not more:
                    break
                key += more
            key = key.rstrip(b"\0").decode(errors="replace")
            if key == "quit":
                # The socket file stays, nobody listens: connections are refused.
                srv.close()
                c.close()
                while True:
                    time.sleep(60)
            # This daemon's byte order: little-endian for keys that say so.
            mine = "<" if key.startswith("le-") else ">"
            if o != mine:
                continue
            r = reply_for(kind, key, o)
            if r is None:
                continue
            try:
                if isinstance(r, list):
                    for b in r:
                        c.sendall(bytes([b]))
                        time.sleep(0.002)
                else:
                    c.sendall(r)
            except OSError:
                pass


if len(sys.argv) > 1 and sys.argv[1] == "--serve":
    serve()
    sys.exit(0)

prog = os.path.abspath(sys.argv[1])
ce.need_namespace()
fixture = {n: open(os.path.join(HERE, "replies_root", "etc", n)).read() for n in ("passwd", "group")}
with tempfile.TemporaryDirectory() as work:
    prefix = ce.make_prefix(work, fixture)
    r = ce.run_in_namespace(f"{sys.executable} {os.path.abspath(__file__)} --serve", ce.qemu(prefix, prog, ["run"]))
print((r.stdout + r.stderr).decode(errors="replace"))
sys.exit(77 if r.returncode == 77 else 1 if r.returncode else 0)
