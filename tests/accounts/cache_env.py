"""Shared by the drivers of the cache-daemon tests.

A program under qemu-user reaches the daemon's socket at its real path:
qemu lays the prefix over the file system for the calls that name files,
but not for the address of connect().  So a test that needs its own
daemon (the machine's unscd, or a scripted one) runs it and the program
inside a private mount and pid namespace, with a fresh tmpfs on /run
(where /var/run points): the machine's /run is never touched, no other
test sees the socket, and when the namespace's first process ends the
kernel ends every process left in it."""
import os, shutil, socket, subprocess, sys, tempfile

SOCKET = "/var/run/nscd/socket"


def skip(why):
    print("SKIP: " + why)
    sys.exit(77)


def need_namespace():
    if os.geteuid() != 0:
        skip("needs root for a private mount namespace")
    if not shutil.which("unshare"):
        skip("unshare (util-linux) is not installed")
    r = subprocess.run(["unshare", "--mount", "--pid", "--fork", "true"], capture_output=True)
    if r.returncode:
        skip("cannot make a mount and pid namespace: " + r.stderr.decode(errors="replace").strip())


def daemon_running():
    """Whether a cache daemon already answers on the machine's socket."""
    with socket.socket(socket.AF_UNIX) as s:
        try:
            s.connect(SOCKET)
            return True
        except OSError:
            return False


def make_prefix(work, etc_files):
    """A qemu prefix: the sysroot's lib and usr, and an etc/ holding the
    given {name: text} files."""
    pre = os.path.join(work, "prefix")
    os.makedirs(os.path.join(pre, "etc"))
    for name, text in etc_files.items():
        with open(os.path.join(pre, "etc", name), "w") as f:
            f.write(text)
    sysroot = os.environ["VELA_SYSROOT"]
    for sub in ("lib", "usr"):
        os.symlink(os.path.join(sysroot, sub), os.path.join(pre, sub))
    return pre


def run_in_namespace(server, program, timeout=120):
    """Runs the shell command `server` in the background inside a new
    namespace, waits for it to listen on the socket, then runs `program`
    (an argument list) there; returns the CompletedProcess of the whole."""
    script = ("mount -t tmpfs tmpfs /run && mkdir -p /run/nscd || exit 99\n"
              f"{server} &\n"
              "i=0; while [ ! -S " + SOCKET + " ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i+1)); done\n"
              "[ -S " + SOCKET + " ] || { echo 'the server did not start'; exit 98; }\n"
              '"$@"\n')
    return subprocess.run(["unshare", "--mount", "--pid", "--fork", "sh", "-c", script, "sh"] + program,
                          capture_output=True, timeout=timeout)


def qemu(prefix, prog, args):
    return [os.environ.get("VELA_QEMU", "qemu-ppc"), "-L", prefix, prog] + args
