"""What the resolver drivers share: a network namespace of the test's own
(so that port 53 on 127.0.0.x is free and nothing of the machine's network
is touched), a prefix folder with fixture etc/ files for qemu-ppc, runs of
the test program, and a real DNS server (unbound) serving a zone.

A driver calls enter() first: it re-runs the driver under `unshare -n`
and brings lo up there; without the right to do that the test skips.
"""
import os, shutil, socket, subprocess, sys, tempfile, time

QEMU = os.environ.get("VELA_QEMU", "qemu-ppc")
SYSROOT = os.environ.get("VELA_SYSROOT", "")
HERE = os.path.dirname(os.path.abspath(__file__))


def skip(why):
    print("SKIP: " + why)
    sys.exit(77)


def enter():
    if os.environ.get("VELA_IN_NETNS") != str(os.getpid()):
        if not shutil.which("unshare"):
            skip("unshare(1) is not installed")
        probe = subprocess.run(["unshare", "-n", "true"], capture_output=True, text=True)
        if probe.returncode:
            skip("no network namespace of our own (run as root): " + probe.stderr.strip())
        env = dict(os.environ)
        # unshare execs the interpreter in place: the pid stays the same.
        r = subprocess.run(["unshare", "-n", "--", "sh", "-c",
                            'VELA_IN_NETNS=$$ exec "$0" "$@"', sys.executable] + sys.argv, env=env)
        sys.exit(r.returncode)
    r = subprocess.run(["ip", "link", "set", "lo", "up"], capture_output=True, text=True)
    if r.returncode:
        skip("cannot bring lo up in a new network namespace: " + r.stderr.strip())


def prefix(files):
    """A prefix folder holding etc/NAME for each NAME: text in files, and
    the sysroot's lib and usr."""
    d = tempfile.mkdtemp(prefix="vela-resolver-")
    os.makedirs(os.path.join(d, "etc"))
    for name, text in files.items():
        with open(os.path.join(d, "etc", name), "w") as f:
            f.write(text)
    for sub in ("lib", "usr"):
        os.symlink(os.path.join(SYSROOT, sub), os.path.join(d, sub))
    return d


def run(binary, args, pre, timeout=60):
    env = {"PATH": "/usr/bin:/bin", "HOME": "/tmp", "LANG": "C", "QEMU_LD_PREFIX": pre}
    t = time.monotonic()
    r = subprocess.run([QEMU, "-L", pre, binary] + list(args), capture_output=True, env=env,
                       timeout=timeout, cwd=os.path.dirname(binary))
    return r.returncode, (r.stdout + r.stderr).decode(errors="replace"), time.monotonic() - t


def wait_udp(addr, port=53, timeout=10.0):
    """Waits until something answers a DNS query for "." on addr."""
    query = bytes.fromhex("abcd01000001000000000000" "00" "0002" "0001")
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.settimeout(0.2)
        try:
            s.sendto(query, (addr, port))
            s.recvfrom(4096)
            return True
        except OSError:
            time.sleep(0.05)
        finally:
            s.close()
    return False


def start_unbound(work, addresses, zones, own=()):
    """unbound serving zones {name: zone text} with authority, on
    addresses port 53.  `own` names the special-use zones (test.,
    documentation reverse zones) that unbound would otherwise answer
    itself.  Returns the process."""
    if not shutil.which("unbound"):
        skip("unbound is not installed")
    conf = ["server:", "  port: 53", '  username: ""', '  chroot: ""', f'  directory: "{work}"',
            f'  pidfile: "{work}/unbound.pid"', "  use-syslog: no", '  logfile: ""', "  verbosity: 0",
            "  do-daemonize: no", "  do-ip6: no", "  access-control: 127.0.0.0/8 allow",
            "  module-config: iterator", "  so-reuseport: no", "  num-threads: 1",
            "  outgoing-range: 16", "  incoming-num-tcp: 8", "  edns-buffer-size: 1232",
            "  auto-trust-anchor-file: \"\"", "  target-fetch-policy: \"0 0 0 0 0\""]
    for a in addresses:
        conf.append(f"  interface: {a}")
    for z in own:
        conf.append(f'  local-zone: "{z}" nodefault')
    for name, text in zones.items():
        path = os.path.join(work, (name.strip(".") or "root") + ".zone")
        with open(path, "w") as f:
            f.write(text)
        conf += ["auth-zone:", f'  name: "{name}"', f'  zonefile: "{path}"', "  for-downstream: yes",
                 "  for-upstream: no", "  fallback-enabled: no"]
    cf = os.path.join(work, "unbound.conf")
    with open(cf, "w") as f:
        f.write("\n".join(conf) + "\n")
    log = open(os.path.join(work, "unbound.log"), "w")
    p = subprocess.Popen(["unbound", "-d", "-c", cf], stdout=log, stderr=subprocess.STDOUT)
    for a in addresses:
        if not wait_udp(a):
            p.kill()
            sys.exit("unbound did not start:\n" + open(os.path.join(work, "unbound.log")).read())
    return p
