"""The test machine: a real PowerPC Linux kernel under full-system qemu.

run_jobs(jobs, ...) runs programs inside one or more such machines and
returns what each did (exit status or signal, standard output and error).
The host's folders that the programs need are shared into the machine
through 9p at their own paths, so a path means the same file on both sides;
the machine's init (init.c beside this file) takes jobs from a queue on the
share until none is left, and powers off.

The kernel comes from build-kernel (cached outside the source tree), the
init program is built with vela itself, and the initial file system is
written here as a cpio archive with the few entries that are not on a share
(/dev/console for the kernel, the sysroot's shared libraries at /lib and
/usr/lib, a small /etc).
"""
import json, os, shutil, stat, subprocess, time

HERE = os.path.dirname(os.path.abspath(__file__))
# The boards a machine can be.  mac99 with a G4 is the 32-bit machine the
# suite uses; pseries is a 64-bit kernel with four processors that runs the
# same 32-bit programs, so that locks meet real parallelism.  "cpus" is how
# many host processors a machine keeps busy.
BOARDS = {
    "mac99": {"qemu": os.environ.get("VELA_QEMU_SYSTEM", "qemu-system-ppc"), "machine": "mac99",
              "options": ["-cpu", "g4"], "console": "ttyS0", "cpus": 1},
    "pseries": {"qemu": "qemu-system-ppc64", "machine": "pseries", "options": ["-smp", "4"],
                "console": "hvc0", "cpus": 4},
}
# 512 MB: the allocator's tests map a good part of it; the machine only
# takes from the host what the guest touches.
MEMORY_MB = 512
BOOT_SECONDS = 60       # the most a boot may take before the first job ends
GUEST_USER = 1000       # the ordinary user the machine knows by name

PASSWD = "root:x:0:0:root:/root:/bin/sh\nuser:x:%d:%d:user:/tmp:/bin/sh\n" % (GUEST_USER, GUEST_USER)
GROUP = "root:x:0:\ntty:x:5:\nuser:x:%d:\n" % GUEST_USER
HOSTS = "127.0.0.1\tlocalhost\n"


class Job:
    """One program to run: argv[0] is an absolute host path under a share."""

    def __init__(self, argv, env=(), cwd="/", stdin=None, etc=None, user=0, timeout=120, hint=0):
        self.argv, self.env, self.cwd = list(argv), list(env), cwd
        self.stdin, self.etc, self.user, self.timeout = stdin, etc, user, timeout
        self.hint = hint        # the seconds it is expected to take, if known
        # Filled in by run_jobs: "exit"/"signal"/"timeout"/"lost", the number,
        # and the two outputs as bytes.
        self.how, self.code, self.stdout, self.stderr = "lost", None, b"", b""
        self.seconds = None     # how long it ran, by the machine's clock

    def text(self):
        for v in self.argv + self.env + [self.cwd, self.stdin or "", self.etc or ""]:
            if "\n" in v:
                raise ValueError("a job's words cannot hold a newline: %r" % v)
        lines = ["arg " + a for a in self.argv] + ["env " + e for e in self.env]
        lines += ["cwd " + self.cwd, "user %d" % self.user, "timeout %d" % self.timeout]
        if self.stdin:
            lines.append("stdin " + self.stdin)
        if self.etc:
            lines.append("etc " + self.etc)
        return "\n".join(lines) + "\n"


def cpio(entries):
    """A newc cpio archive of (name, mode, data, rdev) entries: data is bytes
    for files, the target for symbolic links; rdev is (major, minor)."""
    out = bytearray()

    def pad(n):
        out.extend(b"\0" * (-n % 4))

    for ino, (name, mode, data, rdev) in enumerate(entries + [("TRAILER!!!", 0, b"", (0, 0))], 1):
        data = data.encode() if isinstance(data, str) else data
        fields = [ino, mode, 0, 0, 1, 0, len(data), 0, 0, rdev[0], rdev[1], len(name) + 1, 0]
        out += b"070701" + b"".join(b"%08x" % f for f in fields) + name.encode() + b"\0"
        pad(len(out))
        out += data
        pad(len(out))
    return bytes(out)


def kernel(board="mac99"):
    """The board's cached kernel (built first when the cache has none)."""
    r = subprocess.run([os.path.join(HERE, "build-kernel"), board], stdout=subprocess.PIPE, text=True)
    if r.returncode:
        raise RuntimeError("the test machine's kernel cannot be built (see the messages above)")
    return r.stdout.strip().splitlines()[-1]


def build_init(cc, out_dir):
    """Builds init with vela (static) and returns its path."""
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, "init")
    cmd = [cc, "-static", "-O2", "-Wall", "-o", path, os.path.join(HERE, "init.c")]
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode:
        raise RuntimeError("the machine's init does not build:\n" + " ".join(cmd) + "\n" + r.stdout + r.stderr)
    return path


