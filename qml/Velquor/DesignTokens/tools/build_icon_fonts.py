#!/usr/bin/python3
"""Builds our own icon fonts with FontForge: "Velquor Icons" (the kit's, the shell's and the
tutorial's glyphs), "Velquor Icons Solid" (glyphs of the solid family at code points that are
the kit's too) and "Placeholder Icon".

Usage: /usr/bin/python3 tools/build_icon_fonts.py   (needs Debian's python3-fontforge)
   or: fontforge -lang=py -script tools/build_icon_fonts.py   (fontforge-nox alone)
Writes fonts/Velquor Icons-Regular-400.otf, fonts/Velquor Icons Solid-Regular-400.otf and
fonts/PlaceholderIcon.otf. The glyphs are plain
geometric marks drawn here; the fonts are committed, so the build never runs this.
"""
import math
import os

import fontforge

HERE = os.path.dirname(os.path.abspath(__file__))
FONTS = os.path.join(os.path.dirname(HERE), "fonts")
K = 0.5523  # cubic Bezier handle length of a quarter circle


def circle(pen, cx, cy, r, clockwise=False):
    pts = [(cx + r, cy), (cx, cy + r), (cx - r, cy), (cx, cy - r)]
    if clockwise:
        pts = pts[::-1]
    pen.moveTo(pts[0])
    for i in range(4):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % 4]
        # tangent handles: rotate the radius vector by 90 degrees in the drawing direction
        d = -1 if clockwise else 1
        c0 = (x0 - d * (y0 - cy) * K, y0 + d * (x0 - cx) * K)
        c1 = (x1 + d * (y1 - cy) * K, y1 - d * (x1 - cx) * K)
        pen.curveTo(c0, c1, (x1, y1))
    pen.closePath()


def ring(pen, cx, cy, r, w):
    circle(pen, cx, cy, r)
    circle(pen, cx, cy, r - w, clockwise=True)


def poly(pen, pts):
    pen.moveTo(pts[0])
    for p in pts[1:]:
        pen.lineTo(p)
    pen.closePath()


