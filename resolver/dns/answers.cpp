// The answer walker of the lookups: the answer records of a response, by
// type and data.  Names are skipped by byte classes alone (bytes 0x01-0x7F
// are label lengths and label text alike; a zero byte or a pointer's first
// byte ends the name), which is enough for a well-formed response and keeps
// the loop free of pointer chasing; every read stays inside the message.
#include "resolver/dns/message.h"

namespace vela {
namespace {

constexpr int kQuestionTail = 4;   // type, class
constexpr int kRecordTail = 10;    // type, class, TTL, data length
constexpr unsigned char kLastLabelByte = 0x7f;

// Advances over name bytes 0x01-0x7F.
const unsigned char *skip_label_bytes(const unsigned char *p, const unsigned char *end)
{
    while (p < end && *p - 1u < kLastLabelByte)
        p++;
    return p;
}

} // namespace

int walk_answers(const unsigned char *msg, int len, AnswerVisitor visit, void *ctx)
{
    if (len < kHeaderSize)
        return -1;
    if (rcode_of(msg))
        return 0;
    const unsigned char *end = msg + len;
    const unsigned char *p = msg + kHeaderSize;
    int qd = (int)get16(msg + 4), an = (int)get16(msg + 6);
    while (qd--) {
        p = skip_label_bytes(p, end);
        if (p > end - (kQuestionTail + 2))
            return -1;
        p += kQuestionTail + (*p ? 2 : 1);
    }
    while (an--) {
        p = skip_label_bytes(p, end);
        if (p > end - (kRecordTail + 2))
            return -1;
        p += *p ? 2 : 1;
        int rdlength = (int)get16(p + 8);
        if (kRecordTail + rdlength > end - p)
            return -1;
        if (visit(ctx, (int)get16(p), p + kRecordTail, rdlength, msg, len) < 0)
            return -1;
        p += kRecordTail + rdlength;
    }
    return 0;
}

} // namespace vela
