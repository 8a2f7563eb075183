#!/usr/bin/env python3
"""Renders the programs' icons for the hicolor theme at the usual sizes.

The editor's icon is drawn again at every size from its drawing in
zeleditor/ui/resources/icons/draw_icons.py; Tarnix's is scaled down from its
256x256 picture with an area average. Plain Python, no imaging library; the
output is the same bytes on every run. Writes hicolor/NxN/apps/ next to
itself.
"""
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # leave no cache beside the drawing

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "zeleditor", "ui", "resources", "icons"))
import draw_icons  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)
EDITOR_UNITS = 32  # the editor's drawing is laid out on a 32x32 grid
EDITOR_ID = "org.zeleditor.Editor"
TARNIX_ID = "org.zeleditor.Tarnix"
TARNIX_PICTURE = os.path.join(ROOT, "tarnix", "gui", "resources", "tarnix.png")


class ScaledCanvas(draw_icons.Canvas):
    """A canvas of size pixels that takes coordinates on a units grid."""

    def __init__(self, size, units):
        super().__init__(size)
        self.scale = units / size

    def fill(self, inside, colour):
        k = self.scale
        super().fill(lambda x, y: inside(x * k, y * k), colour)


def read_rgba_png(path):
    """Pixels of an 8-bit RGBA, non-interlaced PNG as rows of (r, g, b, a)."""
    data = open(path, "rb").read()
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if (depth, colour_type, interlace) != (8, 6, 0):
        raise SystemExit(f"{path}: only 8-bit RGBA without interlace is read")
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, up_left = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                near = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + near) & 255
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        prev = line
    return rows


def coverage(source, target):
    """For each target cell, the (source index, weight) pairs it covers."""
    k = source / target
    cells = []
    for t in range(target):
        lo, hi = t * k, (t + 1) * k
        cells.append([(s, min(hi, s + 1) - max(lo, s)) for s in range(int(lo), min(source, int(hi) + 1))
                      if min(hi, s + 1) > max(lo, s)])
    return cells


def scaled_canvas(rows, size):
    """An area average of the picture at size pixels, colours weighted by alpha."""
    canvas = draw_icons.Canvas(size)
    cover = coverage(len(rows), size)
    for ty, ys in enumerate(cover):
        for tx, xs in enumerate(cover):
            acc, total = [0.0] * 4, 0.0
            for sy, wy in ys:
                for sx, wx in xs:
                    r, g, b, a = rows[sy][sx]
                    w = wy * wx
                    weight = w * a / 255
                    acc[0] += r * weight; acc[1] += g * weight; acc[2] += b * weight; acc[3] += weight
                    total += w
            pixel = (acc[0] / acc[3] / 255, acc[1] / acc[3] / 255, acc[2] / acc[3] / 255, acc[3] / total) \
                if acc[3] > 0 else (0.0, 0.0, 0.0, 0.0)
            # Canvas keeps draw_icons.SS samples per pixel: fill them all alike.
            for sy in range(draw_icons.SS):
                for sx in range(draw_icons.SS):
                    canvas.px[ty * draw_icons.SS + sy][tx * draw_icons.SS + sx] = pixel
    return canvas


def main():
    tarnix = read_rgba_png(TARNIX_PICTURE)
    for size in SIZES:
        folder = os.path.join(HERE, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        editor = ScaledCanvas(size, EDITOR_UNITS)
        draw_icons.app_icon(editor)
        editor.png(os.path.join(folder, EDITOR_ID + ".png"))
        scaled_canvas(tarnix, size).png(os.path.join(folder, TARNIX_ID + ".png"))


if __name__ == "__main__":
    main()
