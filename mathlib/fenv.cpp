// <fenv.h> on the FPSCR.
//
// The register is read with mffs and written whole with mtfsf 0xff.  The
// invalid flag (VX) is not a bit mtfsf can set or clear: the processor
// derives it from the invalid cause bits.  So raising it sets the
// software-request cause (VXSOFT), and clearing it clears every cause.
// No function here touches the trap-enable bits.
#include <fenv.h>
#include <float.h>
#include "mathlib/internal.h"

namespace vela {
namespace {

constexpr uint32_t invalid_causes = 0x01f80700;  // VXSNAN..VXVC, VXSOFT, VXSQRT, VXCVI
constexpr uint32_t invalid_soft = 0x00000400;    // VXSOFT
constexpr uint32_t rounding_bits = 0x3;          // RN

void clear_flags(int e)
{
    uint32_t r = fpscr_read();
    uint32_t bits = uint32_t(e) & FE_ALL_EXCEPT;
    r &= ~bits;
    if (bits & FE_INVALID)
        r &= ~invalid_causes;
    fpscr_write(r);
}

void raise_flags(int e)
{
    uint32_t bits = uint32_t(e) & FE_ALL_EXCEPT;
    if (!bits)
        return;
    uint32_t r = fpscr_read() | bits;
    if (bits & FE_INVALID)
        r |= invalid_soft;
    fpscr_write(r);
}

void set_env(const fenv_t *p)
{
    fpscr_write(p == FE_DFL_ENV ? 0 : low_word(*p));
}

} // namespace
} // namespace vela

VELA_EXPORT int feclearexcept(int e)
{
    vela::clear_flags(e);
    return 0;
}

VELA_EXPORT int feraiseexcept(int e)
{
    vela::raise_flags(e);
    return 0;
}

VELA_EXPORT int fetestexcept(int e)
{
    return int(vela::fpscr_read() & uint32_t(e) & FE_ALL_EXCEPT);
}

VELA_EXPORT int fegetround()
{
    return int(vela::fpscr_read() & vela::rounding_bits);
}

VELA_EXPORT int fesetround(int r)
{
    if (unsigned(r) > vela::rounding_bits)
        return -1;
    vela::fpscr_write((vela::fpscr_read() & ~vela::rounding_bits) | unsigned(r));
    return 0;
}

VELA_EXPORT int fegetenv(fenv_t *p)
{
    double d;
    __asm__ volatile("mffs %0" : "=f"(d));
    *p = d;
    return 0;
}

VELA_EXPORT int fesetenv(const fenv_t *p)
{
    vela::set_env(p);
    return 0;
}

VELA_EXPORT int feholdexcept(fenv_t *p)
{
    double d;
    __asm__ volatile("mffs %0" : "=f"(d));
    *p = d;
    vela::clear_flags(FE_ALL_EXCEPT);
    return 0;
}

VELA_EXPORT int feupdateenv(const fenv_t *p)
{
    int raised = int(vela::fpscr_read() & FE_ALL_EXCEPT);
    vela::set_env(p);
    vela::raise_flags(raised);
    return 0;
}

VELA_EXPORT int fegetexceptflag(fexcept_t *fp, int e)
{
    *fp = vela::fpscr_read() & uint32_t(e) & FE_ALL_EXCEPT;
    return 0;
}

VELA_EXPORT int fesetexceptflag(const fexcept_t *fp, int e)
{
    vela::clear_flags(e & ~int(*fp));
    vela::raise_flags(e & int(*fp));
    return 0;
}

// FLT_ROUNDS: 0 toward zero, 1 nearest, 2 upward, 3 downward.
VELA_EXPORT int __flt_rounds()
{
    constexpr signed char flt_rounds_of_mode[4] = {1, 0, 2, 3};
    unsigned mode = vela::fpscr_read() & vela::rounding_bits;
    return mode < 4 ? flt_rounds_of_mode[mode] : -1;
}
