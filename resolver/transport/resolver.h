// The stub resolver's engine: the address record every lookup collects,
// the configuration read afresh from /etc/resolv.conf for each lookup, the
// IP literal parser, and the sender that puts a batch of queries to every
// name server at once.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

struct AddressRecord {
    int family;
    uint32_t scope_id;
    uint8_t addr[16];  // IPv4 in the first 4
    int sort_key;
};

constexpr int kMaxNameservers = 3;

struct ResolverConfig {
    AddressRecord ns[kMaxNameservers];
    unsigned nns;
    unsigned attempts;
    unsigned ndots;
    unsigned timeout;  // seconds
};

constexpr unsigned kDefaultNdots = 1, kMaxNdots = 15;
constexpr unsigned kDefaultAttempts = 2, kMaxAttempts = 10;
constexpr unsigned kDefaultTimeout = 5, kMaxTimeout = 60;
constexpr int kSearchBuffer = 256;

// Fills conf and, when search is non-null, the search text (the words of
// the last "search" or "domain" line).  0, or -1 when the file exists but
// cannot be read.
int read_config(ResolverConfig *conf, char *search, size_t search_size);
// The same from another file.
int read_config_file(const char *path, ResolverConfig *conf, char *search, size_t search_size);

// 1 and *out for a numeric address of `family` (or of either family with
// AF_UNSPEC), 0 when s is not one, or a negative EAI_ code.
int parse_literal(AddressRecord *out, const char *s, int family);

// Sends n queries to every configured server in parallel and collects the
// answers; lens[i] > 0 for an accepted answer (it may exceed size when a
// TCP answer was longer than the buffer), 0 for none.  0, or -1 when no
// socket could be set up.
constexpr int kMaxQueries = 4;
int send_queries(int n, const unsigned char *const *queries, const int *qlens, unsigned char *const *answers,
                 int *lens, int size, const ResolverConfig *conf);

// The same after reading the configuration: -1 also when that fails.
int send_queries(int n, const unsigned char *const *queries, const int *qlens, unsigned char *const *answers,
                 int *lens, int size);

// res_send's body and res_query's.
int send_one(const unsigned char *msg, int msglen, unsigned char *answer, int anslen);
int query_one(const char *name, int cls, int type, unsigned char *answer, int anslen);

// The calling thread's h_errno.
int *h_errno_slot();

} // namespace vela
