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

} // namespace vn::shown
