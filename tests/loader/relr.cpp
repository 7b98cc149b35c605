/* The DT_RELR decoder on tables built here (this toolchain cannot emit
 * DT_RELR for the processor): an offset word relocates one word, a bitmap
 * word relocates the words its bits 1 to 31 select after it, and bitmaps
 * chain 31 words at a time.  The decoder is internal to the library: the
 * test is built against loader/dso.h and linked statically (white-box, run
 * by relr.sh). */
#include "check.h"
#include "loader/dso.h"
#include <stdint.h>

using vela::process_relr;

int main()
{
    static uint32_t image[100];
    /* The load bias the decoder adds; the image sits 0x1000 above it. */
    unsigned char *at = (unsigned char *)((uintptr_t)image - 0x1000);
    uint32_t off = (uint32_t)((unsigned char *)&image[4] - at);

    /* An offset, then the bitmap 0x7 (bits 1 and 2): words 4, 5 and 6. */
    for (int i = 0; i < 100; i++)
        image[i] = i;
    const size_t t1[] = {off, 0x00000007};
    process_relr(at, t1, sizeof t1);
    for (int i = 0; i < 100; i++) {
        CASE_AT(i);
        CHECK_UINT(image[i], (uint32_t)i + (i >= 4 && i <= 6 ? (uintptr_t)at : 0));
    }

    /* Bitmaps chain: the second covers the 31 words after the first's. */
    for (int i = 0; i < 100; i++)
        image[i] = 0;
    const size_t t2[] = {off, 0x80000001u, 0x00000003u, (uint32_t)((unsigned char *)&image[90] - at)};
    process_relr(at, t2, sizeof t2);
    for (int i = 0; i < 100; i++) {
        int want = i == 4 || i == 4 + 31 || i == 4 + 32 || i == 90;
        CASE_AT(i);
        CHECK_UINT(image[i], want ? (uint32_t)(uintptr_t)at : 0);
    }
    check_case = -1;

    /* An empty table changes nothing. */
    process_relr(at, t2, 0);
    CHECK_UINT(image[0], 0);
    return check_done();
}
