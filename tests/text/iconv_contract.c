/* iconv's contracts that are this library's own: name matching, the "*"
 * substitution and its count, byte-order marks, the ISO-2022-JP shift
 * state across calls and its reset, and where the pointers stand after
 * EILSEQ, EINVAL and E2BIG (before the character that failed, with
 * everything before it written).  What the peer library does the same
 * way is checked against it in iconv_peer. */
#include <errno.h>
#include <iconv.h>
#include <stdio.h>
#include <string.h>

static int failures;

#define CHECK(cond, ...)                                                                          \
    do {                                                                                          \
        if (!(cond)) {                                                                            \
            printf("FAIL line %d: ", __LINE__);                                                   \
            printf(__VA_ARGS__);                                                                  \
            printf("\n");                                                                         \
            failures++;                                                                           \
        }                                                                                         \
    } while (0)

struct result {
    size_t ret;
    int err;
    size_t used, made;
    unsigned char out[64];
};

/* One call on cd: input of n bytes, room bytes of output. */
static struct result step(iconv_t cd, const char *in, size_t n, size_t room)
{
    struct result r;
    memset(&r, 0xEE, sizeof r);
    char *ip = (char *)in, *op = (char *)r.out;
    size_t il = n, ol = room;
    errno = 0;
    r.ret = iconv(cd, &ip, &il, &op, &ol);
    r.err = r.ret == (size_t)-1 ? errno : 0;
    r.used = (size_t)(ip - in);
    r.made = (size_t)(op - (char *)r.out);
    if (r.used + il != n || r.made + ol != room)
        printf("FAIL: the counts do not follow the pointers\n"), failures++;
    return r;
}

static struct result convert(const char *to, const char *from, const char *in, size_t n, size_t room)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) {
        struct result r = {(size_t)-2, errno, 0, 0, {0}};
        return r;
    }
    struct result r = step(cd, in, n, room);
    CHECK(iconv_close(cd) == 0, "iconv_close");
    return r;
}

struct case_ {
    const char *to, *from, *in;
    size_t n, room;
    size_t ret;
    int err;
    size_t used;
    const char *out;
    size_t made;
};

