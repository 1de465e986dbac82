#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's story under a window manager with a Slovak keyboard, with the mouse alone (mouse: the
# menu "Hra", its entries, the fields and buttons) or the keyboard alone (keyboard: Alt+H and the
# entries' letters, the fields' letters, Alt+Tab between the windows), as $2 says; words are typed
# either way. The folder holds a history from before, three groups red, lime and blue:
# 1. "Priebeh hry" opens with the history's rows, and "ľadovec" typed into its search leaves the
#    one row that holds it, beside the second group's lime swatch;
# 2. a referee's correction whose reason holds "ľadovec" joins the open window at once, beside the
#    first group's red swatch; the group's choice then leaves the second group's row alone;
# 3. the window closes, and the scoreboard's feed shows the history's last five notable events,
#    each beside its group's swatch; with the keyboard, U takes the feed's strip away and brings
#    it back;
# 4. the game's close ends the program.
# With KAVERNIK_SCREENSHOTS set to a folder, the screen is kept there at each step.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=by-hand.sh
source "$here/by-hand.sh" "$@"
# In the history window: the search, the group's choice and its third item, "Zavrieť", and the
# table, where a row's swatch has 10 × 10 pixels of its colour.
declare -A place=([search]='270 21' [group]='649 21' [second]='607 66' [close]='849 498')
table='12 80 878 400'
swatch=100
# The scoreboard's feed strip under its pictures at scale 1, a line's swatch 14 × 14 pixels inside.
feed='0 413 810 128'
feed_swatch=196
red='255 0 0'
lime='0 255 0'
blue='0 0 255'

shot() {
    [ -z "${KAVERNIK_SCREENSHOTS:-}" ] || import -window root "$KAVERNIK_SCREENSHOTS/history-$mode-$1.png"
}

# Pixels of colour $3 in the area $2 of window $1.
pixels() {
    # shellcheck disable=SC2086
    python3 "$here/area-colour.py" "$1" $2 $3
}

# Waits up to five seconds for window $1's area $2 to hold a number of pixels of colour $3 that
# passes the test $4 $5 (-eq 100, -ge 500), or fails with the message $6.
expect_pixels() {
    local count
    for _ in $(seq 50); do
        count=$(pixels "$1" "$2" "$3")
        test "$count" "$4" "$5" && return 0
        sleep 0.1
    done
    shot failed
    fail "$6: $count pixels of $3, not $4 $5"
}

click_in() {
    local x y
    read -r x y <<< "${place[$2]}"
    xdotool mousemove --window "$1" --sync "$x" "$y" click 1
}

# The main window to the front: a click on its menu bar, which the history window leaves in view,
# or Alt+Tab.
back_to_game() {
    if [ "$mode" = mouse ]; then
        xdotool mousemove --window "$window" --sync 400 $(( menu_height / 2 )) click 1
    else
        xdotool key alt+Tab
    fi
    wait_for_keyboard "$window"
}

# The game's history goes on as if it had been played for twenty minutes: visits of the three
# groups, then the second group's charge with a wrong "ľadovec", its step onto treasure, and the
# first group's charge. Appended after the set-up, so they belong to the game the feed tells.
play_on_in_history() {
    local names=(x Prví Druhí Tretí) kinds=('vstup do jaskyne' 'odchod z jaskyne') event group
    for event in $(seq 0 39); do
        group=$(( event % 3 + 1 ))
        printf '2026-12-16 09:%02d:00\t0:%02d:00\t%d\t%s\t%s\t\r\n' $(( event / 2 )) $(( event / 2 )) \
            "$group" "${names[$group]}" "${kinds[$(( event % 2 ))]}"
    done
    printf '2026-12-16 09:21:00\t0:21:00\t2\tDruhí\tnabíjanie\tkódy 3; zlé slová: 5 „ľadovec“\r\n'
    printf '2026-12-16 09:21:30\t0:21:30\t2\tDruhí\tkrok\tz 8, 8 do 9, 8; poklad 4\r\n'
    printf '2026-12-16 09:22:00\t0:22:00\t1\tPrví\tnabíjanie\tkódy 7\r\n'
}

begin_by_hand
cd "$folder"
write_cave_of_ones
printf '1:00:00\r\n' > limit.txt
printf 'Kavernik: skupiny pripravené na hru. Tento súbor zapisuje program Kavernik, neupravujte ho.\r\n255\tPrví\r\n65280\tDruhí\r\n16711680\tTretí\r\n' \
    > kavernik-skupiny.txt

start_on_overview
play_on_in_history >> kavernik-priebeh.txt

# 1. The window, and the search: the keyboard is in the search field when it opens.
open_game_entry history
history=$(wait_for_window 'Kavernik: priebeh hry' NORMAL)
expect_pixels "$history" "$table" "$lime" -ge $(( 5 * swatch )) "the history's rows are not shown"
[ "$mode" = mouse ] && click_in "$history" search
xdotool type --delay 40 'ľadovec'
expect_pixels "$history" "$table" "$lime" -eq "$swatch" "the search for ľadovec"
expect_pixels "$history" "$table" "$red" -eq 0 "the search for ľadovec"
shot search

# 2. The correction of the first group, typed as in the organiser's smoke game.
back_to_game
correct_first_group 3 'kartička ľadovec'
# The history window to the front again: its title bar shows right of the main window's.
if [ "$mode" = mouse ]; then
    xdotool mousemove --window "$history" --sync 880 -10 click 1
else
    xdotool key alt+Tab
fi
wait_for_keyboard "$history"
expect_pixels "$history" "$table" "$red" -eq "$swatch" "the correction joining the window"
shot live
if [ "$mode" = mouse ]; then
    click_in "$history" group
    sleep 0.5
    click_in "$history" second
else
    xdotool key alt+s Down Down
fi
expect_pixels "$history" "$table" "$red" -eq 0 "the second group chosen"
expect_pixels "$history" "$table" "$lime" -eq "$swatch" "the second group chosen"
shot group

# 3. The window closes; the scoreboard's feed.
if [ "$mode" = mouse ]; then click_in "$history" close; else xdotool key Escape; fi
wait_until_gone "$history"
back_to_game
open_game_entry scoreboard
scoreboard=$(wait_for_window 'Kavernik: tabuľa' NORMAL)
expect_pixels "$scoreboard" "$feed" "$lime" -eq $(( 2 * feed_swatch )) "the feed's lines of the second group"
expect_pixels "$scoreboard" "$feed" "$red" -eq $(( 2 * feed_swatch )) "the feed's lines of the first group"
expect_pixels "$scoreboard" "$feed" "$blue" -eq "$feed_swatch" "the feed's line of the third group"
shot feed
if [ "$mode" = keyboard ]; then
    xdotool key u
    expect_height 413 "U left the feed's strip" "$scoreboard"
    xdotool key u
    expect_height 541 "U did not bring the feed back" "$scoreboard"
fi

# 4. The close.
python3 "$here/close-window.py" "$window"
expect_quiet_end
echo "smoke: passed"
