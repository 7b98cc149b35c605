#!/usr/bin/python3
"""Name lookups that need files or a server, vela against the peer C
library:

  bench/resolver.py

- getaddrinfo_hosts: a name on the last line of a 1,000-line hosts file;
  guest instructions per lookup (a run of 200 lookups minus a run of none).
- dns_roundtrip: getaddrinfo of a name a real DNS server (unbound, in a
  network namespace of its own) answers; wall time and system calls per
  lookup (200 lookups, minus none).

bench/run builds single-file benchmarks with the machine's own /etc; these
need files and a server of their own, so this script builds
bench/resolver/lookup.c itself and runs it with a prefix folder.
"""
import os, shutil, subprocess, sys, tempfile, time

from places import INSNS, PEER_PREFIX, ROOT, SYSROOT
N = 200
sys.path.insert(0, os.path.join(ROOT, "tests", "resolver"))
import netns  # noqa: E402

netns.SYSROOT = SYSROOT
netns.enter()


def build(work, peer):
    out = os.path.join(work, "peer-lookup" if peer else "vela-lookup")
    src = os.path.join(ROOT, "bench", "resolver", "lookup.c")
    cmd = (["powerpc-linux-gnu-gcc", "-O2", "-static"] if peer else
           [os.path.join(ROOT, "bin", "vela-cc"), "-O2", "-static"]) + ["-o", out, src]
    subprocess.run(cmd, check=True, capture_output=True)
    return out


def prefix(work, peer, files):
    d = os.path.join(work, ("peer" if peer else "vela") + "-prefix")
    os.makedirs(os.path.join(d, "etc"), exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(d, "etc", name), "w") as f:
            f.write(text)
    for sub in ("lib", "usr"):
        if not os.path.lexists(os.path.join(d, sub)):
            os.symlink(os.path.join(PEER_PREFIX if peer else SYSROOT, sub), os.path.join(d, sub))
    return d


def insns(binary, pre, args):
    with tempfile.NamedTemporaryFile(mode="r") as f:
        env = dict(os.environ, QEMU_LD_PREFIX=pre, QEMU_INSNS_OUT=f.name)
        r = subprocess.run([INSNS, binary] + args, env=env, capture_output=True)
        if r.returncode:
            raise RuntimeError(f"{binary} {args}: status {r.returncode}")
        text = open(f.name).read() or r.stderr.decode()
    return int(text.split("guest-instructions")[1].split()[0])


def wall_and_calls(binary, pre, args):
    env = dict(os.environ, QEMU_LD_PREFIX=pre)
    t = time.perf_counter()
    r = subprocess.run(["qemu-ppc", "-L", pre, binary] + args, env=env, capture_output=True)
    wall = time.perf_counter() - t
    if r.returncode:
        raise RuntimeError(f"{binary} {args}: status {r.returncode}")
    env["QEMU_STRACE"] = "1"
    r = subprocess.run(["qemu-ppc", "-L", pre, binary] + args, env=env, capture_output=True)
    calls = sum(1 for l in r.stderr.decode(errors="replace").splitlines() if l.split(" ", 1)[0].isdigit())
    return wall, calls


work = tempfile.mkdtemp(prefix="vela-bench-resolver-")
hosts = "127.0.0.1 localhost\n" + "".join(f"10.{i // 250}.{i % 250}.1 host-{i:04d}.example host-{i:04d}\n"
                                          for i in range(999)) + "192.0.2.99 last.example last\n"
files = {"hosts": hosts, "nsswitch.conf": "hosts: files dns\nservices: files\n",
         "resolv.conf": "nameserver 127.0.0.2\noptions timeout:2 attempts:2\n",
         "services": "http 80/tcp\n"}
print(f"{'benchmark':22} {'vela':>12} {'peer':>12} {'ratio':>6}")
bins = {peer: build(work, peer) for peer in (False, True)}
pres = {peer: prefix(work, peer, files) for peer in (False, True)}
per = {}
for peer in (False, True):
    per[peer] = (insns(bins[peer], pres[peer], ["last", str(N)]) - insns(bins[peer], pres[peer], ["last", "0"])) / N
print(f"{'getaddrinfo_hosts':22} {per[False]:12.0f} {per[True]:12.0f} {per[False] / per[True]:6.2f}   instructions per lookup")

zone = "$ORIGIN .\n$TTL 300\n. SOA ns.test. admin.test. 1 3600 600 86400 300\n. NS ns.test.\nns.test. A 127.0.0.2\nwww.test. A 192.0.2.10\n"
files["hosts"] = "127.0.0.1 localhost\n"
files["nsswitch.conf"] = "hosts: dns\nservices: files\n"
pres = {peer: prefix(work, peer, files) for peer in (False, True)}
server = netns.start_unbound(work, ["127.0.0.2"], {".": zone}, own=["test."])
try:
    res = {}
    for peer in (False, True):
        w1, c1 = wall_and_calls(bins[peer], pres[peer], ["www.test", str(N)])
        w0, c0 = wall_and_calls(bins[peer], pres[peer], ["www.test", "0"])
        res[peer] = ((w1 - w0) / N * 1e6, (c1 - c0) / N)
    print(f"{'dns_roundtrip':22} {res[False][0]:12.0f} {res[True][0]:12.0f} {res[False][0] / res[True][0]:6.2f}   microseconds per lookup (wall)")
    print(f"{'dns_roundtrip':22} {res[False][1]:12.1f} {res[True][1]:12.1f} {res[False][1] / res[True][1]:6.2f}   system calls per lookup")
finally:
    server.kill()
    shutil.rmtree(work, ignore_errors=True)
