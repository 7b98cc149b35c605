// The account databases inside the library: line parsers for the passwd,
// group and shadow files, the name-service-cache client, and the lookups
// that combine the two.
//
// A line buffer is the (pointer, allocated size) pair getline grows (so
// it belongs to the public allocator, which getline uses); the parsers cut
// fields in place, so a parsed record points into its line.  Member
// arrays are the library's own (the private allocator).
#pragma once

#include "streams/file.h"
#include <grp.h>
#include <pwd.h>
#include <shadow.h>

namespace vela __attribute__((visibility("hidden"))) {

// The stream buffer of a file scan, on the scanning function's stack.
constexpr size_t kScanBuffer = 4096;

struct LineBuffer {
    char *data = nullptr;
    size_t size = 0;
};

// The member array of a group record, grown as needed and kept between
// calls: `cap` pointers are allocated.
struct MemberArray {
    char **data = nullptr;
    size_t cap = 0;
};

// ---- Lines -----------------------------------------------------------------


// Reads the next line of f into `line`, dropping its line feed when it
// has one (a last line without one keeps all its characters).  False at
// end of file or on a read error (the stream's error flag then tells).
bool read_line(File *f, LineBuffer *line);

// The parsers take a line without its line feed.  False when the line is
// not a record (too few fields, an id that is not a decimal number); the
// line is then partly cut and must be read again to be used.
bool parse_passwd(char *s, passwd *pw);
enum ParseResult { kNotRecord, kRecord, kNoMemory };
ParseResult parse_group(char *s, group *gr, MemberArray *mem);
bool parse_shadow(char *s, spwd *sp);

// The next record of f that parses (lines that do not are skipped): true,
// or false at end of file or on an error (then the stream's error flag is
// set and errno says which: a failed read, or no memory for a line or a
// member array).
bool next_passwd(File *f, LineBuffer *line, passwd *pw);
bool next_group(File *f, LineBuffer *line, MemberArray *mem, group *gr);

// Copies a record into a caller's buffer of n bytes, every string after
// the last and the member pointers aligned in front of them: false when
// it does not fit.
bool copy_passwd(const passwd *src, passwd *dst, char *buf, size_t n);
bool copy_group(const group *src, group *dst, char *buf, size_t n);

// ---- The name-service cache -------------------------------------------------

// Request types of the cache protocol.
enum CacheRequest : int {
    kCacheUserByName = 0,
    kCacheUserById = 1,
    kCacheGroupByName = 2,
    kCacheGroupById = 3,
    kCacheGroupList = 15,
};
constexpr int kCacheVersion = 2;

// Words of the reply headers (after the version and found flag).
constexpr size_t kUserReplyWords = 9;
constexpr size_t kGroupReplyWords = 6;
constexpr size_t kGroupListReplyWords = 3;

// The reply stream of one query, on the caller's stack.
struct CacheStream {
    File f;
    unsigned char array[kUngetReserve + 256];
};

// Sends request `type` for `key` and reads the reply header (`words`
// 32-bit integers, in host order on return) into hdr.  Returns the stream,
// positioned after the header, which the caller closes with
// close_caller_buffer; *swap says whether the daemon uses the other byte
// order (every further integer read must be swapped).  An absent daemon
// reads as a header saying "not found".  Null with errno on failure.
File *cache_query(CacheStream *s, int type, const char *key, int32_t *hdr, size_t words, bool *swap);

// Reads n 32-bit integers of a reply, swapping them when needed: 0 or an
// error number (EIO for a short reply).
int cache_read_words(File *f, int32_t *w, size_t n, bool swap);

// The decimal text of an id, for a cache key.
void id_key(unsigned id, char out[12]);

// ---- Lookups -------------------------------------------------------------------

// Algorithms shared by the classic and the reentrant forms: the file
// first, then the cache daemon.  `name` null means by id.  Return 0 (with
// *res null when not found) or an error number; the record points into
// `line` (and, for groups, `mem`).
int lookup_user(const char *name, uid_t uid, passwd *pw, LineBuffer *line, passwd **res);
int lookup_group(const char *name, gid_t gid, group *gr, LineBuffer *line, MemberArray *mem, group **res);

// Replaces a line buffer's allocation by one of at least n bytes (its
// contents need not be kept): false when there is no memory.
bool reserve_line(LineBuffer *line, size_t n);

// Releases the allocations of private buffers.
void free_line(LineBuffer *line);
void free_members(MemberArray *mem);

// The reentrant forms' copy out of a private line buffer, with the
// buffer-size rules of getpwnam_r and getgrnam_r.
int user_r(const char *name, uid_t uid, passwd *pw, char *buf, size_t size, passwd **res);
int group_r(const char *name, gid_t gid, group *gr, char *buf, size_t size, group **res);

// getgrouplist's body.
int group_list(const char *user, gid_t base, gid_t *groups, int *ngroups);

} // namespace vela
