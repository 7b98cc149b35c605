// getw and putw: one int in the machine's byte order.
#include "streams/file.h"

using namespace vela;

VELA_EXPORT int getw(FILE *f)
{
    int x;
    size_t k;
    {
        StreamGuard g(f);
        k = read_bytes(f, (unsigned char *)&x, sizeof x);
    }
    return k == sizeof x ? x : EOF;
}

VELA_EXPORT int putw(int x, FILE *f)
{
    size_t k;
    {
        StreamGuard g(f);
        k = write_bytes(f, (const unsigned char *)&x, sizeof x);
    }
    return k == sizeof x ? 0 : -1;
}
