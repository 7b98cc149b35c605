/* Fuzzing of everything that reads DNS answers: the answer walker,
 * dn_expand, dn_skipname, ns_initparse and ns_parserr over well-formed
 * answers mutated at random (bytes changed, pointers planted, counts
 * raised, the end cut off), and the resolv.conf reader over generated
 * files.  Each message ends where a page without access begins, so that a
 * read past its end stops the program; every result is checked against
 * the message's bounds and every output against its buffer.  The seed is
 * fixed, so a failure repeats. */
#include "check.h"
#include "resolver/dns/message.h"
#include "resolver/transport/resolver.h"
#include <arpa/nameser.h>
#include <resolv.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace vela;

static uint32_t seed = 0x9e3779b9;
static uint32_t next_random()
{
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
}

static unsigned char *page_end;  // the first byte of the page without access

// Copies the message so that it ends at the guard page.
static unsigned char *place(const unsigned char *m, size_t len)
{
    unsigned char *p = page_end - len;
    memcpy(p, m, len);
    return p;
}

struct Bounds {
    const unsigned char *msg;
    int len;
    int records;
};

static int last_type;

static int visit(void *ctx, int type, const unsigned char *data, int len, const unsigned char *msg, int msglen)
{
    Bounds *b = (Bounds *)ctx;
    last_type = type;
    CHECK(msg == b->msg && msglen == b->len);
    CHECK(data >= msg && len >= 0 && data + len <= msg + msglen);
    b->records++;
    return 0;
}

// A well-formed answer: the question www.example.com A, and answer
// records whose names use compression in several ways.
static size_t base_answer(unsigned char *m)
{
    static const unsigned char question[] = "\3www\7example\3com\0\0\1\0\1";
    unsigned char *p = m;
    memcpy(p, "\x12\x34\x81\x80\x00\x01\x00\x04\x00\x01\x00\x01", 12);
    p += 12;
    memcpy(p, question, sizeof question - 1);
    p += sizeof question - 1;
    // CNAME www -> mail.example.com (a label, then a pointer to example.com)
    memcpy(p, "\xc0\x0c\x00\x05\x00\x01\x00\x00\x01\x2c\x00\x07\x04mail\xc0\x10", 19);
    p += 19;
    memcpy(p, "\xc0\x2d\x00\x01\x00\x01\x00\x00\x01\x2c\x00\x04\xc0\x00\x02\x01", 16);
    p += 16;
    memcpy(p, "\xc0\x2d\x00\x1c\x00\x01\x00\x00\x01\x2c\x00\x10", 12);
    p += 12;
    memcpy(p, "\x20\x01\x0d\xb8\0\0\0\0\0\0\0\0\0\0\0\1", 16);
    p += 16;
    memcpy(p, "\x01x\xc0\x10\x00\x01\x00\x01\x00\x00\x01\x2c\x00\x04\x0a\x00\x00\x01", 18);
    p += 18;
    // Authority: SOA-like record with an uncompressed name; additional: a
    // pointer to a pointer.
    memcpy(p, "\7example\3com\0\x00\x02\x00\x01\x00\x00\x01\x2c\x00\x02\xc0\x10", 25);
    p += 25;
    memcpy(p, "\xc0\x62\x00\x01\x00\x01\x00\x00\x01\x2c\x00\x04\x7f\x00\x00\x01", 16);
    p += 16;
    return (size_t)(p - m);
}

static void mutate(unsigned char *m, size_t *len)
{
    int n = 1 + (int)(next_random() % 6);
    while (n--) {
        size_t at = next_random() % *len;
        switch (next_random() % 7) {
        case 0:
            m[at] = (unsigned char)next_random();
            break;
        case 1:  // a pointer to anywhere, even past the end
            if (at + 1 < *len) {
                m[at] = (unsigned char)(0xc0 | (next_random() & 0x3f) * ((next_random() & 3) == 0));
                m[at + 1] = (unsigned char)(next_random() % (*len + 8));
            }
            break;
        case 2:  // a larger count
            m[4 + 2 * (next_random() % 4) + 1] = (unsigned char)next_random();
            break;
        case 3:  // cut the end off
            *len = at < 12 ? *len : at;
            break;
        case 4:  // a label length
            m[at] = (unsigned char)(next_random() % 80);
            break;
        case 5:  // a pointer to itself
            if (at + 1 < *len) {
                m[at] = (unsigned char)(0xc0 | at >> 8);
                m[at + 1] = (unsigned char)at;
            }
            break;
        case 6:  // the header's RCODE and flags
            m[2 + next_random() % 2] = (unsigned char)next_random();
            break;
        }
    }
}

