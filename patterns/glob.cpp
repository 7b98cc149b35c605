// glob and globfree.
//
// The walk keeps one path buffer: literal components of the pattern are
// copied into it (without their escapes), and at each component with a
// wildcard the directory named so far is read, each matching name is
// appended in turn and the rest of the pattern walked from there.  A name
// that can only be a prefix (more pattern follows) is skipped when the
// directory entry says it is neither a directory nor a symbolic link, so
// no stat is spent on it; the last component costs an lstat only when the
// entry's type is unknown, or a stat for GLOB_MARK on a link.
//
// Matches are collected on a list of nodes, each a link word followed by
// the name (with room for GLOB_MARK's '/'); gl_pathv points at the names,
// and globfree frees the node around each.
#include "patterns/home.h"
#include "patterns/wildcard.h"
#include "alloc/private.h"
#include "sysiface/dir.h"
#include "utilities/string_ops.h"
#include <errno.h>
#include <fnmatch.h>
#include <glob.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

namespace vela {

namespace {

constexpr size_t kPathMax = PATH_MAX;

struct Match {
    Match *next;
    char name[];
};

using ErrorFunction = int (*)(const char *, int);

struct Walk {
    int flags;
    ErrorFunction errfunc;
    Match *head;
    size_t count;
    char path[kPathMax];
};

// A list node holding name[0, len), with a '/' after it when it is a
// directory to mark; null when memory is short.
Match *new_match(const char *name, size_t len, bool mark)
{
    auto *m = (Match *)malloc(sizeof(Match) + len + 2);
    if (!m)
        return nullptr;
    copy_memory(m->name, name, len);
    if (mark && (!len || name[len - 1] != '/'))
        m->name[len++] = '/';
    m->name[len] = 0;
    m->next = nullptr;
    return m;
}

int add_match(Walk &w, const char *name, size_t len, bool mark)
{
    Match *m = new_match(name, len, mark);
    if (!m)
        return GLOB_NOSPACE;
    m->next = w.head;
    w.head = m;
    w.count++;
    return 0;
}

void free_matches(Match *m)
{
    while (m) {
        Match *next = m->next;
        free(m);
        m = next;
    }
}

// A directory that cannot be read, or a path that cannot be examined:
// GLOB_ABORTED when the caller's function or GLOB_ERR says to stop.
int report(const Walk &w, const char *path, int err)
{
    if ((w.errfunc && w.errfunc(path, err)) || (w.flags & GLOB_ERR))
        return GLOB_ABORTED;
    return 0;
}

// Whether the component [p, e) has a wildcard that fnmatch would honour:
// '*', '?', or a '[' closed within the component.
bool has_wildcard(const char *p, const char *e, bool noescape)
{
    bool open = false;
    for (; p < e; p++) {
        if (*p == '*' || *p == '?' || (*p == ']' && open))
            return true;
        if (*p == '[')
            open = true;
        else if (*p == '\\' && !noescape && p + 1 < e)
            p++;
    }
    return false;
}

// The end of the component at p: the first unescaped '/' or the end.
const char *component_end(const char *p, bool noescape)
{
    for (; *p && *p != '/'; p++)
        if (*p == '\\' && !noescape && p[1])
            p++;
    return p;
}

bool is_dot_or_dotdot(const char *s) { return s[0] == '.' && (!s[1] || (s[1] == '.' && !s[2])); }

// The file type of path from stat (following links when follow), as a
// directory-entry type, or 0 with the negative error number in *err.
unsigned char type_of(const char *path, bool follow, long *err)
{
    KernelStat64 st;
    *err = stat_path(path, &st, follow);
    if (*err)
        return 0;
    return S_ISDIR(st.mode) ? DT_DIR : S_ISLNK(st.mode) ? DT_LNK : DT_REG;
}

// The type glob starts with: nothing is known about the path buffer, so
// a pattern without wildcards (or a bare tilde) must be checked with lstat.
constexpr unsigned char kUnchecked = 0xff;

int walk(Walk &w, size_t pos, const char *pat, unsigned char type);

// Reads the directory named by path[0, pos) and walks the rest of the
// pattern after each entry that matches the component [pat, end).
int search_directory(Walk &w, size_t pos, const char *pat, const char *end)
{
    // The directory is named without the slashes that end it (unless it
    // is only slashes), as the error function is told it.
    size_t dir_len = pos;
    while (dir_len > 1 && w.path[dir_len - 1] == '/')
        dir_len--;
    char saved = w.path[dir_len];
    w.path[dir_len] = 0;
    const char *dir = pos ? w.path : ".";
    long fd = open_file(AT_FDCWD, dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    // A path that is there but no directory has nothing in it to find.
    int result = fd == -ENOTDIR ? 0 : fd < 0 ? report(w, dir, (int)-fd) : 0;
    w.path[dir_len] = saved;
    if (fd < 0)
        return result;
    DirStream *d = new_dir_stream((int)fd);
    if (!d) {
        sys(__NR_close, fd);
        return GLOB_NOSPACE;
    }
    bool more = *end == '/';
    int match_flags = (w.flags & GLOB_NOESCAPE ? FNM_NOESCAPE : 0) | (w.flags & GLOB_PERIOD ? 0 : FNM_PERIOD);
    for (;;) {
        errno = 0;
        struct dirent *e = next_entry(d);
        if (!e) {
            if (errno) {
                w.path[dir_len] = 0;
                result = report(w, pos ? w.path : ".", errno);
            }
            break;
        }
        unsigned char t = e->d_type;
        if (t != DT_UNKNOWN && t != DT_DIR && t != DT_LNK && (more || (w.flags & GLOB_ONLYDIR)))
            continue;
        size_t n = string_length(e->d_name);
        if (pos + n >= kPathMax)
            continue;
        int f = match_flags;
        // "." and ".." lead nowhere new: even with GLOB_PERIOD only a
        // pattern that spells the period takes them on the way down.
        if (more && is_dot_or_dotdot(e->d_name))
            f |= FNM_PERIOD;
        if (match_name(pat, (size_t)(end - pat), e->d_name, n, f))
            continue;
        copy_memory(w.path + pos, e->d_name, n + 1);
        // A link (or an entry of unknown type) on the way down must lead
        // to a directory; one that does not is no match and no error.
        if (more && t != DT_DIR) {
            long err;
            if (type_of(w.path, true, &err) != DT_DIR)
                continue;
        }
        if ((result = walk(w, pos + n, end, t)))
            break;
    }
    sys(__NR_close, d->fd);
    free_dir_stream(d);
    return result;
}

// Walks the pattern from pat with the path buffer filled to pos; type is
// the directory-entry type of the last name in the buffer (DT_UNKNOWN when
// the directory did not say), or kUnchecked.
int walk(Walk &w, size_t pos, const char *pat, unsigned char type)
{
    bool noescape = w.flags & GLOB_NOESCAPE;
    if (type == kUnchecked)
        type = DT_UNKNOWN;
    else if (type == DT_UNKNOWN && !(w.flags & GLOB_MARK))
        type = DT_REG;  // only an lstat would say more, and nobody asks
    if (*pat && type != DT_DIR)
        type = DT_UNKNOWN;
    for (;;) {
        while (*pat == '/') {
            if (pos + 1 >= kPathMax)
                return 0;
            w.path[pos++] = *pat++;
        }
        if (!*pat)
            break;
        const char *end = component_end(pat, noescape);
        if (has_wildcard(pat, end, noescape))
            return search_directory(w, pos, pat, end);
        // A literal component goes into the buffer without its escapes.
        for (const char *p = pat; p < end; p++) {
            if (*p == '\\' && !noescape && !*++p)
                return 0;  // a lone backslash at the end matches nothing
            if (pos + 1 >= kPathMax)
                return 0;
            w.path[pos++] = *p;
        }
        pat = end;
        type = DT_UNKNOWN;
    }
    // The buffer names one candidate.
    w.path[pos] = 0;
    long err = 0;
    if ((w.flags & GLOB_MARK) && (!type || type == DT_LNK)) {
        unsigned char t = type_of(w.path, true, &err);
        if (t)
            type = t;
        else if (type == DT_LNK)
            type = DT_REG;  // a dangling link
    }
    if (!type && !type_of(w.path, false, &err))
        return err == -ENOENT || err == -ENOTDIR ? 0 : report(w, w.path, (int)-err);
    // GLOB_ONLYDIR keeps directories and links to them.
    if ((w.flags & GLOB_ONLYDIR) && type != DT_DIR) {
        if (type_of(w.path, true, &err) != DT_DIR)
            return 0;
        type = DT_DIR;
    }
    return add_match(w, w.path, pos, (w.flags & GLOB_MARK) && type == DT_DIR);
}

// Sorts the list by name (strcmp order): a merge sort of the links, which
// needs no memory and few comparisons, the costly part with long shared
// prefixes such as "entry-0001.c".
Match *sort_matches(Match *list, size_t n)
{
    if (n < 2)
        return list;
    Match *second = list;
    for (size_t i = 1; i < n / 2; i++)
        second = second->next;
    Match *rest = second->next;
    second->next = nullptr;
    Match *a = sort_matches(list, n / 2), *b = sort_matches(rest, n - n / 2);
    Match *head = nullptr, **tail = &head;
    while (a && b) {
        Match **take = compare_strings(a->name, b->name) <= 0 ? &a : &b;
        *tail = *take;
        tail = &(*take)->next;
        *take = (*take)->next;
    }
    *tail = a ? a : b;
    return head;
}

// Appends the list's names to the caller's vector (the list holds them
// newest first), sorted unless GLOB_NOSORT.  The list is freed on
// failure; on success its nodes belong to the vector.
int append_matches(glob_t *g, Match *list, size_t n, int flags)
{
    size_t offs = g->gl_offs, old = g->gl_pathc;
    size_t max = ~(size_t)0 / sizeof(char *);
    if (offs > max || old > max - offs || n > max - offs - old - 1) {
        free_matches(list);
        return GLOB_NOSPACE;
    }
    char **v = (char **)realloc(g->gl_pathv, (offs + old + n + 1) * sizeof(char *));
    if (!v) {
        free_matches(list);
        return GLOB_NOSPACE;
    }
    if (!g->gl_pathv)
        for (size_t i = 0; i < offs; i++)
            v[i] = nullptr;
    char **add = v + offs + old;
    if (flags & GLOB_NOSORT) {
        for (size_t i = n; i--; list = list->next)
            add[i] = list->name;  // in the order the directories gave them
    } else {
        list = sort_matches(list, n);
        for (size_t i = 0; i < n; i++, list = list->next)
            add[i] = list->name;
    }
    add[n] = nullptr;
    g->gl_pathv = v;
    g->gl_pathc = old + n;
    return 0;
}

// Whether the pattern has a character that makes it more than a name.
bool has_magic(const char *p, bool noescape)
{
    for (; *p; p++) {
        if (*p == '*' || *p == '?' || *p == '[')
            return true;
        if (*p == '\\' && !noescape && p[1])
            p++;
    }
    return false;
}

// One pattern without braces, appended to g (which glob has prepared).
int glob_pattern(const char *pat, int flags, ErrorFunction errfunc, glob_t *g)
{
    auto *w = (Walk *)private_malloc(sizeof(Walk));
    if (!w)
        return GLOB_NOSPACE;
    w->flags = flags;
    w->errfunc = errfunc;
    w->head = nullptr;
    w->count = 0;
    int err = 0;
    if (*pat) {
        size_t pos = 0;
        const char *rest = pat;
        if ((flags & (GLOB_TILDE | GLOB_TILDE_CHECK)) && *pat == '~') {
            const char *name_end = find_char_or_end(pat + 1, '/');
            size_t len = (size_t)(name_end - pat - 1);
            int e = home_directory(len ? pat + 1 : nullptr, len, w->path, kPathMax, &pos);
            if (e == ENOMEM)
                err = GLOB_NOSPACE;
            else if (e)
                err = GLOB_NOMATCH;
            rest = name_end;
        }
        if (!err)
            err = walk(*w, pos, rest, kUnchecked);
    }
    Match *list = w->head;
    size_t n = w->count;
    private_free(w);
    if (err == GLOB_NOSPACE) {
        free_matches(list);
        return err;
    }
    if (!n) {
        bool literal = (flags & GLOB_NOCHECK) || ((flags & GLOB_NOMAGIC) && !has_magic(pat, flags & GLOB_NOESCAPE));
        if (!literal)
            return err ? err : GLOB_NOMATCH;
        if (!(list = new_match(pat, string_length(pat), false)))
            return GLOB_NOSPACE;
        n = 1;
    }
    int r = append_matches(g, list, n, flags);
    return r ? r : err;
}

// The brace group of the pattern that comes first: '{' at *open and its
// matching '}' at *close.  False when there is none, or it is not closed.
bool find_braces(const char *p, bool noescape, const char **open, const char **close)
{
    for (; *p; p++) {
        if (*p == '\\' && !noescape && p[1]) {
            p++;
            continue;
        }
        if (*p != '{')
            continue;
        int depth = 0;
        for (const char *q = p; *q; q++) {
            if (*q == '\\' && !noescape && q[1])
                q++;
            else if (*q == '{')
                depth++;
            else if (*q == '}' && !--depth) {
                *open = p;
                *close = q;
                return true;
            }
        }
        return false;
    }
    return false;
}

// Globs every alternative of the first brace group in turn (expanding
// later groups recursively), each alternative sorted on its own as a
// shell lists them.  GLOB_NOMATCH of one alternative is no failure.
int glob_braces(const char *pat, int flags, ErrorFunction errfunc, glob_t *g)
{
    bool noescape = flags & GLOB_NOESCAPE;
    const char *open, *close;
    if (!find_braces(pat, noescape, &open, &close))
        return glob_pattern(pat, flags, errfunc, g);
    size_t total = string_length(pat);
    auto *buf = (char *)private_malloc(total + 1);
    if (!buf)
        return GLOB_NOSPACE;
    size_t prefix = (size_t)(open - pat);
    copy_memory(buf, pat, prefix);
    int result = GLOB_NOMATCH;
    const char *alt = open + 1;
    for (;;) {
        // The end of this alternative: a ',' or the '}' at depth 0.
        const char *q = alt;
        for (int depth = 0; q < close; q++) {
            if (*q == '\\' && !noescape && q + 1 < close)
                q++;
            else if (*q == '{')
                depth++;
            else if (*q == '}')
                depth--;
            else if (*q == ',' && !depth)
                break;
        }
        size_t alen = (size_t)(q - alt);
        copy_memory(buf + prefix, alt, alen);
        copy_memory(buf + prefix + alen, close + 1, string_length(close + 1) + 1);
        int r = glob_braces(buf, flags, errfunc, g);
        if (r == GLOB_NOSPACE || r == GLOB_ABORTED) {
            result = r;
            break;
        }
        if (!r)
            result = 0;
        if (q == close)
            break;
        alt = q + 1;
    }
    private_free(buf);
    return result;
}

} // namespace

} // namespace vela

using namespace vela;

// The vector and the names come from the public malloc, for the caller's
// globfree (or free).  Errors: GLOB_NOSPACE, GLOB_ABORTED, GLOB_NOMATCH.
VELA_EXPORT int glob(const char *__restrict pat, int flags, int (*errfunc)(const char *, int),
                     glob_t *__restrict g)
{
    if (!(flags & GLOB_APPEND)) {
        g->gl_offs = flags & GLOB_DOOFFS ? g->gl_offs : 0;
        g->gl_pathc = 0;
        g->gl_pathv = nullptr;
    }
    const char *open, *close;
    if (!(flags & GLOB_BRACE) || !find_braces(pat, flags & GLOB_NOESCAPE, &open, &close))
        return glob_pattern(pat, flags, errfunc, g);
    // GLOB_NOCHECK and GLOB_NOMAGIC speak for the whole pattern, not for
    // each alternative.
    size_t before = g->gl_pathc;
    int r = glob_braces(pat, flags & ~(GLOB_NOCHECK | GLOB_NOMAGIC), errfunc, g);
    if (r != GLOB_NOMATCH || g->gl_pathc != before)
        return r;
    if (!(flags & GLOB_NOCHECK) && !((flags & GLOB_NOMAGIC) && !has_magic(pat, flags & GLOB_NOESCAPE)))
        return GLOB_NOMATCH;
    Match *m = new_match(pat, string_length(pat), false);
    return m ? append_matches(g, m, 1, flags) : GLOB_NOSPACE;
}

VELA_EXPORT void globfree(glob_t *g)
{
    if (g->gl_pathv) {
        for (size_t i = 0; i < g->gl_pathc; i++)
            if (char *name = g->gl_pathv[g->gl_offs + i])
                free(name - offsetof(Match, name));
        free(g->gl_pathv);
    }
    g->gl_pathc = 0;
    g->gl_pathv = nullptr;
}
