#!/bin/sh
# Regenerates goldens.txt from the reference box printer (needs the `ocaml` toplevel).
set -eu
cd "$(dirname "$0")"
ocaml oracle.ml > goldens.txt.new
mv goldens.txt.new goldens.txt
