# SPDX-License-Identifier: GPL-3.0-or-later
"""The pixels of an area of an X window, as the X server holds them: the smoke scripts look at
what a window shows without a picture tool."""
import ctypes
import sys

Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(-1).value


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, up to the row length.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class WindowPixels:
    """Takes the pixels of window's area x, y, width, height, again at every call."""

    def __init__(self, window, x, y, width, height):
        self.area = (window, x, y, width, height)
        self.xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XGetImage.restype = ctypes.POINTER(XImage)
        self.xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.display = self.xlib.XOpenDisplay(None)
        if not self.display:
            sys.exit("no X display")

    def __call__(self):
        """The rows' bytes, four a pixel (blue, green, red, unused) on a 24-bit display, and the
        length of a row."""
        image = self.xlib.XGetImage(self.display, *self.area, ALL_PLANES, Z_PIXMAP)
        if not image:
            sys.exit("the area is not on the window")
        row = image.contents.bytes_per_line
        return ctypes.string_at(image.contents.data, row * image.contents.height), row
