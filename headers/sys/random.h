#ifndef _SYS_RANDOM_H
#define _SYS_RANDOM_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#ifndef _VELA_SIZE_T
#define _VELA_SIZE_T
typedef __SIZE_TYPE__ size_t;
#endif
#ifndef _VELA_SSIZE_T
#define _VELA_SSIZE_T
typedef __vela_ssize_t ssize_t;
#endif

#define GRND_NONBLOCK 0x0001
#define GRND_RANDOM   0x0002
#define GRND_INSECURE 0x0004

ssize_t getrandom(void *, size_t, unsigned);
int getentropy(void *, size_t);

__VELA_END_DECLS

#endif
