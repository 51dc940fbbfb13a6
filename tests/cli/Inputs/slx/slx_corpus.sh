#!/bin/sh
# Runs quillon -nw on a copy of every .slx archive of the corpus, each in a folder of its own (the
# archive is unpacked beside it), and prints "file status=N" with the last line of standard error.
quillon=$1 corpus=$2 work=$3
mkdir -p "$work"
(cd "$corpus" && LC_ALL=C ls -- *.slx) |
while read -r f; do
  mkdir "$work/$f.d"
  cp "$corpus/$f" "$work/$f.d/$f"
  (cd "$work/$f.d" && "$quillon" -nw "$f" >/dev/null 2>"$work/$f.err")
  status=$?
  echo "$f status=$status: $(tail -n 1 "$work/$f.err")"
done
