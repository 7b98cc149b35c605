/* No include guard: assert.h may be included again with NDEBUG changed. */
#include <features.h>

#undef assert
#ifdef NDEBUG
# define assert(x) ((void)0)
#else
# define assert(x) ((void)((x) || (__assert_fail(#x, __FILE__, __LINE__, __func__), 0)))
#endif

#if (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L && __STDC_VERSION__ <= 201710L) && !defined(__cplusplus)
# undef static_assert
# define static_assert _Static_assert
#endif

#ifndef _VELA_ASSERT_FAIL
#define _VELA_ASSERT_FAIL
__VELA_BEGIN_DECLS
__VELA_NORETURN void __assert_fail(const char *, const char *, int, const char *);
__VELA_END_DECLS
#endif