#define S(x) x, sizeof x - 1
static const struct case_ cases[] = {
    /* Substitution: "*" in the target's own code, counted. */
    {"ascii", "UTF-8", S("\xC3\xA9"), 8, 1, 0, 2, S("*")},
    {"US-ASCII", "UTF-8", S("a\xC3\xA9z\xE2\x82\xAC"), 8, 2, 0, 7, S("a*z*")},
    {"IBM1047", "UTF-8", S("A\xE2\x82\xAC"), 8, 1, 0, 4, S("\xC1\x5C")},
    {"ISO-8859-1", "UTF-8", S("\xC3\xBF\xC4\x80"), 8, 1, 0, 4, S("\xFF*")},
    {"cp1252", "UTF-8", S("\xE2\x82\xAC"), 8, 0, 0, 3, S("\x80")},
    {"KOI8-R", "UTF-8", S("\xD0\x96\xE2\x95\x90"), 8, 0, 0, 5, S("\xF6\xA0")},
    {"EUC-JP", "UTF-8", S("\xC2\xA5"), 8, 1, 0, 2, S("*")},
    /* Shift_JIS writes the yen sign and overline as the Roman bytes, and
     * counts them. */
    {"Shift_JIS", "UTF-8", S("\xC2\xA5\xE2\x80\xBE"), 8, 2, 0, 5, S("\\~")},
    {"UTF-8", "cp1252", S("\x81"), 8, (size_t)-1, EILSEQ, 0, S("")},
    /* Above the BMP: UCS-2 writes U+FFFD (not a substitution), UTF-16 a pair. */
    {"ucs2", "UTF-8", S("\xF0\x9F\x98\x80"), 8, 0, 0, 4, S("\xFF\xFD")},
    {"utf16", "UTF-8", S("\xF0\x9F\x98\x80"), 8, 0, 0, 4, S("\xD8\x3D\xDE\x00")},
    {"UTF-32", "UTF-8", S("A"), 8, 0, 0, 1, S("\0\0\0A")},
    /* Byte-order marks: consumed, and choosing the order; none: big-endian. */
    {"UTF-8", "utf16", S("\xFF\xFE\x41\x00"), 8, 0, 0, 4, S("A")},
    {"UTF-8", "utf16", S("\xFE\xFF\x00\x41"), 8, 0, 0, 4, S("A")},
    {"UTF-8", "utf16", S("\x00\x41"), 8, 0, 0, 2, S("A")},
    {"UTF-8", "UTF-32", S("\xFF\xFE\0\0\x41\0\0\0"), 8, 0, 0, 8, S("A")},
    {"UTF-8", "UTF-32", S("\0\0\xFE\xFF\0\0\0\x41"), 8, 0, 0, 8, S("A")},
    {"UTF-8", "UCS-2", S("\xFF\xFE\x41\x00\xFF\xFE"), 8, 0, 0, 6, S("A\xEF\xBB\xBF")},
    /* Only the first mark is one: later, FEFF is a character. */
    {"UTF-16BE", "utf16", S("\xFE\xFF\xFE\xFF"), 8, 0, 0, 4, S("\xFE\xFF")},
    /* A lone mark is consumed; half of one is incomplete. */
    {"UTF-8", "utf16", S("\xFF\xFE"), 8, 0, 0, 2, S("")},
    {"UTF-8", "utf16", S("\xFF"), 8, (size_t)-1, EINVAL, 0, S("")},
    /* Surrogates: UCS-2 has none; UTF-16 needs a whole pair. */
    {"UTF-8", "UCS-2BE", S("\xD8\x3D\xDE\x00"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "UTF-16BE", S("\0a\xD8\x3D"), 8, (size_t)-1, EINVAL, 2, S("a")},
    {"UTF-8", "UTF-16LE", S("a\0\x3D\xD8\x41\0"), 8, (size_t)-1, EILSEQ, 2, S("a")},
    {"UTF-8", "UTF-16LE", S("\x00\xDE"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "UTF-32BE", S("\0\x11\0\0"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "UTF-32LE", S("A\0\0\0\0\xD8\0\0"), 8, (size_t)-1, EILSEQ, 4, S("A")},
    {"UTF-8", "UTF-32LE", S("A\0\0\0\0\0\0"), 8, (size_t)-1, EINVAL, 4, S("A")},
    /* The pointers stand at the failing character. */
    {"UTF-16BE", "UTF-8", S("ab\xE2\x82"), 16, (size_t)-1, EINVAL, 2, S("\0a\0b")},
    {"UTF-16BE", "UTF-8", S("ab\xFF" "cd"), 16, (size_t)-1, EILSEQ, 2, S("\0a\0b")},
    {"UTF-16BE", "UTF-8", S("ab\xE2\x28\xA1"), 16, (size_t)-1, EILSEQ, 2, S("\0a\0b")},
    /* UTF-8 ends at U+10FFFF (the peer reads on, to 31 bits). */
    {"UCS-4BE", "UTF-8", S("a\xF4\x90\x80\x80"), 16, (size_t)-1, EILSEQ, 1, S("\0\0\0a")},
    {"UCS-4BE", "UTF-8", S("a\xF5\x80\x80\x80"), 16, (size_t)-1, EILSEQ, 1, S("\0\0\0a")},
    /* E2BIG: a character that does not fit whole is not begun. */
    {"UTF-16BE", "UTF-8", S("a\xE2\x82\xAC"), 3, (size_t)-1, E2BIG, 1, S("\0a")},
    {"UTF-16BE", "UTF-8", S("a\xF0\x9F\x98\x80"), 5, (size_t)-1, E2BIG, 1, S("\0a")},
    {"UTF-8", "UTF-16BE", S("\0a\x20\xAC"), 3, (size_t)-1, E2BIG, 2, S("a")},
    {"ISO-2022-JP", "UTF-8", S("a\xE3\x81\x82"), 8, (size_t)-1, E2BIG, 1, S("a")},
    {"ISO-2022-JP", "UTF-8", S("a\xE3\x81\x82"), 9, 0, 0, 4, S("a\x1B$B$\"\x1B(B")},
    {"ISO-2022-JP", "UTF-8", S("\xEF\xBD\xA1\xC2\xA5"), 14, 0, 0, 5, S("\x1B(I!\x1B(B\x1B(J\\\x1B(B")},
    {"UTF-8", "BIG5-HKSCS", S("\x88\x62"), 3, (size_t)-1, E2BIG, 0, S("")},
    {"UTF-8", "BIG5-HKSCS", S("\x88\x62"), 4, 0, 0, 2, S("\xC3\x8A\xCC\x84")},
    {"US-ASCII", "BIG5-HKSCS", S("\x88\x62"), 2, 2, 0, 2, S("**")},
    {"UTF-16BE", "BIG5-HKSCS", S("\x88\x62"), 3, (size_t)-1, E2BIG, 0, S("")},
    /* The East Asian decoders. */
    {"UTF-8", "Shift_JIS", S("\x81\x7F"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "Shift_JIS", S("\x81\x3F"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "Shift_JIS", S("\x81\xFD"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "Shift_JIS", S("a\x81"), 8, (size_t)-1, EINVAL, 1, S("a")},
    {"UTF-8", "Shift_JIS", S("\x82\xA0\xB1"), 8, 0, 0, 3, S("\xE3\x81\x82\xEF\xBD\xB1")},
    {"UTF-8", "EUC-JP", S("\x8F\xB0\xA1"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "EUC-JP", S("\x8E\xB1\xA4\xA2"), 8, 0, 0, 4, S("\xEF\xBD\xB1\xE3\x81\x82")},
    {"UTF-8", "GBK", S("\x80"), 8, 0, 0, 1, S("\xE2\x82\xAC")},
    {"UTF-8", "GB18030", S("\x80"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "GB18030", S("\x81\x30\x81"), 8, (size_t)-1, EINVAL, 0, S("")},
    {"UTF-8", "GB18030", S("\x81\x30\x20\x30"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "GB18030", S("\x84\x31\xA4\x39\xE3\x32\x9A\x35"), 8, 0, 0, 8, S("\xEF\xBF\xBF\xF4\x8F\xBF\xBF")},
    {"UTF-8", "GB18030", S("\xE3\x32\x9A\x36"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "GB2312", S("\x81\x40"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "CP949", S("\xC6\x52\xC6\x53"), 8, (size_t)-1, EILSEQ, 2, S("\xED\x9E\xA3")},
    {"UTF-8", "CP949", S("\xC7\x41"), 8, (size_t)-1, EILSEQ, 0, S("")},
    {"UTF-8", "ISO-2022-JP", S("\x1B(J\\~\x1B(B\\"), 16, 0, 0, 9, S("\xC2\xA5\xE2\x80\xBE\\")},
    {"UTF-8", "ISO-2022-JP", S("\x1B(I!_\x1B(B"), 16, 0, 0, 8, S("\xEF\xBD\xA1\xEF\xBE\x9F")},
    {"UTF-8", "ISO-2022-JP", S("\x1B(I`"), 16, (size_t)-1, EILSEQ, 3, S("")},
    {"UTF-8", "ISO-2022-JP", S("a\x1B(Z"), 16, (size_t)-1, EILSEQ, 1, S("a")},
    {"UTF-8", "ISO-2022-JP", S("a\x1B("), 16, (size_t)-1, EINVAL, 1, S("a")},
    {"UTF-8", "ISO-2022-JP", S("\x1B$B$"), 16, (size_t)-1, EINVAL, 3, S("")},
    {"UTF-8", "ISO-2022-JP", S("\xA4\xA2"), 16, (size_t)-1, EILSEQ, 0, S("")},
};

static void hex(const unsigned char *p, size_t n)
{
    for (size_t i = 0; i < n; i++)
        printf("%02x", p[i]);
}

static void table(void)
{
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const struct case_ *c = &cases[i];
        struct result r = convert(c->to, c->from, c->in, c->n, c->room);
        if (r.ret != c->ret || r.err != c->err || r.used != c->used || r.made != c->made ||
            memcmp(r.out, c->out, c->made)) {
            printf("FAIL case %zu (%s from %s): got %ld errno %d used %zu out ", i, c->to, c->from, (long)r.ret,
                   r.err, r.used);
            hex(r.out, r.made);
            printf(", want %ld errno %d used %zu out ", (long)c->ret, c->err, c->used);
            hex((const unsigned char *)c->out, c->made);
            printf("\n");
            failures++;
        }
    }
}

static void names(void)
{
    static const char *const good[] = {"UTF-8", "utf_8", "Utf8", "u.t.f 8", "LATIN1", "Latin-1",
                                       "iso_8859-1", "ISO8859_1", "windows-1252", "EUC-JP", "eucJP",
                                       "Shift_JIS", "CP936", "big5-hkscs", "KS_C_5601", "wchar_t", ""};
    static const char *const bad[] = {"utf", "utf88", "utf8:", "latin{1", "latin[1", "klingon", "8utf",
                                      "iso-8859-12", "utf-8//TRANSLIT"};
    for (size_t i = 0; i < sizeof good / sizeof good[0]; i++) {
        iconv_t cd = iconv_open("UTF-8", good[i]);
        CHECK(cd != (iconv_t)-1, "\"%s\" is not found", good[i]);
        if (cd != (iconv_t)-1)
            iconv_close(cd);
    }
    for (size_t i = 0; i < sizeof bad / sizeof bad[0]; i++) {
        errno = 0;
        iconv_t cd = iconv_open("UTF-8", bad[i]);
        CHECK(cd == (iconv_t)-1 && errno == EINVAL, "\"%s\" is found", bad[i]);
        errno = 0;
        cd = iconv_open(bad[i], "UTF-8");
        CHECK(cd == (iconv_t)-1 && errno == EINVAL, "\"%s\" as target is found", bad[i]);
    }
    /* The decode-only charsets cannot be produced. */
    static const char *const decode_only[] = {"GBK", "GB18030", "GB2312", "BIG5", "EUC-KR", "CP949"};
    for (size_t i = 0; i < sizeof decode_only / sizeof decode_only[0]; i++) {
        errno = 0;
        iconv_t cd = iconv_open(decode_only[i], "UTF-8");
        CHECK(cd == (iconv_t)-1 && errno == EINVAL, "%s opens as a target", decode_only[i]);
        cd = iconv_open("UTF-8", decode_only[i]);
        CHECK(cd != (iconv_t)-1, "%s does not open as a source", decode_only[i]);
        iconv_close(cd);
    }
    /* The empty name is UTF-8. */
    struct result r = convert("", "latin1", S("\xE9"), 8);
    CHECK(r.ret == 0 && r.made == 2 && !memcmp(r.out, "\xC3\xA9", 2), "empty target name");
}

/* State kept by a descriptor between calls, and its reset by a null input. */
static void state(void)
{
    iconv_t cd = iconv_open("UTF-8", "UTF-16");
    struct result r = step(cd, S("\xFF\xFE"), 8);
    CHECK(r.ret == 0 && r.used == 2 && r.made == 0, "the mark alone");
    r = step(cd, S("A\0"), 8);
    CHECK(r.ret == 0 && r.made == 1 && r.out[0] == 'A', "the order chosen by the first call stays");
    CHECK(iconv(cd, NULL, NULL, NULL, NULL) == 0, "reset");
    r = step(cd, S("\0A"), 8);
    CHECK(r.ret == 0 && r.made == 1 && r.out[0] == 'A', "after a reset the order is read again");
    /* A zero count does nothing, and leaves the state alone. */
    char *p = (char *)"\xFF\xFE", *o = (char *)r.out;
    size_t zero = 0, room = 8;
    CHECK(iconv(cd, &p, &zero, &o, &room) == 0 && room == 8, "zero input");
    r = step(cd, S("\0B"), 8);
    CHECK(r.made == 1 && r.out[0] == 'B', "zero input changed the state");
    iconv_close(cd);

    cd = iconv_open("UTF-8", "ISO-2022-JP");
    r = step(cd, S("\x1B$B"), 8);
    CHECK(r.ret == 0 && r.used == 3 && r.made == 0, "an escape alone");
    r = step(cd, S("$\""), 8);
    CHECK(r.made == 3 && !memcmp(r.out, "\xE3\x81\x82", 3), "JIS X 0208 stays selected across calls");
    r = step(cd, S("$"), 8);
    CHECK(r.ret == (size_t)-1 && r.err == EINVAL && r.used == 0, "half a two-byte character");
    /* With a null *in, as with a null in, the set is ASCII again. */
    char *none = NULL;
    size_t left = 5;
    CHECK(iconv(cd, &none, &left, NULL, NULL) == 0, "reset through *in");
    r = step(cd, S("$\""), 8);
    CHECK(r.made == 2 && !memcmp(r.out, "$\"", 2), "after a reset the set is ASCII");
    r = step(cd, S("\x1B$"), 8);
    CHECK(r.err == EINVAL && r.used == 0, "an escape cut short");
    iconv_close(cd);

    /* Output to ISO-2022-JP is back in ASCII after every character, so a
     * flush has nothing to write. */
    cd = iconv_open("ISO-2022-JP", "UTF-8");
    r = step(cd, S("\xE3\x81\x82"), 16);
    CHECK(r.made == 8 && !memcmp(r.out + 5, "\x1B(B", 3), "a JIS X 0208 character ends in ASCII");
    o = (char *)r.out;
    room = 16;
    CHECK(iconv(cd, NULL, NULL, &o, &room) == 0 && room == 16 && o == (char *)r.out, "the flush writes nothing");
    iconv_close(cd);

    /* The result of a failed iconv_open is not a descriptor. */
    p = (char *)"ab";
    left = 2;
    errno = 0;
    CHECK(iconv((iconv_t)-1, &p, &left, NULL, NULL) == (size_t)-1 && errno == EBADF && left == 2,
          "iconv on (iconv_t)-1");
    errno = 0;
    CHECK(iconv_close((iconv_t)-1) == -1 && errno == EBADF, "iconv_close of (iconv_t)-1");

    /* Without an output buffer nothing fits. */
    cd = iconv_open("UTF-8", "latin1");
    p = (char *)"ab";
    left = 2;
    errno = 0;
    CHECK(iconv(cd, &p, &left, NULL, NULL) == (size_t)-1 && errno == E2BIG && left == 2, "no output buffer");
    iconv_close(cd);
}

int main(void)
{
    table();
    names();
    state();
    if (failures)
        return 1;
    printf("iconv contracts hold\n");
    return 0;
}
