// The ndbm database: a linear hash table in two files.
//
// NAME.pag holds pages of kPageSize bytes, numbered from 1 (page 0 is
// never used, so that 0 can mean "no page"); NAME.dir holds the header and
// the bucket table, the first page of each bucket's chain.  A page is
//     u16 count, u16 end (bytes used, header included), u32 next page,
// then `count` pairs, each u16 key length, u16 value length, the key and
// the value.  A pair never spans pages: a key and its value together
// hold at most kMaxPair bytes.
//
// The table grows by linear hashing: with 2^level + split buckets, a key
// whose hash h has h mod 2^level below `split` lives in bucket
// h mod 2^(level+1), else in h mod 2^level.  Once the pairs fill more
// than kFillPercent of the bucket pages' room, bucket `split` is split
// into itself and bucket split + 2^level, so no rehash ever touches the
// whole file.  Pages freed by a split go on a free list.
//
// Numbers are stored in this machine's byte order; the files are not
// meant to move between machines.  Nothing locks the files against other
// processes: as with every ndbm, one writer at a time.
#include "runtime/kernel/files.h"
#include "alloc/private.h"
#include <errno.h>
#include <limits.h>
#include <ndbm.h>
#include <string.h>

namespace {

constexpr size_t kPageSize = 1024;
constexpr size_t kPageHeader = 8;
constexpr size_t kPairHeader = 4;
constexpr size_t kMaxPair = kPageSize - kPageHeader - kPairHeader;
constexpr unsigned kFillPercent = 75;
// At most 2^25 buckets: the table's 128 MB stay within a 32-bit size.
constexpr uint32_t kMaxLevel = 24;
constexpr uint32_t kMagic = 0x56444231; // "VDB1"
constexpr char kDirSuffix[] = ".dir";
constexpr char kPagSuffix[] = ".pag";

struct Header {
    uint32_t magic;
    uint32_t level;
    uint32_t split;
    uint32_t pages;     // pages allocated so far (the next new one is pages + 1)
    uint32_t free_page; // head of the free list, chained through `next`
    uint32_t pair_bytes;
    uint32_t pairs;
    uint32_t unused;
};
constexpr size_t kHeaderSize = sizeof(Header);

struct Page {
    uint16_t count;
    uint16_t end;
    uint32_t next;
    unsigned char data[kPageSize - kPageHeader];
};
static_assert(sizeof(Page) == kPageSize);

} // namespace

struct __vela_dbm {
    int dir_fd, pag_fd;
    bool writable;
    int error;
    Header h;
    uint32_t *buckets;
    size_t bucket_room;
    // The iteration cursor: bucket, page of its chain, pair index.
    uint32_t it_bucket, it_page, it_index, it_steps;
    unsigned char key_buf[kMaxPair], value_buf[kMaxPair];
};

using namespace vela;

namespace {

uint32_t hash_of(datum k)
{
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < k.dsize; i++)
        h = (h ^ ((const unsigned char *)k.dptr)[i]) * 16777619u;
    return h;
}

uint32_t bucket_count(const Header &h) { return (1u << h.level) + h.split; }

uint32_t bucket_of(const DBM *db, uint32_t hash)
{
    uint32_t b = hash & ((1u << db->h.level) - 1);
    if (b < db->h.split)
        b = hash & ((2u << db->h.level) - 1);
    return b;
}

bool io(DBM *db, long nr, int fd, void *buf, size_t n, long long off)
{
    long r = sys(nr, fd, buf, n, 0, hi_word(off), lo_word(off));
    if (r == (long)n)
        return true;
    db->error = 1;
    errno = r < 0 ? (int)-r : EIO;
    return false;
}

bool corrupt(DBM *db)
{
    db->error = 1;
    errno = EINVAL;
    return false;
}

