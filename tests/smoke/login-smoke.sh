#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Logs groups in as people do, under a window manager with a Slovak keyboard, with the mouse alone
# (mouse) or the keyboard alone (keyboard), as $2 says; typing itself is the keyboard's either way:
# 1. a name chosen from the field's list, then the password: the list hands the keyboard on to it;
# 2. a name typed, then the password field reached by a click or Tab, and a charge pass with a
#    wrong code word, which is typed again into its field at once.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=by-hand.sh
source "$here/by-hand.sh" "$@"
# The login list: "admin", then the groups in order.
groups=(Prví Druhí Tretí Štvrtí)
# Client-area height of the entrance screen; the menu bar makes up the rest.
entrance_height=477

# Code words and passwords with the letters of a Slovak keyboard, and a cave of ones.
write_configuration() {
    printf 'ťava%s\r\n' $(seq 30) > kody.txt
    printf '%s\r\n' "$admin_password" heslo1 heslo2 heslo3 heslo4 heslo5 heslo6 > hesla.txt
    for _ in $(seq 15); do
        printf '1 %.0s' $(seq 15)
        printf '\r\n'
    done > pole.txt
}

# The middle of each control used, in the client area: its screen's place plus its own place plus
# half its size, as the form lays them out.
declare -A middle=(
    [Edit31]='288 322' [Button3]='326 354' [ComboBox1]='128 122' [MaskE1]='128 150' [Button1]='93 183'
    [Edit1]='46 499' [Edit2]='46 531' [Button2]='550 594'
)
# The field's arrow button: at its right end, inside its frame.
combo_arrow='193 122'

# Waits up to ten seconds for the name field's open list: the program's one window that the
# window manager does not frame.
wait_for_list() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --class kavernik 2>/dev/null); do
            xwininfo -id "$id" | grep -q 'Override Redirect State: yes' && echo "$id" && return 0
        done
        sleep 0.1
    done
    fail "the name field's list did not open"
}

# Clicks item $1 (0 for "admin") of the open list of $2 items, in the middle of its row.
click_list_item() {
    local list height
    list=$(wait_for_list)
    height=$(xwininfo -id "$list" | awk '/Height:/ { print $2 }')
    # A person's second click comes after a double-click's time, which the list waits out.
    sleep 0.6
    xdotool mousemove --window "$list" --sync 20 $(( height * (2 * $1 + 1) / (2 * $2) )) click 1
}

# Answers the message box with its one button: a click on it, or Enter.
answer_message() {
    local box
    box=$(wait_for_kind DIALOG)
    if [ "$mode" = mouse ]; then click_message_button "$box"; else xdotool key Return; fi
    wait_until_gone "$box"
}

start_game() {
    write_configuration
    start_on_setup_screen "$entrance_height"
    click_on Edit31
    xdotool type --delay 20 "$admin_password"
    press_button Button3
    wait_for_caption '^Kavernik: Vchod do jaskyne \['
}

# The saved counter of code $1 of group 1: line 231 + $1 of data.txt (check-saved-game.py has the layout).
saved_counter() {
    sed -n "$(( 231 + $1 ))p" data.txt | tr -d '\r'
}

begin_by_hand

# 1. The second group's name from the list, then its password and Enter.
mkdir "$folder/list"
cd "$folder/list"
start_game
click_on ComboBox1
xdotool key ctrl+a
xdotool type --delay 20 x
if [ "$mode" = mouse ]; then
    xdotool mousemove --window "$window" --sync ${combo_arrow% *} $(( menu_height + ${combo_arrow#* } )) click 1
    click_list_item 2 $(( 1 + ${#groups[@]} ))
else
    xdotool key alt+Down
    wait_for_list >/dev/null
    # The list opens at "admin"; two rows down is the second group.
    xdotool key Down Down Return
fi
xdotool type --delay 20 heslo2
press_button Button1
wait_for_caption "^Kavernik: skupina ${groups[1]} \\["
# Closing with a group inside scolds once, then the program ends.
python3 "$here/close-window.py" "$window"
answer_message
expect_quiet_end

# 2. The first group's name typed, the password field by a click or Tab, a wrong code word typed again.
mkdir "$folder/typed"
cd "$folder/typed"
start_game
click_on ComboBox1
xdotool key ctrl+a
xdotool type --delay 20 "${groups[0]}"
if [ "$mode" = mouse ]; then click_on MaskE1; else xdotool key Tab; fi
xdotool type --delay 20 heslo1
press_button Button1
wait_for_caption "^Kavernik: skupina ${groups[0]} \\["

click_on Edit1
xdotool type --delay 20 ťava1
click_on Edit2
xdotool type --delay 20 ťava3
press_button Button2
answer_message
wait_for_save /dev/null
[ "$(saved_counter 1)" = -1 ] || fail "code 1 was not redeemed"
[ "$(saved_counter 2)" = 1 ] || fail "the wrong word was not counted"
cp data.txt wrong.txt
# The keyboard is in the field of the wrong word: the word typed again goes there.
xdotool type --delay 20 ťava2
press_button Button2
wait_for_save wrong.txt
[ "$(saved_counter 2)" = -2 ] || fail "the word typed again was not redeemed: $(saved_counter 2)"
python3 "$here/close-window.py" "$window"
answer_message
expect_quiet_end
echo "smoke: passed"
