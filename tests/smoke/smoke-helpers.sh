# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the smoke scripts: waiting for the program's windows on the X display and for its end.
# The script sets $pid to the program's process before it calls them.

fail() {
    echo "smoke: $*" >&2
    exit 1
}

# The visible windows of the program whose name is exactly $1, one id a line.
windows_named() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$pid" --name 'Kavernik' 2>/dev/null); do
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

# Runs every test in an empty temporary folder and ends a program left running by a failure.
make_scratch_folder() {
    pid=
    folder=$(mktemp -d)
    trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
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

# Waits up to ten seconds for a data.txt that differs from the file $1; the game replaces it whole.
wait_for_save() {
    for _ in $(seq 100); do
        [ -e data.txt ] && ! cmp -s data.txt "$1" && return 0
        sleep 0.1
    done
    fail "data.txt was not written"
}
