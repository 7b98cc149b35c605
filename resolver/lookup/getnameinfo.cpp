// getnameinfo: the host from /etc/hosts, then a PTR query; the service
// from /etc/services; numeric forms otherwise.
#include "resolver/address/text.h"
#include "resolver/dns/message.h"
#include "resolver/interfaces/interfaces.h"
#include "resolver/lookup/lookup.h"
#include "streams/file.h"
#include <arpa/inet.h>
#include <errno.h>
#include <net/if.h>
#include <netdb.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {

// Turns a socket address into host and service text. getnameinfo first brings the address into a
// 16-byte form, IPv4 as mapped, so that one comparison serves both families in name_from_hosts. If
// the hosts file has no match it sends the PTR query built from reverse_name, and if that fails
// too it prints the number. The service is looked up separately in service_from_file, with the
// port number as its fallback. Results are built in local buffers and copied out only when they
// fit.
constexpr unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
// The longest query, for IPv6, takes 12 bytes of header, 74 of encoded name and 4 of type and
// class, 90 in all.
constexpr int kPtrQuery = 96;
constexpr int kPtrAnswer = 512;
constexpr size_t kReverseName = 80;  // 32 nibbles as "x." and "ip6.arpa"
constexpr size_t kMaxServiceName = 31;

// The reverse name: d.c.b.a.in-addr.arpa, or the 32 nibbles of an IPv6
// address from the last, then ip6.arpa.
void reverse_name(char *out, const unsigned char *a, int family)
{
    constexpr char kHex[] = "0123456789abcdef";
    if (family == AF_INET) {
        char *p = out;
        for (int i = 3; i >= 0; i--) {
            p = put_decimal_byte(p, a[i]);
            *p++ = '.';
        }
        strcpy(p, "in-addr.arpa");
        return;
    }
    char *p = out;
    // Low nibble before high: an address beginning 0x20 0x01 ends as 1.0.0.2.ip6.arpa. That makes
    // 64 characters, 8 for the suffix and a NUL: 73 of the 80 bytes.
    for (int i = 15; i >= 0; i--) {
        *p++ = kHex[a[i] & 15];
        *p++ = '.';
        *p++ = kHex[a[i] >> 4];
        *p++ = '.';
    }
    strcpy(p, "ip6.arpa");
}

// The first name of the hosts line whose address is a (16 bytes, IPv4 in
// mapped form) with the scope id.
bool name_from_hosts(char *out, const unsigned char *a, uint32_t scope)
{
    File record;
    unsigned char array[kFileStreamBuffer];
    char line[kHostsLine];
    File *f = open_caller_buffer(kHostsPath, &record, array, sizeof array);
    if (!f)
        return false;
    bool found = false;
    while (!found && read_line(f, line, sizeof line)) {
        if (char *h = strchr(line, '#'))
            *h = 0;
        char *word = line;
        while (is_blank((unsigned char)*word))
            word++;
        char *p = word;
        while (*p && !is_blank((unsigned char)*p))
            p++;
        if (!*p)
            continue;
        *p++ = 0;
        AddressRecord r;
        if (parse_literal(&r, word, AF_UNSPEC) != 1)
            continue;
        if (r.family == AF_INET) {
            // The four bytes move to the end before the prefix is written over their old place.
            memmove(r.addr + 12, r.addr, 4);
            memcpy(r.addr, kMapped, 12);
        }
        if (memcmp(r.addr, a, 16) || r.scope_id != scope)
            continue;
        while (is_blank((unsigned char)*p))
            p++;
        char *z = p;
        while (*z && !is_blank((unsigned char)*z))
            z++;
        *z = 0;
        // A line with no name after the address, or with one too long for out, doesn't end the
        // search; a later line for the same address may still match.
        if (z > p && (size_t)(z - p) < kCanonSize) {
            memcpy(out, p, (size_t)(z - p) + 1);
            found = true;
        }
    }
    close_caller_buffer(f);
    return found;
}

// A PTR record overwrites what an earlier one left, so the last one handed in counts, and one that
// can't be expanded leaves the buffer empty. name_from_dns takes an empty buffer as no name.
int take_ptr(void *ctx, int type, const unsigned char *data, int, const unsigned char *msg, int msglen)
{
    if (type != kTypePtr)
        return 0;
    char *out = (char *)ctx;
    if (expand_name(msg, msg + msglen, data, out, kCanonSize) <= 0)
        *out = 0;
    return 0;
}

bool name_from_dns(char *out, const char *reverse)
{
    unsigned char q[kPtrQuery], ans[kPtrAnswer];
    int ql = make_query(0, reverse, kClassIn, kTypePtr, q, sizeof q);
    if (ql < 0)
        return false;
    q[3] = 0;  // no AD bit
    int al = send_one(q, ql, ans, sizeof ans);
    if (al <= 0)
        return false;
    *out = 0;
    // The length is limited to the buffer, so the walk stays inside ans even if a longer reply is
    // reported.
    walk_answers(ans, al > kPtrAnswer ? kPtrAnswer : al, take_ptr, out);
    return *out != 0;
}

