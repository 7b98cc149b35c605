/* struct timespec with 64-bit seconds.  On this big-endian target the
 * nanoseconds sit in the low half of the second 8-byte unit, after 4 bytes
 * of padding, so that the record is the kernel's 64-bit form with the
 * upper nanosecond word reading as zero.  The padding is an unnamed
 * bit-field: brace initialisers such as {s, ns} skip it. */
#ifndef _BITS_TIMESPEC_H
#define _BITS_TIMESPEC_H

#include <bits/types.h>

#include <bits/time_t.h>

struct timespec {
	time_t tv_sec;
	int :32;
	long tv_nsec;
};

#endif
