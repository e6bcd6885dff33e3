#!/usr/bin/env bash
# The layer check on small trees of its own: each case writes a table and a few
# files, then wants the check's exit status and, on failure, the file, the line
# and the rule it reports.
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME STATUS EXPECTED-OUTPUT FILE=TEXT...
case_() {
  local name=$1 want_status=$2 want_output=$3; shift 3
  local tree="$work/$name"
  mkdir -p "$tree/scripts"
  printf 'platform/base:\nplatform/window: platform/base\napp: platform\ndevice: *\n' > "$tree/scripts/layers.txt"
  local entry path
  for entry in "$@"; do
    path=${entry%%=*}
    mkdir -p "$tree/$(dirname "$path")"
    printf '%b' "${entry#*=}" > "$tree/$path"
  done
  local output status
  output=$("$check" "$tree" 2>&1); status=$?
  if [ "$status" -ne "$want_status" ] || [ "$output" != "$want_output" ]; then
    echo "FAIL $name: status $status (wanted $want_status), output:"; echo "$output"
    echo "wanted:"; echo "$want_output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

case_ allowed_layers 0 "" \
  'platform/base/types.h=#pragma once\n' \
  'platform/window/window.h=#pragma once\n#include "platform/base/types.h"\n' \
  'app/main.cpp=#include "platform/window/window.h"\n#include <vector>\n' \
  'device/run.cpp=#include "app/main.cpp"\n'
case_ platform_includes_the_program 1 \
  'platform/window/window.h:3: includes "app/state.h": platform/window may include platform/base' \
  'platform/window/window.h=#pragma once\n\n#include "app/state.h"\n' \
  'app/state.h=#pragma once\n'
case_ lower_layer_includes_a_higher_one 1 \
  'platform/base/types.h:2: includes "platform/window/window.h": platform/base may include nothing outside itself' \
  'platform/base/types.h=#pragma once\n  #  include "platform/window/window.h"\n' \
  'platform/window/window.h=#pragma once\n'
case_ relative_include_is_resolved 1 \
  'platform/base/types.h:1: includes "platform/window/window.h": platform/base may include nothing outside itself' \
  'platform/base/types.h=#include "../window/window.h"\n' \
  'platform/window/window.h=#pragma once\n'
case_ folder_without_a_rule 1 \
  'lists/list.h: no rule in the layer table covers this folder' \
  'platform/base/types.h=#pragma once\n' \
  'lists/list.h=#pragma once\n'

[ "$failures" -eq 0 ]
