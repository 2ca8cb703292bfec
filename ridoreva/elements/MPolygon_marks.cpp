// A polygon's notation addressed by vertex and side number: side, vertex and angle labels, measures and
// expressions, ticks and arcs on equal parts, brackets, constructions, and its vertex list as math text.

#include "ridoreva/elements/MPolygon.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// How much further out a vertex label goes at a reflex vertex.
constexpr double reflexLabelPush = 60;

// The format must take the polygon's name as %s and then the number as %i, in that order. The
// result is also a lookup key: labelPoint names its label this way and turnPointLabelsClear
// rebuilds the same string to find it, so a changed format has to change in both places.
CString indexedName(const char* format, const CString& polygonName, int i)
{
    CString name;
    name.Format(format, static_cast<const char*>(polygonName), i);
    return name;
}

// The letter of vertex i (from 1) with the suffix.
CString vertexLetterText(const char* letters, int i, const CString& suffix)
{
    // Null letters count as an empty string. The cast to an unsigned type makes i = 0 wrap to a
    // huge index, so one comparison covers both ends of the range. With "ABC", i = 2 gives B and i
    // = 4 gives the suffix alone.
    const std::size_t available = letters ? std::strlen(letters) : 0;
    CString text = std::size_t(i - 1) < available ? CString(letters[i - 1]) : CString();
    return text + suffix;
}

// A vertex letter's text in italic Times New Roman.
MFancyText vertexLetter(const CString& text, int pointSize)
{
    return MFancyText(text, 2, pointSize, "Times New Roman", 0);
}

// Figures letter their vertices with the same few letters again and again.
const MMathList& measuredVertexLetter(const char* letters, int i, const CString& suffix, int pointSize)
{
    const CString text = vertexLetterText(letters, i, suffix);
    // The drawn letter depends on text and pointSize only, and both are passed along with the
    // builder. Any further input, such as another font or style, would have to join them, or
    // letters that differ could be taken for the same one. The lambda captures locals by reference
    // and so must not outlive this call.
    return measuredOncePerThread("vertex letter", text, pointSize,
                                 [&] { return MMathList(MMathObject(vertexLetter(text, pointSize))); });
}

MExpression coordinate(double value, int integers)
{
    // A non-zero integers rounds to a whole number, so 2.6 becomes 3; zero hands the unrounded
    // value to MNumber.
    return integers ? MExpression(roundToInt(value)) : MExpression(MNumber(value, 0));
}

} // namespace

MLabel* MPolygon::labelSide(int side, const MLabel& label, double distance, int mode, int lock)
{
    MLineSegment* segment = getSide(side);
    if (!segment)
        return nullptr;
    // Position 0.5 puts the label at the middle of the side, and the 1 before it selects the left,
    // which is the outside of a clockwise polygon.
    MLabel* placed = segment->labelSide(label, 1, 0.5, distance, mode, CString(), 0);
    // The lock point is the middle of the side itself, not the place where the label ended up.
    if (lock)
        placed->lockToPoint(segment->getMidpoint());
    return placed;
}

MLabel* MPolygon::labelSideWithMeasure(int side, double value, double step, double scale)
{
    MLineSegment* segment = getSide(side);
    return segment ? segment->labelSideWithMeasure(1, value, step, scale) : nullptr;
}

void MPolygon::labelAllSidesWithMeasures(double step, double scale)
{
    // The value 0 is no measure of its own; it leaves the number for each side to the segment's
    // method.
    for (int i = 1; i <= m_vertexCount; ++i)
        labelSideWithMeasure(i, 0, step, scale);
}

MLabel* MPolygon::labelSideWithExpression(int side, MExpression variable, int variableValue, int spread,
                                          int nonZeroCoefficient, int value, int step, double scale)
{
    MLineSegment* segment = getSide(side);
    return segment ? segment->labelSideWithExpression(variable, variableValue, 1, spread, nonZeroCoefficient,
                                                      value, step, scale)
                   : nullptr;
}

