/*
 * Samples a curve section at every step and keeps a subset of the samples as the vertices of a
 * polyline. approximate runs the methods in the order they need: evalEveryStep fills allPoints,
 * buildFromStart picks chosenPoints from it, simplify thins those and getPolyLine makes the line.
 * Both maps are keyed by angle, so iterating them follows the curve. The graph must be drawn
 * beforehand: its scale is 0 until then, and the samples would all land on the origin.
 */
#include "statistics/MPolarGraphApproximator.h"

#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "statistics/MPolarGraph.h"

#include <QList>

#include <algorithm>
#include <memory>

// A section from 0 to 5000 is cut to 0 to 3600.
MPolarGraphApproximator::MPolarGraphApproximator(MPolarGraph* graph, const MExpression& f, char variable,
                                                 double start, double end)
    : graph(graph)
    , expression(f)
    , variable(variable)
    , start(start)
    , end(std::min(end, start + maxSpan))
{
}

MPolarGraphApproximator::~MPolarGraphApproximator()
{
    // chosenPoints holds the same pointers, so deleting through it as well would free samples
    // twice.
    qDeleteAll(allPoints);
}

bool MPolarGraphApproximator::appendToAllPoints(double angle)
{
    double r = 0;
    if (!graph || !expression.asDecimal(r, variable, angle))
        return false;
    auto* sample = new Points{MPoint(r, angle), graph->convertToRidorevaCoordinates(MPoint(r, angle))};
    // chosenPoints may still point to the sample replaced here, so buildFromStart has to run again
    // after resampling.
    delete allPoints.value(angle, nullptr);
    allPoints.insert(angle, sample);
    return true;
}

bool MPolarGraphApproximator::evalEveryStep()
{
    // The end is sampled separately: 0.5 to 3.2 yields 0.5, 1.5, 2.5 and 3.2.
    for (double theta = start; theta < end; theta += step) {
        if (!appendToAllPoints(theta))
            return false;
    }
    return appendToAllPoints(end);
}

MSimplePolyLine* MPolarGraphApproximator::approximate()
{
    if (!evalEveryStep())
        return nullptr;
    buildFromStart();
    simplify(179.5);
    return getPolyLine();
}

void MPolarGraphApproximator::buildFromStart()
{
    chosenPoints.clear();
    if (allPoints.isEmpty())
        return;
    auto it = allPoints.constBegin();
    Points* lastChosen = it.value();
    chosenPoints.insert(it.key(), lastChosen);
    Points* previous = lastChosen;
    for (++it; it != allPoints.constEnd(); ++it) {
        Points* next = it.value();
        // A greedy choice: if the chord from 0 to 4 stays within maxError but 0 to 5 does not, 4
        // is kept and the next chord starts there.
        if (getSegmentMaxError(lastChosen, next) > maxError && previous != lastChosen) {
            lastChosen = previous;
            chosenPoints.insert(previous->polar.y, previous);
        }
        previous = next;
    }
    // The last sample is always kept, so the line reaches the section's end.
    chosenPoints.insert(previous->polar.y, previous);
}

double MPolarGraphApproximator::getSegmentMaxError(const Points* a, const Points* b) const
{
    if (!a || !b || b->polar.y <= a->polar.y)
        return 0;
    const double span = b->polar.y - a->polar.y;
    double largest = 0;
    for (double theta = a->polar.y + step; theta < b->polar.y; theta += step) {
        // Adding step from a's key repeats the additions of evalEveryStep, so the doubles match
        // exactly. A step changed after sampling would miss keys, and a miss returns 0.
        const Points* sample = allPoints.value(theta, nullptr);
        if (!sample)
            return 0;
        // A sample is held against the chord point at the same share of the angle: between 10 and
        // 14, the sample at 11 meets the point a quarter along.
        const double t = (theta - a->polar.y) / span;
        const MPoint chord(a->xy.x + t * (b->xy.x - a->xy.x), a->xy.y + t * (b->xy.y - a->xy.y));
        largest = std::max(largest, dist(chord, sample->xy));
    }
    return largest;
}

int MPolarGraphApproximator::simplify(double maxAngle)
{
    if (allPoints.size() < 3)
        return 0;
    QList<Points*> vertices = chosenPoints.values();
    int removed = 0;
    int i = 0;
    while (i + 2 < vertices.size()) {
        if (getAngleMeasurement(vertices[i]->xy, vertices[i + 1]->xy, vertices[i + 2]->xy) > maxAngle) {
            // i stays, so the same vertex is tested against its new neighbours. The first and last
            // vertices are never dropped, and the sample itself remains in allPoints.
            chosenPoints.remove(vertices[i + 1]->polar.y);
            vertices.removeAt(i + 1);
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

MSimplePolyLine* MPolarGraphApproximator::getPolyLine() const
{
    if (chosenPoints.isEmpty())
        return nullptr;
    auto* line = new MSimplePolyLine();
    for (const Points* p : chosenPoints)
        line->addPoint(p->xy);
    line->m_style = MElementStyle(0u, 20, 0);
    return line;
}

double MPolarGraphApproximator::getSegmentTotalError(const Points* a, const Points* b) const
{
    if (!a || !b)
        return 0;
    double total = 0;
    // Adds up a fan of triangles with its tip at b: from 0 to 3 these are (0, 1, 3) and (1, 2, 3).
    auto it = allPoints.constFind(a->polar.y);
    for (; it != allPoints.constEnd() && std::next(it) != allPoints.constEnd() &&
           std::next(it).key() < b->polar.y;
         ++it)
        total += getTriangleArea(it.value()->xy, std::next(it).value()->xy, b->xy);
    return total;
}

double MPolarGraphApproximator::getTotalError() const
{
    const QList<Points*> vertices = chosenPoints.values();
    double total = 0;
    for (int i = 0; i + 1 < vertices.size(); ++i)
        total += getSegmentTotalError(vertices[i], vertices[i + 1]);
    return total;
}

MShape* MPolarGraphApproximator::debugShape() const
{
    auto* shape = new MShape(CString("Approximation"));
    if (allPoints.isEmpty())
        return shape;
    auto* samples = new MSimplePolyLine(CString("All Samples"));
    for (const Points* p : allPoints)
        samples->addPoint(p->xy);
    samples->m_style = MElementStyle(329200u, 12, 0);
    shape->addElement(samples);
    auto* chosen = new MSimplePolyLine(CString("Chosen Vertices"));
    chosen->m_style = MElementStyle(0xff0000u, 8, 0);
    for (const Points* p : chosenPoints)
        chosen->addPoint(p->xy);
    shape->addElement(chosen);
    for (const Points* p : chosenPoints) {
        auto* dot = new MPointElement(p->xy, CString("Vertex"));
        dot->m_style = MElementStyle(0xff0000u, 20, 0);
        shape->addElement(dot);
    }
    // Graph positions lie around the origin, so the finished picture is moved as a whole.
    shape->translateToQuadrant(4);
    return shape;
}

void MPolarGraphApproximator::debugDisplay(int zoom) const
{
    // The viewer borrows the shape, so it must close (it is modal) before the shape goes.
    std::unique_ptr<MShape> shape(debugShape());
    shape->showInNewWindow(zoom, true, CString());
}