// Reads a page and checks what the other code trusts: the number names
// an allocated page, its pairs lie within its used bytes, and its next
// page is allocated too.  A damaged file thus reads as an error, never
// beyond a buffer.
bool read_page(DBM *db, uint32_t no, Page *p)
{
    if (!no || no > db->h.pages)
        return corrupt(db);
    if (!io(db, __NR_pread64, db->pag_fd, p, kPageSize, (long long)no * kPageSize))
        return false;
    if (p->end < kPageHeader || p->end > kPageSize || p->next > db->h.pages)
        return corrupt(db);
    size_t at = kPageHeader;
    for (unsigned i = 0; i < p->count; i++) {
        if (p->end - at < kPairHeader)
            return corrupt(db);
        uint16_t kl, vl;
        memcpy(&kl, (unsigned char *)p + at, 2);
        memcpy(&vl, (unsigned char *)p + at + 2, 2);
        at += kPairHeader;
        if ((size_t)kl + vl > p->end - at)
            return corrupt(db);
        at += (size_t)kl + vl;
    }
    return at == p->end || corrupt(db);
}

// A chain longer than the pages there are has a loop.
bool chain_step(DBM *db, uint32_t *steps)
{
    return ++*steps <= db->h.pages || corrupt(db);
}

bool write_page(DBM *db, uint32_t no, Page *p)
{
    return io(db, __NR_pwrite64, db->pag_fd, p, kPageSize, (long long)no * kPageSize);
}

bool write_header(DBM *db) { return io(db, __NR_pwrite64, db->dir_fd, &db->h, kHeaderSize, 0); }

bool write_bucket(DBM *db, uint32_t b)
{
    return io(db, __NR_pwrite64, db->dir_fd, &db->buckets[b], 4, kHeaderSize + 4ll * b);
}

// A fresh empty page: from the free list, else a new one at the end.
uint32_t new_page(DBM *db, Page *p)
{
    uint32_t no;
    if (db->h.free_page) {
        no = db->h.free_page;
        if (!read_page(db, no, p))
            return 0;
        db->h.free_page = p->next;
    } else {
        no = ++db->h.pages;
    }
    memset(p, 0, sizeof *p);
    p->end = kPageHeader;
    return no;
}

unsigned char *pair_at(Page *p, unsigned index)
{
    unsigned char *e = p->data;
    for (unsigned i = 0; i < index; i++) {
        uint16_t kl, vl;
        memcpy(&kl, e, 2);
        memcpy(&vl, e + 2, 2);
        e += kPairHeader + kl + vl;
    }
    return e;
}

void pair_sizes(const unsigned char *e, uint16_t *kl, uint16_t *vl)
{
    memcpy(kl, e, 2);
    memcpy(vl, e + 2, 2);
}

void append_pair(Page *p, const void *k, uint16_t kl, const void *v, uint16_t vl)
{
    unsigned char *e = (unsigned char *)p + p->end;
    memcpy(e, &kl, 2);
    memcpy(e + 2, &vl, 2);
    memcpy(e + kPairHeader, k, kl);
    memcpy(e + kPairHeader + kl, v, vl);
    p->end = (uint16_t)(p->end + kPairHeader + kl + vl);
    p->count++;
}

void remove_pair(Page *p, unsigned char *e)
{
    uint16_t kl, vl;
    pair_sizes(e, &kl, &vl);
    size_t n = kPairHeader + kl + vl;
    unsigned char *end = (unsigned char *)p + p->end;
    memmove(e, e + n, (size_t)(end - e - n));
    p->end = (uint16_t)(p->end - n);
    p->count--;
}

// Finds key in its bucket's chain: the page number (0 when absent, -1 on
// a read error), with the page read into *p and the pair's address in *at.
long find(DBM *db, datum key, Page *p, unsigned char **at)
{
    uint32_t no = db->buckets[bucket_of(db, hash_of(key))], steps = 0;
    while (no) {
        if (!chain_step(db, &steps) || !read_page(db, no, p))
            return -1;
        unsigned char *e = p->data;
        for (unsigned i = 0; i < p->count; i++) {
            uint16_t kl, vl;
            pair_sizes(e, &kl, &vl);
            if (kl == key.dsize && !memcmp(e + kPairHeader, key.dptr, kl)) {
                *at = e;
                return no;
            }
            e += kPairHeader + kl + vl;
        }
        no = p->next;
    }
    return 0;
}

