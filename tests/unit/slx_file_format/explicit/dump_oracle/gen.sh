#!/bin/sh
# Regenerates golden.txt from the reference box printer (needs the `ocaml` toplevel).
set -eu
cd "$(dirname "$0")"
ocaml oracle.ml > golden.txt.new
mv golden.txt.new golden.txt
