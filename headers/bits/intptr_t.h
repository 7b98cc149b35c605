/* intptr_t, for every header that defines it. */
#ifndef _VELA_INTPTR_T
#define _VELA_INTPTR_T
typedef int intptr_t;
#endif
