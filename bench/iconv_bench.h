/* Shared by the iconv benchmarks: one line of text converted REPS times
 * through one descriptor.  Exits with status 3 when the library cannot
 * open the conversion (the peer, under qemu, has only its built-in
 * converters: UTF-8, UCS-2, UCS-4, wchar_t and ASCII). */
#ifndef VELA_BENCH_ICONV_H
#define VELA_BENCH_ICONV_H

#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static volatile size_t iconv_sink;

static void convert_line(const char *to, const char *from, const char *line, size_t len, long reps)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) {
        printf("no conversion to %s from %s\n", to, from);
        exit(3);
    }
    static char out[4096];
    for (long r = 0; r < reps; r++) {
        char *in = (char *)line, *o = out;
        size_t il = len, ol = sizeof out;
        if (iconv(cd, &in, &il, &o, &ol) == (size_t)-1) {
            printf("conversion failed\n");
            exit(4);
        }
        iconv_sink += (size_t)(o - out);
    }
    iconv_close(cd);
}

#endif
