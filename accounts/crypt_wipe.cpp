// wipe_secret: zeroing that survives dead-store elimination.
#include "accounts/crypt_digest.h"

namespace vela {

// The asm tells the compiler the zeroed bytes are read afterwards, so the
// stores cannot be dropped even when the object dies right after.
void wipe_secret(void *p, size_t n)
{
    fill_memory(p, 0, n);
    __asm__ __volatile__("" : : "r"(p) : "memory");
}

} // namespace vela
