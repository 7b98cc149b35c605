// The name lookup: a null name, a numeric literal, /etc/hosts, then DNS
// (A and AAAA in parallel, through the search list); the result ordered
// by the destination address selection rules of RFC 6724, with a routing
// probe (a connected UDP socket) for each address's source.
#include "resolver/dns/message.h"
#include "resolver/lookup/lookup.h"
#include "resolver/socket/socket_call.h"
#include "streams/file.h"
#include "utilities/cancel_off.h"
#include <errno.h>
#include <netdb.h>
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {

// Turns a host name into address records by trying one source after another: parse_literal, then
// from_hosts, and from_dns only if both gave 0. A positive result is a count, 0 lets the next
// source try, and a negative EAI_ code ends the search. The sources share the caller's buf and
// canon; lookup_name puts the name itself into canon first, and a source may replace it.
// Afterwards lookup_name maps IPv4 addresses if asked, and has sort_addresses order mixed or IPv6
// results.
constexpr unsigned char kLoopback4[4] = {127, 0, 0, 1};
constexpr unsigned char kLoopback6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
constexpr int kDnsAnswer = 4800;
constexpr int kProbePort = 65535;

// Clears the whole record first, so scope_id and sort_key start at zero and the bytes after a
// 4-byte address are zero too. For the same reason a must not point into *r.
void put(AddressRecord *r, int family, const unsigned char *a)
{
    *r = {};
    r->family = family;
    if (family == AF_INET)
        __builtin_memcpy(r->addr, a, 4);
    else
        __builtin_memcpy(r->addr, a, 16);
}

// ---- /etc/hosts ------------------------------------------------------------

int from_hosts(AddressRecord *buf, char *canon, const char *name, int family)
{
    File record;
    unsigned char array[kFileStreamBuffer];
    char line[kHostsLine];
    File *f = open_caller_buffer(kHostsPath, &record, array, sizeof array);
    // A hosts file that is absent or unreadable counts as one without the name, so DNS is still
    // asked; other errors end the lookup.
    if (!f)
        return errno == ENOENT || errno == ENOTDIR || errno == EACCES ? 0 : EAI_SYSTEM;
    size_t l = strlen(name);
    int cnt = 0, badfam = 0;
    bool have_canon = false;
    while (cnt < kMaxAddresses && read_line(f, line, sizeof line)) {
        if (char *h = strchr(line, '#'))
            *h = 0;
        // has_word does not match at the first byte, where the address normally stands.
        if (!has_word(line, name, l))
            continue;
        // The address is the first word, after any white space.
        char *a = line;
        while (is_blank((unsigned char)*a))
            a++;
        char *p = a;
        while (*p && !is_blank((unsigned char)*p))
            p++;
        if (*p)
            *p++ = 0;
        // Parses straight into the next free record; cnt moves on only for a result of 1, so the
        // next matching line reuses the slot of a failed one.
        int r = parse_literal(&buf[cnt], a, family);
        if (r == 1)
            cnt++;
        else if (r == EAI_NODATA)
            badfam = EAI_NODATA;
        else
            continue;
        if (have_canon)
            continue;
        while (is_blank((unsigned char)*p))
            p++;
        char *z = p;
        while (*z && !is_blank((unsigned char)*z))
            z++;
        *z = 0;
        // The first valid name after the address becomes canonical, whichever name on the line was
        // asked for. Only the first such line counts.
        if (valid_host_name(p)) {
            have_canon = true;
            memcpy(canon, p, (size_t)(z - p) + 1);
        }
    }
    close_caller_buffer(f);
    // A name listed only with the other family gives EAI_NODATA rather than 0, which keeps
    // lookup_name from going on to DNS.
    return cnt ? cnt : badfam;
}

// ---- DNS -------------------------------------------------------------------

struct DnsContext {
    AddressRecord *buf;
    int cnt;
    int type;
    char *canon;
};

// Called by walk_answers for each record; ctx is the DnsContext that from_dns_once set up. Records
// of the wanted type are stored, CNAMEs update canon, and other types are passed over.
int take_record(void *ctx, int type, const unsigned char *data, int len, const unsigned char *msg, int msglen)
{
    DnsContext *c = (DnsContext *)ctx;
    if (type == c->type) {
        int want = type == kTypeA ? 4 : 16;
        if (len != want)
            return -1;
        // Addresses beyond the buffer's 48 are dropped without an error.
        if (c->cnt < kMaxAddresses)
            put(&c->buf[c->cnt++], type == kTypeA ? AF_INET : AF_INET6, data);
    } else if (type == kTypeCname) {
        // Expanded into a local array first, so that a malformed or invalid name leaves canon as
        // it was. With several CNAMEs the last one accepted stays.
        char tmp[kCanonSize];
        if (expand_name(msg, msg + msglen, data, tmp, sizeof tmp) > 0 && valid_host_name(tmp))
            strcpy(c->canon, tmp);
    }
    return 0;
}

int from_dns_once(AddressRecord *buf, char *canon, const char *name, int family, const ResolverConfig *conf)
{
    unsigned char qbuf[2][kQueryBuffer];
    unsigned char abuf[2][kDnsAnswer];
    const unsigned char *qp[2];
    unsigned char *ap[2];
    int qlens[2], alens[2], types[2];
    int n = 0;
    constexpr int kTypes[2] = {kTypeA, kTypeAaaa};
    constexpr int kSkip[2] = {AF_INET6, AF_INET};
    for (int k = 0; k < 2; k++) {
        // Each family skips the other's query: AF_INET sends only A, AF_INET6 only AAAA, and
        // AF_UNSPEC both.
        if (family == kSkip[k])
            continue;
        int ql = make_query(0, name, kClassIn, kTypes[k], qbuf[n], sizeof qbuf[n]);
        if (ql < 0)
            return 0;
        qbuf[n][3] = 0;  // no AD bit
        // Makes the first ID byte of the two queries differ, so that their answers can be told
        // apart.
        if (n && qbuf[n][0] == qbuf[0][0])
            qbuf[n][0]++;
        qp[n] = qbuf[n];
        ap[n] = abuf[n];
        qlens[n] = ql;
        types[n] = kTypes[k];
        n++;
    }
    if (send_queries(n, qp, qlens, ap, alens, kDnsAnswer, conf) < 0)
        return EAI_SYSTEM;
    for (int i = 0; i < n; i++) {
        // All answers are checked before any record is taken, so a failure in one query discards
        // the other's addresses as well.
        if (alens[i] < 4 || rcode_of(abuf[i]) == kServFail)
            return EAI_AGAIN;
        // The name does not exist, so 0 lets from_dns try the next search domain. A name that
        // exists without addresses ends in EAI_NODATA below, which stops the search.
        if (rcode_of(abuf[i]) == kNameError)
            return 0;
        if (rcode_of(abuf[i]))
            return EAI_FAIL;
    }
    DnsContext c = {buf, 0, 0, canon};
    // Walks backwards, so that with two queries the AAAA addresses are stored before the A
    // addresses.
    for (int i = n - 1; i >= 0; i--) {
        c.type = types[i];
        // The reported length can exceed the buffer, so the walk is limited to the bytes that are
        // there.
        walk_answers(abuf[i], alens[i] > kDnsAnswer ? kDnsAnswer : alens[i], take_record, &c);
    }
    return c.cnt ? c.cnt : EAI_NODATA;
}

int from_dns(AddressRecord *buf, char *canon, const char *name, int family)
{
    ResolverConfig conf;
    char search[kSearchBuffer];
    if (read_config(&conf, search, sizeof search) < 0)
        return EAI_SYSTEM;
    size_t l = strnlen(name, 255);
    unsigned dots = 0;
    for (size_t i = 0; i < l; i++)
        dots += name[i] == '.';
    // Enough dots or a final dot mean the name is asked as it stands. With ndots 1, "host" goes
    // through the search list and "a.b" does not.
    if (dots >= conf.ndots || (l && name[l - 1] == '.'))
        *search = 0;
    if (l && name[l - 1] == '.')
        l--;
    // One final dot was removed above; a second one, or nothing left, makes the name invalid.
    if (!l || l >= 256 || name[l - 1] == '.')
        return EAI_NONAME;
    memcpy(canon, name, l);
    canon[l] = '.';
    for (char *p = search, *z; ; p = z) {
        while (is_blank((unsigned char)*p))
            p++;
        if (!*p)
            break;
        z = p;
        while (*z && !is_blank((unsigned char)*z))
            z++;
        size_t dl = (size_t)(z - p);
        // Name, dot, domain and final zero must fit canon's 256 bytes. For l = 10 a domain may
        // have 244 bytes, which puts the zero at index 255; longer domains are skipped.
        if (dl >= 255 - l)
            continue;
        memcpy(canon + l + 1, p, dl);
        canon[l + 1 + dl] = 0;
        int cnt = from_dns_once(buf, canon, canon, family, &conf);
        // Errors stop the search as well as addresses do. Going on after a temporary failure could
        // find a different host under a later domain.
        if (cnt)
            return cnt;
    }
    // Cuts off the last domain tried and asks for the bare name, also when the search list is
    // empty.
    canon[l] = 0;
    return from_dns_once(buf, canon, canon, family, &conf);
}

// ---- Ordering --------------------------------------------------------------

struct Policy {
    unsigned char addr[16];
    unsigned char bits;
    unsigned char precedence;
    unsigned char label;
};

// The first match wins, so a more specific prefix must stand before one that contains it. The last
// entry has length 0 and matches everything.
constexpr Policy kPolicies[] = {
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 128, 50, 0},
    {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff}, 96, 35, 4},
    {{0x20, 0x02}, 16, 30, 2},
    {{0x20, 0x01}, 32, 5, 5},
    {{0xfc}, 7, 3, 13},
    {{}, 0, 40, 1},
};