// Works in three stages: settle a whole-number target for each side, split the relation into two
// expressions that fit those targets, then label. The unnamed int is accepted and ignored.
bool MPolygon::labelSidesWithExpressions(int side1, int side2, MExpression variable, int variableValue,
                                         int spread, int, MExpression relation, int value1, int value2,
                                         int step, double scale, int numericPart)
{
    MLineSegment* first = getSide(side1);
    MLineSegment* second = getSide(side2);
    // The two parts describe two different sides, so naming the same side twice is refused just
    // like a number out of range.
    if (!first || !second || side1 == side2)
        return false;
    // A step below 1 counts as 1, which keeps the targets whole and the rounding multiple above
    // zero.
    const double t = std::max(step, 1);
    auto target = [&](const MLineSegment* side, int value) {
        // A positive value wins over the drawing; otherwise the target is the drawn length divided
        // by scale, or the plain length when scale is about zero, which also avoids dividing by
        // it. A side 148 long at scale 20 gives 7.4, which becomes 7 with step 1 and 5 with step
        // 5. Given values are rounded too: 12 with step 5 becomes 10.
        const double raw =
            value > 0 ? value : (areEqual(scale, 0, 4) ? side->getLength() : side->getLength() / scale);
        return roundToInt(roundToNearestMultiple(raw, t));
    };
    const int l1 = target(first, value1);
    const int l2 = target(second, value2);
    // The spread is settled from the larger target, so that one value serves both expressions.
    spread = expressionSpread(spread, std::max(l1, l2), variableValue);
    MExpression part1;
    MExpression part2;
    // Failure here comes before the first label is placed, so a false answer leaves neither side
    // labelled.
    if (!assembleAlgebraicParts(variable, MExpression(variableValue), MExpression(l1), MExpression(l2), part1,
                                part2, spread, relation, numericPart))
        return false;
    const std::pair<MLineSegment*, std::pair<const MExpression*, int>> sides[] = {{first, {&part1, l1}},
                                                                                  {second, {&part2, l2}}};
    // A part that came out as a plain number is shown as a measure, using the rounded target and
    // the same step and scale; a part that still holds the variable is set as an expression beside
    // the middle of its side.
    for (const auto& side : sides) {
        if (side.second.first->isNumeric())
            side.first->labelSideWithMeasure(1, side.second.second, t, scale);
        else
            side.first->labelSide(geoLabel(*side.second.first, CString(), 9, 0), 1, 0.5, 0, '(', CString(),
                                  0);
    }
    return true;
}

MLabel* MPolygon::labelPoint(int vertex, const MLabel& label, double distance, int mode, int lock)
{
    MPoint prev;
    MPoint at;
    MPoint next;
    // Placing the label needs both neighbours, and getAngle fails below three vertices. A polygon
    // of one or two vertices therefore gets no label by this route.
    if (!getAngle(vertex, prev, at, next))
        return nullptr;
    const int reflex = angleIsReflex(vertex) ? 1 : 0;
    // At a reflex vertex a distance of 10 becomes 70, and the flag tells labelAngleVertex which
    // kind of corner it has. The name given here is the one turnPointLabelsClear searches for.
    MLabel* placed = labelAngleVertex(label, prev, at, next, reflex ? distance + reflexLabelPush : distance,
                                      mode, indexedName("%s Point %i Label", getName(), vertex), reflex);
    if (lock)
        placed->lockToPoint(at);
    return placed;
}

void MPolygon::labelAllPoints(const char* letters, CString suffix, int pointSize, int distance)
{
    // A lone vertex has no angle to steer by, so its letter is pushed straight away from the
    // origin. With the vertex at (3, 4) and distance 5, the push is 15 along (0.6, 0.8), that is
    // (9, 12), and the label lands at (12, 16).
    if (m_vertexCount == 1) {
        const MPoint vertex = getPoint(1);
        const MVector u = MVector(vertex).asUnitVector() * (distance + 10);
        addElement(new MLabel(measuredVertexLetter(letters, 1, suffix, pointSize), vertex + u, u,
                              getName() + " Single Point Label"));
        return;
    }
    // With exactly two vertices every labelPoint call answers null, so no letters appear.
    for (int i = 1; i <= m_vertexCount; ++i) {
        const MLabel label(measuredVertexLetter(letters, i, suffix, pointSize), MPoint(0, 0), 68, CString());
        labelPoint(i, label, distance, '(', 0);
    }
}

// Finds the letters by name, so the polygon's name and its one-vertex or many-vertex state must be
// the same as when they were placed. Letters placed by labelPoint directly carry the same names
// and are turned as well.
int MPolygon::turnPointLabelsClear(const MShape& figure, const LetterKeepOff& keepOff)
{
    int left = 0;
    for (int i = 1; i <= m_vertexCount; ++i) {
        const CString name = m_vertexCount == 1 ? getName() + " Single Point Label"
                                                : indexedName("%s Point %i Label", getName(), i);
        // A vertex without a label is skipped and does not add to the count, so 0 can also mean
        // that there were no letters to turn.
        auto* label = dynamic_cast<MLabel*>(getElement(name, 0));
        if (label && !turnLabelClear(figure, *label, getPoint(i), keepOff))
            ++left;
    }
    return left;
}

