#!/usr/bin/env python3
"""Driver of text/iconv_tables: every charset against Python's codecs.

For each charset:
  - every single byte, and for the two-byte charsets every pair with a
    lead byte of 0x80 or above, decoded on its own: the result, errno,
    the bytes consumed and the output must be what the codec makes of the
    same bytes (an error at offset k: k bytes consumed, EINVAL where the
    codec calls the sequence incomplete, EILSEQ otherwise);
  - where the charset can be produced, every code point it maps and a
    sample of others encoded at once from UTF-32BE: the codec's bytes, or
    the charset's "*" for a character it lacks, with the substitutions
    counted in the result;
  - a random text of its repertoire, encoded by the codec and decoded
    here, and (where it can be produced) encoded here and decoded by the
    codec.
The Unicode encodings are checked over every BMP code point outside the
surrogates and every 7th above, with and without byte-order marks.

Where the library's table differs from the codec of the same name on
purpose (tools/gen-charsets lists the points), the reference here is the
codec the table was made from: GBK and GB2312 decode through gb18030's
two-byte table (GBK adds 0x80 for the euro sign), EUC-KR through cp949,
IBM-1047 is cp037 with its six changed positions.
"""
import codecs, os, random, subprocess, sys

QEMU = os.environ["VELA_QEMU"]
PREFIX = os.environ["VELA_PREFIX"]
PROG = os.path.abspath(sys.argv[1])
EILSEQ, EINVAL = 84, 22
rng = random.Random(20261221)


class Ibm1047(codecs.Codec):
    """cp037 with the six positions IBM-1047 changes."""
    MOVED = {0x5F: 0x5E, 0xAD: 0x5B, 0xB0: 0xAC, 0xBA: 0xDD, 0xBB: 0xA8, 0xBD: 0x5D}
    DEC = [bytes([b]).decode("cp037") for b in range(256)]
    for b, c in MOVED.items():
        DEC[b] = chr(c)
    ENC = {c: b for b, c in enumerate(DEC)}

    def decode(self, data, errors="strict"):
        return "".join(self.DEC[b] for b in data), len(data)

    def encode(self, text, errors="strict"):
        out = bytearray()
        for i, ch in enumerate(text):
            if ch not in self.ENC:
                raise UnicodeEncodeError("ibm1047", text, i, i + 1, "unmapped")
            out.append(self.ENC[ch])
        return bytes(out), len(text)


def lookup(name):
    if name == "ibm1047":
        c = Ibm1047()
        return codecs.CodecInfo(c.encode, c.decode, name="ibm1047")
    return None


codecs.register(lookup)

# (iconv name, Python codec, kind): kind "page" is a single-byte code page,
# "double" a charset of one and two-byte codes.
PAGES = ["latin_1"] + [f"iso8859_{n}" for n in (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16)] + \
        [f"cp125{n}" for n in range(9)] + ["koi8_r", "koi8_u", "cp437", "cp850", "cp866", "ibm1047"]
ICONV_PAGE_NAME = {"latin_1": "ISO-8859-1", "ibm1047": "IBM1047", "koi8_r": "KOI8-R", "koi8_u": "KOI8-U"}


def page_name(codec):
    if codec in ICONV_PAGE_NAME:
        return ICONV_PAGE_NAME[codec]
    if codec.startswith("iso8859_"):
        return "ISO-8859-" + codec[8:]
    return codec.upper()


def gb_reference(kind):
    """GBK and GB2312 as gb18030's one and two-byte codes."""
    def decode(data):
        out, i = [], 0
        while i < len(data):
            b = data[i]
            if b < 0x80:
                out.append(chr(b))
                i += 1
                continue
            if kind == "gbk" and b == 0x80:
                out.append("\u20ac")
                i += 1
                continue
            low = 0xA1 if kind == "gb2312" else 0x81
            if not low <= b <= 0xFE:
                raise Fail(i, EILSEQ)
            if i + 1 == len(data):
                raise Fail(i, EINVAL)
            t = data[i + 1]
            if t < (0xA1 if kind == "gb2312" else 0x40) or t in (0x7F, 0xFF):
                raise Fail(i, EILSEQ)
            out.append(data[i:i + 2].decode("gb18030"))
            i += 2
        return "".join(out)
    return decode


