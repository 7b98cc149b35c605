// Error messages.  The table is one block of texts and 16-bit offsets into
// it, built at compile time, so it needs no relocation in the shared
// library.

#include "runtime/strerror.h"
#include "threading/descriptor.h"
#include <errno.h>
#include <string.h>

namespace vela {
namespace {

// Pairs an error number with its text. The pointer form is convenient for writing the list, but it
// is read only during constant evaluation: kTable carries the characters themselves, so the
// pointers need not reach the library.
struct Entry {
    int number;
    const char *text;
};

// The entry for 0 must stay first; the others may stand in whatever order. Each number must lie
// below kErrorTableSize, or make_table indexes past its offset array and the constant evaluation
// fails to compile. A number listed twice would keep the offset of its later text.
constexpr Entry kEntries[] = {
    {0, "No error information"},
    {EPERM, "Operation not permitted"},
    {ENOENT, "No such file or directory"},
    {ESRCH, "No such process"},
    {EINTR, "Interrupted system call"},
    {EIO, "I/O error"},
    {ENXIO, "No such device or address"},
    {E2BIG, "Argument list too long"},
    {ENOEXEC, "Exec format error"},
    {EBADF, "Bad file descriptor"},
    {ECHILD, "No child process"},
    {EAGAIN, "Resource temporarily unavailable"},
    {ENOMEM, "Out of memory"},
    {EACCES, "Permission denied"},
    {EFAULT, "Bad address"},
    {ENOTBLK, "Block device required"},
    {EBUSY, "Resource busy"},
    {EEXIST, "File exists"},
    {EXDEV, "Cross-device link"},
    {ENODEV, "No such device"},
    {ENOTDIR, "Not a directory"},
    {EISDIR, "Is a directory"},
    {EINVAL, "Invalid argument"},
    {ENFILE, "Too many open files in system"},
    {EMFILE, "No file descriptors available"},
    {ENOTTY, "Not a tty"},
    {ETXTBSY, "Text file busy"},
    {EFBIG, "File too large"},
    {ENOSPC, "No space left on device"},
    {ESPIPE, "Invalid seek"},
    {EROFS, "Read-only file system"},
    {EMLINK, "Too many links"},
    {EPIPE, "Broken pipe"},
    {EDOM, "Domain error"},
    {ERANGE, "Result not representable"},
    {EDEADLK, "Resource deadlock would occur"},
    {ENAMETOOLONG, "Filename too long"},
    {ENOLCK, "No locks available"},
    {ENOSYS, "Function not implemented"},
    {ENOTEMPTY, "Directory not empty"},
    {ELOOP, "Symbolic link loop"},
    {ENOMSG, "No message of desired type"},
    {EIDRM, "Identifier removed"},
    {ENOSTR, "Device not a stream"},
    {ENODATA, "No data available"},
    {ETIME, "Device timeout"},
    {ENOSR, "Out of streams resources"},
    {ENOLINK, "Link has been severed"},
    {EPROTO, "Protocol error"},
    {EMULTIHOP, "Multihop attempted"},
    {EBADMSG, "Bad message"},
    {EOVERFLOW, "Value too large for data type"},
    {EBADFD, "File descriptor in bad state"},
    {EILSEQ, "Illegal byte sequence"},
    {ENOTSOCK, "Not a socket"},
    {EDESTADDRREQ, "Destination address required"},
    {EMSGSIZE, "Message too large"},
    {EPROTOTYPE, "Protocol wrong type for socket"},
    {ENOPROTOOPT, "Protocol not available"},
    {EPROTONOSUPPORT, "Protocol not supported"},
    {ESOCKTNOSUPPORT, "Socket type not supported"},
    {EOPNOTSUPP, "Not supported"},
    {EPFNOSUPPORT, "Protocol family not supported"},
    {EAFNOSUPPORT, "Address family not supported by protocol"},
    {EADDRINUSE, "Address in use"},
    {EADDRNOTAVAIL, "Address not available"},
    {ENETDOWN, "Network is down"},
    {ENETUNREACH, "Network unreachable"},
    {ENETRESET, "Connection reset by network"},
    {ECONNABORTED, "Connection aborted"},
    {ECONNRESET, "Connection reset by peer"},
    {ENOBUFS, "No buffer space available"},
    {EISCONN, "Socket is connected"},
    {ENOTCONN, "Socket not connected"},
    {ESHUTDOWN, "Cannot send after socket shutdown"},
    {ETIMEDOUT, "Operation timed out"},
    {ECONNREFUSED, "Connection refused"},
    {EHOSTDOWN, "Host is down"},
    {EHOSTUNREACH, "Host is unreachable"},
    {EALREADY, "Operation already in progress"},
    {EINPROGRESS, "Operation in progress"},
    {ESTALE, "Stale file handle"},
    {EREMOTEIO, "Remote I/O error"},
    {EDQUOT, "Quota exceeded"},
    {ENOMEDIUM, "No medium found"},
    {EMEDIUMTYPE, "Wrong medium type"},
    {ECANCELED, "Operation canceled"},
    {ENOKEY, "Required key not available"},
    {EKEYEXPIRED, "Key has expired"},
    {EKEYREVOKED, "Key has been revoked"},
    {EKEYREJECTED, "Key was rejected by service"},
    {EOWNERDEAD, "Previous owner died"},
    {ENOTRECOVERABLE, "State not recoverable"},
};

// Adds up the text lengths plus one terminator each, giving the exact array size. The first text
// has 20 characters and takes 21 bytes, so the EPERM text starts at offset 21; that one takes 24,
// which puts ENOENT at 45.
constexpr size_t block_size()
{
    size_t n = 0;
    for (const Entry &e : kEntries)
        n += __builtin_strlen(e.text) + 1;
    return n;
}

// The offsets are 16 bits wide, so each text must start below 65536: make_table's cast would
// otherwise drop the high bits without an error.
struct Table {
    char block[block_size()];
    uint16_t offset[kErrorTableSize];
};

// Entry 0 comes first in the block, so every number without a text of its
// own gets offset 0: "No error information".
constexpr Table make_table()
{
    // The braces zero both arrays, and the loop below writes only the listed numbers, so the gaps
    // in the error numbering keep offset 0.
    Table t{};
    size_t at = 0;
    for (const Entry &e : kEntries) {
        t.offset[e.number] = (uint16_t)at;
        // The bound is i <= n, not i < n, so that the terminator is copied too. After the last
        // entry `at` therefore equals block_size().
        for (size_t i = 0, n = __builtin_strlen(e.text); i <= n; i++)
            t.block[at++] = e.text[i];
    }
    return t;
}

constexpr Table kTable = make_table();
// error_text's fallback depends on this: offset 0 has to be the start of the text for number 0.
static_assert(kEntries[0].number == 0);

} // namespace

const char *error_text(int e)
{
    // The unsigned cast covers negative numbers with the same test: -1 becomes 4294967295 and
    // falls back to 0, as 132 does, while 131 is the last number looked up.
    if ((unsigned)e >= kErrorTableSize)
        e = 0;
    // The result points into constant storage shared by all callers, so it needs no freeing and
    // must not be written to.
    return kTable.block + kTable.offset[e];
}

// Message translation for LC_MESSAGES of `loc`; the C locale leaves the
// text as it is.
__attribute__((weak)) const char *translate_message(const char *text, int, const LocaleRecord *)
{
    // Being weak, this body gives way at link time to a strong definition, so callers in this file
    // must go through the call and not assume the text comes back unchanged.
    return text;
}

const char *message_for_locale(const char *text, int category, const LocaleRecord *loc)
{
    return translate_message(text, category, loc);
}

} // namespace vela

// Uses the locale passed in, where strerror takes the calling thread's. The cast to char * only
// satisfies the standard signature; the caller must still treat the message as read-only.
VELA_EXPORT char *strerror_l(int e, locale_t loc)
{
    return (char *)vela::translate_message(vela::error_text(e), vela::kLcMessages,
                                           (const vela::LocaleRecord *)loc);
}
VELA_ALIAS(strerror_l, __strerror_l);

VELA_EXPORT char *strerror(int e)
{
    return (char *)vela::translate_message(vela::error_text(e), vela::kLcMessages,
                                           vela::self()->locale);
}