const Policy *policy_of(const unsigned char *a)
{
    for (const Policy &p : kPolicies) {
        unsigned n = p.bits / 8, rest = p.bits % 8;
        if (memcmp(a, p.addr, n))
            continue;
        // Compares the bits beyond the last whole byte. For the 7-bit prefix 0xfc the mask is
        // 0xfe, so 0xfd matches and 0xfe does not.
        if (rest && ((a[n] ^ p.addr[n]) & (0xff << (8 - rest)) & 0xff))
            continue;
        return &p;
    }
    return &kPolicies[sizeof kPolicies / sizeof *kPolicies - 1];
}

// Returns the scope in the numbering of IPv6 multicast addresses: ff02::1 gives 2, link-local and
// loopback also 2, site-local 5, and all others 14. IPv4 arrives in mapped form and so gets 14.
int scope_of(const unsigned char *a)
{
    if (a[0] == 0xff)
        return a[1] & 15;
    if (a[0] == 0xfe && (a[1] & 0xc0) == 0x80)
        return 2;
    if (!memcmp(a, kLoopback6, 16))
        return 2;
    if (a[0] == 0xfe && (a[1] & 0xc0) == 0xc0)
        return 5;
    return 14;
}

int common_prefix(const unsigned char *a, const unsigned char *b)
{
    int i = 0;
    while (i < 16 && a[i] == b[i])
        i++;
    if (i == 16)
        return 128;
    // The shift moves the differing byte to the top of the word, where clz counts its equal
    // leading bits. If byte 2 differs by 0x10, the result is 16 + 3 = 19.
    return 8 * i + __builtin_clz((unsigned)(a[i] ^ b[i]) << 24);
}