class Fail(Exception):
    def __init__(self, at, err):
        self.at, self.err = at, err


def python_decoder(codec):
    def decode(data):
        try:
            return data.decode(codec)
        except UnicodeDecodeError as e:
            raise Fail(e.start, EINVAL if "incomplete" in e.reason or "end of data" in e.reason else EILSEQ)
    return decode


def expect_decode(decode, data, target="utf-32-be", leads=None):
    """(result, errno, consumed, output) as the library should give them.
    A byte the codec calls incomplete although it is not a lead byte of
    the charset is invalid: the library says EILSEQ for it."""
    try:
        return 0, 0, len(data), decode(data).encode(target)
    except Fail as f:
        if f.err == EINVAL and leads is not None and data[f.at] not in leads:
            f.err = EILSEQ
        try:
            head = decode(data[:f.at]).encode(target)
        except Fail:
            head = None
        return -1, f.err, f.at, head


def span(a, b):
    return set(range(a, b + 1))


DOUBLE = [
    # iconv name, reference decoder, codec to encode text with, encodable,
    # lead bytes (rows without codes are leads too: alone, they are incomplete)
    ("EUC-JP", python_decoder("euc_jp"), "euc_jp", True, span(0xA1, 0xF4) | {0x8E}),
    ("Shift_JIS", python_decoder("shift_jis"), "shift_jis", True, span(0x81, 0x9F) | span(0xE0, 0xEA)),
    ("GB18030", python_decoder("gb18030"), "gb18030", False, span(0x81, 0xFE)),
    ("GBK", gb_reference("gbk"), "gb18030", False, span(0x81, 0xFE)),
    ("GB2312", gb_reference("gb2312"), "gb18030", False, span(0xA1, 0xFE)),
    ("BIG5-HKSCS", python_decoder("big5hkscs"), "big5hkscs", False, span(0x87, 0xFE)),
    ("EUC-KR", python_decoder("cp949"), "cp949", False, span(0x81, 0xFD)),
]


class Runner:
    def __init__(self):
        self.jobs, self.checks = [], []

    def job(self, to, frm, data, piece, check):
        self.jobs.append(b"%s %s %d %d\n" % (to.encode(), frm.encode(), piece, len(data)) + data)
        self.checks.append((to, frm, data, piece, check))

    def run(self):
        env = {"PATH": "/usr/bin:/bin", "LANG": "C", "QEMU_LD_PREFIX": PREFIX}
        r = subprocess.run([QEMU, "-L", PREFIX, PROG], input=b"".join(self.jobs), capture_output=True,
                           env=env, timeout=280)
        if r.returncode:
            print(f"the program ended with status {r.returncode}: {r.stderr.decode(errors='replace')}")
            return 1
        out, at, bad = r.stdout, 0, 0
        for to, frm, data, piece, check in self.checks:
            answers = []
            pieces = [data[i:i + piece] for i in range(0, len(data), piece)] if piece else [data]
            for p in pieces:
                nl = out.index(b"\n", at)
                fields = out[at:nl].split()
                if fields[0] == b"open":
                    answers = None
                    at = nl + 1
                    break
                res, err, used, made = (int(x) for x in fields)
                answers.append((p, (res, err, used, out[nl + 1:nl + 1 + made])))
                at = nl + 1 + made
            problems = check(answers)
            for p in problems[:3]:
                print(f"{frm} -> {to}: {p}")
            if problems:
                bad += 1
        print(f"{len(self.checks)} conversions, {bad} wrong")
        return 1 if bad else 0