MLabel* MPolygon::labelAngle(int vertex, const MLabel& label, int arcRadius, double distance, int mode,
                             int lock)
{
    MPoint prev;
    MPoint at;
    MPoint next;
    if (!getAngle(vertex, prev, at, next))
        return nullptr;
    // The reflex flag goes along because the three points alone describe two angles, one on each
    // side of the corner.
    MLabel* placed = labelInsideAngle(label, prev, at, next, distance, mode,
                                      indexedName("%s Angle %i Label", getName(), vertex),
                                      angleIsReflex(vertex) ? 1 : 0, arcRadius);
    if (lock)
        placed->lockToPoint(at);
    return placed;
}

MLabel* MPolygon::labelAngleWithMeasure(int vertex, double measure, double step, int bracketIfRight)
{
    MAngle angle;
    // The three-point angle is fetched first and the shape's own version does the labelling; when
    // there is no such angle nothing is added.
    return getAngle(vertex, angle) ? MShape::labelAngleWithMeasure(angle, measure, step, bracketIfRight)
                                   : nullptr;
}

void MPolygon::labelAllAnglesWithMeasures(double step, int bracketIfRight)
{
    // As with the sides, 0 leaves each number to the labelling method. Below three vertices each
    // call finds no angle and the loop adds nothing.
    for (int i = 1; i <= m_vertexCount; ++i)
        labelAngleWithMeasure(i, 0, step, bracketIfRight);
}

MLabel* MPolygon::labelAngleWithExpression(int vertex, MExpression variable, int value, int spread,
                                           int positiveOnly, int measure, int step)
{
    MAngle angle;
    return getAngle(vertex, angle)
               ? MShape::labelAngleWithExpression(angle, variable, value, spread, positiveOnly, measure, step)
               : nullptr;
}

// Zero is never a valid number, so callers with fewer than four entries use it as filler. In a
// polygon of four vertices {3, 3, 0, 5} comes back as {3}.
std::vector<int> MPolygon::distinctIndices(std::initializer_list<int> indices) const
{
    std::vector<int> kept;
    for (int i : indices) {
        if (i >= 1 && i <= m_vertexCount && std::find(kept.begin(), kept.end(), i) == kept.end())
            kept.push_back(i);
    }
    return kept;
}

// Shared body of the three public overloads, for two, three or four vertices only. The measures
// must match the vertices one for one in the same order, and there must be one numeric part fewer
// than there are vertices, because the calls below index them without checking.
bool MPolygon::labelAnglesAt(std::initializer_list<int> vertices, const MExpression& variable, int value,
                             int spread, const MExpression& relation, const std::vector<int>& measures,
                             int step, const std::vector<int>& numericParts)
{
    // A dropped entry makes the list shorter, so comparing sizes rejects repeats and out-of-range
    // numbers in one test, before anything is drawn.
    if (distinctIndices(vertices).size() != vertices.size())
        return false;
    std::vector<MAngle> angles(vertices.size());
    std::size_t k = 0;
    for (int vertex : vertices) {
        // Still needed after the range test: in a polygon of two vertices the numbers 1 and 2 are
        // in range, yet neither has an angle.
        if (!getAngle(vertex, angles[k++]))
            return false;
    }
    if (angles.size() == 2)
        return MShape::labelAnglesWithExpressions(angles[0], angles[1], variable, value, spread, 0, relation,
                                                  measures[0], measures[1], step, numericParts[0]);
    if (angles.size() == 3)
        return MShape::labelAnglesWithExpressions(angles[0], angles[1], angles[2], variable, value, spread, 0,
                                                  relation, measures[0], measures[1], measures[2], step,
                                                  numericParts[0], numericParts[1]);
    // Reached with four angles, the only size left once two and three have been handled.
    return MShape::labelAnglesWithExpressions(
        angles[0], angles[1], angles[2], angles[3], variable, value, spread, 0, relation, measures[0],
        measures[1], measures[2], measures[3], step, numericParts[0], numericParts[1], numericParts[2]);
}

bool MPolygon::labelAnglesWithExpressions(int v1, int v2, MExpression variable, int value, int spread, int,
                                          MExpression relation, int m1, int m2, int step, int numericPart)
{
    return labelAnglesAt({v1, v2}, variable, value, spread, relation, {m1, m2}, step, {numericPart});
}

