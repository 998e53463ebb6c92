#!/usr/bin/python3
"""Draws the program's two Braille TrueType fonts.

"Ponctil View 24" shows each cell of the Braille Patterns block (U+2800-U+283F) with its
raised dots and, as small marks, the positions that are not raised, for reading on screen.
"Ponctil Embo 24" shows the raised dots only, for embossing; its blank cell is empty.

Both are made for medicine-packaging Braille set at 24 points with 28.35-point line spacing:
at 24 points the cell advance is 6.0 mm, the dot pitch 2.5 mm across and down, a raised dot
1.5 mm wide, and a line 10.0 mm high.

The output is byte-for-byte the same at every run (fixed timestamps, no run-dependent data).
"""

import argparse
import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import timestampFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen

# 24 points are 127/15 mm; with 2032 units to the em one millimetre is exactly 240 units.
UNITS_PER_EM = 2032
MM = 240

ADVANCE = 6 * MM  # 1440: the cell advance
PITCH = 2.5 * MM  # 600: the distance between dot centres, across and down
DOT_RADIUS = 0.75 * MM  # a raised dot is 1.5 mm wide
MARK_RADIUS = 0.25 * MM  # the View font's mark of a position that is not raised
ASCENT = 7.5 * MM  # the line is 10 mm: 7.5 above the baseline and 2.5 below
DESCENT = 2.5 * MM

# Dot centres: dots 1-2-3 down the left column, 4-5-6 down the right one; the middle row
# sits in the middle of the line.
COLUMNS = (ADVANCE / 2 - PITCH / 2, ADVANCE / 2 + PITCH / 2)
MIDDLE = (ASCENT - DESCENT) / 2
ROWS = (MIDDLE + PITCH, MIDDLE, MIDDLE - PITCH)
DOT_CENTRES = [(COLUMNS[dot // 3], ROWS[dot % 3]) for dot in range(6)]  # dot n+1 has bit 1<<n

FIRST_CELL = 0x2800
CELL_COUNT = 64

TIMESTAMP = timestampFromString("Sat Dec 12 00:00:00 2026")
VERSION = "2.11"

FONTS = {
    "Ponctil View 24": {"postscript": "PonctilView24", "marks": True},
    "Ponctil Embo 24": {"postscript": "PonctilEmbo24", "marks": False},
}


def circle(pen, centre_x, centre_y, radius, segments=16):
    """A closed clockwise contour of quadratic arcs: on-curve points on the circle, each arc's
    control point where the tangents at its two ends meet."""
    outer = radius / math.cos(math.pi / segments)

    def point(angle, distance):
        return (round(centre_x + distance * math.cos(angle)),
                round(centre_y + distance * math.sin(angle)))

    step = -2 * math.pi / segments
    pen.moveTo(point(0, radius))
    for k in range(segments):
        pen.qCurveTo(point((k + 0.5) * step, outer), point((k + 1) * step, radius))
    pen.closePath()


def cell_glyph(bits, marks):
    pen = TTGlyphPen(None)
    for dot, (x, y) in enumerate(DOT_CENTRES):
        if bits & (1 << dot):
            circle(pen, x, y, DOT_RADIUS)
        elif marks:
            circle(pen, x, y, MARK_RADIUS)
    return pen.glyph()


def empty_glyph():
    return TTGlyphPen(None).glyph()


def build(family, postscript, marks):
    names = [".notdef", "space"] + ["uni%04X" % (FIRST_CELL + n) for n in range(CELL_COUNT)]
    glyphs = {".notdef": empty_glyph(), "space": empty_glyph()}
    cmap = {0x20: "space", 0xA0: "space"}
    for n in range(CELL_COUNT):
        name = "uni%04X" % (FIRST_CELL + n)
        glyphs[name] = cell_glyph(n, marks)
        cmap[FIRST_CELL + n] = name

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupHead(unitsPerEm=UNITS_PER_EM, created=TIMESTAMP, modified=TIMESTAMP,
                      fontRevision=float(VERSION))
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    glyf = builder.font["glyf"]
    metrics = {}
    for name in names:
        glyph = glyf[name]
        left = glyph.xMin if glyph.numberOfContours else 0
        metrics[name] = (ADVANCE, left)
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=int(ASCENT), descent=-int(DESCENT), lineGap=0)
    builder.setupNameTable({
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": "Punctavo Medica: %s: %s" % (family, VERSION),
        "fullName": family,
        "psName": postscript,
        "version": "Version %s" % VERSION,
        "typographicFamily": family,
        "typographicSubfamily": "Regular",
    })
    builder.setupOS2(
        version=4,
        sTypoAscender=int(ASCENT), sTypoDescender=-int(DESCENT), sTypoLineGap=0,
        usWinAscent=int(ASCENT), usWinDescent=int(DESCENT),
        fsType=0,  # installable embedding
        fsSelection=0x40 | 0x80,  # regular, use the typographic metrics
        achVendID="PNCT", usWeightClass=400, usWidthClass=5,
        ulUnicodeRange1=1, ulUnicodeRange2=0, ulUnicodeRange3=1 << (82 - 64),  # Braille
        ulUnicodeRange4=0, ulCodePageRange1=1, ulCodePageRange2=0,
    )
    builder.setupPost(isFixedPitch=1)
    builder.setupMaxp()
    return builder.font


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True, help="folder that receives the two files")
    arguments = parser.parse_args()
    os.makedirs(arguments.output, exist_ok=True)
    for family, settings in FONTS.items():
        font = build(family, settings["postscript"], settings["marks"])
        path = os.path.join(arguments.output, family + ".ttf")
        temporary = path + ".tmp"
        font.save(temporary)
        os.replace(temporary, path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
