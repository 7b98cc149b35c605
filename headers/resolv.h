/* The traditional resolver interface.  The library keeps no resolver
 * state between lookups; _res is a zero-filled record of the traditional
 * layout kept for programs that name it. */
#ifndef _RESOLV_H
#define _RESOLV_H

#include <features.h>
#include <stdint.h>
#include <sys/types.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/nameser.h>

__VELA_BEGIN_DECLS

#define MAXNS       3
#define MAXDFLSRCH  3
#define MAXDNSRCH   6
#define LOCALDOMAINPARTS 2
#define RES_TIMEOUT 5
#define MAXRESOLVSORT 10
#define RES_MAXNDOTS 15
#define RES_MAXRETRANS 30
#define RES_MAXRETRY 5
#define RES_DFLRETRY 2
#define RES_MAXTIME 65535

typedef struct __res_state {
	int retrans;
	int retry;
	unsigned long options;
	int nscount;
	struct sockaddr_in nsaddr_list[MAXNS];
	unsigned short id;
	/* One slot more than MAXDNSRCH, so a full list of six domains can still end in a null pointer. */
	char *dnsrch[MAXDNSRCH + 1];
	char defdname[256];
	unsigned long pfcode;
	/* The four bit-fields add up to 4 + 4 + 1 + 23 = 32 bits, one word. Four bits hold at most 15,
	   which is RES_MAXNDOTS. */
	__extension__ unsigned ndots:4;
	__extension__ unsigned nsort:4;
	__extension__ unsigned ipv6_unavail:1;
	__extension__ unsigned unused:23;
	struct {
		struct in_addr addr;
		uint32_t mask;
	} sort_list[MAXRESOLVSORT];
	void *qhook;
	void *rhook;
	int res_h_errno;
	int _vcsock;
	unsigned int _flags;
	union {
		/* Fixes the size of the union: with four-byte pointers _ext needs 44 bytes, so the 52 of
		   pad decide and the record keeps its length. */
		char pad[52];
		struct {
			uint16_t nscount;
			uint16_t nsmap[MAXNS];
			int nssocks[MAXNS];
			uint16_t nscount6;
			uint16_t nsinit;
			struct sockaddr_in6 *nsaddrs[MAXNS];
			unsigned int __reserved[2];
		} _ext;
	} _u;
} *res_state;

/* An object-like macro, so any later use of the identifier nsaddr, even for an unrelated variable,
   is rewritten to the first list element. */
#define nsaddr nsaddr_list[0]

struct __res_state *__res_state(void);
/* Expands to a dereferenced call, so _res is an lvalue and _res.options can be read or assigned
   like a field of a global variable. */
#define _res (*__res_state())

/* Option bits for the options field, each a separate bit so that they can be combined with OR. */
#define RES_INIT       0x00000001
#define RES_DEBUG      0x00000002
#define RES_AAONLY     0x00000004
#define RES_USEVC      0x00000008
#define RES_PRIMARY    0x00000010
#define RES_IGNTC      0x00000020
#define RES_RECURSE    0x00000040
#define RES_DEFNAMES   0x00000080
#define RES_STAYOPEN   0x00000100
#define RES_DNSRCH     0x00000200
#define RES_INSECURE1  0x00000400
#define RES_INSECURE2  0x00000800
#define RES_NOALIASES  0x00001000
#define RES_USE_INET6  0x00002000
#define RES_ROTATE     0x00004000
#define RES_NOCHECKNAME 0x00008000
#define RES_KEEPTSIG   0x00010000
#define RES_BLAST      0x00020000
#define RES_USEBSTRING 0x00040000
#define RES_NOIP6DOTINT 0x00080000
#define RES_USE_EDNS0  0x00100000
#define RES_SNGLKUP    0x00200000
#define RES_SNGLKUPREOP 0x00400000
#define RES_USE_DNSSEC 0x00800000
#define RES_NOTLDQUERY 0x01000000
#define RES_NORELOAD   0x02000000
#define RES_TRUSTAD    0x04000000
/* Works out to 0x40 | 0x80 | 0x200 = 0x2c0. */
#define RES_DEFAULT    (RES_RECURSE | RES_DEFNAMES | RES_DNSRCH)

int res_init(void);
/* Takes the name, class, type, answer buffer and its size, and returns the length of the answer or
   -1. */
int res_query(const char *, int, int, unsigned char *, int);
int res_search(const char *, int, int, unsigned char *, int);
int res_querydomain(const char *, const char *, int, int, unsigned char *, int);
/* Builds a query packet in the last buffer without sending it; the returned length is what
   res_send needs as its second argument. */
int res_mkquery(int, const char *, int, int, const unsigned char *, int, const unsigned char *,
                unsigned char *, int);
int res_send(const unsigned char *, int, unsigned char *, int);
/* The two pointer arrays remember names already written in the message, so later names can be
   compressed into references to them. */
int dn_comp(const char *, unsigned char *, int, unsigned char **, unsigned char **);
/* Takes the start and end of the whole message as well as the name, because a compressed name can
   point back to earlier bytes. It returns the bytes the name occupies at its own position, not the
   expanded length, so a parser can step over it. */
int dn_expand(const unsigned char *, const unsigned char *, const unsigned char *, char *, int);
int dn_skipname(const unsigned char *, const unsigned char *);

/* The forms with an explicit state: the state is not used. */
int res_ninit(res_state);
void res_nclose(res_state);
void res_close(void);
int res_nquery(res_state, const char *, int, int, unsigned char *, int);
int res_nsearch(res_state, const char *, int, int, unsigned char *, int);
int res_nquerydomain(res_state, const char *, const char *, int, int, unsigned char *, int);
int res_nmkquery(res_state, int, const char *, int, int, const unsigned char *, int,
                 const unsigned char *, unsigned char *, int);
int res_nsend(res_state, const unsigned char *, int, unsigned char *, int);

__VELA_END_DECLS

#endif
