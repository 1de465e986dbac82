# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the smoke scripts: waiting for the program's windows on the X display and for its end.
# The script sets $pid to the program's process before it calls them.

fail() {
    echo "smoke: $*" >&2
    exit 1
}

# The visible windows of the program whose name is exactly $1, one id a line; a save dialog's name
# does not say "Kavernik".
windows_named() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "$1" ] && echo "$id"
    done
    return 0
}

# Waits up to ten seconds for a visible window named $1 of the kind $2 (DIALOG or NORMAL).
wait_for_window() {
    local id
    for _ in $(seq 100); do
        for id in $(windows_named "$1"); do
            if xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q "_NET_WM_WINDOW_TYPE_$2"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no $2 window named '$1'"
}

# Waits up to $3 seconds (ten unless given) for a visible window of the program of the kind $1
# (DIALOG, NORMAL) other than window $2, whatever its name: a message box is named after the
# caption, which counts the seconds.
wait_for_kind() {
    local id
    for _ in $(seq $(( ${3:-10} * 10 ))); do
        for id in $(xdotool search --onlyvisible --class kavernik 2>/dev/null); do
            [ "$id" = "${2:-}" ] && continue
            if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$1"; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no $1 window"
}

# Clicks the one button of message box $1, at the bottom right of the box.
click_message_button() {
    local width height
    width=$(xwininfo -id "$1" | awk '/Width:/ { print $2 }')
    height=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
    xdotool mousemove --window "$1" --sync $(( width - 50 )) $(( height - 22 )) click 1
}

wait_until_gone() {
    for _ in $(seq 100); do
        xwininfo -id "$1" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.1
    done
    fail "window $1 stayed open"
}

# Waits up to ten seconds for the program to end and checks that it ended with exit code 0.
expect_quiet_end() {
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end"
    wait "$pid" || fail "exit code $?"
}

# Runs every test in an empty temporary folder and ends a program, and a window manager, left
# running by a failure. A file system a script mounted at $mounted is unmounted first.
make_scratch_folder() {
    pid=
    window_manager=
    mounted=
    folder=$(mktemp -d)
    trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true
          [ -z "$window_manager" ] || kill "$window_manager" 2>/dev/null || true
          [ -z "$mounted" ] || umount -l "$mounted" 2>/dev/null || true
          rm -rf "$folder"' EXIT
}

# Starts Debian's openbox on the display and waits until it manages windows, since stacking,
# focus and placement only show with a window manager. It ends with the script.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 & window_manager=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# Letters are typed as a Slovak keyboard gives them: xdotool finds í, š and ľ on their own keys.
use_slovak_keyboard() {
    setxkbmap sk || fail "no Slovak keyboard layout"
}

# Waits up to ten seconds for the program's window whose caption matches the pattern $1.
wait_for_caption() {
    for _ in $(seq 100); do
        xdotool search --all --onlyvisible --pid "$pid" --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "no window caption matching '$1'"
}

# The height of the client area of window $1 ($window unless given), its menu bar included.
window_height() {
    xwininfo -id "${1:-$window}" | awk '/Height:/ { print $2 }'
}

