/*
 * Maps alloca to the compiler builtin, whose memory lasts until the caller returns.
 */
#ifndef _ALLOCA_H
#define _ALLOCA_H
#include <features.h>
#include <bits/size_t.h>
__VELA_BEGIN_DECLS
void *alloca(size_t);
__VELA_END_DECLS
#define alloca __builtin_alloca
#endif
