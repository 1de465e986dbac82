# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# The head of a smoke game played by the mouse alone or by the keyboard alone, on X under a window
# manager, with the administrator's password in Slovak letters. Sourced with the script's own
# arguments: the program, then the hand (mouse or keyboard).
program=$1
# shellcheck disable=SC2034 # read by the script that sources this
mode=$2
export QT_QPA_PLATFORM=xcb

# shellcheck source=smoke-helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/smoke-helpers.sh"

# shellcheck disable=SC2034
admin_password=správca

# A folder of its own, under a window manager with a Slovak keyboard, as at the game's computer.
begin_by_hand() {
    make_scratch_folder
    start_window_manager
    use_slovak_keyboard
}