def initramfs(init, sysroot, path):
    """Writes the initial file system: init, /dev/console, a small /etc,
    and the sysroot's run-time part (lib/ and usr/lib/ less the archives
    and start files): the loader is then in memory and within reach of
    every user, wherever the sysroot is on the host."""
    d, f, l, c = stat.S_IFDIR | 0o755, stat.S_IFREG, stat.S_IFLNK | 0o777, stat.S_IFCHR | 0o600
    with open(init, "rb") as fh:
        program = fh.read()
    entries = [("dev", d, b"", (0, 0)), ("dev/console", c, b"", (5, 1)),
               ("etc", d, b"", (0, 0)), ("etc/passwd", f | 0o644, PASSWD, (0, 0)),
               ("etc/group", f | 0o644, GROUP, (0, 0)), ("etc/hosts", f | 0o644, HOSTS, (0, 0)),
               ("root", d | 0o700, b"", (0, 0)), ("init", f | 0o755, program, (0, 0))]
    for sub in ("lib", "usr", "usr/lib"):
        entries.append((sub, d, b"", (0, 0)))
        if sub == "usr":
            continue
        for name in sorted(os.listdir(os.path.join(sysroot, sub))):
            src = os.path.join(sysroot, sub, name)
            if os.path.islink(src):
                entries.append((sub + "/" + name, l, os.readlink(src), (0, 0)))
            elif ".so" in name and os.path.isfile(src):
                with open(src, "rb") as fh:
                    entries.append((sub + "/" + name, f | 0o755, fh.read(), (0, 0)))
    with open(path, "wb") as fh:
        fh.write(cpio(entries))


def shares_for(paths):
    """The smallest set of folders that holds every path given."""
    keep = []
    for p in sorted(set(os.path.realpath(p) for p in paths)):
        if not any(p == k or p.startswith(k + "/") for k in keep):
            keep.append(p)
    return keep


def run_jobs(jobs, shares, work, sysroot, cc, machines=1, log=None, vmlinux=None, board="mac99"):
    """Runs every job in up to `machines` machines side by side and fills in
    each job's results (in place; the list returned is in queue order).
    `shares` are host folders that hold everything the jobs name (work is
    added); `work` is a folder for the queue and the machines' logs;
    vmlinux is the kernel (default: kernel()) for the board, one of BOARDS."""
    vmlinux = vmlinux or kernel(board)
    shutil.rmtree(work, ignore_errors=True)
    queue = os.path.join(work, "queue")
    os.makedirs(queue)
    init = build_init(cc, os.path.join(work, "init.d"))
    rd = os.path.join(work, "initramfs.cpio")
    initramfs(init, sysroot, rd)
    # The machines take jobs in queue order: the longest first, so that no
    # machine is left with a long one at the end while the others are idle.
    # How long a program took last time is kept beside the work folder;
    # a program not seen before goes by the caller's hint.
    times_file = work.rstrip("/") + ".times"
    try:
        with open(times_file) as fh:
            times = json.load(fh)
    except (OSError, ValueError):
        times = {}
    jobs = sorted(jobs, key=lambda j: -times.get(j.argv[0], j.hint))
    for i, j in enumerate(jobs):
        os.makedirs(os.path.join(queue, str(i)))
        with open(os.path.join(queue, str(i), "job"), "w") as fh:
            fh.write(j.text())
    shares = shares_for(list(shares) + [work])
    share_arg = ",".join("host%d=%s" % (i, p) for i, p in enumerate(shares))
    for s in shares:
        if "," in s or " " in s or "=" in s:
            raise RuntimeError("a shared folder's path cannot hold ',', '=' or a space: " + s)
    b = BOARDS[board]
    cmd = [b["qemu"], "-M", b["machine"], "-m", str(MEMORY_MB), "-nographic", "-no-reboot", "-vga", "none",
           "-nic", "none"] + b["options"] + ["-kernel", vmlinux, "-initrd", rd, "-append",
           "console=%s panic=-1 quiet VELA_SHARES=%s VELA_QUEUE=%s" % (b["console"], share_arg, queue)]
    for i, p in enumerate(shares):
        cmd += ["-fsdev", "local,id=fs%d,path=%s,security_model=none" % (i, p),
                "-device", "virtio-9p-pci,fsdev=fs%d,mount_tag=host%d" % (i, i)]
    machines = max(1, min(machines, len(jobs)))
    # No single job may run past its own time-out, so a machine that shows
    # no progress for longer than the largest one, plus a boot, is stuck.
    patience = BOOT_SECONDS + max([j.timeout for j in jobs] + [0]) + 30
    procs = []
    for m in range(machines):
        out = open(os.path.join(work, "machine%d.log" % m), "wb")
        procs.append(subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT))
        out.close()
    done, last, last_change = 0, -1, time.monotonic()
    while any(p.poll() is None for p in procs):
        done = sum(os.path.exists(os.path.join(queue, str(i), "status")) for i in range(len(jobs)))
        if done != last:
            last, last_change = done, time.monotonic()
        elif time.monotonic() - last_change > patience:
            for p in procs:
                if p.poll() is None:
                    p.kill()
            if log:
                log("the test machines made no progress for %d s; stopped them" % patience)
            break
        time.sleep(0.2)
    for p in procs:
        p.wait()
    for i, j in enumerate(jobs):
        d = os.path.join(queue, str(i))
        try:
            with open(os.path.join(d, "status")) as fh:
                words = fh.read().split()
        except FileNotFoundError:
            words = ["lost"]
        j.how = words[0] if words else "lost"
        j.code = int(words[1]) if len(words) > 1 and words[1].isdigit() else None
        try:
            j.seconds = times[j.argv[0]] = float(words[2])
        except (IndexError, ValueError):
            pass
        if j.how == "lost" or j.how.startswith("error"):
            j.how = "lost"
            j.stderr = ("the machine did not finish the job (%s; logs in %s)\n"
                        % (" ".join(words) or "no status", work)).encode()
            continue
        for name in ("stdout", "stderr"):
            try:
                with open(os.path.join(d, name), "rb") as fh:
                    setattr(j, name, fh.read())
            except FileNotFoundError:
                pass
    with open(times_file, "w") as fh:
        json.dump(times, fh, indent=0, sort_keys=True)
    return jobs
