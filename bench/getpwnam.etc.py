#!/usr/bin/env python3
"""/etc/passwd of the getpwnam benchmark: 10,000 users."""
import os, sys
with open(os.path.join(sys.argv[1], "passwd"), "w") as f:
    f.write("root:x:0:0:root:/root:/bin/sh\n")
    for i in range(1, 10000):
        f.write(f"user{i:05d}:x:{10000 + i}:{10000 + i}:User {i},Room {i % 97},,:/home/user{i:05d}:/bin/sh\n")
