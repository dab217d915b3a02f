#!/usr/bin/env python3
"""Whether Xvfb's screen shows a grid picture's vertical lines.

    python3 grid_on_screen.py XVFB_SCREEN_FILE SQUARE

XVFB_SCREEN_FILE is the screen as Xvfb -fbdir keeps it (XWD format, 24 or 32 bits a
pixel). Exits 0 when some row of the screen holds at least ten pixels of the grid
pictures' line colour, each SQUARE pixels from the last: the lines a grid picture
draws down a canvas. Exits 1, saying what it saw, when none does.
"""

import struct
import sys

LINE_COLOUR = (120, 144, 176)  # assets/make_pictures.py
ENOUGH_LINES = 10


def line_columns(path):
    """For each row of the screen, the columns where it shows the line colour."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    colours = fields[19]
    if bits_per_pixel != 32:
        sys.exit(f"{path}: {bits_per_pixel} bits a pixel, not 32")
    red, green, blue = LINE_COLOUR
    # LSBFirst (0): blue, green, red, pad; MSBFirst: pad, red, green, blue.
    pattern, offset = (bytes((blue, green, red)), 0) if byte_order == 0 else (bytes((red, green, blue)), 1)
    start = header_size + 12 * colours
    for y in range(height):
        row = data[start + y * bytes_per_line : start + y * bytes_per_line + 4 * width]
        columns = []
        at = row.find(pattern)
        while at >= 0:
            if at % 4 == offset:
                columns.append(at // 4)
            at = row.find(pattern, at + 1)
        yield y, columns


def main():
    path, square = sys.argv[1], int(sys.argv[2])
    best = (0, None)
    for y, lines in line_columns(path):
        # The longest run of line pixels a square apart.
        run = longest = 1 if lines else 0
        for a, b in zip(lines, lines[1:]):
            run = run + 1 if b - a == square else 1
            longest = max(longest, run)
        if longest > best[0]:
            best = (longest, y)
    if best[0] >= ENOUGH_LINES:
        return 0
    print(f"no grid of {square}-pixel squares on the screen: at most {best[0]} lines "
          f"a square apart in one row (row {best[1]})")
    return 1


if __name__ == "__main__":
    sys.exit(main())
