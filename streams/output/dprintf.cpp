// dprintf, vdprintf: formatted output to a file descriptor.
//
// Output collects in a buffer on the caller's stack and goes out with
// write(2) whenever it fills, so a short dprintf is one system call.
#include "runtime/syscall.h"
#include "streams/output/engine.h"
#include "streams/output/printf.h"

namespace vela {
namespace {

constexpr size_t kDescriptorBuffer = 256;

struct DescriptorSink : Sink<char> {
    int fd;
    char buf[kDescriptorBuffer];

    bool send(const char *s, size_t n)
    {
        while (n) {
            long r = sys(__NR_write, fd, s, n);
            if (r < 0) {
                set_errno((int)-r);
                failed = true;
                return false;
            }
            s += r;
            n -= (size_t)r;
        }
        return true;
    }
    bool flush()
    {
        size_t n = (size_t)(pos - buf);
        pos = buf;
        return failed ? false : send(buf, n);
    }
    static void spill_to_descriptor(Sink<char> &base, const char *s, size_t n)
    {
        DescriptorSink &k = static_cast<DescriptorSink &>(base);
        if (!k.flush())
            return;
        if (n >= kDescriptorBuffer) {
            k.send(s, n);
            return;
        }
        for (size_t i = 0; i < n; i++)
            k.buf[i] = s[i];
        k.pos = k.buf + n;
    }
};

} // namespace

int descriptor_printf(int fd, const char *fmt, va_list ap)
{
    DescriptorSink sink;
    sink.fd = fd;
    sink.pos = sink.buf;
    sink.end = sink.buf + kDescriptorBuffer;
    sink.spill = &DescriptorSink::spill_to_descriptor;
    sink.failed = false;
    int r = format_all<char>(sink, fmt, ap);
    if (!sink.flush() || sink.failed)
        return -1;
    return r;
}

} // namespace vela

VELA_EXPORT int vdprintf(int fd, const char *fmt, va_list ap)
{
    return vela::descriptor_printf(fd, fmt, ap);
}

VELA_EXPORT int dprintf(int fd, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::descriptor_printf(fd, fmt, ap);
    va_end(ap);
    return r;
}
