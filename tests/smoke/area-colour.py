#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints how many pixels of an area of an X window, WINDOW X Y WIDTH HEIGHT, have the colour
RED GREEN BLUE, on a 24-bit display: a script can so count the swatches a window shows."""
import sys

from windowpixels import WindowPixels


def main():
    window, x, y, width, height, red, green, blue = (int(argument, 0) for argument in sys.argv[1:9])
    data, row = WindowPixels(window, x, y, width, height)()
    wanted = bytes((blue, green, red))
    print(sum(data[at:at + 3] == wanted for line in range(height)
              for at in range(line * row, line * row + 4 * width, 4)))


main()
