#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Yesterday's game played back from its backup, under a window manager with a Slovak keyboard, with
# the mouse alone (mouse: the menu "Hra", a double-click on the file, the replay's buttons) or the
# keyboard alone (keyboard: Alt+H and S, the file's name and Enter, then +, Space and Escape), as
# $2 says:
# 1. "Prehrať hru zo súboru…" opens in zalohy/, and the backup's game plays over the scoreboard,
#    its clock running;
# 2. faster, then paused: its clock stands still;
# 3. ended: the live scoreboard comes back, and the game closes as ever;
# 4. `kavernik --replay` opens the replay alone, and ending it ends the program.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=by-hand.sh
source "$here/by-hand.sh" "$@"
backup=kavernik-priebeh-2026-12-16-110410.txt
# The file's row in the open dialog, and the replay's buttons from the left of its window and up
# from its bottom.
file_row='222 70'
declare -A replay_button=([faster]='395 22' [pause]='196 22')

# How many different pictures the area $2 $3 $4 $5 of window $1 showed in a second.
pictures_in_a_second() {
    python3 "$here/area-fingerprint.py" "$@" 1000 | sort -u | wc -l
}

# Waits about five seconds at most for the area $3 $4 $5 $6 of window $2 to show another picture
# than the one whose fingerprint is $1; each look takes a tenth of a second and more.
wait_for_other_picture() {
    local before=$1
    shift
    for _ in $(seq 25); do
        [ "$(python3 "$here/area-fingerprint.py" "$@" 1)" != "$before" ] && return 0
    done
    return 1
}

# Clicks the replay's button $2 in window $1 (the last one, "Koniec (Esc)", stands at the right).
click_replay_button() {
    local x up width height
    width=$(xwininfo -id "$1" | awk '/Width:/ { print $2 }')
    height=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
    if [ "$2" = stop ]; then x=$(( width - 50 )) up=22; else read -r x up <<< "${replay_button[$2]}"; fi
    xdotool mousemove --window "$1" --sync "$x" $(( height - up )) click 1
}

begin_by_hand
cd "$folder"
write_cave_of_ones
printf '1:00:00\r\n' > limit.txt
mkdir zalohy
cp "$here/../fixtures/kavernik-priebeh.txt" "zalohy/$backup"
cp "$here/../fixtures/data.txt" zalohy/data-2026-12-16-110410.txt

start_on_overview

# 1. The dialog opens in zalohy/, where only the history is listed: "Prehrať hru zo súboru…".
open_game_entry replay
dialog=$(wait_for_window 'Prehrať hru zo súboru' DIALOG)
wait_for_keyboard "$dialog"
if [ "$mode" = mouse ]; then
    read -r x y <<< "$file_row"
    xdotool mousemove --window "$dialog" --sync "$x" "$y" click --repeat 2 1
else
    xdotool type --delay 20 "$backup"
    xdotool key Return
fi
board=$(wait_for_window 'Kavernik: tabuľa' NORMAL)
sleep 0.5
board_width=$(xwininfo -id "$board" | awk '/Width:/ { print $2 }')
clock_line=("$board" 0 0 "$board_width" 45)
# Below the clock at the left: the replay's lines of the groups, or the live scoreboard's.
lines=("$board" 0 45 $(( board_width / 2 )) 100)
[ "$(pictures_in_a_second "${clock_line[@]}")" -gt 3 ] || fail "the replay's clock does not run"

# 2. Twice as fast, then paused.
if [ "$mode" = mouse ]; then
    click_replay_button "$board" faster
    click_replay_button "$board" pause
else
    xdotool key plus space
fi
sleep 0.3
[ "$(pictures_in_a_second "${clock_line[@]}")" -eq 1 ] || fail "the paused replay's clock moves"
replay_lines=$(python3 "$here/area-fingerprint.py" "${lines[@]}" 1)

# 3. The live scoreboard comes back in the replay's place; the game goes on.
if [ "$mode" = mouse ]; then click_replay_button "$board" stop; else xdotool key Escape; fi
wait_for_other_picture "$replay_lines" "${lines[@]}" || fail "the replay stayed"
xwininfo -id "$board" | grep -q IsViewable || fail "the scoreboard closed with the replay"
python3 "$here/close-window.py" "$window"
expect_quiet_end

# 4. The replay alone, in a window of its own, which ends the program when it ends and writes nothing.
before=$(ls -A --full-time . zalohy)
"$program" --replay "zalohy/$backup" & pid=$!
alone=$(wait_for_window 'Kavernik: prehrávanie hry' NORMAL)
xdotool windowactivate --sync "$alone"
[ "$(pictures_in_a_second "$alone" 0 0 400 60)" -gt 3 ] || fail "the replay's clock does not run alone"
if [ "$mode" = mouse ]; then click_replay_button "$alone" stop; else xdotool key Escape; fi
expect_quiet_end
[ "$(ls -A --full-time . zalohy)" = "$before" ] || fail "the replay changed the folder"
echo "smoke: passed"
