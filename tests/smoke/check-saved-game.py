#!/usr/bin/env python3
"""Checks the saved games of the played smoke game: group 1 redeemed code 1 for one unit of light
(the first file) and then spent it on one step to the right (the second file), taking the treasure
that pole.txt put in that room."""
import sys

LINES = 442
CAVE = 15
GROUP_1 = 225  # index of the first line of group 1's block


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


def main(pole, charged_path, stepped_path):
    charged = group_1(saved_lines(charged_path))
    stepped_lines = saved_lines(stepped_path)
    stepped = group_1(stepped_lines)
    expect("light after the code word", charged["light"], 1)
    expect("codes after the code word", charged["codeUsed"], [-1] + [0] * 29)
    expect("light after the step", stepped["light"], 0)
    expect("codes after the step", stepped["codeUsed"], charged["codeUsed"])
    expect("column after the step", stepped["column"], charged["column"] + 1)
    expect("row after the step", stepped["row"], charged["row"])
    column, row = stepped["column"], stepped["row"]
    expect("treasure after the step", stepped["treasure"],
           charged["treasure"] + rooms_by_row(pole)[row][column])
    expect("the room left behind", int(stepped_lines[CAVE * column + row]), 0)


if __name__ == "__main__":
    main(*sys.argv[1:])
