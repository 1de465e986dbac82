#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game installed without the package's Recommends, qt6-wayland and qt6-translations-l10n: a
# copy of the program whose qt.conf shows Qt every plugin of $2 but the Wayland platform plugins,
# and no translations.
# 1. On X11 it plays as before: the three messages of an empty folder, then the set-up window.
# 2. On a Wayland desktop with XWayland, Qt takes X11 instead, and the window opens there.
# 3. On Wayland alone it ends with exit code 1 and one line that names what is missing.
set -euo pipefail

program=$1
plugins=$2
here=$(cd "$(dirname "$0")" && pwd)
caption='Kavernik: Príprava na vstup do jaskyne'
# Qt chooses the window system by the session, as on a desktop.
unset QT_QPA_PLATFORM

# shellcheck source=smoke-helpers.sh
source "$here/smoke-helpers.sh"

make_scratch_folder
mkdir -p "$folder/bin" "$folder/plugins/platforms" "$folder/translations" "$folder/game" "$folder/runtime"
chmod 700 "$folder/runtime"
cp "$program" "$folder/bin/kavernik"
printf '[Paths]\nPlugins=%s\nTranslations=%s\n' "$folder/plugins" "$folder/translations" > "$folder/bin/qt.conf"
for kind in "$plugins"/*; do
    [ "$(basename "$kind")" = platforms ] || ln -s "$kind" "$folder/plugins/"
done
for plugin in "$plugins"/platforms/*; do
    case "$(basename "$plugin")" in
        *wayland*) ;;
        *) ln -s "$plugin" "$folder/plugins/platforms/" ;;
    esac
done
program=$folder/bin/kavernik
cd "$folder/game"
export XDG_RUNTIME_DIR=$folder/runtime

# 1. and 2.: the empty folder's three messages, then the set-up window, closed unsaved.
for session in x11 wayland; do
    XDG_SESSION_TYPE=$session WAYLAND_DISPLAY=wayland-absent "$program" & pid=$!
    for _ in kody hesla pole; do
        box=$(wait_for_window "$caption" DIALOG)
        xdotool windowfocus --sync "$box" key Return
        wait_until_gone "$box"
    done
    window=$(wait_for_window "$caption" NORMAL)
    python3 "$here/close-window.py" "$window"
    expect_quiet_end
done

# 3. Wayland alone.
status=0
said=$(env -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-absent "$program" 2>&1 >/dev/null) || status=$?
[ "$status" = 1 ] || fail "on Wayland without its plugin the exit code was $status"
[ "$(wc -l <<< "$said")" = 1 ] || fail "on Wayland without its plugin it said more than one line: $said"
grep -q 'platform plugin "wayland"' <<< "$said" || fail "the line does not name Qt's Wayland plugin: $said"
grep -q 'qt6-wayland' <<< "$said" || fail "the line does not name the package qt6-wayland: $said"
echo "smoke_recommends: passed"
