#include "topics/triangles/MCongruenceAndTrianglesGenerator.h"

#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"

#include <memory>

namespace {

// Situations whose labels still collide after this many drawings fail the attempt.
constexpr int congruenceSituationDraws = 80;
constexpr unsigned int congruenceMarkColour = 255;

MLabel* congruenceLabelVertex(MTriangle* triangle, int vertex, char letter, double distance)
{
    return triangle->labelPoint(vertex, geoLabel(letter, 9, 0), distance, 40, 0);
}

// k arcs at vertex k and k ticks on side k: corresponding parts carry the same marks.
void congruenceFullMarking(MTriangle* triangle)
{
    for (int k = 1; k <= 3; ++k) {
        triangle->addArcsToAngle(k, k, 1.0, congruenceMarkColour);
        triangle->tickSides(k, k, 1.0, congruenceMarkColour);
    }
}

struct CongruencePair
{
    std::unique_ptr<MTriangle> first;
    std::unique_ptr<MTriangle> second;
};

CongruencePair congruenceTriangles()
{
    CongruencePair pair;
    pair.first.reset(createRandomTriangle(1000, 1800, 50, "Triangle 1", 25));
    // The kit gives up after its own cap; the situation then counts as a failed drawing.
    if (!pair.first)
        return pair;
    pair.second = std::make_unique<MTriangle>(*pair.first);
    pair.second->setName("Triangle 2");
    return pair;
}

void congruenceTurnAlignment(MLabel* label, double degrees)
{
    if (label)
        label->setAlignmentVector(label->m_alignmentVector.rotate(degrees));
}

} // namespace

MShape* conjoinAndLabel(MTriangle* t1, MTriangle* t2, int s, CString& l1, CString& l2)
{
    const int a = modAdd(s, 1, 3);
    const int b = modAdd(s, 2, 3);
    t1->rotateRandomlyToSide(30);
    MShape* joined = conjoin(t1, s, t2, s);
    if (!joined)
        return nullptr;
    l2.SetAt(s - 1, l1[a - 1]);
    l2.SetAt(a - 1, l1[s - 1]);
    congruenceLabelVertex(t2, b, l2[b - 1], 45);
    congruenceLabelVertex(t1, b, l1[b - 1], 45);
    MLabel* labelS = congruenceLabelVertex(t1, s, l1[s - 1], 45);
    MLabel* labelA = congruenceLabelVertex(t1, a, l1[a - 1], 45);
    const double angleS = t1->getAngleMeasure(s);
    const double angleA = t1->getAngleMeasure(a);
    if (meetsChance(50)) {
        const MLineSegment* side = t2->getSide(s);
        const MPoint middle = side->getMidpoint();
        const MVector across = side->asUnitVector().rotate(90);
        t2->reflectAcross(MSimpleLineSegment(middle, MPoint(middle.x + across.x, middle.y + across.y), CString()));
        congruenceTurnAlignment(labelS, angleS / 2);
        congruenceTurnAlignment(labelA, -angleA / 2);
        l2.SetAt(s - 1, l1[s - 1]);
        l2.SetAt(a - 1, l1[a - 1]);
    } else {
        congruenceTurnAlignment(labelS, angleA / 2);
        congruenceTurnAlignment(labelA, -angleS / 2);
    }
    return joined;
}

MShape* conjoinAtAngleAndLabel(MTriangle* t1, MTriangle* t2, int v, CString& l1, CString& l2)
{
    const int a = modAdd(v, 1, 3);
    const int b = modAdd(v, 2, 3);
    t1->rotateRandomlyToSide(30);
    MShape* joined = conjoinAtAngle(t1, v, t2, v, 1);
    if (!joined)
        return nullptr;
    l2.SetAt(v - 1, l1[v - 1]);
    congruenceLabelVertex(t2, a, l2[a - 1], 45);
    congruenceLabelVertex(t2, b, l2[b - 1], 45);
    congruenceLabelVertex(t1, a, l1[a - 1], 45);
    congruenceLabelVertex(t1, b, l1[b - 1], 45);
    t1->labelInsideAngle(geoLabel(l1[v - 1], 9, 0), t1->getPoint(a), t1->getPoint(v), t2->getPoint(b), 45, 40,
                         CString(), 0, 0);
    if (meetsChance(50)) {
        const MPoint vertex = t2->getPoint(v);
        const MVector bisector = t2->getAngleBisector(v);
        t2->reflectAcross(
            MSimpleLineSegment(vertex, MPoint(vertex.x + 100 * bisector.x, vertex.y + 100 * bisector.y), CString()));
    }
    return joined;
}

MShape* MCongruenceAndTrianglesGenerator::createSeparateSituation()
{
    CongruencePair pair = congruenceTriangles();
    if (!pair.first)
        return nullptr;
    MTriangle* t1 = pair.first.get();
    MTriangle* t2 = pair.second.get();
    t1->rotateRandomlyToSide(30);
    t2->rotateRandomlyToSide(30);
    for (int k = 1; k <= 3; ++k)
        congruenceLabelVertex(t1, k, m_letters1[k - 1], 40);
    for (int k = 1; k <= 3; ++k)
        congruenceLabelVertex(t2, k, m_letters2[k - 1], 40);
    congruenceFullMarking(t1);
    congruenceFullMarking(t2);
    if (meetsChance(50))
        t2->reflectAcrossXAxis();
    positionSideBySide(*t1, *t2, 300);
    auto diagram = std::make_unique<MShape>(CString());
    diagram->addElement(pair.first.release());
    diagram->addElement(pair.second.release());
    return diagram.release();
}

