#!/bin/sh
# Writes a model nested as deep as the .mdl reader accepts: "systems" gives 498 sub-systems one
# inside the other (996 braces), "branches" one line with 996 branches one inside the other.
kind=$1
printf 'Model {\n Name "m"\n Version 8.1\n System {\n  Name "m"\n  Location [0, 0, 10, 10]\n'
if [ "$kind" = systems ]; then
  i=0
  while [ $i -lt 498 ]; do
    printf 'Block {\nBlockType SubSystem\nName "s%d"\nSystem {\nName "s%d"\nLocation [0, 0, 1, 1]\n' $i $i
    i=$((i + 1))
  done
  i=0
  while [ $i -lt 498 ]; do printf '}\n}\n'; i=$((i + 1)); done
else
  printf 'Line {\nSrcBlock "a"\nSrcPort 1\n'
  i=0
  while [ $i -lt 996 ]; do printf 'Branch {\n'; i=$((i + 1)); done
  printf 'DstBlock "b"\nDstPort 1\n'
  i=0
  while [ $i -lt 996 ]; do printf '}\n'; i=$((i + 1)); done
  printf '}\n'
fi
printf ' }\n}\n'
