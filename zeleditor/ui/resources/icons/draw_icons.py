#!/usr/bin/env python3
"""Draws the editor's toolbar and window icons as PNG files (24x24, 32x32).

Plain Python with no imaging library: shapes are filled on a 4x grid and
averaged down, which smooths their edges. Run it from any folder; it writes
next to itself.
"""
import math
import os
import struct
import zlib

SS = 4  # samples per pixel on each axis


class Canvas:
    def __init__(self, size):
        self.size = size
        n = size * SS
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * n for _ in range(n)]

    def _blend(self, x, y, colour):
        r, g, b, a = colour
        dr, dg, db, da = self.px[y][x]
        out_a = a + da * (1 - a)
        if out_a == 0:
            return
        mix = lambda s, d: (s * a + d * da * (1 - a)) / out_a
        self.px[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), out_a)

    def fill(self, inside, colour):
        n = self.size * SS
        for y in range(n):
            fy = (y + 0.5) / SS
            for x in range(n):
                if inside((x + 0.5) / SS, fy):
                    self._blend(x, y, colour)

    def rect(self, x0, y0, x1, y1, colour):
        self.fill(lambda x, y: x0 <= x < x1 and y0 <= y < y1, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, colour)

    def polygon(self, points, colour):
        def inside(x, y):
            hit = False
            j = len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        self.fill(inside, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)

    def png(self, path):
        n = self.size
        rows = []
        for y in range(n):
            row = bytearray([0])
            for x in range(n):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SS):
                    for sx in range(SS):
                        r, g, b, a = self.px[y * SS + sy][x * SS + sx]
                        acc[0] += r * a; acc[1] += g * a; acc[2] += b * a; acc[3] += a
                a = acc[3] / (SS * SS)
                if acc[3] > 0:
                    row += bytes(round(c / acc[3] * 255) for c in acc[:3])
                else:
                    row += bytes(3)
                row.append(round(a * 255))
            rows.append(bytes(row))
        chunk = lambda tag, data: struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
        header = struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0)
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                    + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def rgb(hexcode, a=1.0):
    return tuple(int(hexcode[i:i + 2], 16) / 255 for i in (0, 2, 4)) + (a,)


DARK = rgb("2e3436")
BOX = rgb("555753")
GREEN = rgb("4e9a06")
RED = rgb("cc0000")
BLUE = rgb("3465a4")
LIGHT = rgb("eeeeec")
YELLOW = rgb("edd400")


def open_icon(c):
    c.polygon([(2, 6), (9, 6), (11, 8), (21, 8), (21, 20), (2, 20)], rgb("c4a000"))
    c.polygon([(4, 11), (23, 11), (20, 20), (2, 20)], YELLOW)


def save_icon(c):
    c.rect(3, 3, 21, 21, BLUE)
    c.rect(6, 3, 17, 10, LIGHT)
    c.rect(13, 4, 15, 9, BLUE)
    c.rect(6, 13, 18, 21, DARK)


def stb(c):
    c.rect(2, 15, 22, 21, BOX)
    c.rect(4, 17, 8, 18, GREEN)
    c.rect(15, 17, 20, 19, DARK)


def upload_icon(c):
    stb(c)
    c.line(12, 13, 12, 5, 3, GREEN)
    c.polygon([(6, 7), (12, 1), (18, 7)], GREEN)


def download_icon(c):
    stb(c)
    c.line(12, 1, 12, 9, 3, RED)
    c.polygon([(6, 8), (18, 8), (12, 14)], RED)


def satellite_icon(c):
    c.line(4, 20, 20, 4, 2, DARK)
    c.polygon([(1, 13), (7, 7), (11, 11), (5, 17)], BLUE)
    c.polygon([(13, 1), (19, 7), (23, 3), (21, 1)], BLUE)
    c.polygon([(13, 11), (17, 7), (23, 11), (19, 15)], BLUE)
    c.rect(9, 9, 15, 15, rgb("babdb6"))
    c.line(9, 9, 15, 15, 1, DARK)


def tv_icon(c):
    c.rect(1, 3, 23, 18, DARK)
    c.rect(3, 5, 21, 16, rgb("729fcf"))
    c.rect(10, 18, 14, 20, DARK)
    c.rect(6, 20, 18, 22, DARK)


def radio_icon(c):
    c.line(6, 10, 18, 2, 1.5, DARK)
    c.rect(1, 9, 23, 22, rgb("8f5902"))
    c.ellipse(8, 15.5, 4.5, 4.5, DARK)
    c.ellipse(8, 15.5, 2, 2, rgb("babdb6"))
    c.rect(15, 12, 21, 14, YELLOW)
    c.rect(15, 17, 21, 19, LIGHT)


def about_icon(c):
    c.ellipse(12, 12, 10.5, 10.5, BLUE)
    c.ellipse(12, 6.5, 1.8, 1.8, LIGHT)
    c.rect(10.5, 10, 13.5, 19, LIGHT)


def app_icon(c):
    c.ellipse(16, 16, 15.5, 15.5, BLUE)
    c.polygon([(6, 12), (20, 26), (14, 28), (6, 22), (4, 16)], LIGHT)
    c.line(13, 19, 24, 8, 2, LIGHT)
    c.ellipse(25, 7, 3, 3, YELLOW)


ICONS = {
    "open.png": (24, open_icon), "save.png": (24, save_icon),
    "upload.png": (24, upload_icon), "download.png": (24, download_icon),
    "satellite.png": (24, satellite_icon), "tv.png": (24, tv_icon),
    "radio.png": (24, radio_icon), "about.png": (24, about_icon),
    "zeleditor.png": (32, app_icon),
}

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (size, draw) in ICONS.items():
        canvas = Canvas(size)
        draw(canvas)
        canvas.png(os.path.join(here, name))
