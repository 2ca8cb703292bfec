/*
 * Builds questions on lattice points of a square coordinate window: naming their quadrant or axis,
 * plotting them, or reading their coordinates. generate sets the window's bound, has createProblem
 * size the plane and draw points until the letters stay apart, then adds wrong answers, first the
 * special ones of one-point questions and then mixtures of true points and near misses. The
 * working members hold the state of the current question, so the bound, point count, scale and
 * letters must be set before the drawing and formatting methods run. Random draws are capped:
 * points and choices then fall back on fixed ones, while colliding letters make generate return
 * null.
 */
#include "topics/coordinate/MPlottingPointsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/MTopicSupport.h"
#include "topics/coordinate/MPlottingPointsOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPlottingPointsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Red sits in the low byte and blue in the high one.
constexpr unsigned int plottingBlue = 0xFF0000;
constexpr unsigned int plottingRed = 0x0000FF;
constexpr unsigned int plottingBlack = 0;
constexpr const char* plottingExcludedLetters = "OXY";
// A point on each of the six kinds of place: x-axis, y-axis, quadrants I to IV.
constexpr int plottingPlaces[6][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

MOrderedPair plottingPair(long x, long y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// Whole coordinates of the pair, when it has them.
bool plottingWhole(const MOrderedPair& pair, long& x, long& y)
{
    double a = 0, b = 0;
    if (!pair.m_x.asDecimal(a, 0, 0) || !pair.m_y.asDecimal(b, 0, 0) || !std::isfinite(a) ||
        !std::isfinite(b))
        return false;
    // Beyond the whole-number test, the limit of a million keeps the conversion to long in range.
    // The outputs are written only on success, so a caller that goes on after false sets its own
    // values.
    if (std::fabs(a) > 1e6 || std::fabs(b) > 1e6 || a != std::floor(a) || b != std::floor(b))
        return false;
    x = long(a);
    y = long(b);
    return true;
}

// A point's letter 80 twips from it toward the direction, set against that side.
MLabel plottingLetterAt(char letter, unsigned int colour, const MPoint& point, const MVector& direction)
{
    MLabel label = geoLabel(letter, 10, colour);
    // Only the direction of the vector counts for the distance, not its length: (3, 0) and (30, 0)
    // both put the letter 80 twips to the side.
    const MVector offset = direction.asUnitVector() * 80;
    label.translate(point.x + offset.x, point.y + offset.y);
    label.setAlignmentVector(direction);
    return label;
}

MMathObject plottingLetter(char letter)
{
    const char text[2] = {letter, 0};
    return MMathObject(MExpression(text), 0);
}

// Columns side by side, each an MVerticalList, up to the first empty one, with the gap before every
// column but the first.
MMathList plottingColumns(const MVerticalList* columns, int count, const char* gap)
{
    MMathList out;
    for (int c = 0; c < count && columns[c].count() > 0; ++c) {
        if (c > 0)
            out.append(MMathObject(gap));
        out.append(MMathObject(columns[c]));
    }
    return out;
}

} // namespace

MPlottingPointsGenerator::MPlottingPointsGenerator()
{
    m_directions = "Plot each point.";
    m_description = "Plotting Points";
}

MPlottingPointsGenerator::~MPlottingPointsGenerator()
{
    dropFigures();
}

// The pointers are cleared as well as freed, so repeated calls do nothing, and a figure handed to
// a question must have its member set to null first or it would be freed here.
void MPlottingPointsGenerator::dropFigures()
{
    delete m_pWorkShape;
    delete m_pAnswerShape;
    delete m_pMultipleChoiceShape;
    m_pWorkShape = nullptr;
    m_pAnswerShape = nullptr;
    m_pMultipleChoiceShape = nullptr;
}

void MPlottingPointsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MPlottingPointsGenerator::getRange() const
{
    const int range = live().range;
    return range == 2 ? 20 : range == 1 ? 10 : 5;
}

double MPlottingPointsGenerator::planeSide() const
{
    return m_nMaxCoord * m_dGraphScale;
}

double MPlottingPointsGenerator::planeFitFactor() const
{
    // A question keeps 576 twips right of its material; a plane in the question text follows its number.
    constexpr int questionRightPadding = 576;
    constexpr int workFigureIndent = 100;
    constexpr int numberAllowance = 800;
    // Shrinking further would cramp the grid; such a plane keeps its row to itself.
    constexpr double smallestPairedFactor = 0.8;
    // A plane this much smaller is still read at a glance; a narrower page than that leaves the grid as it
    // is.
    constexpr double smallestFactor = 0.3;
    const MDocument* document = g.document();
    if (!document)
        return 1;
    // The room for a plane is the page width less the padding on the right and whatever stands to
    // its left: the work figure's indent in the plotting task, the question number otherwise.
    const int usable = document->getUsablePageSize().cx;
    const int lead = live().complexity == 1 ? workFigureIndent : numberAllowance;
    const double side = planeSide();
    // The factor that brings the plane, its arrows and names included, inside room; 0 below the floor.
    const auto fitInto = [&](double room, double floor) {
        double factor = 1;
        // The axes' arrows and names reach past the window, and tick labels may thin out on a smaller plane:
        // measure again after each step.
        for (int step = 0; step < 4; ++step) {
            const std::unique_ptr<MRidorevaGraph> plane(
                getGraph(side * factor, MBlankPlanes::Measured::sizes));
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            // Without extents, or with a side of zero, there is nothing to fit, and the division
            // below needs a positive side.
            if (!plane->getFigureExtents(minX, maxX, minY, maxY) || side <= 0)
                return 1.0;
            const double width = double(maxX) - minX;
            if (width <= room)
                return factor;
            // The part of the width outside the window (arrows, names) is taken as fixed and only
            // the window is shrunk. With side 4320, room 4000 and a measured width of 4600, the
            // overhang is 280, so the factor is 3720 / 4320, rounded down to 0.861. Rounding down
            // keeps the plane from passing the margin by a fraction.
            factor = std::floor((room - (width - side * factor)) / side * 1000) / 1000;
            if (factor < floor)
                return 0.0;
        }
        return factor;
    };
    if (document->getNumColumns() != 1) {
        // Half the page is tried first, with the high floor; a 0 means the plane would shrink
        // below 0.8 and falls through to the full-width try. If even that needs less than 0.3, the
        // plane keeps its full size.
        const double paired = fitInto(usable / 2 - questionRightPadding - lead, smallestPairedFactor);
        if (paired > 0)
            return paired;
    }
    // A row of its own still ends at the right margin.
    const double alone = fitInto(usable - questionRightPadding - lead, smallestFactor);
    return alone > 0 ? alone : 1;
}

int MPlottingPointsGenerator::lowestCoordinate() const
{
    return live().firstQuadrantOnly ? 0 : -m_nMaxCoord;
}

bool MPlottingPointsGenerator::insideWindow(const MOrderedPair& point) const
{
    long x = 0, y = 0;
    // A point with a fractional coordinate counts as outside, since plottingWhole refuses it.
    return plottingWhole(point, x, y) && x >= lowestCoordinate() && x <= m_nMaxCoord &&
           y >= lowestCoordinate() && y <= m_nMaxCoord;
}

MOrderedPair MPlottingPointsGenerator::shiftedWithin(const MOrderedPair& point, int step, int direction) const
{
    static const int dx[] = {1, 0, -1, 0};
    static const int dy[] = {0, 1, 0, -1};
    long x = 0, y = 0;
    if (!plottingWhole(point, x, y))
        x = y = 0;
    // Brings a negative direction into 0..3 as well: -1 becomes 3, where a plain remainder would
    // index before the tables.
    const int d = ((direction % 4) + 4) % 4;
    const long low = lowestCoordinate();
    long nx = x + dx[d] * step;
    long ny = y + dy[d] * step;
    if (nx < low || nx > m_nMaxCoord || ny < low || ny > m_nMaxCoord) {
        // Leaving the window turns the step round. With a largest coordinate of 5, (5, 2) moved
        // right by 1 would be (6, 2), so it becomes (4, 2). The clamp covers a step that
        // overshoots the other side too: in a first-quadrant window, (2, 2) moved by 4 gives 6,
        // then -2, and ends at 0.
        nx = std::clamp(x - dx[d] * step, low, long(m_nMaxCoord));
        ny = std::clamp(y - dy[d] * step, low, long(m_nMaxCoord));
    }
    return plottingPair(nx, ny);
}

void MPlottingPointsGenerator::placeNearbyPoints(const MOrderedPair& point, int keep)
{
    static const int dx[] = {1, 0, -1, 0};
    static const int dy[] = {0, 1, 0, -1};
    long x = 0, y = 0;
    if (!plottingWhole(point, x, y))
        x = y = 0;
    m_wrongPoints[keep] = point;
    // The slots are filled in order while skipping keep. With keep 2 the neighbours go to 0, 1, 3
    // and 4; with keep 4 the jump from 3 lands on 5 and ends both loops.
    int slot = keep == 0 ? 1 : 0;
    // Outward from the point along the axes; every window holds far more than five such points.
    for (long d = 1; d <= 2L * m_nMaxCoord && slot < 5; ++d) {
        for (int k = 0; k < 4 && slot < 5; ++k) {
            const MOrderedPair candidate = plottingPair(x + dx[k] * d, y + dy[k] * d);
            if (!insideWindow(candidate))
                continue;
            m_wrongPoints[slot] = candidate;
            slot = slot + 1 == keep ? slot + 2 : slot + 1;
        }
    }
}

MOrderedPair MPlottingPointsGenerator::getPoint()
{
    const int low = lowestCoordinate();
    const long x = getRandom(low, m_nMaxCoord);
    const long y = getRandom(low, m_nMaxCoord);
    return plottingPair(x, y);
}

void MPlottingPointsGenerator::getAllPoints()
{
    // The origin lies on both axes, so it has no single quadrant or axis to name and is refused in
    // that task. The other tasks accept it.
    const bool quadrants = live().complexity == 0;
    const auto acceptable = [&](const MOrderedPair& p, int i) {
        if (quadrants && p == plottingPair(0, 0))
            return false;
        for (int j = 0; j < i; ++j)
            if (m_points[j] == p)
                return false;
        return true;
    };
    for (int i = 0; i < m_nPointCount && i < maxPoints; ++i) {
        MOrderedPair p = getPoint();
        for (int draw = 1; draw < maxPointDraws && !acceptable(p, i); ++draw)
            p = getPoint();
        // The smallest window holds 36 lattice points, so a walk through it always finds one.
        for (long x = lowestCoordinate(); !acceptable(p, i) && x <= m_nMaxCoord; ++x)
            for (long y = lowestCoordinate(); !acceptable(p, i) && y <= m_nMaxCoord; ++y)
                p = plottingPair(x, y);
        // The point is acceptable by now: at most nine earlier points and the origin are refused,
        // fewer than the walk has to offer. Later code relies on the points being distinct.
        m_points[i] = p;
    }
}

MOrderedPair MPlottingPointsGenerator::getDifferentPoint(const MOrderedPair& point)
{
    const bool firstQuadrant = live().firstQuadrantOnly != 0;
    for (int draw = 0; draw < maxPointDraws; ++draw) {
        MOrderedPair r = point;
        if (firstQuadrant) {
            r = point.randomlyAdjustPosition(2.0, MExpression(1L));
            if (meetsChance(30))
                r = MOrderedPair(r.m_y, r.m_x);
        } else {
            r.randomlyAlter(1);
        }
        // An adjustment can leave the window or change nothing, and swapping the coordinates of a
        // point such as (3, 3) gives it back, so both are tested here. The result is therefore a
        // different point inside the window, from a draw or from the fixed step after the loop.
        if (insideWindow(r) && r != point)
            return r;
    }
    return shiftedWithin(point, 1, 0);
}

// Entry k is a near miss of point k, an index pairing getChoice depends on. If the cap is reached,
// the last list stays even with duplicates in it; getChoice tests its mixtures itself.
void MPlottingPointsGenerator::createWrongPointList(MOrderedPair* wrong)
{
    for (int draw = 0; draw < maxPointDraws; ++draw) {
        for (int k = 0; k < m_nPointCount; ++k)
            wrong[k] = getDifferentPoint(m_points[k]);
        if (!hasDuplicates(wrong, m_nPointCount))
            return;
    }
}

MMathList MPlottingPointsGenerator::getChoice()
{
    MOrderedPair mixture[maxPoints];
    for (int draw = 0; draw < maxPointDraws; ++draw) {
        bool nearMiss = false;
        for (int k = 0; k < m_nPointCount; ++k) {
            const bool keep = meetsChance(55);
            mixture[k] = keep ? m_points[k] : m_wrongPoints[k];
            // At least one point must come from the near misses and differ from its original, or
            // the mixture would be the answer itself.
            nearMiss = nearMiss || (!keep && m_wrongPoints[k] != m_points[k]);
        }
        // Distinct points and distinct near misses can still clash when mixed: with points (1, 2)
        // and (2, 2), the near miss (1, 2) of the second repeats the first if that one is kept.
        if (!nearMiss || hasDuplicates(mixture, m_nPointCount))
            continue;
        // A lettered plane of a choice is drawn again, as the answer's, while its letters collide.
        if (live().complexity == 1 && m_nPointCount > 1) {
            const std::unique_ptr<MRidorevaGraph> plane(getAnswerGraph(mixture));
            if (plane->labelsPoorlyPlaced(0, 0))
                continue;
            // The checked plane is the choice formatAnswer would draw again.
            return MMathList(MMathObject(*plane));
        }
        return formatAnswer(mixture);
    }
    return MMathList();
}

MMathList MPlottingPointsGenerator::fallbackChoice(long k) const
{
    MOrderedPair points[maxPoints];
    for (int i = 0; i < m_nPointCount; ++i)
        points[i] = m_points[i];
    const int count = m_nPointCount > 0 ? m_nPointCount : 1;
    // k runs through the points first and then through the kinds of change. With three points, k =
    // 7 changes point 1 in round 2: the quadrant task puts it at (1, 1), the other tasks move it
    // one unit left. generate passes k below 16 times the point count, so rounds reach 15 and
    // steps stay within 1 to 4. The count of at least 1 above guards the division.
    const int which = int(k % count);
    const long round = k / count;
    if (live().complexity == 0) {
        // One point moved to each kind of place in turn, which renames it whatever its own.
        const int* place = plottingPlaces[round % 6];
        points[which] = plottingPair(place[0], place[1]);
    } else {
        points[which] = shiftedWithin(m_points[which], int(1 + round / 4), int(round % 4));
    }
    return formatAnswer(points);
}

MRidorevaGraph* MPlottingPointsGenerator::getGraph(double side, MBlankPlanes::Measured measured) const
{
    MBlankPlanes::Look look;
    look.xMin = look.yMin = lowestCoordinate();
    look.xMax = look.yMax = m_nMaxCoord;
    // Both axes have the same span and the same length, so a unit is equally long on each.
    look.height = look.width = side;
    look.noFractionalGridlines = 1;
    return m_blankPlanes.make(look, measured);
}

void MPlottingPointsGenerator::addPointsToGraph(MRidorevaGraph* graph, const MOrderedPair* points,
                                                unsigned int colour, int count) const
{
    if (!graph)
        return;
    if (count <= 0)
        count = m_nPointCount;
    const int complexity = live().complexity;
    // A lone point needs no letter when its quadrant is asked for or it is to be plotted, but the
    // reading task letters it. The multiple-choice plane of a one-point question passes count 5
    // and so gets its letters. listPoints follows the same rule for the question's own points.
    const bool lettered = !(count == 1 && (complexity == 0 || complexity == 1));
    for (int i = 0; i < count && i < maxPoints; ++i) {
        MPointElement* dot = graph->addGraphElement(points[i], false);
        if (!dot)
            continue;
        dot->m_style.setColor(int(colour), 255);
        dot->m_style.setThickness(90);
        if (!lettered || i >= m_strLetters.GetLength())
            continue;
        // Diagonally away from the origin, in the point's own quadrant (a point on an axis counts as
        // positive); where that letter would cover an axis, an arrow, a dot or a letter, the first of the
        // other corners that is clear, and with none clear the first choice.
        const double sx = dot->m_point.x >= 0 ? 1 : -1;
        const double sy = dot->m_point.y >= 0 ? 1 : -1;
        // The order sets the preference. For a dot at (-3, 2) the signs tried are (-1, 1), (-1,
        // -1), (1, 1) and (1, -1).
        const MVector corners[] = {MVector(sx, sy), MVector(sx, -sy), MVector(-sx, sy), MVector(-sx, -sy)};
        MLabel chosen;
        for (int c = 0; c < 4; ++c) {
            MLabel label = plottingLetterAt(m_strLetters[i], colour, dot->m_point, corners[c] * m_nMaxCoord);
            if (c == 0)
                chosen = label;
            if (!labelPoorlyPlacedOn(*graph, label, 0, 0, 0)) {
                chosen = label;
                break;
            }
        }
        // Added before the next dot is handled, so later letters keep clear of this one. A later
        // dot can still land on it, which is why createProblem judges the finished plane again.
        graph->addElement(chosen);
    }
}

MMathList MPlottingPointsGenerator::listPoints(const MOrderedPair* points, int forQuestion) const
{
    const Options o = live();
    int columnCount = 3;
    // The count must not exceed the five lists declared below.
    if (forQuestion && o.provideGraph)
        columnCount = o.range == 2 ? (o.firstQuadrantOnly ? 4 : 5) : 3;
    const bool lettered = o.complexity == 2 || m_nPointCount >= 2;
    MVerticalList columns[5];
    for (int i = 0; i < m_nPointCount && i < maxPoints; ++i) {
        MMathList entry;
        if (lettered && i < m_strLetters.GetLength())
            entry.append(plottingLetter(m_strLetters[i]));
        entry.append(MMathObject(points[i]));
        // Dealing the entries out in turn makes the letters read across the rows. Five points in
        // three columns fill them with 2, 2 and 1 entries, so an empty column can only be at the
        // end, where plottingColumns stops.
        columns[i % columnCount].append(entry);
    }
    return plottingColumns(columns, columnCount, "     ");
}

MMathList MPlottingPointsGenerator::listQuadrantsOfPoints(const MOrderedPair* points) const
{
    if (m_nPointCount == 1)
        return MMathList(MMathObject(points[0].nameQuadrantOrAxis()));
    MVerticalList columns[3];
    for (int i = 0; i < m_nPointCount && i < maxPoints; ++i) {
        MMathList entry;
        if (i < m_strLetters.GetLength())
            entry.append(plottingLetter(m_strLetters[i]));
        entry.append(MMathObject(": "));
        entry.append(MMathObject(points[i].nameQuadrantOrAxis()));
        columns[i % 3].append(entry);
    }
    return plottingColumns(columns, 3, "   ");
}

MMathList MPlottingPointsGenerator::formatQuestion() const
{
    const Options o = live();
    if (o.complexity == 2) {
        const std::unique_ptr<MRidorevaGraph> plane(getGraph(planeSide()));
        addPointsToGraph(plane.get(), m_points, plottingBlue, 0);
        plane->moveTickNumbersOffInk(*plane);
        return MMathList(MMathObject(*plane));
    }
    MMathList list = listPoints(m_points, 1);
    // Only the quadrant task carries its blank plane inside the question text. For the plotting
    // task createProblem builds it as a separate work shape. No letters are placed on this plane,
    // so measured sizes are enough.
    if (o.complexity == 0 && o.provideGraph) {
        const std::unique_ptr<MRidorevaGraph> plane(getGraph(planeSide(), MBlankPlanes::Measured::sizes));
        MVerticalList lines;
        lines.append(list);
        lines.append(MMathObject(*plane));
        return MMathList(MMathObject(lines));
    }
    return list;
}

// The right answer and the wrong ones made by getChoice and fallbackChoice share this layout, so
// the form of a choice does not give the answer away. The array must hold m_nPointCount points.
MMathList MPlottingPointsGenerator::formatAnswer(const MOrderedPair* points) const
{
    const Options o = live();
    if (o.complexity == 2)
        return listPoints(points, 0);
    if (o.complexity == 1) {
        const std::unique_ptr<MRidorevaGraph> plane(getAnswerGraph(points));
        return MMathList(MMathObject(*plane));
    }
    if (o.complexity == 0)
        return listQuadrantsOfPoints(points);
    return MMathList();
}

MRidorevaGraph* MPlottingPointsGenerator::getAnswerGraph(const MOrderedPair* points) const
{
    // With a largest coordinate of 10, all quadrants and no shrinking, the side is 4320 twips and
    // the answer's plane 2808. Letters that fit the large plane may collide on this one, so it is
    // checked separately.
    MRidorevaGraph* plane = getGraph(planeSide() * (live().range == 2 ? 0.70 : 0.65));
    addPointsToGraph(plane, points, plottingBlack, 0);
    plane->moveTickNumbersOffInk(*plane);
    return plane;
}

bool MPlottingPointsGenerator::createProblem(MMathList& question, MMathList& answer, int* identity)
{
    const Options o = live();
    dropFigures();
    // All ten slots are cleared because the identity below reads all ten. Points left from an
    // earlier, longer question would otherwise give the same question different identities.
    for (MOrderedPair& p : m_points)
        p = plottingPair(0, 0);
    static const int counts[] = {1, 3, 5, 10};
    // A count outside the table is never written; it stands for five points.
    m_nPointCount = o.numPoints >= 0 && o.numPoints <= 3 ? counts[o.numPoints] : 5;
    m_strLetters = getRandomDiagramLetters(m_nPointCount, plottingExcludedLetters);
    // The scale is twips per unit of the largest coordinate, so the full planes for 5, 10 and 20
    // have sides of 3168, 4320 and 9792 twips before any shrinking.
    m_dGraphScale = o.range == 0 ? 633.6 : 576;
    if (o.range == 1)
        m_dGraphScale *= 0.75;
    else if (o.range == 2)
        m_dGraphScale *= 0.85;
    // The first quadrant alone spans half as many units, so half the side keeps the grid squares
    // as large: 4320 / 20 and 2160 / 10 are both 216 twips.
    if (o.firstQuadrantOnly)
        m_dGraphScale *= 0.5;
    // Only a question that shows a plane needs room for it, beside its neighbour where it can.
    const bool planeShown = o.complexity == 2 || o.provideGraph ||
                            (o.complexity == 1 && o.questionType == 1 && m_nPointCount == 1);
    // Comes after the other scale steps, because the fit is measured from the side they produce.
    if (planeShown)
        m_dGraphScale *= planeFitFactor();

    const bool figures = o.provideGraph && o.complexity == 1;
    // The lettered plane last checked: the question's plane (complexity 2) or the answer's (complexity 1).
    std::unique_ptr<MRidorevaGraph> checked;
    bool collide = true;
    for (int layout = 0; layout < maxLayoutDraws && collide; ++layout) {
        // Only a repeated turn finds figures here. They belong to a rejected layout and must be
        // freed before the pointers are overwritten below.
        if (m_pWorkShape || m_pAnswerShape) {
            dropFigures();
            resetQuestionData();
        }
        checked.reset();
        getAllPoints();
        if (figures) {
            m_pWorkShape = getGraph(planeSide());
            m_pAnswerShape = new MRidorevaGraph(*m_pWorkShape);
            addPointsToGraph(m_pAnswerShape, m_points, plottingRed, 0);
            // Letters are judged over the whole plane, before the copy gives its axes back to the work plane.
            collide = m_pWorkShape->labelsOverlap(0, 0) || m_pAnswerShape->labelsPoorlyPlaced(0, 0);
            m_pAnswerShape->deleteElementsSafe(m_pWorkShape);
            // A red dot over a number of the work plane: the number shows across its axis.
            m_pWorkShape->moveTickNumbersOffInk(*m_pAnswerShape);
            checked.reset(getAnswerGraph(m_points));
            collide = collide || checked->labelsPoorlyPlaced(0, 0);
        } else if (o.complexity == 2) {
            // The lettered question plane is kept clear of colliding letters as well.
            checked.reset(getGraph(planeSide()));
            addPointsToGraph(checked.get(), m_points, plottingBlue, 0);
            checked->moveTickNumbersOffInk(*checked);
            collide = checked->labelsPoorlyPlaced(0, 0);
        } else if (o.complexity == 1) {
            checked.reset(getAnswerGraph(m_points));
            collide = checked->labelsPoorlyPlaced(0, 0);
        } else {
            collide = false;
        }
    }
    // The question is given up rather than shown with colliding letters, and generate turns this
    // into null.
    if (collide) {
        dropFigures();
        return false;
    }

    // The checked plane is the one formatQuestion or formatAnswer would draw again.
    question = checked && o.complexity == 2 ? MMathList(MMathObject(*checked)) : formatQuestion();
    answer = checked && o.complexity == 1 ? MMathList(MMathObject(*checked)) : formatAnswer(m_points);
    // The identity wraps in unsigned arithmetic rather than overflowing.
    unsigned int ids[6] = {unsigned(o.complexity) * 100u + unsigned(m_nPointCount), 0, 0, 0, 0, 0};
    for (int k = 0; k < 5; ++k)
        ids[k + 1] =
            10u * unsigned(m_points[2 * k].getSignature()) + unsigned(m_points[2 * k + 1].getSignature());
    for (int k = 0; k < 6; ++k)
        identity[k] = int(ids[k]);
    return true;
}

void MPlottingPointsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    switch (live().complexity) {
    case 0:
        m_directions = "State the quadrant or axis that each point lies in.";
        m_description = "Quadrants of Points";
        break;
    case 1:
        m_directions = "Plot each point.";
        m_description = "Plotting Points";
        break;
    case 2:
        m_directions = "State the coordinates of each point.";
        m_description = "Writing the Coordinates of Points";
        break;
    default:
        break;
    }
    // Taken from the member, so the switch has to run first.
    question->m_directions = questionDirectionsFrom(m_directions);
}

void MPlottingPointsGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    // Questions with several points get their wrong answers from the mixtures in generate alone.
    if (m_nPointCount != 1)
        return;
    const int complexity = live().complexity;
    const MOrderedPair& point = m_points[0];
    if (complexity == 0) {
        for (const auto& place : plottingPlaces) {
            const MOrderedPair pair = plottingPair(place[0], place[1]);
            // One pair can stand for the array because m_nPointCount is 1 here, so formatAnswer
            // reads no further.
            addDeferredChoice(formatAnswer(&pair));
        }
        addDeferredChoices(next, question, allShuffled, 0);
    } else if (complexity == 1) {
        MMathList answer;
        question->getChoice(0, answer);
        // Choice 0 still holds the plotted plane. It is saved as the free-response answer before
        // the text "Point" and a letter replaces it below.
        question->setSpecialFreeResponseAnswer(answer);
        // The single point was drawn without a letter, so replacing the letters does not disturb
        // the figures already made.
        m_strLetters = getRandomDiagramLetters(5, plottingExcludedLetters);
        int j = 0;
        delete m_pMultipleChoiceShape;
        m_pMultipleChoiceShape = nullptr;
        // The five lettered points are drawn again while their letters collide; past the cap the attempt
        // fails.
        for (int layout = 0; layout < maxLayoutDraws; ++layout) {
            bool distinct = false;
            for (int draw = 0; draw < maxPointDraws && !distinct; ++draw) {
                for (int i = 0; i < 5; ++i)
                    m_wrongPoints[i] = getDifferentPoint(point);
                j = getRandom(0, 4);
                // The true point overwrites one of the five near misses at a random slot, and j
                // remembers which letter is the right choice.
                m_wrongPoints[j] = point;
                distinct = !hasDuplicates(m_wrongPoints, 5);
            }
            if (!distinct)
                placeNearbyPoints(point, j);
            delete m_pMultipleChoiceShape;
            m_pMultipleChoiceShape = getGraph(planeSide());
            addPointsToGraph(m_pMultipleChoiceShape, m_wrongPoints, plottingBlue, 5);
            m_pMultipleChoiceShape->moveTickNumbersOffInk(*m_pMultipleChoiceShape);
            if (!m_pMultipleChoiceShape->labelsPoorlyPlaced(0, 0))
                break;
        }
        // The loop ends either on a clear plane or at the cap, and testing the last plane again
        // tells the two apart. On failure the plane stays in its member, to be freed by a later
        // dropFigures.
        if (m_pMultipleChoiceShape->labelsPoorlyPlaced(0, 0)) {
            m_layoutFailed = true;
            return;
        }
        question->setMultipleChoiceShape(m_pMultipleChoiceShape);
        // The question has the plane now; a pointer left here would let dropFigures free it a
        // second time.
        m_pMultipleChoiceShape = nullptr;
        const auto pointChoice = [&](int i) {
            CString text = "Point ";
            text += m_strLetters[i];
            return MMathList(MMathObject(text));
        };
        question->setChoice(0, pointChoice(j), 1);
        next = 1;
        for (int i = 0; i < 5 && next <= 4; ++i)
            if (i != j && question->setChoice(next, pointChoice(i), 0))
                ++next;
        // Marks the choices as complete, so the general filling in generate does not add planes
        // among the point names.
        next = 5;
    } else if (complexity == 2) {
        for (int attempt = 0; next < 5 && attempt < maxChoiceAttempts; ++attempt) {
            const MOrderedPair miss = getDifferentPoint(point);
            // A refused choice uses up an attempt but no slot. Slots still open at the cap are
            // left to the general filling in generate.
            if (question->setChoice(next, formatAnswer(&miss), 0))
                ++next;
        }
    }
}

