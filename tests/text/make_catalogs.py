#!/usr/bin/env python3
"""Builds the message-catalogue fixtures of the tests in tests/text/catalogs/.

  tests/text/make_catalogs.py           (re)write the fixtures
  tests/text/make_catalogs.py --check   rebuild them in a scratch folder and
                                        compare with the committed files

The gettext catalogues (.mo) are made by msgfmt (GNU gettext) from the .po
texts below, in both byte orders: msgfmt writes the build machine's order
unless told otherwise, and some files are asked for big-endian on purpose.
The X/Open catalogues (.cat) are written by catalogue() below, from
message sources in the syntax gencat reads ("$set N", "ID text"): the
build machine's gencat writes a different file layout from the one the
library reads (32-bit big-endian words, magic 0xff88ff89, a set table and
a message table of 12-byte entries, then the strings).
"""
import os, shutil, struct, subprocess, sys, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "catalogs")
BENCH_MO = os.path.join(os.path.dirname(os.path.dirname(HERE)), "bench", "gettext_catalog",
                        "xx", "LC_MESSAGES", "bench.mo")

HEADER = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'


def plural_header(nplurals, expr):
    return HEADER + f'"Plural-Forms: nplurals={nplurals}; plural={expr};\\n"\n'


def po_plural(msgid, plural, forms, ctx=None):
    s = f'\n{"msgctxt " + q(ctx) + chr(10) if ctx else ""}msgid {q(msgid)}\nmsgid_plural {q(plural)}\n'
    return s + "".join(f"msgstr[{i}] {q(f)}\n" for i, f in enumerate(forms))


def po_single(msgid, msgstr, ctx=None):
    return f'\n{"msgctxt " + q(ctx) + chr(10) if ctx else ""}msgid {q(msgid)}\nmsgstr {q(msgstr)}\n'


def q(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


POLISH = "(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)"
ARABIC = ("(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 "
          ": n%100>=11 ? 4 : 5)")

# The catalogues of domain "t": plural rules of several languages, message
# contexts, and one catalogue without a plural rule.  (path, byte order,
# .po text)
T_CATALOGUES = [
    ("pl/LC_MESSAGES/t.mo", "little",
     plural_header(3, POLISH)
     + po_single("hello", "cześć")
     + po_plural("%d file", "%d files", ["%d plik", "%d pliki", "%d plików"])
     + po_single("Open", "Otwórz", ctx="menu")
     + po_single("Open", "Otwarte", ctx="door")
     + po_single("only in pl", "tylko po polsku")),
    ("ar/LC_MESSAGES/t.mo", "big",
     plural_header(6, ARABIC)
     + po_single("hello", "مرحبا")
     + po_plural("%d file", "%d files", [f"ar{i} %d" for i in range(6)])),
    ("ja/LC_MESSAGES/t.mo", "big",
     plural_header(1, "0")
     + po_single("hello", "こんにちは")
     + po_plural("%d file", "%d files", ["%d ファイル"])),
    ("fr/LC_MESSAGES/t.mo", "little",
     plural_header(2, "(n > 1)")
     + po_single("hello", "bonjour")
     + po_plural("%d file", "%d files", ["%d fichier", "%d fichiers"])),
    # No Plural-Forms: the default rule, n != 1 with two forms.
    ("de/LC_MESSAGES/t.mo", "big",
     HEADER
     + po_single("hello", "hallo")
     + po_plural("%d file", "%d files", ["%d Datei", "%d Dateien"])),
    # Also under LC_TIME, to show the category names the directory.
    ("pl/LC_TIME/t.mo", "little", HEADER + po_single("hello", "cześć (LC_TIME)")),
]

# The locale-name fallbacks: domain fK exists only under the directories
# listed, each catalogue translating "where" to its own directory name.
FALLBACK_DIRS = {
    "f1": ["xx_YY@m", "xx_YY", "xx@m", "xx"],
    "f2": ["xx_YY", "xx@m", "xx"],
    "f3": ["xx@m", "xx"],
    "f4": ["xx"],
    "f5": [],
}

# Plural rules that must leave the message untranslated (or, for the
# boundary cases, must not), each in a domain of its own under pl/.
NEST = 100
HOSTILE = {
    "divzero": "n/0",
    "remzero": "n%(n-n)",
    "deep_ok": "(" * NEST + "n" + ")" * NEST,
    "deep_bad": "(" * (NEST + 1) + "n" + ")" * (NEST + 1),
    "bang_bad": "!" * (NEST + 1) + "n",
    "dangling": "n!=1 ?",
    "no_operand": "n+",
    "no_semicolon": "n!=1",   # the header line below has no ';' after it
    "trailing": "n!=1 1",
    "huge": "4294967295",
    "overflow": "99999999999",
    "lone_bar": "n | 1",
    "lone_eq": "n = 1",
    "past_forms": "n",        # index n: 0 and 1 exist, 2 and up do not
    "guarded": "n==0 ? 0 : 10/n > 2",
    "shortcut": "n==0 || 10/n == 1",
}


def hostile_po(expr):
    if expr == HOSTILE["no_semicolon"]:
        head = HEADER + f'"Plural-Forms: nplurals=2; plural={expr}\\n"\n'
    else:
        head = plural_header(2, expr)
    return head + po_plural("a", "as", ["A0", "A1"])


# A plural entry with fewer forms than the header declares.
SHORT_ENTRY = plural_header(3, "n") + po_plural("a", "as", ["A0", "A1"])


def msgfmt(po_text, target, order):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".po", encoding="utf-8", delete=False) as f:
        f.write(po_text)
    try:
        subprocess.run(["msgfmt", "--endianness=" + order, "-o", target, f.name], check=True)
    finally:
        os.unlink(f.name)


