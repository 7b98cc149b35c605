// The byte-order functions: identity on this big-endian processor.  The
// header defines them as macros too; these are for callers that take their
// address or #undef them.
#include "runtime/base.h"
#include <arpa/inet.h>

#undef htonl
#undef htons
#undef ntohl
#undef ntohs

VELA_EXPORT uint32_t htonl(uint32_t v) { return v; }
VELA_EXPORT uint16_t htons(uint16_t v) { return v; }
VELA_EXPORT uint32_t ntohl(uint32_t v) { return v; }
VELA_EXPORT uint16_t ntohs(uint16_t v) { return v; }
