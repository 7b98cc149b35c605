// Interface names and indexes, for the resolver's scope handling.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// if_nametoindex and if_indextoname.
unsigned interface_index(const char *name);
char *interface_name(unsigned index, char *name);

} // namespace vela
