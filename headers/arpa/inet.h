/*
 * Declares the conversions between text and binary Internet addresses; the older class-based
 * helpers need _DEFAULT_SOURCE.
 */
#ifndef _ARPA_INET_H
#define _ARPA_INET_H

#include <features.h>
#include <netinet/in.h>

__VELA_BEGIN_DECLS

in_addr_t inet_addr(const char *);
/* The result is a static buffer that a later call may overwrite. */
char *inet_ntoa(struct in_addr);
const char *inet_ntop(int, const void *__VELA_RESTRICT, char *__VELA_RESTRICT, socklen_t);
/* Returns 1 on success, 0 for malformed text and -1 for an unknown family, so test for 1. */
int inet_pton(int, const char *__VELA_RESTRICT, void *__VELA_RESTRICT);

#if defined(_DEFAULT_SOURCE)
int inet_aton(const char *, struct in_addr *);
in_addr_t inet_network(const char *);
struct in_addr inet_makeaddr(in_addr_t, in_addr_t);
in_addr_t inet_lnaof(struct in_addr);
in_addr_t inet_netof(struct in_addr);
char *inet_neta(in_addr_t, char *, size_t);
char *inet_net_ntop(int, const void *, int, char *, size_t);
int inet_net_pton(int, const char *, void *, size_t);
#endif

__VELA_END_DECLS

#endif