bool MPolygon::labelAnglesWithExpressions(int v1, int v2, int v3, MExpression variable, int value, int spread,
                                          int, MExpression relation, int m1, int m2, int m3, int step,
                                          int numeric1, int numeric2)
{
    return labelAnglesAt({v1, v2, v3}, variable, value, spread, relation, {m1, m2, m3}, step,
                         {numeric1, numeric2});
}

bool MPolygon::labelAnglesWithExpressions(int v1, int v2, int v3, int v4, MExpression variable, int value,
                                          int spread, int, MExpression relation, int m1, int m2, int m3,
                                          int m4, int step, int numeric1, int numeric2, int numeric3)
{
    return labelAnglesAt({v1, v2, v3, v4}, variable, value, spread, relation, {m1, m2, m3, m4}, step,
                         {numeric1, numeric2, numeric3});
}

void MPolygon::addArcsToAngle(int vertex, int count, double scale, unsigned int colour)
{
    MPoint prev;
    MPoint at;
    MPoint next;
    if (getAngle(vertex, prev, at, next))
        addAngleArcs(count, prev, at, next, 0, angleIsReflex(vertex) ? 1 : 0, scale,
                     indexedName("%s Angle %i Arc", getName(), vertex), colour);
}

void MPolygon::addArcsToAngles(int count, int vertex1, double scale, unsigned int colour)
{
    // The overloads differ in their number of arguments, so the zeros select the four-vertex
    // version, where they are dropped as out of range.
    addArcsToAngles(count, vertex1, 0, 0, 0, scale, colour);
}

void MPolygon::addArcsToAngles(int count, int vertex1, int vertex2, double scale, unsigned int colour)
{
    addArcsToAngles(count, vertex1, vertex2, 0, 0, scale, colour);
}

void MPolygon::addArcsToAngles(int count, int vertex1, int vertex2, int vertex3, double scale,
                               unsigned int colour)
{
    addArcsToAngles(count, vertex1, vertex2, vertex3, 0, scale, colour);
}

void MPolygon::addArcsToAngles(int count, int vertex1, int vertex2, int vertex3, int vertex4, double scale,
                               unsigned int colour)
{
    if (count < 1)
        return;
    // Dropping repeats matters because a vertex listed twice would otherwise get its arcs drawn
    // twice.
    for (int vertex : distinctIndices({vertex1, vertex2, vertex3, vertex4}))
        addArcsToAngle(vertex, count, scale, colour);
}

MShape* MPolygon::addRightAngleBracketToAngle(int vertex, double size, unsigned int colour)
{
    MPoint prev;
    MPoint at;
    MPoint next;
    if (!getAngle(vertex, prev, at, next))
        return nullptr;
    return addRightAngleBracket(prev, at, next, size, colour,
                                indexedName("%s Angle %i Right Angle Bracket", getName(), vertex));
}

// Numbers the groups of nearly equal values 1, 2, 3 and so on, and calls mark with a 1-based
// position and the group's number. With {60, 50, 60, 50} and tolerance 1, positions 1 and 3 get
// one mark, 2 and 4 get two. The values are taken by copy because entries are overwritten along
// the way.
template <class Mark>
void MPolygon::markEqualGroups(std::vector<double> values, double tolerance, Mark mark)
{
    int marks = 1;
    // Adding 1 to j, rather than subtracting 1 from the unsigned size, keeps an empty list from
    // wrapping round. The last value needs no turn of its own, having no later partner.
    for (std::size_t j = 0; j + 1 < values.size(); ++j) {
        // Zero means already placed in a group, so such an entry does not start another one; a
        // value that was about zero from the start is passed over too.
        if (areEqual(values[j], 0, 4))
            continue;
        bool grouped = false;
        for (std::size_t k = j + 1; k < values.size(); ++k) {
            // Each candidate is compared with the group's first value, not with its other members:
            // at tolerance 1, 60 gathers both 60.9 and 59.1. The comparison is strict, so a
            // tolerance of 0 groups nothing.
            if (!(std::fabs(values[j] - values[k]) < tolerance))
                continue;
            // The first member is marked only once a partner turns up, so a value that matches no
            // other stays unmarked.
            if (!grouped)
                mark(int(j) + 1, marks);
            mark(int(k) + 1, marks);
            values[k] = 0;
            grouped = true;
        }
        // The number moves on only after a real group, so unmatched values leave no gap in the
        // sequence.
        if (grouped)
            ++marks;
    }
}

