#!/usr/bin/env python3
"""Runs daemon_lookup against the machine's own cache daemon: Debian's
unscd, started here (as root, in a private namespace) unless one already
runs.  The program's /etc files lack the machine accounts it is asked
for, so it must find them through the daemon; the expected records are
the machine's, as Python reads them."""
import grp, os, pwd, sys, tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cache_env as ce

HERE = os.path.dirname(os.path.abspath(__file__))
PROG = os.path.abspath(sys.argv[1])
NSCD = "/usr/sbin/nscd"

fixture = {n: open(os.path.join(HERE, "daemon_root", "etc", n)).read() for n in ("passwd", "group")}
file_users = {l.split(":")[0] for l in fixture["passwd"].splitlines() if l}
file_groups = {l.split(":")[0] for l in fixture["group"].splitlines() if l}


def pick(names, have):
    for n in names:
        if n not in have:
            return n
    return None


users = [p.pw_name for p in pwd.getpwall()]
groups = [g.gr_name for g in grp.getgrall()]
user = pick(["daemon"] + users, file_users)
group = pick(["nogroup"] + groups, file_groups)
if not user or not group:
    ce.skip("the machine has no account that the fixture lacks")
p = pwd.getpwnam(user)
g = grp.getgrnam(group)
args = [p.pw_name, str(p.pw_uid), str(p.pw_gid), p.pw_gecos, p.pw_dir, p.pw_shell,
        g.gr_name, str(g.gr_gid), ",".join(g.gr_mem)]

# A machine user in some supplementary group, for getgrouplist: the
# daemon's groups are added to those of the file.  The fixture gets a
# group "alsofile" that lists the user, which only the file knows, and,
# when the user has two groups or more, a group "filewins" with the gid of
# the first but without the user: the file's view of a group wins over
# the daemon's.
member = next((m for gr in grp.getgrall() for m in gr.gr_mem
               if m not in file_users and m in users), None)
if member:
    base = pwd.getpwnam(member).pw_gid
    supplementary = [x for x in os.getgrouplist(member, base) if x != base]
    dropped = supplementary[0] if len(supplementary) > 1 else None
    fixture["group"] += f"filewins:x:{dropped}:\n" if dropped is not None else ""
    fixture["group"] += f"alsofile:x:4100:nobody-else,{member}\n"
    want = [base, 4100] + [x for x in supplementary if x != dropped]
    args += [member, str(base), ",".join(map(str, want))]
else:
    args += ["-", "0", ""]

with tempfile.TemporaryDirectory() as work:
    prefix = ce.make_prefix(work, fixture)
    program = ce.qemu(prefix, PROG, args)
    if ce.daemon_running():
        import subprocess
        r = subprocess.run(program, capture_output=True, timeout=120)
    else:
        ce.need_namespace()
        if not os.access(NSCD, os.X_OK):
            ce.skip(f"no cache daemon runs and {NSCD} (Debian's unscd) is not installed")
        r = ce.run_in_namespace(f"{NSCD} -d >/dev/null 2>&1", program)
out = (r.stdout + r.stderr).decode(errors="replace")
print(out)
if r.returncode == 77:
    sys.exit(77)
sys.exit(1 if r.returncode else 0)