MQuestion* MPlottingPointsGenerator::generate()
{
    const Options o = live();
    // The window, the draws and the plane's side all read this bound, so it is set before
    // createProblem.
    m_nMaxCoord = getRange();
    resetQuestionData();
    MMathList questionList;
    MMathList answerList;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionList, answerList, ids))
        return nullptr;

    auto* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionList, answerList);
    setDirectionsAndDescription(question);
    if (m_pWorkShape && m_pAnswerShape) {
        question->setWorkShape(m_pWorkShape);
        question->setAnswerShape(m_pAnswerShape);
        m_pWorkShape = nullptr;
        m_pAnswerShape = nullptr;
    }
    // The handed-over shapes were set to null above, so this frees only what was not passed on.
    dropFigures();

    int next = 1;
    m_layoutFailed = false;
    addMandatoryChoices(next, question);
    if (m_layoutFailed) {
        delete question;
        return nullptr;
    }
    int attempt = 0;
    fillWrongChoices(
        question, next, maxChoiceAttempts,
        [&]() {
            // Attempts 0, 20, 40 and so on draw new near misses. The first call thus fills the
            // list before getChoice reads it, and a list that yields too few different choices is
            // replaced.
            if (attempt++ % 20 == 0)
                createWrongPointList(m_wrongPoints);
            return getChoice();
        },
        0, 16L * m_nPointCount - 1, [&](long k) { return fallbackChoice(k); });

    // Plotting without a given plane leaves blank space as high as the plane's side, for example
    // 4320 twips for a full plane to 10. With a plane provided, the trailing space is not changed
    // here.
    if (o.complexity == 0 || o.complexity == 2)
        m_spaceTrailing = 1300;
    else if (!o.provideGraph)
        m_spaceTrailing = roundToInt(planeSide());
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
