#!/usr/bin/env python3
"""Draws the scanner's pictures into content/assets/images: the six bufferbloat grade badges
(SVG), the export watermark, the finish modal's banner, the scan modal's grey ring (PNG) and the
DNS step's globe (SVG). Run it again after changing a drawing; its output is kept in the tree."""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
IMAGES = os.path.join(HERE, "..", "content", "assets", "images")


def write_png(path, width, height, rows):
    """rows: one bytearray of width * 4 RGBA bytes per row."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        raw.extend(row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


# --- grade badges -------------------------------------------------------------------------------

# Letter strokes on a 40-unit-high cap line (y 65 to 105), each with its advance width.
LETTERS = {
    "A": (28, "M0 105 L14 65 L28 105 M5.5 91 H22.5"),
    "+": (18, "M1 85 H17 M9 77 V93"),
    "B": (26, "M0 65 V105 M0 65 H13 A10 10 0 0 1 13 85 H0 M0 85 H15 A10 10 0 0 1 15 105 H0"),
    "C": (28, "M28 71 A20 20 0 1 0 28 99"),
    "D": (28, "M0 65 V105 H8 A20 20 0 0 0 8 65 Z"),
    "F": (24, "M24 65 H0 V105 M0 85 H18"),
}
GAP = 6


def grade_svg(grade):
    advance = sum(LETTERS[c][0] for c in grade) + GAP * (len(grade) - 1)
    x = 85 - advance / 2
    paths = []
    for c in grade:
        width, d = LETTERS[c]
        paths.append('<path transform="translate(%.1f 0)" d="%s"/>' % (x, d))
        x += width + GAP
    return """<svg xmlns="http://www.w3.org/2000/svg" width="170" height="170" viewBox="0 0 170 170">
  <defs>
    <linearGradient id="ring" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#EBECED" stop-opacity="0.33"/>
      <stop offset="1" stop-color="#EBECED" stop-opacity="0.03"/>
    </linearGradient>
  </defs>
  <circle cx="85" cy="85" r="85" fill="url(#ring)"/>
  <circle cx="85" cy="85" r="79.5" fill="#111317"/>
  <path d="M3 85 A82 82 0 0 1 167 85" fill="none" stroke="#EBECED" stroke-width="1"/>
  <g fill="none" stroke="#EBECED" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">
    %s
  </g>
</svg>
""" % "\n    ".join(paths)


GRADE_FILES = {"A+": "gradeAplus", "A": "gradeA", "B": "gradeB", "C": "gradeC", "D": "gradeD",
               "F": "gradeF"}

GLOBE_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">
  <g fill="none" stroke="#000000" stroke-width="2.4" stroke-linecap="round">
    <circle cx="18" cy="18" r="14"/>
    <ellipse cx="18" cy="18" rx="6" ry="14"/>
    <path d="M4 18 H32 M6.5 10 H29.5 M6.5 26 H22"/>
  </g>
  <path d="M24 24 L38 29 L31.5 31.5 L29 38 Z" fill="#000000" stroke="#000000" stroke-width="1.5"
        stroke-linejoin="round"/>
</svg>
"""


# --- raster pictures ----------------------------------------------------------------------------

def watermark(path, width=1978, height=2356):
    """Large right-pointing chevrons in a faint slate grey, cut off by the picture's edges."""
    colour = bytes((51, 51, 68, 15))
    centre = height / 2
    slope = 0.85
    # Each chevron: the x of its tip on the centre line, its thickness along x.
    chevrons = [(900, 330), (1620, 330), (2340, 330)]
    rows = []
    for y in range(height):
        row = bytearray(width * 4)
        lean = slope * abs(y + 0.5 - centre)
        for tip, thickness in chevrons:
            start = max(0, int(round(tip - thickness - lean)))
            end = min(width, int(round(tip - lean)))
            if end > start:
                row[start * 4:end * 4] = colour * (end - start)
        rows.append(row)
    write_png(path, width, height, rows)


def ring(path, width, height, outer, thickness, colour):
    cx, cy = width / 2, height / 2
    rows = []
    for y in range(height):
        row = bytearray(width * 4)
        for x in range(width):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            cover = min(1.0, max(0.0, outer - d + 0.5)) * min(1.0, max(0.0, d - (outer - thickness) + 0.5))
            if cover > 0:
                row[x * 4:x * 4 + 4] = bytes((colour[0], colour[1], colour[2], int(255 * cover)))
        rows.append(row)
    write_png(path, width, height, rows)


def banner(path, size=600):
    """Dark ground, a blue glow in the top left, small four-pointed sparkles beside the modal's
    words and a whole speedometer dial in the bottom right corner, below the words; no words."""
    sparkles = [(90, 470, 9), (470, 90, 7), (555, 215, 5), (150, 400, 6), (545, 330, 5),
                (210, 60, 4)]
    dial_x, dial_y, dial_r = 430, 555, 140
    rows = []
    for y in range(size):
        row = bytearray(size * 4)
        for x in range(size):
            r, g, b = 11, 12, 15
            glow = max(0.0, 1 - math.hypot(x, y) / 420) ** 2
            r += 20 * glow
            g += 70 * glow
            b += 190 * glow
            # The dial: a thick arc with ticks and a needle.
            d = math.hypot(x - dial_x, y - dial_y)
            angle = math.atan2(dial_y - y, dial_x - x)
            if dial_r - 26 <= d <= dial_r and 0 <= angle <= math.pi:
                share = angle / math.pi
                r, g, b = r + 40 + 60 * share, g + 45, b + 70 + 60 * (1 - share)
            elif dial_r - 50 <= d <= dial_r - 34 and 0 <= angle <= math.pi:
                if (math.degrees(angle) % 15) < 3:
                    r, g, b = r + 90, g + 95, b + 110
            needle = abs((y - dial_y) * math.cos(2.3) - (x - dial_x) * math.sin(2.3)) if d < dial_r - 45 else 99
            if needle < 3 and (x - dial_x) * math.cos(2.3) + (y - dial_y) * math.sin(2.3) < 0:
                r, g, b = 235, 64, 70
            for sx, sy, s in sparkles:
                dx, dy = abs(x - sx), abs(y - sy)
                if dx * dy < s * 0.9 and dx < s * 2.2 and dy < s * 2.2:
                    r, g, b = r + 180, g + 180, b + 190
            row[x * 4:x * 4 + 4] = bytes((min(255, int(r)), min(255, int(g)), min(255, int(b)), 255))
        rows.append(row)
    write_png(path, size, size, rows)


def main():
    diagnostics = os.path.join(IMAGES, "diagnostics")
    os.makedirs(diagnostics, exist_ok=True)
    for grade, name in GRADE_FILES.items():
        with open(os.path.join(diagnostics, name + ".svg"), "w") as out:
            out.write(grade_svg(grade))
    with open(os.path.join(IMAGES, "icons", "pointer-globe.svg"), "w") as out:
        out.write(GLOBE_SVG)
    ring(os.path.join(IMAGES, "loading-gray-fail.png"), 48, 49, 22.5, 2.5, (49, 55, 65))
    watermark(os.path.join(diagnostics, "watermark-scanner.png"))
    banner(os.path.join(diagnostics, "finishModalBanner.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
