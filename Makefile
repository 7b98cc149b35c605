# vela: the C library for 32-bit big-endian PowerPC Linux.
#
# `make` builds out/sysroot, laid out as a sysroot:
#   usr/lib/libc.so        the shared library, which is also the program loader
#   lib/ld-vela-powerpc.so.1 -> ../usr/lib/libc.so
#   usr/lib/libc.a         the same objects, for static programs
#   usr/lib/libc_nonshared.a  what every dynamic program or library carries
#                          itself (__stack_chk_fail_local); vela-cc links it
#                          after libc.so
#   usr/lib/crt1.o ...     start files (crt1.o, Scrt1.o, rcrt1.o, crti.o, crtn.o)
#   usr/lib/lib{m,pthread,dl,rt,crypt,util,xnet}.{a,so}
#   usr/include            the public headers
#   usr/share/vela         a CMake toolchain file, a Meson cross file and a
#                          pkg-config for building against vela
#
# Every .cpp and .S file under the source folders is part of the library;
# files under ppc32/crt are the start files.  Adding a source file needs no
# change here.

CROSS    ?= powerpc-linux-gnu-
CXX      := $(CROSS)g++
CC       := $(CROSS)gcc
AR       := $(CROSS)ar
NM       := $(CROSS)nm
READELF  := $(CROSS)readelf

O        ?= out
SYSROOT  := $(O)/sysroot
OBJDIR   := $(O)/obj

SRCDIRS  := runtime threading loader alloc streams timekeeping text resolver \
            accounts patterns mathlib utilities sysiface ppc32

ALLSRCS  := $(sort $(shell find $(SRCDIRS) \( -name '*.cpp' -o -name '*.S' \) 2>/dev/null))
LIBSRCS  := $(filter-out ppc32/crt/%,$(ALLSRCS))
LIBOBJS  := $(patsubst %,$(OBJDIR)/%.o,$(LIBSRCS))
# The static archive is built a second time from the same sources as
# position-dependent code: its functions then reach their data with
# absolute addresses instead of setting up a GOT pointer (which, on this
# target, also costs every leaf function a stack frame).  Static PIE
# programs link the position-independent objects instead.
SOBJDIR  := $(O)/obj-static
STATOBJS := $(patsubst %,$(SOBJDIR)/%.o,$(LIBSRCS))

# The target ABI: long double is double; secure PLT; no square-root or
# other optional instructions.  The library has no global constructors,
# no exceptions and no RTTI; everything not marked for export is hidden.
ARCHFLAGS := -mcpu=powerpc -mlong-double-64 -msecure-plt
# __VELA_LIBRARY_BUILD: the public headers leave out their *64 name macros,
# so that the sources can define those names as aliases.
COMMON    := $(ARCHFLAGS) -O2 -ffreestanding -nostdinc -isystem headers -I . -D__VELA_LIBRARY_BUILD \
             -fvisibility=hidden -ffunction-sections -fdata-sections \
             -fno-stack-protector -fno-asynchronous-unwind-tables -fno-unwind-tables \
             -fno-tree-loop-distribute-patterns -fno-math-errno -frounding-math \
             -g -Wall -Wextra -Werror=implicit-fallthrough -MMD -MP
CXXFLAGS  := -std=c++20 $(COMMON) -fno-exceptions -fno-rtti -fno-threadsafe-statics \
             -fno-use-cxa-atexit -fno-builtin -Wno-missing-field-initializers
ASFLAGS   := $(COMMON) -D__ASSEMBLY__

# The mathematical functions rely on every product and sum being rounded
# as written (exact splitting, error terms); fused operations are asked for
# explicitly where wanted.
$(OBJDIR)/mathlib/%.cpp.o $(SOBJDIR)/mathlib/%.cpp.o: CXXFLAGS += -ffp-contract=off

# Functions a program may replace must stay interposable inside libc.so;
# every other function binds to the library's own definition.  Data objects
# stay interposable so that copy relocations in programs work.
LDSOFLAGS := -shared -nostdlib -Wl,-soname,libc.so -Wl,--hash-style=both \
             -Wl,--dynamic-list=loader/interposable.list -Wl,--dynamic-list-data \
             -Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack -Wl,--gc-sections \
             -Wl,-e,_dlstart -Wl,--exclude-libs,ALL

STUBLIBS := m pthread dl rt crypt util xnet resolv

.PHONY: all clean headers kernel-headers crt stubs cross regen
all: $(SYSROOT)/usr/lib/libc.so $(SYSROOT)/usr/lib/libc.a $(SYSROOT)/usr/lib/static-pie/libc.a \
     $(SYSROOT)/usr/lib/libc_nonshared.a crt headers kernel-headers stubs cross \
     $(SYSROOT)/lib/ld-vela-powerpc.so.1 $(SYSROOT)/usr/bin/ldd

$(OBJDIR)/%.cpp.o: %.cpp
	@mkdir -p $(@D)
	@echo "  CXX  $<"
	@$(CXX) $(CXXFLAGS) -fPIC -c -o $@ $<

$(OBJDIR)/%.S.o: %.S
	@mkdir -p $(@D)
	@echo "  AS   $<"
	@$(CC) $(ASFLAGS) -fPIC -c -o $@ $<

$(SOBJDIR)/%.cpp.o: %.cpp
	@mkdir -p $(@D)
	@echo "  CXX  $< (static)"
	@$(CXX) $(CXXFLAGS) -fno-pic -c -o $@ $<

$(SOBJDIR)/%.S.o: %.S
	@mkdir -p $(@D)
	@echo "  AS   $< (static)"
	@$(CC) $(ASFLAGS) -fno-pic -c -o $@ $<

