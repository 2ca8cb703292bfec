#!/usr/bin/env python3
"""Draws the built-in clip-art pictures.

Each picture is black line art in a 100 x 100 view box, written as one filled path: every line is
its own closed outline, all outlines run clockwise and the inner contour of a ring counter-clockwise,
so that the nonzero rule fills the union of the lines and leaves the holes open. The path data uses
only absolute M, L, C, A and z with numbers separated by spaces.

Run it from anywhere; it rewrites the .svg files beside it, or with --check only tells whether they are current.
"""

import math
import os
import sys

WIDTH = 3.2  # default line width


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pt(p):
    return fmt(p[0]) + " " + fmt(p[1])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, k):
    return (a[0] * k, a[1] * k)


def norm(a):
    n = math.hypot(a[0], a[1])
    return (a[0] / n, a[1] / n) if n > 1e-12 else (1.0, 0.0)


def signed_area(points):
    s = 0.0
    for i in range(len(points)):
        x0, y0 = points[i]
        x1, y1 = points[(i + 1) % len(points)]
        s += x0 * y1 - x1 * y0
    return s / 2


# --- centre lines -------------------------------------------------------------------------------


def catmull(points, closed, per_segment=24):
    """Dense samples of the Catmull-Rom spline through the points."""
    n = len(points)
    out = []
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed else points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed else points[min(i + 2, n - 1)]
        for k in range(per_segment):
            t = k / per_segment
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t
                                    + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    if not closed:
        out.append(points[-1])
    return out


def resample(dense, closed, spacing):
    """Points evenly spaced along a dense polyline."""
    pts = dense + [dense[0]] if closed else dense
    lengths = [0.0]
    for i in range(1, len(pts)):
        lengths.append(lengths[-1] + math.dist(pts[i - 1], pts[i]))
    total = lengths[-1]
    n = max(4 if closed else 2, int(round(total / spacing)))
    out = []
    j = 0
    for k in range(n if closed else n + 1):
        target = total * k / n
        while j < len(lengths) - 2 and lengths[j + 1] < target:
            j += 1
        seg = lengths[j + 1] - lengths[j]
        t = 0 if seg == 0 else (target - lengths[j]) / seg
        out.append(add(pts[j], mul(sub(pts[j + 1], pts[j]), t)))
    return out


def tangents(points, closed):
    n = len(points)
    out = []
    for i in range(n):
        if closed:
            a, b = points[(i - 1) % n], points[(i + 1) % n]
        else:
            a, b = points[max(i - 1, 0)], points[min(i + 1, n - 1)]
        out.append(norm(sub(b, a)))
    return out


# --- contours -----------------------------------------------------------------------------------


class Contour:
    """A closed contour: start point and segments ('L', p), ('C', c1, c2, p), ('A', r, sweep, p)."""

    def __init__(self, start, segments, samples):
        self.start = start
        self.segments = segments
        self.samples = samples  # polygon approximation, for the orientation

    def reversed(self):
        points = [self.start] + [s[-1] for s in self.segments]
        segs = []
        for i in range(len(self.segments) - 1, -1, -1):
            s = self.segments[i]
            to = points[i]
            if s[0] == "L":
                segs.append(("L", to))
            elif s[0] == "C":
                segs.append(("C", s[2], s[1], to))
            else:
                segs.append(("A", s[1], 1 - s[2], to))
        return Contour(points[-1], segs, list(reversed(self.samples)))

    def oriented(self, clockwise=True):
        if (signed_area(self.samples) > 0) != clockwise:
            return self.reversed()
        return self

    def data(self):
        out = ["M " + pt(self.start)]
        for s in self.segments:
            if s[0] == "L":
                out.append("L " + pt(s[1]))
            elif s[0] == "C":
                out.append("C " + pt(s[1]) + " " + pt(s[2]) + " " + pt(s[3]))
            else:
                out.append("A %s %s 0 0 %d %s" % (fmt(s[1]), fmt(s[1]), s[2], pt(s[3])))
        out.append("z")
        return " ".join(out)


def smooth_segments(points, closed):
    """Cubic segments of the Catmull-Rom spline through the points."""
    n = len(points)
    segs = []
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed else points[max(i - 1, 0)]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed else points[min(i + 2, n - 1)]
        c1 = add(p1, mul(sub(p2, p0), 1 / 6))
        c2 = sub(p2, mul(sub(p3, p1), 1 / 6))
        segs.append(("C", c1, c2, p2))
    return segs


def cap_samples(a, b, centre, direction):
    """Points of the half circle from a to b bulging towards direction."""
    r = math.dist(a, b) / 2
    ang_a = math.atan2(a[1] - centre[1], a[0] - centre[0])
    mid = math.atan2(direction[1], direction[0])
    d = (mid - ang_a + math.pi) % (2 * math.pi) - math.pi
    return [(centre[0] + r * math.cos(ang_a + 2 * d * k / 8), centre[1] + r * math.sin(ang_a + 2 * d * k / 8))
            for k in range(1, 8)]


def arc_sweep(a, b, bulge):
    """SVG sweep flag of the half circle from a to b that passes through bulge (y downward)."""
    cross = (bulge[0] - a[0]) * (b[1] - bulge[1]) - (bulge[1] - a[1]) * (b[0] - bulge[0])
    return 1 if cross > 0 else 0


