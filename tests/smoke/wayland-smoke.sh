#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on Wayland alone (QT_QPA_PLATFORM=wayland, no DISPLAY), each time under a weston of its
# own that this script starts and stops:
# 1. weston's headless backend: the set-up window reaches the screen (weston's screenshooter sees
#    the form's ground) and the game ends when the compositor does. That backend has no seat, so
#    no key or click can reach a program there;
# 2. weston's X11 backend on the test's own X display, whose Slovak keyboard weston hands on as a
#    Wayland keyboard: the set-up, a group's login, three code words and a step right, all typed;
#    F1 opens the help and Escape closes it; Ctrl+Q closes the window with the group inside, and
#    data.txt holds the charge and the step.
# What the game shows is read from its own protocol log (WAYLAND_DEBUG): the titles it sets.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

ground='254 255 153' # the form's colour, red green blue

make_scratch_folder
weston_pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true
      [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
      rm -rf "$folder"' EXIT
export XDG_RUNTIME_DIR=$folder/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Starts weston with the backend $1 and its further options, and waits for its socket.
start_weston() {
    socket=kavernik-$1
    weston --backend="$1-backend.so" --socket="$socket" --idle-time=0 --use-pixman "${@:2}" \
        > "$folder/weston-$1.log" 2>&1 & weston_pid=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0
        sleep 0.1
    done
    fail "weston's $1 backend did not start: $(cat "$folder/weston-$1.log")"
}

stop_weston() {
    kill "$weston_pid"
    wait "$weston_pid" || true
    weston_pid=
}

# The game's widgets draw into shared memory. Qt's plugin would also load Mesa's EGL for nothing and
# unload it at the end, and what Mesa keeps then shows under LeakSanitizer as a leak of a library
# that is gone, which no suppression can name; so no client buffer integration is loaded.
start_game() {
    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
        env -u DISPLAY "$program" 2> protocol.log & pid=$!
}

# Waits up to ten seconds for the game to give a window the title that begins with $1.
wait_for_title() {
    for _ in $(seq 100); do
        grep -aqF "set_title(\"$1" protocol.log && return 0
        kill -0 "$pid" 2>/dev/null || fail "the game ended before the title '$1'"
        sleep 0.1
    done
    fail "no window titled '$1'"
}

# Waits up to ten seconds for the game to take down its window titled $1: the toplevel that last
# got that title is destroyed.
wait_until_closed() {
    local toplevel
    toplevel=$(grep -aF "set_title(\"$1" protocol.log | tail -n 1 | grep -ao 'xdg_toplevel@[0-9]*' || true)
    [ -n "$toplevel" ] || fail "no window titled '$1'"
    for _ in $(seq 100); do
        LC_ALL=C awk -v titled="$toplevel.set_title(\"$1" -v destroyed="$toplevel.destroy(" '
            index($0, titled) { seen = 1 }
            seen && index($0, destroyed) { gone = 1 }
            END { exit !gone }' protocol.log && return 0
        sleep 0.1
    done
    fail "the window '$1' stayed open"
}

# The title of the game's window that has the keyboard now, empty when none has it: the surface
# that the compositor's last keyboard enter named, through its toplevel, to that one's last title.
keyboard_title() {
    LC_ALL=C awk '
        function id(pattern) { return match($0, pattern) ? substr($0, RSTART, RLENGTH) : "" }
        /\.get_xdg_surface\(/ { surface[id("xdg_surface@[0-9]+")] = id("wl_surface@[0-9]+") }
        /\.get_toplevel\(/ { surface_of[id("xdg_toplevel@[0-9]+")] = surface[id("xdg_surface@[0-9]+")] }
        /xdg_toplevel@[0-9]+\.set_title\(/ {
            text = $0
            sub(/.*set_title\("/, "", text)
            sub(/"\)$/, "", text)
            title[surface_of[id("xdg_toplevel@[0-9]+")]] = text
        }
        /wl_keyboard@[0-9]+\.enter\(/ { held = id("wl_surface@[0-9]+") }
        /wl_keyboard@[0-9]+\.leave\(/ { held = "" }
        END { if (held != "") print title[held] }' protocol.log
}

# Waits up to ten seconds for the keyboard to be in the game's window whose title begins with $1:
# keys sent before then go to the window that had it.
wait_for_keyboard_in() {
    for _ in $(seq 100); do
        [[ "$(keyboard_title)" == "$1"* ]] && return 0
        sleep 0.1
    done
    fail "the keyboard is in '$(keyboard_title)', not in '$1'"
}

# Waits up to ten seconds for the game to have made $1 windows (the message boxes count).
wait_for_windows() {
    for _ in $(seq 100); do
        [ "$(grep -ac 'get_toplevel(' protocol.log)" -ge "$1" ] && return 0
        sleep 0.1
    done
    fail "the game has fewer than $1 windows"
}

# Whether a screenshot of the compositor holds at least a third of a set-up window of the form's colour.
screen_shows_form() {
    local shot
    rm -f wayland-screenshot-*.png
    WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1 || return 1
    shot=$(ls wayland-screenshot-*.png)
    # shellcheck disable=SC2086
    [ "$(python3 "$here/count-colour.py" "$shot" $ground)" -ge $(( 792 * 477 / 3 )) ]
}

# 1. Headless: the window is drawn, and the game goes when the compositor goes.
mkdir "$folder/headless"
cd "$folder/headless"
write_configuration
start_weston headless --width=1280 --height=1024 --debug
start_game
wait_for_title 'Kavernik: Príprava na vstup do jaskyne'
for _ in $(seq 20); do
    screen_shows_form && break
    sleep 0.5
done
screen_shows_form || fail "weston's screen does not show the set-up window"
stop_weston
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game outlived its compositor"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -lt 128 ] || fail "the game was killed by signal $(( status - 128 )) when its compositor ended"
[ ! -e data.txt ] || fail "the set-up screen saved a game"

# 2. Under the X11 backend, by keyboard alone, with the Slovak layout.
mkdir "$folder/keyboard"
cd "$folder/keyboard"
write_configuration
setxkbmap sk
start_weston x11 --width=1024 --height=768
compositor=
for _ in $(seq 100); do
    compositor=$(xwininfo -root -children | awk '/"Weston Compositor/ { print $1; exit }')
    [ -n "$compositor" ] && break
    sleep 0.1
done
[ -n "$compositor" ] || fail "weston's X window did not show"
xdotool windowfocus --sync "$compositor"
start_game
wait_for_title 'Kavernik: Príprava na vstup do jaskyne'
sleep 1

# The administrator's password, then Enter for "Vstup"; the name field then has the focus.
xdotool type --delay 50 "$admin_password"
xdotool key Return
wait_for_title 'Kavernik: Vchod do jaskyne'
xdotool key ctrl+a
xdotool type --delay 50 "$group_name"
xdotool key Tab
xdotool type --delay 50 "$group_password"
xdotool key Return
wait_for_title "Kavernik: skupina $group_name"

# Three code words field by field; Enter charges and saves.
for code in 1 2 3; do
    xdotool type --delay 50 "kod$code"
    xdotool key Tab
done
xdotool key Return
wait_for_save /dev/null
cp data.txt charged.txt
xdotool key Right
wait_for_save charged.txt
cp data.txt right.txt

# F1 opens the help beside the game, Escape closes it again.
xdotool key F1
wait_for_keyboard_in 'Kavernik: pomocník'
xdotool key Escape
wait_until_closed 'Kavernik: pomocník'
wait_for_keyboard_in "Kavernik: skupina $group_name"

# Ctrl+Q as the close box: the game is saved, the scolding shown, and Enter ends the program.
xdotool key ctrl+q
wait_for_windows 3
xdotool key Return
expect_quiet_end
stop_weston
python3 "$here/check-saved-game.py" pole.txt charged.txt right:right.txt
cmp -s right.txt data.txt || fail "closing the window saved another game than the step's"
echo "smoke: passed"
