// Signal descriptions: one block of texts and 16-bit offsets built at
// compile time, so that the shared library needs no relocation for them.
// The real-time signals 32..64 are named "RT32".."RT64".
#include "sysiface/signal.h"
#include "runtime/strerror.h"
#include "threading/descriptor.h"
#include <string.h>

namespace vela {
namespace {

// Indexed by signal number; entry 0 is the answer for numbers out of range.
constexpr const char *kNamed[] = {
    "Unknown signal",
    "Hangup", "Interrupt", "Quit", "Illegal instruction", "Trace/breakpoint trap", "Aborted",
    "Bus error", "Arithmetic exception", "Killed", "User defined signal 1", "Segmentation fault",
    "User defined signal 2", "Broken pipe", "Alarm clock", "Terminated", "Stack fault",
    "Child process status", "Continued", "Stopped (signal)", "Stopped", "Stopped (tty input)",
    "Stopped (tty output)", "Urgent I/O condition", "CPU time limit exceeded",
    "File size limit exceeded", "Virtual timer expired", "Profiling timer expired",
    "Window changed", "I/O possible", "Power failure", "Bad system call",
};
constexpr int kFirstRealtime = 32;
// A lost comma would join two texts and shift every later signal by one; the count catches that.
static_assert(sizeof kNamed / sizeof *kNamed == kFirstRealtime);
// Five bytes with the terminator, the same for each real-time signal because all their numbers
// have two digits.
constexpr size_t kRealtimeTextSize = sizeof "RT64";

constexpr size_t block_size()
{
    size_t n = 0;
    for (const char *s : kNamed)
        n += __builtin_strlen(s) + 1;
    // Signals 32 to 64 add 33 * 5 = 165 bytes.
    return n + (_NSIG - kFirstRealtime) * kRealtimeTextSize;
}

struct Table {
    char block[block_size()];
    uint16_t offset[_NSIG];
};

constexpr Table make_table()
{
    Table t{};
    size_t at = 0;
    for (int sig = 0; sig < _NSIG; sig++) {
        // Where this signal's text begins: "Unknown signal" takes 14 + 1 bytes, so signal 1 starts
        // at 15, and "Hangup" takes 7, so signal 2 starts at 22.
        t.offset[sig] = (uint16_t)at;
        if (sig < kFirstRealtime) {
            // The bound is inclusive so that the terminator is copied too.
            for (size_t i = 0, n = __builtin_strlen(kNamed[sig]); i <= n; i++)
                t.block[at++] = kNamed[sig][i];
        } else {
            t.block[at++] = 'R';
            t.block[at++] = 'T';
            // Tens, then units: 37 gives '3' and '7'.
            t.block[at++] = (char)('0' + sig / 10);
            t.block[at++] = (char)('0' + sig % 10);
            t.block[at++] = 0;
        }
    }
    return t;
}

constexpr Table kTable = make_table();
// The last text must end in '4' and a terminator at the very end of the block, which shows that
// block_size and make_table agree.
static_assert(kTable.block[sizeof kTable.block - 1] == 0 && kTable.block[sizeof kTable.block - 2] == '4');

} // namespace

const char *signal_text(int sig)
{
    // Any invalid number is mapped to entry 0, so the result is never null.
    return kTable.block + kTable.offset[is_signal_number(sig) ? sig : 0];
}

} // namespace vela

VELA_EXPORT char *strsignal(int sig)
{
    // The cast only meets the standard signature: the text may lie in the constant table, so
    // callers must not write to it. The calling thread's locale selects the translation.
    return (char *)vela::translate_message(vela::signal_text(sig), vela::kLcMessages,
                                           vela::self()->locale);
}
