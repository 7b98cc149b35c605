/* sa_family_t, for every header that defines it. */
#ifndef _VELA_SA_FAMILY_T
#define _VELA_SA_FAMILY_T
#include <bits/types.h>
typedef __vela_sa_family_t sa_family_t;
#endif
