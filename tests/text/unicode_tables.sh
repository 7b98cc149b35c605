# The committed Unicode tables are exactly what the generator makes from
# the Unicode data installed on this machine.
exec tools/gen-unicode-check
