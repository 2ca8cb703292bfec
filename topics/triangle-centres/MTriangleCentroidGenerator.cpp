/*
 * Makes questions that ask for the centroid of a triangle with whole-number vertices, shown on a
 * graph or as three coordinate pairs. generate sets the number limit and calls createProblem,
 * which draws a triangle by trial and rejection, then formats the question and the answer.
 * buildTriangle leaves the vertices in m_vertexA to m_vertexC, and formatAnswer turns them into
 * m_centroid. The wrong choices are moves away from m_centroid, so they can be drawn only after
 * the answer has been formatted.
 */
#include "topics/triangle-centres/MTriangleCentroidGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MStatements.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/MTopicSupport.h"
#include "topics/triangle-centres/MTriangleCentroidOptions.h"

#include <cmath>
#include <numeric>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangleCentroidGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int centroidRanges[] = {6, 8, 10, 12, 14, 16, 20, 50, 100, 1000};
constexpr unsigned int centroidDarkBlue = 0xAA0000;

// The vertices were snapped to the grid and then scaled in floating point, so rounding restores
// the exact whole numbers that the fractions in the answer need.
MOrderedPair centroidPairOf(const MPoint& p)
{
    return MOrderedPair(MExpression(long(std::lround(p.x))), MExpression(long(std::lround(p.y))));
}

// A shift drawn uniformly from low..high, again while 0; the lower bound when the interval has one value
// or none.
int centroidShift(int low, int high)
{
    return high > low ? getRand(low, high, 1) : low;
}

} // namespace

MTriangleCentroidGenerator::MTriangleCentroidGenerator() = default;

MTriangleCentroidGenerator::~MTriangleCentroidGenerator() = default;

void MTriangleCentroidGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MTriangleCentroidGenerator::getRange() const
{
    return sizeTableEntry(centroidRanges, live().numberSize);
}

// Works in thousandths of a grid unit until the scaling step, so a longest of 8000 means 8 units.
// A candidate that fails a test is dropped and a new one drawn, up to maxTriangleTries. The three
// vertex members are written only for the triangle that is returned.
std::unique_ptr<MTriangle> MTriangleCentroidGenerator::buildTriangle(double longest, double smallestAngle,
                                                                     double margin)
{
    const Options o = live();
    for (int tries = 0; tries < maxTriangleTries; ++tries) {
        std::unique_ptr<MTriangle> t(createRandomTriangle(2000, int(longest), 500, CString(), margin));
        if (!t)
            continue;
        t->rotateRandomlyToSide(30);
        if (!t->snapToGrid(1000, 1000))
            continue;
        // Tested after snapping, because moving the vertices to grid points changes the angles.
        if (t->hasExtremeAngles(smallestAngle, 15))
            continue;
        t->scale(0.001);
        t->translatePointToOrigin(1);
        // Testing here is enough, since the later shifts are whole numbers and cannot make a whole
        // centroid fractional. Vertices (0, 0), (4, 1), (2, 5) give (2, 2) and pass; with (3, 5)
        // as the third, x is 7/3 and the triangle is dropped.
        if (o.integerCentroid) {
            const MPoint c = t->getCentroid();
            if (!isInteger(c.x, 400) || !isInteger(c.y, 400))
                continue;
        }
        if (o.easyVertices) {
            // Vertex 1 is at the origin, so cancelling one coordinate of vertex 2 puts both on
            // axes. With vertex 2 at (4, 3), the shift by -4 in x gives (-4, 0) and (0, 3).
            if (meetsChance(40)) {
                const MPoint p2 = t->getPoint2();
                if (meetsChance(50))
                    t->translate(-p2.x, 0);
                else
                    t->translate(0, -p2.y);
            }
        } else {
            int left = 0, right = 0, bottom = 0, top = 0;
            t->getDesiredGraphExtents(left, right, bottom, top);
            // The shift keeps the extents within -8 to 8 where they fit: left -1 and right 6 allow
            // -7 to 2. Extents wider than 16 leave an empty interval, and centroidShift then
            // returns the low end, which puts the left or bottom edge at -8.
            t->translate(centroidShift(-8 - left, 8 - right), centroidShift(-8 - bottom, 8 - top));
        }
        m_vertexA = centroidPairOf(t->getPoint1());
        m_vertexB = centroidPairOf(t->getPoint2());
        m_vertexC = centroidPairOf(t->getPoint3());
        return t;
    }
    return nullptr;
}

