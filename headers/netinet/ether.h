/*
 * Declares conversions between Ethernet addresses, their colon-separated text and host names.
 */
#ifndef _NETINET_ETHER_H
#define _NETINET_ETHER_H

#include <features.h>
#include <net/ethernet.h>

__VELA_BEGIN_DECLS

char *ether_ntoa(const struct ether_addr *);
/* Writes to the caller's buffer, which needs 18 bytes for two-digit octets: 12 digits, 5 colons
   and a null. */
char *ether_ntoa_r(const struct ether_addr *, char *);
struct ether_addr *ether_aton(const char *);
struct ether_addr *ether_aton_r(const char *, struct ether_addr *);
int ether_ntohost(char *, const struct ether_addr *);
int ether_hostton(const char *, struct ether_addr *);
int ether_line(const char *, struct ether_addr *, char *);

__VELA_END_DECLS

#endif