def offset_stroke(dense, closed, w0, w1):
    spacing = 4.5
    pts = resample(dense, closed, spacing)
    tans = tangents(pts, closed)
    n = len(pts)
    widths = [w0 + (w1 - w0) * (i / (n - 1) if n > 1 else 0) for i in range(n)]
    left = [add(p, mul((-t[1], t[0]), w / 2)) for p, t, w in zip(pts, tans, widths)]
    right = [add(p, mul((t[1], -t[0]), w / 2)) for p, t, w in zip(pts, tans, widths)]
    if closed:
        outer = Contour(left[0], smooth_segments(left, True), left)
        inner = Contour(right[0], smooth_segments(right, True), right)
        if abs(signed_area(left)) < abs(signed_area(right)):
            outer, inner = inner, outer
        return [outer.oriented(True), inner.oriented(False)]
    segs = smooth_segments(left, False)
    samples = list(left)
    end_r = widths[-1] / 2
    samples += cap_samples(left[-1], right[-1], pts[-1], tans[-1])
    segs.append(("A", end_r, arc_sweep(left[-1], right[-1], add(pts[-1], mul(tans[-1], end_r))), right[-1]))
    back = list(reversed(right))
    segs += smooth_segments(back, False)
    samples += back
    start_r = widths[0] / 2
    samples += cap_samples(right[0], left[0], pts[0], mul(tans[0], -1))
    segs.append(("A", start_r, arc_sweep(right[0], left[0], sub(pts[0], mul(tans[0], start_r))), left[0]))
    return [Contour(left[0], segs, samples).oriented(True)]


# --- picture --------------------------------------------------------------------------------------


class Picture:
    def __init__(self):
        self.contours = []

    def line(self, points, w=WIDTH, w1=None):
        """A smooth open stroke through the points; w1 tapers it towards the end."""
        self.contours += offset_stroke(catmull(points, False), False, w, w if w1 is None else w1)

    def loop(self, points, w=WIDTH):
        """A smooth closed stroke through the points: a ring."""
        self.contours += offset_stroke(catmull(points, True), True, w, w)

    def poly(self, points, w=WIDTH, closed=False):
        """Straight strokes with round joins: one capsule per segment."""
        pairs = list(zip(points, points[1:] + ([points[0]] if closed else [])))
        for a, b in pairs:
            self.capsule(a, b, w)

    def capsule(self, a, b, w=WIDTH):
        r = w / 2
        t = norm(sub(b, a))
        nrm = (-t[1], t[0])
        a1, a2 = add(a, mul(nrm, r)), sub(a, mul(nrm, r))
        b1, b2 = add(b, mul(nrm, r)), sub(b, mul(nrm, r))
        segs = [("L", b1), ("A", r, arc_sweep(b1, b2, add(b, mul(t, r))), b2), ("L", a2),
                ("A", r, arc_sweep(a2, a1, sub(a, mul(t, r))), a1)]
        samples = [a1, b1] + cap_samples(b1, b2, b, t) + [b2, a2] + cap_samples(a2, a1, a, mul(t, -1))
        self.contours.append(Contour(a1, segs, samples).oriented(True))

    def ellipse(self, c, rx, ry, w=WIDTH, angle=0):
        """An elliptical ring (smooth stroke around an ellipse)."""
        self.loop(ellipse_points(c, rx, ry, angle), w)

    def circle(self, c, r, w=WIDTH):
        """A circular ring, written with arcs."""
        self.disc(c, r + w / 2)
        self.contours.append(circle_contour(c, r - w / 2).oriented(False))

    def disc(self, c, r):
        self.contours.append(circle_contour(c, r).oriented(True))

    def hole(self, c, r):
        """A round hole through whatever covers it."""
        self.contours.append(circle_contour(c, r).oriented(False))

    def blob(self, points):
        """A filled smooth shape through the points."""
        dense = catmull(points, True)
        pts = resample(dense, True, 3.0)
        self.contours.append(Contour(pts[0], smooth_segments(pts, True), pts).oriented(True))

    def fill(self, points):
        """A filled polygon."""
        segs = [("L", p) for p in points[1:]]
        self.contours.append(Contour(points[0], segs, list(points)).oriented(True))

    def svg(self, declaration):
        data = " ".join(c.data() for c in self.contours)
        head = '<?xml version="1.0" encoding="UTF-8"?>\n' if declaration else ""
        return (head + '<svg fill="#000000" xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" '
                'width="100px" height="100px"><path d="' + data + '"/></svg>\n')


def circle_contour(c, r):
    a = (c[0] - r, c[1])
    b = (c[0] + r, c[1])
    samples = [(c[0] + r * math.cos(2 * math.pi * k / 32), c[1] + r * math.sin(2 * math.pi * k / 32))
               for k in range(32)]
    return Contour(a, [("A", r, 1, b), ("A", r, 1, a)], samples)


def ellipse_points(c, rx, ry, angle=0, n=12):
    ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    out = []
    for k in range(n):
        t = 2 * math.pi * k / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        out.append((c[0] + x * ca - y * sa, c[1] + x * sa + y * ca))
    return out


def arc_points(c, r, a0, a1, n=None, ry=None):
    """Points on a circular (or elliptical) arc from angle a0 to a1 in degrees, y downward."""
    ry = r if ry is None else ry
    n = n or max(3, int(abs(a1 - a0) / 15) + 1)
    return [(c[0] + r * math.cos(math.radians(a0 + (a1 - a0) * k / (n - 1))),
             c[1] + ry * math.sin(math.radians(a0 + (a1 - a0) * k / (n - 1)))) for k in range(n)]


def clip_to_ellipse(a, b, c, rx, ry):
    """The part of the segment from a to b inside the ellipse, or None."""
    ax, ay = (a[0] - c[0]) / rx, (a[1] - c[1]) / ry
    dx, dy = (b[0] - a[0]) / rx, (b[1] - a[1]) / ry
    qa, qb, qc = dx * dx + dy * dy, 2 * (ax * dx + ay * dy), ax * ax + ay * ay - 1
    disc = qb * qb - 4 * qa * qc
    if disc <= 0:
        return None
    t0 = max(0.0, (-qb - math.sqrt(disc)) / (2 * qa))
    t1 = min(1.0, (-qb + math.sqrt(disc)) / (2 * qa))
    if t1 <= t0:
        return None
    return add(a, mul(sub(b, a), t0)), add(a, mul(sub(b, a), t1))


def mirror(points, axis=50):
    return [(2 * axis - x, y) for x, y in points]


# --- the pictures -------------------------------------------------------------------------------

PICTURES = {}


def picture(fn):
    PICTURES[fn.__name__.replace("_", "-")] = fn
    return fn


