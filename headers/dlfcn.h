/* <dlfcn.h>: loading libraries at run time and looking up their symbols. */
#ifndef _DLFCN_H
#define _DLFCN_H

#include <features.h>

#define RTLD_LAZY     1
#define RTLD_NOW      2
#define RTLD_NOLOAD   4
#define RTLD_NODELETE 4096
#define RTLD_GLOBAL   256
#define RTLD_LOCAL    0

#define RTLD_NEXT    ((void *)-1)
#define RTLD_DEFAULT ((void *)0)

#define RTLD_DI_LINKMAP 2

__VELA_BEGIN_DECLS

int dlclose(void *);
char *dlerror(void);
void *dlopen(const char *, int);
/* Programs reach dlsym through its 64-bit-time entry, which serves a
 * time function by the name of its 64-bit-time variant. */
#ifdef __VELA_LIBRARY_BUILD
void *dlsym(void *__VELA_RESTRICT, const char *__VELA_RESTRICT);
#endif
void *__VELA_TIME64(dlsym, __dlsym_time64, (void *__VELA_RESTRICT, const char *__VELA_RESTRICT));

#if defined(_GNU_SOURCE) || defined(_BSD_SOURCE) || defined(_DEFAULT_SOURCE)
typedef struct {
    const char *dli_fname;
    void *dli_fbase;
    const char *dli_sname;
    void *dli_saddr;
} Dl_info;
int dladdr(const void *, Dl_info *);
int dlinfo(void *, int, void *);
#endif

__VELA_END_DECLS

#endif