def each_piece(decode, target="utf-32-be", leads=None):
    """A check that every piece decodes as the reference decodes it."""
    def check(answers):
        if answers is None:
            return ["iconv_open failed"]
        problems = []
        for p, got in answers:
            want = expect_decode(decode, p, target, leads)
            if want[0] == 0:
                ok = got == want
            else:
                ok = got[:3] == want[:3] and (want[3] is None or got[3] == want[3])
            if not ok:
                problems.append(f"{p.hex()}: got {got[0]} errno {got[1]} used {got[2]} {got[3].hex()}, "
                                f"want {want[0]} errno {want[1]} used {want[2]} {want[3] and want[3].hex()}")
        return problems
    return check


def exactly(want):
    def check(answers):
        if answers is None:
            return ["iconv_open failed"]
        got = answers[0][1]
        if got != want:
            diff = next((i for i in range(min(len(got[3]), len(want[3]))) if got[3][i] != want[3][i]),
                        min(len(got[3]), len(want[3])))
            return [f"got {got[:3]}, want {want[:3]}; output differs at byte {diff}: "
                    f"{got[3][diff:diff + 12].hex()} against {want[3][diff:diff + 12].hex()}"]
        return []
    return check


def encode_expectation(chars, encode_one, star):
    """The bytes and substitution count of encoding chars one by one."""
    out, subst = bytearray(), 0
    for ch in chars:
        b, s = encode_one(ch)
        if b is None:
            b, s = star, 1
        out += b
        subst += s
    return bytes(out), subst


def utf32(chars):
    return "".join(chars).encode("utf-32-be")


def sample_others():
    return [chr(c) for c in rng.sample(range(0x80, 0xD800), 1500) + rng.sample(range(0xE000, 0x110000), 1500)]


def add_pages(run):
    for codec in PAGES:
        name = page_name(codec)
        run.job("UTF-32BE", name, bytes(range(256)), 1, each_piece(python_decoder(codec)))
        mapped = [bytes([b]).decode(codec, "replace") for b in range(256)]
        mapped = [c for c in mapped if c != "\ufffd"]
        chars = mapped + sample_others()

        def one(ch, codec=codec):
            try:
                return ch.encode(codec), 0
            except UnicodeEncodeError:
                return None, 0
        data, subst = encode_expectation(chars, one, "*".encode(codec))
        run.job(name, "UTF-32BE", utf32(chars), 0, exactly((subst, 0, 4 * len(chars), data)))
        text = [rng.choice(mapped) for _ in range(400)]
        run.job("UTF-8", name, "".join(text).encode(codec), 0,
                exactly((0, 0, len("".join(text).encode(codec)), "".join(text).encode("utf-8"))))


def repertoire(decode):
    chars = set()
    for l in range(0x80, 0x100):
        for t in range(0x40, 0x100):
            try:
                s = decode(bytes([l, t]))
            except Fail:
                continue
            if len(s) == 1 or len(s) == 2 and ord(s[0]) >= 0x80 and ord(s[1]) >= 0x80:
                chars.add(s)
    return sorted(chars)


