// Cancellation off for one scope, for the utilities that hold descriptors
// across cancellation points (a cancelled call would leak them).  The
// threads layer has the same guard, but above this level.
#pragma once

#include "threading/descriptor.h"

namespace vela __attribute__((visibility("hidden"))) {

class NoCancel {
public:
    NoCancel() : old_(self()->cancel_disable) { self()->cancel_disable = kCancelDisabled; }
    ~NoCancel() { self()->cancel_disable = old_; }
    NoCancel(const NoCancel &) = delete;
    NoCancel &operator=(const NoCancel &) = delete;

private:
    uint8_t old_;
};

} // namespace vela
