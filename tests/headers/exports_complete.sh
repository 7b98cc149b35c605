# libc.so exports every function and object the public headers declare,
# under the symbol a program compiled against them refers to, and the
# plain names of the 64-bit-time functions (the old ABI's entries); the
# missing names are listed.
exec tests/headers/check-complete
