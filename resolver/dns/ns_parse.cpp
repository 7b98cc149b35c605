// The parse interface of the traditional resolver library: a handle over
// one message (ns_initparse) and its records one at a time (ns_parserr).
// Every read is bounded by the end of the message.
#include "resolver/dns/message.h"
#include <arpa/nameser.h>
#include <errno.h>

namespace vela {
namespace {

// Checks a DNS message and hands out its records one at a time. ns_initparse walks the whole
// message once with ns_skiprr and keeps where each section begins; ns_parserr then moves a cursor
// in the handle (section, record number, byte position) to the wanted record and decodes it. The
// handle and each rdata field point into the message, so its buffer must outlive them.
constexpr int kQuestionFixed = 4;    // type, class
constexpr int kRecordFixed = 10;     // type, class, TTL, data length

} // namespace
} // namespace vela

using namespace vela;

extern "C" {
extern VELA_PUBLIC const struct _ns_flagdata _ns_flagdata[];
// Mask and shift of each header flag field: flags of 0x2800 under the second entry give (0x2800 &
// 0x7800) >> 11 = 5.
const struct _ns_flagdata _ns_flagdata[16] = {
    {0x8000, 15}, {0x7800, 11}, {0x0400, 10}, {0x0200, 9}, {0x0100, 8}, {0x0080, 7}, {0x0040, 6},
    {0x0020, 5},  {0x0010, 4},  {0x000f, 0},  {0, 0},      {0, 0},      {0, 0},      {0, 0},
    {0, 0},       {0, 0},
};
}

VELA_EXPORT unsigned ns_get16(const unsigned char *p) { return get16(p); }
VELA_EXPORT unsigned long ns_get32(const unsigned char *p)
{
    // The bytes are widened before the shift, since a first byte of 0x80 or more shifted by 24 as
    // an int would reach the sign bit.
    return (unsigned long)p[0] << 24 | (unsigned long)p[1] << 16 | (unsigned long)p[2] << 8 | p[3];
}
VELA_EXPORT void ns_put16(unsigned v, unsigned char *p)
{
    p[0] = (unsigned char)(v >> 8);
    p[1] = (unsigned char)v;
}
VELA_EXPORT void ns_put32(unsigned long v, unsigned char *p)
{
    p[0] = (unsigned char)(v >> 24);
    p[1] = (unsigned char)(v >> 16);
    p[2] = (unsigned char)(v >> 8);
    p[3] = (unsigned char)v;
}

// Returns the bytes that count records take up from ptr; a count of zero or less gives 0. Question
// entries end after type and class, so the section decides the layout.
VELA_EXPORT int ns_skiprr(const unsigned char *ptr, const unsigned char *eom, ns_sect section, int count)
{
    const unsigned char *p = ptr;
    while (count-- > 0) {
        int r = skip_name(p, eom);
        if (r < 0)
            goto bad;
        p += r;
        if (eom - p < kQuestionFixed)
            goto bad;
        p += kQuestionFixed;
        if (section != ns_s_qd) {
            if (eom - p < kRecordFixed - kQuestionFixed)
                goto bad;
            // With type and class already passed, the TTL fills p[0] to p[3] and the data length
            // follows at p + 4.
            unsigned rdlength = get16(p + 4);
            p += kRecordFixed - kQuestionFixed;
            if ((unsigned long)(eom - p) < rdlength)
                goto bad;
            p += rdlength;
        }
    }
    return (int)(p - ptr);
bad:
    errno = EMSGSIZE;
    return -1;
}

