#!/usr/bin/python3
"""Runs files_fuzz.c with a prefix folder of its own in a temporary
folder: the program rewrites the prefix's /etc/hosts and /etc/services,
which must never be the machine's or the source tree's fixture files (a
test machine would mount a fixture folder itself)."""
import os, shutil, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import netns

pre = netns.prefix({
    "hosts": "# vela files_fuzz fixture\n127.0.0.1 localhost\n",
    "services": "http 80/tcp\n",
    "resolv.conf": "# A time-out of 0: no name server is ever asked.\noptions timeout:0\n",
})
try:
    status, out, _ = netns.run(sys.argv[1], [], pre, timeout=600)
    print(out, end="")
    sys.exit(status)
finally:
    shutil.rmtree(pre, ignore_errors=True)
