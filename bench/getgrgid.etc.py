#!/usr/bin/env python3
"""/etc/group of the getgrgid benchmark: 2,000 groups of up to 12 members."""
import os, sys
with open(os.path.join(sys.argv[1], "group"), "w") as f:
    for i in range(2000):
        members = ",".join(f"user{(i * 7 + k) % 10000:05d}" for k in range(i % 13))
        f.write(f"group{i:04d}:x:{20000 + i}:{members}\n")