def rect(pen, x0, y0, x1, y1):
    poly(pen, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def frame(pen, x0, y0, x1, y1, w):
    rect(pen, x0, y0, x1, y1)
    poly(pen, [(x0 + w, y0 + w), (x0 + w, y1 - w), (x1 - w, y1 - w), (x1 - w, y0 + w)])


def bar(pen, x0, y0, x1, y1, w):
    """A straight stroke of width w from (x0, y0) to (x1, y1)."""
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length * w / 2, (x1 - x0) / length * w / 2
    poly(pen, [(x0 + nx, y0 + ny), (x0 - nx, y0 - ny), (x1 - nx, y1 - ny), (x1 + nx, y1 + ny)])


def star(pen, cx, cy, r):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    poly(pen, pts)


def globe(pen):
    ring(pen, 440, 375, 320, 60)
    bar(pen, 140, 375, 740, 375, 50)
    bar(pen, 440, 75, 440, 675, 50)


# Kit glyphs (em 1000, baseline 0, drawing area about 0..875 high).
def g_auto_start(pen):
    ring(pen, 500, 375, 400, 70)
    poly(pen, [(410, 205), (410, 545), (660, 375)])


def g_book_circle_question(pen):
    frame(pen, 100, 0, 640, 750, 70)
    bar(pen, 220, 560, 520, 560, 50)
    circle(pen, 720, 180, 200)


def g_circle_wifi_slash(pen):
    ring(pen, 500, 375, 400, 70)
    circle(pen, 500, 200, 60)
    bar(pen, 260, 120, 740, 630, 70)


def g_dayspark(pen):
    star(pen, 500, 400, 420)


def g_dice_d10_user(pen):
    poly(pen, [(450, 800), (850, 420), (450, 0), (50, 420)])
    circle(pen, 800, 160, 140)


def g_globe_circle_arrow_down(pen):
    globe(pen)
    poly(pen, [(640, 220), (960, 220), (800, 0)])


def g_globe_circle_arrow_up(pen):
    globe(pen)
    poly(pen, [(640, 0), (960, 0), (800, 220)])


def g_globe_slash(pen):
    globe(pen)
    bar(pen, 120, 40, 760, 710, 70)


def g_line_circle(pen):
    bar(pen, 50, 375, 950, 375, 70)
    circle(pen, 500, 375, 180)


def g_line_star(pen):
    bar(pen, 50, 375, 950, 375, 70)
    star(pen, 500, 375, 260)


def g_logo_discord(pen):
    poly(pen, [(100, 150), (200, 650), (800, 650), (900, 150), (650, 80), (350, 80)])


def g_logo_velquor(pen):
    poly(pen, [(80, 750), (260, 750), (500, 210), (740, 750), (920, 750), (590, 0), (410, 0)])


def g_message_star(pen):
    frame(pen, 60, 150, 940, 800, 70)
    poly(pen, [(200, 160), (200, 0), (380, 160)])
    star(pen, 500, 475, 200)


def g_minimize_tray(pen):
    frame(pen, 60, 0, 940, 350, 70)
    bar(pen, 300, 550, 700, 550, 80)


def g_slider_double(pen):
    bar(pen, 50, 560, 950, 560, 60)
    bar(pen, 50, 190, 950, 190, 60)
    circle(pen, 320, 560, 120)
    circle(pen, 680, 190, 120)


def g_user_discord(pen):
    circle(pen, 500, 600, 200)
    poly(pen, [(150, 0), (850, 0), (750, 330), (250, 330)])


KIT = [
    (0xE01D, "auto-start", g_auto_start),
    (0xE028, "book-circle-question", g_book_circle_question),
    (0xE014, "circle-wifi-slash", g_circle_wifi_slash),
    (0xE016, "dayspark", g_dayspark),
    (0xE020, "dice-d10-user", g_dice_d10_user),
    (0xE02A, "globe-circle-arrow-down", g_globe_circle_arrow_down),
    (0xE029, "globe-circle-arrow-up", g_globe_circle_arrow_up),
    (0xE022, "globe-slash", g_globe_slash),
    (0xE025, "line-circle", g_line_circle),
    (0xE026, "line-star", g_line_star),
    (0xE017, "logo-discord", g_logo_discord),
    (0xE01E, "logo-velquor", g_logo_velquor),
    (0xE02B, "message-star", g_message_star),
    (0xE01B, "minimize-tray", g_minimize_tray),
    (0xE027, "slider-double", g_slider_double),
    (0xE019, "user-discord", g_user_discord),
]


# Shell glyphs (side bar, top bar) at the code points the pages write; the free solid edition
# lacks them.
def g_bell(pen):
    poly(pen, [(200, 220), (800, 220), (740, 300), (720, 520), (700, 600), (640, 680), (560, 720),
               (440, 720), (360, 680), (300, 600), (280, 520), (260, 300)])
    rect(pen, 470, 720, 530, 800)
    circle(pen, 500, 140, 80)


def g_wifi_slash(pen):
    ring(pen, 500, 120, 620, 90)
    rect(pen, 0, -400, 1000, 120)
    circle(pen, 500, 120, 90)
    bar(pen, 120, 760, 880, 20, 80)


def g_route_nodes(pen):
    circle(pen, 180, 180, 130)
    circle(pen, 820, 180, 130)
    circle(pen, 500, 690, 130)
    bar(pen, 180, 180, 500, 690, 70)
    bar(pen, 820, 180, 500, 690, 70)
    bar(pen, 180, 180, 820, 180, 70)


def g_library(pen):
    for x0 in (80, 340):
        rect(pen, x0, 40, x0 + 200, 780)
    poly(pen, [(620, 60), (800, 20), (960, 720), (780, 760)])


def g_chart_line(pen):
    rect(pen, 60, 40, 940, 110)
    rect(pen, 60, 40, 130, 800)
    bar(pen, 180, 240, 420, 520, 80)
    bar(pen, 420, 520, 600, 380, 80)
    bar(pen, 600, 380, 900, 720, 80)


def g_rocket(pen):
    poly(pen, [(500, 840), (640, 640), (640, 260), (360, 260), (360, 640)])
    poly(pen, [(360, 420), (200, 260), (200, 120), (360, 260)])
    poly(pen, [(640, 420), (800, 260), (800, 120), (640, 260)])
    poly(pen, [(420, 220), (580, 220), (500, 20)])


def g_multi_links(pen):
    ring(pen, 330, 400, 300, 80)
    ring(pen, 670, 400, 300, 80)


def g_sliders(pen):
    for x, knob in ((200, 560), (500, 260), (800, 460)):
        rect(pen, x - 35, 20, x + 35, 800)
        rect(pen, x - 110, knob - 60, x + 110, knob + 60)


def g_servers(pen):
    for y in (40, 300, 560):
        frame(pen, 100, y, 900, y + 220, 60)
        circle(pen, 760, y + 110, 40)


SHELL = [
    (0xE62C, "bell", g_bell),
    (0xF6AC, "wifi-slash", g_wifi_slash),
    (0xF8DD, "route-nodes", g_route_nodes),
    (0xE196, "library", g_library),
    (0xF8DA, "chart-line", g_chart_line),
    (0xE0FE, "rocket", g_rocket),
    (0xE685, "multi-links", g_multi_links),
    (0xF883, "sliders", g_sliders),
    (0xE007, "servers", g_servers),
]


# Page glyphs at the code points the pages write; the free solid edition lacks them.
def g_arrows_rotate(pen):
    # Two arcs of a circle, each ending in an arrowhead: the refresh sign.
    cx, cy, r = 500, 400, 330
    for start in (20, 200):
        points = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
                  for a in range(start, start + 141, 20)]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            bar(pen, x0, y0, x1, y1, 80)
        end = math.radians(start + 140)
        tip_x, tip_y = cx + r * math.cos(end), cy + r * math.sin(end)
        out_x, out_y = math.cos(end), math.sin(end)
        along_x, along_y = -math.sin(end), math.cos(end)
        poly(pen, [(tip_x + out_x * 130, tip_y + out_y * 130),
                   (tip_x + along_x * 150, tip_y + along_y * 150),
                   (tip_x - out_x * 130, tip_y - out_y * 130)])


