#!/bin/bash
# The generated table of powers of five matches its generator.
cd "$(dirname "$0")/../.."
python3 streams/input/gen_pow5_table.py | cmp - streams/input/pow5_table.cpp
