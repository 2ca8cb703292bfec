# Draws the fourteen notation pictures of the preferences (run in this folder; needs rsvg-convert).
import os, subprocess

SERIF = "DejaVu Serif"

def text(x, y, s, size, italic=True, bold=False, anchor="start"):
    style = "italic" if italic else "normal"
    weight = "bold" if bold else "normal"
    return ('<text x="%g" y="%g" font-family="%s" font-size="%g" font-style="%s" font-weight="%s" '
            'text-anchor="%s" fill="INK">%s</text>' % (x, y, SERIF, size, style, weight, anchor, s))

def path(d, width):
    return ('<path d="%s" fill="none" stroke="INK" stroke-width="%g" stroke-linecap="square" '
            'stroke-linejoin="miter"/>' % (d, width))

def floor_brackets(w, h):
    return [path("M14,14 L14,114 L30,114", 6), path("M%g,14 L%g,114 L%g,114" % (w - 14, w - 14, w - 30), 6),
            text(w / 2, 84, "x", 64, anchor="middle")]

def square_brackets(w, h):
    return [path("M26,14 L12,14 L12,114 L26,114", 6),
            path("M%g,14 L%g,14 L%g,114 L%g,114" % (w - 26, w - 12, w - 12, w - 26), 6),
            text(w / 2, 84, "x", 60, anchor="middle")]

def hollow_brackets(w, h):
    return [path("M30,14 L12,14 L12,114 L30,114", 5), path("M21,14 L21,114", 4),
            path("M%g,14 L%g,14 L%g,114 L%g,114" % (w - 30, w - 12, w - 12, w - 30), 5),
            path("M%g,14 L%g,114" % (w - 21, w - 21), 4),
            text(w / 2, 84, "x", 56, anchor="middle")]

def comb_subscript(w, h):
    return [text(14, 92, "n", 38), text(64, 78, "C", 72, anchor="middle"), text(92, 104, "r", 38)]

def comb_function(w, h):
    return [text(w / 2, 46, "C(n, r)", 34, anchor="middle")]

def vector_bold(w, h):
    return [text(4, 32, "u", 30, italic=False, bold=True), text(26, 32, "= \u27e81, 9\u27e9", 26, italic=False)]

def vector_arrow(w, h):
    return [text(4, 34, "u", 28), path("M4,10 L20,10", 2), path("M15,6 L21,10 L15,14", 2),
            text(26, 34, "= \u27e81, 9\u27e9", 26, italic=False)]

PICTURES = [("Int Floor", 87, 128, floor_brackets), ("Int Bracket", 73, 128, square_brackets),
            ("Int Hollow", 82, 128, hollow_brackets), ("Combinatorics Subscript", 128, 117, comb_subscript),
            ("Combinatorics Function", 128, 65, comb_function), ("Vector Bold", 128, 41, vector_bold),
            ("Vector Arrow", 128, 41, vector_arrow)]

for name, w, h, draw in PICTURES:
    body = "\n".join(draw(w, h))
    for suffix, ink in (("", "#000000"), (" Dark", "#ffffff")):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>'
               % (w, h, body.replace("INK", ink)))
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", name + suffix + ".png"],
                       input=svg.encode("utf-8"), check=True)
