/* The ELF, link-map and dlfcn headers: record layouts and constants,
 * printed and compared with the peer's.
 *
 * vela-test: diff
 */
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <stddef.h>
#include <string.h>
#include <unistd.h>

/* Written with write(2): the test does not depend on stdio. */
static void put(const char *s) { (void)!write(1, s, strlen(s)); }
/* Digits are produced lowest first, so the text is built backwards from the end of b and p ends at
   its first character. The longest value, LLONG_MIN, takes a sign, 19 digits and the terminator,
   21 bytes of the 24. */
static void put_num(long long v)
{
    char b[24], *p = b + sizeof b;
    /* Negating after the conversion to unsigned keeps LLONG_MIN defined: it becomes 2^63, where -v
       would overflow. */
    unsigned long long u = v < 0 ? -(unsigned long long)v : (unsigned long long)v;
    *--p = 0;
    /* The body runs before the test, so 0 still prints one digit. */
    do *--p = (char)('0' + u % 10); while (u /= 10);
    if (v < 0) *--p = '-';
    put(p);
}
static void show(const char *name, long long v) { put(name); put(" "); put_num(v); put("\n"); }
static void layout(const char *what, unsigned off, unsigned size)
{
    put(what); put(" "); put_num(off); put(" "); put_num(size); put("\n");
}

/* The # operator takes the argument unexpanded, so a line carries the source spelling next to the
   value: SHOW(PF_R | PF_W | PF_X) prints the whole expression, then 7. */
#define SHOW(x) show(#x, (long long)(x))
/* Prints the offset of one field and the size of the whole record. A change of width or padding
   before the field moves the first number, and one after it shows in the second:
   Elf32_Ehdr.e_shstrndx gives 50 52. */
#define LAYOUT(t, f) layout(#t "." #f, (unsigned)offsetof(t, f), (unsigned)sizeof(t))

/* Nothing is judged here and the result is 0 whatever the values are; a wrong one shows only in
   the output. */
int main(void)
{
    LAYOUT(Elf32_Ehdr, e_shstrndx); LAYOUT(Elf64_Ehdr, e_shstrndx);
    LAYOUT(Elf32_Phdr, p_align);    LAYOUT(Elf64_Phdr, p_align);
    LAYOUT(Elf32_Shdr, sh_entsize); LAYOUT(Elf64_Shdr, sh_entsize);
    /* The two classes order their symbol fields differently: st_shndx comes last in the 32-bit
       record (14 of 16), st_size in the 64-bit one (16 of 24). */
    LAYOUT(Elf32_Sym, st_shndx);    LAYOUT(Elf64_Sym, st_size);
    LAYOUT(Elf32_Rela, r_addend);   LAYOUT(Elf64_Rela, r_addend);
    LAYOUT(Elf32_Rel, r_info);      LAYOUT(Elf32_Dyn, d_un);
    LAYOUT(Elf64_Dyn, d_un);        LAYOUT(Elf32_Nhdr, n_type);
    LAYOUT(Elf32_Verdef, vd_next);  LAYOUT(Elf32_Verdaux, vda_next);
    LAYOUT(Elf32_Verneed, vn_next); LAYOUT(Elf32_Vernaux, vna_next);
    LAYOUT(Elf32_auxv_t, a_un);     LAYOUT(Elf64_auxv_t, a_un);
    LAYOUT(Elf32_Chdr, ch_addralign); LAYOUT(Elf64_Chdr, ch_addralign);
    LAYOUT(struct dl_phdr_info, dlpi_tls_data);
    LAYOUT(struct dl_phdr_info, dlpi_adds);
    LAYOUT(struct link_map, l_prev);
    LAYOUT(struct r_debug, r_ldbase);
    LAYOUT(Dl_info, dli_saddr);
    /* The symbol index sits above an 8-bit type: 5 and type 21 pack to 5 * 256 + 21 = 1301, and
       0x1234515 unpacks to 0x12345 = 74565. */
    SHOW(ELF32_R_INFO(5, R_PPC_JMP_SLOT)); SHOW(ELF32_R_SYM(0x1234515));
    /* Binding 2 and type 2 share a byte as 0x22 = 34. The 64-bit form shifts the symbol by 32,
       giving 12884901892, which is why values travel as long long. */
    SHOW(ELF32_ST_INFO(STB_WEAK, STT_FUNC)); SHOW(ELF64_R_INFO(3, 4));
    /* Visibility is the low two bits, so 0x13 gives 3. */
    SHOW(ELF32_ST_VISIBILITY(0x13));
    SHOW(EM_PPC); SHOW(EM_PPC64); SHOW(EM_X86_64); SHOW(EM_AARCH64); SHOW(EM_RISCV);
    SHOW(ET_DYN); SHOW(ELFCLASS32); SHOW(ELFDATA2MSB); SHOW(EV_CURRENT); SHOW(ELFOSABI_LINUX);
    SHOW(PT_LOAD); SHOW(PT_TLS); SHOW(PT_GNU_STACK); SHOW(PT_GNU_RELRO); SHOW(PT_GNU_EH_FRAME);
    SHOW(PT_GNU_PROPERTY); SHOW(PF_R | PF_W | PF_X);
    SHOW(SHT_GNU_HASH); SHOW(SHT_GNU_versym); SHOW(SHT_RELR); SHOW(SHF_TLS); SHOW(SHN_COMMON);
    SHOW(SHN_XINDEX);
    SHOW(STB_GNU_UNIQUE); SHOW(STT_TLS); SHOW(STT_GNU_IFUNC); SHOW(STV_PROTECTED);
    SHOW(DT_RELR); SHOW(DT_RELRSZ); SHOW(DT_RELRENT); SHOW(DT_RUNPATH); SHOW(DT_FLAGS);
    SHOW(DT_GNU_HASH); SHOW(DT_VERSYM); SHOW(DT_FLAGS_1); SHOW(DT_RELACOUNT); SHOW(DT_VERNEEDNUM);
    SHOW(DT_PPC_GOT); SHOW(DF_BIND_NOW); SHOW(DF_1_NOW); SHOW(DF_1_PIE);
    SHOW(AT_SYSINFO_EHDR); SHOW(AT_EXECFN); SHOW(AT_RANDOM); SHOW(AT_HWCAP2); SHOW(AT_MINSIGSTKSZ);
    SHOW(NT_GNU_BUILD_ID); SHOW(NT_PRSTATUS); SHOW(NT_GNU_PROPERTY_TYPE_0);
    SHOW(VER_NDX_GLOBAL); SHOW(VER_FLG_WEAK);
    SHOW(R_PPC_ADDR32); SHOW(R_PPC_COPY); SHOW(R_PPC_GLOB_DAT); SHOW(R_PPC_JMP_SLOT);
    SHOW(R_PPC_RELATIVE); SHOW(R_PPC_UADDR32); SHOW(R_PPC_DTPMOD32); SHOW(R_PPC_TPREL32);
    SHOW(R_PPC_DTPREL32); SHOW(R_PPC_TLSGD); SHOW(R_PPC_IRELATIVE); SHOW(R_PPC_REL16_HA);
    SHOW(RTLD_LAZY); SHOW(RTLD_NOW); SHOW(RTLD_NOLOAD); SHOW(RTLD_GLOBAL); SHOW(RTLD_LOCAL);
    /* The two handles are pointers and need the cast to an integer; RTLD_NEXT comes out as -1. */
    SHOW(RTLD_NODELETE); SHOW((long)RTLD_NEXT); SHOW((long)RTLD_DEFAULT); SHOW(RTLD_DI_LINKMAP);
    SHOW(RT_ADD);
    return 0;
}
