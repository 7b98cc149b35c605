/* Message translation through gettext catalogues (".mo" files).  The
 * library speaks UTF-8 only. */
#ifndef _LIBINTL_H
#define _LIBINTL_H

#include <features.h>

__VELA_BEGIN_DECLS

#define __USE_GNU_GETTEXT 1
#define __GNU_GETTEXT_SUPPORTED_REVISION(major) ((major) == 0 ? 1 : -1)

/* The result has the conversions of the message id: gcc checks a printf
 * format passed through a translation against the arguments. */
#if defined(__GNUC__)
# define __VELA_FORMAT_ARG(n) __attribute__((__format_arg__(n)))
#else
# define __VELA_FORMAT_ARG(n)
#endif

char *gettext(const char *) __VELA_FORMAT_ARG(1);
char *dgettext(const char *, const char *) __VELA_FORMAT_ARG(2);
char *dcgettext(const char *, const char *, int) __VELA_FORMAT_ARG(2);
char *ngettext(const char *, const char *, unsigned long) __VELA_FORMAT_ARG(1) __VELA_FORMAT_ARG(2);
char *dngettext(const char *, const char *, const char *, unsigned long)
    __VELA_FORMAT_ARG(2) __VELA_FORMAT_ARG(3);
char *dcngettext(const char *, const char *, const char *, unsigned long, int)
    __VELA_FORMAT_ARG(2) __VELA_FORMAT_ARG(3);
char *textdomain(const char *);
char *bindtextdomain(const char *, const char *);
char *bind_textdomain_codeset(const char *, const char *);

__VELA_END_DECLS

#endif
