// Thread-local storage areas: layout, building and the initial thread's
// thread pointer.

#include "threading/descriptor.h"
#include "threading/lock.h"
#include "runtime/syscall.h"

namespace vela {

LibcState libc;
uintptr_t system_entry;
volatile int thread_list_lock_word;
alignas(4) unsigned char builtin_tls[kBuiltinTlsSize];

void finish_tls_layout(size_t layout_end)
{
    size_t align = libc.tls_max_align;
    size_t size = (libc.tls_module_count + 1) * 4 + layout_end + kDescriptorSize + 2 * align;
    libc.tls_area_size = (size + align - 1) & -align;
}

// Lays out a TLS area in zeroed memory: the descriptor so that its end is
// aligned to the largest block alignment, each module's block at its
// offset past the descriptor, and the DTV in the area's last words.
Thread *build_tls_area(void *mem)
{
    uintptr_t m = (uintptr_t)mem;
    uintptr_t d = m + (-(m + kDescriptorSize) & (libc.tls_max_align - 1));
    uintptr_t *dtv = (uintptr_t *)(m + libc.tls_area_size) - (libc.tls_module_count + 1);
    unsigned char *blocks = (unsigned char *)d + kDescriptorSize;
    size_t i = 1;
    for (TlsModule *p = libc.tls_list; p; p = p->next, i++) {
        dtv[i] = (uintptr_t)(blocks + p->offset) + kDtvBias;
        __builtin_memcpy(blocks + p->offset, p->image, p->image_size);
    }
    dtv[0] = libc.tls_module_count;
    Thread *td = (Thread *)d;
    td->dtv = dtv;
    return td;
}

int install_thread_pointer(Thread *td)
{
    td->self = td;
    set_thread_pointer((char *)td + kDescriptorSize + kTpBias);
    libc.threads_possible = 1;
    td->detach_state = kJoinable;
    td->tid = (int)sys(__NR_set_tid_address, &thread_list_lock_word);
    td->locale = &libc.global_locale;
    td->robust_head = &td->robust_head;
    td->prev = td->next = td;
    td->reserved = 0;
    td->sysinfo = system_entry;
    return 0;
}

} // namespace vela

