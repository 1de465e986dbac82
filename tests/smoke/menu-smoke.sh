#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game as the desktop's menu does, by the desktop entry's own Exec line in an empty home
# folder, under a window manager, with the mouse alone (mouse) or the keyboard alone (keyboard), as
# $2 says:
# 1. the entry makes ~/Kavernik and the game asks first whether to prepare a game there;
#    "Pripraviť hru" opens the preparation window, whose saved files the game then reads: its
#    set-up window opens without a message;
# 2. started from the menu again, the prepared folder asks nothing;
#    every time the window's class is the entry's StartupWMClass, so docks group the two;
# 3. in another empty home folder "Hrať so vstavanými slovami" goes the usual way: the three
#    messages about the missing files, then the set-up window.
# With KAVERNIK_SCREENSHOTS set to a folder, the screen is kept there at each step.
set -euo pipefail

program=$1
mode=$2
here=$(cd "$(dirname "$0")" && pwd)
entry="$here/../../assets/org.example.kavernik.desktop"
setup_caption='Kavernik: Príprava na vstup do jaskyne'
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

# The command of the entry's main group, which a menu hands to a shell-like reading.
exec_line=$(sed -n '/^\[Desktop Entry\]/,/^\[/ s/^Exec=//p' "$entry")
[ -n "$exec_line" ] || fail "no Exec line in $entry"
grep -q -- '--from-menu' <<< "$exec_line" || fail "the Exec line does not tell the game it comes from the menu"
wm_class=$(sed -n '/^\[Desktop Entry\]/,/^\[/ s/^StartupWMClass=//p' "$entry")

make_scratch_folder
start_window_manager
# The menu finds the program on the PATH by its name.
mkdir "$folder/bin"
ln -s "$(readlink -f "$program")" "$folder/bin/kavernik"
export PATH="$folder/bin:$PATH"

shot() {
    [ -z "${KAVERNIK_SCREENSHOTS:-}" ] || import -window root "$KAVERNIK_SCREENSHOTS/menu-$mode-$1.png"
}

start_from_menu() {
    export HOME=$1
    (cd / && eval "exec $exec_line") & pid=$!
}

# Presses the question's answer $1 (prepare or play): the answers stand at the foot of the box,
# "Pripraviť hru" left of "Hrať so vstavanými slovami", which has the keyboard at first.
answer_question() {
    local box width height
    box=$(wait_for_window Kavernik DIALOG)
    xdotool windowfocus --sync "$box"
    shot "question-$1"
    width=$(xwininfo -id "$box" | awk '/Width:/ { print $2 }')
    height=$(xwininfo -id "$box" | awk '/Height:/ { print $2 }')
    case "$mode/$1" in
        mouse/prepare) xdotool mousemove --window "$box" --sync $(( width - 264 )) $(( height - 24 )) click 1 ;;
        mouse/play) click_message_button "$box" ;;
        keyboard/prepare) xdotool key --delay 50 shift+Tab space ;;
        keyboard/play) xdotool key Return ;;
    esac
    wait_until_gone "$box"
}

# The set-up window of the game, of the class the entry names for docks, and no other window of the
# program beside it.
expect_setup_alone() {
    window=$(wait_for_window "$setup_caption" NORMAL)
    xprop -id "$window" WM_CLASS | grep -q ", \"$wm_class\"\$" ||
        fail "the window's class $(xprop -id "$window" WM_CLASS) is not the entry's StartupWMClass '$wm_class'"
    sleep 0.5
    [ "$(xdotool search --all --onlyvisible --pid "$pid" --name Kavernik | wc -l)" = 1 ] ||
        fail "a message or question showed beside the set-up window"
    shot "$1"
    python3 "$here/close-window.py" "$window"
    expect_quiet_end
}

# 1. The question, then the preparation window: saved, closed, and the game reads what it saved.
home="$folder/home"
mkdir "$home"
start_from_menu "$home"
answer_question prepare
window=$(wait_for_window 'Kavernik: Príprava hry' NORMAL)
shot prepare
if [ "$mode" = mouse ]; then
    # "Uložiť" at the foot's left end, "Zavrieť" at its right end.
    width=$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')
    height=$(window_height)
    xdotool mousemove --window "$window" --sync 51 $(( height - 23 )) click 1
    for _ in $(seq 50); do [ -e "$home/Kavernik/pole.txt" ] && break; sleep 0.1; done
    xdotool mousemove --window "$window" --sync $(( width - 52 )) $(( height - 23 )) click 1
else
    # From the hours: the minutes, the thirty codes, then the codes' "Vygenerovať"; Ctrl+S; Escape.
    xdotool windowfocus --sync "$window" key --delay 20 $(printf 'Tab %.0s' $(seq 32)) space ctrl+s
    for _ in $(seq 50); do [ -e "$home/Kavernik/pole.txt" ] && break; sleep 0.1; done
    xdotool key Escape
fi
for name in limit kody hesla pole; do
    [ -e "$home/Kavernik/$name.txt" ] || fail "the preparation did not save $name.txt in ~/Kavernik"
done
if [ "$mode" = keyboard ] && grep -qx $'kamen\r' "$home/Kavernik/kody.txt"; then
    fail "the codes were not generated"
fi
wait_until_gone "$window"
expect_setup_alone prepared

# 2. The prepared folder from the menu again: straight to the set-up.
start_from_menu "$home"
expect_setup_alone again

# 3. Another empty home: the built-in words, with the usual three messages first.
home="$folder/other-home"
mkdir "$home"
start_from_menu "$home"
answer_question play
for _ in kody hesla pole; do
    box=$(wait_for_window "$setup_caption" DIALOG)
    if [ "$mode" = mouse ]; then click_message_button "$box"; else xdotool windowfocus --sync "$box" key Return; fi
    wait_until_gone "$box"
done
expect_setup_alone built-in
[ -z "$(ls -A "$home/Kavernik")" ] || fail "playing with the built-in words wrote into ~/Kavernik"
echo "smoke_menu_$mode: passed"