@picture
def apple(p):
    p.loop([(50, 32), (62, 25), (77, 28), (86, 43), (83, 64), (72, 82), (59, 88), (50, 85), (41, 88),
            (28, 82), (17, 64), (14, 43), (23, 28), (38, 25)])
    p.line([(50, 32), (50, 22), (53, 11)], 3.6)
    p.loop([(55, 21), (62, 12), (77, 9), (72, 18), (62, 22)], 2.6)
    p.line([(57, 20), (70, 13)], 1.8, 1.0)
    p.line(arc_points((50, 58), 25, 195, 245), 2.6, 1.4)


@picture
def owl(p):
    body = [(50, 18), (68, 22), (79, 40), (79, 64), (68, 84), (50, 90), (32, 84), (21, 64), (21, 40), (32, 22)]
    p.loop(body)
    p.poly([(29, 24), (25, 9), (40, 19)])
    p.poly(mirror([(29, 24), (25, 9), (40, 19)]))
    p.circle((38, 40), 9)
    p.circle((62, 40), 9)
    p.disc((39, 41), 4)
    p.disc((61, 41), 4)
    p.fill([(45, 49), (55, 49), (50, 59)])
    p.line([(25, 50), (28, 66), (40, 80)], 2.6)
    p.line(mirror([(25, 50), (28, 66), (40, 80)]), 2.6)
    for c in [(44, 64), (56, 64), (50, 72)]:
        p.line(arc_points(c, 4, 20, 160), 2.0)
    p.poly([(42, 90), (40, 96)], 2.6)
    p.poly([(46, 90), (46, 96)], 2.6)
    p.poly([(58, 90), (60, 96)], 2.6)
    p.poly([(54, 90), (54, 96)], 2.6)


@picture
def alligator(p):
    p.loop([(5, 54), (9, 47), (22, 45), (34, 44), (39, 38), (46, 38), (50, 43), (64, 41), (78, 44), (90, 49),
            (97, 55), (86, 58), (72, 60), (58, 62), (44, 62), (32, 60), (20, 58), (10, 58)])
    p.line([(7, 54), (20, 53), (33, 55)], 2.2, 1.4)
    p.disc((43, 41), 2.2)
    p.disc((9, 49.5), 1.3)
    p.poly([(52, 42), (55, 37), (58, 41), (61, 36), (64, 41), (67, 37), (70, 42), (73, 38), (76, 43)], 2.2)
    for x, d in [(38, -4), (47, 4), (64, -4), (73, 4)]:
        p.poly([(x, 61), (x + d / 2, 72), (x + d * 2, 74)], 3.0)


@picture
def bee(p):
    p.ellipse((54, 58), 25, 17)
    p.line([(47, 42), (45, 58), (47, 74)], 5.5)
    p.line([(60, 42), (58, 58), (60, 74)], 5.5)
    p.fill([(78, 54), (90, 58), (78, 62)])
    p.ellipse((43, 30), 8, 13, 2.6, -25)
    p.ellipse((61, 28), 8, 13, 2.6, 25)
    p.circle((25, 55), 10)
    p.disc((21, 52), 2.2)
    p.line(arc_points((25, 56), 5, 60, 150), 2.0)
    p.line([(22, 45), (18, 34), (12, 28)], 2.2)
    p.line([(28, 45), (30, 34), (27, 25)], 2.2)
    p.disc((11, 27), 2.6)
    p.disc((27, 24), 2.6)


@picture
def bird(p):
    p.loop([(28, 30), (38, 26), (46, 31), (50, 42), (64, 45), (80, 40), (94, 32), (90, 46), (80, 55),
            (68, 63), (52, 67), (38, 63), (28, 54), (24, 42)])
    p.fill([(26, 34), (13, 38), (26, 42)])
    p.disc((34, 34), 2.4)
    p.line([(42, 49), (54, 54), (68, 52), (78, 46)], 2.6)
    p.poly([(46, 66), (44, 78)], 2.6)
    p.poly([(56, 66), (57, 78)], 2.6)
    p.line([(20, 80), (50, 79), (86, 81)], 3.6)


@picture
def butterfly(p):
    upper = [(49, 42), (42, 26), (28, 14), (13, 16), (10, 30), (20, 44), (36, 50), (48, 50)]
    lower = [(48, 55), (34, 56), (22, 64), (22, 78), (33, 84), (44, 76), (49, 62)]
    p.loop(upper)
    p.loop(mirror(upper))
    p.loop(lower)
    p.loop(mirror(lower))
    p.blob(ellipse_points((50, 56), 3.6, 22, 0, 16))
    p.disc((50, 32), 4.4)
    p.line([(48, 29), (43, 18), (37, 12)], 2.0)
    p.line(mirror([(48, 29), (43, 18), (37, 12)]), 2.0)
    p.disc((36, 11), 2.4)
    p.disc((64, 11), 2.4)
    p.circle((26, 30), 5, 2.4)
    p.circle((74, 30), 5, 2.4)
    p.disc((33, 71), 3)
    p.disc((67, 71), 3)


@picture
def cat(p):
    p.poly([(32, 32), (30, 12), (45, 24)])
    p.poly(mirror([(32, 32), (30, 12), (45, 24)]))
    p.ellipse((50, 40), 22, 18)
    p.blob(ellipse_points((41, 38), 2.6, 3.6, 0, 8))
    p.blob(ellipse_points((59, 38), 2.6, 3.6, 0, 8))
    p.fill([(46.5, 45), (53.5, 45), (50, 48.5)])
    p.line([(50, 48), (49, 51), (45, 53)], 1.8)
    p.line(mirror([(50, 48), (49, 51), (45, 53)]), 1.8)
    for a, b in [((38, 47), (20, 45)), ((38, 50), (21, 54))]:
        p.poly([a, b], 1.4)
        p.poly(mirror([a, b]), 1.4)
    p.line([(37, 56), (30, 70), (29, 86), (37, 92), (63, 92), (71, 86), (70, 70), (63, 56)])
    p.line([(70, 86), (82, 86), (90, 76), (87, 64)], 3.2, 2.2)
    p.poly([(44, 80), (44, 91)], 2.4)
    p.poly([(56, 80), (56, 91)], 2.4)


