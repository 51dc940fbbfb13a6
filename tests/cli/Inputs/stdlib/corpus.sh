#!/bin/sh
# Compiles a copy of every classic-text .mdl model of MDL version 6.0 or later in the corpus with the
# standard interface (quillon -c: the passes, then the code model), and prints "file status=N", then
# every block type the interface did not describe ("undescribed: NAME") and every argument a
# translator missed ("missing: LINE").
quillon=$1 stdlib=$2 corpus=$3 work=$4
mkdir -p "$work"
awk -F'\t' '$7 == "mdl" && $8 + 0 >= 6 && $10 !~ /OPC/ { print $1 }' "$corpus/MANIFEST.tsv" | LC_ALL=C sort |
while read -r f; do
  cp "$corpus/$f" "$work/$f"
  (cd "$work" && "$quillon" -c -I "$stdlib" "$f" >/dev/null 2>"$f.compile")
  echo "$f status=$?"
done
cat "$work"/*.compile | tr '\n' ' ' |
  grep -o 'for block "[^"]*" was not found' | sed -e 's/^for block /undescribed: /' -e 's/ was not found$//' |
  LC_ALL=C sort -u
cat "$work"/*.compile | grep 'must have argument' | sed 's/^ */missing: /'
