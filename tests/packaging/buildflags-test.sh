#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's build (-DKAVERNIK_DPKG_BUILDFLAGS=ON, as tools/check-package makes it) compiles the
# game with every flag of dpkg-buildflags and links the program with every one of its linker
# flags; tools/check-package then holds the built program to hardening-check.
set -euo pipefail
source_dir=$1
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

cmake -S "$source_dir" -B "$build" -DKAVERNIK_BUILD_TESTS=OFF -DKAVERNIK_BUILD_BENCH=OFF \
    -DKAVERNIK_DPKG_BUILDFLAGS=ON > "$build/configure.log" || { cat "$build/configure.log"; exit 1; }
compile=$(cat "$build"/CMakeFiles/kavernik_game.dir/flags.make)
link=$(cat "$build"/CMakeFiles/kavernik.dir/link.txt)
missing=0
for flag in $(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS); do
    grep -qF -- " $flag" <<< "$compile" || { echo "buildflags: the game is compiled without $flag" >&2; missing=1; }
done
for flag in $(dpkg-buildflags --get LDFLAGS); do
    grep -qF -- " $flag" <<< "$link" || { echo "buildflags: the program is linked without $flag" >&2; missing=1; }
done
for protection in -fstack-protector-strong -D_FORTIFY_SOURCE; do
    grep -qF -- "$protection" <<< "$compile" || { echo "buildflags: no $protection" >&2; missing=1; }
done
[ "$missing" = 0 ] && echo "buildflags: passed"
exit "$missing"
