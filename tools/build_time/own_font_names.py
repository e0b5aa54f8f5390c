"""Gives a font built into Elemra family names of its own: PREFIX before each.

Usage: own_font_names.py PREFIX INPUT OUTPUT

A face registered under the name of an installed one competes with it: fontconfig may pick
the installed file, of whatever version the machine has, and map it beside the built-in one.
"""

import sys

from fontTools.ttLib import TTFont

# Family (1), full name (4), typographic family (16), WWS family (21); PostScript name (6).
FAMILY_NAME_IDS = {1, 4, 16, 21}
POSTSCRIPT_NAME_ID = 6


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    prefix, source, target = sys.argv[1:]
    font = TTFont(source)
    for record in font["name"].names:
        if record.nameID in FAMILY_NAME_IDS:
            record.string = prefix + record.toUnicode()
        elif record.nameID == POSTSCRIPT_NAME_ID:
            record.string = prefix.replace(" ", "") + record.toUnicode()
    font.save(target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
