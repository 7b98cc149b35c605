// insque and remque on the caller's doubly linked elements, whose first
// word is the forward link and the second the backward link.
#include "runtime/base.h"

namespace vela {
namespace {

struct QueueLinks {
    QueueLinks *next;
    QueueLinks *prev;
};

} // namespace
} // namespace vela

using vela::QueueLinks;

VELA_EXPORT void insque(void *element, void *pred)
{
    QueueLinks *e = (QueueLinks *)element, *p = (QueueLinks *)pred;
    if (!p) {
        e->next = e->prev = nullptr;
        return;
    }
    e->prev = p;
    e->next = p->next;
    p->next = e;
    if (e->next)
        e->next->prev = e;
}

VELA_EXPORT void remque(void *element)
{
    QueueLinks *e = (QueueLinks *)element;
    if (e->next)
        e->next->prev = e->prev;
    if (e->prev)
        e->prev->next = e->next;
}
