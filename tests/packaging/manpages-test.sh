#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Both manual pages, English and Slovak, can be indexed: mandb reads each page's name section
# with lexgrog, and a heading it does not know leaves the page out of whatis and apropos.
# groff reads them without a warning.
set -euo pipefail
source_dir=$1
failed=0
for page in "$source_dir/docs/kavernik.6" "$source_dir/docs/sk/kavernik.6"; do
    whatis=$(lexgrog "$page" 2>&1) || true
    if ! grep -q ': "kavernik - ' <<< "$whatis"; then
        echo "manpages: lexgrog cannot index $page: $whatis" >&2
        failed=1
    fi
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 "$page" 2>&1 > /dev/null || true)
    if [ -n "$warnings" ]; then
        echo "manpages: groff warns about $page: $warnings" >&2
        failed=1
    fi
done
[ "$failed" = 0 ] && echo "manpages: passed"
exit "$failed"
