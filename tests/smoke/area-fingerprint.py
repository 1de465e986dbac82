#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints fingerprints of the pixels of an area of an X window, WINDOW X Y WIDTH HEIGHT, one a
line, taken every tenth of a second for MILLISECONDS: a script can so tell how often the area
changed without a picture tool."""
import hashlib
import sys
import time

from windowpixels import WindowPixels


def main():
    window, x, y, width, height, milliseconds = (int(argument, 0) for argument in sys.argv[1:7])
    pixels = WindowPixels(window, x, y, width, height)
    end = time.monotonic() + milliseconds / 1000
    while time.monotonic() < end:
        print(hashlib.sha1(pixels()[0]).hexdigest())
        time.sleep(0.1)


main()
