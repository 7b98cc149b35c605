# The plural-rule evaluator and the catalogue readers, white-box and
# fuzzed: catalog_reader.cpp.
exec tests/lib/whitebox "-DFIXTURES=\"$PWD/tests/text/catalogs/etc\"" text/catalog_reader.cpp
