#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game killed at random moments. The real program plays through X input events with a Slovak
# keyboard: the set-up, a refused login, a login, a charge with a wrong word; then, round after
# round, a burst of typed code words, a charge and arrow keys, with kill -9 at a random moment of
# it. After every kill the history reads back with the game's own reader, every step in it is one
# the rules allow, and data.txt holds where the history ends or the one event whose save the kill
# cut off; the program then starts again and returns to the saved cave. A last round leaves the
# cave and closes the window: data.txt then holds exactly where the history ends, and the history
# tells every start and the close.
set -euo pipefail

program=$1
check=$2
rounds=${3:-6}
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

# Client-area heights of the set-up and the play screen; the menu bar makes up the rest.
setup_height=477
declare -A middle=([Button4]='656 592')
# Group 1's block in data.txt begins at line 226: its light, column, row, then the thirty counters.
light_line=228
column_line=230
row_line=231
first_counter_line=232

saved() {
    sed -n "$1p" data.txt | tr -d '\r'
}

# The first code that group 1 has not redeemed: the code field that has the keyboard after a login.
next_code() {
    local code
    for code in $(seq 30); do
        [ "$(saved $(( first_counter_line + code - 1 )))" -lt 0 ] || { echo "$code"; return; }
    done
    echo 31
}

# Starts the program on the set-up screen and enters the game: a new cave, or with "return" the
# saved one ("Návrat do jaskyne" is the radio button before the password field).
start_game() {
    "$program" & pid=$!
    window=$(wait_for_window 'Kavernik: Príprava na vstup do jaskyne' NORMAL)
    menu_height=$(( $(window_height) - setup_height ))
    xdotool windowfocus --sync "$window"
    [ "${1:-}" != return ] || xdotool key shift+Tab Up Tab
    xdotool type --delay 10 "$admin_password"
    xdotool key Return
    wait_for_caption '^Kavernik: Vchod do jaskyne \['
}

# The group's name and password on the login screen, whose name field has the keyboard.
log_in() {
    xdotool key ctrl+a
    xdotool type --delay 10 "$group_name"
    xdotool key Tab
    xdotool type --delay 10 "$1"
    xdotool key Return
}

# The moves of a walk of up to $1 steps from group 1's saved room, inside the cave and never back
# into the start room, where the other groups stand.
random_walk() {
    local column row steps=() step moves dc dr
    column=$(saved $column_line)
    row=$(saved $row_line)
    for _ in $(seq "$1"); do
        moves=()
        for step in Right:1:0 Left:-1:0 Down:0:1 Up:0:-1; do
            IFS=: read -r _ dc dr <<< "$step"
            (( column + dc >= 0 && column + dc <= 14 && row + dr >= 0 && row + dr <= 14 )) || continue
            (( column + dc == 7 && row + dr == 7 )) && continue
            moves+=("$step")
        done
        step=${moves[RANDOM % ${#moves[@]}]}
        IFS=: read -r step dc dr <<< "$step"
        steps+=("$step")
        column=$(( column + dc ))
        row=$(( row + dr ))
    done
    echo "${steps[@]}"
}

# The history after a kill or the close: its kinds of events, and where data.txt stands in it.
check_folder() {
    "$check" "$@" "$folder" > check.txt 2>&1 || fail "the history does not agree with data.txt: $(cat check.txt)"
}

kind_count() {
    awk -F '\t' -v kind="$1" '$1 == kind { print $2 }' check.txt
}

make_scratch_folder
use_slovak_keyboard
cd "$folder"
write_configuration

# The set-up, a refused login, the login, and a first charge with a wrong word, saved.
start_game
log_in zle
box=$(wait_for_kind DIALOG "$window")
xdotool windowfocus --sync "$box" key Return
wait_until_gone "$box"
xdotool windowfocus --sync "$window" key shift+Tab
log_in "$group_password"
wait_for_caption "^Kavernik: skupina $group_name \\["
xdotool type --delay 10 kod1
xdotool key Tab
xdotool type --delay 10 'ľadovec'
xdotool key Return
box=$(wait_for_kind DIALOG "$window")
xdotool windowfocus --sync "$box" key Return
wait_for_save /dev/null

# Each round: four more code words and a charge, then a walk on the light it has, killed somewhere.
kills=0
for round in $(seq "$rounds"); do
    code=$(next_code)
    walk=$(random_walk $(( $(saved $light_line) + 4 )))
    [ -n "$walk" ] || fail "no walk from the saved room"
    # The keys a person would press; the window takes them in turn, whatever the kill leaves.
    # shellcheck disable=SC2086
    {
        for word in $(seq "$code" $(( code + 3 ))); do
            xdotool type --delay 15 "kod$word"
            xdotool key Tab
        done
        xdotool key Return
        sleep 0.1
        xdotool key --delay 40 $walk
    } &
    keys=$!
    delay=$(( RANDOM % 700 ))
    sleep "$(( delay / 1000 )).$(printf '%03d' $(( delay % 1000 )))"
    kill -KILL "$pid"
    wait "$pid" || true
    wait "$keys" || true
    kills=$(( kills + 1 ))
    check_folder
    echo "smoke: kill $kills after $delay ms: $(kind_count krok) steps, data.txt $(tail -n 1 check.txt | cut -d' ' -f2-)"

    start_game return
    log_in "$group_password"
    wait_for_caption "^Kavernik: skupina $group_name \\["
done

# The last round leaves the cave with "Zhasnúť" and closes the window, which saves.
walk=$(random_walk "$(saved $light_line)")
xdotool key Return
sleep 0.1
# shellcheck disable=SC2086
[ -z "$walk" ] || xdotool key --delay 40 $walk
click_on Button4
wait_for_caption '^Kavernik: Vchod do jaskyne \['
python3 "$here/close-window.py" "$window"
expect_quiet_end
check_folder --whole
[ "$(kind_count 'spustenie programu')" = $(( kills + 1 )) ] || fail "the history tells $(kind_count 'spustenie programu') starts"
[ "$(kind_count 'zatvorenie programu')" = 1 ] || fail "the history tells no close"
[ "$(kind_count 'návrat do jaskyne')" = "$kills" ] || fail "the history tells $(kind_count 'návrat do jaskyne') returns"
[ -n "$(kind_count krok)" ] || fail "the history tells no step"
echo "smoke: passed"
