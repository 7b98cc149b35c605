# The committed system-call numbers are exactly what the generator makes
# from the kernel headers installed with the cross toolchain.
tools/gen-syscall-numbers | cmp -s - headers/bits/syscall.h && exit 0
echo "headers/bits/syscall.h differs from what tools/gen-syscall-numbers makes:"
tools/gen-syscall-numbers | diff -u headers/bits/syscall.h - | head -20
exit 1
