#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's -reverse is taken and ignored, in either spelling: the game's set-up window, menu bar and
# radio buttons included, looks the same pixel for pixel as without it, rather than half mirrored.
# The text cursor blinks meanwhile, so the window is looked at for a second and a half each time and
# the two starts must share a look.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
caption='Kavernik: Príprava na vstup do jaskyne'
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

make_scratch_folder
cd "$folder"
write_configuration

# The fingerprints of the whole window as started with the arguments given, one a line, sorted.
looks() {
    "$program" "$@" & pid=$!
    window=$(wait_for_window "$caption" NORMAL)
    sleep 0.5
    local width height
    width=$(xwininfo -id "$window" | awk '/Width:/ { print $2 }')
    height=$(window_height)
    python3 "$here/area-fingerprint.py" "$window" 0 0 "$width" "$height" 1500 | sort -u
    python3 "$here/close-window.py" "$window"
    expect_quiet_end
}

plain=$(looks)
for reverse in -reverse --reverse; do
    mirrored=$(looks "$reverse")
    [ -n "$(comm -12 <(echo "$plain") <(echo "$mirrored"))" ] ||
        fail "the window started with $reverse differs from the plain one"
done
echo "smoke_reverse: passed"
