"""Gives a font built into Elemra a family name of its own, and says that it was changed.

Usage: own_font_names.py FAMILY INPUT OUTPUT

The font's family name (name 1) becomes FAMILY. Where the font also names a wider family
(typographic family 16, as "Lato" for "Lato Black"), that name is replaced the same way, so
"Lato" becomes "Elemra Humanist" when "Lato Black" becomes "Elemra Humanist Black": the faces
group into families exactly as before. Full, unique and PostScript names follow. Nothing else
changes but the description, which says what was changed, so every glyph is drawn as from the
input.
"""

import sys

from fontTools.ttLib import TTFont

FAMILY, UNIQUE, FULL, POSTSCRIPT, DESCRIPTION, TYPOGRAPHIC, WWS = 1, 3, 4, 6, 10, 16, 21
RENAMED = {FAMILY, UNIQUE, FULL, POSTSCRIPT, TYPOGRAPHIC, WWS}
NOTICE = "Changed for Elemra: renamed, and cut down to the characters it shows where its texts are fixed."


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    family, source, target = sys.argv[1:]
    font = TTFont(source)
    names = font["name"]
    old_family = names.getDebugName(FAMILY)
    old_wider = names.getDebugName(TYPOGRAPHIC) or old_family
    if not old_family.startswith(old_wider):
        print(f"{source}: family {old_family!r} is not within {old_wider!r}", file=sys.stderr)
        return 1
    suffix = old_family[len(old_wider):]
    if not family.endswith(suffix):
        print(f"{source}: {family!r} must end in {suffix!r} as {old_family!r} does",
              file=sys.stderr)
        return 1
    wider = family[: len(family) - len(suffix)]
    # Longest first; PostScript names, and some full names, are written without spaces.
    spaced = sorted({(old_family, family), (old_wider, wider)}, key=lambda r: -len(r[0]))
    unspaced = [(old.replace(" ", ""), new.replace(" ", "")) for old, new in spaced]
    for record in names.names:
        if record.nameID in RENAMED:
            text = record.toUnicode()
            for old, new in unspaced if record.nameID == POSTSCRIPT else spaced + unspaced:
                text = text.replace(old, new)
            if old_wider in text or old_wider.replace(" ", "") in text:
                print(f"{source}: name {record.nameID} still says {text!r}", file=sys.stderr)
                return 1
            record.string = text
    names.removeNames(nameID=DESCRIPTION)
    names.setName(NOTICE, DESCRIPTION, 3, 1, 0x409)
    font.save(target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
