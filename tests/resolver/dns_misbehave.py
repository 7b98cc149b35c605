#!/usr/bin/python3
"""Scripted name servers that misbehave as a real one will not: silence,
SERVFAIL from the first server while the second answers, answers with a
wrong ID, from a wrong port or address, for another question, cut in the
middle of a record, with compression pointers that loop or point past the
message, with counts larger than the message, and TCP answers whose
length prefix lies.  Each case is one run of dns_misbehave.c (the case
name as its argument) with a resolv.conf of its own; the program checks
the outcome and its time, the servers' logs show what was sent when; a lookup cancelled while it waits must leave no socket open."""
import os, socket, struct, sys, threading, time
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import netns

netns.enter()
try:
    import dns.message, dns.rrset  # noqa: E402
except ImportError:
    netns.skip("python3-dnspython is not installed")

A, B, ROGUE = "127.0.0.4", "127.0.0.5", "127.0.0.9"
GOOD, BAD = "192.0.2.1", "6.6.6.6"
log = []  # (time, server, case) for every query received
lock = threading.Lock()


def header(qid, flags, an, qd=1):
    return struct.pack(">HHHHHH", qid, flags, qd, an, 0, 0)


def a_record(addr, owner=b"\xc0\x0c"):
    return owner + struct.pack(">HHIH", 1, 1, 300, 4) + socket.inet_aton(addr)


def answer(q, addr=GOOD, qid=None, name=None):
    """A well-formed answer to q (bytes): one A record for A queries, none
    otherwise; qid and name change the ID and the question."""
    m = dns.message.from_wire(q)
    r = dns.message.make_response(m)
    if name is not None:
        r.question = [dns.rrset.RRset(dns.name.from_text(name), 1, 1)]
    if m.question[0].rdtype == 1:
        r.answer.append(dns.rrset.from_text(r.question[0].name, 300, "IN", "A", addr))
    w = bytearray(r.to_wire())
    if qid is not None:
        w[0:2] = struct.pack(">H", qid)
    return bytes(w)


def qtype(q):
    return dns.message.from_wire(q).question[0].rdtype


def crafted(q, kind):
    """Malformed answers, built by hand around the query's question."""
    qid = struct.unpack(">H", q[:2])[0]
    question = q[12:]
    flags = 0x8580
    if qtype(q) != 1:
        return header(qid, flags, 0) + question
    if kind == "truncmid":
        return header(qid, flags, 2) + question + a_record(GOOD) + a_record(GOOD)[:-2]
    if kind == "loop":
        # A CNAME whose target points at itself, then an A record whose
        # owner name points at itself.
        base = 12 + len(question)
        cname_data_at = base + 2 + 10
        cname = b"\xc0\x0c" + struct.pack(">HHIH", 5, 1, 300, 2) + struct.pack(">H", 0xc000 | cname_data_at)
        own_at = base + len(cname)
        return header(qid, flags, 2) + question + cname + a_record(GOOD, struct.pack(">H", 0xc000 | own_at))
    if kind == "pastend":
        return header(qid, flags, 1) + question + a_record(GOOD, b"\xff\xff")
    if kind == "counts":
        return header(qid, flags, 50) + question + a_record(GOOD)
    raise ValueError(kind)


def udp_server(addr):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind((addr, 53))
    other_port = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    other_port.bind((addr, 0))
    rogue = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    if addr == A:
        rogue.bind((ROGUE, 53))
    while True:
        q, peer = s.recvfrom(4096)
        case = str(dns.message.from_wire(q).question[0].name).split(".")[0]
        with lock:
            log.append((time.monotonic(), addr, case))
        threading.Thread(target=respond, args=(s, other_port, rogue, q, peer, case, addr), daemon=True).start()


def respond(s, other_port, rogue, q, peer, case, addr):
    qid = struct.unpack(">H", q[:2])[0]
    if case in ("silent", "cancel"):
        return
    if case == "servfail":
        if addr == A:
            r = bytearray(answer(q, BAD))
            r[3] = (r[3] & 0xf0) | 2
            s.sendto(bytes(r), peer)
        else:
            # Late enough that the SERVFAIL (and its re-send) come first
            # even on a loaded machine.
            time.sleep(1.0)
            s.sendto(answer(q), peer)
        return
    if addr != A:
        return
    decoys = {
        "wrongid": lambda: s.sendto(answer(q, BAD, qid=qid ^ 0x5555), peer),
        "wrongport": lambda: other_port.sendto(answer(q, BAD), peer),
        "wrongaddr": lambda: rogue.sendto(answer(q, BAD), peer),
        "otherq": lambda: s.sendto(answer(q, BAD, name="other.bad."), peer),
    }
    if case == "mapped":
        s.sendto(answer(q), peer)
    elif case in decoys:
        decoys[case]()
        time.sleep(0.2)
        s.sendto(answer(q), peer)
    elif case in ("truncmid", "loop", "pastend", "counts"):
        s.sendto(crafted(q, case), peer)
    elif case.startswith("tcp"):
        r = bytearray(answer(q, BAD))
        r[2] |= 0x02  # TC
        s.sendto(bytes(r), peer)


