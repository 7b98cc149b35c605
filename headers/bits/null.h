/* NULL, for every header that defines it.  No include guard: a header
 * included after the program undefined NULL defines it again. */
#ifdef __cplusplus
# define NULL 0L
#else
# define NULL ((void *)0)
#endif