@picture
def chicken(p):
    p.loop([(28, 30), (36, 27), (41, 34), (44, 47), (58, 50), (72, 38), (86, 30), (85, 50), (79, 66),
            (64, 76), (46, 76), (33, 68), (27, 55), (25, 40)])
    p.blob([(28, 28), (29, 20), (33, 23), (36, 17), (39, 24), (42, 22), (40, 29), (34, 28)])
    p.fill([(26, 35), (16, 39), (26, 43)])
    p.blob([(25, 44), (29, 46), (27, 52), (24, 50)])
    p.disc((33, 36), 2.2)
    p.line([(46, 56), (54, 65), (66, 63), (72, 54)], 2.6)
    for x in (50, 60):
        p.poly([(x, 76), (x, 88), (x - 6, 92)], 2.4)
        p.poly([(x, 88), (x + 5, 92)], 2.4)


@picture
def cow(p):
    p.loop([(32, 28), (50, 24), (68, 28), (71, 46), (67, 60), (33, 60), (29, 46)])
    p.ellipse((50, 70), 20, 13)
    p.disc((43, 70), 2.8)
    p.disc((57, 70), 2.8)
    p.disc((40, 42), 3)
    p.disc((60, 42), 3)
    p.line([(34, 27), (26, 22), (24, 12)], 3.6, 2.0)
    p.line(mirror([(34, 27), (26, 22), (24, 12)]), 3.6, 2.0)
    p.ellipse((21, 37), 10, 5, 2.8, 20)
    p.ellipse((79, 37), 10, 5, 2.8, -20)
    p.blob([(53, 28), (62, 29), (65, 36), (59, 40), (54, 36)])


@picture
def crab(p):
    p.ellipse((50, 60), 25, 15)
    for s in (1, -1):
        f = (lambda pts: pts) if s == 1 else mirror
        p.line(f([(43, 46), (41, 34)]), 2.4)
        p.disc(f([(41, 31)])[0], 3.4)
        p.line(f([(27, 54), (18, 44), (17, 34)]), 3.0)
        p.line(f([(17, 34), (8, 25), (11, 13)]), 3.0, 2.0)
        p.line(f([(17, 34), (23, 25), (21, 16)]), 3.0, 2.0)
        p.poly(f([(27, 63), (15, 66), (9, 74)]), 2.6)
        p.poly(f([(30, 69), (21, 76), (18, 84)]), 2.6)
        p.poly(f([(37, 73), (32, 81), (31, 89)]), 2.6)
    p.line(arc_points((50, 60), 7, 30, 150), 2.2)


@picture
def deer(p):
    p.loop([(50, 88), (42, 84), (38, 68), (34, 50), (37, 38), (50, 33), (63, 38), (66, 50), (62, 68), (58, 84)])
    p.ellipse((25, 42), 11, 5, 2.8, -18)
    p.ellipse((75, 42), 11, 5, 2.8, 18)
    for f in (lambda pts: pts, mirror):
        p.line(f([(41, 35), (35, 22), (31, 7)]), 3.2, 2.4)
        p.line(f([(35, 23), (24, 17), (20, 9)]), 2.6, 2.0)
        p.line(f([(32, 13), (40, 8)]), 2.4, 1.8)
    p.disc((43, 53), 2.8)
    p.disc((57, 53), 2.8)
    p.blob(ellipse_points((50, 81), 5.5, 3.8, 0, 10))


@picture
def dog(p):
    p.loop([(50, 22), (64, 25), (71, 38), (71, 55), (63, 71), (50, 77), (37, 71), (29, 55), (29, 38), (36, 25)])
    p.blob([(36, 24), (24, 25), (14, 38), (15, 56), (22, 60), (28, 50), (31, 34)])
    p.blob(mirror([(36, 24), (24, 25), (14, 38), (15, 56), (22, 60), (28, 50), (31, 34)]))
    p.disc((42, 45), 3)
    p.disc((58, 45), 3)
    p.blob(ellipse_points((50, 56), 6, 4, 0, 10))
    p.poly([(50, 59), (50, 64)], 2.2)
    p.line([(50, 64), (46, 67), (41, 65)], 2.2)
    p.line(mirror([(50, 64), (46, 67), (41, 65)]), 2.2)
    p.loop([(45, 67), (55, 67), (55, 74), (50, 78), (45, 74)], 2.2)


@picture
def dragonfly(p):
    p.circle((50, 19), 5.5, 2.6)
    p.disc((46.5, 17), 2.2)
    p.disc((53.5, 17), 2.2)
    p.blob(ellipse_points((50, 32), 4.5, 7, 0, 10))
    p.line([(50, 38), (50, 62), (50, 92)], 4.2, 2.4)
    p.ellipse((30, 29), 19, 6, 2.4, -8)
    p.ellipse((70, 29), 19, 6, 2.4, 8)
    p.ellipse((32, 42), 17, 5.5, 2.4, 14)
    p.ellipse((68, 42), 17, 5.5, 2.4, -14)


@picture
def duck(p):
    p.loop([(24, 28), (32, 21), (42, 24), (45, 34), (40, 46), (56, 49), (74, 46), (89, 37), (87, 52), (78, 64),
            (60, 70), (37, 70), (23, 62), (21, 51), (28, 43), (22, 36)])
    p.blob([(23, 31), (12, 32), (7, 36), (10, 39), (22, 39)])
    p.disc((32, 30), 2.4)
    p.line([(45, 56), (57, 61), (70, 57), (77, 50)], 2.6)
    p.line([(6, 82), (18, 78), (30, 82), (42, 78), (54, 82), (66, 78), (78, 82), (92, 78)], 2.6)


