#!/bin/sh
# For each row of a case table (name, modelling system, block type, the block's lines joined by
# "|"), translates model.mdl holding that one block and prints "name status=N", what the run wrote
# on standard error, the inner blocks of the translated block ("inner:") and its icon text ("icon:").
quillon=$1 stdlib=$2 cases=$3 work=$4
here=$(dirname "$0")
mkdir -p "$work"
grep -v '^#' "$cases" | while IFS='	' read -r name system type lines; do
  printf '%s\n' "$lines" | tr '|' '\n' | sed 's/^/      /' > "$work/$name.lines"
  sed -e "s/NAME/$name/" -e "s/TYPE/$type/" -e "/^BLOCK\$/{r $work/$name.lines" -e 'd;}' "$here/model.mdl" > "$work/$name.mdl"
  (cd "$work" && "$quillon" -I "$stdlib" -stm "$system" "$name.mdl" >/dev/null 2>"$name.err")
  echo "$name status=$?"
  cat "$work/$name.err"
  if [ -f "$work/$name.nsp" ]; then
    echo "inner:$(grep -o "add_block (scsm0, blk0, '[^']*')" "$work/$name.nsp" | sed "s/.*, '\(.*\)')\$/ \1/" | tr -d '\n')"
    echo "icon:$(grep -o "set_block_icon_text (blk, '[^']*')" "$work/$name.nsp" | sed "s/.*, '\(.*\)')\$/ \1/" | tr -d '\n')"
  fi
done
