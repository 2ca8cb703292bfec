#pragma once

#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

// What a student reads off a question: the labels' texts where they are drawn, the strokes drawn, and the
// numbers its text gives. Population tests work the answer out again from these alone, never from the
// generator's members or the question's identity numbers.
namespace vn::shown {

struct ShownLabel
{
    QString text;
    // The centre of the box the text is drawn in.
    MPoint centre;
    const MLabel* label = nullptr;
};

// Every label of the figure that shows something.
inline std::vector<ShownLabel> shownLabels(const MShape& figure)
{
    std::vector<ShownLabel> out;
    for (const MLabel* label : figure.findElementsByType<MLabel>()) {
        int left = 0, right = 0, bottom = 0, top = 0;
        if (!label->getOutputExtents(CPoint(0, 0), left, right, bottom, top, 0))
            continue;
        const QString text = listText(label->m_content).trimmed();
        if (text.isEmpty())
            continue;
        out.push_back({text, MPoint((left + right) / 2.0, (bottom + top) / 2.0), label});
    }
    return out;
}

struct ShownStroke
{
    MPoint a;
    MPoint b;
};

// The straight strokes drawn with ink (a zero thickness draws nothing).
inline std::vector<ShownStroke> shownStrokes(const MShape& figure)
{
    std::vector<ShownStroke> out;
    for (const MSimpleLineSegment* line : figure.findElementsByType<MSimpleLineSegment>()) {
        if (line->m_style.getThickness() > 0 && dist(line->m_p1, line->m_p2) > 1e-6)
            out.push_back({line->m_p1, line->m_p2});
    }
    return out;
}

inline double distanceToSegment(MPoint p, MPoint a, MPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    double t = squared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / squared : 0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The index of the stroke nearest the point, -1 without strokes.
inline int nearestStroke(MPoint p, const std::vector<ShownStroke>& strokes)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < strokes.size(); ++i) {
        const double d = distanceToSegment(p, strokes[i].a, strokes[i].b);
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

// The index of the point nearest p, -1 for none.
inline int nearestPoint(MPoint p, const std::vector<MPoint>& points)
{
    int best = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        if (best < 0 || dist(p, points[i]) < dist(p, points[size_t(best)]))
            best = int(i);
    }
    return best;
}

// The ends of the strokes, each place once (ends closer than the tolerance are one place).
inline std::vector<MPoint> strokeEnds(const std::vector<ShownStroke>& strokes, double tolerance = 1)
{
    std::vector<MPoint> out;
    for (const ShownStroke& stroke : strokes) {
        for (const MPoint& end : {stroke.a, stroke.b}) {
            const int near = nearestPoint(end, out);
            if (near < 0 || dist(end, out[size_t(near)]) > tolerance)
                out.push_back(end);
        }
    }
    return out;
}

// The corners of the first three strokes that close a triangle (marks, altitudes and brackets, which close
// none, left aside), in the order their strokes are met; false when none do.
inline bool shownTriangle(const std::vector<ShownStroke>& strokes, MPoint corners[3], double minLength = 1)
{
    std::vector<ShownStroke> long_;
    for (const ShownStroke& stroke : strokes)
        if (dist(stroke.a, stroke.b) > minLength)
            long_.push_back(stroke);
    const size_t n = long_.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k) {
                const std::vector<MPoint> ends = strokeEnds({long_[i], long_[j], long_[k]});
                if (ends.size() != 3)
                    continue;
                // Each pair of corners joined once: not a stroke drawn twice beside a third.
                int pairs = 0;
                for (const ShownStroke* stroke : {&long_[i], &long_[j], &long_[k]})
                    pairs |= 1 << (nearestPoint(stroke->a, ends) + nearestPoint(stroke->b, ends));
                if (pairs != (1 << 1 | 1 << 2 | 1 << 3))
                    continue;
                for (int c = 0; c < 3; ++c)
                    corners[c] = ends[size_t(c)];
                return true;
            }
    return false;
}

