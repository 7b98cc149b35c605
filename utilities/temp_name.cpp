// The random part of temporary names, shared by the mkstemp family and the
// streams' tmpnam, tempnam and tmpfile: six characters from the clock and
// the thread id.  Each character takes five bits of the mix: the low four
// pick 'A'..'P', the fifth moves it to lower case ('a' - 'A' = 32 = 16 * 2).
#include "utilities/temp_name.h"
#include "threading/descriptor.h"
#include "timekeeping/clock.h"

namespace vela {

constexpr unsigned kTidSpread = 65537;

void random_name(char *six)
{
    Time64 ts = {};
    clock_read(CLOCK_REALTIME, &ts);
    unsigned r = (unsigned)ts.sec + (unsigned)ts.nsec + (unsigned)self()->tid * kTidSpread;
    for (int i = 0; i < 6; i++, r >>= 5)
        six[i] = (char)('A' + (r & 15) + (r & 16) * 2);
}

} // namespace vela
