// The format engine over bytes: the printf family.
#include "streams/output/engine_impl.h"

namespace vela {

template int format_scan<char>(const char *, ArgList &, Positional &);
template int format_emit<char>(Sink<char> &, const char *, ArgList &, const Positional &, bool,
                               int);
template int format_all<char>(Sink<char> &, const char *, va_list);

} // namespace vela
