#!/usr/bin/env python3
"""Driver of timekeeping/zone_sweep: every zone of tzdata, converted by the
library and by Python's zoneinfo from the same files.

Instants per zone: both sides of every transition the zone file lists
(one second before it and the second of it), a sample of random instants
from 1900 to 2100 and instants around 2**31 (the end of 32-bit time).
Every transition is asked for; the random sample is what keeps the run
short (SAMPLES per zone, from a fixed seed so that runs are repeatable).
Compared: the UTC offset, the daylight flag (zoneinfo's dst() non-zero)
and the abbreviation.  mktime of the broken-down result must give the
instant back, or another instant with the same local time and flag (a
repeated local time that the flag cannot tell apart).
"""
import datetime, os, random, struct, subprocess, sys, zoneinfo

QEMU = os.environ["VELA_QEMU"]
PREFIX = os.environ["VELA_PREFIX"]
PROG = os.path.abspath(sys.argv[1])
ZONEINFO = "/usr/share/zoneinfo"
SAMPLES = 40
EPOCH = datetime.datetime(1970, 1, 1, tzinfo=datetime.timezone.utc)
T1900 = -2208988800
T2100 = 4102444800


def transitions(path):
    """The transition times of a TZif file's last data block."""
    data = open(path, "rb").read()
    if data[:4] != b"TZif":
        return []
    def counts(at):
        return struct.unpack(">6l", data[at + 20:at + 44])
    isut, isstd, leap, timecnt, typecnt, charcnt = counts(0)
    if data[4] < ord("2"):
        return list(struct.unpack(f">{timecnt}l", data[44:44 + 4 * timecnt]))
    at = 44 + timecnt * 5 + typecnt * 6 + charcnt + leap * 8 + isstd + isut
    isut, isstd, leap, timecnt, typecnt, charcnt = counts(at)
    return list(struct.unpack(f">{timecnt}q", data[at + 44:at + 44 + 8 * timecnt]))


def expect(tz, t):
    d = (EPOCH + datetime.timedelta(seconds=t)).astimezone(tz)
    return int(d.utcoffset().total_seconds()), int(bool(d.dst())), d.tzname(), d.replace(tzinfo=None)


def main():
    rng = random.Random(20260101)
    zones = sorted(z for z in zoneinfo.available_timezones()
                   if os.path.isfile(os.path.join(ZONEINFO, z)))
    if not zones:
        print("SKIP: no tzdata in " + ZONEINFO)
        return 77
    lines, cases = [], []
    for z in zones:
        tz = zoneinfo.ZoneInfo(z)
        lines.append("Z " + z)
        times = set()
        for t in transitions(os.path.join(ZONEINFO, z)):
            if -(1 << 55) < t < (1 << 55):
                times.update((t - 1, t))
        times.update(rng.randrange(T1900, T2100) for _ in range(SAMPLES))
        times.update((2**31 - 1, 2**31, -2**31, -2**31 - 1, 2**32))
        for t in sorted(times):
            try:
                e = expect(tz, t)
            except (OverflowError, ValueError):
                continue
            lines.append(f"T {t}")
            cases.append((z, tz, t, e))
    env = {"PATH": "/usr/bin:/bin", "LANG": "C", "QEMU_LD_PREFIX": PREFIX}
    r = subprocess.run([QEMU, "-L", PREFIX, PROG], input="\n".join(lines) + "\n", capture_output=True,
                       text=True, env=env, timeout=280)
    if r.returncode:
        print(f"the program ended with status {r.returncode}: {r.stderr}")
        return 1
    out = r.stdout.splitlines()
    if len(out) != len(cases):
        print(f"{len(out)} answers for {len(cases)} instants")
        return 1
    bad = {}
    for (z, tz, t, (off, dst, abbr, wall)), got in zip(cases, out):
        f = got.split()
        problem = None
        if len(f) != 4:
            problem = f"answer {got!r}"
        elif (int(f[0]), int(f[1]), f[2]) != (off, dst, abbr):
            problem = f"{f[0]} {f[1]} {f[2]}, zoneinfo {off} {dst} {abbr}"
        elif int(f[3]) != t:
            m = int(f[3])
            try:
                o = expect(tz, m)
            except (OverflowError, ValueError):
                o = None
            if not o or o[3] != wall or o[1] != dst:
                problem = f"mktime gives {m}"
        if problem:
            bad.setdefault(z, []).append(f"{t}: {problem}")
    for z, msgs in bad.items():
        print(f"{z}: {len(msgs)} wrong, first: {msgs[0]}")
    print(f"{len(zones)} zones, {len(cases)} instants, {sum(map(len, bad.values()))} wrong")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