void MPolygon::markAnglesAsAppropriate(double size, unsigned int colour, double tolerance)
{
    std::vector<double> measures;
    for (int i = 1; i <= m_vertexCount; ++i)
        measures.push_back(getAngleMeasure(i));
    // Right angles are grouped here like any others, so a square gets one arc at each corner;
    // brackets come only from addRightAngleBracketsAsAppropriate.
    markEqualGroups(measures, tolerance,
                    [&](int vertex, int marks) { addArcsToAngle(vertex, marks, size, colour); });
}

void MPolygon::addRightAngleBracketsAsAppropriate(double size, unsigned int colour, double tolerance)
{
    for (int i = 1; i <= m_vertexCount; ++i) {
        // The measure stays within 0 to 180, so an interior angle of 270 reads as 90 and gets a
        // bracket as well.
        if (std::fabs(getAngleMeasure(i) - 90) < tolerance)
            addRightAngleBracketToAngle(i, size, colour);
    }
}

void MPolygon::tickSides(int count, int s1, double size, unsigned int colour)
{
    tickSides(count, s1, 0, 0, 0, size, colour);
}

void MPolygon::tickSides(int count, int s1, int s2, double size, unsigned int colour)
{
    tickSides(count, s1, s2, 0, 0, size, colour);
}

void MPolygon::tickSides(int count, int s1, int s2, int s3, double size, unsigned int colour)
{
    tickSides(count, s1, s2, s3, 0, size, colour);
}

void MPolygon::tickSides(int count, int s1, int s2, int s3, int s4, double size, unsigned int colour)
{
    if (count < 1)
        return;
    // getSide needs no null test here, since the kept numbers lie between 1 and the vertex count
    // and the first children up to that count are segments.
    for (int side : distinctIndices({s1, s2, s3, s4}))
        getSide(side)->addTickMarks(count, 0.5, size, colour, MVector(0, 0));
}

void MPolygon::tickSidesAsAppropriate(double size, unsigned int colour, double tolerance)
{
    std::vector<double> lengths;
    for (int i = 1; i <= m_vertexCount; ++i)
        lengths.push_back(getSide(i)->getLength());
    // Side lengths of 5, 5 and 3 give sides 1 and 2 one tick each and leave side 3 bare.
    markEqualGroups(lengths, tolerance, [&](int side, int marks) {
        getSide(side)->addTickMarks(marks, 0.5, size, colour, MVector(0, 0));
    });
}

int MPolygon::endOfSideAt(int vertex, int side) const
{
    const int n = m_vertexCount;
    if (!getSide(side))
        return 0;
    // Side i starts at vertex i, so equal numbers mean endpoint 1.
    if (vertex == side)
        return 1;
    if (vertex == side + 1 || (vertex == 1 && side == n) || (vertex == n && side == 1))
        return 2;
    return 0;
}

MLabel* MPolygon::labelPointThenExtendSide(int vertex, int side, double extension, const MLabel& label,
                                           double distance, int arrow, int mode, int lock)
{
    // The result both checks the pair and picks the end; on 0 the method leaves before the side is
    // touched.
    const int end = endOfSideAt(vertex, side);
    if (!end)
        return nullptr;
    MLineSegment* segment = getSide(side);
    // This lengthens the side itself, whereas addExtensionAndLabelSide leaves it alone and adds a
    // segment. Vertices are read from endpoint 1 of their sides, so add marks that depend on the
    // original corner before lengthening that end.
    MLabel* placed =
        end == 1 ? segment->labelThenExtendEnd1(extension, label, 1, arrow, distance, mode, getName())
                 : segment->labelThenExtendEnd2(extension, label, 1, arrow, distance, mode, getName());
    // Locks to the anchor the segment gave the label, not to the vertex as labelPoint does.
    if (lock)
        placed->lockToPoint(placed->m_anchor);
    return placed;
}

MLineSegment* MPolygon::addExtensionAndLabelSide(int vertex, int side, double extension, const MLabel& label,
                                                 double distance, int arrow, int mode)
{
    const int end = endOfSideAt(vertex, side);
    if (!end)
        return nullptr;
    MLineSegment* segment = getSide(side);
    return end == 1
               ? segment->labelThenAddExtensionToEnd1(extension, label, 1, arrow, distance, mode, getName())
               : segment->labelThenAddExtensionToEnd2(extension, label, 1, arrow, distance, mode, getName());
}

