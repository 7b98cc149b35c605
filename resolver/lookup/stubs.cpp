// The host, network and service databases as lists: there is no list to
// walk (the lookups read the files for each name), so these find nothing.
#include "runtime/base.h"
#include <netdb.h>

VELA_EXPORT void sethostent(int) {}
VELA_EXPORT void endhostent(void) {}
VELA_EXPORT struct hostent *gethostent(void) { return nullptr; }
VELA_EXPORT void setnetent(int) {}
VELA_EXPORT void endnetent(void) {}
VELA_EXPORT struct netent *getnetent(void) { return nullptr; }
VELA_EXPORT struct netent *getnetbyaddr(uint32_t, int) { return nullptr; }
VELA_EXPORT struct netent *getnetbyname(const char *) { return nullptr; }
VELA_EXPORT void setservent(int) {}
VELA_EXPORT void endservent(void) {}
VELA_EXPORT struct servent *getservent(void) { return nullptr; }
