#!/bin/sh
# Runs quillon -d -nw on a copy of every .slx archive of the corpus, each in a folder of its own (the
# archive is unpacked beside it) with a temporary folder of its own, and prints "file: tree written"
# when the model-tree dump was written, else "file status=N:" with the last line of standard error;
# "left: ..." names anything left beside the archive.
quillon=$1 corpus=$2 work=$3
mkdir -p "$work"
(cd "$corpus" && LC_ALL=C ls -- *.slx) |
while read -r f; do
  mkdir "$work/$f.d" "$work/$f.tmp"
  cp "$corpus/$f" "$work/$f.d/$f"
  (cd "$work/$f.d" && TMPDIR="$work/$f.tmp" "$quillon" -d -nw "$f" >/dev/null 2>"$work/$f.err")
  status=$?
  if ls "$work/$f.tmp" | grep -q -- '-mdl-ast-.*\.log$'; then
    echo "$f: tree written"
  else
    echo "$f status=$status: $(tail -n 1 "$work/$f.err")"
  fi
  left=$(cd "$work/$f.d" && ls -A | grep -v -x -F -- "$f")
  [ -z "$left" ] || echo "left: $left"
done
