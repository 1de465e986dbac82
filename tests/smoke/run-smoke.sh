#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program on the X display of its own it is given, each time in an empty folder:
# 1. with no files: three messages before the window, then the set-up window, closed unsaved;
# 2. with a limit.txt that is no time: the error alone, then a quiet end with exit code 0;
# 3. with its files: F1 opens the help beside the set-up window, and closing the set-up window
#    ends the program although the help is still open.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
caption='Kavernik: Príprava na vstup do jaskyne'
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

answer_message() {
    local box
    box=$(wait_for_window "$1" DIALOG)
    if windows_named "$caption" | grep -qvx "$box"; then
        fail "a window showed before the messages were answered"
    fi
    xdotool windowfocus --sync "$box" key Return
    wait_until_gone "$box"
}

make_scratch_folder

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

mkdir "$folder/help"
cd "$folder/help"
write_configuration
"$program" & pid=$!
window=$(wait_for_window "$caption" NORMAL)
xdotool windowfocus --sync "$window" key F1
wait_for_window 'Kavernik: pomocník' NORMAL > /dev/null
python3 "$here/close-window.py" "$window"
expect_quiet_end
echo "smoke: passed"
