#ifndef _CRYPT_H
#define _CRYPT_H

#include <features.h>

__VELA_BEGIN_DECLS

struct crypt_data {
	int initialized;
	char __buf[512];
};

char *crypt(const char *, const char *);
char *crypt_r(const char *, const char *, struct crypt_data *);

__VELA_END_DECLS

#endif
