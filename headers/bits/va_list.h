/* va_list, for every header that defines it. */
#ifndef _VELA_VA_LIST
#define _VELA_VA_LIST
typedef __builtin_va_list va_list;
#endif