// The corners of the square brackets that mark right angles: two short strokes meeting square, drawn as
// one small figure.
inline std::vector<MPoint> shownSquareCorners(const MShape& figure)
{
    std::vector<MPoint> out;
    for (const MShape* part : figure.findElementsByType<MShape>()) {
        std::vector<ShownStroke> strokes;
        for (int i = 0; i < part->count(); ++i)
            if (const auto* line = dynamic_cast<const MSimpleLineSegment*>(part->getElement(i)))
                strokes.push_back({line->m_p1, line->m_p2});
        if (strokes.size() != 2 || dist(strokes[0].a, strokes[0].b) > 250 || dist(strokes[1].a, strokes[1].b) > 250)
            continue;
        for (const MPoint& corner : {strokes[0].a, strokes[0].b}) {
            const MPoint far0 = dist(corner, strokes[0].a) < 1e-6 ? strokes[0].b : strokes[0].a;
            for (const MPoint& other : {strokes[1].a, strokes[1].b}) {
                const MPoint far1 = dist(other, strokes[1].a) < 1e-6 ? strokes[1].b : strokes[1].a;
                if (dist(corner, other) < 1 && std::fabs(angleAtVertex(corner, far0, far1) - 90) < 1)
                    out.push_back(MPoint((far0.x + far1.x) / 2, (far0.y + far1.y) / 2));
            }
        }
    }
    return out;
}

// An angle as drawn: its vertex and a point on each ray.
struct ShownAngle
{
    MPoint vertex;
    MPoint a;
    MPoint b;
};

