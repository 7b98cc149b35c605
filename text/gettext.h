// Shared state of the gettext family: the domain bindings and the current
// text domain (gettext_domain.cpp), read without a lock by the lookups
// (gettext.cpp).
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// The longest domain name, and the longest directory, a binding accepts.
constexpr size_t kDomainNameMax = 255;
constexpr size_t kDomainDirMax = 4095;

// One bindtextdomain(domain, dir) pair, never freed: the two strings
// follow the record.  At most one binding of a domain is active.  A
// record is complete before it is pushed on the front of the list, and
// only `active` changes afterwards (atomically), so readers walk the list
// without the lock.
struct DomainBinding {
    DomainBinding *next;
    int dir_length;
    volatile int active;
    const char *domain;
    const char *dir;
};

extern DomainBinding *domain_bindings;

// The current text domain: "messages" until textdomain names another.
const char *current_text_domain();

// The active binding of `domain`, or null.
const DomainBinding *active_binding(const char *domain);

inline bool same_string(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}

} // namespace vela
