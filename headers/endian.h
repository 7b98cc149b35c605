/*
 * Fixes the byte order as big-endian and supplies conversions between host order and a stated
 * order. Conversions to and from big-endian are therefore plain casts, while the little-endian
 * ones swap bytes.
 */
#ifndef _ENDIAN_H
#define _ENDIAN_H

#include <features.h>

#define __LITTLE_ENDIAN 1234
#define __BIG_ENDIAN    4321
#define __PDP_ENDIAN    3412
#define __BYTE_ORDER    __BIG_ENDIAN
#define __FLOAT_WORD_ORDER __BYTE_ORDER

#if defined(_DEFAULT_SOURCE)
#include <stdint.h>
# define LITTLE_ENDIAN __LITTLE_ENDIAN
# define BIG_ENDIAN    __BIG_ENDIAN
# define PDP_ENDIAN    __PDP_ENDIAN
# define BYTE_ORDER    __BYTE_ORDER

/* The cast also drops high bits: htobe16(0x12345) gives 0x2345. */
# define htobe16(x) ((uint16_t)(x))
/* Swapping is its own inverse, so both directions use one builtin: 0x1234 becomes 0x3412. */
# define htole16(x) __builtin_bswap16(x)
# define be16toh(x) ((uint16_t)(x))
# define le16toh(x) __builtin_bswap16(x)
# define htobe32(x) ((uint32_t)(x))
# define htole32(x) __builtin_bswap32(x)
# define be32toh(x) ((uint32_t)(x))
# define le32toh(x) __builtin_bswap32(x)
# define htobe64(x) ((uint64_t)(x))
# define htole64(x) __builtin_bswap64(x)
# define be64toh(x) ((uint64_t)(x))
# define le64toh(x) __builtin_bswap64(x)
# define betoh16(x) be16toh(x)
# define letoh16(x) le16toh(x)
# define betoh32(x) be32toh(x)
# define letoh32(x) le32toh(x)
# define betoh64(x) be64toh(x)
# define letoh64(x) le64toh(x)
#endif

#endif