@picture
def elephant(p):
    p.loop([(11, 88), (7, 84), (12, 78), (15, 66), (17, 54), (20, 40), (28, 29), (40, 25), (55, 26), (72, 26),
            (85, 32), (92, 44), (92, 58), (89, 67), (89, 88), (80, 88), (79, 72), (70, 70), (58, 71), (50, 72),
            (49, 88), (40, 88), (39, 68), (32, 60), (25, 68), (21, 80), (17, 88)])
    p.loop([(37, 34), (48, 32), (55, 44), (51, 58), (41, 58), (37, 48)])
    p.disc((28, 40), 2.4)
    p.line([(24, 56), (30, 62), (37, 61)], 2.6, 1.6)
    p.line([(92, 50), (96, 58), (96, 66)], 2.4)
    p.poly([(62, 72), (62, 86)], 2.6)


@picture
def fish(p):
    p.loop([(12, 50), (27, 36), (48, 30), (66, 37), (76, 50), (66, 63), (48, 70), (27, 64)])
    p.poly([(75, 50), (92, 35), (92, 65)], closed=True)
    p.circle((27, 45), 4, 2.2)
    p.disc((27.5, 45), 1.8)
    p.line([(37, 38), (41, 50), (37, 62)], 2.6)
    p.line([(40, 32), (50, 21), (63, 34)], 2.6)
    p.line([(12, 50), (19, 52)], 2.2)
    for c in [(50, 44), (60, 44), (55, 55)]:
        p.line(arc_points(c, 5, -70, 70), 2.0)


@picture
def flamingo(p):
    p.loop([(40, 42), (55, 35), (73, 36), (85, 44), (76, 53), (60, 57), (45, 54)])
    p.line([(42, 45), (33, 36), (31, 22), (38, 11), (48, 11)], 3.0)
    p.circle((49, 14), 4.2, 2.6)
    p.line([(53, 15), (60, 20), (59, 28)], 3.0, 2.0)
    p.line([(53, 42), (64, 45), (74, 43)], 2.4)
    p.poly([(59, 56), (59, 93)], 2.4)
    p.poly([(64, 56), (71, 67), (60, 73)], 2.4)
    p.poly([(53, 93), (65, 93)], 2.4)


@picture
def frog(p):
    p.loop([(20, 50), (25, 37), (37, 33), (50, 35), (63, 33), (75, 37), (80, 50), (76, 66), (63, 74), (50, 76),
            (37, 74), (24, 66)])
    p.circle((34, 29), 8.5)
    p.circle((66, 29), 8.5)
    p.disc((34, 29), 3.5)
    p.disc((66, 29), 3.5)
    p.line([(30, 53), (40, 60), (50, 62), (60, 60), (70, 53)], 2.6)
    for f in (lambda pts: pts, mirror):
        p.poly(f([(39, 74), (37, 88)]), 3.0)
        p.poly(f([(37, 88), (29, 92)]), 2.4)
        p.poly(f([(37, 88), (36, 94)]), 2.4)
        p.poly(f([(37, 88), (44, 92)]), 2.4)
        p.line(f([(22, 60), (11, 72), (16, 85), (30, 88)]), 3.0)


@picture
def grasshopper(p):
    p.loop([(26, 47), (40, 43), (62, 44), (84, 50), (93, 56), (84, 60), (62, 60), (40, 58), (28, 56)])
    p.loop([(13, 47), (19, 39), (28, 40), (32, 49), (29, 58), (19, 59), (13, 54)])
    p.disc((21, 46), 2.4)
    p.line([(20, 40), (27, 25), (42, 11)], 2.0, 1.4)
    p.line([(17, 40), (14, 24), (20, 9)], 2.0, 1.4)
    p.poly([(50, 52), (69, 28), (76, 30), (62, 52)], 2.8)
    p.poly([(74, 30), (86, 78), (95, 80)], 2.6)
    p.poly([(34, 57), (31, 70), (24, 74)], 2.4)
    p.poly([(42, 58), (45, 71), (38, 75)], 2.4)
    p.line([(38, 51), (60, 51), (82, 55)], 2.2)


@picture
def horse(p):
    p.loop([(42, 90), (43, 72), (40, 58), (34, 51), (24, 56), (14, 55), (10, 48), (14, 40), (28, 28), (40, 20),
            (52, 20), (61, 32), (66, 52), (67, 72), (66, 90)])
    p.poly([(45, 21), (47, 8), (55, 22)], 3.0)
    p.line([(54, 18), (64, 28), (71, 44), (74, 64), (72, 90)], 3.4)
    for a, b in [((64, 30), (73, 29)), ((70, 42), (79, 44)), ((73, 56), (81, 59)), ((74, 70), (81, 74))]:
        p.poly([a, b], 2.6)
    p.disc((38, 33), 2.6)
    p.disc((17, 46), 1.8)
    p.line([(13, 52), (22, 52)], 2.0)


@picture
def hummingbird(p):
    p.loop([(33, 34), (41, 30), (50, 34), (58, 41), (67, 51), (77, 62), (88, 75), (76, 75), (62, 66),
            (47, 58), (36, 52), (30, 43)])
    p.line([(31, 40), (7, 45)], 2.2, 1.2)
    p.disc((40, 37), 2.2)
    p.loop([(50, 36), (50, 22), (58, 9), (68, 7), (64, 22), (57, 37)], 2.6)
    p.loop([(58, 42), (67, 28), (80, 18), (87, 20), (78, 34), (65, 45)], 2.6)
    p.line([(40, 52), (50, 55), (58, 55)], 2.2)
    p.poly([(52, 59), (50, 66)], 2.2)


@picture
def kangaroo(p):
    p.loop([(38, 34), (52, 37), (64, 47), (72, 62), (72, 76), (64, 86), (50, 88), (42, 80), (40, 66), (35, 50)])
    p.loop([(30, 19), (39, 21), (44, 29), (41, 36), (32, 37), (22, 35), (15, 31), (20, 25)])
    p.poly([(31, 20), (30, 8), (38, 19)], 2.6)
    p.poly([(37, 21), (41, 10), (43, 25)], 2.6)
    p.disc((30, 27), 2.2)
    p.disc((16.5, 30.5), 1.5)
    p.line([(69, 80), (83, 87), (96, 94)], 5.0, 2.4)
    p.poly([(41, 48), (33, 55), (36, 60)], 2.6)
    p.line([(46, 62), (54, 68), (60, 66)], 2.2)
    p.blob([(44, 85), (55, 86), (58, 92), (30, 93), (31, 88)])


