#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Watches the real program on the X display of its own it is given, as a user would see it while
# nobody touches it:
# 1. the text cursor blinks after a click into a field, and rests once ten seconds pass without input;
# 2. the set-up shows the game time in the caption at once, and from then on the game time moves on
#    by one second with every second of the real clock; so does a group's visit time, from its login
#    half-way through a second of the game.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

admin_password=spravca
group_name='Prví'
group_password=heslo1
# Client-area height of the set-up screen; the menu bar makes up the rest of the window.
setup_height=477
# The administrator's password field: the set-up panel's place (0, 108) plus the field's (216, 204).
field_left=216
field_top=312
field_width=145
field_height=21

now_ms() {
    echo $(( ${EPOCHREALTIME/[.,]/} / 1000 ))
}

wait_until_ms() {
    while [ "$(now_ms)" -lt "$1" ]; do
        sleep 0.02
    done
}

# How many different looks the password field has in tenths of a second from $1 to $2 ms of time.
field_looks() {
    wait_until_ms "$1"
    python3 "$here/area-fingerprint.py" "$window" "$field_left" $(( menu_height + field_top )) \
        "$field_width" "$field_height" $(( $2 - $1 )) | sort -u | wc -l
}

# Reads the caption into $game and $visit, the seconds of the game and of the visit that it shows
# (the visit's empty while no group is inside, both empty for any other caption), and notes in
# $read_started when the reading began.
read_caption() {
    local time='\[([0-9]+):([0-9]{2}):([0-9]{2})\]'
    local pattern="^Kavernik: (Vchod do jaskyne|skupina $group_name) $time( \(čas strávený v jaskyni : 0:([0-9]+)\))?\$"
    local caption
    game=
    visit=
    read_started=$(now_ms)
    caption=$(xdotool getwindowname "$window")
    [[ "$caption" =~ $pattern ]] || return 0
    game=$(( 10#${BASH_REMATCH[2]} * 3600 + 10#${BASH_REMATCH[3]} * 60 + 10#${BASH_REMATCH[4]} ))
    visit=${BASH_REMATCH[6]}
}

# Notes that second $2 of the $1 clock first showed between $3 and $4 ms of time: the seconds of
# one clock must keep one rhythm, each a whole number of seconds after its start, shown at most
# $tick_latency ms late. $1_start_after and $1_start_before bound that start.
tick_latency=150
note_shown() {
    local -n after=${1}_start_after before=${1}_start_before
    local earliest=$(( $3 - 1000 * $2 - tick_latency )) latest=$(( $4 - 1000 * $2 ))
    if [ -z "$after" ] || [ "$earliest" -gt "$after" ]; then after=$earliest; fi
    if [ -z "$before" ] || [ "$latest" -lt "$before" ]; then before=$latest; fi
    [ "$after" -le "$before" ] || fail "second $2 of the $1 broke its rhythm by $(( after - before )) ms"
}

# Follows the caption until $1 ms of time: the seconds of the game and of the visit must show one
# by one, each in its rhythm. A second that a reading finds was shown after the reading before it
# began.
follow_caption() {
    local previous=$read_started
    while [ "$(now_ms)" -lt "$1" ]; do
        read_caption
        if [ "$game" != "$shown_game" ]; then
            [ "$game" = $(( shown_game + 1 )) ] || fail "the game time went from $shown_game to '$game' s"
            note_shown game "$game" "$previous" "$(now_ms)"
            shown_game=$game
        fi
        if [ "$visit" != "$shown_visit" ]; then
            [ "$visit" = $(( shown_visit + 1 )) ] || fail "the visit went from $shown_visit to '$visit' s"
            note_shown visit "$visit" "$previous" "$(now_ms)"
            shown_visit=$visit
        fi
        previous=$read_started
        sleep 0.02
    done
}

make_scratch_folder
# Letters such as í on a key of their own: xdotool's borrowed keys can be read after it gave them back.
use_slovak_keyboard
cd "$folder"
write_cave_of_ones
"$program" & pid=$!
window=$(wait_for_window 'Kavernik: Príprava na vstup do jaskyne' NORMAL)
menu_height=$(( $(xwininfo -id "$window" | awk '/Height:/ { print $2 }') - setup_height ))
xdotool windowfocus --sync "$window"

# A click into the field, and the mouse out of the way of the pictures of the field.
xdotool mousemove --window "$window" --sync $(( field_left + field_width / 2 )) \
    $(( menu_height + field_top + field_height / 2 )) click 1
clicked=$(now_ms)
xdotool mousemove 0 0
looks=$(field_looks $(( clicked + 300 )) $(( clicked + 3300 )))
[ "$looks" -ge 2 ] || fail "the cursor did not blink after the click"
looks=$(field_looks $(( clicked + 11000 )) $(( clicked + 14000 )))
[ "$looks" = 1 ] || fail "the cursor still blinked after ten seconds without input"

# The set-up: the caption shows the game time at once, so the first time it shows is 0:00:00 by
# the program's own clock; a caption that waited for a tick would begin at 0:00:01. The deadline
# only ends a program that shows nothing, and is wide enough for a loaded machine.
xdotool type --delay 10 "$admin_password"
xdotool key Return
setup=$(now_ms)
until read_caption && [ -n "$game" ]; do
    [ "$(now_ms)" -lt $(( setup + 5000 )) ] || fail "no game time in the caption after the set-up"
    sleep 0.02
done
[ "$game" = 0 ] || fail "the caption showed the game time only at $game s"
first=$(now_ms)
shown_game=0
shown_visit=
game_start_after=
game_start_before=
visit_start_after=
visit_start_before=
follow_caption $(( first + 3600 ))
[ "$shown_game" = 3 ] || fail "the game time reached $shown_game seconds in three and a half"

# A group enters half-way through a second of the game; from then on both clocks show their
# seconds at their moments.
xdotool mousemove --window "$window" --sync 128 $(( menu_height + 122 )) click 1
xdotool key ctrl+a
xdotool type --delay 10 "$group_name"
xdotool key Tab
xdotool type --delay 10 "$group_password"
wait_until_ms $(( first + 4500 ))
xdotool key Return
entered=$(now_ms)
until read_caption && [ -n "$visit" ]; do
    [ "$(now_ms)" -lt $(( entered + 5000 )) ] || fail "the caption did not show the visit after the login"
    sleep 0.02
done
[ "$visit" = 0 ] || fail "the caption showed the visit only at $visit s"
# The game's seconds went on unwatched while the group typed.
shown_game=$game
shown_visit=0
follow_caption $(( entered + 2600 ))
[ "$shown_visit" = 2 ] || fail "the visit reached $shown_visit seconds in two and a half"
[ "$shown_game" -ge 6 ] || fail "the game time stood at $shown_game seconds during the visit"

# "Zhasnúť" leaves the cave, so that closing the window scolds nobody.
xdotool mousemove --window "$window" --sync 656 $(( menu_height + 592 )) click 1

python3 "$here/close-window.py" "$window"
expect_quiet_end
echo "smoke: passed"
