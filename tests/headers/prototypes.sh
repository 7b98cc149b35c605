# Every function a header declares that the library builds is exported,
# and every definition agrees with its header prototype.
exec tests/headers/check-exports