// Layout of sort_key, strongest rule highest. Each field must stay below the next one: precedence
// is at most 50 (6 bits from 20), inverted scope at most 15, prefix at most 128, and the original
// position at most 48 in the low byte.
enum SortBits : int {
    kUsable = 1 << 30,
    kScopeMatch = 1 << 29,
    kLabelMatch = 1 << 28,
    kPrecedenceShift = 20,
    kScopeShift = 16,
    kPrefixShift = 8,
};

// Puts larger keys first. Comparing rather than subtracting leaves no overflow to think about.
int compare_keys(const void *a, const void *b)
{
    int ka = ((const AddressRecord *)a)->sort_key, kb = ((const AddressRecord *)b)->sort_key;
    return ka < kb ? 1 : ka > kb ? -1 : 0;
}

void sort_addresses(AddressRecord *buf, int cnt)
{
    NoCancel no_cancel;
    for (int i = 0; i < cnt; i++) {
        AddressRecord *r = &buf[i];
        unsigned char da[16];
        union {
            struct sockaddr sa;
            struct sockaddr_in v4;
            struct sockaddr_in6 v6;
        } to = {}, from = {};
        socklen_t len;
        if (r->family == AF_INET6) {
            memcpy(da, r->addr, 16);
            to.v6.sin6_family = AF_INET6;
            to.v6.sin6_port = htons(kProbePort);
            memcpy(&to.v6.sin6_addr, r->addr, 16);
            to.v6.sin6_scope_id = r->scope_id;
            len = sizeof to.v6;
        } else {
            memcpy(da, kMapped, 12);
            memcpy(da + 12, r->addr, 4);
            to.v4.sin_family = AF_INET;
            to.v4.sin_port = htons(kProbePort);
            memcpy(&to.v4.sin_addr, r->addr, 4);
            len = sizeof to.v4;
        }
        const Policy *dp = policy_of(da);
        int dscope = scope_of(da);
        int key = 0, prefix = 0;
        long fd = open_socket(r->family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
        if (fd >= 0) {
            // Connecting a datagram socket sends nothing; it makes the kernel choose a route and
            // source address, which getsockname then reads.
            if (!socket_call(__NR_connect, kSysConnect, fd, &to.sa, len)) {
                socklen_t fl = len;
                if (!socket_call(__NR_getsockname, kSysGetsockname, fd, &from.sa, &fl)) {
                    unsigned char sa[16];
                    if (r->family == AF_INET6) {
                        memcpy(sa, &from.v6.sin6_addr, 16);
                    } else {
                        memcpy(sa, kMapped, 12);
                        memcpy(sa + 12, &from.v4.sin_addr, 4);
                    }
                    key |= kUsable;
                    if (scope_of(sa) == dscope)
                        key |= kScopeMatch;
                    if (policy_of(sa)->label == dp->label)
                        key |= kLabelMatch;
                    prefix = common_prefix(sa, da);
                }
            }
            sys(__NR_close, fd);
        }
        // Set even if the probe failed: unreachable addresses stay in the list, ordered among
        // themselves, but below every address that has kUsable.
        key |= dp->precedence << kPrecedenceShift;
        // Inverted so that the smaller scope sorts first: link-local gives 13, global 1.
        key |= (15 - dscope) << kScopeShift;
        key |= prefix << kPrefixShift;
        // Earlier records get the larger number, so equal candidates keep their order although
        // qsort is not stable.
        key |= kMaxAddresses - i;
        r->sort_key = key;
    }
    qsort(buf, (size_t)cnt, sizeof *buf, compare_keys);
}

} // namespace

