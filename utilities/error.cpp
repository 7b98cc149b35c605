// error and error_at_line, the GNU diagnostics: standard output is flushed
// first so that the message lands after what the program already printed;
// "program: [file:line: ]message[: error text]\n" goes to standard error,
// error_message_count counts the messages, and a non-zero status exits.
// With error_one_per_line set, error_at_line says nothing for a repeat of
// the file and line it reported last.
#include "runtime/base.h"
#include <error.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern "C" {
extern char *__progname_full;
VELA_PUBLIC void (*error_print_progname)(void) = nullptr;
VELA_PUBLIC unsigned int error_message_count = 0;
VELA_PUBLIC int error_one_per_line = 0;
}

namespace vela {
namespace {

void report(int status, int errnum, const char *file, unsigned line, const char *fmt, va_list ap)
{
    fflush(stdout);
    flockfile(stderr);
    if (error_print_progname)
        error_print_progname();
    else
        fprintf(stderr, "%s:", __progname_full);
    if (file)
        fprintf(stderr, "%s:%u: ", file, line);
    else if (!error_print_progname)
        putc(' ', stderr);
    vfprintf(stderr, fmt, ap);
    if (errnum)
        fprintf(stderr, ": %s", strerror(errnum));
    putc('\n', stderr);
    funlockfile(stderr);
    error_message_count++;
    if (status)
        exit(status);
}

const char *last_file;
unsigned last_line;

} // namespace
} // namespace vela

VELA_EXPORT void error(int status, int errnum, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vela::report(status, errnum, nullptr, 0, fmt, ap);
    va_end(ap);
}

VELA_EXPORT void error_at_line(int status, int errnum, const char *file, unsigned line, const char *fmt, ...)
{
    if (error_one_per_line) {
        if (vela::last_file && line == vela::last_line &&
            (file == vela::last_file || strcmp(file, vela::last_file) == 0))
            return;
        vela::last_file = file;
        vela::last_line = line;
    }
    va_list ap;
    va_start(ap, fmt);
    vela::report(status, errnum, file, line, fmt, ap);
    va_end(ap);
}
