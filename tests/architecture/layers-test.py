#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each folder of the game includes only the folders below it, so the inside points one way.

The handlers of TForm1 in the screens' folders include shell/Unit1.h, which lies below them too.
The rules of core/ read and decide; only the windows above them show a message.
"""
import pathlib
import re
import sys

# Lower numbers lie lower; a folder may include its own headers and those of lower folders.
LEVELS = {
    "platform": 0,
    "core": 1,
    "drawing": 2,
    "documents": 2,
    "shell": 3,
    "entrance": 4,
    "cave": 4,
    "prepare": 4,
    "organiser": 5,  # the menu Hra opens the preparation window
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/', re.MULTILINE)
# Headers that a folder may not include although they lie below it.
FORBIDDEN = {"core": {"platform/messages.h"}}


def faults(root: pathlib.Path):
    for folder, level in LEVELS.items():
        for source in sorted((root / folder).iterdir()):
            if source.suffix not in {".h", ".cpp", ".in"}:
                continue
            text = source.read_text(encoding="utf-8")
            for included in INCLUDE.findall(text):
                if included in LEVELS and included != folder and LEVELS[included] >= level:
                    yield f"{source.relative_to(root)} includes {included}/, which does not lie below {folder}/"
            for header in FORBIDDEN.get(folder, ()):
                if f'#include "{header}"' in text:
                    yield f"{source.relative_to(root)} includes {header}, which {folder}/ may not"


# Folders of code that are not the game's: they may include anything.
OUTSIDE = {"tests", "bench", "assets"}


def unplaced(root: pathlib.Path):
    for folder in sorted(root.iterdir()):
        if folder.is_dir() and folder.name not in LEVELS and folder.name not in OUTSIDE \
                and not folder.name.startswith("build") and any(folder.glob("*.cpp")):
            yield f"{folder.name}/ holds code but has no place among the layers"


def main() -> int:
    root = pathlib.Path(sys.argv[1])
    found = list(faults(root)) + list(unplaced(root))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
