/*
 * Describes the 8-byte UDP header, with macros giving its fields BSD names, and lists the UDP
 * socket options.
 */
#ifndef _NETINET_UDP_H
#define _NETINET_UDP_H

#include <features.h>
#include <stdint.h>

__VELA_BEGIN_DECLS

struct udphdr {
	uint16_t source;
	uint16_t dest;
	/* Counts the header too, so an empty datagram has 8. */
	uint16_t len;
	uint16_t check;
};
#define uh_sport source
#define uh_dport dest
#define uh_ulen  len
#define uh_sum   check

#define UDP_CORK     1
#define UDP_ENCAP    100
#define UDP_NO_CHECK6_TX 101
#define UDP_NO_CHECK6_RX 102
#define UDP_SEGMENT  103
#define UDP_GRO      104
#define UDP_ENCAP_ESPINUDP_NON_IKE 1
#define UDP_ENCAP_ESPINUDP 2
#define UDP_ENCAP_L2TPINUDP 3
#define SOL_UDP 17

__VELA_END_DECLS

#endif
