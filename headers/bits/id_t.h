/* id_t, for every header that defines it. */
#ifndef _VELA_ID_T
#define _VELA_ID_T
#include <bits/types.h>
typedef __vela_id_t id_t;
#endif