// The angles whose opening holds a measure label, the likeliest first: the one it sits snug in, near both
// of its sides (a label in a narrow angle stands far out from the vertex, but close to both rays) and, by
// the weight given, near its vertex. With each, how far the label reaches out of it.
inline std::vector<std::pair<double, int>> anglesHolding(MPoint label, const std::vector<ShownAngle>& angles,
                                                        double vertexWeight = 0)
{
    std::vector<std::pair<double, int>> out;
    for (size_t i = 0; i < angles.size(); ++i) {
        const ShownAngle& angle = angles[i];
        const double whole = angleAtVertex(angle.vertex, angle.a, angle.b);
        const double toA = angleAtVertex(angle.vertex, angle.a, label);
        const double toB = angleAtVertex(angle.vertex, label, angle.b);
        if (whole <= 0 || std::fabs(toA + toB - whole) > 0.5)
            continue;
        out.push_back({distanceToSegment(label, angle.vertex, angle.a) +
                           distanceToSegment(label, angle.vertex, angle.b) +
                           vertexWeight * dist(label, angle.vertex),
                       int(i)});
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The angle a measure label marks, -1 for none.
inline int markedAngle(MPoint label, const std::vector<ShownAngle>& angles, double vertexWeight = 0)
{
    const std::vector<std::pair<double, int>> holding = anglesHolding(label, angles, vertexWeight);
    return holding.empty() ? -1 : holding.front().second;
}

// The numbers a text gives, in order: "12", "-3.5", ".25". A minus sign counts only before a digit.
inline std::vector<double> numbersInText(const QString& text)
{
    std::vector<double> out;
    static const QRegularExpression number(QStringLiteral("-?(?:\\d+(?:\\.\\d*)?|\\.\\d+)"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        out.push_back(it.next().captured(0).toDouble());
    return out;
}

// The value a list shows as a number: its first expression (a root or a fraction counts), what follows
// (units, a degree sign) aside; NaN when it shows no number.
inline double listNumber(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        if (!list[i] || list[i]->getType() != MMathObject::expressionType)
            continue;
        return expressionValue(*static_cast<const MExpression*>(list[i]->getObject()));
    }
    const std::vector<double> numbers = numbersInText(listText(list));
    return numbers.size() == 1 ? numbers[0] : std::nan("");
}

// The labels of a figure that is one right triangle with its right angle marked, by side: the label beside
// the side opposite the mark (the hypotenuse) and those beside the legs. Vertex names (a lone capital) and
// angle measures label no side. None for a figure of other strokes too, or without the mark at a corner.
struct ShownRightTriangle
{
    std::vector<QString> hypotenuse;
    std::vector<QString> legs;
};

inline std::optional<ShownRightTriangle> shownRightTriangle(const MShape& figure)
{
    const std::vector<ShownStroke> strokes = shownStrokes(figure);
    MPoint c[3];
    std::vector<ShownStroke> long_;
    for (const ShownStroke& stroke : strokes) {
        if (dist(stroke.a, stroke.b) > 250)
            long_.push_back(stroke);
    }
    if (!shownTriangle(long_, c) || strokeEnds(long_).size() != 3)
        return std::nullopt;
    int right = -1;
    for (const MPoint& mark : shownSquareCorners(figure)) {
        const int corner = nearestPoint(mark, {c[0], c[1], c[2]});
        if (corner >= 0 && dist(mark, c[corner]) < 250)
            right = right < 0 || right == corner ? corner : 3;
    }
    if (right < 0 || right > 2)
        return std::nullopt;
    ShownRightTriangle out;
    for (const ShownLabel& label : shownLabels(figure)) {
        const QString& text = label.text;
        if ((text.size() == 1 && text.at(0).isUpper()) || text.contains(QChar(0x00B0)))
            continue;
        // The side nearest the label: 0 opposite corner 0, and so on.
        int side = -1;
        double nearest = std::numeric_limits<double>::infinity();
        for (int k = 0; k < 3; ++k) {
            const double d = distanceToSegment(label.centre, c[(k + 1) % 3], c[(k + 2) % 3]);
            if (d < nearest) {
                nearest = d;
                side = k;
            }
        }
        (side == right ? out.hypotenuse : out.legs).push_back(text);
    }
    return out;
}

// The labels of a figure that is one right triangle with the altitude drawn from its right angle to the
// hypotenuse, by the length each stands beside: the legs, the hypotenuse's two pieces (piece k beside leg k,
// both ending at the same corner), the altitude and the whole hypotenuse (a dimension line beside it). None
// for a figure of other long strokes, or without the mark at the altitude's corner.
struct ShownAltitudeFigure
{
    enum Length
    {
        leg1,
        leg2,
        piece1,
        piece2,
        altitude,
        hypotenuse,
        lengthCount
    };
    std::vector<QString> labels[lengthCount];
};

inline std::optional<ShownAltitudeFigure> shownAltitudeFigure(const MShape& figure)
{
    std::vector<ShownStroke> long_;
    for (const ShownStroke& stroke : shownStrokes(figure)) {
        if (dist(stroke.a, stroke.b) > 250)
            long_.push_back(stroke);
    }
    MPoint c[3];
    if (!shownTriangle(long_, c))
        return std::nullopt;
    constexpr double near = 2;
    // The altitude: a stroke from one corner to a point inside the opposite side.
    int right = -1;
    MPoint foot;
    for (const ShownStroke& stroke : long_) {
        for (int k = 0; k < 3 && right < 0; ++k) {
            const MPoint& p = c[(k + 1) % 3];
            const MPoint& q = c[(k + 2) % 3];
            for (const auto& [from, to] :
                 {std::make_pair(stroke.a, stroke.b), std::make_pair(stroke.b, stroke.a)}) {
                if (dist(from, c[k]) < near && distanceToSegment(to, p, q) < near && dist(to, p) > 10 &&
                    dist(to, q) > 10) {
                    right = k;
                    foot = to;
                }
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    const MPoint r = c[right];
    const MPoint p = c[(right + 1) % 3];
    const MPoint q = c[(right + 2) % 3];
    const std::vector<MPoint> marks = shownSquareCorners(figure);
    if (std::none_of(marks.begin(), marks.end(), [&r](const MPoint& mark) { return dist(mark, r) < 250; }))
        return std::nullopt;
    // Every other long stroke runs along the hypotenuse (a dimension line) or across it (its ends' ticks).
    const double hx = q.x - p.x, hy = q.y - p.y;
    const double hl = std::hypot(hx, hy);
    std::vector<ShownStroke> dimension;
    for (const ShownStroke& stroke : long_) {
        const auto on = [&stroke](MPoint a, MPoint b) {
            return distanceToSegment(stroke.a, a, b) < near && distanceToSegment(stroke.b, a, b) < near;
        };
        if (on(r, p) || on(r, q) || on(p, q) || on(r, foot))
            continue;
        const double sx = stroke.b.x - stroke.a.x, sy = stroke.b.y - stroke.a.y;
        const double sine = std::fabs(hx * sy - hy * sx) / (hl * std::hypot(sx, sy));
        if (sine < 0.01)
            dimension.push_back(stroke);
        else if (sine < 0.99)
            return std::nullopt;
    }
    const std::pair<MPoint, MPoint> lengths[] = {{r, p}, {r, q}, {p, foot}, {foot, q}, {r, foot}};
    ShownAltitudeFigure out;
    for (const ShownLabel& label : shownLabels(figure)) {
        const QString& text = label.text;
        if ((text.size() == 1 && text.at(0).isUpper()) || text.contains(QChar(0x00B0)))
            continue;
        int nearest = -1;
        double least = std::numeric_limits<double>::infinity();
        for (int k = 0; k < ShownAltitudeFigure::hypotenuse; ++k) {
            const double d = distanceToSegment(label.centre, lengths[k].first, lengths[k].second);
            if (d < least) {
                least = d;
                nearest = k;
            }
        }
        // The dimension line's label stands on it or beyond it; the pieces' stand between it and the side.
        const auto across = [&p, hx, hy, hl](MPoint at) {
            return (hx * (at.y - p.y) - hy * (at.x - p.x)) / hl;
        };
        for (const ShownStroke& stroke : dimension) {
            const double line = across(stroke.a);
            if (line * across(label.centre) > 0 && std::fabs(across(label.centre)) >= 0.8 * std::fabs(line))
                nearest = ShownAltitudeFigure::hypotenuse;
        }
        out.labels[nearest].push_back(text);
    }
    return out;
}

// Whether a label names a length the figure shows: no vertex name (a lone capital), angle measure or named
// measure ("Area = 40 cm²").
inline bool shownLabelsALength(const QString& text)
{
    return !(text.size() == 1 && text.at(0).isUpper()) && !text.contains(QChar(0x00B0)) &&
           !text.contains(QLatin1Char('=')) && !text.contains(QChar(0x00B2));
}

// The labels of a figure's height beside the slanted sides between the two lines it runs across: a stroke
// with a right angle marked at one of its ends, and each stroke with one end on each line square to it at
// its ends (a parallelogram's side, a trapezoid's leg, a triangle's side from the apex), each such end the
// height's own or on a stroke along that line; neither drawn in pieces (a hypotenuse with the foot of an
// altitude on it holds its pieces' labels). Every such side is longer than the height. Each height with
// such a side (either leg of a right triangle is one).
struct ShownHeightBesideSides
{
    std::vector<QString> height;
    std::vector<std::vector<QString>> sides;
};

inline std::vector<ShownHeightBesideSides> shownHeightsBesideSides(const MShape& figure)
{
    std::vector<ShownStroke> long_;
    for (const ShownStroke& stroke : shownStrokes(figure)) {
        if (dist(stroke.a, stroke.b) > 250)
            long_.push_back(stroke);
    }
    std::vector<ShownHeightBesideSides> out;
    if (long_.size() < 3 || long_.size() > 24)
        return out;
    const std::vector<MPoint> marks = shownSquareCorners(figure);
    std::vector<ShownLabel> labels;
    // A stroke another ends on between its ends is drawn in pieces, and its labels may be theirs.
    const auto whole = [&long_](size_t k) {
        const ShownStroke& stroke = long_[k];
        for (const ShownStroke& other : long_) {
            for (const MPoint& end : {other.a, other.b}) {
                if (distanceToSegment(end, stroke.a, stroke.b) < 2 && dist(end, stroke.a) > 2 &&
                    dist(end, stroke.b) > 2)
                    return false;
            }
        }
        return true;
    };
    constexpr double near = 2;
    for (size_t h = 0; h < long_.size(); ++h) {
        const ShownStroke& height = long_[h];
        if (!whole(h))
            continue;
        for (const auto& [foot, top] :
             {std::make_pair(height.a, height.b), std::make_pair(height.b, height.a)}) {
            if (std::none_of(marks.begin(), marks.end(), [&](const MPoint& mark) {
                    return dist(mark, foot) < 200 && distanceToSegment(mark, height.a, height.b) < 120;
                }))
                continue;
            const double length = dist(foot, top);
            const double ux = (top.x - foot.x) / length, uy = (top.y - foot.y) / length;
            // How far up the height a point stands: 0 on the foot's line, the height's length on the top's.
            const auto up = [&](MPoint p) { return (p.x - foot.x) * ux + (p.y - foot.y) * uy; };
            const auto onLine = [&](MPoint p, double level) { return std::fabs(up(p) - level) < near; };
            // An end on a line is the height's end there or lies on a stroke drawn along that line.
            const auto onDrawnLine = [&](MPoint p, MPoint end, double level, size_t side) {
                if (dist(p, end) < near)
                    return true;
                for (size_t k = 0; k < long_.size(); ++k) {
                    if (k != h && k != side && onLine(long_[k].a, level) && onLine(long_[k].b, level) &&
                        distanceToSegment(p, long_[k].a, long_[k].b) < near)
                        return true;
                }
                return false;
            };
            std::vector<size_t> sides;
            for (size_t k = 0; k < long_.size(); ++k) {
                const ShownStroke& side = long_[k];
                const double sx = side.b.x - side.a.x, sy = side.b.y - side.a.y;
                const double sine = std::fabs(ux * sy - uy * sx) / std::hypot(sx, sy);
                if (k == h || sine < 0.05 || !whole(k))
                    continue;
                for (const auto& [low, high] :
                     {std::make_pair(side.a, side.b), std::make_pair(side.b, side.a)}) {
                    if (onLine(low, 0) && onLine(high, length) && onDrawnLine(low, foot, 0, k) &&
                        onDrawnLine(high, top, length, k))
                        sides.push_back(k);
                }
            }
            if (sides.empty())
                continue;
            if (labels.empty())
                labels = shownLabels(figure);
            ShownHeightBesideSides read;
            read.sides.resize(sides.size());
            for (const ShownLabel& label : labels) {
                if (!shownLabelsALength(label.text))
                    continue;
                const size_t nearest = size_t(nearestStroke(label.centre, long_));
                if (nearest == h)
                    read.height.push_back(label.text);
                for (size_t k = 0; k < sides.size(); ++k) {
                    if (nearest == sides[k])
                        read.sides[k].push_back(label.text);
                }
            }
            out.push_back(std::move(read));
        }
    }
    return out;
}

// A convex quadrilateral whose four sides carry tick marks, by its corners in order round it: the labels
// beside side k (corner k to k + 1) and beside diagonal k (corner k to k + 2, on it or on a dimension line
// beside it), whether that diagonal is drawn, and whether the other diagonal's line cuts it square at its
// middle, as where both corners off it join its ends by sides of the same ticks (a kite's cross diagonal,
// both of a rhombus's). None for other figures.
struct ShownTickedQuadrilateral
{
    std::vector<QString> sides[4];
    std::vector<QString> diagonals[2];
    // The part of a diagonal from the crossing to corner k; the figure labels none, its text may.
    std::vector<QString> parts[4];
    bool drawn[2] = {false, false};
    bool bisected[2] = {false, false};
    // The ticks on each side, the name of each corner and of the diagonals' crossing where a letter names it.
    int ticks[4] = {0, 0, 0, 0};
    QString corners[4];
    QString crossing;
};

inline std::optional<ShownTickedQuadrilateral> shownTickedQuadrilateral(const MShape& figure)
{
    std::vector<ShownStroke> long_, short_;
    for (const ShownStroke& stroke : shownStrokes(figure))
        (dist(stroke.a, stroke.b) > 250 ? long_ : short_).push_back(stroke);
    if (long_.size() < 4 || long_.size() > 12 || short_.size() < 4)
        return std::nullopt;
    constexpr double near = 2;
    // The corners: the places where two long strokes or more end.
    const std::vector<MPoint> places = strokeEnds(long_, near);
    std::vector<MPoint> corners;
    for (const MPoint& place : places) {
        int ends = 0;
        for (const ShownStroke& stroke : long_)
            ends += (dist(stroke.a, place) < near ? 1 : 0) + (dist(stroke.b, place) < near ? 1 : 0);
        if (ends >= 2)
            corners.push_back(place);
    }
    if (corners.size() != 4)
        return std::nullopt;
    const double cx = (corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4;
    const double cy = (corners[0].y + corners[1].y + corners[2].y + corners[3].y) / 4;
    std::sort(corners.begin(), corners.end(), [cx, cy](const MPoint& p, const MPoint& q) {
        return std::atan2(p.y - cy, p.x - cx) < std::atan2(q.y - cy, q.x - cx);
    });
    for (int k = 0; k < 4; ++k) {
        const MPoint& p = corners[size_t(k)];
        const MPoint& q = corners[size_t((k + 1) % 4)];
        const MPoint& r = corners[size_t((k + 2) % 4)];
        if ((q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x) <= 0)
            return std::nullopt;
    }
    // The stroke joining two corners, -1 for none.
    const auto joining = [&](int i, int j) {
        const MPoint& p = corners[size_t(i % 4)];
        const MPoint& q = corners[size_t(j % 4)];
        for (size_t k = 0; k < long_.size(); ++k) {
            if ((dist(long_[k].a, p) < near && dist(long_[k].b, q) < near) ||
                (dist(long_[k].a, q) < near && dist(long_[k].b, p) < near))
                return int(k);
        }
        return -1;
    };
    int sides[4], diagonals[2];
    int ticks[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        sides[k] = joining(k, k + 1);
        if (sides[k] < 0)
            return std::nullopt;
        const ShownStroke& side = long_[size_t(sides[k])];
        const double length = dist(side.a, side.b);
        for (const ShownStroke& tick : short_) {
            const MPoint middle((tick.a.x + tick.b.x) / 2, (tick.a.y + tick.b.y) / 2);
            const double cross = std::fabs((side.b.x - side.a.x) * (tick.b.y - tick.a.y) -
                                           (side.b.y - side.a.y) * (tick.b.x - tick.a.x)) /
                                 (length * dist(tick.a, tick.b));
            if (distanceToSegment(middle, side.a, side.b) < 5 && dist(middle, side.a) > 0.15 * length &&
                dist(middle, side.b) > 0.15 * length && cross > 0.5)
                ++ticks[k];
        }
        if (ticks[k] == 0)
            return std::nullopt;
    }
    ShownTickedQuadrilateral out;
    std::copy(std::begin(ticks), std::end(ticks), std::begin(out.ticks));
    // Each label to the stroke nearest it; a dimension line stands for the diagonal it runs beside.
    std::vector<int> stands(long_.size(), -1);
    for (int k = 0; k < 4; ++k)
        stands[size_t(sides[k])] = k;
    for (int k = 0; k < 2; ++k) {
        diagonals[k] = joining(k, k + 2);
        out.drawn[k] = diagonals[k] >= 0;
        out.bisected[k] = ticks[k] == ticks[(k + 1) % 4] && ticks[(k + 2) % 4] == ticks[(k + 3) % 4];
        if (!out.drawn[k])
            continue;
        const ShownStroke& diagonal = long_[size_t(diagonals[k])];
        stands[size_t(diagonals[k])] = 4 + k;
        const double length = dist(diagonal.a, diagonal.b);
        const double ux = (diagonal.b.x - diagonal.a.x) / length, uy = (diagonal.b.y - diagonal.a.y) / length;
        for (size_t s = 0; s < long_.size(); ++s) {
            const ShownStroke& line = long_[s];
            const double along1 = (line.a.x - diagonal.a.x) * ux + (line.a.y - diagonal.a.y) * uy;
            const double along2 = (line.b.x - diagonal.a.x) * ux + (line.b.y - diagonal.a.y) * uy;
            const double sine =
                std::fabs(ux * (line.b.y - line.a.y) - uy * (line.b.x - line.a.x)) / dist(line.a, line.b);
            if (stands[s] < 0 && sine < 0.01 && std::min(along1, along2) > -near &&
                std::max(along1, along2) < length + near && std::fabs(along2 - along1) > 0.7 * length)
                stands[s] = 4 + k;
        }
    }
    const std::vector<ShownLabel> labels = shownLabels(figure);
    for (const ShownLabel& label : labels) {
        if (!shownLabelsALength(label.text))
            continue;
        const int at = stands[size_t(nearestStroke(label.centre, long_))];
        if (at >= 4)
            out.diagonals[at - 4].push_back(label.text);
        else if (at >= 0)
            out.sides[at].push_back(label.text);
    }
    // The letters beside the corners and the crossing.
    std::optional<MPoint> crossing;
    if (out.drawn[0] && out.drawn[1]) {
        const MPoint &p = corners[0], &q = corners[2], &r = corners[1], &t = corners[3];
        const double denominator = (q.x - p.x) * (t.y - r.y) - (q.y - p.y) * (t.x - r.x);
        if (std::fabs(denominator) > 1e-9) {
            const double u = ((r.x - p.x) * (t.y - r.y) - (r.y - p.y) * (t.x - r.x)) / denominator;
            crossing = MPoint(p.x + u * (q.x - p.x), p.y + u * (q.y - p.y));
        }
    }
    for (const ShownLabel& label : labels) {
        if (label.text.size() != 1 || !label.text.at(0).isUpper())
            continue;
        const int corner = nearestPoint(label.centre, corners);
        if (crossing && dist(label.centre, *crossing) < dist(label.centre, corners[size_t(corner)]) &&
            dist(label.centre, *crossing) < 250)
            out.crossing = label.text;
        else if (dist(label.centre, corners[size_t(corner)]) < 250)
            out.corners[corner] = label.text;
    }
    return out;
}

} // namespace vn::shown