PAGES = [
    (0xE630, "arrows-rotate", g_arrows_rotate),
]


# The tutorial's and the guided tour's marks.
def g_restart(pen):
    # an open ring with an arrow head at its upper end: start again
    steps = 24
    outer, inner = 380, 300
    start, end = math.radians(60), math.radians(380)
    pts_out = [(500 + outer * math.cos(start + (end - start) * i / steps),
                400 + outer * math.sin(start + (end - start) * i / steps)) for i in range(steps + 1)]
    pts_in = [(500 + inner * math.cos(start + (end - start) * i / steps),
               400 + inner * math.sin(start + (end - start) * i / steps)) for i in range(steps + 1)]
    poly(pen, pts_out + pts_in[::-1])
    tip = (500 + 340 * math.cos(start), 400 + 340 * math.sin(start))
    poly(pen, [(tip[0] - 170, tip[1] + 20), (tip[0] + 130, tip[1] + 160), (tip[0] + 60, tip[1] - 150)])


def g_helmet(pen):
    # a dome with a visor band and a chin guard
    steps = 16
    dome = [(500 + 420 * math.cos(math.pi * i / steps), 300 + 420 * math.sin(math.pi * i / steps))
            for i in range(steps + 1)]
    poly(pen, dome + [(80, 120), (920, 120)])
    rect(pen, 80, 40, 620, 160)
    rect(pen, 420, 230, 880, 330)


def g_tower(pen):
    # a castle tower: battlements, a tapering body and a door
    poly(pen, [(250, 0), (750, 0), (680, 560), (320, 560)])
    for x in (220, 420, 620):
        rect(pen, x, 560, x + 160, 800)
    rect(pen, 220, 560, 780, 640)


TUTORIAL = [
    (0xE7ED, "restart", g_restart),
    (0xF8F6, "helmet", g_helmet),
    (0xF447, "tower", g_tower),
]


# The game page's stepper arrow; the refresh sign it writes is the pages' above.
def g_triangle(pen):
    poly(pen, [(80, 40), (920, 40), (500, 770)])


GAME_PAGE = [
    (0xF2EC, "triangle", g_triangle),
]


# The performance-boost page's tweak glyphs at the code points it writes; the free solid edition
# lacks them.
def g_gauge_max(pen):
    ring(pen, 500, 300, 420, 80)
    rect(pen, 60, -150, 940, 300)
    circle(pen, 500, 300, 90)
    bar(pen, 500, 300, 820, 560, 80)


def g_bars_down(pen):
    for i, height in enumerate((760, 560, 360, 160)):
        x0 = 60 + i * 230
        rect(pen, x0, 0, x0 + 170, height)


def g_network_nodes(pen):
    frame(pen, 350, 560, 650, 800, 60)
    frame(pen, 40, 0, 340, 240, 60)
    frame(pen, 660, 0, 960, 240, 60)
    rect(pen, 470, 300, 530, 560)
    rect(pen, 160, 300, 840, 360)
    rect(pen, 160, 240, 220, 300)
    rect(pen, 780, 240, 840, 300)


def g_file_clock(pen):
    poly(pen, [(100, 0), (100, 800), (480, 800), (640, 640), (640, 420), (560, 420), (560, 600),
               (440, 720), (180, 720), (180, 80), (420, 80), (420, 0)])
    ring(pen, 690, 230, 230, 60)
    rect(pen, 665, 210, 715, 370)
    rect(pen, 665, 210, 800, 260)