# Waits up to ten seconds for window $3 ($window unless given) to be $1 pixels high, or fails with
# the message $2: a new caption and a new size are separate updates of the X window, and either may
# arrive first.
expect_height() {
    for _ in $(seq 100); do
        [ "$(window_height "${3:-}")" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: $(window_height "${3:-}") pixels high, not $1"
}

# Clicks the middle of control $1 of the window $window, given in the script's table `middle` as
# its place in the client area below the menu bar, which is $menu_height pixels high.
click_on() {
    local x y
    read -r x y <<< "${middle[$1]}"
    xdotool mousemove --window "$window" --sync "$x" $(( menu_height + y )) click 1
}

# Presses the screen's default button $1: a click on it when $mode is "mouse", Enter otherwise.
press_button() {
    if [ "$mode" = mouse ]; then click_on "$1"; else xdotool key Return; fi
}

# Waits up to ten seconds for a data.txt that differs from the file $1; the game replaces it whole.
wait_for_save() {
    for _ in $(seq 100); do
        [ -e data.txt ] && ! cmp -s data.txt "$1" && return 0
        sleep 0.1
    done
    fail "data.txt was not written"
}

# Thirty code words kod1 … kod30, the passwords $admin_password and heslo1 … heslo6, a cave of ones.
write_cave_of_ones() {
    printf 'kod%s\r\n' $(seq 30) > kody.txt
    printf '%s\r\n' "$admin_password" heslo{1..6} > hesla.txt
    for _ in $(seq 15); do
        printf '1 %.0s' $(seq 15)
        printf '\r\n'
    done > pole.txt
}

# Starts the program, waits for its set-up window $window and activates it; $menu_height is what the
# menu bar adds to the client area's height $1.
start_on_setup_screen() {
    "$program" & pid=$!
    window=$(wait_for_window 'Kavernik: Príprava na vstup do jaskyne' NORMAL)
    menu_height=$(( $(window_height) - $1 ))
    xdotool windowactivate --sync "$window"
}

# Starts the program, starts a new cave with $admin_password and logs in as the administrator, at
# the keyboard: the overview and its menu "Hra" are then in reach.
start_on_overview() {
    start_on_setup_screen 477
    xdotool type --delay 20 "$admin_password"
    xdotool key Return
    wait_for_caption '^Kavernik: Vchod do jaskyne \['
    xdotool type --delay 20 admin
    xdotool key Tab
    xdotool type --delay 20 "$admin_password"
    xdotool key Return
    wait_for_caption '^Kavernik: admin \['
}

# The configuration of a played game: an administrator's password, the groups' passwords, thirty
# code words and a cave; the first group keeps the set-up's name.
admin_password=spravca
group_name='Prví'
group_password=heslo1
write_configuration() {
    printf '1:00:00\r\n' > limit.txt
    printf 'kod%s\r\n' $(seq 30) > kody.txt
    printf '%s\r\n' "$admin_password" heslo{1..6} > hesla.txt
    # Every room a different value from its neighbours, so a step in the wrong direction shows.
    for row in $(seq 0 14); do
        for column in $(seq 0 14); do
            printf '%s ' $(( (15 * row + column) % 9 + 1 ))
        done
        printf '\r\n'
    done > pole.txt
}

# Waits until window $1 has the keyboard: a dialog is mapped before the window manager hands it the
# keyboard, and keys typed meanwhile would go to the window behind it.
wait_for_keyboard() {
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "window $1 never got the keyboard"
}

# The entries of the menu "Hra" that the smoke tests open: each one's place in the window's client
# area, for the mouse, then its keys after Alt+H (its letter, or arrows and Enter).
declare -gA game_entry=([scoreboard]='167 51 Down Return' [replay]='167 96 s' [length]='167 207 d'
                        [correction]='167 229 o' [history]='167 252 b')

# Opens the entry $1 of the menu "Hra" of the window $window, as the table game_entry places it:
# with the mouse ($mode mouse) a click on "Hra" in the menu bar, then on the entry; with the
# keyboard Alt+H, then the entry's keys.
open_game_entry() {
    local x y keys
    read -r x y keys <<< "${game_entry[$1]}"
    if [ "$mode" = mouse ]; then
        xdotool mousemove --window "$window" --sync 99 $(( menu_height / 2 )) click 1
        sleep 0.3
        xdotool mousemove --window "$window" --sync "$x" "$y" click 1
    else
        xdotool key alt+h
        sleep 0.3
        # shellcheck disable=SC2086 # one key a word
        xdotool key $keys
    fi
}

# Confirms dialog $1 and waits until it is gone: a click on its OK, which stands left of "Zrušiť" at
# its bottom right, when $mode is "mouse", Enter otherwise.
confirm() {
    local width height
    if [ "$mode" = mouse ]; then
        width=$(xwininfo -id "$1" | awk '/Width:/ { print $2 }')
        height=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
        xdotool mousemove --window "$1" --sync $(( width - 138 )) $(( height - 24 )) click 1
    else
        xdotool key Return
    fi
    wait_until_gone "$1"
}

# Gives the first group $1 light for the reason $2 through "Opraviť skupinu…": the group's list has the keyboard when the dialog opens, the light is next
# and the reason four fields on.
correct_first_group() {
    local box
    open_game_entry correction
    box=$(wait_for_window 'Kavernik: oprava skupiny' DIALOG)
    wait_for_keyboard "$box"
    xdotool key Tab ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Tab Tab Tab Tab
    xdotool type --delay 20 "$2"
    confirm "$box"
}
