#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prepares a game in an empty folder with the real program and then starts it there:
# 1. `--prepare FOLDER` opens the preparation window without a message; "Vygenerovať" of the codes
#    and of the passwords, reached with Tab and pressed with Space, and Ctrl+S write the four files;
# 2. the game started in the folder shows no start-up message and opens its set-up window;
# 3. on a full disk (no byte may be written) Ctrl+S shows a message and leaves the four files of the
#    folder as they were, with nothing of the program's own beside them.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

press() {
    xdotool windowfocus --sync "$window" key --delay 20 "$@"
}

make_scratch_folder
game="$folder/hra"
mkdir "$game"

"$program" --prepare "$game" & pid=$!
window=$(wait_for_window 'Kavernik: Príprava hry' NORMAL)
[ "$(xdotool search --all --onlyvisible --pid "$pid" --name Kavernik | wc -l)" = 1 ] ||
    fail "a message showed beside the preparation window"
# From the hours: the minutes, the thirty codes, then the codes' "Vygenerovať".
press $(printf 'Tab %.0s' $(seq 32)) space
# The seven passwords, then their "Vygenerovať".
press $(printf 'Tab %.0s' $(seq 8)) space
press ctrl+s
for _ in $(seq 50); do
    [ -e "$game/pole.txt" ] && break
    sleep 0.1
done
for name in limit kody hesla pole; do
    [ -e "$game/$name.txt" ] || fail "$name.txt was not saved"
done
[ "$(grep -c $'\r$' "$game/kody.txt")" = 30 ] || fail "kody.txt does not hold thirty CR LF lines"
if grep -qx $'kamen\r' "$game/kody.txt"; then
    fail "the codes were not generated"
fi
grep -qE $'^[a-z]+[2-9]{2}\r$' "$game/hesla.txt" || fail "the passwords were not generated"
python3 "$here/close-window.py" "$window"
expect_quiet_end
[ ! -e "$game/data.txt" ] || fail "the preparation wrote data.txt"

cd "$game"
"$program" & pid=$!
window=$(wait_for_window 'Kavernik: Príprava na vstup do jaskyne' NORMAL)
[ "$(xdotool search --all --onlyvisible --pid "$pid" --name Kavernik | wc -l)" = 1 ] ||
    fail "the game showed a message beside its set-up window"
python3 "$here/close-window.py" "$window"
expect_quiet_end

examples="$here/../../examples"
full="$folder/plny-disk"
mkdir "$full"
cp "$examples"/*.txt "$full/"
# A write past the limit fails as on a full disk; ignored, its signal would end the program instead.
(trap '' XFSZ; ulimit -f 0; exec "$program" --prepare "$full") & pid=$!
window=$(wait_for_window 'Kavernik: Príprava hry' NORMAL)
press $(printf 'Tab %.0s' $(seq 32)) space
press ctrl+s
message=$(wait_for_kind DIALOG "$window")
for name in limit kody hesla pole; do
    cmp -s "$examples/$name.txt" "$full/$name.txt" || fail "$name.txt changed on a full disk"
done
[ "$(find "$full" -mindepth 1 | wc -l)" = 4 ] || fail "the save on a full disk left a file beside the four"
xdotool windowfocus --sync "$message" key Return
wait_until_gone "$message"
kill "$pid"
wait "$pid" || true
echo "smoke_prepare: passed"
