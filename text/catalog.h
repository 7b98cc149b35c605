// The X/Open catalogue reader behind catgets (nl_types.cpp).
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// The string of message `msg` in set `set` of a catalogue image whose
// magic and size word catopen has checked (the image is 20 + size bytes);
// null when absent or when a table entry or the string lies outside it.
const char *catalog_message(const void *image, uint32_t set, uint32_t msg);

} // namespace vela
