// DNS messages without a server: res_mkquery's layout and limits, dn_comp
// with and without compression against earlier names, dn_expand's bounds
// (a pointer to itself, output room, pointers past the end), dn_skipname,
// and the ns_ parse interface walking a message record by record.
// vela-test: cflags=-fno-builtin
#include <arpa/nameser.h>
#include <errno.h>
#include <resolv.h>
#include <string.h>
#include "../lib/check.h"

static void mkquery(void)
{
    unsigned char a[300], b[300];
    int la = res_mkquery(ns_o_query, "www.example.com", ns_c_in, ns_t_aaaa, NULL, 0, NULL, a, sizeof a);
    int lb = res_mkquery(ns_o_query, "www.example.com.", ns_c_in, ns_t_aaaa, NULL, 0, NULL, b, sizeof b);
    CHECK_INT(la, 12 + 17 + 4);
    CHECK_INT(lb, la);
    CHECK_MEM(a + 2, b + 2, (size_t)la - 2);  // the same but for the ID
    CHECK_INT(a[2], 0x01);
    CHECK_INT(a[3], 0x20);
    CHECK_MEM(a + 4, "\0\1\0\0\0\0\0\0", 8);
    CHECK_MEM(a + 12, "\3www\7example\3com\0\0\34\0\1", 21);
    CHECK_INT(res_mkquery(ns_o_query, "", ns_c_in, ns_t_ns, NULL, 0, NULL, a, sizeof a), 17);
    CHECK_MEM(a + 12, "\0\0\2\0\1", 5);
    CHECK_INT(res_mkquery(ns_o_query, ".", ns_c_in, ns_t_ns, NULL, 0, NULL, a, sizeof a), 17);
    // The buffer must hold the whole message.
    CHECK_INT(res_mkquery(ns_o_query, "a.b", ns_c_in, ns_t_a, NULL, 0, NULL, a, 20), -1);
    CHECK_INT(res_mkquery(ns_o_query, "a.b", ns_c_in, ns_t_a, NULL, 0, NULL, a, 21), 21);
    CHECK_INT(res_mkquery(ns_o_status, "a.b", ns_c_in, ns_t_a, NULL, 0, NULL, a, sizeof a), 21);
    CHECK_INT(a[2], ns_o_status << 3 | 1);

    char name[300];
    static const char *const bad[] = {"a..", "a..b", ".a", "a...", NULL, NULL};
    memset(name, 'x', 64);
    strcpy(name + 64, ".com");  // a 64-byte label
    for (size_t i = 0; i < 4; i++) {
        CASE_AT(i);
        CHECK_INT(res_mkquery(ns_o_query, bad[i], ns_c_in, ns_t_a, NULL, 0, NULL, a, sizeof a), -1);
    }
    CASE_AT(-1);
    CHECK_INT(res_mkquery(ns_o_query, name, ns_c_in, ns_t_a, NULL, 0, NULL, a, sizeof a), -1);
    memset(name, 'x', 63);
    strcpy(name + 63, ".com");  // 63 is allowed
    CHECK(res_mkquery(ns_o_query, name, ns_c_in, ns_t_a, NULL, 0, NULL, a, sizeof a) > 0);
    // 253 characters pass, 254 fail.
    for (int i = 0; i < 253; i++)
        name[i] = i % 50 == 49 ? '.' : 'y';
    name[253] = 0;
    CHECK_INT(res_mkquery(ns_o_query, name, ns_c_in, ns_t_a, NULL, 0, NULL, a, sizeof a), 253 + 18);
    name[253] = 'y';
    name[254] = 0;
    CHECK_INT(res_mkquery(ns_o_query, name, ns_c_in, ns_t_a, NULL, 0, NULL, a, sizeof a), -1);
    CHECK_INT(res_mkquery(ns_o_query, "a", 256, ns_t_a, NULL, 0, NULL, a, sizeof a), -1);
    CHECK_INT(res_mkquery(ns_o_query, "a", ns_c_in, 256, NULL, 0, NULL, a, sizeof a), -1);
    CHECK_INT(res_mkquery(16, "a", ns_c_in, ns_t_a, NULL, 0, NULL, a, sizeof a), -1);
}