@picture
def mosquito(p):
    p.circle((28, 40), 6, 2.6)
    p.disc((26, 39), 2.4)
    p.line([(23, 44), (10, 58)], 1.8, 1.0)
    p.blob(ellipse_points((42, 42), 8, 6, 0, 10))
    p.line([(49, 44), (66, 48), (88, 52)], 5.0, 2.2)
    p.ellipse((52, 26), 15, 5, 2.2, -25)
    p.ellipse((60, 32), 14, 4.5, 2.2, -5)
    for a, b, c in [((38, 46), (30, 62), (24, 84)), ((42, 47), (44, 64), (40, 86)), ((46, 46), (60, 62), (64, 84))]:
        p.line([a, b, c], 1.8)


@picture
def octopus(p):
    p.loop([(50, 12), (66, 17), (74, 32), (72, 48), (64, 56), (36, 56), (28, 48), (26, 32), (34, 17)])
    p.disc((42, 36), 3.2)
    p.disc((58, 36), 3.2)
    p.line(arc_points((50, 42), 6, 30, 150), 2.2)
    p.line([(35, 55), (24, 68), (12, 70), (8, 62)], 3.2, 2.0)
    p.line([(42, 56), (36, 74), (26, 86), (18, 84)], 3.2, 2.0)
    p.line([(48, 56), (48, 76), (44, 90)], 3.2, 2.0)
    p.line(mirror([(48, 56), (48, 76), (44, 90)]), 3.2, 2.0)
    p.line(mirror([(42, 56), (36, 74), (26, 86), (18, 84)]), 3.2, 2.0)
    p.line(mirror([(35, 55), (24, 68), (12, 70), (8, 62)]), 3.2, 2.0)


@picture
def penguin(p):
    p.loop([(50, 9), (63, 14), (69, 30), (73, 52), (72, 72), (64, 87), (50, 91), (36, 87), (28, 72), (27, 52),
            (31, 30), (37, 14)])
    p.loop([(50, 28), (60, 36), (64, 56), (62, 76), (50, 84), (38, 76), (36, 56), (40, 36)], 2.4)
    p.disc((43, 23), 2.6)
    p.disc((57, 23), 2.6)
    p.fill([(45, 29), (55, 29), (50, 35)])
    p.line([(29, 44), (20, 58), (18, 70)], 3.4, 2.2)
    p.line(mirror([(29, 44), (20, 58), (18, 70)]), 3.4, 2.2)
    p.blob([(36, 90), (44, 88), (46, 94), (34, 95)])
    p.blob(mirror([(36, 90), (44, 88), (46, 94), (34, 95)]))


@picture
def pig(p):
    p.ellipse((50, 50), 30, 26)
    p.poly([(27, 33), (22, 14), (40, 26)])
    p.poly(mirror([(27, 33), (22, 14), (40, 26)]))
    p.ellipse((50, 58), 12, 8.5, 2.8)
    p.blob(ellipse_points((45.5, 58), 2, 3, 0, 8))
    p.blob(ellipse_points((54.5, 58), 2, 3, 0, 8))
    p.disc((39, 42), 3)
    p.disc((61, 42), 3)
    p.line(arc_points((50, 66), 7, 40, 140), 2.2)


@picture
def rabbit(p):
    p.ellipse((50, 56), 21, 18)
    p.loop([(40, 40), (34, 24), (33, 9), (39, 6), (45, 20), (46, 39)])
    p.loop(mirror([(40, 40), (34, 24), (33, 9), (39, 6), (45, 20), (46, 39)]))
    p.line([(37, 28), (37, 14)], 2.0)
    p.line(mirror([(37, 28), (37, 14)]), 2.0)
    p.disc((42, 52), 2.8)
    p.disc((58, 52), 2.8)
    p.fill([(47, 59), (53, 59), (50, 62.5)])
    p.line([(50, 62), (50, 65), (46, 67)], 1.8)
    p.line(mirror([(50, 62), (50, 65), (46, 67)]), 1.8)
    for a, b in [((40, 61), (24, 58)), ((40, 64), (25, 67))]:
        p.poly([a, b], 1.4)
        p.poly(mirror([a, b]), 1.4)
    p.line([(36, 71), (30, 82), (34, 92), (66, 92), (70, 82), (64, 71)])
    p.poly([(45, 84), (45, 92)], 2.4)
    p.poly([(55, 84), (55, 92)], 2.4)


@picture
def seahorse(p):
    p.loop([(44, 10), (56, 12), (62, 22), (60, 32), (66, 44), (68, 58), (62, 72), (54, 80), (56, 90),
            (64, 92), (66, 86), (70, 88), (66, 96), (52, 95), (46, 86), (50, 74), (52, 62), (48, 52),
            (42, 44), (42, 34), (36, 32), (22, 34), (20, 28), (32, 24), (38, 16)])
    p.disc((47, 20), 2.4)
    p.line([(62, 40), (72, 44), (74, 54), (67, 58)], 2.6)
    for y in (40, 50, 60):
        p.poly([(50, y), (57, y - 1)], 2.0)
    p.poly([(44, 12), (40, 4), (50, 8), (54, 3), (56, 12)], 2.4)


@picture
def sheep(p):
    wool = []
    for k in range(18):
        a = 2 * math.pi * k / 18
        f = 1.0 if k % 2 == 0 else 0.86
        wool.append((57 + 30 * f * math.cos(a), 50 + 20 * f * math.sin(a)))
    p.loop(wool)
    for x in (38, 48, 66, 76):
        p.poly([(x, 68), (x, 86)], 4.0)
    p.blob([(14, 42), (21, 33), (32, 35), (36, 46), (31, 57), (20, 58), (12, 51)])
    p.blob(ellipse_points((34, 35), 7, 3, -30, 10))
    p.hole((23, 43), 2.2)


