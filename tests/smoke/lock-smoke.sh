#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program twice in one folder on the X display of its own it is given: the second
# copy says that the first runs and, once its message is answered, ends with exit code 1. After the
# first is killed with SIGKILL, the next copy plays; after that one is closed, so does the next.
# Last, two folders whose data.txt links to one saved game, not made yet: a copy in the second is
# refused in the same way while a copy plays in the first, and neither makes the saved game.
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
# With its configuration in place, a copy that plays shows its window at once.
for game in game linked-1 linked-2; do
    mkdir "$folder/$game"
    cp "$here/../fixtures/"{kody,hesla,pole}.txt "$folder/$game"
done

# A copy started in folder $1 is refused: it says so on standard error too and, once its message is
# answered, ends with exit code 1.
expect_refusal() {
    (cd "$1" && exec "$program" 2> "$folder/refused.txt") & pid=$!
    box=$(wait_for_window Kavernik DIALOG)
    grep -q 'V tomto priečinku už beží iná kópia hry Kavernik' "$folder/refused.txt" ||
        fail "the refusal is not on standard error"
    xdotool windowfocus --sync "$box" key Return
    wait_until_gone "$box"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    status=0
    wait "$pid" || status=$?
    [ "$status" = 1 ] || fail "the refused copy in $1 ended with $status, not 1"
}

cd "$folder/game"
"$program" & pid=$!
first=$pid
wait_for_window "$caption" NORMAL > /dev/null
expect_refusal .

kill -9 "$first"
wait "$first" || true
first=
for after in "a kill" "a close"; do
    "$program" & pid=$!
    window=$(wait_for_window "$caption" NORMAL) || fail "no copy plays after $after"
    python3 "$here/close-window.py" "$window"
    expect_quiet_end
done

mkdir "$folder/saves"
ln -s ../saves/data.txt "$folder/linked-1/data.txt"
ln -s "$folder/saves/data.txt" "$folder/linked-2/data.txt"
cd "$folder/linked-1"
"$program" & pid=$!
first=$pid
wait_for_window "$caption" NORMAL > /dev/null
expect_refusal "$folder/linked-2"
kill -9 "$first"
wait "$first" || true
first=
[ -z "$(ls -A "$folder/saves")" ] || fail "the locks made a file where the saved game goes"
echo "smoke: passed"
