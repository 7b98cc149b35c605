// The thread descriptor and the library state record.
//
// Each thread's descriptor sits at the start of its TLS area, right below
// the static TLS blocks (TLS variant I), and is found through r2, which
// points 0x7000 bytes past the descriptor's end as the PowerPC TLS ABI
// prescribes.  Compiled code reads the stack-protector canary at r2-0x7008
// and the DTV pointer at r2-0x7004; the layout below fixes both.
#pragma once

#include "runtime/base.h"
#include "ppc32/syscall.h"

namespace vela __attribute__((visibility("hidden"))) {

struct LocaleRecord;

struct Thread {
    Thread *self;
    Thread *prev;
    Thread *next;
    uintptr_t sysinfo;
    int tid;
    int errno_value;
    int detach_state;
    int cancel_requested;
    uint8_t cancel_disable;
    uint8_t cancel_async;
    uint8_t flags;
    void *map_base;
    size_t map_size;
    void *stack;
    size_t stack_size;
    size_t guard_size;
    void *result;
    void *cleanup_head;
    void **tsd;
    void *robust_head;
    long robust_offset;
    void *robust_pending;
    int h_errno_value;
    int timer_id;
    LocaleRecord *locale;
    int kill_lock;
    char *dlerror_buffer;
    void *stdio_locks;
    uintptr_t reserved;
    uintptr_t canary;
    uintptr_t *dtv;
};

constexpr size_t kDescriptorSize = 116;
constexpr uintptr_t kTpBias = 0x7000;          // from the descriptor's end to r2
constexpr uintptr_t kDtvBias = 0x8000;         // added to every DTV entry
constexpr uint8_t kTsdUsed = 0x80;
constexpr uint8_t kDlerrorPending = 0x40;

enum DetachState : int { kExited = 0, kExiting = 1, kJoinable = 2, kDetached = 3 };
enum CancelState : uint8_t { kCancelEnabled = 0, kCancelDisabled = 1, kCancelMasked = 2 };

static_assert(sizeof(Thread) == kDescriptorSize);
static_assert(alignof(Thread) == 4);
static_assert(kDescriptorSize - offsetof(Thread, canary) == 0x8);
static_assert(kDescriptorSize - offsetof(Thread, dtv) == 0x4);
static_assert(offsetof(Thread, errno_value) == 20);
static_assert(offsetof(Thread, cancel_disable) == 32);

inline Thread *self()
{
    return (Thread *)(thread_pointer() - kTpBias - kDescriptorSize);
}

// One module's static TLS block.
struct TlsModule {
    TlsModule *next;
    const void *image;
    size_t image_size;
    size_t block_size;
    size_t align;
    size_t offset;
};

// Six category maps; the locale code gives them meaning.
struct LocaleRecord {
    const void *cat[6];
};

// The process-wide library state record.
struct LibcState {
    uint8_t threads_possible;
    uint8_t multi_threaded;
    uint8_t secure;
    int8_t need_locks;
    int threads_minus_1;
    size_t *auxv;
    TlsModule *tls_list;
    size_t tls_area_size;
    size_t tls_max_align;
    size_t tls_module_count;
    size_t page_size;
    LocaleRecord global_locale;
};

extern LibcState libc;
extern uintptr_t system_entry;  // AT_SYSINFO, copied into every descriptor

// The built-in TLS area the initial thread uses while the loader runs, and
// for the whole process when the final layout fits in it.
constexpr size_t kBuiltinTlsSize = 184;
extern unsigned char builtin_tls[kBuiltinTlsSize];

Thread *build_tls_area(void *mem);
int install_thread_pointer(Thread *td);
void reset_static_tls();
// Computes tls_area_size from the modules' offsets and the running layout
// offset (the end of the last block).
void finish_tls_layout(size_t layout_end);

} // namespace vela
