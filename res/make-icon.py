#!/usr/bin/env python3
"""Writes res/camtune.ico: the application icon, one 24 x 24 image at 24 bits per pixel.

The glyph is a small camera drawn from a few shapes, so the icon can be changed
here and regenerated instead of being edited as a binary:

    res/make-icon.py [output]     (default: camtune.ico beside this script)
"""

import pathlib
import struct
import sys

SIZE = 24

# Colours as (red, green, blue); None is transparent.
BODY = (64, 70, 82)
BODY_EDGE = (28, 31, 38)
RING = (196, 202, 210)
GLASS = (30, 72, 140)
GLINT = (235, 242, 255)
LAMP = (220, 40, 40)


def inside_rounded_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def pixel(x, y):
    """Colour of pixel (x, y), y counted downwards from the top row."""
    # Later shapes lie on top of earlier ones, so test them front to back.
    dx, dy = x - 11.5, y - 13.5
    d2 = dx * dx + dy * dy
    if (x, y) in ((9, 11), (10, 11), (9, 12)):
        return GLINT
    if d2 <= 3.2 ** 2:
        return GLASS
    if d2 <= 5.2 ** 2:
        return RING
    if 18 <= x <= 19 and 8 <= y <= 9:
        return LAMP
    if inside_rounded_rect(x, y, 2, 6, 21, 20, 2):
        if inside_rounded_rect(x, y, 3, 7, 20, 19, 1):
            return BODY
        return BODY_EDGE
    # The viewfinder hump on top of the body.
    if 6 <= x <= 12 and 3 <= y <= 6:
        return BODY_EDGE if x in (6, 12) or y == 3 else BODY
    return None


def icon_bytes():
    # Icon images are bottom-up DIBs: a colour (XOR) bitmap followed by a
    # 1-bit transparency (AND) mask, both with rows padded to 4 bytes, and a
    # header whose height counts both bitmaps.
    colour_rows, mask_rows = [], []
    for y in reversed(range(SIZE)):
        row, bits = bytearray(), 0
        for x in range(SIZE):
            rgb = pixel(x, y)
            if rgb is None:
                row += b"\0\0\0"
                bits |= 1 << (31 - x)
            else:
                row += bytes((rgb[2], rgb[1], rgb[0]))
        colour_rows.append(bytes(row) + b"\0" * (-len(row) % 4))
        mask_rows.append(struct.pack(">I", bits))
    bitmaps = b"".join(colour_rows) + b"".join(mask_rows)

    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 24, 0, len(bitmaps), 0, 0, 0, 0)
    image = header + bitmaps
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 24, len(image), 6 + 16)
    return directory + entry + image


def main():
    default = pathlib.Path(__file__).resolve().parent / "camtune.ico"
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    out.write_bytes(icon_bytes())


if __name__ == "__main__":
    main()
