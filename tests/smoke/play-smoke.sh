#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a short game in the real program through X input events, as a user at the keyboard and
# mouse would: the set-up, a group's login, three code words, a step to the right with the arrow
# key, one down with the mouse and one to the left with Ctrl and the arrow key from a code field,
# leaving the cave and closing the window; then checks what data.txt held after each of them.
# With "openbox" as $2, the game is played under that window manager.
set -euo pipefail

program=$1
window_manager_wanted=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

# Client-area heights of the entrance and the play screen; the menu bar makes up the rest.
entrance_height=477
play_height=619

# The middle of each control used, in the client area: its screen's place plus its own place plus
# half its size, as the form lays them out.
declare -A middle=(
    [Edit31]='288 322' [ComboBox1]='128 122' [Edit1]='46 499' [Edit2]='46 531' [Edit3]='46 563'
    [Edit4]='46 595' [BitBtnDown]='728 575' [Button4]='656 592'
)

make_scratch_folder
[ "$window_manager_wanted" != openbox ] || start_window_manager
# Letters such as í on a key of their own: xdotool's borrowed keys can be read after it gave them back.
use_slovak_keyboard
cd "$folder"
write_configuration
"$program" & pid=$!
window=$(wait_for_window 'Kavernik: Príprava na vstup do jaskyne' NORMAL)
menu_height=$(( $(window_height) - entrance_height ))
xdotool windowfocus --sync "$window"

# The administrator's password on the set-up screen; Enter presses "Vstup".
click_on Edit31
xdotool type --delay 10 "$admin_password"
xdotool key Return
wait_for_caption '^Kavernik: Vchod do jaskyne \['

# The group's name in place of "admin", its password, Enter for "Vstúpiť".
click_on ComboBox1
xdotool key ctrl+a
xdotool type --delay 10 "$group_name"
xdotool key Tab
xdotool type --delay 10 "$group_password"
xdotool key Return
wait_for_caption "^Kavernik: skupina $group_name \\["
expect_height $(( menu_height + play_height )) "the play screen does not fit the window"

# Three code words; Enter presses "Nabiť batérie", which saves the game.
for code in 1 2 3; do
    click_on "Edit$code"
    xdotool type --delay 10 "kod$code"
done
xdotool key Return
wait_for_save /dev/null
cp data.txt charged.txt

# After the charge the plain arrow key steps at once; each step saves again.
xdotool key Right
wait_for_save charged.txt
cp data.txt right.txt
click_on BitBtnDown
wait_for_save right.txt
cp data.txt down.txt
# From a code field only Ctrl with the arrow steps. The program takes the keys in turn, so the
# save of Ctrl+Left comes after the plain Up was handled: had Up stepped, that save would be a
# step up, which the check of the step left refuses.
click_on Edit4
xdotool key Up ctrl+Left
wait_for_save down.txt
cp data.txt left.txt
python3 "$here/check-saved-game.py" pole.txt charged.txt right:right.txt down:down.txt left:left.txt ||
    fail "the plain Up or Ctrl+Left in a code field did other than Ctrl+Left alone stepping left"

click_on Button4
wait_for_caption '^Kavernik: Vchod do jaskyne \['
expect_height $(( menu_height + entrance_height )) "the entrance screen does not fit the window"

python3 "$here/close-window.py" "$window"
expect_quiet_end
cmp -s left.txt data.txt || fail "closing the window saved another game than the last step's"
echo "smoke: passed"
