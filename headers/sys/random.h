/*
 * Declares the kernel's random-byte calls; getrandom takes GRND_ flags and returns a count,
 * getentropy only success or failure.
 */
#ifndef _SYS_RANDOM_H
#define _SYS_RANDOM_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/ssize_t.h>

#define GRND_NONBLOCK 0x0001
#define GRND_RANDOM   0x0002
#define GRND_INSECURE 0x0004

ssize_t getrandom(void *, size_t, unsigned);
int getentropy(void *, size_t);

__VELA_END_DECLS

#endif
