/*
 * Describes ARP packets and the requests that edit the kernel's ARP table. struct arphdr is the
 * fixed start of a packet and uses the ARPOP_ and ARPHRD_ numbers, while struct arpreq is the
 * ioctl argument and uses the ATF_ bits. The hardware numbers also serve outside ARP, as the
 * kernel's type code for a network device.
 */
#ifndef _NET_IF_ARP_H
#define _NET_IF_ARP_H

#include <features.h>
#include <stdint.h>
#include <sys/socket.h>

__VELA_BEGIN_DECLS

#define MAX_ADDR_LEN 7

#define ARPOP_REQUEST   1
#define ARPOP_REPLY     2
#define ARPOP_RREQUEST  3
#define ARPOP_RREPLY    4
#define ARPOP_InREQUEST 8
#define ARPOP_InREPLY   9
#define ARPOP_NAK       10

struct arphdr {
	/* An ARPHRD_ number; like ar_pro and ar_op it is in network byte order. */
	uint16_t ar_hrd;
	uint16_t ar_pro;
	/* Address lengths in bytes, 6 and 4 for IPv4 over Ethernet. They fix the size of the four
	   addresses that follow the header, which is why those are not members here. */
	uint8_t ar_hln;
	uint8_t ar_pln;
	uint16_t ar_op;
};

#define ARPHRD_NETROM   0
#define ARPHRD_ETHER    1
#define ARPHRD_EETHER   2
#define ARPHRD_AX25     3
#define ARPHRD_PRONET   4
#define ARPHRD_CHAOS    5
#define ARPHRD_IEEE802  6
#define ARPHRD_ARCNET   7
#define ARPHRD_APPLETLK 8
#define ARPHRD_DLCI     15
#define ARPHRD_ATM      19
#define ARPHRD_METRICOM 23
#define ARPHRD_IEEE1394 24
#define ARPHRD_EUI64    27
#define ARPHRD_INFINIBAND 32
/* From here up the numbers are largely Linux device types that do not occur in ARP packets. */
#define ARPHRD_SLIP     256
#define ARPHRD_CSLIP    257
#define ARPHRD_SLIP6    258
#define ARPHRD_CSLIP6   259
#define ARPHRD_RSRVD    260
#define ARPHRD_ADAPT    264
#define ARPHRD_ROSE     270
#define ARPHRD_X25      271
#define ARPHRD_HWX25    272
#define ARPHRD_CAN      280
#define ARPHRD_PPP      512
#define ARPHRD_CISCO    513
/* An alias, so a switch cannot have a case for both names. */
#define ARPHRD_HDLC     ARPHRD_CISCO
#define ARPHRD_LAPB     516
#define ARPHRD_DDCMP    517
#define ARPHRD_RAWHDLC  518
#define ARPHRD_RAWIP    519
#define ARPHRD_TUNNEL   768
#define ARPHRD_TUNNEL6  769
#define ARPHRD_FRAD     770
#define ARPHRD_SKIP     771
#define ARPHRD_LOOPBACK 772
#define ARPHRD_LOCALTLK 773
#define ARPHRD_FDDI     774
#define ARPHRD_BIF      775
#define ARPHRD_SIT      776
#define ARPHRD_IPDDP    777
#define ARPHRD_IPGRE    778
#define ARPHRD_PIMREG   779
#define ARPHRD_HIPPI    780
#define ARPHRD_ASH      781
#define ARPHRD_ECONET   782
#define ARPHRD_IRDA     783
#define ARPHRD_FCPP     784
#define ARPHRD_FCAL     785
#define ARPHRD_FCPL     786
#define ARPHRD_FCFABRIC 787
#define ARPHRD_IEEE802_TR 800
#define ARPHRD_IEEE80211 801
#define ARPHRD_IEEE80211_PRISM 802
#define ARPHRD_IEEE80211_RADIOTAP 803
#define ARPHRD_IEEE802154 804
#define ARPHRD_IEEE802154_MONITOR 805
#define ARPHRD_PHONET   820
#define ARPHRD_PHONET_PIPE 821
#define ARPHRD_CAIF     822
#define ARPHRD_IP6GRE   823
#define ARPHRD_NETLINK  824
#define ARPHRD_6LOWPAN  825
#define ARPHRD_VSOCKMON 826
#define ARPHRD_VOID     0xFFFF
#define ARPHRD_NONE     0xFFFE

struct arpreq {
	/* The IPv4 address that selects the entry; arp_ha holds its hardware address. */
	struct sockaddr arp_pa;
	struct sockaddr arp_ha;
	int arp_flags;
	/* Consulted when arp_flags has ATF_NETMASK, for proxy entries. */
	struct sockaddr arp_netmask;
	/* Sixteen bytes, the same as IF_NAMESIZE, terminating null included. */
	char arp_dev[16];
};

/* Separate bits, combined with or: a permanent published entry is 0x04 | 0x08 = 0x0c. */
#define ATF_COM         0x02
#define ATF_PERM        0x04
#define ATF_PUBL        0x08
#define ATF_USETRAILERS 0x10
#define ATF_NETMASK     0x20
#define ATF_DONTPUB     0x40
#define ATF_MAGIC       0x80

__VELA_END_DECLS

#endif
