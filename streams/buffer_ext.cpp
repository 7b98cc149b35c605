// Inspection and control of stream buffers (stdio_ext.h).  None of these
// locks the stream.
#include "streams/file.h"
#include <stdio_ext.h>

using namespace vela;

VELA_EXPORT int __fsetlocking(FILE *, int) { return 0; }
// True for a write-only stream even when idle; otherwise wend tells whether the buffer is in
// writing state.
VELA_EXPORT int __fwriting(FILE *f) { return (f->flags & kNoRead) || f->wend; }
VELA_EXPORT int __freading(FILE *f) { return (f->flags & kNoWrite) || f->rend; }
VELA_EXPORT int __freadable(FILE *f) { return !(f->flags & kNoRead); }
VELA_EXPORT int __fwritable(FILE *f) { return !(f->flags & kNoWrite); }
// lbf holds '\n' or -1, so its sign is the answer.
VELA_EXPORT int __flbf(FILE *f) { return f->lbf >= 0; }
VELA_EXPORT size_t __fbufsize(FILE *f) { return f->buf_size; }
VELA_EXPORT size_t __fpending(FILE *f) { return f->wend ? (size_t)(f->wpos - f->wbase) : 0; }

// Discards buffered data in both directions without any system call.
VELA_EXPORT int __fpurge(FILE *f)
{
    // Clearing all five pointers returns the stream to idle, so the next read or write sets up the
    // buffer again.
    f->wpos = f->wbase = f->wend = nullptr;
    f->rpos = f->rend = nullptr;
    return 0;
}
VELA_ALIAS(__fpurge, fpurge);

VELA_EXPORT size_t __freadahead(FILE *f) { return f->rend ? (size_t)(f->rend - f->rpos) : 0; }

VELA_EXPORT const char *__freadptr(FILE *f, size_t *sizep)
{
    // With nothing buffered, *sizep is left unset.
    if (f->rpos == f->rend)
        return nullptr;
    *sizep = (size_t)(f->rend - f->rpos);
    return (const char *)f->rpos;
}

// n must not exceed what __freadahead reports, since nothing here checks it.
VELA_EXPORT void __freadptrinc(FILE *f, size_t n) { f->rpos += n; }
VELA_EXPORT void __fseterr(FILE *f) { f->flags |= kError; }
