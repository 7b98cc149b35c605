#!/usr/bin/python3
"""Interfaces in a fresh network namespace, where lo is interface 1 with
127.0.0.1/8 and ::1/128, and further addresses the driver gives lo (one
with a broadcast address, one with a label of its own, one IPv6);
interfaces.c checks what the library reports."""
import os, subprocess, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import netns

netns.enter()
more = subprocess.run("ip addr add 192.0.2.7/24 brd 192.0.2.255 dev lo && "
                      "ip addr add 198.51.100.9/26 dev lo label lo:x && "
                      "ip -6 addr add 2001:db8::7/64 dev lo nodad",
                      shell=True, capture_output=True, text=True)
if more.returncode:
    sys.exit("cannot add addresses to lo: " + more.stderr)
status, out, _ = netns.run(sys.argv[1], ["qemu-user"], netns.prefix({}), timeout=60)
print(out, end="")
sys.exit(status)
