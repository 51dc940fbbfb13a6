#!/bin/sh
# Runs quillon on a copy of every classic-text .mdl model of MDL version 6.0 or later in the corpus
# (MANIFEST.tsv) and prints "file status=N" with the last line of standard error: a model that goes
# through "pass dast" stops at the explicit pass, which finds no block interface on the search path.
quillon=$1 corpus=$2 work=$3
mkdir -p "$work"
awk -F'\t' '$7 == "mdl" && $8 + 0 >= 6 && $10 !~ /OPC/ { print $1 }' "$corpus/MANIFEST.tsv" | LC_ALL=C sort |
while read -r f; do
  cp "$corpus/$f" "$work/$f"
  (cd "$work" && "$quillon" "$f" >/dev/null 2>"$work/$f.err")
  status=$?
  echo "$f status=$status: $(tail -n 1 "$work/$f.err")"
done
