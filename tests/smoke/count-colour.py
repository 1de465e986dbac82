#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints how many pixels of a PNG picture (8 bits a channel, not interlaced) have the colour
given as red green blue. Plain Python, so it needs nothing beside the interpreter."""
import struct
import sys
import zlib

CHANNELS = {2: 3, 6: 4}  # colour type: RGB, RGBA


def chunks(data):
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def paeth(left, up, up_left):
    guess = left + up - up_left
    near = min((abs(guess - left), 0), (abs(guess - up), 1), (abs(guess - up_left), 2))[1]
    return (left, up, up_left)[near]


def rows(path):
    data = open(path, "rb").read()
    header = dict(chunks(data))[b"IHDR"]
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour_type not in CHANNELS or interlace:
        sys.exit(f"{path}: not an 8-bit RGB or RGBA picture without interlace")
    step = CHANNELS[colour_type]
    raw = zlib.decompress(b"".join(body for kind, body in chunks(data) if kind == b"IDAT"))
    stride = width * step
    previous = bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for x in range(stride):
            left = row[x - step] if x >= step else 0
            up_left = previous[x - step] if x >= step else 0
            guess = (0, left, previous[x], (left + previous[x]) // 2, paeth(left, previous[x], up_left))[kind]
            row[x] = (row[x] + guess) & 0xFF
        yield row, step
        previous = row


def main(path, red, green, blue):
    wanted = bytes((int(red), int(green), int(blue)))
    count = 0
    for row, step in rows(path):
        count += sum(row[x:x + 3] == wanted for x in range(0, len(row), step))
    print(count)


if __name__ == "__main__":
    main(*sys.argv[1:])