def catalogue(source):
    """The X/Open catalogue file for a gencat-style source text."""
    sets, current = {}, None
    for line in source.splitlines():
        if line.startswith("$set "):
            current = sets.setdefault(int(line.split()[1]), {})
        elif line and not line.startswith("$"):
            ident, _, text = line.partition(" ")
            current[int(ident)] = text.encode()
    set_table, msg_table, strings = b"", b"", b""
    index = 0
    for sid in sorted(sets):
        msgs = sets[sid]
        set_table += struct.pack(">III", sid, len(msgs), index)
        for mid in sorted(msgs):
            msg_table += struct.pack(">III", mid, 0, len(strings))
            strings += msgs[mid] + b"\0"
        index += len(msgs)
    body = set_table + msg_table + strings
    head = struct.pack(">IIIII", 0xff88ff89, len(sets), len(body), len(set_table),
                       len(set_table) + len(msg_table))
    return head + body


APP = "$set 1\n1 %s\n2 second\n$set 2\n1 two-one\n5 two-five\n9 two-nine\n$set 7\n3 seven-three\n"

# (path, contents): each catalogue names the NLSPATH form that found it.
CAT_FILES = [
    ("etc/nls/L/pl_PL.UTF-8@m/app.cat", catalogue(APP % "by %L")),
    ("etc/nls/l/pl/app", catalogue(APP % "by %l")),
    ("etc/nls/t/PL/app.cat", catalogue(APP % "by %t")),
    ("etc/nls/c/UTF-8/app.cat", catalogue(APP % "by %c")),
    ("etc/nls/pct/%/app.cat", catalogue(APP % "by %%")),
    ("etc/nls/N/app", catalogue(APP % "by %N")),
    ("etc/nls/C/app", catalogue(APP % "by locale C")),
    # Refused: a wrong magic, and a size word that disagrees with the file.
    ("etc/nls/bad/magic.cat", b"\0" + catalogue(APP % "bad magic")[1:]),
    ("etc/nls/bad/size.cat", catalogue(APP % "bad size") + b"\0"),
]


def bench_po():
    """1,000 messages, for the lookup benchmark."""
    text = HEADER
    for i in range(1000):
        text += po_single(f"Message number {i:04d} of the benchmark catalogue",
                          f"Komunikat numer {i:04d} katalogu testowego")
    return text


def build(root, bench_mo):
    for path, order, po in T_CATALOGUES:
        msgfmt(po, os.path.join(root, "etc/locale", path), order)
    for domain, dirs in FALLBACK_DIRS.items():
        for i, d in enumerate(dirs):
            msgfmt(HEADER + po_single("where", d), os.path.join(root, "etc/locale", d, "LC_MESSAGES",
                                                                domain + ".mo"),
                   "big" if i % 2 else "little")
    for name, expr in HOSTILE.items():
        msgfmt(hostile_po(expr), os.path.join(root, "etc/locale/pl/LC_MESSAGES", name + ".mo"), "big")
    msgfmt(SHORT_ENTRY, os.path.join(root, "etc/locale/pl/LC_MESSAGES/short_entry.mo"), "big")
    for path, data in CAT_FILES:
        target = os.path.join(root, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as f:
            f.write(data)
    msgfmt(bench_po(), bench_mo, "big")


def files(root):
    found = {}
    for dirpath, _, names in os.walk(root):
        for n in names:
            p = os.path.join(dirpath, n)
            with open(p, "rb") as f:
                found[os.path.relpath(p, root)] = f.read()
    return found


def main():
    if sys.argv[1:] == ["--check"]:
        with tempfile.TemporaryDirectory() as tmp:
            bench = os.path.join(tmp, "bench.mo")
            build(os.path.join(tmp, "catalogs"), bench)
            ok = files(os.path.join(tmp, "catalogs")) == files(OUT)
            ok &= open(bench, "rb").read() == open(BENCH_MO, "rb").read()
        print("fixtures match" if ok else "fixtures differ from tests/text/make_catalogs.py's output")
        return 0 if ok else 1
    shutil.rmtree(OUT, ignore_errors=True)
    build(OUT, BENCH_MO)
    return 0


if __name__ == "__main__":
    sys.exit(main())