$(SYSROOT)/usr/lib/libc.a: $(STATOBJS)
	@mkdir -p $(@D)
	@echo "  AR   $@"
	@rm -f $@ && $(AR) rcs $@ $(STATOBJS)

# vela-cc -static-pie searches this folder first.
$(SYSROOT)/usr/lib/static-pie/libc.a: $(LIBOBJS)
	@mkdir -p $(@D)
	@echo "  AR   $@"
	@rm -f $@ && $(AR) rcs $@ $(LIBOBJS)

# Hidden functions that gcc's code calls directly, so that libc.so cannot
# provide them: each linked program and library gets its own copy.  They
# are in libc.a as well.
NONSHARED := runtime/stack_chk_local.cpp
$(SYSROOT)/usr/lib/libc_nonshared.a: $(patsubst %,$(OBJDIR)/%.o,$(NONSHARED))
	@mkdir -p $(@D)
	@echo "  AR   $@"
	@rm -f $@ && $(AR) rcs $@ $^

$(SYSROOT)/usr/lib/libc.so: $(LIBOBJS) loader/interposable.list
	@mkdir -p $(@D)
	@echo "  LD   $@"
	@$(CXX) $(ARCHFLAGS) $(LDSOFLAGS) -o $@ $(LIBOBJS) -lgcc

$(SYSROOT)/lib/ld-vela-powerpc.so.1: $(SYSROOT)/usr/lib/libc.so
	@mkdir -p $(@D)
	ln -sf ../usr/lib/libc.so $@

$(SYSROOT)/usr/bin/ldd:
	@mkdir -p $(@D)
	ln -sf ../lib/libc.so $@

# crt1.o for position-dependent programs, Scrt1.o for PIE, rcrt1.o for
# static PIE (it relocates the program itself, so it must not need a
# relocated address: no jump tables); crti.o and crtn.o frame _init and
# _fini.
CRTFLAGS := $(ARCHFLAGS) -O2 -ffreestanding -nostdinc -isystem headers -fno-stack-protector \
            -fno-asynchronous-unwind-tables -g
crt: $(addprefix $(SYSROOT)/usr/lib/,crt1.o Scrt1.o rcrt1.o crti.o crtn.o)
$(SYSROOT)/usr/lib/crt1.o: ppc32/crt/crt1.c
	@mkdir -p $(@D)
	$(CC) $(CRTFLAGS) -fno-pic -c -o $@ $<
$(SYSROOT)/usr/lib/Scrt1.o: ppc32/crt/crt1.c
	@mkdir -p $(@D)
	$(CC) $(CRTFLAGS) -fPIE -c -o $@ $<
$(SYSROOT)/usr/lib/rcrt1.o: ppc32/crt/crt1.c
	@mkdir -p $(@D)
	$(CC) $(CRTFLAGS) -fPIE -fno-jump-tables -DVELA_STATIC_PIE -c -o $@ $<
$(SYSROOT)/usr/lib/%.o: ppc32/crt/%.S
	@mkdir -p $(@D)
	$(CC) $(CRTFLAGS) -c -o $@ $<

stubs: $(foreach l,$(STUBLIBS),$(SYSROOT)/usr/lib/lib$(l).a $(SYSROOT)/usr/lib/lib$(l).so)
$(SYSROOT)/usr/lib/lib%.a:
	@mkdir -p $(@D)
	rm -f $@ && $(AR) rcs $@
$(SYSROOT)/usr/lib/lib%.so: $(SYSROOT)/usr/lib/libc.so
	ln -sf libc.so $@

# The headers are copied, not linked, so that the sysroot stands alone.
HEADERS := $(shell find headers -type f -name '*.h')
headers: $(patsubst headers/%,$(SYSROOT)/usr/include/%,$(HEADERS))
$(SYSROOT)/usr/include/%: headers/%
	@mkdir -p $(@D)
	cp $< $@

# The kernel's own interface headers (asm/, asm-generic/, linux/ and
# nothing else) from Debian's cross package of them, so that programs
# including them build; vela's headers never include them.
KERNEL_UAPI ?= $(shell dpkg -L linux-libc-dev-powerpc-cross 2>/dev/null | \
                 sed -n 's|/asm/unistd_32.h$$||p' | head -n 1)
KERNEL_DIRS := asm asm-generic linux
kernel-headers: $(SYSROOT)/usr/include/.kernel-uapi
$(SYSROOT)/usr/include/.kernel-uapi:
	@mkdir -p $(@D)
	@echo "  UAPI $(KERNEL_DIRS) from $(KERNEL_UAPI)"
	@for d in $(KERNEL_DIRS); do rm -rf $(@D)/$$d && cp -RL $(KERNEL_UAPI)/$$d $(@D)/$$d || exit 1; done
	@touch $@

# Rewrites every generated file from its generator in tools/ (tools/regen
# lists them); tests/generated.sh checks that none is stale.  The peer
# facts are compiled against the built headers, hence the dependency.
regen: headers
	@tools/regen

# Build-system files: they name this checkout's vela-cc, the cross
# binutils and (where the format cannot say "the folder of this file") the
# sysroot.
cross: $(addprefix $(SYSROOT)/usr/share/vela/,toolchain.cmake cross.meson pkg-config)
$(SYSROOT)/usr/share/vela/%: cross/% Makefile
	@mkdir -p $(@D)
	@sed -e 's|@VELA_CC@|$(CURDIR)/bin/vela-cc|g' -e 's|@CROSS@|$(CROSS)|g' -e 's|@SYSROOT@|$(abspath $(SYSROOT))|g' $< > $@
	@chmod --reference=$< $@

clean:
	rm -rf $(O)

-include $(LIBOBJS:.o=.d) $(STATOBJS:.o=.d)
