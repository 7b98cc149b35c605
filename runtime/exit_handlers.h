// The atexit handler table: blocks of 32 entries, the first one static and
// the others allocated (and never freed), each linked to the block filled
// before it.  exit walks it from the newest entry back.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

constexpr int kBlockSlots = 32;

struct HandlerBlock {
    HandlerBlock *prev;
    void (*fn[kBlockSlots])(void *);
    void *arg[kBlockSlots];
};
static_assert(sizeof(HandlerBlock) == 260);

struct HandlerTable {
    HandlerBlock first;
    HandlerBlock *current;   // null until the first registration
    int count;               // filled slots of the current block
    volatile int lock;
};

extern HandlerTable exit_handlers;

} // namespace vela
