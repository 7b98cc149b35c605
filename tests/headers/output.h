/* Buffered text output for the differential header tests, on write(2)
 * alone so that it works before the library's stdio does. */
#ifndef VELA_TEST_HEADERS_OUTPUT_H
#define VELA_TEST_HEADERS_OUTPUT_H

#include <unistd.h>

static char output_buf[1 << 16];
static unsigned output_used;

static void out_flush(void);

/* A full buffer is written out, never cut short: a fact dropped from the
 * end of the output would be a fact that the comparison does not see. */
static void out_str(const char *s)
{
	for (; *s; s++) {
		if (output_used == sizeof output_buf)
			out_flush();
		output_buf[output_used++] = *s;
	}
}

static void out_unsigned(unsigned long long u)
{
	char b[24], *p = b + sizeof b;
	*--p = 0;
	do *--p = (char)('0' + u % 10); while (u /= 10);
	out_str(p);
}

static void out_signed(long long v)
{
	if (v < 0) {
		out_str("-");
		out_unsigned(-(unsigned long long)v);
	} else {
		out_unsigned((unsigned long long)v);
	}
}

static void out_flush(void)
{
	(void)!write(1, output_buf, output_used);
	output_used = 0;
}

#endif
