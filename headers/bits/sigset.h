/* sigset_t: 1024 signal bits for room to grow; the kernel sees the first
 * 64 (8 bytes, two words: signals 1-32 in word 0, 33-64 in word 1). */
#ifndef _BITS_SIGSET_H
#define _BITS_SIGSET_H

typedef struct {
	unsigned long __bits[128 / sizeof(long)];
} sigset_t;

#endif