MLineSegment* MPolygon::addPerpBisectorToSide(int side, double left, double right, double t, int bracket)
{
    MLineSegment* segment = getSide(side);
    return segment
               ? segment->addPerpBisector(left, right, t, bracket,
                                          indexedName("%s Side %i Perpendicular Bisector", getName(), side))
               : nullptr;
}

MLineSegment* MPolygon::constructPerpBisector(int side, int arcs, CString name)
{
    MLineSegment* segment = getSide(side);
    if (!segment)
        return nullptr;
    MLineSegment* bisector = segment->constructPerpendicularBisector(arcs);
    // An empty name keeps whatever name the segment's method gave the bisector.
    if (bisector && !name.IsEmpty())
        bisector->setName(name);
    return bisector;
}

MLineSegment* MPolygon::constructAngleBisector(int vertex, int arcs, CString name)
{
    MPoint prev;
    MPoint at;
    MPoint next;
    if (!getAngle(vertex, prev, at, next))
        return nullptr;
    // The bisector's length follows the shorter of the two sides at the vertex: sides of 50 and 80
    // give 45.
    const double length = 0.9 * std::min(dist(at, prev), dist(at, next));
    return MShape::constructAngleBisector(prev, at, next, length, arcs, name);
}

MPointElement* MPolygon::addConstructionPoint(int vertex)
{
    MPoint p;
    // The bool form of getPoint is used because the other form answers (0, 0) out of range, which
    // could equally be a real vertex.
    return getPoint(vertex, p) ? MShape::addConstructionPoint(p) : nullptr;
}

MPointElement* MPolygon::addPointElementToPoint(int vertex, int thickness)
{
    MPoint p;
    if (!getPoint(vertex, p))
        return nullptr;
    // The dot's name lacks the word Label, which keeps it distinct from the vertex's letter when
    // that is looked up by name.
    auto* dot = new MPointElement(p, indexedName("%s Point %i", getName(), vertex));
    // Thickness 0 means keep the element's default style.
    if (thickness != 0)
        dot->m_style.setThickness(thickness);
    // Added after the sides, as the polygon relies on its first children being exactly its sides.
    addElement(dot);
    return dot;
}

MPointElement* MPolygon::addPointElementsToAllPoints(int thickness)
{
    // Answers the dot of the last vertex, or null for a polygon without vertices; the others are
    // reachable as children.
    MPointElement* last = nullptr;
    for (int i = 1; i <= m_vertexCount; ++i)
        last = addPointElementToPoint(i, thickness);
    return last;
}

MLineSegment* MPolygon::addApothemToSide(int side, int withCentre)
{
    const MLineSegment* segment = getSide(side);
    if (!segment)
        return nullptr;
    // The segment runs from the mean of the vertices to the middle of the side. In a regular
    // polygon that mean is the true centre, so the segment meets the side at a right angle.
    const MPoint centre = getCenter();
    if (withCentre)
        addElement(new MPointElement(centre, CString()));
    auto* apothem = new MLineSegment(centre, segment->getMidpoint(), CString());
    addElement(apothem);
    return apothem;
}

MMathList MPolygon::namePolygonByVertices(const char* letters, CString suffix, int integers) const
{
    MMathList list;
    for (int i = 1; i <= m_vertexCount; ++i) {
        // The separator goes before every entry but the first, so the list neither starts nor ends
        // with one.
        if (i > 1)
            list.append(MMathObject(", "));
        // When the letters run out, the vertex is still listed, with the suffix alone before its
        // coordinates.
        list.append(MMathObject(vertexLetter(vertexLetterText(letters, i, suffix), 12)));
        const MPoint p = getPoint(i);
        list.append(MMathObject(MOrderedPair(coordinate(p.x, integers), coordinate(p.y, integers))));
    }
    return list;
}

MExpression MPolygon::namePolygonWithVertexMatrix(int integers, int rotate, int direction) const
{
    MMatrix matrix;
    matrix.setSize(2, m_vertexCount);
    for (int i = 1; i <= m_vertexCount; ++i) {
        const MPoint p = getPoint(i);
        // Column i holds vertex i, x first and then y, both rounded or not by the same flag.
        matrix.setColumn(i, coordinate(p.x, integers), coordinate(p.y, integers));
    }
    // The shift comes after every column is filled; it changes which vertex comes first but not
    // their cyclic order.
    if (rotate)
        matrix.rotateColumns(direction);
    return MExpression(matrix);
}