// Adds a pair to bucket b: into the first page of its chain with room, or
// a new page linked at the chain's end.
bool insert_into(DBM *db, uint32_t b, const void *k, uint16_t kl, const void *v, uint16_t vl)
{
    Page p;
    size_t need = kPairHeader + kl + vl;
    uint32_t no = db->buckets[b], last = 0, steps = 0;
    while (no) {
        if (!chain_step(db, &steps) || !read_page(db, no, &p))
            return false;
        if (kPageSize - p.end >= need) {
            append_pair(&p, k, kl, v, vl);
            return write_page(db, no, &p);
        }
        last = no;
        no = p.next;
    }
    Page fresh;
    uint32_t added = new_page(db, &fresh);
    if (!added)
        return false;
    append_pair(&fresh, k, kl, v, vl);
    if (!write_page(db, added, &fresh))
        return false;
    if (last) {
        p.next = added;
        return write_page(db, last, &p);
    }
    db->buckets[b] = added;
    return write_bucket(db, b);
}

bool grow_table(DBM *db, uint32_t n)
{
    if (n <= db->bucket_room)
        return true;
    size_t room = db->bucket_room ? db->bucket_room * 2 : 64;
    while (room < n)
        room *= 2;
    auto *t = (uint32_t *)private_realloc(db->buckets, room * 4);
    if (!t)
        return false;
    memset(t + db->bucket_room, 0, (room - db->bucket_room) * 4);
    db->buckets = t;
    db->bucket_room = room;
    return true;
}

// Splits bucket `split`: its chain is read whole, its pages go to the free
// list, and each pair is inserted again into the bucket it now hashes to.
bool split_bucket(DBM *db)
{
    if (db->h.level == kMaxLevel && db->h.split + 1 == (1u << kMaxLevel))
        return true; // as large as it gets: chains grow instead
    uint32_t old = db->h.split, added = old + (1u << db->h.level);
    if (!grow_table(db, added + 1))
        return true; // no memory: the table stays as it is, still correct
    size_t cap = 0, used = 0;
    unsigned char *pairs = nullptr;
    Page p;
    uint32_t no = db->buckets[old], steps = 0;
    while (no) {
        if (!chain_step(db, &steps) || !read_page(db, no, &p))
            break;
        size_t n = p.end - kPageHeader;
        if (used + n > cap) {
            size_t c = cap ? cap * 2 : 4 * kPageSize;
            while (c < used + n)
                c *= 2;
            auto *grown = (unsigned char *)private_realloc(pairs, c);
            if (!grown) {
                private_free(pairs);
                return true;
            }
            pairs = grown;
            cap = c;
        }
        memcpy(pairs + used, p.data, n);
        used += n;
        no = p.next;
    }
    if (no) { // an unreadable chain is left alone
        private_free(pairs);
        return false;
    }
    // Free the old chain, then advance the split point before reinserting.
    for (no = db->buckets[old]; no;) {
        if (!read_page(db, no, &p))
            break;
        uint32_t next = p.next;
        p.next = db->h.free_page;
        p.count = 0;
        p.end = kPageHeader;
        write_page(db, no, &p);
        db->h.free_page = no;
        no = next;
    }
    db->buckets[old] = 0;
    db->buckets[added] = 0;
    if (++db->h.split == (1u << db->h.level)) {
        db->h.level++;
        db->h.split = 0;
    }
    bool ok = write_bucket(db, old) && write_bucket(db, added);
    for (size_t at = 0; ok && at < used;) {
        uint16_t kl, vl;
        pair_sizes(pairs + at, &kl, &vl);
        const unsigned char *k = pairs + at + kPairHeader;
        datum key = {(void *)k, kl};
        ok = insert_into(db, bucket_of(db, hash_of(key)), k, kl, k + kl, vl);
        at += kPairHeader + kl + vl;
    }
    private_free(pairs);
    return ok && write_header(db);
}

bool overfull(const Header &h)
{
    return (unsigned long long)h.pair_bytes * 100 >
           (unsigned long long)bucket_count(h) * (kPageSize - kPageHeader) * kFillPercent;
}

