#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The administrator's day under a window manager with a Slovak keyboard, with the mouse (mouse: the
# menu "Hra", its entries and the dialogs' OK) or the keyboard alone (keyboard: Alt+H and the
# entries' letters, Tab, Enter), as $2 says; numbers and the reason are typed either way:
# 1. "Zmeniť dĺžku hry…" makes the game two hours long: limit.txt says so, and so does the history;
# 2. "Opraviť skupinu…" gives the first group three light for a lost card: data.txt and the
#    history say so;
# 3. the game's close saves, and the program ends.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=by-hand.sh
source "$here/by-hand.sh" "$@"

# Line $1 of file $2 without its line end.
line_of() {
    sed -n "$1p" "$2" | tr -d '\r'
}

begin_by_hand
cd "$folder"
write_cave_of_ones
printf '1:00:00\r\n' > limit.txt

start_on_overview

# 1. Two hours: the hours' field has the keyboard when the dialog opens.
open_game_entry length
box=$(wait_for_window 'Kavernik: dĺžka hry' DIALOG)
wait_for_keyboard "$box"
xdotool key ctrl+a
xdotool type --delay 20 2
confirm "$box"
[ "$(line_of 1 limit.txt)" = 2:00:00 ] || fail "limit.txt holds $(line_of 1 limit.txt)"
grep -q $'\tdĺžka hry\t1:00:00 → 2:00:00' kavernik-priebeh.txt || fail "the history has no change of length"

# 2. Three light for the first group: the group's list has the keyboard, the light is next.
correct_first_group 3 'stratená kartička'
wait_for_save /dev/null
# The first group's block begins at line 226: its name, colour, then its light.
[ "$(line_of 228 data.txt)" = 3 ] || fail "the first group's light is $(line_of 228 data.txt)"
grep -q $'\t1\tPrví\toprava\tsvetlo 0 → 3, .*; dôvod: stratená kartička' kavernik-priebeh.txt ||
    fail "the history has no correction"

# 3. The close saves the game; no group is in the cave, so nothing is asked.
python3 "$here/close-window.py" "$window"
expect_quiet_end
echo "smoke: passed"