def g_file_search(pen):
    poly(pen, [(100, 0), (100, 800), (480, 800), (640, 640), (640, 560), (560, 560), (560, 600),
               (440, 720), (180, 720), (180, 80), (360, 80), (360, 0)])
    ring(pen, 620, 300, 200, 60)
    bar(pen, 760, 160, 920, 0, 90)


def g_battery_bolt(pen):
    frame(pen, 40, 160, 860, 640, 60)
    rect(pen, 860, 300, 960, 500)
    poly(pen, [(500, 600), (300, 380), (440, 380), (380, 200), (600, 420), (460, 420)])


PC_BOOST = [
    (0xE5B9, "gauge-max", g_gauge_max),
    (0xE479, "bars-down", g_bars_down),
    (0xF690, "network-nodes", g_network_nodes),
    (0xE1E9, "file-clock", g_file_clock),
    (0xE18B, "file-search", g_file_search),
    (0xF376, "battery-bolt", g_battery_bolt),
]


# Traffic shaper glyphs at the code points its page writes: the Secondary and Custom priorities,
# the speed test's failure mark and the removal of an application's rule (its refresh sign is the
# pages' above).
def g_priority_secondary(pen):
    poly(pen, [(150, 620), (500, 320), (850, 620), (850, 780), (500, 480), (150, 780)])
    poly(pen, [(150, 300), (500, 0), (850, 300), (850, 460), (500, 160), (150, 460)])


def g_priority_custom(pen):
    bar(pen, 50, 640, 950, 640, 60)
    bar(pen, 50, 375, 950, 375, 60)
    bar(pen, 50, 110, 950, 110, 60)
    circle(pen, 280, 640, 110)
    circle(pen, 720, 375, 110)
    circle(pen, 420, 110, 110)


def g_rule_remove(pen):
    ring(pen, 500, 375, 420, 80)
    bar(pen, 330, 205, 670, 545, 80)
    bar(pen, 330, 545, 670, 205, 80)


def g_test_failed(pen):
    poly(pen, [(500, 800), (960, 0), (40, 0)])
    poly(pen, [(500, 650), (160, 70), (840, 70)])
    rect(pen, 460, 260, 540, 560)
    rect(pen, 460, 130, 540, 200)


SHAPER = [
    (0xE012, "priority-secondary", g_priority_secondary),
    (0xE00E, "priority-custom", g_priority_custom),
    (0xE59B, "rule-remove", g_rule_remove),
    (0xE36A, "test-failed", g_test_failed),
]


# The network scanner's glyphs at the code points its tab writes: the export of a result, the
# idle and loaded latency rows, and the running modal's performance and routing steps.
def g_file_export(pen):
    # a sheet with a folded corner and an arrow leaving it to the right
    poly(pen, [(60, 0), (60, 800), (440, 800), (600, 640), (600, 500), (520, 500), (520, 600),
               (400, 720), (140, 720), (140, 80), (520, 80), (520, 250), (600, 250), (600, 0)])
    rect(pen, 300, 335, 760, 415)
    poly(pen, [(740, 215), (960, 375), (740, 535)])


def dial(pen, angle):
    # the upper half of a gauge with its needle at angle degrees (0 right, 180 left)
    steps = 16
    outer, inner = 440, 360
    pts_out = [(500 + outer * math.cos(math.pi * i / steps), 200 + outer * math.sin(math.pi * i / steps))
               for i in range(steps + 1)]
    pts_in = [(500 + inner * math.cos(math.pi * i / steps), 200 + inner * math.sin(math.pi * i / steps))
              for i in range(steps + 1)]
    poly(pen, pts_out + pts_in[::-1])
    circle(pen, 500, 200, 80)
    a = math.radians(angle)
    bar(pen, 500, 200, 500 + 300 * math.cos(a), 200 + 300 * math.sin(a), 70)


def g_gauge_low(pen):
    dial(pen, 150)


def g_gauge_high(pen):
    dial(pen, 30)


def g_gauge_performance(pen):
    dial(pen, 60)
    rect(pen, 60, 40, 940, 110)


def g_route(pen):
    # two stops joined by a winding road
    ring(pen, 190, 640, 150, 60)
    circle(pen, 190, 640, 50)
    ring(pen, 810, 160, 150, 60)
    circle(pen, 810, 160, 50)
    bar(pen, 190, 490, 190, 380, 70)
    bar(pen, 190, 380, 810, 380, 70)
    bar(pen, 810, 380, 810, 310, 70)
    rect(pen, 155, 345, 225, 415)
    rect(pen, 775, 345, 845, 415)


