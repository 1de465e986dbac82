#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens and closes "O programe" halfway through typing, under a window manager with a Slovak
# keyboard, with the mouse alone (mouse: the menu and the box's close button) or the keyboard alone
# (keyboard: Alt+P, then Escape or Alt+F4), as $2 says; the rest of what is typed afterwards goes
# where the first half went:
# 1. on the set-up screen, into the administrator's password, which then opens the cave;
# 2. on the play screen, into code field 9, whose word is then redeemed; field 1 counts no try.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=by-hand.sh
source "$here/by-hand.sh" "$@"
# Client-area height of the set-up screen; the menu bar makes up the rest.
setup_height=477

# The middle of each control used, in the client area below the menu bar.
declare -A middle=([Edit31]='288 322' [Button3]='326 354' [Edit9]='190 499' [Button2]='550 594')
# "O programe", the menu bar's first item, in the window's client area.
about_item_x=42

# Opens the about box and closes it again; $1 is how the keyboard closes it.
open_and_close_about() {
    local box x y width
    if [ "$mode" = mouse ]; then
        xdotool mousemove --window "$window" --sync "$about_item_x" $(( menu_height / 2 )) click 1
    else
        xdotool key alt+p
    fi
    box=$(wait_for_window 'Kavernik - O programe' DIALOG)
    if [ "$mode" = mouse ]; then
        # The close button stands at the right end of the title bar, above the client area.
        x=$(xwininfo -id "$box" | awk '/Absolute upper-left X:/ { print $4 }')
        y=$(xwininfo -id "$box" | awk '/Absolute upper-left Y:/ { print $4 }')
        width=$(xwininfo -id "$box" | awk '/Width:/ { print $2 }')
        xdotool mousemove --sync $(( x + width - 11 )) $(( y - 11 )) click 1
    else
        xdotool key "$1"
    fi
    wait_until_gone "$box"
}

# The saved counter of code $1 of group 1: line 231 + $1 of data.txt (check-saved-game.py has the layout).
saved_counter() {
    sed -n "$(( 231 + $1 ))p" data.txt | tr -d '\r'
}

begin_by_hand
cd "$folder"
write_cave_of_ones

# 1. The set-up screen.
start_on_setup_screen "$setup_height"
click_on Edit31
xdotool type --delay 20 "${admin_password:0:3}"
open_and_close_about Escape
xdotool type --delay 20 "${admin_password:3}"
press_button Button3
wait_for_caption '^Kavernik: Vchod do jaskyne \['

# 2. The play screen of the first group, which the set-up names "Prví".
xdotool type --delay 20 Prví
xdotool key Tab
xdotool type --delay 20 heslo1
xdotool key Return
wait_for_caption '^Kavernik: skupina Prví \['
if [ "$mode" = mouse ]; then
    click_on Edit9
else
    # Field 1 has the keyboard after the login; the fields follow in their numbers' order.
    xdotool key Tab Tab Tab Tab Tab Tab Tab Tab
fi
xdotool type --delay 20 ko
open_and_close_about alt+F4
xdotool type --delay 20 d9
press_button Button2
wait_for_save /dev/null
[ "$(saved_counter 9)" = -1 ] || fail "code 9 was not redeemed: $(saved_counter 9)"
[ "$(saved_counter 1)" = 0 ] || fail "code 1 counted a try: $(saved_counter 1)"
python3 "$here/close-window.py" "$window"
box=$(wait_for_kind DIALOG)
xdotool key Return
wait_until_gone "$box"
expect_quiet_end
echo "smoke: passed"
