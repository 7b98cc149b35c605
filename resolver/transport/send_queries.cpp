// The multi-query sender.  Every query goes to every name server at once
// over one UDP socket and is sent again every timeout/attempts; the first
// acceptable answer for each query wins, so a lookup costs one round trip
// to the fastest server.  An answer counts only when it comes from one of
// the servers' addresses (port 53), carries the ID of a query still
// waiting and repeats that query's question.  SERVFAIL is not an answer:
// the query is sent again at once to the server that gave it, a limited
// number of times per round.  A truncated answer moves its query to TCP,
// to the server that sent it.
//
// Sockets are made with cancellation disabled; the wait is a cancellation
// point, with a clean-up handler that closes every socket.
#include "resolver/dns/message.h"
#include "resolver/socket/socket_call.h"
#include "resolver/transport/resolver.h"
#include "runtime/kernel/files.h"
#include "threading/sync.h"
#include "timekeeping/clock.h"
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string.h>

namespace vela {
namespace {

constexpr int kDnsPort = 53;
constexpr int kEndMark = -2;         // the descriptor that ends the poll array
constexpr int kMinTcpAnswer = 13;    // a header and at least one more byte
// DNS over TCP puts a two-byte length, high byte first, before each message.
constexpr int kLengthPrefix = 2;

// Holds a server's address in either family; sa.sa_family tells which member is in use.
union ServerAddress {
    struct sockaddr sa;
    struct sockaddr_in v4;
    struct sockaddr_in6 v6;
};

// Milliseconds for measuring intervals, so a change of the wall clock does not disturb the
// time-out unless the monotonic clock is missing. 3 s and 250000000 ns give 3250.
long long now_ms()
{
    Time64 t;
    if (clock_read(CLOCK_MONOTONIC, &t) == -ENOSYS)
        clock_read(CLOCK_REALTIME, &t);
    return t.sec * 1000 + t.nsec / 1000000;
}

// Clean-up handler over the poll array: a slot of -1 is unused and skipped, while kEndMark stops
// the walk. The array must therefore be fully set up before the handler is pushed.
void close_all(void *p)
{
    for (struct pollfd *f = (struct pollfd *)p; f->fd != kEndMark; f++)
        if (f->fd >= 0)
            sys(__NR_close, f->fd);
}

// Whether the answer repeats the query's question: the bytes after the
// header, which a server echoes as they were sent.
bool same_question(const unsigned char *q, int qlen, const unsigned char *a, int alen)
{
    // The first test keeps the comparison inside the received bytes, the second keeps its length
    // from going negative.
    if (alen < qlen || qlen < kHeaderSize)
        return false;
    // Offset 4 is the question count, which the comparison below does not cover.
    if (get16(a + 4) != get16(q + 4))
        return false;
    return !memcmp(a + kHeaderSize, q + kHeaderSize, (size_t)(qlen - kHeaderSize));
}

// Progress of one TCP exchange. Both counters include the length prefix, so 302 bytes received
// means 300 bytes of answer. prefix holds the outgoing length until the query is sent, then takes
// the incoming one.
struct Tcp {
    int sent, received;
    unsigned char prefix[kLengthPrefix];
};

} // namespace

// Runs one poll loop over a shared UDP socket and up to one TCP socket per query. lens[i] carries
// each query's state: 0 is waiting for UDP, -1 is pending on TCP, and a positive value is the
// length of an accepted answer. The result is 0 even if nothing was answered, so callers must look
// at lens.
int send_queries(int n, const unsigned char *const *queries, const int *qlens, unsigned char *const *answers,
                 int *lens, int size, const ResolverConfig *conf)
{
    if (n < 1 || n > kMaxQueries)
        return -1;
    Thread *td = self();
    uint8_t cancel_state = td->cancel_disable;
    // Until the clean-up handler is in place, a cancellation would leak the UDP socket; each
    // return before that restores the caller's state itself.
    td->cancel_disable = kCancelDisabled;

    ServerAddress ns[kMaxNameservers] = {};
    socklen_t sl = sizeof(struct sockaddr_in);
    int family = AF_INET;
    unsigned nns = conf->nns > kMaxNameservers ? kMaxNameservers : conf->nns;
    bool any_v4 = false;
    for (unsigned j = 0; j < nns; j++) {
        const AddressRecord *r = &conf->ns[j];
        // A single IPv6 server makes the shared socket an IPv6 one, and sl then applies to every
        // destination.
        if (r->family == AF_INET6) {
            family = AF_INET6;
            sl = sizeof(struct sockaddr_in6);
            ns[j].v6.sin6_family = AF_INET6;
            ns[j].v6.sin6_port = htons(kDnsPort);
            memcpy(&ns[j].v6.sin6_addr, r->addr, 16);
            ns[j].v6.sin6_scope_id = r->scope_id;
        } else {
            any_v4 = true;
            ns[j].v4.sin_family = AF_INET;
            ns[j].v4.sin_port = htons(kDnsPort);
            memcpy(&ns[j].v4.sin_addr, r->addr, 4);
        }
    }
    long fd = open_socket(family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The IPv6 entries stay in ns, but send_udp skips them because their family no longer matches
    // the socket's.
    if (fd == -EAFNOSUPPORT && family == AF_INET6 && any_v4) {
        // No IPv6 here: the IPv6 servers cannot be reached.
        family = AF_INET;
        sl = sizeof(struct sockaddr_in);
        fd = open_socket(family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    }
    if (fd < 0) {
        td->cancel_disable = cancel_state;
        return -1;
    }
    if (family == AF_INET6) {
        // With IPV6_V6ONLY off, the IPv6 socket also reaches IPv4 servers, through mapped
        // addresses: ten zero bytes, two of 0xff, then the four IPv4 bytes.
        int off = 0;
        socket_call(__NR_setsockopt, kSysSetsockopt, fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        for (unsigned j = 0; j < nns; j++) {
            if (ns[j].sa.sa_family != AF_INET)
                continue;
            // Built apart from ns[j], since v4 and v6 share storage and writing v6 in place would
            // destroy the address still to be copied.
            struct sockaddr_in6 m = {};
            m.sin6_family = AF_INET6;
            m.sin6_port = ns[j].v4.sin_port;
            m.sin6_addr.s6_addr[10] = m.sin6_addr.s6_addr[11] = 0xff;
            memcpy(&m.sin6_addr.s6_addr[12], &ns[j].v4.sin_addr, 4);
            ns[j].v6 = m;
        }
    }
    // The zero address and port let the kernel choose the local port.
    ServerAddress any = {};
    any.sa.sa_family = (sa_family_t)family;
    if (socket_call(__NR_bind, kSysBind, fd, &any.sa, sl) < 0) {
        sys(__NR_close, fd);
        td->cancel_disable = cancel_state;
        return -1;
    }

    // Slots 0 to n-1 are the queries' TCP sockets, slot n is the UDP socket and slot n+1 the end
    // mark. poll ignores negative descriptors, so unused TCP slots need no special care.
    struct pollfd pfd[kMaxQueries + 2];
    Tcp tcp[kMaxQueries] = {};
    for (int i = 0; i < n; i++)
        pfd[i] = {-1, 0, 0};
    pfd[n] = {(int)fd, POLLIN, 0};
    pfd[n + 1] = {kEndMark, 0, 0};
    struct __ptcb cleanup;
    cleanup_push(&cleanup, close_all, pfd);
    // From here a cancellation runs close_all, so the caller's state can return.
    td->cancel_disable = cancel_state;
    for (int i = 0; i < n; i++)
        lens[i] = 0;

    long long timeout = (long long)conf->timeout * 1000;
    unsigned attempts = conf->attempts ? conf->attempts : 1;
    long long retry = timeout / attempts;
    // t1 is the time of the last round of sending. Setting it one interval back makes the first
    // pass send at once. With a time-out of 5 s and 2 attempts, retry is 2500 ms.
    long long t0 = now_ms(), t2 = t0, t1 = t2 - retry;
    int servfail_budget = 0;
    int next = 0;
    bool stop = false;

    auto send_udp = [&](int i, unsigned j) {
        if (ns[j].sa.sa_family == family)
            socket_call(__NR_sendto, kSysSendto, fd, queries[i], qlens[i], MSG_NOSIGNAL, &ns[j].sa, sl);
    };
    // Moves query i to TCP at server j: lens[i] becomes -1 (pending).
    auto start_tcp = [&](int i, unsigned j) {
        // Being non-zero, -1 stops UDP resends and further UDP matches for this query; not being
        // positive, it keeps the main loop waiting for it.
        lens[i] = -1;
        uint8_t cs = td->cancel_disable;
        // Covers the gap between creating the socket and storing it in pfd, where close_all could
        // not find it.
        td->cancel_disable = kCancelDisabled;
        long s = open_socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (s >= 0) {
            pfd[i] = {(int)s, POLLOUT, 0};
            tcp[i] = {};
            tcp[i].prefix[0] = (unsigned char)(qlens[i] >> 8);
            tcp[i].prefix[1] = (unsigned char)qlens[i];
            int on = 1;
            bool sent = false;
            // Fast open tries to carry the prefix and query along with the connection request,
            // saving a round trip. If the option or the send is refused, the plain connect below
            // takes over.
            if (!socket_call(__NR_setsockopt, kSysSetsockopt, s, IPPROTO_TCP, TCP_FASTOPEN_CONNECT, &on,
                             sizeof on)) {
                struct iovec iov[2] = {{tcp[i].prefix, kLengthPrefix}, {(void *)queries[i], (size_t)qlens[i]}};
                struct msghdr mh = {};
                mh.msg_name = &ns[j].sa;
                mh.msg_namelen = sl;
                mh.msg_iov = iov;
                mh.msg_iovlen = 2;
                long r = socket_call(__NR_sendmsg, kSysSendmsg, s, &mh, MSG_FASTOPEN | MSG_NOSIGNAL);
                if (r >= 0) {
                    tcp[i].sent = (int)r;
                    // A partial send leaves POLLOUT set, and the main loop sends the rest from
                    // tcp[i].sent on.
                    if (r == qlens[i] + kLengthPrefix)
                        pfd[i].events = POLLIN;
                    sent = true;
                } else if (r == -EINPROGRESS) {
                    sent = true;
                }
            }
            if (!sent) {
                long r = socket_call(__NR_connect, kSysConnect, s, &ns[j].sa, sl);
                if (r && r != -EINPROGRESS) {
                    sys(__NR_close, s);
                    pfd[i] = {-1, 0, 0};
                }
            }
        }
        td->cancel_disable = cs;
    };

    while (!stop && t2 - t0 < timeout) {
        bool all = true;
        for (int i = 0; i < n; i++)
            all = all && lens[i] > 0;
        if (all)
            break;
        // Also refills the SERVFAIL allowance: two queries get 4 immediate resends per round,
        // shared between them.
        if (t2 - t1 >= retry) {
            for (int i = 0; i < n; i++)
                if (!lens[i])
                    for (unsigned j = 0; j < nns; j++)
                        send_udp(i, j);
            t1 = t2;
            servfail_budget = 2 * n;
        }
        // Waits no longer than the next round of sending. The count n + 1 leaves out the end mark.
        // After an error such as an interrupting signal, the clock is read again so that the
        // deadline still approaches.
        if (sys_cp(__NR_poll, pfd, n + 1, (int)(t1 + retry - t2)) < 0) {
            t2 = now_ms();
            continue;
        }

        // UDP answers, received straight into the buffer of the first
        // query still waiting.
        while (next < n) {
            ServerAddress from;
            struct iovec iov = {answers[next], (size_t)size};
            struct msghdr mh = {};
            mh.msg_name = &from;
            mh.msg_namelen = sizeof from;
            mh.msg_iov = &iov;
            mh.msg_iovlen = 1;
            long r = socket_call(__NR_recvmsg, kSysRecvmsg, fd, &mh, 0);
            // Normally this is the empty queue of the non-blocking socket.
            if (r < 0)
                break;
            int rlen = (int)r;
            const unsigned char *a = answers[next];
            // The ID and the flag bytes with the response code take up the first four bytes.
            if (rlen < 4)
                continue;
            unsigned j = 0;
            // Compares family, port and address together, against the mapped form where the socket
            // is IPv6.
            while (j < nns && !(mh.msg_namelen == sl && !memcmp(&from, &ns[j], sl)))
                j++;
            if (j == nns)
                continue;
            int i = next;
            // Queries with a non-zero lens are passed over, so a slower server's duplicate matches
            // nothing and is dropped.
            while (i < n && (lens[i] || memcmp(a, queries[i], 2) || !same_question(queries[i], qlens[i], a, rlen)))
                i++;
            if (i == n)
                continue;
            int rcode = rcode_of(a);
            if (rcode == kServFail) {
                if (servfail_budget) {
                    servfail_budget--;
                    send_udp(i, j);
                }
                continue;
            }
            // Other codes, such as a refusal, are ignored, which leaves the query open to another
            // server's answer.
            if (rcode != kNoError && rcode != kNameError)
                continue;
            lens[i] = rlen;
            // Answers may come out of order. If query 1 is answered while next is 0, the bytes
            // move to answers[1], and answers[0] receives the next datagram.
            if (i != next)
                memcpy(answers[i], answers[next], (size_t)rlen);
            // Either the server set the truncation bit or the kernel cut the datagram to size.
            // start_tcp replaces the length just stored with -1.
            if ((answers[i][2] & kTruncatedBit) || (mh.msg_flags & MSG_TRUNC))
                start_tcp(i, j);
            // Passes queries moved to TCP as well, so UDP data does not land in a buffer that TCP
            // is filling.
            while (next < n && lens[next])
                next++;
            // No query waits for UDP any more; without this, late datagrams would keep waking
            // poll.
            if (next == n)
                pfd[n].events = 0;
        }

        // TCP: the rest of each length prefix and query out, then the
        // prefix and answer in.
        for (int i = 0; i < n && !stop; i++) {
            // A socket opened by start_tcp in this pass has revents 0 and waits for the next poll.
            if (pfd[i].fd < 0 || !pfd[i].revents)
                continue;
            int total = qlens[i] + kLengthPrefix;
            if (pfd[i].events & POLLOUT) {
                struct iovec iov[2];
                int k = 0;
                if (tcp[i].sent < kLengthPrefix)
                    iov[k++] = {tcp[i].prefix + tcp[i].sent, (size_t)(kLengthPrefix - tcp[i].sent)};
                // Resumes a partial send: with 1 byte sent, the second prefix byte and the whole
                // query remain; with 10 sent, the query continues at offset 8.
                int qoff = tcp[i].sent < kLengthPrefix ? 0 : tcp[i].sent - kLengthPrefix;
                iov[k++] = {(void *)(queries[i] + qoff), (size_t)(qlens[i] - qoff)};
                struct msghdr mh = {};
                mh.msg_iov = iov;
                mh.msg_iovlen = k;
                long r = socket_call(__NR_sendmsg, kSysSendmsg, pfd[i].fd, &mh, MSG_NOSIGNAL);
                if (r == -EAGAIN)
                    continue;
                if (r < 0) {
                    // A TCP failure ends the whole exchange, including queries still waiting;
                    // answers already accepted keep their lengths.
                    stop = true;
                    break;
                }
                tcp[i].sent += (int)r;
                if (tcp[i].sent == total)
                    pfd[i].events = POLLIN;
                continue;
            }
            struct iovec iov[2];
            int k = 0;
            // The first read takes the prefix and as much of the answer as has arrived. Later
            // reads continue at got, bounded by the announced length and the buffer.
            if (tcp[i].received < kLengthPrefix) {
                iov[k++] = {tcp[i].prefix + tcp[i].received, (size_t)(kLengthPrefix - tcp[i].received)};
                iov[k++] = {answers[i], (size_t)size};
            } else {
                int want = (int)get16(tcp[i].prefix);
                if (want > size)
                    want = size;
                int got = tcp[i].received - kLengthPrefix;
                iov[k++] = {answers[i] + got, (size_t)(want - got)};
            }
            struct msghdr mh = {};
            mh.msg_iov = iov;
            mh.msg_iovlen = k;
            long r = socket_call(__NR_recvmsg, kSysRecvmsg, pfd[i].fd, &mh, 0);
            if (r == -EAGAIN)
                continue;
            // Zero means that the server closed the connection before the answer was complete.
            if (r <= 0) {
                stop = true;
                break;
            }
            tcp[i].received += (int)r;
            if (tcp[i].received < kLengthPrefix)
                continue;
            int alen = (int)get16(tcp[i].prefix);
            if (alen < kMinTcpAnswer) {
                stop = true;
                break;
            }
            int got = tcp[i].received - kLengthPrefix;
            // Complete once the answer or the buffer is full. For a 700-byte answer and a size of
            // 512, reading ends at 512, yet lens[i] becomes 700, which tells the caller that it
            // was cut.
            if (got < (alen < size ? alen : size))
                continue;
            int rcode = rcode_of(answers[i]);
            if ((rcode != kNoError && rcode != kNameError) || memcmp(answers[i], queries[i], 2)) {
                stop = true;
                break;
            }
            lens[i] = alen;
            sys(__NR_close, pfd[i].fd);
            // Frees the slot so that close_all does not close the same descriptor number again.
            pfd[i] = {-1, 0, 0};
        }
        t2 = now_ms();
    }

    // The true argument runs close_all on the normal way out too, closing the UDP socket and any
    // unfinished TCP ones.
    cleanup_pop(&cleanup, true);
    // The pending mark is internal; callers see 0 for a query whose TCP exchange did not finish.
    for (int i = 0; i < n; i++)
        if (lens[i] < 0)
            lens[i] = 0;
    return 0;
}

int send_queries(int n, const unsigned char *const *queries, const int *qlens, unsigned char *const *answers,
                 int *lens, int size)
{
    ResolverConfig conf;
    // The null search pointer skips the search list, which plain queries do not use.
    if (read_config(&conf, nullptr, 0) < 0)
        return -1;
    return send_queries(n, queries, qlens, answers, lens, size, &conf);
}

} // namespace vela
