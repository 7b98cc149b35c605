# Every public header compiles alone and with all the others, in every C
# standard from C89 to C17, under the feature-test macros, and as C++.
exec tests/headers/check-headers
