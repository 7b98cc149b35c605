/* Kernel clock tuning.  struct timex carries a 64-bit struct timeval; the
 * library converts it to the kernel's record. */
#ifndef _SYS_TIMEX_H
#define _SYS_TIMEX_H

#include <features.h>
#include <bits/types.h>
#include <bits/timeval.h>

__VELA_BEGIN_DECLS

#include <bits/clock_t.h>

struct timex {
	/* ADJ_ bits that name the fields to apply; 0 changes nothing and only reads the current state. */
	unsigned modes;
	/* In microseconds, or in nanoseconds while STA_NANO is set in status. */
	long offset;
	/* Parts per million with a 16-bit fraction, so 65536 means 1 ppm. */
	long freq;
	long maxerror;
	long esterror;
	int status;
	long constant;
	long precision;
	long tolerance;
	/* With ADJ_SETOFFSET this is an amount to add to the clock, and with ADJ_NANO as well tv_usec
	   carries nanoseconds. */
	struct timeval time;
	long tick;
	long ppsfreq;
	long jitter;
	int shift;
	long stabil;
	long jitcnt;
	long calcnt;
	long errcnt;
	long stbcnt;
	int tai;
	int __reserved[11];
};

#define ADJ_OFFSET            0x0001
#define ADJ_FREQUENCY         0x0002
#define ADJ_MAXERROR          0x0004
#define ADJ_ESTERROR          0x0008
#define ADJ_STATUS            0x0010
#define ADJ_TIMECONST         0x0020
#define ADJ_TAI               0x0080
#define ADJ_SETOFFSET         0x0100
#define ADJ_MICRO             0x1000
#define ADJ_NANO              0x2000
#define ADJ_TICK              0x4000
#define ADJ_OFFSET_SINGLESHOT 0x8001
/* Contains the bit of ADJ_NANO, 0x2000, and that of ADJ_OFFSET, so this mode has to be recognised
   by its whole value, not by testing single bits. */
#define ADJ_OFFSET_SS_READ    0xa001
#define MOD_OFFSET    ADJ_OFFSET
#define MOD_FREQUENCY ADJ_FREQUENCY
#define MOD_MAXERROR  ADJ_MAXERROR
#define MOD_ESTERROR  ADJ_ESTERROR
#define MOD_STATUS    ADJ_STATUS
#define MOD_TIMECONST ADJ_TIMECONST
#define MOD_CLKB      ADJ_TICK
#define MOD_CLKA      ADJ_OFFSET_SINGLESHOT
#define MOD_TAI       ADJ_TAI
#define MOD_MICRO     ADJ_MICRO
#define MOD_NANO      ADJ_NANO

#define STA_PLL       0x0001
#define STA_PPSFREQ   0x0002
#define STA_PPSTIME   0x0004
#define STA_FLL       0x0008
#define STA_INS       0x0010
#define STA_DEL       0x0020
#define STA_UNSYNC    0x0040
#define STA_FREQHOLD  0x0080
#define STA_PPSSIGNAL 0x0100
#define STA_PPSJITTER 0x0200
#define STA_PPSWANDER 0x0400
#define STA_PPSERROR  0x0800
#define STA_CLOCKERR  0x1000
#define STA_NANO      0x2000
#define STA_MODE      0x4000
#define STA_CLK       0x8000
/* Covers the eight bits 0xff00, which the kernel reports and a caller cannot set through
   ADJ_STATUS. */
#define STA_RONLY (STA_PPSSIGNAL | STA_PPSJITTER | STA_PPSWANDER | STA_PPSERROR | \
	STA_CLOCKERR | STA_NANO | STA_MODE | STA_CLK)

/* A successful adjtimex returns one of these clock states, so callers must test for -1 and not for
   nonzero. */
#define TIME_OK    0
#define TIME_INS   1
#define TIME_DEL   2
#define TIME_OOP   3
#define TIME_WAIT  4
#define TIME_ERROR 5
#define TIME_BAD   TIME_ERROR

int __VELA_TIME64(adjtimex, __adjtimex_time64, (struct timex *));
/* Does the same work as adjtimex on the clock named by the first argument. */
int __VELA_TIME64(clock_adjtime, __clock_adjtime64, (clockid_t, struct timex *));

__VELA_END_DECLS

#endif
