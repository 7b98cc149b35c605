"""Reading and editing a 32-bit big-endian ELF file in memory, for the
drivers that make corrupt copies of libraries the toolchain built.

    e = Elf(open(path, "rb").read())
    e.set_header(e.header(PT_TLS), type=PT_NULL)
    open(out, "wb").write(e.data)
"""
import struct

PT_NULL, PT_LOAD, PT_DYNAMIC, PT_TLS, PT_GNU_RELRO = 0, 1, 2, 7, 0x6474e552
DT_NULL, DT_STRTAB, DT_SYMTAB, DT_RELA, DT_RELASZ, DT_RELAENT = 0, 5, 6, 7, 8, 9
DT_RELRSZ, DT_RELR, DT_GNU_HASH, DT_VERSYM, DT_RELACOUNT = 35, 36, 0x6ffffef5, 0x6ffffff0, 0x6ffffff9
R_PPC_RELATIVE = 22
FIELDS = ("type", "offset", "vaddr", "paddr", "filesz", "memsz", "flags", "align")


class Elf:
    def __init__(self, data):
        self.data = bytearray(data)

    def word(self, at):
        return struct.unpack_from(">I", self.data, at)[0]

    def set_word(self, at, value):
        struct.pack_into(">I", self.data, at, value & 0xffffffff)

    # --- program headers, as dicts with their file position in "at" ------
    def headers(self):
        phoff = self.word(28)
        phentsize, phnum = struct.unpack_from(">HH", self.data, 42)
        out = []
        for i in range(phnum):
            at = phoff + phentsize * i
            h = dict(zip(FIELDS, struct.unpack_from(">8I", self.data, at)))
            h["at"] = at
            out.append(h)
        return out

    def header(self, type, nth=0):
        return [h for h in self.headers() if h["type"] == type][nth]

    def set_header(self, h, **fields):
        h.update(fields)
        struct.pack_into(">8I", self.data, h["at"], *(h[f] & 0xffffffff for f in FIELDS))

    def file_offset(self, vaddr):
        for h in self.headers():
            if h["type"] == PT_LOAD and h["vaddr"] <= vaddr < h["vaddr"] + h["filesz"]:
                return vaddr - h["vaddr"] + h["offset"]
        raise ValueError(hex(vaddr))

    # --- the dynamic section, as (tag, value, file position) --------------
    def dynamic(self):
        at = self.header(PT_DYNAMIC)["offset"]
        out = []
        while True:
            tag, value = struct.unpack_from(">II", self.data, at)
            out.append((tag, value, at))
            if tag == DT_NULL:
                return out
            at += 8

    def tag(self, tag):
        return next(v for t, v, _ in self.dynamic() if t == tag)

    def set_tag(self, tag, value, new_tag=None):
        """Gives the first entry with `tag` the value (and the new tag)."""
        at = next(a for t, _, a in self.dynamic() if t == tag)
        self.set_word(at, tag if new_tag is None else new_tag)
        self.set_word(at + 4, value)

    # --- relocations -------------------------------------------------------
    def relas(self):
        """(file position, offset, info, addend) of each DT_RELA entry."""
        start, size = self.file_offset(self.tag(DT_RELA)), self.tag(DT_RELASZ)
        return [(start + k,) + struct.unpack_from(">IIi", self.data, start + k)
                for k in range(0, size, 12)]
