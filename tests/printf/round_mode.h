/* Sets the FPSCR rounding-mode field directly (0 nearest, 1 toward zero,
 * 2 upward, 3 downward), without fesetround. */
#ifndef PRINTF_ROUND_MODE_H
#define PRINTF_ROUND_MODE_H

static void set_round_mode(int mode)
{
    switch (mode) {
    case 0: __asm__ volatile("mtfsfi 7,0"); break;
    case 1: __asm__ volatile("mtfsfi 7,1"); break;
    case 2: __asm__ volatile("mtfsfi 7,2"); break;
    default: __asm__ volatile("mtfsfi 7,3"); break;
    }
}

#endif
