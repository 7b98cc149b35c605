// DNS messages in the wire format: the header's fields, the sizes the
// builders and walkers share, and the answer walker.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

constexpr int kHeaderSize = 12;
constexpr int kQueryBuffer = 280;   // header, a name of at most 255 bytes, type and class
constexpr int kNameTextMax = 254;   // a presentation name and its NUL
constexpr int kLabelMax = 63;
constexpr int kPointerFlags = 0xc0;
constexpr int kRcodeMask = 0x0f;    // in header byte 3
constexpr int kTruncatedBit = 0x02; // in header byte 2
constexpr int kAdBit = 0x20;        // in header byte 3
constexpr int kTypeA = 1, kTypeCname = 5, kTypePtr = 12, kTypeAaaa = 28;
constexpr int kClassIn = 1;
enum Rcode : int { kNoError = 0, kServFail = 2, kNameError = 3 };

inline unsigned get16(const unsigned char *p) { return (unsigned)p[0] << 8 | p[1]; }
inline int rcode_of(const unsigned char *msg) { return msg[3] & kRcodeMask; }

// The callback of the answer walker: called with the record's type, its
// data and the whole message; a negative result stops the walk.
using AnswerVisitor = int (*)(void *ctx, int type, const unsigned char *data, int len,
                              const unsigned char *msg, int msglen);

// Reports every answer record of msg to visit, skipping names by their
// byte classes only.  0, or -1 for a malformed message or a stopped walk;
// a message with a non-zero RCODE reports nothing and gives 0.
int walk_answers(const unsigned char *msg, int len, AnswerVisitor visit, void *ctx);

// dn_expand's body, shared with ns_name_uncompress and ns_parserr.
int expand_name(const unsigned char *msg, const unsigned char *eom, const unsigned char *src, char *dst, int space);
// dn_skipname's body.
int skip_name(const unsigned char *src, const unsigned char *eom);
// res_mkquery's body: the message length or -1.
int make_query(int op, const char *dname, int cls, int type, unsigned char *buf, int buflen);

} // namespace vela