@picture
def spider(p):
    p.line([(50, 4), (50, 30)], 1.6)
    p.ellipse((50, 62), 15, 17)
    p.circle((50, 39), 8)
    p.disc((46.5, 38), 2.2)
    p.disc((53.5, 38), 2.2)
    for f in (lambda pts: pts, mirror):
        p.poly(f([(37, 52), (24, 38), (14, 44)]), 2.6)
        p.poly(f([(36, 58), (20, 52), (8, 62)]), 2.6)
        p.poly(f([(36, 65), (20, 68), (12, 82)]), 2.6)
        p.poly(f([(39, 72), (28, 82), (24, 96)]), 2.6)


@picture
def starfish(p):
    pts = []
    for k in range(10):
        r = 44 if k % 2 == 0 else 19
        a = math.radians(-90 + 36 * k)
        pts.append((50 + r * math.cos(a), 53 + r * math.sin(a)))
    p.loop(pts)
    p.disc((44, 50), 2.6)
    p.disc((56, 50), 2.6)
    p.line(arc_points((50, 55), 6, 30, 150), 2.2)
    for k in range(0, 10, 2):
        a = math.radians(-90 + 36 * k)
        for r in (28, 35):
            p.disc((50 + r * math.cos(a), 53 + r * math.sin(a)), 1.6)


@picture
def turtle(p):
    p.loop([(26, 62), (30, 44), (42, 32), (58, 32), (70, 44), (74, 62)])
    p.poly([(22, 62), (78, 62)], 3.2)
    p.poly([(42, 33), (38, 46), (44, 62)], 2.4)
    p.poly([(58, 33), (62, 46), (56, 62)], 2.4)
    p.poly([(31, 46), (69, 46)], 2.4)
    p.loop([(74, 56), (82, 46), (92, 48), (94, 56), (86, 62), (76, 62)])
    p.disc((87, 52), 2.0)
    p.loop([(30, 62), (26, 74), (34, 76), (38, 63)])
    p.loop(mirror([(30, 62), (26, 74), (34, 76), (38, 63)]))
    p.line([(26, 60), (16, 62), (10, 66)], 3.0, 1.6)


@picture
def whale(p):
    p.loop([(8, 54), (14, 38), (30, 30), (50, 30), (66, 38), (74, 50), (82, 46), (92, 34), (96, 42),
            (90, 52), (94, 62), (84, 60), (76, 58), (68, 70), (50, 76), (26, 74), (12, 66)])
    p.disc((24, 46), 2.6)
    p.line([(10, 58), (24, 60), (38, 58)], 2.4)
    p.line([(36, 64), (42, 72), (52, 74)], 2.4)
    p.line([(32, 29), (31, 18)], 2.2)
    p.line([(31, 19), (24, 10), (18, 12)], 2.2)
    p.line([(31, 19), (38, 10), (44, 12)], 2.2)


@picture
def banana(p):
    p.loop([(14, 30), (22, 50), (36, 66), (56, 76), (76, 76), (90, 68), (84, 64), (70, 66), (52, 62),
            (36, 52), (24, 38), (20, 28)])
    p.line([(24, 44), (38, 58), (56, 68), (74, 71)], 2.2)
    p.line([(16, 31), (15, 23), (19, 17)], 4.4, 3.6)
    p.disc((89, 67), 2.6)


@picture
def carrot(p):
    p.loop([(38, 36), (50, 28), (62, 32), (66, 40), (58, 56), (44, 78), (32, 94), (28, 90), (32, 70), (34, 52)])
    p.line([(36, 48), (44, 50)], 2.2)
    p.line([(42, 62), (49, 64)], 2.2)
    p.line([(56, 44), (60, 47)], 2.2)
    p.line([(50, 30), (46, 18), (38, 8)], 3.0, 2.0)
    p.line([(54, 30), (58, 16), (56, 5)], 3.0, 2.0)
    p.line([(58, 32), (68, 20), (80, 16)], 3.0, 2.0)


@picture
def cheese(p):
    p.poly([(10, 56), (70, 26), (90, 44), (90, 76), (10, 76)], closed=True)
    p.poly([(10, 56), (90, 44)], 3.2)
    p.circle((32, 66), 5, 2.6)
    p.circle((62, 60), 4, 2.6)
    p.circle((76, 68), 3.5, 2.6)
    p.circle((68, 38), 3.5, 2.6)
    p.circle((48, 44), 3, 2.6)


@picture
def corn(p):
    p.loop([(50, 10), (60, 16), (64, 34), (64, 56), (60, 72), (50, 78), (40, 72), (36, 56), (36, 34), (40, 16)])
    for y in (26, 38, 50, 62):
        p.line([(40, y), (50, y + 2), (60, y)], 2.0)
    p.line([(44, 16), (44, 70)], 2.0)
    p.line([(56, 16), (56, 70)], 2.0)
    p.loop([(48, 92), (34, 80), (24, 60), (24, 44), (34, 58), (44, 72), (50, 80)], 3.0)
    p.loop(mirror([(48, 92), (34, 80), (24, 60), (24, 44), (34, 58), (44, 72), (50, 80)]), 3.0)
    p.poly([(50, 84), (50, 96)], 3.4)


@picture
def egg(p):
    p.loop([(50, 10), (64, 18), (74, 38), (76, 60), (68, 80), (50, 90), (32, 80), (24, 60), (26, 38), (36, 18)])
    p.line(arc_points((50, 58), 18, 200, 250), 2.6, 1.6)


@picture
def hamburger(p):
    p.line([(14, 42), (18, 28), (34, 18), (50, 16), (66, 18), (82, 28), (86, 42)])
    p.poly([(12, 44), (88, 44)], 3.2)
    p.line([(12, 52), (20, 57), (28, 52), (36, 57), (44, 52), (52, 57), (60, 52), (68, 57), (76, 52), (84, 57),
            (88, 53)], 3.0)
    p.loop([(12, 58), (88, 58), (91, 64), (88, 70), (12, 70), (9, 64)])
    p.poly([(14, 76), (86, 76)], 3.0)
    p.line([(12, 78), (14, 86), (24, 90), (76, 90), (86, 86), (88, 78)])
    for c in [(34, 26), (48, 24), (62, 27), (42, 33), (56, 34), (70, 34), (28, 35)]:
        p.blob(ellipse_points(c, 2.2, 1.2, -20, 8))


