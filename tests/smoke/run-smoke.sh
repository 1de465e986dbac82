#!/bin/bash
# Runs the real program on the X display that xvfb-run gives it, each time in an empty folder:
# 1. with no files: three messages before the window, then the set-up window, closed unsaved;
# 2. with a limit.txt that is no time: the error alone, then a quiet end with exit code 0.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
caption='Kavernik: Príprava na vstup do jaskyne'
export QT_QPA_PLATFORM=xcb

fail() {
    echo "smoke: $*" >&2
    exit 1
}

# The visible windows of the program whose name is exactly $1, one id a line.
windows_named() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$pid" --name 'Kavernik' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "$1" ] && echo "$id"
    done
    return 0
}

# Waits up to ten seconds for a visible window named $1 of the kind $2 (DIALOG or NORMAL).
wait_for_window() {
    local id
    for _ in $(seq 100); do
        for id in $(windows_named "$1"); do
            if xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q "_NET_WM_WINDOW_TYPE_$2"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no $2 window named '$1'"
}

wait_until_gone() {
    for _ in $(seq 100); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.1
    done
    fail "window $1 stayed open"
}

answer_message() {
    local box
    box=$(wait_for_window "$1" DIALOG)
    [ -z "$(windows_named "$caption" | grep -vx "$box")" ] || fail "a window showed before the messages were answered"
    xdotool windowfocus --sync "$box" key Return
    wait_until_gone "$box"
}

# Waits up to ten seconds for the program to end and checks that it ended with exit code 0.
expect_quiet_end() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end"
    wait "$pid" || fail "exit code $?"
}

pid=
folder=$(mktemp -d)
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT

mkdir "$folder/nofiles"
cd "$folder/nofiles"
"$program" & pid=$!
for _ in kody hesla pole; do
    answer_message "$caption"
done
window=$(wait_for_window "$caption" NORMAL)
width=$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')
[ "$width" = 792 ] || fail "the set-up window is $width pixels wide"
python3 "$here/close-window.py" "$window"
expect_quiet_end
[ ! -e data.txt ] || fail "closing the set-up screen saved the game"

mkdir "$folder/badlimit"
cd "$folder/badlimit"
printf 'abc\r\n' > limit.txt
"$program" & pid=$!
answer_message Kavernik
expect_quiet_end
[ ! -e data.txt ] || fail "a failed start-up saved the game"
echo "smoke: passed"
