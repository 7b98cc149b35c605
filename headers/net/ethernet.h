/*
 * Gives the BSD names for Ethernet addresses, headers and frame limits, with the sizes largely
 * built on the ETH_ constants of netinet/if_ether.h.
 */
#ifndef _NET_ETHERNET_H
#define _NET_ETHERNET_H

#include <features.h>
#include <stdint.h>
#include <sys/types.h>
#include <netinet/if_ether.h>

__VELA_BEGIN_DECLS

struct ether_addr {
	uint8_t ether_addr_octet[ETH_ALEN];
};

/* Six, six and two bytes make 14, the same as ETH_HLEN; ether_type is in network byte order. */
struct ether_header {
	uint8_t ether_dhost[ETH_ALEN];
	uint8_t ether_shost[ETH_ALEN];
	uint16_t ether_type;
};

#define ETHERTYPE_PUP      0x0200
#define ETHERTYPE_SPRITE   0x0500
#define ETHERTYPE_IP       0x0800
#define ETHERTYPE_ARP      0x0806
#define ETHERTYPE_REVARP   0x8035
#define ETHERTYPE_AT       0x809B
#define ETHERTYPE_AARP     0x80F3
#define ETHERTYPE_VLAN     0x8100
#define ETHERTYPE_IPX      0x8137
#define ETHERTYPE_IPV6     0x86dd
#define ETHERTYPE_LOOPBACK 0x9000
#define ETHER_ADDR_LEN  ETH_ALEN
#define ETHER_TYPE_LEN  2
#define ETHER_CRC_LEN   4
#define ETHER_HDR_LEN   ETH_HLEN
/* The checksum is counted here: 60 + 4 = 64, and 1514 + 4 = 1518 below. */
#define ETHER_MIN_LEN   (ETH_ZLEN + ETHER_CRC_LEN)
#define ETHER_MAX_LEN   (ETH_FRAME_LEN + ETHER_CRC_LEN)
#define ETHER_IS_VALID_LEN(foo) ((foo) >= ETHER_MIN_LEN && (foo) <= ETHER_MAX_LEN)
#define ETHERMTU ETH_DATA_LEN
/* 64 - 14 - 4 leaves 46 payload bytes; shorter payloads need padding. */
#define ETHERMIN (ETHER_MIN_LEN - ETHER_HDR_LEN - ETHER_CRC_LEN)

__VELA_END_DECLS

#endif
