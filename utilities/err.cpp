// err, errx and their v forms: the warn diagnostics, then exit.
#include "runtime/base.h"
#include <err.h>
#include <stdlib.h>

VELA_EXPORT void verr(int status, const char *fmt, va_list ap)
{
    vwarn(fmt, ap);
    exit(status);
}

VELA_EXPORT void verrx(int status, const char *fmt, va_list ap)
{
    vwarnx(fmt, ap);
    exit(status);
}

VELA_EXPORT void err(int status, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    verr(status, fmt, ap);
}

VELA_EXPORT void errx(int status, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    verrx(status, fmt, ap);
}
