// fscanf, scanf, vfscanf, vscanf.
#include "streams/input/scan_format.h"

VELA_EXPORT int vfscanf(FILE *__restrict f, const char *__restrict fmt, va_list ap)
{
    return vela::scan_format_locked(f, (const unsigned char *)fmt, ap);
}
VELA_ALIAS(vfscanf, __isoc99_vfscanf);

VELA_EXPORT int vscanf(const char *__restrict fmt, va_list ap)
{
    return vela::scan_format_locked(&vela::stdin_file, (const unsigned char *)fmt, ap);
}
VELA_ALIAS(vscanf, __isoc99_vscanf);

VELA_EXPORT int fscanf(FILE *__restrict f, const char *__restrict fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::scan_format_locked(f, (const unsigned char *)fmt, ap);
    va_end(ap);
    return r;
}
VELA_ALIAS(fscanf, __isoc99_fscanf);

VELA_EXPORT int scanf(const char *__restrict fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::scan_format_locked(&vela::stdin_file, (const unsigned char *)fmt, ap);
    va_end(ap);
    return r;
}
VELA_ALIAS(scanf, __isoc99_scanf);
