#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X display of its own and passes on its exit status. Xvfb chooses a
# free display number itself and says which (-displayfd), so smoke games can run side by side,
# where xvfb-run -a picks a number that another one starting at the same moment may pick too.
set -euo pipefail

folder=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$folder"' EXIT

# The number is written, with its line's end, once the server takes clients.
for _ in $(seq 100); do
    [ "$(wc -l < "$folder/display")" -ge 1 ] && break
    kill -0 "$server" 2>/dev/null || { cat "$folder/log" >&2; echo "own-display: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
[ "$(wc -l < "$folder/display")" -ge 1 ] || { echo "own-display: Xvfb said no display in 10 s" >&2; exit 1; }

status=0
DISPLAY=:$(< "$folder/display") "$@" || status=$?
exit "$status"
