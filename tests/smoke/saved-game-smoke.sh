#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Restarts the real program over a saved game, through X input events: a first run starts a new
# cave and closes, which saves data.txt; a second run chooses a new cave again, is asked first,
# and goes back with Escape, then with Enter ("Späť" is the default). The set-up screen stays,
# and data.txt and the folder are what the first run left, byte for byte.
# With "stick", the second run instead backs the saved game up into a zalohy that links to a
# small file system of its own, as to a USB stick: full, the message comes and the set-up screen
# and data.txt stay; with room, the new game starts over a whole copy, and data.txt stays until
# the new game's first save: a kill before it leaves the old game, which the next new cave backs
# up again, and the close then saves the new game. Mounting needs root: without it the test is
# skipped (exit 77).
set -euo pipefail

program=$1
mode=${2:-}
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

# Answers the question that the password's Enter brought up with "Začať novú hru": Tab moves from
# "Späť", the default, to it, and Space presses it.
start_new_game() {
    local box
    box=$(wait_for_window "$caption" DIALOG)
    xdotool windowfocus --sync "$box" key Tab space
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

if [ "$mode" = stick ]; then
    # The restart: a new cave over the saved game, backed up onto the stick.
    mkdir stick
    if ! mount -t tmpfs -o size=64k tmpfs stick 2>/dev/null; then
        echo "smoke: skipped, no tmpfs can be mounted here (it needs root)"
        exit 77
    fi
    mounted=$folder/stick
    ln -s stick zalohy
    dd if=/dev/zero of=stick/plne bs=4k 2>/dev/null || true

    start_and_enter
    start_new_game
    message=$(wait_for_window "$caption" DIALOG)
    xdotool windowfocus --sync "$message" key Return
    wait_until_gone "$message"
    sleep 0.3
    [ -n "$(windows_named "$caption")" ] || fail "a failed backup left the set-up screen"
    cmp -s data.txt first-game.txt || fail "a failed backup changed data.txt"
    [ "$(ls -A stick)" = plne ] || fail "a failed backup left files on the stick: $(ls -A stick)"

    rm stick/plne
    xdotool windowfocus --sync "$window" key Return
    start_new_game
    wait_for_caption '^Kavernik: Vchod do jaskyne \['
    cmp -s data.txt first-game.txt || fail "the backup changed data.txt before the new game's first save"
    [ -L zalohy ] || fail "the backup replaced the link zalohy"
    backups=(stick/data-*.txt)
    [ "${#backups[@]}" = 1 ] && cmp -s "${backups[0]}" first-game.txt || fail "the stick holds no whole copy"

    # A kill before the new game's first save: data.txt still holds the old game, so the next new
    # cave asks about it again and makes a second copy.
    kill -KILL "$pid"
    wait "$pid" || true
    cmp -s data.txt first-game.txt || fail "a kill after the backup lost data.txt"
    start_and_enter
    start_new_game
    wait_for_caption '^Kavernik: Vchod do jaskyne \['
    backups=(stick/data-*.txt)
    [ "${#backups[@]}" = 2 ] && cmp -s "${backups[0]}" first-game.txt && cmp -s "${backups[1]}" first-game.txt ||
        fail "the second new cave made no second whole copy"
    python3 "$here/close-window.py" "$window"
    expect_quiet_end
    cmp -s data.txt first-game.txt && fail "closing the new game did not save it"
    cmp -s "${backups[0]}" first-game.txt && cmp -s "${backups[1]}" first-game.txt ||
        fail "the new game's save touched a backup"
    echo "smoke: passed"
    exit 0
fi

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
