#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the saved games of the played smoke game: group 1 redeemed codes 1 to 3 for three units
of light (the first file), then spent one on each step that follows, given as direction:file, each
taking the treasure that pole.txt put in the room entered."""
import sys

LINES = 442
CAVE = 15
GROUP_1 = 225  # index of the first line of group 1's block
CODES_REDEEMED = 3
MOVES = {"left": (-1, 0), "right": (1, 0), "up": (0, -1), "down": (0, 1)}


def rooms_by_row(pole):
    numbers = [int(word) for word in open(pole, "rb").read().split()]
    return [numbers[CAVE * row:CAVE * (row + 1)] for row in range(CAVE)]


def saved_lines(path):
    data = open(path, "rb").read()
    if not data.endswith(b"\r\n"):
        sys.exit(f"{path}: the last line has no CR LF")
    lines = data[:-2].split(b"\r\n")
    if len(lines) != LINES or any(b"\r" in line or b"\n" in line for line in lines):
        sys.exit(f"{path}: not {LINES} lines each ended by CR LF")
    return lines


def group_1(lines):
    numbers = [int(line) for line in lines[GROUP_1 + 1:GROUP_1 + 36]]
    return {"light": numbers[1], "treasure": numbers[2], "column": numbers[3], "row": numbers[4],
            "codeUsed": numbers[5:]}


def expect(what, actual, expected):
    if actual != expected:
        sys.exit(f"{what}: {actual}, expected {expected}")


def check_step(rooms, before, direction, path):
    lines = saved_lines(path)
    after = group_1(lines)
    d_column, d_row = MOVES[direction]
    expect(f"light after the step {direction}", after["light"], before["light"] - 1)
    expect(f"codes after the step {direction}", after["codeUsed"], before["codeUsed"])
    expect(f"column after the step {direction}", after["column"], before["column"] + d_column)
    expect(f"row after the step {direction}", after["row"], before["row"] + d_row)
    column, row = after["column"], after["row"]
    expect(f"treasure after the step {direction}", after["treasure"], before["treasure"] + rooms[row][column])
    expect(f"the room entered by the step {direction}", int(lines[CAVE * column + row]), 0)
    return after


def main(pole, charged_path, *steps):
    rooms = rooms_by_row(pole)
    group = group_1(saved_lines(charged_path))
    expect("light after the code words", group["light"], CODES_REDEEMED)
    expect("codes after the code words", group["codeUsed"], [-1] * CODES_REDEEMED + [0] * (30 - CODES_REDEEMED))
    for step in steps:
        direction, path = step.split(":", 1)
        group = check_step(rooms, group, direction, path)


if __name__ == "__main__":
    main(*sys.argv[1:])
