# The activation of a list head with no free active slot, white-box:
# activation.cpp.
exec tests/lib/whitebox alloc/activation.cpp