// The key of the cursor's pair, or of the next one after it.
datum key_at_cursor(DBM *db)
{
    Page p;
    for (;;) {
        if (db->it_page && read_page(db, db->it_page, &p)) {
            if (db->it_index < p.count) {
                unsigned char *e = pair_at(&p, db->it_index);
                uint16_t kl, vl;
                pair_sizes(e, &kl, &vl);
                memcpy(db->key_buf, e + kPairHeader, kl);
                return {db->key_buf, kl};
            }
            db->it_page = p.next;
            db->it_index = 0;
            if (db->it_page && !chain_step(db, &db->it_steps))
                return {nullptr, 0};
            continue;
        }
        if (db->it_page || ++db->it_bucket >= bucket_count(db->h))
            return {nullptr, 0};
        db->it_page = db->buckets[db->it_bucket];
        db->it_index = 0;
        db->it_steps = 0;
    }
}

// NAME followed by a suffix, in a caller's buffer; false when too long.
bool with_suffix(char *out, size_t room, const char *name, const char *suffix, size_t suffix_len)
{
    size_t n = strlen(name);
    if (n + suffix_len >= room)
        return false;
    memcpy(out, name, n);
    memcpy(out + n, suffix, suffix_len + 1);
    return true;
}

constexpr size_t kPathMax = PATH_MAX;

void release(DBM *db)
{
    if (db->dir_fd >= 0)
        sys(__NR_close, db->dir_fd);
    if (db->pag_fd >= 0)
        sys(__NR_close, db->pag_fd);
    private_free(db->buckets);
    private_free(db);
}

} // namespace

