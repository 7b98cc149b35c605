"""Running a test program as another user.

qemu-user gives the guest its own real and effective ids in the auxiliary
vector, so qemu started with another effective user runs the guest as a
set-user-id program would run.  That user (nobody) must then reach
everything qemu opens: the program, its libraries and the sysroot's
loader.  A checkout may lie in a private folder (root's home is mode
0700), so what such a run needs is staged in a world-readable temporary
folder.
"""
import os, shutil, stat, subprocess, tempfile

NOBODY = 65534
READABLE = stat.S_IRWXU | stat.S_IRGRP | stat.S_IXGRP | stat.S_IROTH | stat.S_IXOTH


class Stage:
    """A world-readable folder under /tmp with a copy of the sysroot's loader
    and shared libraries (in their places, links kept) at .sysroot."""

    def __init__(self, sysroot):
        # /tmp itself, not TMPDIR: TMPDIR may be as private as the checkout.
        self.root = tempfile.mkdtemp(prefix="vela-other-user-", dir="/tmp")
        os.chmod(self.root, READABLE)
        self.sysroot = self.path("sysroot")
        for sub in ("lib", os.path.join("usr", "lib")):
            src = os.path.join(sysroot, sub)
            for name in os.listdir(src):
                if name.endswith(".so") or ".so." in name:
                    self.copy(os.path.join(src, name), os.path.join("sysroot", sub, name))

    def path(self, rel):
        """The absolute name of rel inside the stage, its folders made readable."""
        full = os.path.join(self.root, rel)
        d = os.path.dirname(full)
        os.makedirs(d, exist_ok=True)
        while d != self.root:
            os.chmod(d, READABLE)
            d = os.path.dirname(d)
        return full

    def copy(self, src, rel):
        """Copies src (a symbolic link stays one) to rel; returns the new name."""
        dst = self.path(rel)
        if os.path.islink(src):
            os.symlink(os.readlink(src), dst)
        else:
            shutil.copyfile(src, dst)
            os.chmod(dst, READABLE)
        return dst

    def close(self):
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def as_user(real, effective):
    """A preexec_fn that gives the child these real and effective user ids
    (the saved one stays root, so that the effective one could come back)."""
    return lambda: os.setresuid(real, effective, 0)
