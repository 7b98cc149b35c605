// The BSD diagnostics: "program: message: error text" (warn) or
// "program: message" (warnx) on standard error; the err forms exit after.
// The pieces are separate stream calls, not one locked write.
#include "runtime/base.h"
#include <err.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" char *__progname;

VELA_EXPORT void vwarn(const char *fmt, va_list ap)
{
    fprintf(stderr, "%s: ", __progname);
    if (fmt) {
        vfprintf(stderr, fmt, ap);
        fputs(": ", stderr);
    }
    perror(nullptr);
}

VELA_EXPORT void vwarnx(const char *fmt, va_list ap)
{
    fprintf(stderr, "%s: ", __progname);
    if (fmt)
        vfprintf(stderr, fmt, ap);
    putc('\n', stderr);
}

VELA_EXPORT void warn(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vwarn(fmt, ap);
    va_end(ap);
}

VELA_EXPORT void warnx(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vwarnx(fmt, ap);
    va_end(ap);
}
