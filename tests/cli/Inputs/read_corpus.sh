#!/bin/sh
# Runs quillon on a copy of every classic-text .mdl model of MDL version 6.0 or later in the
# corpus (MANIFEST.tsv) and prints "file status=N". No block interface is on the search path, so a
# model that was read stops in the explicit pass (status 3); 4 and 5 are the reader's own refusals.
quillon=$1 corpus=$2 work=$3
mkdir -p "$work"
awk -F'\t' '$7 == "mdl" && $8 + 0 >= 6 && $10 !~ /OPC/ { print $1 }' "$corpus/MANIFEST.tsv" | LC_ALL=C sort |
while read -r f; do
  cp "$corpus/$f" "$work/$f"
  (cd "$work" && "$quillon" "$f" >/dev/null 2>&1)
  echo "$f status=$?"
done
