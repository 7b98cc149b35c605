"""Where the benchmark scripts find the library, the peer and the
instruction counter: the qemu-insns tool named by VELA_QEMU_INSNS, else the
one in ../shared/tools beside this checkout, else one on PATH."""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SYSROOT = os.path.join(ROOT, "out", "sysroot")
PEER_PREFIX = "/usr/powerpc-linux-gnu"
_BESIDE = os.path.join(os.path.dirname(ROOT), "shared", "tools", "qemu-insns")
INSNS = os.environ.get("VELA_QEMU_INSNS") or (_BESIDE if os.path.exists(_BESIDE) else "qemu-insns")
