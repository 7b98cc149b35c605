/* Test helper: switches the calling thread between byte mode and UTF-8
 * mode.  The mode follows the LC_CTYPE slot of the thread's current locale
 * (the locale pointer at offset 88 of the thread descriptor, which ends
 * 0x7000 bytes below the thread pointer r2); a non-null slot means UTF-8.
 * This reaches into the descriptor directly because the library has no
 * setlocale yet; the peer library gets setlocale(LC_CTYPE, "C.UTF-8"). */
#ifndef VELA_TEST_UTF8_MODE_H
#define VELA_TEST_UTF8_MODE_H

#ifdef VELA_PEER
#include <locale.h>
static int utf8_mode(int on)
{
    return setlocale(LC_CTYPE, on ? "C.UTF-8" : "C") != 0;
}
#else
#define DESCRIPTOR_SIZE 116
#define DESCRIPTOR_LOCALE 88
static const void *utf8_locale[6] = {(const void *)utf8_locale, 0, 0, 0, 0, 0};
static void *saved_locale;
static int utf8_mode(int on)
{
    char *tp;
    __asm__("mr %0, 2" : "=r"(tp));
    void **slot = (void **)(tp - 0x7000 - DESCRIPTOR_SIZE + DESCRIPTOR_LOCALE);
    if (!saved_locale)
        saved_locale = *slot;
    *slot = on ? (void *)utf8_locale : saved_locale;
    return 1;
}
#endif

#endif
