#!/bin/sh
# Writes a model nested as deep as the .mdl reader accepts: "systems" gives 498 sub-systems one
# inside the other (996 braces), "branches" one line with 996 branches one inside the other. The
# model carries a configuration set and the block defaults a saved model has.
kind=$1
printf 'Model {\n Name "m"\n Version 8.1\n'
printf ' Array {\n  Type "Handle"\n  Dimension 1\n  Simulink.ConfigSet {\n   $ObjectID 1\n   Name "Configuration"\n   Array {\n    Type "Handle"\n    Dimension 1\n    Simulink.SolverCC {\n     $ObjectID 2\n     StartTime "0.0"\n    }\n    PropName "Components"\n   }\n  }\n  PropName "ConfigurationSets"\n }\n'
printf ' BlockDefaults {\n  ForegroundColor "black"\n  BackgroundColor "white"\n  DropShadow off\n  NamePlacement "normal"\n'
printf '  FontName "Helvetica"\n  FontSize 10\n  FontWeight "normal"\n  FontAngle "normal"\n  ShowName on\n  BlockRotation 0\n  BlockMirror off\n }\n'
printf ' BlockParameterDefaults {\n  Block {\n   BlockType SubSystem\n  }\n }\n'
printf ' System {\n  Name "m"\n  Location [0, 0, 10, 10]\n'
if [ "$kind" = systems ]; then
  i=0
  while [ $i -lt 498 ]; do
    printf 'Block {\nBlockType SubSystem\nName "s%d"\nPosition [0, 0, 1, 1]\nPorts []\nSystem {\nName "s%d"\nLocation [0, 0, 1, 1]\n' $i $i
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
