#ifndef _ALLOCA_H
#define _ALLOCA_H
#include <features.h>
#ifndef _VELA_SIZE_T
#define _VELA_SIZE_T
typedef __SIZE_TYPE__ size_t;
#endif
__VELA_BEGIN_DECLS
void *alloca(size_t);
__VELA_END_DECLS
#define alloca __builtin_alloca
#endif