def add_double(run):
    pairs = bytes(b for l in range(0x80, 0x100) for t in range(256) for b in (l, t))
    for name, decode, text_codec, encodable, leads in DOUBLE:
        run.job("UTF-32BE", name, bytes(range(256)), 1, each_piece(decode, leads=leads))
        run.job("UTF-32BE", name, pairs, 2, each_piece(decode, leads=leads))
        rep = [c for c in repertoire(decode) if len(c) == 1]
        text = "".join(rng.choice(rep) if rng.random() < 0.7 else chr(rng.randrange(0x20, 0x7F))
                       for _ in range(2000))
        data = text.encode(text_codec)
        run.job("UTF-8", name, data, 0, exactly((0, 0, len(data), text.encode("utf-8"))))
        if encodable:
            jis = set(rep)
            kana = [chr(c) for c in range(0xFF61, 0xFFA0)]

            def one(ch, codec=text_codec):
                if ord(ch) < 0x80 or ch in jis or ch in kana:
                    return ch.encode(codec), 0
                if codec == "shift_jis" and ch in "\u00a5\u203e":
                    return (b"\\" if ch == "\u00a5" else b"~"), 1
                return None, 0
            chars = [chr(c) for c in range(0x80)] + rep + kana + sample_others() + ["\u00a5", "\u203e"]
            want, subst = encode_expectation(chars, one, b"*")
            run.job(name, "UTF-32BE", utf32(chars), 0, exactly((subst, 0, 4 * len(chars), want)))
    # The four-byte codes of GB18030: every one of the BMP, and a sample above
    # and past the end of the ranges.
    four = []
    for i in range(39420):
        four.append(bytes([0x81 + i // 12600, 0x30 + i // 1260 % 10, 0x81 + i // 10 % 126, 0x30 + i % 10]))
    for i in rng.sample(range(189000 - 2000, 189000 + 0x100000 + 2000), 4000) + [39419, 39420, 189000 + 0xFFFFF]:
        four.append(bytes([0x81 + i // 12600 % 126, 0x30 + i // 1260 % 10, 0x81 + i // 10 % 126, 0x30 + i % 10]))
    run.job("UTF-32BE", "GB18030", b"".join(four), 4, each_piece(python_decoder("gb18030")))
    # The HKSCS codes of two code points, into a target too small for the
    # second: both or neither.
    run.job("UTF-8", "BIG5-HKSCS", b"\x88\x62\x88\x64\x88\xa3\x88\xa5", 0,
            exactly((0, 0, 8, "\u00ca\u0304\u00ca\u030c\u00ea\u0304\u00ea\u030c".encode("utf-8"))))


def add_iso2022jp(run):
    rep = [c for c in repertoire(python_decoder("euc_jp")) if len(c) == 1 and 0x100 <= ord(c) < 0xFF61]
    text = "".join(rng.choice(rep) if rng.random() < 0.6 else chr(rng.randrange(0x20, 0x7F)) for _ in range(2000))
    text += "\n" + "".join(rng.choice(rep) for _ in range(50)) + "\n"
    data = text.encode("iso2022_jp")
    run.job("UTF-8", "ISO-2022-JP", data, 0, exactly((0, 0, len(data), text.encode("utf-8"))))
    # With the JIS X 0201 sets too (Roman for the yen sign and overline,
    # Katakana for the halfwidth forms).
    groups = [rep, [chr(c) for c in range(0xFF61, 0xFFA0)], ["\u00a5", "\u203e"],
              [chr(c) for c in range(0x20, 0x7F)]]
    text = "".join(rng.choice(rng.choices(groups, (4, 2, 1, 4))[0]) for _ in range(2000))
    data = text.encode("iso2022_jp_ext")
    assert b"\x1b(I" in data and b"\x1b(J" in data
    run.job("UTF-8", "ISO-2022-JP", data, 0, exactly((0, 0, len(data), text.encode("utf-8"))))
    # Encoding: every character goes back to ASCII after itself.
    kana = [chr(c) for c in range(0xFF61, 0xFFA0)]

    def one(ch):
        c = ord(ch)
        if c < 0x80:
            return ch.encode(), 0
        if ch in kana:
            return b"\x1b(I" + bytes([c - 0xFF61 + 0x21]) + b"\x1b(B", 0
        if ch in "\u00a5\u203e":
            return b"\x1b(J" + (b"\\" if ch == "\u00a5" else b"~") + b"\x1b(B", 0
        try:
            e = ch.encode("euc_jp")
        except UnicodeEncodeError:
            return None, 0
        if len(e) != 2 or e[0] < 0xA1:
            return None, 0
        return b"\x1b$B" + bytes([e[0] - 0x80, e[1] - 0x80]) + b"\x1b(B", 0
    chars = [chr(c) for c in range(0x80)] + rep + kana + sample_others() + ["\u00a5", "\u203e"]
    want, subst = encode_expectation(chars, one, b"*")
    run.job("ISO-2022-JP", "UTF-32BE", utf32(chars), 0, exactly((subst, 0, 4 * len(chars), want)))
    # What the library writes, Python reads back (its decoder knows no Katakana set).
    plain = "".join(rng.choice(rep) if rng.random() < 0.6 else chr(rng.randrange(0x20, 0x7F)) for _ in range(500))
    made = b"".join(one(ch)[0] for ch in plain)
    assert made.decode("iso2022_jp") == plain
    run.job("ISO-2022-JP", "UTF-8", plain.encode("utf-8"), 0, exactly((0, 0, len(plain.encode("utf-8")), made)))
    # Every two-byte pair in JIS X 0208 mode, each after its escape.
    pairs = b"".join(b"\x1b$B" + bytes([l, t]) for l in range(0x21, 0x7F) for t in range(0x20, 0x80))
    run.job("UTF-32BE", "ISO-2022-JP", pairs, 5, each_piece(python_decoder("iso2022_jp")))


def add_unicode(run):
    chars = [chr(c) for c in range(0x110000) if c < 0xD800 or 0xE000 <= c < 0x10000 or c >= 0x10000 and c % 7 == 0]
    text = "".join(chars)
    src = text.encode("utf-32-be")
    forms = [("UTF-8", "utf-8"), ("UTF-16BE", "utf-16-be"), ("UTF-16LE", "utf-16-le"),
             ("UTF-32LE", "utf-32-le"), ("UCS-4BE", "utf-32-be"), ("WCHAR_T", "utf-32-be"),
             ("UTF-16", "utf-16-be"), ("UTF-32", "utf-32-be")]
    for name, codec in forms:
        data = text.encode(codec)
        run.job(name, "UTF-32BE", src, 0, exactly((0, 0, len(src), data)))
        run.job("UTF-32BE", name, data, 0, exactly((0, 0, len(data), src)))
    bmp = "".join(c for c in chars if ord(c) < 0x10000)
    ucs2 = "".join(c if ord(c) < 0x10000 else "\ufffd" for c in chars)
    for name, codec in (("UCS-2BE", "utf-16-be"), ("UCS-2LE", "utf-16-le"), ("UCS-2", "utf-16-be")):
        run.job(name, "UTF-32BE", src, 0, exactly((0, 0, len(src), ucs2.encode(codec))))
        run.job("UTF-8", name, bmp.encode(codec), 0, exactly((0, 0, len(bmp.encode(codec)), bmp.encode("utf-8"))))
    # Byte-order marks: read (and consumed) at the start only.
    for name, marks in (("UTF-16", ("utf-16-be", "utf-16-le")), ("UCS-2", ("utf-16-be", "utf-16-le")),
                        ("UTF-32", ("utf-32-be", "utf-32-le"))):
        for codec in marks:
            body = bmp[:3000] + "\ufeff" + bmp[3000:6000]
            data = "\ufeff".encode(codec) + body.encode(codec)
            run.job("UTF-8", name, data, 0, exactly((0, 0, len(data), body.encode("utf-8"))))
    # Every single UTF-8 form of up to three bytes from lead 0xC0 up, and a
    # sample of four-byte ones, against Python's strict decoder.
    three = b"".join(bytes([a, b, c]) for a in range(0xC0, 0x100) for b in range(0x70, 0xD0) for c in (0x41, 0x80, 0xBF, 0xC0))
    run.job("UTF-32BE", "UTF-8", three, 3, each_piece(python_decoder("utf-8")))
    four = b"".join(bytes([a, rng.randrange(0x70, 0xD0), rng.randrange(0x70, 0xD0), rng.randrange(0x70, 0xD0)])
                    for a in range(0xF0, 0x100) for _ in range(400))
    run.job("UTF-32BE", "UTF-8", four, 4, each_piece(python_decoder("utf-8")))
    ascii = bytes(range(256))
    run.job("UTF-32BE", "US-ASCII", ascii, 1, each_piece(python_decoder("ascii")))
    run.job("ASCII", "UTF-32BE", utf32([chr(c) for c in range(0x100)]), 0,
            exactly((128, 0, 1024, bytes(range(128)) + b"*" * 128)))


def main():
    run = Runner()
    add_unicode(run)
    add_pages(run)
    add_double(run)
    add_iso2022jp(run)
    return run.run()


if __name__ == "__main__":
    sys.exit(main())