static void comp(void)
{
    unsigned char msg[512] = {0};
    unsigned char *dnptrs[8] = {msg, NULL}, **last = dnptrs + 8;
    unsigned char *p = msg + 12;
    int n = dn_comp("bb.cc", p, 100, dnptrs, last);
    CHECK_INT(n, 7);
    CHECK_MEM(p, "\2bb\2cc\0", 7);
    CHECK(dnptrs[1] == p && dnptrs[2] == NULL);
    p += n;
    n = dn_comp("a.bb.cc", p, 100, dnptrs, last);
    CHECK_INT(n, 4);
    CHECK_MEM(p, "\1a\xc0\x0c", 4);
    CHECK(dnptrs[2] == p && dnptrs[3] == NULL);
    p += n;
    // A whole earlier name: just the pointer, and not listed.
    n = dn_comp("a.bb.cc.", p, 100, dnptrs, last);
    CHECK_INT(n, 2);
    CHECK_MEM(p, "\xc0\x13", 2);
    CHECK(dnptrs[3] == NULL);
    // Only the last label in common; a name with nothing in common.
    n = dn_comp("x.cc", p, 100, dnptrs, last);
    CHECK_INT(n, 4);
    CHECK_MEM(p, "\1x\xc0\x0f", 4);
    n = dn_comp("q.zz", p, 100, NULL, NULL);
    CHECK_INT(n, 6);
    CHECK_MEM(p, "\1q\2zz\0", 6);
    // Matching is exact: other case is another name.
    n = dn_comp("BB.CC", p, 100, dnptrs, last);
    CHECK_INT(n, 7);
    // Room.
    CHECK_INT(dn_comp("q.zz", p, 5, NULL, NULL), -1);
    CHECK_INT(dn_comp("z.a.bb.cc", p, 3, dnptrs, last), -1);
    CHECK_INT(dn_comp("z.a.bb.cc", p, 4, dnptrs, last), 4);
    CHECK_INT(dn_comp("", p, 1, NULL, NULL), 1);
    CHECK_INT(p[0], 0);
    CHECK_INT(dn_comp(".", p, 0, NULL, NULL), -1);
    CHECK_INT(dn_comp("a..b", p, 100, NULL, NULL), -1);
}

static void expand(void)
{
    char out[300];
    // A pointer to itself gives up.
    unsigned char loop[14] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xc0, 12};
    CHECK_INT(dn_expand(loop, loop + sizeof loop, loop + 12, out, sizeof out), -1);
    // Two pointers to each other.
    unsigned char pair[16] = {[12] = 0xc0, 14, 0xc0, 12};
    CHECK_INT(dn_expand(pair, pair + sizeof pair, pair + 12, out, sizeof out), -1);
    // Past the end, and a pointer's second byte missing.
    unsigned char past[14] = {[12] = 0xc0, 200};
    CHECK_INT(dn_expand(past, past + sizeof past, past + 12, out, sizeof out), -1);
    CHECK_INT(dn_expand(past, past + 13, past + 12, out, sizeof out), -1);
    // A label that runs past the end.
    unsigned char longlabel[16] = {[12] = 5, 'a', 'b', 'c'};
    CHECK_INT(dn_expand(longlabel, longlabel + sizeof longlabel, longlabel + 12, out, sizeof out), -1);

    // A name of 253 characters needs 254 bytes of room, no more: the
    // output limit is 254 bytes even when more is offered.
    unsigned char big[12 + 256];
    unsigned char *q = big + 12;
    for (int i = 0; i < 5; i++) {
        *q++ = 49;
        memset(q, 'z', 49);
        q += 49;
    }
    *q++ = 3;
    memcpy(q, "end", 3);
    q += 3;
    *q++ = 0;
    memset(out, 0x5a, sizeof out);
    CHECK_INT(dn_expand(big, q, big + 12, out, 254), (int)(q - big - 12));
    CHECK_INT((int)strlen(out), 253);
    CHECK_INT((unsigned char)out[254], 0x5a);
    CHECK_INT(dn_expand(big, q, big + 12, out, 253), -1);
    // With a pointer, the length is the bytes at src up to the pointer.
    unsigned char ptr[30] = {[12] = 3, 'c', 'o', 'm', 0, 1, 'w', 0xc0, 12};
    CHECK_INT(dn_expand(ptr, ptr + 21, ptr + 17, out, sizeof out), 4);
    CHECK_STR(out, "w.com");
    CHECK_INT(dn_skipname(ptr + 17, ptr + 21), 4);
    CHECK_INT(dn_skipname(ptr + 12, ptr + 21), 5);
    CHECK_INT(dn_skipname(ptr + 12, ptr + 16), -1);
    CHECK_INT(dn_skipname(ptr + 17, ptr + 20), -1);
    CHECK_INT(ns_name_uncompress(loop, loop + sizeof loop, loop + 12, out, sizeof out), -1);
    CHECK_INT(errno, EMSGSIZE);
}

