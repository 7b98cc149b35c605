/*
 * Sets the Ethernet sizes and protocol numbers, the frame header, and under _DEFAULT_SOURCE the
 * ARP packet for IPv4 over Ethernet.
 */
#ifndef _NETINET_IF_ETHER_H
#define _NETINET_IF_ETHER_H

#include <features.h>
#include <stdint.h>

#define ETH_ALEN      6
#define ETH_TLEN      2
#define ETH_HLEN      14
/* Smallest and largest frames without the 4-byte checksum; 14 + 1500 = 1514. */
#define ETH_ZLEN      60
#define ETH_DATA_LEN  1500
#define ETH_FRAME_LEN 1514
#define ETH_FCS_LEN   4
#define ETH_MIN_MTU   68
#define ETH_MAX_MTU   0xFFFFU

#define ETH_P_LOOP   0x0060
#define ETH_P_PUP    0x0200
#define ETH_P_IP     0x0800
#define ETH_P_X25    0x0805
#define ETH_P_ARP    0x0806
#define ETH_P_RARP   0x8035
#define ETH_P_ATALK  0x809B
#define ETH_P_AARP   0x80F3
#define ETH_P_8021Q  0x8100
#define ETH_P_IPX    0x8137
#define ETH_P_IPV6   0x86DD
#define ETH_P_PAUSE  0x8808
#define ETH_P_SLOW   0x8809
#define ETH_P_MPLS_UC 0x8847
#define ETH_P_MPLS_MC 0x8848
#define ETH_P_PPP_DISC 0x8863
#define ETH_P_PPP_SES  0x8864
#define ETH_P_PAE    0x888E
#define ETH_P_8021AD 0x88A8
#define ETH_P_LLDP   0x88CC
#define ETH_P_MACSEC 0x88E5
#define ETH_P_1588   0x88F7
/* Numbers this small are not types found on the wire; the kernel uses them to label frames, and
   ETH_P_ALL to ask for all protocols. */
#define ETH_P_802_3  0x0001
#define ETH_P_AX25   0x0002
#define ETH_P_ALL    0x0003
#define ETH_P_802_2  0x0004
#define ETH_P_SNAP   0x0005
#define ETH_P_CAN    0x000C
#define ETH_P_CANFD  0x000D

struct ethhdr {
	uint8_t h_dest[ETH_ALEN];
	uint8_t h_source[ETH_ALEN];
	/* In network byte order; a value of 1500 or less is a length instead of a type. */
	uint16_t h_proto;
};

#if defined(_DEFAULT_SOURCE)
#include <net/if_arp.h>
/* 8 + 6 + 4 + 6 + 4 = 28 bytes. The addresses are byte arrays, so no padding comes between them. */
struct ether_arp {
	struct arphdr ea_hdr;
	uint8_t arp_sha[ETH_ALEN];
	uint8_t arp_spa[4];
	uint8_t arp_tha[ETH_ALEN];
	uint8_t arp_tpa[4];
};
#define arp_hrd ea_hdr.ar_hrd
#define arp_pro ea_hdr.ar_pro
#define arp_hln ea_hdr.ar_hln
#define arp_pln ea_hdr.ar_pln
#define arp_op  ea_hdr.ar_op
#endif

#endif