MShape* MCongruenceAndTrianglesGenerator::createCommonSideSituation()
{
    CongruencePair pair = congruenceTriangles();
    if (!pair.first)
        return nullptr;
    m_commonSide = 1;
    MTriangle* t1 = pair.first.get();
    MTriangle* t2 = pair.second.get();
    // Sizes apart at the shared side's ends, so the two triangles' arcs there can be told apart.
    t1->addArcsToAngle(1, 1, 1.1, congruenceMarkColour);
    t1->addArcsToAngle(2, 2, 1.1, congruenceMarkColour);
    t1->addArcsToAngle(3, 3, 1.0, congruenceMarkColour);
    for (int k = 1; k <= 3; ++k)
        t1->tickSides(k, k, 1.0, congruenceMarkColour);
    t2->addArcsToAngle(1, 1, 0.9, congruenceMarkColour);
    t2->addArcsToAngle(2, 2, 0.9, congruenceMarkColour);
    t2->addArcsToAngle(3, 3, 1.0, congruenceMarkColour);
    t2->tickSides(2, 2, 1.0, congruenceMarkColour);
    t2->tickSides(3, 3, 1.0, congruenceMarkColour);
    MShape* joined = conjoinAndLabel(t1, t2, 1, m_letters1, m_letters2);
    if (joined) {
        pair.first.release();
        pair.second.release();
    }
    return joined;
}

MShape* MCongruenceAndTrianglesGenerator::createVerticalAngleSituation()
{
    CongruencePair pair = congruenceTriangles();
    if (!pair.first)
        return nullptr;
    congruenceFullMarking(pair.first.get());
    congruenceFullMarking(pair.second.get());
    MShape* joined = conjoinAtAngleAndLabel(pair.first.get(), pair.second.get(), 1, m_letters1, m_letters2);
    if (joined) {
        pair.first.release();
        pair.second.release();
    }
    return joined;
}

MShape* MCongruenceAndTrianglesGenerator::createTouchingSituation()
{
    CongruencePair pair = congruenceTriangles();
    if (!pair.first)
        return nullptr;
    MTriangle* t1 = pair.first.get();
    MTriangle* t2 = pair.second.get();
    const int k = getRandom(1, 3);
    t1->rotateSide3ToBottom();
    t2->rotateSideToBottom(modAdd(k, -1, 3));
    t2->translatePointToOrigin(k);
    const MPoint shared = t1->getPoint(3);
    t2->translate(shared.x, shared.y);
    m_letters2.SetAt(k - 1, m_letters1[2]);
    congruenceLabelVertex(t1, 1, m_letters1[0], 40);
    congruenceLabelVertex(t1, 2, m_letters1[1], 40);
    for (int vertex = 1; vertex <= 3; ++vertex) {
        if (vertex != k)
            congruenceLabelVertex(t2, vertex, m_letters2[vertex - 1], 40);
    }
    if (MLabel* sharedLabel = congruenceLabelVertex(t1, 3, m_letters1[2], 40))
        sharedLabel->setTextAlign(90);
    congruenceFullMarking(t1);
    congruenceFullMarking(t2);
    auto diagram = std::make_unique<MShape>(CString());
    diagram->addElement(pair.first.release());
    diagram->addElement(pair.second.release());
    return diagram.release();
}

bool MCongruenceAndTrianglesGenerator::createSituation(MShape*& diagram, MShape*& marks)
{
    const CString letters1 = m_letters1;
    const CString letters2 = m_letters2;
    const Options o = live();
    std::unique_ptr<MShape> drawn;
    std::unique_ptr<MShape> taken;
    for (int draw = 0; draw < congruenceSituationDraws; ++draw) {
        drawn.reset();
        taken.reset();
        m_letters1 = letters1;
        m_letters2 = letters2;
        m_commonSide = 0;
        int kind = getRandWithDistribution(28, 24, 24, 24);
        if (!o.allowCommonPoints)
            kind = 0;
        switch (kind) {
        case 1:
            drawn.reset(createCommonSideSituation());
            break;
        case 2:
            drawn.reset(createVerticalAngleSituation());
            break;
        case 3:
            drawn.reset(createTouchingSituation());
            break;
        default:
            drawn.reset(createSeparateSituation());
            break;
        }
        if (!drawn)
            continue;
        taken = std::make_unique<MShape>(CString());
        drawn->removeElementsByColor(congruenceMarkColour, taken.get());
        if (!drawn->labelsPoorlyPlaced(200, 0)) {
            diagram = drawn.release();
            marks = taken.release();
            return true;
        }
    }
    m_letters1 = letters1;
    m_letters2 = letters2;
    m_commonSide = 0;
    return false;
}
