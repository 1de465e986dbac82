#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints fingerprints of the pixels of an area of an X window, WINDOW X Y WIDTH HEIGHT, one a
line, taken every tenth of a second for MILLISECONDS: a script can so tell how often the area
changed without a picture tool."""
import ctypes
import hashlib
import sys
import time

Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(-1).value


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, up to the row length.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


def main():
    window, x, y, width, height, milliseconds = (int(argument, 0) for argument in sys.argv[1:7])
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XGetImage.restype = ctypes.POINTER(XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                               ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("no X display")
    end = time.monotonic() + milliseconds / 1000
    while time.monotonic() < end:
        image = xlib.XGetImage(display, window, x, y, width, height, ALL_PLANES, Z_PIXMAP)
        if not image:
            sys.exit("the area is not on the window")
        pixels = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        print(hashlib.sha1(pixels).hexdigest())
        time.sleep(0.1)


main()
