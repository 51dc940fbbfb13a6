#!/bin/sh
# Prints an element nested $1 levels deep.
i=0; while [ "$i" -lt "$1" ]; do printf '<a>'; i=$((i + 1)); done
i=0; while [ "$i" -lt "$1" ]; do printf '</a>'; i=$((i + 1)); done