VELA_EXPORT int ns_initparse(const unsigned char *msg, int len, ns_msg *h)
{
    if (len < kHeaderSize) {
        errno = EMSGSIZE;
        return -1;
    }
    const unsigned char *eom = msg + len;
    h->_msg = msg;
    h->_eom = eom;
    h->_id = (uint16_t)get16(msg);
    h->_flags = (uint16_t)get16(msg + 2);
    const unsigned char *p = msg + kHeaderSize;
    for (int i = 0; i < ns_s_max; i++)
        h->_counts[i] = (uint16_t)get16(msg + 4 + 2 * i);
    for (int i = 0; i < ns_s_max; i++) {
        if (!h->_counts[i]) {
            h->_sections[i] = nullptr;
            continue;
        }
        h->_sections[i] = p;
        int r = ns_skiprr(p, eom, (ns_sect)i, h->_counts[i]);
        if (r < 0)
            return -1;
        p += r;
    }
    // The counts must account for every byte, so trailing data is refused too.
    if (p != eom) {
        errno = EMSGSIZE;
        return -1;
    }
    // No section is selected yet, which makes the first ns_parserr call select its own.
    h->_sect = ns_s_max;
    h->_rrnum = -1;
    h->_msg_ptr = nullptr;
    return 0;
}

namespace vela {
namespace {

// Selects section s of the handle at its first record.
void select_section(ns_msg *h, int s)
{
    h->_sect = (ns_sect)s;
    if (s == ns_s_max) {
        h->_rrnum = -1;
        h->_msg_ptr = nullptr;
    } else {
        h->_rrnum = 0;
        h->_msg_ptr = h->_sections[s];
    }
}

} // namespace
} // namespace vela

VELA_EXPORT int ns_parserr(ns_msg *h, ns_sect section, int rrnum, ns_rr *rr)
{
    if ((unsigned)section >= ns_s_max) {
        errno = ENODEV;
        return -1;
    }
    // Changing section restarts at its first record; the position in the section left behind is
    // not kept.
    if (section != h->_sect)
        select_section(h, section);
    if (rrnum == -1)
        rrnum = h->_rrnum;
    // An rrnum of -1 has become the cursor's record by now. In a section of 2 records the cursor
    // stands at 2 after the last, so another -1 ends here with ENODEV. An empty section also stops
    // here, before its null pointer is used.
    if (rrnum < 0 || rrnum >= h->_counts[section]) {
        errno = ENODEV;
        return -1;
    }
    // Records vary in length and can only be skipped forwards, so an earlier one is reached from
    // the section's start.
    if (rrnum < h->_rrnum)
        select_section(h, section);
    if (rrnum > h->_rrnum) {
        int r = ns_skiprr(h->_msg_ptr, h->_eom, section, rrnum - h->_rrnum);
        if (r < 0)
            return -1;
        h->_msg_ptr += r;
        h->_rrnum = rrnum;
    }
    const unsigned char *p = h->_msg_ptr;
    // ns_initparse skipped names without following their pointers, so a looping or out-of-range
    // pointer is first noticed here. The result counts the bytes at p, not the expanded length.
    int r = expand_name(h->_msg, h->_eom, p, rr->name, NS_MAXDNAME);
    if (r < 0)
        goto bad;
    p += r;
    if (h->_eom - p < kQuestionFixed)
        goto bad;
    rr->type = (uint16_t)get16(p);
    rr->rr_class = (uint16_t)get16(p + 2);
    p += kQuestionFixed;
    if (section == ns_s_qd) {
        rr->ttl = 0;
        rr->rdlength = 0;
        rr->rdata = nullptr;
    } else {
        if (h->_eom - p < kRecordFixed - kQuestionFixed)
            goto bad;
        rr->ttl = (uint32_t)ns_get32(p);
        rr->rdlength = (uint16_t)get16(p + 4);
        p += kRecordFixed - kQuestionFixed;
        if (h->_eom - p < rr->rdlength)
            goto bad;
        rr->rdata = p;
        p += rr->rdlength;
    }
    // The cursor moves past the record only once it is fully decoded; after a failure it still
    // stands at that record, though rr may be partly filled.
    h->_msg_ptr = p;
    if (++h->_rrnum > h->_counts[section])
        select_section(h, section + 1);
    return 0;
bad:
    errno = EMSGSIZE;
    return -1;
}