int lookup_name(AddressRecord buf[kMaxAddresses], char canon[kCanonSize], const char *name, int family, int flags)
{
    *canon = 0;
    if (name) {
        size_t l = strnlen(name, 255);
        // One test for both ends: length 0 wraps to a huge value, and 255 means too long. Lengths
        // 1 to 254 pass.
        if (l - 1 >= 254)
            return EAI_NONAME;
        memcpy(canon, name, l + 1);
    }
    // AI_V4MAPPED means something only for AF_INET6: both are looked up
    // and the IPv4 addresses mapped at the end.
    if (flags & AI_V4MAPPED) {
        if (family == AF_INET6)
            family = AF_UNSPEC;
        else
            flags &= ~AI_V4MAPPED;
    }
    int cnt = 0;
    if (!name) {
        static constexpr unsigned char kAny[16] = {};
        const unsigned char *v4 = flags & AI_PASSIVE ? kAny : kLoopback4;
        const unsigned char *v6 = flags & AI_PASSIVE ? kAny : kLoopback6;
        if (family != AF_INET6)
            put(&buf[cnt++], AF_INET, v4);
        if (family != AF_INET)
            put(&buf[cnt++], AF_INET6, v6);
    } else {
        cnt = parse_literal(&buf[0], name, family);
        if (!cnt && !(flags & AI_NUMERICHOST)) {
            cnt = from_hosts(buf, canon, name, family);
            if (!cnt)
                cnt = from_dns(buf, canon, name, family);
        }
    }
    if (cnt < 0)
        return cnt;
    if (!cnt)
        return EAI_NONAME;
    if (flags & AI_V4MAPPED) {
        int v6 = 0;
        for (int i = 0; i < cnt; i++)
            v6 += buf[i].family == AF_INET6;
        // Without AI_ALL the IPv4 addresses serve only when there is no IPv6 one. The records are
        // packed in place, which works because j never passes i.
        if (v6 && !(flags & AI_ALL)) {
            int j = 0;
            for (int i = 0; i < cnt; i++)
                if (buf[i].family == AF_INET6)
                    buf[j++] = buf[i];
            cnt = j;
        }
        for (int i = 0; i < cnt; i++) {
            if (buf[i].family != AF_INET)
                continue;
            // Built in a local array because put clears the record before it copies.
            unsigned char a[16];
            memcpy(a, kMapped, 12);
            memcpy(a + 12, buf[i].addr, 4);
            put(&buf[i], AF_INET6, a);
        }
        family = AF_INET6;
    }
    bool any_v6 = false;
    for (int i = 0; i < cnt; i++)
        any_v6 = any_v6 || buf[i].family != AF_INET;
    // The probes cost system calls, so they are skipped for a single address and for purely IPv4
    // results, which keep the order of their source.
    if (family != AF_INET && cnt > 1 && any_v6)
        sort_addresses(buf, cnt);
    return cnt;
}

} // namespace vela
