#!/usr/bin/env python3
# Cuts the page's font out of IPAPGothic: only the glyphs of the listed characters,
# as WOFF2, under a name of its own (the font's licence lets a derived font carry
# neither the original's name nor its file name), byte for byte the same each build.
"""Usage: subset-font.py FONT CHARACTERS OUTPUT

FONT is the TrueType font, CHARACTERS a UTF-8 file of the characters to keep
(font-characters.py), OUTPUT the WOFF2 file. Fails when the font lacks one of
the characters, rather than leave the page to draw it in some other face."""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "hex2ascii Gothic"
POSTSCRIPT_NAME = "hex2asciiGothic"


def Options():
    options = subset.Options()
    options.flavor = "woff2"
    # The original's modification time stays, so that two builds give the same bytes.
    options.recalc_timestamp = False
    # Horizontal text with no kerning: IPAPGothic's substitutions are vertical and
    # alternative forms, which the page never asks for, so no layout table stays,
    # nor the vertical metrics.
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "vhea", "vmtx"]
    # No hinting instructions: where the page needs this font (the systems without
    # "ＭＳ Ｐゴシック"), browsers draw with their own light hinting or none; the
    # instructions would be a third of the file.
    options.hinting = False
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.name_languages = ["*"]
    return options


def Rename(font):
    # Copyright, version and licence records stay as they are.
    names = {1: FAMILY, 3: f"{FAMILY} {font['name'].getDebugName(5)}", 4: FAMILY, 6: POSTSCRIPT_NAME}
    for record in font["name"].names:
        if record.nameID in names:
            record.string = names[record.nameID]


def main(arguments):
    if len(arguments) != 3:
        sys.exit(__doc__)
    fontPath, charactersPath, output = arguments
    with open(charactersPath, encoding="utf-8") as file:
        characters = file.read()
    options = Options()
    font = subset.load_font(fontPath, options)
    cmap = font.getBestCmap()
    missing = [character for character in characters if ord(character) not in cmap]
    if missing:
        sys.exit(f"{fontPath} has no glyph for " + " ".join(f"U+{ord(c):04X}" for c in missing))
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(character) for character in characters])
    subsetter.subset(font)
    Rename(font)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    main(sys.argv[1:])
