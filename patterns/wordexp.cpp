// wordexp and wordfree: shell word expansion by the system shell.
//
// The words are first scanned here with the shell's quoting rules, so
// that a character that would end the word list or start a command
// (newline | & ; < > ( ) { }, unquoted) is refused before any shell runs,
// and under WRDE_NOCMD so is every command substitution, "$(" or a
// backquote outside single quotes, including the "$((" that turns out
// not to be arithmetic.  What passes the scan cannot make the shell do
// more than expand words.
//
// The shell then gets the words as its first positional parameter and
// runs
//     eval "f() { : $1
//     }" || exit 5; [set -u;] eval "set --; printf %s\\0 x $1"
// The first eval only parses the words (a function body is not expanded),
// so a syntax error is told apart from a failed expansion.  The second
// clears the positional parameters (the words must not see themselves as
// $1) and prints each resulting field followed by a NUL, after a dummy
// field x that shows the expansion ran.
#include "alloc/private.h"
#include "runtime/kernel/files.h"
#include "runtime/kernel/process.h"
#include "runtime/syscall.h"
#include "sysiface/spawn.h"
#include "utilities/cancel_off.h"
#include "utilities/string_ops.h"
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <wordexp.h>

extern "C" char **__environ;

namespace vela {
namespace {

constexpr size_t kMaxOffset = 0x0FFFFFFF;
constexpr int kSyntaxStatus = 5;   // the script's exit status for a syntax error
constexpr size_t kReadChunk = 4096;

constexpr char kScript[] = "eval \"f() { : $1\n}\" || exit 5; eval \"set --; printf %s\\\\\\\\0 x $1\"";
constexpr char kScriptUndef[] = "eval \"f() { : $1\n}\" || exit 5; set -u; eval \"set --; printf %s\\\\\\\\0 x $1\"";

bool is_special(char c)
{
    switch (c) {
    case '\n': case '|': case '&': case ';': case '<': case '>': case '(': case ')': case '{': case '}':
        return true;
    }
    return false;
}

// 0, or the error the words give before any shell runs.
int scan(const char *s, bool nocmd)
{
    bool sq = false, dq = false;
    int arith = 0;   // open parentheses of an arithmetic expansion
    int cmd = 0;     // open parentheses of command substitutions (allowed)
    int brace = 0;   // open ${ ... }
    for (size_t i = 0; s[i]; i++) {
        char c = s[i];
        if (sq) {
            sq = c != '\'';
            continue;
        }
        if (c == '\\') {
            if (!s[++i])
                return WRDE_SYNTAX;
            continue;
        }
        // Inside "$((" the text is read as if double-quoted, and quote
        // characters do not quote: '$(cmd)' there still runs cmd.
        if (c == '\'' && !dq && !arith) {
            sq = true;
            continue;
        }
        if (c == '"' && !arith) {
            dq = !dq;
            continue;
        }
        if (c == '`') {
            if (nocmd)
                return WRDE_CMDSUB;
            while (s[++i] != '`')
                if (!s[i] || (s[i] == '\\' && !s[++i]))
                    return WRDE_SYNTAX;
            continue;
        }
        if (c == '$' && s[i + 1] == '(') {
            if (s[i + 2] == '(') {
                arith += 2;
                i += 2;
                continue;
            }
            if (nocmd)
                return WRDE_CMDSUB;
            cmd++;
            i++;
            continue;
        }
        if (c == '$' && s[i + 1] == '{') {
            brace++;
            i++;
            continue;
        }
        if (c == '}' && brace) {
            brace--;
            continue;
        }
        if (arith) {
            if (c == '(') {
                arith++;
            } else if (c == ')' && --arith == 1) {
                // "$((" ends with "))"; a lone ')' here means it was a
                // command substitution whose text starts with '('.
                if (s[i + 1] == ')') {
                    i++;
                    arith = 0;
                } else {
                    if (nocmd)
                        return WRDE_CMDSUB;
                    arith = 0;
                    cmd++;
                }
            }
            continue;
        }
        if (cmd) {
            cmd += c == '(' ? 1 : c == ')' ? -1 : 0;
            continue;
        }
        if (!dq && is_special(c))
            return WRDE_BADCHAR;
    }
    return sq || dq || arith || cmd || brace ? WRDE_SYNTAX : 0;
}

void free_words(wordexp_t *we)
{
    if (!we->we_wordv)
        return;
    for (size_t i = 0; i < we->we_wordc; i++)
        free(we->we_wordv[we->we_offs + i]);
    free(we->we_wordv);
    we->we_wordv = nullptr;
    we->we_wordc = 0;
}

// Runs the shell on the words; its output (NUL-separated fields) in out
// (private memory), its length in len, and its wait status.  0 or a
// WRDE_ error.
int run_shell(const char *words, int flags, char *&out, size_t &len, int &status)
{
    int p[2];
    if (sys(__NR_pipe2, p, O_CLOEXEC) < 0)
        return WRDE_NOSPACE;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    int err = posix_spawn_file_actions_adddup2(&fa, p[1], 1);
    if (!err && !(flags & WRDE_SHOWERR))
        err = posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (!err) {
        const char *argv[] = {"sh", "-c", flags & WRDE_UNDEF ? kScriptUndef : kScript, "sh", words, nullptr};
        err = spawn(&pid, "/bin/sh", &fa, nullptr, (char *const *)argv, __environ);
    }
    posix_spawn_file_actions_destroy(&fa);
    sys(__NR_close, p[1]);
    if (err) {
        sys(__NR_close, p[0]);
        return WRDE_NOSPACE;
    }
    out = nullptr;
    len = 0;
    size_t cap = 0;
    int r = 0;
    for (;;) {
        if (cap - len < kReadChunk) {
            auto *n = (char *)private_realloc(out, cap + kReadChunk + cap / 2);
            if (!n) {
                r = WRDE_NOSPACE;
                sys(__NR_kill, pid, SIGKILL);
                break;
            }
            out = n;
            cap += kReadChunk + cap / 2;
        }
        long got = sys(__NR_read, p[0], out + len, cap - len);
        if (got == -EINTR)
            continue;
        if (got <= 0)
            break;
        len += (size_t)got;
    }
    sys(__NR_close, p[0]);
    while (sys(__NR_wait4, pid, &status, 0, 0) == -EINTR) {
    }
    return r;
}

int expand(const char *words, wordexp_t *we, int flags)
{
    NoCancel guard;
    if (flags & WRDE_REUSE)
        free_words(we);
    if (!(flags & WRDE_APPEND)) {
        we->we_wordc = 0;
        we->we_wordv = nullptr;
        if (!(flags & WRDE_DOOFFS))
            we->we_offs = 0;
    }
    size_t offs = flags & WRDE_DOOFFS ? we->we_offs : 0;
    if (offs > kMaxOffset)
        return WRDE_NOSPACE;
    if (int e = scan(words, flags & WRDE_NOCMD))
        return e;

    char *out = nullptr;
    size_t len;
    int status = 0;
    if (int e = run_shell(words, flags, out, len, status)) {
        private_free(out);
        return e;
    }
    int r = 0;
    if (len < 2 || compare_memory(out, "x", 2)) {
        bool exited = (status & 0x7F) == 0;
        int code = (status >> 8) & 0xFF;
        r = exited && code == kSyntaxStatus ? WRDE_SYNTAX : flags & WRDE_UNDEF ? WRDE_BADVAL : WRDE_SYNTAX;
        private_free(out);
        return r;
    }
    size_t fields = 0;
    for (size_t i = 2; i < len; i++)
        fields += !out[i];
    size_t old = we->we_wordv ? we->we_wordc : 0;
    size_t total = offs + old + fields + 1;
    auto **v = (char **)realloc(we->we_wordv, total * sizeof(char *));
    if (!v) {
        private_free(out);
        return WRDE_NOSPACE;
    }
    if (!we->we_wordv)
        for (size_t i = 0; i < offs; i++)
            v[i] = nullptr;
    size_t n = offs + old;
    for (size_t i = 2; i < len && !r;) {
        size_t k = string_length_max(out + i, len - i);
        if (i + k == len)
            break;  // an unterminated last field: the shell was cut short
        auto *w = (char *)malloc(k + 1);
        if (!w) {
            r = WRDE_NOSPACE;
            break;
        }
        copy_memory(w, out + i, k + 1);
        v[n++] = w;
        i += k + 1;
    }
    v[n] = nullptr;
    we->we_wordv = v;
    we->we_wordc = n - offs;
    we->we_offs = offs;
    private_free(out);
    return r;
}

} // namespace
} // namespace vela

VELA_EXPORT int wordexp(const char *__restrict words, wordexp_t *__restrict we, int flags)
{
    return vela::expand(words, we, flags);
}

VELA_EXPORT void wordfree(wordexp_t *we)
{
    vela::free_words(we);
}
