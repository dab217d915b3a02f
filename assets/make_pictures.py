#!/usr/bin/env python3
"""Regenerate miltan's raster pictures.

    python3 make_pictures.py [OUTPUT_FOLDER]

Writes into OUTPUT_FOLDER (default: the folder holding this script):

  aaa.gif      1 cm grid for the canvas background, 50 px squares
  bbb.gif      1 cm grid for the canvas background, 40 px squares
  ccc.gif      1 cm grid for the canvas background, 32 px squares
  imgicon1.png 32 x 32 blue arrow mouse cursor (RGBA)

Only the Python 3 standard library is used: the GIF (LZW) and PNG
(zlib) encoders live in this file.  After writing, every GIF is read
back with an independent little decoder and compared with the picture
that was meant to be written, and the grid line positions are counted.
"""

import os
import struct
import sys
import time
import zlib

# ---------------------------------------------------------------------------
# Grid pictures
# ---------------------------------------------------------------------------

# (file name, square size in pixels)
GRIDS = (("aaa.gif", 50), ("bbb.gif", 40), ("ccc.gif", 32))

# The pictures must cover at least a 4K screen.
MIN_WIDTH = 3840
MIN_HEIGHT = 2160

PAPER_COLOUR = (255, 255, 255)   # white paper
# Blue-grey at 3.3:1 against the paper: counting squares is the lesson, so the lines
# must be plain to every pupil, while the darker shapes still stand out above them.
LINE_COLOUR = (120, 144, 176)


