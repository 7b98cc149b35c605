// Process tracing.  The peek requests make the kernel store the word read
// through the data argument; the call returns that word, so a caller must
// clear errno to tell a word of -1 from a failure.
#include "runtime/syscall.h"
#include <stdarg.h>
#include <sys/ptrace.h>
#include <sys/types.h>

using namespace vela;

VELA_EXPORT long ptrace(int req, ...)
{
    va_list ap;
    va_start(ap, req);
    pid_t pid = va_arg(ap, pid_t);
    void *addr = va_arg(ap, void *);
    void *data = va_arg(ap, void *);
    va_end(ap);
    long word;
    bool peek = req == PTRACE_PEEKTEXT || req == PTRACE_PEEKDATA || req == PTRACE_PEEKUSER;
    long r = sys(__NR_ptrace, req, pid, addr, peek ? (void *)&word : data);
    if (r || !peek)
        return finish_syscall(r);
    return word;
}
