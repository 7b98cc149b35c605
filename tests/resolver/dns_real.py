#!/usr/bin/python3
"""Lookups through a real DNS server: unbound, authoritative for a root
zone of test names, on 127.0.0.2 in a network namespace of this test's
own.  The test program (dns_real.c) checks the answers."""
import os, sys, tempfile
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import netns

netns.enter()

BIG = "".join(f"big A 198.51.100.{i}\n" for i in range(1, 61))
ROOT_ZONE = f"""$ORIGIN .
$TTL 300
. SOA ns.test. admin.test. 1 3600 600 86400 300
. NS ns.test.
$ORIGIN test.
ns A 127.0.0.2
www A 192.0.2.10
www AAAA 2001:db8::10
v4only A 192.0.2.11
v6only AAAA 2001:db8::11
alias CNAME alias2
alias2 CNAME www
nodata TXT "nothing here"
host.sub A 192.0.2.20
{BIG}
$ORIGIN 2.0.192.in-addr.arpa.
10 PTR www.test.
$ORIGIN 8.b.d.0.1.0.0.2.ip6.arpa.
0.1.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0 PTR www.test.
"""

work = tempfile.mkdtemp(prefix="vela-unbound-")
server = netns.start_unbound(work, ["127.0.0.2"], {".": ROOT_ZONE},
                             own=["test.", "2.0.192.in-addr.arpa.", "8.b.d.0.1.0.0.2.ip6.arpa."])
try:
    pre = netns.prefix({
        "resolv.conf": "# the test's server\nnameserver 127.0.0.2\nsearch sub.test test\noptions timeout:3 attempts:2\n",
        "hosts": "127.0.0.1 localhost\n192.0.2.99 fromhosts.test\n",
        "services": "http 80/tcp\n",
    })
    status, out, _ = netns.run(sys.argv[1], [], pre, timeout=120)
    print(out, end="")
    sys.exit(status)
finally:
    server.kill()
    server.wait()
