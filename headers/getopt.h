/*
 * Declares option parsing, whose state between calls lives in globals, so one scan runs at a time.
 */
#ifndef _GETOPT_H
#define _GETOPT_H

#include <features.h>

__VELA_BEGIN_DECLS

int getopt(int, char *const[], const char *);
extern char *optarg;
extern int optind, opterr, optopt;
extern int optreset;

struct option {
	const char *name;
	int has_arg;
	/* If null, val is returned; otherwise val is stored here and 0 returned. */
	int *flag;
	int val;
};

#define no_argument       0
#define required_argument 1
#define optional_argument 2

int getopt_long(int, char *const *, const char *, const struct option *, int *);
int getopt_long_only(int, char *const *, const char *, const struct option *, int *);

__VELA_END_DECLS

#endif