bool service_from_file(char *out, unsigned port, bool dgram)
{
    File record;
    unsigned char array[kFileStreamBuffer];
    char line[kServicesLine];
    File *f = open_caller_buffer(kServicesPath, &record, array, sizeof array);
    if (!f)
        return false;
    const char *want = dgram ? "/udp" : "/tcp";
    bool found = false;
    while (!found && read_line(f, line, sizeof line)) {
        if (char *h = strchr(line, '#'))
            *h = 0;
        char *p = line;
        while (*p && !is_blank((unsigned char)*p))
            p++;
        // The service name must start in the first column, so blank lines and indented ones are
        // skipped.
        if (p == line || !*p)
            continue;
        *p++ = 0;
        char *z;
        unsigned long v = strtoul(p, &z, 10);
        // For "http 80/tcp www", p is at "80/tcp", v is 80 and z stops at "/tcp". z == p means
        // there were no digits. p - 1 - line is the name's length, here 4, since p has moved past
        // the NUL; the limit of 31 keeps the strcpy within the caller's 32-byte buffer.
        if (z == p || v != port || strncmp(z, want, 4) || (size_t)(p - 1 - line) > kMaxServiceName)
            continue;
        strcpy(out, line);
        found = true;
    }
    close_caller_buffer(f);
    return found;
}

} // namespace
} // namespace vela

VELA_EXPORT int getnameinfo(const struct sockaddr *__restrict sa, socklen_t salen, char *__restrict host,
                            socklen_t hostlen, char *__restrict serv, socklen_t servlen, int flags)
{
    using namespace vela;
    unsigned char a[16];
    uint32_t scope = 0;
    unsigned port;
    int family = sa->sa_family;
    const unsigned char *raw;
    if (family == AF_INET) {
        if (salen < sizeof(struct sockaddr_in))
            return EAI_FAMILY;
        const struct sockaddr_in *s = (const struct sockaddr_in *)sa;
        raw = (const unsigned char *)&s->sin_addr;
        memcpy(a, kMapped, 12);
        memcpy(a + 12, raw, 4);
        port = ntohs(s->sin_port);
    } else if (family == AF_INET6) {
        if (salen < sizeof(struct sockaddr_in6))
            return EAI_FAMILY;
        const struct sockaddr_in6 *s = (const struct sockaddr_in6 *)sa;
        raw = s->sin6_addr.s6_addr;
        memcpy(a, raw, 16);
        scope = s->sin6_scope_id;
        port = ntohs(s->sin6_port);
    } else {
        return EAI_FAMILY;
    }
    if (host && hostlen) {
        char buf[kCanonSize];
        char reverse[kReverseName];
        // An IPv6 address in mapped form is looked up under in-addr.arpa like the IPv4 address it
        // holds. raw still has the caller's form, so the numeric text keeps the family's own
        // notation.
        bool mapped = !memcmp(a, kMapped, 12);
        reverse_name(reverse, mapped ? a + 12 : a, mapped ? AF_INET : AF_INET6);
        *buf = 0;
        bool named = !(flags & NI_NUMERICHOST) && (name_from_hosts(buf, a, scope) || name_from_dns(buf, reverse));
        if (!named) {
            // With NI_NUMERICHOST set as well, no lookup is tried, so this fails for any address.
            if (flags & NI_NAMEREQD)
                return EAI_NONAME;
            inet_ntop(family, raw, buf, sizeof buf);
            if (scope) {
                char *p = buf + strlen(buf);
                *p++ = '%';
                // True for fe80::/10 and for multicast of link-local scope, such as ff02::1. Only
                // there is the scope id an interface index that can be shown as a name; otherwise,
                // or when the interface isn't found, it is printed as a number, up to 10 digits
                // and a NUL.
                bool link = (a[0] == 0xfe && (a[1] & 0xc0) == 0x80) || (a[0] == 0xff && (a[1] & 0x0f) == 2);
                if (!(link && !(flags & NI_NUMERICSCOPE) && interface_name(scope, p)))
                    snprintf(p, 11, "%u", (unsigned)scope);
            }
        }
        // Equal lengths fail too, as the NUL needs a byte.
        if (strlen(buf) >= hostlen)
            return EAI_OVERFLOW;
        strcpy(host, buf);
    }
    if (serv && servlen) {
        char buf[kMaxServiceName + 1 > 12 ? kMaxServiceName + 1 : 12];
        if ((flags & NI_NUMERICSERV) || !service_from_file(buf, port, flags & NI_DGRAM))
            snprintf(buf, sizeof buf, "%u", port);
        // The host has already been copied out by now, so an overflow here returns an error with
        // the host buffer filled.
        if (strlen(buf) >= servlen)
            return EAI_OVERFLOW;
        strcpy(serv, buf);
    }
    return 0;
}
