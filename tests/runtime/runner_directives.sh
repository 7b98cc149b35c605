# tests/run fails a test whose directives it cannot honour: a misspelt
# key, a flag with a value, a key without its value.  The fixture prints
# something other than its expected output under a misspelt key, so
# ignoring the key would pass it.
set -u
python3 - <<'PY'
import importlib.machinery, os, sys, tempfile
run = importlib.machinery.SourceFileLoader("runner", "tests/run").load_module()
failed = 0

def check(what, ok):
    global failed
    if not ok:
        failed = 1
        print("FAIL: " + what)

name = "runtime/fixtures/misspelt_directive"
d = run.directives(os.path.join(run.TESTS, name + ".c"))
verdict, report = run.judge(name, "static", d)
check(f"a misspelt key: verdict {verdict}, expected fail", verdict == "fail")
check(f"the report names the key: {report!r}", "'expect-stdot'" in report)

cases = (("// vela-test: diff=yes", "takes no value"),
         ("/* vela-test: expect-status */", "needs a value"),
         (" * vela-test: expect_stdout=x.out", "unknown directive"),
         ("// vela-test: static only", "unknown directive"),
         ("// vela-test: env=A=B", None),
         ("/* vela-test: dynamic-only */", None))
with tempfile.NamedTemporaryFile("w", suffix=".c") as f:
    for line, want in cases:
        f.seek(0); f.truncate(); f.write(line + "\n"); f.flush()
        errors = run.directives(f.name)["errors"]
        if want is None:
            check(f"{line!r} is well formed, got {errors}", errors == [])
        else:
            check(f"{line!r}: expected an error with {want!r}, got {errors}",
                  len(errors) == 1 and want in errors[0] and errors[0].startswith("line 1:"))
sys.exit(failed)
PY
