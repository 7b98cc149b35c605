// The lookups beneath getaddrinfo, getnameinfo and the traditional host
// and service interfaces: one name lookup (numeric literal, then
// /etc/hosts, then DNS with the search list) and one service lookup
// (/etc/services).
#pragma once

#include "resolver/transport/resolver.h"
#include <netdb.h>
#include <stdio.h>

namespace vela __attribute__((visibility("hidden"))) {

constexpr int kMaxAddresses = 48;
constexpr int kMaxServices = 2;
constexpr int kCanonSize = 256;

struct ServiceRecord {
    uint16_t port;     // host order
    uint8_t proto;     // IPPROTO_TCP, IPPROTO_UDP, or the caller's value
    uint8_t socktype;  // SOCK_STREAM, SOCK_DGRAM, or the caller's value
};

// The addresses of name (null: the wildcard or loopback addresses, by
// AI_PASSIVE), sorted for use; canon receives the canonical name (empty
// when there is none).  The number of addresses or a negative EAI_ code.
int lookup_name(AddressRecord buf[kMaxAddresses], char canon[kCanonSize], const char *name, int family,
                int flags);

// The ports of service name (null: port 0) for the protocol and socket
// type asked for.  The number of records or a negative EAI_ code.
int lookup_service(ServiceRecord buf[kMaxServices], const char *name, int proto, int socktype, int flags);

// gethostbyname2_r and gethostbyaddr_r.
int host_by_name(const char *name, int af, struct hostent *h, char *buf, size_t buflen, struct hostent **res,
                 int *err);
int host_by_addr(const void *addr, socklen_t len, int af, struct hostent *h, char *buf, size_t buflen,
                 struct hostent **res, int *err);

// A host name as the lookups accept one from a file or an answer.
bool valid_host_name(const char *s);

// The files, read through the caller-buffer stream.
constexpr char kHostsPath[] = "/etc/hosts";
constexpr char kServicesPath[] = "/etc/services";
constexpr size_t kFileStreamBuffer = 1032;
constexpr size_t kHostsLine = 512;
constexpr size_t kServicesLine = 128;

inline bool is_blank(unsigned char c) { return c == ' ' || (unsigned)(c - '\t') < 5; }

// Reads one line of at most size - 1 bytes into line, as fgets does.  A
// longer line is cut after its last whole word and the rest of it
// skipped, so that no piece of it is taken for a line of its own.  False
// at the end of the file.
bool read_line(FILE *f, char *line, size_t size);

// The word name in line (not at its first byte), between white space or
// at the line's end: true when found.
bool has_word(const char *line, const char *name, size_t len);

} // namespace vela
