/* __gnuc_va_list, for every header that defines it. */
#ifndef _VELA_GNUC_VA_LIST
#define _VELA_GNUC_VA_LIST
typedef __builtin_va_list __gnuc_va_list;
#endif