@picture
def hot_dog(p):
    p.loop([(5, 47), (12, 39), (50, 37), (88, 39), (95, 47), (88, 55), (50, 57), (12, 55)])
    p.loop([(12, 56), (17, 48), (50, 52), (83, 48), (88, 56), (84, 70), (68, 77), (32, 77), (16, 70)])
    p.line([(20, 44), (28, 40), (36, 45), (44, 40), (52, 45), (60, 40), (68, 45), (76, 40), (82, 44)], 2.2)


@picture
def orange(p):
    p.circle((50, 56), 34)
    p.line([(50, 22), (50, 14)], 3.2)
    p.loop([(52, 18), (60, 10), (74, 8), (70, 16), (60, 20)], 2.6)
    for c in [(36, 44), (44, 38), (62, 70), (68, 62), (40, 70), (66, 46)]:
        p.disc(c, 1.4)
    p.line(arc_points((50, 56), 24, 200, 245), 2.6, 1.4)


@picture
def pineapple(p):
    p.loop([(50, 36), (64, 40), (72, 54), (72, 72), (64, 88), (50, 93), (36, 88), (28, 72), (28, 54), (36, 40)])
    for k in range(-3, 4):
        for a, b in [((36 + 12 * k, 40), (64 + 12 * k, 90)), ((64 - 12 * k, 40), (36 - 12 * k, 90))]:
            inside = clip_to_ellipse(a, b, (50, 64.5), 20, 26)
            if inside:
                p.poly(list(inside), 2.2)
    p.loop([(50, 36), (42, 24), (34, 12), (46, 22), (50, 6), (54, 22), (66, 12), (58, 24)], 2.6)


@picture
def pizza(p):
    p.loop([(50, 92), (14, 24), (32, 14), (50, 11), (68, 14), (86, 24)])
    p.line([(19, 32), (34, 24), (50, 22), (66, 24), (81, 32)], 2.6)
    for c, r in [((42, 36), 5), ((60, 40), 4.5), ((50, 58), 4.5), ((55, 76), 3.2)]:
        p.circle(c, r, 2.4)
    p.disc((62, 54), 1.8)
    p.disc((44, 68), 1.8)
    p.disc((32, 44), 1.6)


@picture
def sandwich(p):
    p.poly([(14, 66), (50, 10), (86, 66)], 3.4, closed=True)
    p.poly([(25, 60), (50, 21), (75, 60)], 2.2, closed=True)
    p.line([(10, 74), (18, 69), (26, 75), (34, 69), (42, 75), (50, 69), (58, 75), (66, 69), (74, 75), (82, 69),
            (90, 74)], 3.0)
    p.loop([(12, 80), (88, 80), (91, 86), (88, 92), (12, 92), (9, 86)])


@picture
def taco(p):
    p.line([(12, 76), (10, 58), (20, 40), (36, 30), (50, 28), (64, 30), (80, 40), (90, 58), (88, 76)])
    p.poly([(12, 76), (88, 76)], 3.2)
    p.line([(18, 44), (24, 36), (30, 40), (36, 32), (42, 37), (50, 31), (58, 37), (64, 32), (70, 40), (76, 36),
            (82, 44)], 2.6)
    p.line([(20, 76), (22, 60), (32, 48), (50, 44), (68, 48), (78, 60), (80, 76)], 2.6)
    for c in [(30, 38), (48, 36), (66, 38), (40, 42), (58, 42)]:
        p.disc(c, 1.8)


@picture
def watermelon(p):
    p.line(arc_points((50, 34), 42, 0, 180, 19))
    p.poly([(8, 34), (92, 34)], 3.2)
    p.line(arc_points((50, 34), 34, 8, 172, 15), 2.6)
    for c in [(30, 44), (42, 52), (56, 52), (68, 44), (50, 42), (38, 40), (62, 40)]:
        p.blob(ellipse_points(c, 1.6, 2.8, 0, 8))


@picture
def leaf(p):
    p.loop([(12, 86), (18, 58), (34, 32), (60, 16), (90, 10), (84, 38), (68, 64), (44, 82)])
    p.line([(6, 94), (20, 78), (40, 58), (62, 36), (82, 18)], 2.8)
    for a, b in [((32, 64), (24, 48)), ((44, 52), (40, 32)), ((56, 40), (56, 24)), ((36, 60), (52, 64)),
                 ((48, 48), (64, 50)), ((60, 36), (74, 36))]:
        p.line([a, b], 2.2)


@picture
def milk_bottle(p):
    p.loop([(38, 8), (62, 8), (62, 16), (58, 22), (58, 30), (70, 44), (72, 56), (72, 88), (66, 94), (34, 94),
            (28, 88), (28, 56), (30, 44), (42, 30), (42, 22), (38, 16)])
    p.poly([(38, 14), (62, 14)], 2.6)
    p.loop([(32, 56), (68, 56), (68, 80), (32, 80)], 2.4)
    p.line([(40, 66), (46, 62), (52, 68), (60, 64)], 2.2)
    p.line([(40, 72), (60, 72)], 2.2)


# Some documents begin with an XML declaration, so that readers of the table meet both forms.
WITH_DECLARATION = {"apple", "bee", "cat", "dog", "fish", "leaf", "owl", "pig", "whale"}


def main():
    check = "--check" in sys.argv[1:]
    here = os.path.dirname(os.path.abspath(__file__))
    stale = []
    for stem, fn in sorted(PICTURES.items()):
        p = Picture()
        fn(p)
        path = os.path.join(here, stem + ".svg")
        text = p.svg(stem in WITH_DECLARATION)
        current = open(path, encoding="utf-8", newline="").read() if os.path.exists(path) else None
        if current == text:
            continue
        stale.append(stem)
        if not check:
            with open(path, "w", newline="\n") as f:
                f.write(text)
    print("%d pictures" % len(PICTURES))
    if check and stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
