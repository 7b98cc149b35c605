// The format engine over wide characters: the wprintf family.
#include "streams/output/engine_impl.h"

namespace vela {

template int format_scan<wchar_t>(const wchar_t *, ArgList &, Positional &);
template int format_emit<wchar_t>(Sink<wchar_t> &, const wchar_t *, ArgList &, const Positional &,
                                  bool, int);
template int format_all<wchar_t>(Sink<wchar_t> &, const wchar_t *, va_list);

} // namespace vela