bool MTriangleCentroidGenerator::createGraph()
{
    // The triangle is drawn again while a vertex letter covers a tick number, an axis or another letter, or
    // comes within a point of a letter or an arrowhead.
    constexpr int labelDraws = 200;
    for (int draw = 0; draw < labelDraws; ++draw) {
        std::unique_ptr<MTriangle> t = buildTriangle(8000, 15, 20);
        // A null here means that all the tries in buildTriangle were used up, so the remaining
        // label draws are not attempted.
        if (!t)
            return false;
        int left = 0, right = 0, bottom = 0, top = 0;
        t->getDesiredGraphExtents(left, right, bottom, top);
        auto graph = std::make_unique<MRidorevaGraph>(left, right, bottom, top, 2880, 2880, 0, 1, 1, 1,
                                                      CString(), 1, 1, 1);
        // The unique_ptr gives the triangle up to the graph, and the plain pointer stays for the
        // labels and styling that follow.
        MTriangle* drawn = t.release();
        graph->addGraphElement(static_cast<MShape*>(drawn));
        drawn->labelAllPoints(m_letters, "", 9, 30);
        drawn->m_style.setThickness(32);
        drawn->passDownStyle();
        drawn->passDownColor(centroidDarkBlue, nullptr, 1);
        // A letter on a tick number or an arrowhead turns about its vertex first, as the planes' letters do.
        drawn->turnPointLabelsClear(*graph);
        if (graph->labelsPoorlyPlaced(0, 0))
            continue;
        m_figure = std::make_unique<MShape>(CString());
        m_figure->addElement(graph.release());
        return true;
    }
    return false;
}

// The triangle itself is discarded at once; only the vertex pairs that buildTriangle stored are
// wanted. Mixing them keeps the vertex placed first, often the origin, from being tied to the
// first letter, and the centroid does not depend on their order.
bool MTriangleCentroidGenerator::pickCoordinates()
{
    if (!buildTriangle(m_numberLimit * 1000.0, 5, 5))
        return false;
    scramble(m_vertexA, m_vertexB, m_vertexC);
    return true;
}

// In graph form the figure goes into the list and m_figure is then cleared, so a second call
// without a new createGraph returns an empty list.
MMathList MTriangleCentroidGenerator::formatQuestion()
{
    MMathList list;
    if (live().complexity == 0) {
        if (m_figure)
            list.append(MMathObject(*m_figure));
        m_figure.reset();
        return list;
    }
    const MOrderedPair* pairs[] = {&m_vertexA, &m_vertexB, &m_vertexC};
    for (int i = 0; i < 3; ++i) {
        CString letter;
        letter.Format(i == 0 ? "%c" : ",  %c", m_letters[i]);
        list.append(MMathObject(letter));
        list.append(MMathObject(*pairs[i]));
    }
    return list;
}

// Dividing as expressions keeps thirds exact: (0, 0), (4, 1), (3, 5) give (7/3, 2). The result is
// also stored in m_centroid, which getChoice and getSharedFactorChoice start from.
MMathList MTriangleCentroidGenerator::formatAnswer()
{
    const MExpression three(3L);
    const MExpression x = simplifiedIn(((m_vertexA.m_x + m_vertexB.m_x) + m_vertexC.m_x) / three, 600);
    const MExpression y = simplifiedIn(((m_vertexA.m_y + m_vertexB.m_y) + m_vertexC.m_y) / three, 600);
    m_centroid = MOrderedPair(x, y);
    return MMathList(MMathObject(m_centroid));
}

