#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the windows stand under a window manager, with the mouse alone (mouse) or the keyboard
# alone (keyboard), as $2 says:
# 1. with the projector's scoreboard active and over the main window, the clock's message at the
#    time limit opens over the main window, which comes to the front;
# 2. the about box opens at 321, 240 and stays above the main window when the greyed main window
#    is clicked, and Escape still closes it.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=by-hand.sh
source "$here/by-hand.sh" "$@"
group_password=heslo1
# Long enough for the set-up, the scoreboard and a login, short enough to wait for.
limit_seconds=20
entrance_height=477

declare -A middle=(
    [Edit31]='288 322' [Button3]='326 354' [ComboBox1]='128 122' [MaskE1]='128 150' [Button1]='93 183'
    [Button5]='731 521' [Image5]='396 54'
)

# The client windows from the bottom of the stack to its top, as the window manager keeps them.
stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g' | xargs -n1 printf '%d\n'
}

# Whether window $1 stands above window $2.
above() {
    local order
    order=$(stacking)
    [ "$(grep -nx "$(printf '%d' "$1")" <<< "$order" | cut -d: -f1)" -gt "$(grep -nx "$(printf '%d' "$2")" <<< "$order" | cut -d: -f1)" ]
}

# The top-left corner of window $1's frame on the screen: its client's corner less the frame's edges.
frame_corner() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                             /Relative upper-left X/ { rx = $4 } /Relative upper-left Y/ { ry = $4 }
                             END { print x - rx, y - ry }'
}

transient_for() {
    xprop -id "$1" WM_TRANSIENT_FOR | awk '{ print $NF }'
}

begin_by_hand
cd "$folder"
printf '0:00:%02d\r\n' "$limit_seconds" > limit.txt
write_cave_of_ones
start_on_setup_screen "$entrance_height"

# The set-up, the scoreboard from the administrator's overview, then a group in the cave.
click_on Edit31
xdotool type --delay 20 "$admin_password"
press_button Button3
wait_for_caption '^Kavernik: Vchod do jaskyne \['
click_on MaskE1
xdotool type --delay 20 "$admin_password"
press_button Button1
wait_for_caption '^Kavernik: admin \['
# "Tabuľa pre projektor", the second entry of the menu "Hra".
open_game_entry scoreboard
scoreboard=$(wait_for_window 'Kavernik: tabuľa' NORMAL)
xdotool windowactivate --sync "$window"
click_on Button5
wait_for_caption '^Kavernik: Vchod do jaskyne \['
click_on ComboBox1
xdotool key ctrl+a
xdotool type --delay 20 'Prví'
click_on MaskE1
xdotool type --delay 20 "$group_password"
press_button Button1
wait_for_caption '^Kavernik: skupina Prví \['

# 1. The scoreboard clicked in front of the main window, the active one, until the time limit.
xdotool windowmove --sync "$scoreboard" 0 0
xdotool mousemove --window "$scoreboard" --sync 20 20 click 1
sleep 0.5
above "$scoreboard" "$window" || fail "the scoreboard is not in front"
box=$(wait_for_kind DIALOG "" $(( limit_seconds + 10 )))
[ "$(transient_for "$box")" = "$(printf '0x%x' "$window")" ] || fail "the message does not belong to the main window"
above "$window" "$scoreboard" || fail "the main window stayed behind the scoreboard"
above "$box" "$window" || fail "the message is behind the main window"
if [ "$mode" = mouse ]; then click_message_button "$box"; else xdotool key Return; fi
wait_until_gone "$box"
wait_for_caption '^Kavernik: Vchod do jaskyne \['

# 2. The about box, from the menu bar's first item "O programe".
if [ "$mode" = mouse ]; then
    xdotool mousemove --window "$window" --sync 40 $(( menu_height / 2 )) click 1
else
    xdotool key alt+p
fi
about=$(wait_for_window 'Kavernik - O programe' DIALOG)
[ "$(frame_corner "$about")" = '321 240' ] || fail "the about box opened at $(frame_corner "$about")"
[ "$(transient_for "$about")" = "$(printf '0x%x' "$window")" ] || fail "the about box does not belong to the main window"
click_on Image5
sleep 0.5
above "$about" "$window" || fail "a click on the main window hid the about box"
xdotool key Escape
wait_until_gone "$about"

python3 "$here/close-window.py" "$window"
expect_quiet_end
echo "smoke: passed"
