// /etc/resolv.conf, read line by line on the caller's stack.  Recognised:
// "nameserver ADDRESS" (the first three valid ones), "options" with
// ndots:N, attempts:N and timeout:N anywhere on the line, and "search" or
// "domain" (equivalent; the last one wins).  A line that does not fit the
// buffer is dropped with the rest of its physical line.
#include "resolver/address/text.h"
#include "resolver/transport/resolver.h"
#include "streams/file.h"
#include <errno.h>
#include <netdb.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {

constexpr char kConfigPath[] = "/etc/resolv.conf";
constexpr size_t kLineBuffer = 256;
constexpr size_t kStreamBuffer = 256;
constexpr unsigned char kLoopback[4] = {127, 0, 0, 1};

inline bool is_space(unsigned char c) { return c == ' ' || (unsigned)(c - '\t') < 5; }

// The keyword at the start of line, followed by white space.
bool keyword(const char *line, const char *word, size_t n)
{
    return !strncmp(line, word, n) && is_space((unsigned char)line[n]);
}

// An option "name:" followed by what `accept` allows: its value, capped.
void option(const char *line, const char *name, unsigned *value, unsigned cap, bool dot_starts)
{
    const char *p = strstr(line, name);
    if (!p)
        return;
    p += strlen(name);
    if (!(is_digit((unsigned char)*p) || (dot_starts && *p == '.')))
        return;
    char *end;
    unsigned long v = strtoul(p, &end, 10);
    if (end == p)
        return;
    *value = v > cap ? cap : (unsigned)v;
}

} // namespace

int read_config(ResolverConfig *conf, char *search, size_t search_size)
{
    // A missing file is no failure: res_query and res_send leave errno as
    // it was.
    int saved = errno;
    int r = read_config_file(kConfigPath, conf, search, search_size);
    errno = saved;
    return r;
}

int read_config_file(const char *path, ResolverConfig *conf, char *search, size_t search_size)
{
    *conf = {};
    conf->ndots = kDefaultNdots;
    conf->timeout = kDefaultTimeout;
    conf->attempts = kDefaultAttempts;
    if (search)
        *search = 0;
    File record;
    unsigned char array[kStreamBuffer];
    char line[kLineBuffer];
    File *f = open_caller_buffer(path, &record, array, sizeof array);
    if (!f) {
        if (errno != ENOENT && errno != ENOTDIR && errno != EACCES)
            return -1;
    } else {
        while (fgets(line, sizeof line, f)) {
            if (!strchr(line, '\n') && !feof(f)) {
                // Too long: drop it and the rest of this physical line.
                int c;
                while ((c = getc(f)) != EOF && c != '\n')
                    ;
                continue;
            }
            if (keyword(line, "options", 7)) {
                option(line, "ndots:", &conf->ndots, kMaxNdots, false);
                option(line, "attempts:", &conf->attempts, kMaxAttempts, false);
                option(line, "timeout:", &conf->timeout, kMaxTimeout, true);
            } else if (keyword(line, "nameserver", 10)) {
                char *p = line + 10;
                while (is_space((unsigned char)*p))
                    p++;
                char *e = p;
                while (*e && !is_space((unsigned char)*e))
                    e++;
                *e = 0;
                if (conf->nns < kMaxNameservers && parse_literal(&conf->ns[conf->nns], p, AF_UNSPEC) > 0)
                    conf->nns++;
            } else if (search && (keyword(line, "domain", 6) || keyword(line, "search", 6))) {
                char *p = line + 6;
                while (is_space((unsigned char)*p))
                    p++;
                size_t n = strlen(p);
                if (n < search_size)
                    memcpy(search, p, n + 1);
            }
        }
        bool failed = ferror(f);
        close_caller_buffer(f);
        if (failed)
            return -1;
    }
    if (!conf->nns) {
        conf->ns[0].family = AF_INET;
        memcpy(conf->ns[0].addr, kLoopback, sizeof kLoopback);
        conf->nns = 1;
    }
    return 0;
}

} // namespace vela
