/* mbstate_t, for every header that defines it. */
#ifndef _VELA_MBSTATE_T
#define _VELA_MBSTATE_T
typedef struct __mbstate_t { unsigned __state, __reserved; } mbstate_t;
#endif