def grid_size(square):
    """Picture size: the smallest whole number of squares covering 4K."""
    w = -(-MIN_WIDTH // square) * square
    h = -(-MIN_HEIGHT // square) * square
    return w, h


def grid_pixels(square):
    """Palette indices (0 = paper, 1 = line) of a grid picture, row by row.

    Lines are one pixel wide at x = 0, N, 2N, ... and y = 0, N, 2N, ...
    """
    w, h = grid_size(square)
    line_row = b"\x01" * w
    cell = b"\x01" + b"\x00" * (square - 1)
    plain_row = (cell * (w // square + 1))[:w]
    rows = [line_row if y % square == 0 else plain_row for y in range(h)]
    return w, h, b"".join(rows)


# ---------------------------------------------------------------------------
# GIF writer (GIF89a, global colour table, variable-length LZW)
# ---------------------------------------------------------------------------

def lzw_encode(indices, min_code_size):
    """LZW-compress palette indices the GIF way; returns the raw code stream.

    Codes start at min_code_size + 1 bits and grow up to 12 bits.  When the
    table is full a clear code is sent and the table starts again.
    """
    clear = 1 << min_code_size
    eoi = clear + 1

    out = bytearray()
    acc = 0        # bit accumulator (LSB first, as GIF wants it)
    nbits = 0

    def reset():
        return {}, eoi + 1, min_code_size + 1

    # Table keys are (prefix_code << 8) | next_index, values are codes.
    # Single-index strings are the codes 0 .. clear-1 themselves.
    table, next_code, code_size = reset()

    # emit the leading clear code
    acc |= clear << nbits
    nbits += code_size

    it = iter(indices)
    try:
        w = next(it)
    except StopIteration:
        w = None

    if w is not None:
        get = table.get
        for c in it:
            k = (w << 8) | c
            v = get(k)
            if v is not None:
                w = v
                continue
            # output the code for the longest known string
            acc |= w << nbits
            nbits += code_size
            if nbits >= 32:
                out += (acc & 0xFFFFFFFF).to_bytes(4, "little")
                acc >>= 32
                nbits -= 32
            if next_code < 4096:
                table[k] = next_code
                # The reader adds each entry one code later than we do, so
                # widen only once the code just added no longer fits.
                if next_code == (1 << code_size) and code_size < 12:
                    code_size += 1
                next_code += 1
            else:
                acc |= clear << nbits
                nbits += code_size
                table, next_code, code_size = reset()
                get = table.get
            w = c
        acc |= w << nbits
        nbits += code_size

    acc |= eoi << nbits
    nbits += code_size
    while nbits > 0:
        out.append(acc & 0xFF)
        acc >>= 8
        nbits -= 8
    return bytes(out)


def write_gif(path, width, height, palette, indices):
    """Write a single-image GIF89a with a global colour table."""
    # the colour table holds 2**(n+1) entries
    n = 0
    while (2 << n) < len(palette):
        n += 1
    table_len = 2 << n
    colours = list(palette) + [(0, 0, 0)] * (table_len - len(palette))
    min_code_size = max(2, n + 1)

    data = lzw_encode(indices, min_code_size)

    parts = [b"GIF89a",
             struct.pack("<HHBBB", width, height, 0x80 | (n << 4) | n, 0, 0),
             b"".join(bytes(c) for c in colours),
             # image descriptor: whole screen, no local table, not interlaced
             b"\x2c", struct.pack("<HHHHB", 0, 0, width, height, 0),
             bytes([min_code_size])]
    # data sub-blocks of at most 255 bytes
    blocks = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        blocks.append(len(chunk))
        blocks += chunk
    blocks.append(0)
    parts.append(bytes(blocks))
    parts.append(b"\x3b")
    with open(path, "wb") as f:
        f.write(b"".join(parts))


# ---------------------------------------------------------------------------
# GIF reader used for the self-check (written separately from the encoder)
# ---------------------------------------------------------------------------

def read_gif(path):
    """Return (width, height, palette, indices) of a one-image GIF."""
    with open(path, "rb") as f:
        buf = f.read()
    if buf[:6] not in (b"GIF87a", b"GIF89a"):
        raise ValueError("%s: not a GIF" % path)
    sw, sh, flags, _bg, _aspect = struct.unpack_from("<HHBBB", buf, 6)
    pos = 13
    palette = []
    if flags & 0x80:
        count = 2 << (flags & 7)
        palette = [tuple(buf[pos + 3 * i:pos + 3 * i + 3]) for i in range(count)]
        pos += 3 * count
    while True:
        tag = buf[pos]
        pos += 1
        if tag == 0x21:                       # extension: skip it
            pos += 1
            while buf[pos]:
                pos += buf[pos] + 1
            pos += 1
        elif tag == 0x2C:                     # image
            _x, _y, w, h, iflags = struct.unpack_from("<HHHHB", buf, pos)
            pos += 9
            if iflags & 0x80:
                raise ValueError("local colour tables are not expected")
            min_code_size = buf[pos]
            pos += 1
            data = bytearray()
            while buf[pos]:
                n = buf[pos]
                data += buf[pos + 1:pos + 1 + n]
                pos += n + 1
            pixels = lzw_decode(bytes(data), min_code_size, w * h)
            if (w, h) != (sw, sh):
                raise ValueError("image and screen sizes differ")
            return w, h, palette, pixels
        else:
            raise ValueError("unexpected block 0x%02x" % tag)


def lzw_decode(data, min_code_size, expected):
    clear = 1 << min_code_size
    eoi = clear + 1
    pos = 0
    acc = 0
    nbits = 0
    out = bytearray()
    strings = [bytes([i]) for i in range(clear)] + [b"", b""]
    size = min_code_size + 1
    prev = None
    while True:
        while nbits < size:
            if pos >= len(data):
                raise ValueError("code stream ended without an end code")
            acc |= data[pos] << nbits
            pos += 1
            nbits += 8
        code = acc & ((1 << size) - 1)
        acc >>= size
        nbits -= size
        if code == clear:
            strings = [bytes([i]) for i in range(clear)] + [b"", b""]
            size = min_code_size + 1
            prev = None
            continue
        if code == eoi:
            break
        if prev is None:
            entry = strings[code]
        else:
            if code < len(strings):
                entry = strings[code]
                new = prev + entry[:1]
            elif code == len(strings):
                new = prev + prev[:1]
                entry = new
            else:
                raise ValueError("bad LZW code %d" % code)
            if len(strings) < 4096:
                strings.append(new)
                if len(strings) == (1 << size) and size < 12:
                    size += 1
        out += entry
        prev = entry
    if len(out) != expected:
        raise ValueError("decoded %d pixels, expected %d" % (len(out), expected))
    return bytes(out)


def line_positions(values, line_index):
    return [i for i, v in enumerate(values) if v == line_index]


def check_grid(path, square):
    w, h, palette, pixels = read_gif(path)
    ew, eh, expected = grid_pixels(square)
    if (w, h) != (ew, eh):
        raise ValueError("%s: size %dx%d, expected %dx%d" % (path, w, h, ew, eh))
    if pixels != expected:
        raise ValueError("%s: pixels differ from the intended grid" % path)
    if palette[0] != PAPER_COLOUR or palette[1] != LINE_COLOUR:
        raise ValueError("%s: unexpected colours" % path)
    # Count grid lines on a row between lines and on a column between lines.
    row = pixels[w * (square // 2):w * (square // 2 + 1)]
    col = pixels[square // 2::w]
    xs = line_positions(row, 1)
    ys = line_positions(col, 1)
    if xs != list(range(0, w, square)) or ys != list(range(0, h, square)):
        raise ValueError("%s: grid lines are not every %d px" % (path, square))
    steps = {b - a for a, b in zip(xs, xs[1:])} | {b - a for a, b in zip(ys, ys[1:])}
    return w, h, len(xs), len(ys), steps


# ---------------------------------------------------------------------------
# PNG writer
# ---------------------------------------------------------------------------

def write_png_rgba(path, width, height, rgba_rows):
    """rgba_rows: list of rows, each a list of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in rgba_rows:
        raw.append(0)                         # filter: none
        for px in row:
            raw += bytes(px)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
           chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(png)


def read_png_size(path):
    with open(path, "rb") as f:
        head = f.read(33)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("%s: not a PNG" % path)
    return struct.unpack(">II", head[16:24])


# ---------------------------------------------------------------------------
# Arrow cursor
# ---------------------------------------------------------------------------

CURSOR_SIZE = 32

# The arrow, drawn pixel by pixel: '#' outline, 'b' blue body, blank is
# transparent.  The tip (top-left pixel) is the hot spot (0, 0).  Shading
# and the drop shadow are worked out from this drawing.
ARROW = """
#
##
#b#
#bb#
#bbb#
#bbbb#
#bbbbb#
#bbbbbb#
#bbbbbbb#
#bbbbbbbb#
#bbbbbbbbb#
#bbbbbbbbbb#
#bbbbbbbbbbb#
#bbbbbbbbbbbb#
#bbbbbbbbbbbbb#
#bbbbbb########
#bbbbbbb#
#bbb##bbb#
#bb# #bbb#
#b#   #bbb#
##    #bbb#
#      #bbb#
       #bbb#
        #bbb#
        #bbb#
         ###
"""

TRANSPARENT = (0, 0, 0, 0)
OUTLINE = (14, 26, 76, 255)        # dark navy
BLUE_LIGHT = (140, 196, 255, 255)  # highlight along the left edge
BLUE_TOP = (70, 150, 250, 255)     # upper part of the body
BLUE = (40, 118, 236, 255)         # lower part of the body
BLUE_DARK = (22, 80, 190, 255)     # shade along the lower right
SHADOW = (60, 60, 60, 120)         # soft grey drop shadow
SHADOW_OFFSET = 2


def cursor_pixels():
    size = CURSOR_SIZE
    outline, body = set(), set()
    for y, line in enumerate(ARROW.strip("\n").split("\n")):
        for x, ch in enumerate(line):
            if ch == "#":
                outline.add((x, y))
            elif ch == "b":
                body.add((x, y))
    shape = outline | body

    rows = [[TRANSPARENT] * size for _ in range(size)]
    for (x, y) in shape:
        sx, sy = x + SHADOW_OFFSET, y + SHADOW_OFFSET
        if sx < size and sy < size and (sx, sy) not in shape:
            rows[sy][sx] = SHADOW
    for (x, y) in body:
        if (x - 1, y) in outline:
            colour = BLUE_LIGHT
        elif y >= 14 and ((x + 1, y) in outline or (x, y + 1) in outline):
            colour = BLUE_DARK
        elif y < 9:
            colour = BLUE_TOP
        else:
            colour = BLUE
        rows[y][x] = colour
    for (x, y) in outline:
        rows[y][x] = OUTLINE
    return rows


# ---------------------------------------------------------------------------

def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = os.path.abspath(argv[1]) if len(argv) > 1 else here
    os.makedirs(out_dir, exist_ok=True)
    start = time.time()
    written = []

    palette = [PAPER_COLOUR, LINE_COLOUR]
    for name, square in GRIDS:
        w, h, pixels = grid_pixels(square)
        path = os.path.join(out_dir, name)
        write_gif(path, w, h, palette, pixels)
        written.append((name, path, "%dx%d grid, %d px squares" % (w, h, square)))

    rows = cursor_pixels()
    path = os.path.join(out_dir, "imgicon1.png")
    write_png_rgba(path, CURSOR_SIZE, CURSOR_SIZE, rows)
    colours = {px for row in rows for px in row}
    written.append(("imgicon1.png", path, "%dx%d arrow cursor, %d colours"
                    % (CURSOR_SIZE, CURSOR_SIZE, len(colours))))
    if len(colours) > 16:
        raise SystemExit("cursor uses more than 16 colours")
    if rows[0][0][3] != 255:
        raise SystemExit("cursor tip is not at (0, 0)")

    # --- read everything back ---
    for name, square in GRIDS:
        path = os.path.join(out_dir, name)
        with open(path, "rb") as f:
            head = f.read(10)
        hw, hh = struct.unpack("<HH", head[6:10])
        w, h, nx, ny, steps = check_grid(path, square)
        if (hw, hh) != (w, h):
            raise SystemExit("%s: header size differs from image size" % name)
        print("check %s: header %dx%d, decoded OK, %d vertical and %d horizontal"
              " lines, spacing %s px" % (name, hw, hh, nx, ny,
                                         ",".join(str(s) for s in sorted(steps))))
    pw, ph = read_png_size(os.path.join(out_dir, "imgicon1.png"))
    if (pw, ph) != (CURSOR_SIZE, CURSOR_SIZE):
        raise SystemExit("imgicon1.png has the wrong size")
    print("check imgicon1.png: %dx%d" % (pw, ph))

    for name, path, what in written:
        print("wrote %-13s %8d bytes  %s" % (name, os.path.getsize(path), what))
    print("done in %.1f s" % (time.time() - start))


if __name__ == "__main__":
    main(sys.argv)