static void parse(void)
{
    // A response: question a.example A, two answers (A, then a type of
    // 257), one authority record.
    static const unsigned char m[] = "\x12\x34\x81\x80\0\1\0\2\0\1\0\0"
                                     "\1a\7example\0\0\1\0\1"
                                     "\xc0\x0c\0\1\0\1\0\0\x0e\x10\0\4\xc0\0\2\1"
                                     "\xc0\x0c\x01\x01\0\1\0\0\0\1\0\2hi"
                                     "\xc0\x0e\0\2\0\1\0\0\0\1\0\2\xc0\x0e";
    int len = (int)sizeof m - 1;
    ns_msg h;
    CHECK_INT(ns_initparse(m, len, &h), 0);
    CHECK_UINT(ns_msg_id(h), 0x1234);
    CHECK_INT(ns_msg_count(h, ns_s_an), 2);
    CHECK_INT(ns_msg_getflag(h, ns_f_rd), 1);
    CHECK_INT(ns_msg_getflag(h, ns_f_ra), 1);
    CHECK_INT(ns_msg_getflag(h, ns_f_aa), 0);
    ns_rr rr;
    // Sequential reads with -1 move through the section.
    CHECK_INT(ns_parserr(&h, ns_s_an, 0, &rr), 0);
    CHECK_INT(rr.type, ns_t_a);
    CHECK_UINT(rr.ttl, 3600);
    CHECK_INT(ns_parserr(&h, ns_s_an, -1, &rr), 0);
    CHECK_INT(rr.type, 257);
    CHECK_INT(rr.rdlength, 2);
    CHECK_MEM(rr.rdata, "hi", 2);
    // Back to an earlier record, then another section.
    CHECK_INT(ns_parserr(&h, ns_s_an, 0, &rr), 0);
    CHECK_STR(rr.name, "a.example");
    CHECK_INT(ns_parserr(&h, ns_s_ns, 0, &rr), 0);
    CHECK_STR(rr.name, "example");
    CHECK_INT(ns_parserr(&h, ns_s_qd, 0, &rr), 0);
    CHECK(rr.rdata == NULL && rr.ttl == 0);
    errno = 0;
    CHECK_INT(ns_parserr(&h, ns_s_ar, 0, &rr), -1);
    CHECK_INT(errno, ENODEV);
    CHECK_INT(ns_parserr(&h, ns_s_max, 0, &rr), -1);
    CHECK_INT(ns_parserr(&h, ns_s_an, 2, &rr), -1);
    // The end of the last section must be the end of the message.
    errno = 0;
    CHECK_INT(ns_initparse(m, len - 1, &h), -1);
    CHECK_INT(errno, EMSGSIZE);
    unsigned char longer[sizeof m + 1];
    memcpy(longer, m, sizeof m);
    CHECK_INT(ns_initparse(longer, len + 1, &h), -1);
    CHECK_INT(ns_initparse(m, 11, &h), -1);
    CHECK_INT(ns_skiprr(m + 12, m + len, ns_s_qd, 1), 15);
    CHECK_INT(ns_skiprr(m + 27, m + len, ns_s_an, 2), 30);
    CHECK_INT(ns_skiprr(m + 27, m + 40, ns_s_an, 1), -1);

    unsigned char b[4];
    ns_put16(0xabcd, b);
    CHECK_UINT(ns_get16(b), 0xabcd);
    ns_put32(0x01020304, b);
    CHECK_UINT(ns_get32(b), 0x01020304);
    CHECK_INT(_ns_flagdata[ns_f_rcode].mask, 0x000f);
    CHECK_INT(_ns_flagdata[ns_f_opcode].shift, 11);
}

int main(void)
{
    mkquery();
    comp();
    expand();
    parse();
    return check_done();
}
