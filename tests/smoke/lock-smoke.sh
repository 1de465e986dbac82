#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program twice in one folder on the X display that xvfb-run gives it: the second
# copy says that the first runs and, once its message is answered, ends with exit code 1. After the
# first is killed with SIGKILL, the next copy plays; after that one is closed, so does the next.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
caption='Kavernik: Príprava na vstup do jaskyne'
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

make_scratch_folder
first=
trap '[ -z "$first" ] || kill -9 "$first" 2>/dev/null || true; [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
cd "$folder"
# With its configuration in place, a copy that plays shows its window at once.
cp "$here/../fixtures/"{kody,hesla,pole}.txt .

"$program" & pid=$!
first=$pid
wait_for_window "$caption" NORMAL > /dev/null

"$program" 2> refused.txt & pid=$!
box=$(wait_for_window Kavernik DIALOG)
grep -q 'V tomto priečinku už beží iná kópia hry Kavernik' refused.txt || fail "the refusal is not on standard error"
xdotool windowfocus --sync "$box" key Return
wait_until_gone "$box"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
status=0
wait "$pid" || status=$?
[ "$status" = 1 ] || fail "the refused copy ended with $status, not 1"

kill -9 "$first"
wait "$first" || true
first=
for after in "a kill" "a close"; do
    "$program" & pid=$!
    window=$(wait_for_window "$caption" NORMAL) || fail "no copy plays after $after"
    python3 "$here/close-window.py" "$window"
    expect_quiet_end
done
echo "smoke: passed"
