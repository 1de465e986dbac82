#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Watches the real program on the X display that xvfb-run gives it, as a user would see it while
# nobody touches it:
# 1. the text cursor blinks after a click into a field, and rests once ten seconds pass without input;
# 2. the set-up shows the game time in the caption at once, and from then on the game time moves on
#    by one second with every second of the real clock.
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

admin_password=spravca
# Client-area height of the set-up screen; the menu bar makes up the rest of the window.
setup_height=477
# The administrator's password field: the set-up panel's place (0, 108) plus the field's (216, 204).
field_left=216
field_top=312
field_width=145
field_height=21

write_configuration() {
    printf 'kod%s\r\n' $(seq 30) > kody.txt
    printf '%s\r\n' "$admin_password" heslo{1..6} > hesla.txt
    for _ in $(seq 15); do
        printf '1 %.0s' $(seq 15)
        printf '\r\n'
    done > pole.txt
}

now_ms() {
    echo $(( $(date +%s%N) / 1000000 ))
}

wait_until_ms() {
    while [ "$(now_ms)" -lt "$1" ]; do
        sleep 0.02
    done
}

# How many different looks the password field has in fifths of a second from $1 to $2 ms of time.
field_looks() {
    wait_until_ms "$1"
    while [ "$(now_ms)" -lt "$2" ]; do
        python3 "$here/area-fingerprint.py" "$window" "$field_left" $(( menu_height + field_top )) \
            "$field_width" "$field_height"
        sleep 0.2
    done | sort -u | wc -l
}

# The game time of the entrance's caption in seconds, or nothing while the caption is another.
caption_seconds() {
    local pattern='^Kavernik: Vchod do jaskyne \[([0-9]+):([0-9]{2}):([0-9]{2})\]$'
    [[ "$(xdotool getwindowname "$window")" =~ $pattern ]] || return 0
    echo $(( 10#${BASH_REMATCH[1]} * 3600 + 10#${BASH_REMATCH[2]} * 60 + 10#${BASH_REMATCH[3]} ))
}

make_scratch_folder
cd "$folder"
write_configuration
"$program" & pid=$!
window=$(wait_for_window 'Kavernik: Príprava na vstup do jaskyne' NORMAL)
menu_height=$(( $(xwininfo -id "$window" | awk '/Height:/ { print $2 }') - setup_height ))
xdotool windowfocus --sync "$window"

# A click into the field, and the mouse out of the way of the pictures of the field.
xdotool mousemove --window "$window" --sync $(( field_left + field_width / 2 )) \
    $(( menu_height + field_top + field_height / 2 )) click 1
clicked=$(now_ms)
xdotool mousemove 0 0
looks=$(field_looks $(( clicked + 300 )) $(( clicked + 3300 )))
[ "$looks" -ge 2 ] || fail "the cursor did not blink after the click"
looks=$(field_looks $(( clicked + 11000 )) $(( clicked + 14000 )))
[ "$looks" = 1 ] || fail "the cursor still blinked after ten seconds without input"

# The set-up: the caption shows the game time 0:00:00 at the clock's first tick, well within a second.
xdotool type --delay 10 "$admin_password"
xdotool key Return
entered=$(now_ms)
until [ "$(caption_seconds)" = 0 ]; do
    [ "$(now_ms)" -lt $(( entered + 600 )) ] || fail "no game time in the caption soon after the set-up"
    sleep 0.02
done
first=$(now_ms)

# Each further second of the game shows at its second of real time, give or take what a busy
# machine adds, one second at a time.
shown=0
while [ "$(now_ms)" -lt $(( first + 3600 )) ]; do
    seconds=$(caption_seconds)
    if [ "$seconds" != "$shown" ]; then
        [ "$seconds" = $(( shown + 1 )) ] || fail "the game time went from $shown to '$seconds' seconds"
        late=$(( $(now_ms) - first - 1000 * seconds ))
        [ "$late" -ge -100 ] && [ "$late" -le 300 ] || fail "game second $seconds showed $late ms off"
        shown=$seconds
    fi
    sleep 0.02
done
[ "$shown" = 3 ] || fail "the game time reached $shown seconds in three and a half"

python3 "$here/close-window.py" "$window"
expect_quiet_end
echo "smoke: passed"
