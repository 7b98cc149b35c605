/*
 * Declares GNU error reporting: two printf-checked calls, and three globals holding a callback, a
 * count and a flag.
 */
#ifndef _ERROR_H
#define _ERROR_H

#include <features.h>

__VELA_BEGIN_DECLS

void error(int, int, const char *, ...) __VELA_PRINTF(3, 4);
void error_at_line(int, int, const char *, unsigned int, const char *, ...) __VELA_PRINTF(5, 6);
extern void (*error_print_progname)(void);
extern unsigned int error_message_count;
extern int error_one_per_line;

__VELA_END_DECLS

#endif
