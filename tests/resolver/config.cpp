/* The resolv.conf reader, white-box: files written here and read with the
 * library's own reader, for the rules a lookup cannot show directly: at
 * most three name servers, the caps and forms of the options, the last
 * search or domain line winning, over-long lines dropped whole, the
 * loopback server when none is given, and unreadable files. */
#include "check.h"
#include "resolver/transport/resolver.h"
#include <netdb.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

using namespace vela;

static const char *path = "vela-resolv.conf.tmp";

static int read_text(const char *text, ResolverConfig *c, char *search, size_t size)
{
    FILE *f = fopen(path, "w");
    fputs(text, f);
    fclose(f);
    return read_config_file(path, c, search, size);
}

int main()
{
    ResolverConfig c;
    char search[kSearchBuffer];

    CHECK_INT(read_text("nameserver 10.0.0.1\nnameserver 10.0.0.2\nnameserver ::1\nnameserver 10.0.0.4\n", &c,
                        search, sizeof search), 0);
    CHECK_UINT(c.nns, 3);
    CHECK_INT(c.ns[0].family, AF_INET);
    CHECK_MEM(c.ns[1].addr, "\x0a\x00\x00\x02", 4);
    CHECK_INT(c.ns[2].family, AF_INET6);
    CHECK_UINT(c.ndots, 1);
    CHECK_UINT(c.timeout, 5);
    CHECK_UINT(c.attempts, 2);
    CHECK_STR(search, "");

    // Invalid entries are skipped and do not count; a scope is kept.
    CHECK_INT(read_text("nameserver bogus\nnameserver\tfe80::1%1 trailing\nnameserver 1.2.3.4.5\n", &c, NULL, 0), 0);
    CHECK_UINT(c.nns, 1);
    CHECK_UINT(c.ns[0].scope_id, 1);

    // None at all: the loopback server.
    CHECK_INT(read_text("# nothing\nsearch a b\n", &c, NULL, 0), 0);
    CHECK_UINT(c.nns, 1);
    CHECK_MEM(c.ns[0].addr, "\x7f\x00\x00\x01", 4);

    static const struct {
        const char *line;
        unsigned ndots, attempts, timeout;
    } options[] = {
        {"options ndots:20 attempts:50 timeout:100\n", 15, 10, 60},
        {"options timeout:.5\n", 1, 2, 5},
        {"options timeout:3 ndots:0 attempts:0\n", 0, 0, 3},
        {"options rotate   debug ndots:4\n", 4, 2, 5},
        {"options ndots:x attempts: 3\n", 1, 2, 5},
        {"options\tattempts:7 attempts:1\n", 1, 7, 5},   // the first occurrence counts
        {"optionsndots:9\n", 1, 2, 5},                     // no white space after the keyword
        {"options timeout:7", 1, 2, 7},                    // no line feed at the end of the file
    };
    for (size_t i = 0; i < sizeof options / sizeof *options; i++) {
        CASE_AT(i);
        CHECK_INT(read_text(options[i].line, &c, NULL, 0), 0);
        CHECK_UINT(c.ndots, options[i].ndots);
        CHECK_UINT(c.attempts, options[i].attempts);
        CHECK_UINT(c.timeout, options[i].timeout);
    }
    CASE_AT(-1);

    CHECK_INT(read_text("domain first.example\nsearch   a.example b.example\n", &c, search, sizeof search), 0);
    CHECK_STR(search, "a.example b.example\n");
    CHECK_INT(read_text("search a.example\ndomain last.example\n", &c, search, sizeof search), 0);
    CHECK_STR(search, "last.example\n");
    // A search text longer than the caller's buffer is not taken.
    CHECK_INT(read_text("search a.example\nsearch very.long.example\n", &c, search, 12), 0);
    CHECK_STR(search, "a.example\n");

    // A line longer than the line buffer is dropped with all of its rest,
    // which must not be read as a line of its own.
    char text[1200];
    memset(text, 0, sizeof text);
    strcpy(text, "search keep.example\n# ");
    memset(text + strlen(text), 'x', 400);
    strcat(text, " nameserver 9.9.9.9\noptions ndots:3\n");
    CHECK_INT(read_text(text, &c, search, sizeof search), 0);
    CHECK_UINT(c.nns, 1);
    CHECK_MEM(c.ns[0].addr, "\x7f\x00\x00\x01", 4);
    CHECK_UINT(c.ndots, 3);
    CHECK_STR(search, "keep.example\n");

    // A missing file is an empty one; a directory cannot be read.
    unlink(path);
    CHECK_INT(read_config_file(path, &c, NULL, 0), 0);
    CHECK_UINT(c.nns, 1);
    CHECK_INT(read_config_file(".", &c, NULL, 0), -1);  // opens, but cannot be read
    CHECK_INT(read_config_file("config/x", &c, NULL, 0), 0);
    return check_done();
}
