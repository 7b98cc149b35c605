/* scanf and fscanf on a real stream (standard input, 1024-byte buffer):
 * fields cross buffer refills, the character after a conversion stays in
 * the stream for getchar, and the end of input gives EOF.  Compared with
 * the peer.
 * vela-test: diff
 * vela-test: stdin=fscanf.in
 * vela-test: cflags=-Wl,--no-warn-mismatch
 */
#include <stdio.h>
#include <string.h>
#include "gen.h"

int main(void)
{
    int n, r;
    unsigned x;
    double d;
    char w[32], set[32];
    long count = 0;
    while ((r = scanf("%d %31s %lf %x [%31[xyz]]", &n, w, &d, &x, set)) == 5) {
        unsigned long long b;
        memcpy(&b, &d, 8);
        digest_add((unsigned long long)(long long)n);
        digest_add(b);
        digest_add(x);
        for (char *p = w; *p; p++)
            digest_add((unsigned char)*p);
        for (char *p = set; *p; p++)
            digest_add((unsigned char)*p);
        count++;
    }
    digest_line("lines", count);
    out_str("stopped with ");
    out_dec(r);
    out_str("\n");
    /* "end" stopped the loop with a matching failure: it is still there */
    r = scanf("%3s", w);
    out_dec(r);
    out_str(" ");
    out_str(w);
    out_str("\n");
    /* "123456789012345678xyz": the number, then the letters are still there */
    long long big = 0;
    r = scanf("%lld", &big);
    out_dec(r);
    out_str(" ");
    out_dec(big);
    out_str(" next=");
    char c[2] = {(char)getchar(), 0};
    out_str(c);
    out_str("\n");
    r = fscanf(stdin, "%*s %lf", &d);
    out_dec(r);
    out_str(" ");
    out_dec((long long)d);
    c[0] = (char)getchar();
    out_str(" next=");
    out_str(c);
    out_str("\n");
    r = scanf("%d", &n);
    out_dec(r);
    out_str(" eof=");
    out_dec(feof(stdin) != 0);
    out_str("\n");
    out_flush();
    return 0;
}