// Opens (O_RDONLY) or opens for update NAME.dir and NAME.pag; O_CREAT,
// O_EXCL and O_TRUNC apply to both.  O_WRONLY opens for update, since a
// store must read the pages it changes.
VELA_EXPORT DBM *dbm_open(const char *file, int flags, mode_t mode)
{
    char dir[kPathMax], pag[kPathMax];
    if (!with_suffix(dir, sizeof dir, file, kDirSuffix, sizeof kDirSuffix - 1) ||
        !with_suffix(pag, sizeof pag, file, kPagSuffix, sizeof kPagSuffix - 1)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    if ((flags & O_ACCMODE) == O_WRONLY)
        flags = (flags & ~O_ACCMODE) | O_RDWR;
    auto *db = (DBM *)private_calloc(1, sizeof(DBM));
    if (!db)
        return nullptr;
    db->dir_fd = db->pag_fd = -1;
    db->writable = (flags & O_ACCMODE) == O_RDWR;
    long fd = open_file(AT_FDCWD, dir, flags | O_CLOEXEC, mode);
    if (fd >= 0) {
        db->dir_fd = (int)fd;
        fd = open_file(AT_FDCWD, pag, flags | O_CLOEXEC, mode);
        if (fd >= 0)
            db->pag_fd = (int)fd;
    }
    long r = fd < 0 ? fd : sys(__NR_pread64, db->dir_fd, &db->h, kHeaderSize, 0, 0, 0);
    if (r == 0 && db->writable) {
        // A new database: one bucket, no pages.
        db->h = Header{kMagic, 0, 0, 0, 0, 0, 0, 0};
        uint32_t none = 0;
        if (!grow_table(db, 1) || !write_header(db) ||
            !io(db, __NR_pwrite64, db->dir_fd, &none, 4, kHeaderSize))
            r = -(errno ? errno : ENOMEM);
        else
            r = kHeaderSize;
    } else if (r == (long)kHeaderSize) {
        size_t table = 4 * (size_t)bucket_count(db->h);
        if (db->h.magic != kMagic || db->h.level > kMaxLevel || db->h.split >= (1u << db->h.level))
            r = -EINVAL;
        else if (!grow_table(db, bucket_count(db->h)))
            r = -ENOMEM;
        else if (sys(__NR_pread64, db->dir_fd, db->buckets, table, 0, 0, (long)kHeaderSize) != (long)table)
            r = -EINVAL;
    } else if (r >= 0) {
        r = -EINVAL;
    }
    if (r < 0) {
        errno = (int)-r;
        release(db);
        return nullptr;
    }
    db->error = 0;
    return db;
}

VELA_EXPORT void dbm_close(DBM *db) { release(db); }

// The value, in a buffer of the database's that the next fetch reuses;
// a null dptr when the key is absent.
VELA_EXPORT datum dbm_fetch(DBM *db, datum key)
{
    Page p;
    unsigned char *e;
    if (find(db, key, &p, &e) <= 0)
        return {nullptr, 0};
    uint16_t kl, vl;
    pair_sizes(e, &kl, &vl);
    memcpy(db->value_buf, e + kPairHeader + kl, vl);
    return {db->value_buf, vl};
}

// 0 when stored, 1 when DBM_INSERT found the key already there, -1 on
// failure: a read-only database (EPERM), a pair too large for a page
// (EINVAL), or an I/O error (dbm_error then reports it).
VELA_EXPORT int dbm_store(DBM *db, datum key, datum value, int mode)
{
    if (!db->writable)
        return (int)set_errno(EPERM);
    if ((!key.dptr && key.dsize) || (!value.dptr && value.dsize) || key.dsize > kMaxPair ||
        value.dsize > kMaxPair - key.dsize || (mode != DBM_INSERT && mode != DBM_REPLACE))
        return (int)set_errno(EINVAL);
    Page p;
    unsigned char *e;
    long no = find(db, key, &p, &e);
    if (no < 0)
        return -1;
    if (no) {
        if (mode == DBM_INSERT)
            return 1;
        uint16_t kl, vl;
        pair_sizes(e, &kl, &vl);
        if (vl == value.dsize) {
            memcpy(e + kPairHeader + kl, value.dptr, vl);
            return write_page(db, (uint32_t)no, &p) ? 0 : -1;
        }
        remove_pair(&p, e);
        if (!write_page(db, (uint32_t)no, &p))
            return -1;
        db->h.pairs--;
        db->h.pair_bytes -= (uint32_t)(kPairHeader + kl + vl);
    }
    if (!insert_into(db, bucket_of(db, hash_of(key)), key.dptr, (uint16_t)key.dsize, value.dptr,
                     (uint16_t)value.dsize))
        return -1;
    db->h.pairs++;
    db->h.pair_bytes += (uint32_t)(kPairHeader + key.dsize + value.dsize);
    if (!write_header(db))
        return -1;
    // Two splits per store outgrow what one store can add.
    for (int i = 0; i < 2 && overfull(db->h); i++)
        if (!split_bucket(db))
            return -1;
    return 0;
}

// 0 when the key was there and is gone, -1 otherwise (errno ENOENT when
// it was not there).
VELA_EXPORT int dbm_delete(DBM *db, datum key)
{
    if (!db->writable)
        return (int)set_errno(EPERM);
    Page p;
    unsigned char *e;
    long no = find(db, key, &p, &e);
    if (no <= 0)
        return no < 0 ? -1 : (int)set_errno(ENOENT);
    uint16_t kl, vl;
    pair_sizes(e, &kl, &vl);
    remove_pair(&p, e);
    if (!write_page(db, (uint32_t)no, &p))
        return -1;
    db->h.pairs--;
    db->h.pair_bytes -= (uint32_t)(kPairHeader + kl + vl);
    return write_header(db) ? 0 : -1;
}

// Iteration visits every key once, bucket by bucket, as long as no store
// or delete happens in between; the key lives in a buffer of the
// database's.
VELA_EXPORT datum dbm_firstkey(DBM *db)
{
    db->it_bucket = 0;
    db->it_page = db->buckets[0];
    db->it_index = 0;
    db->it_steps = 0;
    return key_at_cursor(db);
}

VELA_EXPORT datum dbm_nextkey(DBM *db)
{
    db->it_index++;
    return key_at_cursor(db);
}

VELA_EXPORT int dbm_error(DBM *db) { return db->error; }

VELA_EXPORT int dbm_clearerr(DBM *db)
{
    db->error = 0;
    return 0;
}