// The step matches the kind of answer, so that the form of the coordinates does not give the key
// away: whole units for a whole centroid, thirds otherwise, as in (7/3, 2) moved to (8/3, 4/3).
MMathList MTriangleCentroidGenerator::getChoice(bool lattice) const
{
    const bool whole = lattice || live().integerCentroid != 0;
    MOrderedPair moved = whole ? m_centroid.randomlyAdjustPosition(1, MExpression(1L))
                               : m_centroid.randomlyAdjustPosition(0.66, MExpression(1L) / MExpression(3L));
    moved = MOrderedPair(simplifiedIn(moved.m_x, 600), simplifiedIn(moved.m_y, 600));
    return MMathList(MMathObject(moved));
}

MMathList MTriangleCentroidGenerator::getSharedFactorChoice() const
{
    double x = 0, y = 0;
    if (!m_centroid.m_x.asDecimal(x, 0, 0) || !m_centroid.m_y.asDecimal(y, 0, 0))
        return MMathList();
    const long cx = std::lround(x), cy = std::lround(y);
    const long shared = std::gcd(cx, cy);
    // Empty for a fractional centroid, for coordinates with no common factor, and for (0, 0),
    // whose gcd is 0.
    if (shared < 2 || cx != x || cy != y)
        return MMathList();
    // The eight moves by the factor, from one drawn at random; the first whose point shares the same factor.
    static const int moves[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const int first = getRandom(0, 7);
    for (int k = 0; k < 8; ++k) {
        const int* move = moves[(first + k) % 8];
        const long px = cx + move[0] * shared, py = cy + move[1] * shared;
        // For (4, 6) the factor is 2. The move (1, 0) gives (6, 6) with gcd 6 and is passed over,
        // while (1, 1) gives (6, 8) with gcd 2 and is taken.
        if (std::gcd(px, py) == shared)
            return MMathList(MMathObject(MOrderedPair(MExpression(px), MExpression(py))));
    }
    return MMathList();
}

bool MTriangleCentroidGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_figure.reset();
    m_centroid = MOrderedPair(MExpression(0L), MExpression(0L));
    // The letters must be drawn before the problem is built, because createGraph labels the
    // vertices with them and formatQuestion prints them.
    m_letters = getRandomDiagramLetters(3, "");
    const bool built = live().complexity == 0 ? createGraph() : pickCoordinates();
    if (!built)
        return false;
    question = formatQuestion();
    answer = formatAnswer();
    ids[0] = m_vertexA.getSignature();
    ids[1] = m_vertexB.getSignature();
    ids[2] = m_vertexC.getSignature();
    return true;
}

void MTriangleCentroidGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    if (live().complexity == 0) {
        m_directions = "Find the coordinates of the centroid of each triangle.";
        m_description = "Finding the Centroid of a Triangle Given a Graph";
    } else {
        m_directions = "Find the coordinates of the centroid of each triangle given the three vertices.";
        m_description = "Finding the Centroid of a Triangle Given the Vertices";
    }
    question->m_directions = "Find the centroid of the triangle: ";
}

MQuestion* MTriangleCentroidGenerator::generate()
{
    const Options o = live();
    // Must be set before createProblem, since pickCoordinates takes the triangle's size from it.
    m_numberLimit = getRange();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(text, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    // Wrong choices start at slot 1, and next advances only when setChoice accepts one, so a
    // refused choice leaves its slot to the following draw.
    int next = 1;
    // The eight lattice neighbours (or 24 moves in thirds) always give four; the fallbacks only guard.
    const MExpression cx = m_centroid.m_x;
    const MExpression cy = m_centroid.m_y;
    // A whole centroid among moves in thirds would be the one whole point: a lattice neighbour joins them.
    if (!o.integerCentroid && cx.isInteger() && cy.isInteger() &&
        question->setChoice(next, getChoice(true), 0))
        ++next;
    if (o.integerCentroid) {
        MMathList shared = getSharedFactorChoice();
        if (shared.count() > 0 && question->setChoice(next, std::move(shared), 0))
            ++next;
    }
    // The fallback moves x alone by a whole k, so (7/3, 2) becomes (10/3, 2) for k = 1 and keeps
    // its denominator.
    fillWrongChoices(
        question, next, maxChoiceDraws, [this] { return getChoice(); }, 1, 8,
        [cx, cy](long k) {
            return MMathList(MMathObject(MOrderedPair(simplifiedIn(cx + MExpression(k), 600), cy)));
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
