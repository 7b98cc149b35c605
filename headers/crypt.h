#ifndef _CRYPT_H
#define _CRYPT_H

#include <features.h>

__VELA_BEGIN_DECLS

/* The output area of crypt_r: opaque, large enough for a hash of every
   supported format.  The initialized member is kept for programs that
   set it to zero before the first call, as older interfaces required; it
   is not read. */
struct crypt_data {
	int initialized;
	char __buf[512];
};

char *crypt(const char *, const char *);
char *crypt_r(const char *, const char *, struct crypt_data *);
void setkey(const char *);
void encrypt(char *, int);

__VELA_END_DECLS

#endif
