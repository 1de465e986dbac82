#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Restarts the real program over a saved game, through X input events: a first run starts a new
# cave and closes, which saves data.txt; a second run chooses a new cave again, is asked first,
# and goes back with Escape, then with Enter ("Späť" is the default). The set-up screen stays,
# and data.txt and the folder are what the first run left, byte for byte.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

admin_password=spravca
caption='Kavernik: Príprava na vstup do jaskyne'
# The set-up screen's client-area height and the middle of the password field in it.
setup_height=477
password_field='288 322'

write_configuration() {
    printf '1:00:00\r\n' > limit.txt
    printf 'kod%s\r\n' $(seq 30) > kody.txt
    printf '%s\r\n' "$admin_password" heslo{1..6} > hesla.txt
    printf '1 %.0s' $(seq 225) > pole.txt
    printf '\r\n' >> pole.txt
}

# Starts the program and types the administrator's password on its set-up screen, then Enter.
start_and_enter() {
    "$program" & pid=$!
    window=$(wait_for_window "$caption" NORMAL)
    local height x y
    height=$(xwininfo -id "$window" | awk '/Height:/ { print $2 }')
    read -r x y <<< "$password_field"
    xdotool windowfocus --sync "$window"
    xdotool mousemove --window "$window" --sync "$x" $(( height - setup_height + y )) click 1
    xdotool type --delay 10 "$admin_password"
    xdotool key Return
}

# data.txt and the folder as the first run left them, after $1.
expect_files_unchanged_after() {
    cmp -s data.txt first-game.txt || fail "$1 changed data.txt"
    [ ! -e zalohy ] || fail "$1 made a backup"
}

# Waits for the box that the password's Enter brings up and answers it with the key $1. The
# program takes its input in turn, so the box shows that it has handled the answer $2 before it,
# if one is given: the box is the question of the set-up screen, which stayed with the files.
answer_with() {
    local box
    box=$(wait_for_kind DIALOG "$window")
    if [ -n "${2:-}" ]; then
        [ "$(xdotool getwindowname "$window")" = "$caption" ] || fail "$2 left the set-up screen"
        [ "$(xdotool getwindowname "$box")" = "$caption" ] || fail "after $2 Enter asked no question"
        expect_files_unchanged_after "$2"
    fi
    xdotool windowfocus --sync "$box" key "$1"
    wait_until_gone "$box"
}

make_scratch_folder
cd "$folder"
write_configuration

# The first run: a new cave without a saved game asks nothing; closing saves it.
start_and_enter
for _ in $(seq 100); do
    xdotool search --all --onlyvisible --pid "$pid" --name '^Kavernik: Vchod do jaskyne \[' >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --all --onlyvisible --pid "$pid" --name '^Kavernik: Vchod do jaskyne \[' >/dev/null 2>&1 ||
    fail "the first new cave did not reach its entrance"
python3 "$here/close-window.py" "$window"
expect_quiet_end
[ -e data.txt ] || fail "the first game was not saved"
cp data.txt first-game.txt

# The restart: a new cave over the saved game asks first; Escape and Enter both go back, each
# looked at when the next question shows.
start_and_enter
answer_with Escape
xdotool windowfocus --sync "$window" key Return
answer_with Return Escape
xdotool windowfocus --sync "$window" key Return
answer_with Escape Return

python3 "$here/close-window.py" "$window"
expect_quiet_end
expect_files_unchanged_after "closing the set-up screen"
echo "smoke: passed"
