# The committed catalogue fixtures are what tests/text/make_catalogs.py
# makes of its sources with this machine's msgfmt.
command -v msgfmt >/dev/null || { echo "SKIP: msgfmt (GNU gettext) is not installed"; exit 77; }
exec python3 tests/text/make_catalogs.py --check
