/* nl_langinfo items: the category in the upper half, an index in the
 * lower. */
#ifndef _LANGINFO_H
#define _LANGINFO_H

#include <features.h>
#include <nl_types.h>
#include <bits/locale_t.h>

/* Shifting an item right by 16 gives its category as numbered in <locale.h>: 0x10000 is
   LC_NUMERIC, 0x20000 LC_TIME, 0x4000F LC_MONETARY and 0x50000 LC_MESSAGES. CODESET is 14, so it
   falls in category 0, LC_CTYPE. Day and month names run without gaps, so a program can add an
   index: ABDAY_1 + 3 is ABDAY_4. Days start at Sunday, which matches tm_wday. */
__VELA_BEGIN_DECLS

#define CODESET   14

/* The name of the locale a category of it was set from. */
#define NL_LOCALE_NAME(category) ((nl_item)(((category) << 16) | 0xFFFF))

#define RADIXCHAR 0x10000
#define THOUSEP   0x10001
#if defined(_GNU_SOURCE)
# define DECIMAL_POINT RADIXCHAR
# define THOUSANDS_SEP THOUSEP
#endif

#define ABDAY_1 0x20000
#define ABDAY_2 0x20001
#define ABDAY_3 0x20002
#define ABDAY_4 0x20003
#define ABDAY_5 0x20004
#define ABDAY_6 0x20005
#define ABDAY_7 0x20006
#define DAY_1   0x20007
#define DAY_2   0x20008
#define DAY_3   0x20009
#define DAY_4   0x2000A
#define DAY_5   0x2000B
#define DAY_6   0x2000C
#define DAY_7   0x2000D
#define ABMON_1  0x2000E
#define ABMON_2  0x2000F
#define ABMON_3  0x20010
#define ABMON_4  0x20011
#define ABMON_5  0x20012
#define ABMON_6  0x20013
#define ABMON_7  0x20014
#define ABMON_8  0x20015
#define ABMON_9  0x20016
#define ABMON_10 0x20017
#define ABMON_11 0x20018
#define ABMON_12 0x20019
#define MON_1  0x2001A
#define MON_2  0x2001B
#define MON_3  0x2001C
#define MON_4  0x2001D
#define MON_5  0x2001E
#define MON_6  0x2001F
#define MON_7  0x20020
#define MON_8  0x20021
#define MON_9  0x20022
#define MON_10 0x20023
#define MON_11 0x20024
#define MON_12 0x20025
#define AM_STR     0x20026
#define PM_STR     0x20027
#define D_T_FMT    0x20028
#define D_FMT      0x20029
#define T_FMT      0x2002A
#define T_FMT_AMPM 0x2002B
#define ERA        0x2002C
#define ERA_D_FMT  0x2002E
#define ALT_DIGITS 0x2002F
#define ERA_D_T_FMT 0x20030
#define ERA_T_FMT  0x20031

#define CRNCYSTR 0x4000F

#define YESEXPR 0x50000
#define NOEXPR  0x50001
#if defined(_DEFAULT_SOURCE)
# define YESSTR 0x50002
# define NOSTR  0x50003
#endif

char *nl_langinfo(nl_item);
/* Takes the locale as an argument instead of using the calling thread's current one, so no switch
   through uselocale is needed. */
char *nl_langinfo_l(nl_item, locale_t);

__VELA_END_DECLS

#endif
