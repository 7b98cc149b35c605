/*
 * Declares the translation between names and numbers for hosts, networks, services and protocols.
 * getaddrinfo and getnameinfo are the protocol-independent pair and report EAI_ codes as their
 * return value. The older gethostby calls report through h_errno, with a numbering of its own. The
 * database walkers share a pattern: a set call rewinds, repeated get calls step through the
 * entries, and an end call closes.
 */
#ifndef _NETDB_H
#define _NETDB_H

#include <features.h>
#include <bits/types.h>
#include <netinet/in.h>

__VELA_BEGIN_DECLS

struct addrinfo {
	/* When the struct is passed as hints, this and the next three members are the request, and the
	   rest must be zero or null. */
	int ai_flags;
	int ai_family;
	int ai_socktype;
	int ai_protocol;
	socklen_t ai_addrlen;
	struct sockaddr *ai_addr;
	/* Set in the first node of a result list, and just when AI_CANONNAME was asked for. */
	char *ai_canonname;
	/* Results form a list; freeaddrinfo on its head releases the nodes. */
	struct addrinfo *ai_next;
};

#define AI_PASSIVE     0x01
#define AI_CANONNAME   0x02
#define AI_NUMERICHOST 0x04
#define AI_V4MAPPED    0x08
#define AI_ALL         0x10
#define AI_ADDRCONFIG  0x20
/* Leaves a gap after 0x20; AI_IDN and AI_CANONIDN further down use 0x40 and 0x80 from it. */
#define AI_NUMERICSERV 0x400

#define NI_NUMERICHOST  0x01
#define NI_NUMERICSERV  0x02
#define NI_NOFQDN       0x04
#define NI_NAMEREQD     0x08
#define NI_DGRAM        0x10
#define NI_NUMERICSCOPE 0x100
#define NI_MAXHOST 1025
#define NI_MAXSERV 32

/* Negative, so that they stay apart from 0 for success; gai_strerror turns them into text. */
#define EAI_BADFLAGS   (-1)
#define EAI_NONAME     (-2)
#define EAI_AGAIN      (-3)
#define EAI_FAIL       (-4)
#define EAI_NODATA     (-5)
#define EAI_FAMILY     (-6)
#define EAI_SOCKTYPE   (-7)
#define EAI_SERVICE    (-8)
#define EAI_ADDRFAMILY (-9)
#define EAI_MEMORY     (-10)
/* The real cause is in errno. */
#define EAI_SYSTEM     (-11)
#define EAI_OVERFLOW   (-12)

struct hostent {
	char *h_name;
	char **h_aliases;
	int h_addrtype;
	/* Bytes per address in h_addr_list: 4 for IPv4, 16 for IPv6. */
	int h_length;
	char **h_addr_list;
};
/* Takes the first entry of the null-terminated list, so check that it is not null. */
#define h_addr h_addr_list[0]

struct netent {
	char *n_name;
	char **n_aliases;
	int n_addrtype;
	uint32_t n_net;
};

struct servent {
	char *s_name;
	char **s_aliases;
	/* In network byte order, as getservbyport also expects its port. */
	int s_port;
	char *s_proto;
};

struct protoent {
	char *p_name;
	char **p_aliases;
	int p_proto;
};

int getaddrinfo(const char *__VELA_RESTRICT, const char *__VELA_RESTRICT,
                const struct addrinfo *__VELA_RESTRICT, struct addrinfo **__VELA_RESTRICT);
void freeaddrinfo(struct addrinfo *);
const char *gai_strerror(int);
int getnameinfo(const struct sockaddr *__VELA_RESTRICT, socklen_t, char *__VELA_RESTRICT,
                socklen_t, char *__VELA_RESTRICT, socklen_t, int);

void sethostent(int);
void endhostent(void);
struct hostent *gethostent(void);
void setnetent(int);
void endnetent(void);
struct netent *getnetent(void);
struct netent *getnetbyaddr(uint32_t, int);
struct netent *getnetbyname(const char *);
void setservent(int);
void endservent(void);
struct servent *getservent(void);
struct servent *getservbyname(const char *, const char *);
struct servent *getservbyport(int, const char *);
void setprotoent(int);
void endprotoent(void);
struct protoent *getprotoent(void);
struct protoent *getprotobyname(const char *);
struct protoent *getprotobynumber(int);

#if defined(_DEFAULT_SOURCE) || (defined(_POSIX_C_SOURCE) && _POSIX_C_SOURCE < 200809L)
int *__h_errno_location(void);
/* Expands to an lvalue, so it can be read and assigned like a variable. */
#define h_errno (*__h_errno_location())
#define HOST_NOT_FOUND 1
#define TRY_AGAIN      2
#define NO_RECOVERY    3
#define NO_DATA        4
/* The same number as NO_DATA, so a switch cannot list both. */
#define NO_ADDRESS     NO_DATA
#define NETDB_INTERNAL (-1)
#define NETDB_SUCCESS  0
void herror(const char *);
const char *hstrerror(int);
struct hostent *gethostbyname(const char *);
struct hostent *gethostbyaddr(const void *, socklen_t, int);
struct hostent *gethostbyname2(const char *, int);
/* The strings and lists of the result live in the caller's buffer. A return of ERANGE asks for a
   larger one, and a null result pointer means that nothing was found. */
int gethostbyname_r(const char *, struct hostent *, char *, size_t, struct hostent **, int *);
int gethostbyname2_r(const char *, int, struct hostent *, char *, size_t, struct hostent **, int *);
int gethostbyaddr_r(const void *, socklen_t, int, struct hostent *, char *, size_t,
                    struct hostent **, int *);
int getservbyport_r(int, const char *, struct servent *, char *, size_t, struct servent **);
int getservbyname_r(const char *, const char *, struct servent *, char *, size_t,
                    struct servent **);
#endif

#if defined(_GNU_SOURCE)
/* Starts at -100, clear of the codes -1 to -12 above. */
# define EAI_INPROGRESS  (-100)
# define EAI_CANCELED    (-101)
# define EAI_NOTCANCELED (-102)
# define EAI_ALLDONE     (-103)
# define EAI_INTR        (-104)
# define EAI_IDN_ENCODE  (-105)
# define AI_IDN          0x0040
# define AI_CANONIDN     0x0080
# define NI_IDN          0x20
#endif

__VELA_END_DECLS

#endif