def tcp_server(addr):
    l = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    l.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    l.bind((addr, 53))
    l.listen(8)
    while True:
        c, _ = l.accept()
        threading.Thread(target=tcp_answer, args=(c,), daemon=True).start()


def tcp_answer(c):
    try:
        n = struct.unpack(">H", c.recv(2, socket.MSG_WAITALL))[0]
        q = c.recv(n, socket.MSG_WAITALL)
        case = str(dns.message.from_wire(q).question[0].name).split(".")[0]
        with lock:
            log.append((time.monotonic(), "tcp", case))
        if case == "tcpgood":
            r = answer(q)
            c.sendall(struct.pack(">H", len(r)) + r)
        elif case == "tcpbig":
            r = answer(q)
            c.sendall(struct.pack(">H", 65535) + r + b"\0" * 100)
        elif case == "tcpshort":
            c.sendall(struct.pack(">H", 5) + answer(q)[:5])
        time.sleep(0.2)
    finally:
        c.close()


for addr in (A, B):
    threading.Thread(target=udp_server, args=(addr,), daemon=True).start()
    threading.Thread(target=tcp_server, args=(addr,), daemon=True).start()
time.sleep(0.3)

# case: (resolv.conf options, servers, longest time the program may take)
CASES = {
    "silent": ("timeout:2 attempts:2", [A], 4.0),
    "cancel": ("timeout:10 attempts:1", [A], 2.0),
    # An IPv6 server first: one IPv6 socket, the IPv4 server reached as
    # ::ffff:127.0.0.4 and its answer recognised by that address.
    "mapped": ("timeout:3 attempts:1", ["::1", A], 3.0),
    "servfail": ("timeout:5 attempts:1", [A, B], 3.0),
    "wrongid": ("timeout:3 attempts:1", [A], 3.0),
    "wrongport": ("timeout:3 attempts:1", [A], 3.0),
    "wrongaddr": ("timeout:3 attempts:1", [A], 3.0),
    "otherq": ("timeout:3 attempts:1", [A], 3.0),
    "truncmid": ("timeout:3 attempts:1", [A], 3.0),
    "loop": ("timeout:3 attempts:1", [A], 3.0),
    "pastend": ("timeout:3 attempts:1", [A], 3.0),
    "counts": ("timeout:3 attempts:1", [A], 3.0),
    "tcpgood": ("timeout:3 attempts:1", [A], 3.0),
    "tcpbig": ("timeout:5 attempts:1", [A], 3.0),
    "tcpshort": ("timeout:5 attempts:1", [A], 3.0),
}
failures = 0
for case, (options, servers, limit) in CASES.items():
    conf = "".join(f"nameserver {s}\n" for s in servers) + f"options {options}\n"
    pre = netns.prefix({"resolv.conf": conf, "hosts": "127.0.0.1 localhost\n"})
    start = time.monotonic()
    status, out, took = netns.run(sys.argv[1], [case], pre, timeout=60)
    with lock:
        seen = [(t - start, srv) for t, srv, c in log if c == case]
    ok = status == 0 and took < limit + 1.5  # qemu start-up and a loaded machine
    if case == "silent":
        # Sent at once and again after timeout/attempts, and not after.
        times = [t for t, srv in seen if srv == A]
        ok = ok and len(times) == 2 and 0.8 < times[1] - times[0] < 1.6
    if case == "servfail":
        # Re-sent at once to the failing server, a bounded number of times.
        times = [t for t, srv in seen if srv == A]
        ok = ok and 2 <= len(times) <= 6
    if case.startswith("tcp"):
        ok = ok and any(srv == "tcp" for _, srv in seen)
    print(f"{'ok  ' if ok else 'FAIL'} {case}: status {status}, {took:.2f} s, queries at "
          + ", ".join(f"{t:.2f}@{srv}" for t, srv in seen))
    if not ok:
        print("  " + out.replace("\n", "\n  "))
        failures += 1
sys.exit(1 if failures else 0)
