/* key_t, for every header that defines it. */
#ifndef _VELA_KEY_T
#define _VELA_KEY_T
#include <bits/types.h>
typedef __vela_key_t key_t;
#endif
