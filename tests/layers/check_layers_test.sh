#!/usr/bin/env bash
# The layer check on small trees of its own: each case writes a table and a few
# files, then wants the check's exit status and, on failure, the file, the line
# and the rule it reports.
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The table the cases are checked against; the device's folders as the tree has them.
table='platform/base:\nplatform/window: platform/base\napp: platform\n'
table+='device/session: platform\ndevice/phone: platform device/session\n'
table+='device/qt: platform device/session device/phone\ndevice/script: platform device/session device/phone\n'
table+='device/main: *\n'

# case NAME STATUS EXPECTED-OUTPUT FILE=TEXT...
case_() {
  local name=$1 want_status=$2 want_output=$3; shift 3
  local tree="$work/$name"
  mkdir -p "$tree/scripts"
  printf "$table" > "$tree/scripts/layers.txt"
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
  'device/qt/window.cpp=#include "device/session/transcript.h"\n#include "platform/window/window.h"\n' \
  'device/session/transcript.h=#pragma once\n' \
  'device/main/main.cpp=#include "app/main.cpp"\n#include "device/qt/window.cpp"\n'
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
case_ window_code_includes_the_script_runner 1 \
  'device/qt/window.cpp:2: includes "device/script/runner.h": device/qt may include platform device/session device/phone' \
  'device/qt/window.cpp=#include "device/phone/phone.h"\n#include "device/script/runner.h"\n' \
  'device/phone/phone.h=#pragma once\n' \
  'device/script/runner.h=#pragma once\n'
case_ phone_includes_the_program 1 \
  'device/phone/phone.cpp:1: includes "app/main.h": device/phone may include platform device/session' \
  'device/phone/phone.cpp=#include "app/main.h"\n' \
  'app/main.h=#pragma once\n'
case_ folder_without_a_rule 1 \
  'lists/list.h: no rule in the layer table covers this folder' \
  'platform/base/types.h=#pragma once\n' \
  'lists/list.h=#pragma once\n'

# In the tree's own table only the process's main may include everything.
anything=$(sed 's/#.*//' "$(dirname "$check")/layers.txt" | grep -E ':.*[*]' | sed 's/:.*//' | tr -d ' \t' || true)
if [ "$anything" = "device/main" ]; then
  echo "ok   only_main_includes_everything"
else
  echo "FAIL only_main_includes_everything: rows with *: $anything"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
