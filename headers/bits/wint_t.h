/* wint_t, for every header that defines it. */
#ifndef _VELA_WINT_T
#define _VELA_WINT_T
#include <bits/types.h>
typedef __vela_wint_t wint_t;
#endif
