#!/bin/sh
# Translates for the kbr modelling system (quillon -stm kbr -nw, with the standard interface) a copy
# of every classic-text .mdl model of MDL version 6.0 or later and of every .slx archive in the
# corpus, each in a folder of its own (an archive is unpacked beside itself). Prints in name order
# "file status=N:" followed by "script written" or the last line of standard error, then every line
# of standard error that reports a fatal or internal error ("error in file: line").
quillon=$1 stdlib=$2 corpus=$3 work=$4
mkdir -p "$work"
{
  awk -F'\t' '$7 == "mdl" && $8 + 0 >= 6 && $10 !~ /OPC/ { print $1 }' "$corpus/MANIFEST.tsv"
  (cd "$corpus" && ls -- *.slx)
} | LC_ALL=C sort > "$work/files"
while read -r f; do
  mkdir "$work/$f.d" && cp "$corpus/$f" "$work/$f.d/$f"
  (cd "$work/$f.d" && "$quillon" -I "$stdlib" -stm kbr -nw "$f" >/dev/null 2>err)
  status=$?
  if [ -s "$work/$f.d/${f%.*}.nsp" ]; then result="script written"; else result=$(tail -n 1 "$work/$f.d/err"); fi
  echo "$f status=$status: $result"
done < "$work/files"
while read -r f; do
  grep -i -e 'fatal error' -e 'internal error' "$work/$f.d/err" | sed "s|^|error in $f: |"
done < "$work/files"