static void check_message(const unsigned char *msg, int len, bool every_offset)
{
    Bounds b = {msg, len, 0};
    walk_answers(msg, len, visit, &b);

    char name[kNameTextMax + 8];
    for (int at = kHeaderSize; at < len; at += every_offset ? 1 : 7) {
        memset(name, 0x5a, sizeof name);
        int space = 1 + (int)(next_random() % (kNameTextMax + 4));
        int r = dn_expand(msg, msg + len, msg + at, name, space);
        CHECK(r == -1 || (r > 0 && r <= len - at));
        int limit = space < kNameTextMax ? space : kNameTextMax;
        for (int i = limit; i < (int)sizeof name; i++)
            CHECK(name[i] == 0x5a);
        if (r > 0)
            CHECK(memchr(name, 0, (size_t)limit) != NULL);
        int s = dn_skipname(msg + at, msg + len);
        CHECK(s == -1 || (s > 0 && s <= len - at));
    }

    ns_msg h;
    if (ns_initparse(msg, len, &h) == 0) {
        for (int sect = 0; sect < ns_s_max; sect++) {
            for (int i = 0; i < ns_msg_count(h, sect); i++) {
                ns_rr rr;
                if (ns_parserr(&h, (ns_sect)sect, i, &rr) < 0)
                    break;
                CHECK(memchr(rr.name, 0, sizeof rr.name) != NULL);
                if (rr.rdata)
                    CHECK(rr.rdata >= msg && rr.rdata + rr.rdlength <= msg + len);
            }
        }
    }
}

// resolv.conf files of random lines made of the reader's keywords and
// noise; the record must stay within its limits.
static void config_files()
{
    static const char *const words[] = {"nameserver", "options", "search", "domain", "ndots:", "timeout:",
                                        "attempts:", "1.2.3.4", "::1", "fe80::1%", "99999999999", ".5",
                                        "#", " ", "\t", "\n", "x", "0x7f.1", "%lo"};
    char text[2048];
    ResolverConfig c;
    char search[kSearchBuffer + 8];
    for (int round = 0; round < 2000; round++) {
        size_t n = 0;
        int pieces = (int)(next_random() % 60);
        while (pieces-- && n < sizeof text - 64) {
            const char *w = words[next_random() % (sizeof words / sizeof *words)];
            size_t l = strlen(w);
            memcpy(text + n, w, l);
            n += l;
            if (next_random() % 4 == 0)
                text[n++] = (char)(1 + next_random() % 255);
            if (next_random() % 50 == 0) {  // an over-long line
                memset(text + n, 'y', 300);
                n += 300;
                if (n > sizeof text - 64)
                    break;
            }
        }
        FILE *f = fopen("vela-fuzz-resolv.conf", "w");
        fwrite(text, 1, n, f);
        fclose(f);
        memset(search, 0x5a, sizeof search);
        CHECK_INT(read_config_file("vela-fuzz-resolv.conf", &c, search, kSearchBuffer), 0);
        CHECK(c.nns >= 1 && c.nns <= kMaxNameservers);
        CHECK(c.ndots <= kMaxNdots && c.attempts <= kMaxAttempts && c.timeout <= kMaxTimeout);
        CHECK(memchr(search, 0, kSearchBuffer) != NULL);
        for (size_t i = kSearchBuffer; i < sizeof search; i++)
            CHECK(search[i] == 0x5a);
    }
    unlink("vela-fuzz-resolv.conf");
}

int main()
{
    long page = sysconf(_SC_PAGESIZE);
    unsigned char *area = (unsigned char *)mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE,
                                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    CHECK(area != MAP_FAILED);
    mprotect(area + page, page, PROT_NONE);
    page_end = area + page;

    unsigned char base[512], m[512];
    size_t base_len = base_answer(base);
    // The base answer is well-formed: four answers with their data.
    const unsigned char *p = place(base, base_len);
    Bounds b = {p, (int)base_len, 0};
    CHECK_INT(walk_answers(p, (int)base_len, visit, &b), 0);
    CHECK_INT(b.records, 4);
    ns_msg h;
    CHECK_INT(ns_initparse(p, (int)base_len, &h), 0);
    // A type above 255 is reported whole; a name error reports nothing.
    unsigned char typed[512];
    memcpy(typed, base, base_len);
    typed[6 + 1] = 1;  // one answer: the CNAME, retyped
    typed[33 + 2] = 0x01;
    typed[33 + 3] = 0x01;
    p = place(typed, 33 + 19);
    b = {p, 33 + 19, 0};
    CHECK_INT(walk_answers(p, 33 + 19, visit, &b), 0);
    CHECK_INT(b.records, 1);
    CHECK_INT(last_type, 257);
    typed[3] = (unsigned char)(typed[3] | 3);
    b.records = 0;
    p = place(typed, 33 + 19);
    b.msg = p;
    CHECK_INT(walk_answers(p, 33 + 19, visit, &b), 0);
    CHECK_INT(b.records, 0);

    constexpr int kRounds = 30000;
    for (int round = 0; round < kRounds; round++) {
        size_t len = base_len;
        memcpy(m, base, len);
        mutate(m, &len);
        check_message(place(m, len), (int)len, round % 8 == 0);
    }
    // Random bytes with a plausible header.
    for (int round = 0; round < 5000; round++) {
        size_t len = 12 + next_random() % 200;
        for (size_t i = 0; i < len; i++)
            m[i] = (unsigned char)next_random();
        m[3] &= 0xf0;
        m[4] = m[6] = 0;
        check_message(place(m, len), (int)len, true);
    }
    config_files();
    return check_done();
}
