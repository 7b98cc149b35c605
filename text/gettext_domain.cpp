// textdomain, bindtextdomain and bind_textdomain_codeset: the settings the
// gettext lookups read.  Bindings are only ever added, pushed on the
// front of a list with compare-and-swap, so that a lookup walks the list
// without a lock; the gettext lock only keeps two bindtextdomain calls
// from creating the same pair twice or fighting over the active flags.

#include "text/gettext.h"
#include "alloc/private.h"
#include "runtime/syscall.h"
#include "threading/atomic.h"
#include "threading/lock.h"
#include <errno.h>
#include <libintl.h>
#include <stdlib.h>

namespace vela {
namespace {

constexpr char kDefaultDomain[] = "messages";
constexpr size_t kDomainBufferSize = kDomainNameMax + 1;

volatile int gettext_lock;
char *domain_buffer;   // published once, with compare-and-swap

size_t length(const char *s) { return __builtin_strlen(s); }

bool ascii_case_equal(const char *a, const char *b)
{
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    while (*a && lower((unsigned char)*a) == lower((unsigned char)*b))
        a++, b++;
    return lower((unsigned char)*a) == lower((unsigned char)*b);
}

void push_binding(DomainBinding *b)
{
    DomainBinding *head = __atomic_load_n(&domain_bindings, __ATOMIC_ACQUIRE);
    do
        b->next = head;
    while (!__atomic_compare_exchange_n(&domain_bindings, &head, b, false, __ATOMIC_RELEASE,
                                        __ATOMIC_ACQUIRE));
}

DomainBinding *new_binding(const char *domain, size_t dl, const char *dir, size_t rl)
{
    auto *b = (DomainBinding *)private_malloc(sizeof(DomainBinding) + dl + 1 + rl + 1);
    if (!b)
        return nullptr;
    char *strings = (char *)(b + 1);
    __builtin_memcpy(strings, domain, dl + 1);
    __builtin_memcpy(strings + dl + 1, dir, rl + 1);
    b->next = nullptr;
    b->dir_length = (int)rl;
    b->active = 0;
    b->domain = strings;
    b->dir = strings + dl + 1;
    return b;
}

} // namespace

DomainBinding *domain_bindings;

const char *current_text_domain()
{
    const char *d = __atomic_load_n(&domain_buffer, __ATOMIC_ACQUIRE);
    return d ? d : kDefaultDomain;
}

const DomainBinding *active_binding(const char *domain)
{
    for (DomainBinding *b = __atomic_load_n(&domain_bindings, __ATOMIC_ACQUIRE); b; b = b->next)
        if (__atomic_load_n(&b->active, __ATOMIC_ACQUIRE) && same_string(b->domain, domain))
            return b;
    return nullptr;
}

} // namespace vela

using namespace vela;

// The name is copied into one buffer, allocated on first use, that is the
// result; an empty name sets the default domain back, as gettext programs
// expect.
VELA_EXPORT char *textdomain(const char *name)
{
    if (!name)
        return (char *)current_text_domain();
    size_t l = length(name);
    if (l > kDomainNameMax) {
        set_errno(EINVAL);
        return nullptr;
    }
    if (!l)
        name = kDefaultDomain, l = sizeof kDefaultDomain - 1;
    char *buf = __atomic_load_n(&domain_buffer, __ATOMIC_ACQUIRE);
    if (!buf) {
        char *fresh = (char *)malloc(kDomainBufferSize);
        if (!fresh)
            return nullptr;
        __builtin_memcpy(fresh, kDefaultDomain, sizeof kDefaultDomain);
        if (__atomic_compare_exchange_n(&domain_buffer, &buf, fresh, false, __ATOMIC_ACQ_REL,
                                        __ATOMIC_ACQUIRE))
            buf = fresh;
        else
            free(fresh);
    }
    __builtin_memmove(buf, name, l + 1);
    return buf;
}

VELA_EXPORT char *bindtextdomain(const char *domain, const char *dir)
{
    if (!domain)
        return nullptr;
    size_t dl = length(domain);
    size_t rl = dir ? length(dir) : 0;
    if (dl > kDomainNameMax || rl > kDomainDirMax) {
        set_errno(EINVAL);
        return nullptr;
    }
    if (!dir) {
        const DomainBinding *b = active_binding(domain);
        return b ? (char *)b->dir : nullptr;
    }
    LockGuard g(&gettext_lock);
    DomainBinding *found = nullptr;
    for (DomainBinding *b = domain_bindings; b; b = b->next)
        if (same_string(b->domain, domain) && (size_t)b->dir_length == rl && same_string(b->dir, dir))
            found = b;
    if (!found) {
        found = new_binding(domain, dl, dir, rl);
        if (!found)
            return nullptr;
        push_binding(found);
    }
    // The new binding becomes active before the old one goes quiet, so a
    // lookup racing with a rebinding finds one of the two, never neither.
    __atomic_store_n(&found->active, 1, __ATOMIC_RELEASE);
    for (DomainBinding *b = domain_bindings; b; b = b->next)
        if (b != found && same_string(b->domain, domain))
            __atomic_store_n(&b->active, 0, __ATOMIC_RELEASE);
    return (char *)found->dir;
}

// The library speaks UTF-8 only: that codeset is accepted (in any case),
// and a null one asks which is in use.
VELA_EXPORT char *bind_textdomain_codeset(const char *domain, const char *codeset)
{
    (void)domain;
    if (!codeset || ascii_case_equal(codeset, "UTF-8"))
        return (char *)"UTF-8";
    set_errno(EINVAL);
    return nullptr;
}
