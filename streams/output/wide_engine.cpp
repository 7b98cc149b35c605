// The format engine over wide characters: the wprintf family.
//
// Built only when <wchar.h> (the text layer's header) is present; see
// multibyte.h.
#include "streams/output/engine_impl.h"

#if VELA_MULTIBYTE

namespace vela {

template int format_scan<wchar_t>(const wchar_t *, ArgList &, Positional &);
template int format_emit<wchar_t>(Sink<wchar_t> &, const wchar_t *, ArgList &, const Positional &,
                                  bool, int);
template int format_all<wchar_t>(Sink<wchar_t> &, const wchar_t *, va_list);

} // namespace vela

#endif // VELA_MULTIBYTE
