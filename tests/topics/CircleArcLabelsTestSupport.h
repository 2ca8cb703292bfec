#pragma once

// How a reader takes an arc's measure on a figure of one circle: as the measure of the arc, between two
// neighbouring points of the circle, whose middle is nearest the label.

#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

struct CircleArcReading
{
    // Degrees counter-clockwise from the circle's rightmost point.
    double from = 0;
    double span = 0;
};

// The arcs between neighbouring points of the circle: the ends of lines on it, the points where lines cross
// or touch it, and the dots on it. An arrow that carries a measure at its tail points into the figure and
// parts no arc.
inline std::vector<CircleArcReading> circleArcsBetweenPoints(const MShape& figure,
                                                             const MSimpleCircle& circle)
{
    constexpr double tolerance = 2;
    const MPoint c = circle.m_center;
    const double r = circle.m_radius;
    std::vector<double> angles;
    const auto add = [&](double x, double y) {
        if (std::fabs(std::hypot(x - c.x, y - c.y) - r) < tolerance)
            angles.push_back(std::fmod(std::atan2(y - c.y, x - c.x) * 180 / M_PI + 360, 360));
    };
    std::vector<const MSimpleLineSegment*> pointers;
    for (const MLineSegment* line : figure.findElementsByType<MLineSegment>()) {
        const MPoint tail = line->getPoint1(), tip = line->getPoint2();
        for (const MLabel* label : line->findElementsByType<MLabel>()) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            if (!label->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1))
                continue;
            const double x = (minX + maxX) / 2.0, y = (minY + maxY) / 2.0;
            if (std::hypot(x - tail.x, y - tail.y) < std::hypot(x - tip.x, y - tip.y)) {
                for (const MSimpleLineSegment* piece : line->findElementsByType<MSimpleLineSegment>())
                    pointers.push_back(piece);
            }
        }
    }
    for (const MSimpleLineSegment* line : figure.findElementsByType<MSimpleLineSegment>()) {
        if (std::find(pointers.begin(), pointers.end(), line) != pointers.end())
            continue;
        const MPoint p = line->m_p1, q = line->m_p2;
        const double dx = q.x - p.x, dy = q.y - p.y, fx = p.x - c.x, fy = p.y - c.y;
        const double a = dx * dx + dy * dy;
        if (a <= 0)
            continue;
        // The segment's nearest point to the centre: where a tangent touches.
        const double t = std::clamp(-(fx * dx + fy * dy) / a, 0.0, 1.0);
        add(p.x + t * dx, p.y + t * dy);
        const double b = 2 * (fx * dx + fy * dy), k = fx * fx + fy * fy - r * r;
        const double discriminant = b * b - 4 * a * k;
        if (discriminant <= 0)
            continue;
        for (const double sign : {-1.0, 1.0}) {
            const double root = (-b + sign * std::sqrt(discriminant)) / (2 * a);
            if (root >= -0.001 && root <= 1.001)
                add(p.x + root * dx, p.y + root * dy);
        }
    }
    for (const MPointElement* dot : figure.findElementsByType<MPointElement>())
        add(dot->m_point.x, dot->m_point.y);
    std::sort(angles.begin(), angles.end());
    std::vector<double> points;
    for (const double angle : angles) {
        if (points.empty() || angle - points.back() > 0.5)
            points.push_back(angle);
    }
    if (points.size() > 1 && points.front() + 360 - points.back() <= 0.5)
        points.pop_back();
    std::vector<CircleArcReading> arcs;
    for (std::size_t i = 0; i < points.size() && points.size() > 1; ++i) {
        const double next = i + 1 < points.size() ? points[i + 1] : points.front() + 360;
        arcs.push_back({points[i], next - points[i]});
    }
    return arcs;
}

// Empty when the arc whose middle is nearest the label's middle measures `measure` (to a degree and a half,
// as drawn); else what a reader takes the label for.
inline QString circleArcLabelMisread(const MShape& figure, const MSimpleCircle& circle, const MLabel& label,
                                     double measure)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!label.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1))
        return QStringLiteral("the label has no box");
    const std::vector<CircleArcReading> arcs = circleArcsBetweenPoints(figure, circle);
    if (arcs.empty())
        return QStringLiteral("no arcs between points of the circle");
    const double x = (minX + maxX) / 2.0, y = (minY + maxY) / 2.0;
    const CircleArcReading* nearest = nullptr;
    double nearestDistance = 0;
    for (const CircleArcReading& arc : arcs) {
        const double middle = (arc.from + arc.span / 2) * M_PI / 180;
        const double distance = std::hypot(circle.m_center.x + circle.m_radius * std::cos(middle) - x,
                                           circle.m_center.y + circle.m_radius * std::sin(middle) - y);
        if (!nearest || distance < nearestDistance) {
            nearest = &arc;
            nearestDistance = distance;
        }
    }
    if (std::fabs(nearest->span - measure) <= 1.5)
        return QString();
    return QStringLiteral("read as the arc of %1 degrees from %2 degrees, not of %3 degrees")
        .arg(nearest->span, 0, 'f', 1)
        .arg(nearest->from, 0, 'f', 1)
        .arg(measure);
}

// What a reader takes wrongly among the measures in degrees standing outside the one circle of each figure of
// the list, where arcs' measures stand (empty when all read as their arcs), and how many were read.
inline QStringList circleArcMeasuresMisread(const MMathList& shown, int& read)
{
    QStringList misread;
    std::vector<MShape*> figures;
    shownFiguresOf(shown, figures);
    const QRegularExpression degrees(QStringLiteral("^(\\d+(\\.\\d+)?)\\s*\\x{00B0}$"));
    for (const MShape* figure : figures) {
        const QList<MSimpleCircle*> circles = figure->findElementsByType<MSimpleCircle>();
        if (circles.size() != 1)
            continue;
        const MSimpleCircle& circle = *circles.first();
        for (const MLabel* label : figure->findElementsByType<MLabel>()) {
            const QString text = listText(label->m_content).trimmed();
            const QRegularExpressionMatch measure = degrees.match(text);
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            if (!measure.hasMatch() || !label->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1) ||
                std::hypot((minX + maxX) / 2.0 - circle.m_center.x, (minY + maxY) / 2.0 - circle.m_center.y) <
                    circle.m_radius)
                continue;
            ++read;
            const QString wrong =
                circleArcLabelMisread(*figure, circle, *label, measure.captured(1).toDouble());
            if (!wrong.isEmpty())
                misread.append(text + QStringLiteral(": ") + wrong);
        }
    }
    return misread;
}

// The questions the set makes from `seeds` seeds of the catalogue's base, mixed with `mix`, each figure's
// measures of arcs read as their own arcs; adds how many were read.
inline void expectArcMeasuresReadAsTheirArcs(MGenerator& set, unsigned seeds, unsigned mix, int& read)
{
    for (unsigned n = 1; n <= seeds; ++n) {
        const unsigned seed = catalogueSeed(n * 6113u + mix);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        vnSrand(seed);
        std::unique_ptr<MQuestion> made(set.generate());
        const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
        ASSERT_NE(q, nullptr);
        for (const QString& wrong : circleArcMeasuresMisread(q->getQuestion(), read))
            ADD_FAILURE() << wrong.toStdString();
    }
}