SCANNER = [
    (0xF33D, "file-export", g_file_export),
    (0xF476, "gauge-low", g_gauge_low),
    (0xF475, "gauge-high", g_gauge_high),
    (0xF626, "gauge-performance", g_gauge_performance),
    (0xE5DF, "route", g_route),
]



# The monitoring log's filter button: a funnel beside three lines of a list.
def g_filter_lines(pen):
    poly(pen, [(40, 800), (600, 800), (600, 740), (380, 470), (380, 60), (260, 0), (260, 470),
               (40, 740)])
    rect(pen, 680, 720, 960, 800)
    rect(pen, 680, 420, 960, 500)
    rect(pen, 680, 120, 960, 200)


MONITORING = [
    (0xE17C, "filter-lines", g_filter_lines),
]


# The inbox's announcement mark: a paper plane flying right, its fold cut in from the tail.
def g_paper_plane_top(pen):
    poly(pen, [(60, 780), (960, 400), (60, 20), (200, 340), (560, 400), (200, 460)])


INBOX = [
    (0xE20A, "paper-plane-top", g_paper_plane_top),
]

# The connections page's route table: a lost route's status, the route nodes of U+F8DD struck
# through.
def g_route_nodes_slash(pen):
    g_route_nodes(pen)
    bar(pen, 90, 800, 910, 40, 90)


# The theme's "new" indicator (sparkle): a four-pointed star.
def g_sparkle(pen):
    poly(pen, [(500, 840), (590, 470), (960, 380), (590, 290), (500, -80), (410, 290), (40, 380),
               (410, 470)])


ROUTES = [
    (0xE250, "route-nodes-slash", g_route_nodes_slash),
    (0xE5D6, "sparkle", g_sparkle),
]


# The community server card's "Configure": a cog with ten teeth round an open hub with its axle.
def g_cog_configure(pen):
    cx, cy = 500, 380
    teeth = 10
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) + math.pi / (teeth * 4)
        r = 440 if i % 4 in (1, 2) else 340
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    poly(pen, pts)
    circle(pen, cx, cy, 190, clockwise=True)
    circle(pen, cx, cy, 80)


COMMUNITY = [
    (0xE3D6, "cog-configure", g_cog_configure),
]


def rotated(points, degrees, cx, cy):
    a = math.radians(degrees)
    return [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a),
             cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a)) for x, y in points]


# Glyphs of the solid family at code points that are also the kit's (U+E027 is the kit's double
# slider): a font of their own, before the kit's font among the solid family's stand-ins.
def g_rocket_launch(pen):
    # the rocket of U+E0FE leaning right, with its flame
    for part in ([(500, 840), (640, 640), (640, 260), (360, 260), (360, 640)],
                 [(360, 420), (200, 260), (200, 120), (360, 260)],
                 [(640, 420), (800, 260), (800, 120), (640, 260)],
                 [(420, 220), (580, 220), (500, 20)]):
        poly(pen, rotated(part, -40, 500, 430))
    poly(pen, [(60, 60), (300, 140), (140, 300)])


SOLID = [
    (0xE027, "rocket-launch", g_rocket_launch),
]


def g_placeholder(pen):
    frame(pen, 100, 0, 900, 800, 80)
    bar(pen, 180, 80, 820, 720, 60)
    bar(pen, 180, 720, 820, 80, 60)


def build(family, style, weight, file_name, glyphs):
    font = fontforge.font()
    font.encoding = "UnicodeFull"
    font.em = 1000
    font.ascent = 875
    font.descent = 125
    font.familyname = family
    font.fontname = family.replace(" ", "") + "-" + style
    font.fullname = family + " " + style
    font.weight = style
    font.os2_weight = weight
    font.copyright = "Copyright (c) Velquor developers. SIL Open Font License 1.1."
    font.version = "1.000"
    for code, name, draw in glyphs:
        glyph = font.createChar(code, name)
        draw(glyph.glyphPen())
        glyph.removeOverlap()
        glyph.correctDirection()
        glyph.width = 1000
    font.generate(os.path.join(FONTS, file_name))


build("Velquor Icons", "Regular", 400, "Velquor Icons-Regular-400.otf",
      KIT + SHELL + PAGES + TUTORIAL + GAME_PAGE + PC_BOOST +
      SHAPER + SCANNER + MONITORING + INBOX + ROUTES + COMMUNITY)
build("Velquor Icons Solid", "Regular", 400, "Velquor Icons Solid-Regular-400.otf", SOLID)
build("Placeholder Icon", "Regular", 400, "PlaceholderIcon.otf", [(0xE000, "placeholder", g_placeholder)])
