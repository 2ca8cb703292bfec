#include "topics/triangle-centres/MTriangleAngleBisectorsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MRightTriangles.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesKept.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/triangle-centres/MTriangleAngleBisectorsOptions.h"

#include <algorithm>
#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangleAngleBisectorsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int bisectorRanges[] = {6, 8, 10, 12, 14, 16, 20, 50, 100, 250};
constexpr unsigned int bisectorBlue = 0x00FF0000;
constexpr unsigned int bisectorDarkRed = 0x000F0FC8;
constexpr unsigned int bisectorRed = 0x000000FF;
// The halves of the bisected vertex angle the figures are drawn with, in whole degrees.
constexpr long leastHalfAngle = 10;
constexpr long mostHalfAngle = 43;
// The wrong lengths a hard segment question draws, one of which the question may leave unshown.
constexpr int bisectorWrongLengths = 4;
// Sets drawn at a planned rank before one that breaks its rule stands.
constexpr int bisectorRankSets = 30;

MMathList bisectorAngleValue(double degrees)
{
    return formatAngleMeasureExp(degrees, 1, 12);
}

MMathList bisectorNumber(const MExpression& value)
{
    return MMathList(MMathObject(value, 0));
}

MExpression bisectorSquare(const MExpression& e)
{
    return e * e;
}

MMathList bisectorJoin(std::initializer_list<MMathList> parts)
{
    MMathList out;
    for (const MMathList& part : parts)
        out.append(part);
    return out;
}

MMathList bisectorText(const char* text)
{
    return MMathList(MMathObject(text));
}

} // namespace

MTriangleAngleBisectorsGenerator::MTriangleAngleBisectorsGenerator() = default;

MTriangleAngleBisectorsGenerator::~MTriangleAngleBisectorsGenerator() = default;

void MTriangleAngleBisectorsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MTriangleAngleBisectorsGenerator::getRange() const
{
    return sizeTableEntry(bisectorRanges, live().numberSize);
}

void MTriangleAngleBisectorsGenerator::roundForProblem(MExpression& e) const
{
    e = simplifiedIn(e, 600);
    const int accuracy = live().accuracy;
    if (accuracy == 1)
        e.round(10);
    else if (accuracy == 2)
        e.round(100);
}

double MTriangleAngleBisectorsGenerator::createDiagramType1()
{
    // The half angle is drawn evenly and the figure drawn again at it: triangles of whole sides made some
    // halves several times as often as others, and the rare large ones left the key seldom the largest.
    const long half = getRandom(int(leastHalfAngle), int(mostHalfAngle));
    for (int tries = 0; tries < maxFigureTries; ++tries) {
        auto t = std::make_unique<MTriangle>(double(getRandom(1, 10)), 2.0 * half, double(getRandom(1, 10)),
                                             CString());
        if (t->hasExtremeAngles(20, 20))
            continue;
        t->resizeToWidth(2000);
        t->resizeToExtremes(0, 1440, 1440);
        t->rotateRandomlyToSide(40);
        t->labelAllPoints(m_vertexLetters, "", 9, 30);
        MLineSegment* bisector = t->addAngleBisector(1);
        if (!bisector)
            continue;
        bisector->passDownColor(bisectorBlue, nullptr, 1);
        bisector->labelEndpointP2(geoLabel(m_incenterLetter, 9, 0), 0, 45, CString());
        const MPoint end = bisector->getPoint2();
        t->labelInsideAngle(MLabel("1", MPoint(0, 0), 68, CString()), t->getPoint3(), t->getPoint1(), end, 20,
                            65, CString(), 0, 0);
        t->labelInsideAngle(MLabel("2", MPoint(0, 0), 68, CString()), t->getPoint2(), t->getPoint1(), end, 20,
                            65, CString(), 0, 0);
        if (t->labelsPoorlyPlaced(0, 0))
            continue;
        m_figure = std::move(t);
        return 2.0 * half;
    }
    return -1;
}

bool MTriangleAngleBisectorsGenerator::createDiagramType2(double& toVertex, double& toFoot,
                                                          double& footToVertex)
{
    for (int tries = 0; tries < maxFigureTries; ++tries) {
        std::unique_ptr<MTriangle> t(createRandomTriangle(1, 100, 1, CString(), 20));
        if (!t)
            continue;
        t->resizeToWidth(6000);
        t->resizeToExtremes(1440.0 * 1152.0, 0, 0);
        t->rotateRandomlyToSide(40);
        t->labelAllPoints(m_vertexLetters, "", 9, 30);
        const MPoint p = t->getIncenter();
        for (int vertex = 1; vertex <= 3; ++vertex)
            t->addElement(MLineSegment(t->getPoint(vertex), p, CString()))
                ->passDownColor(bisectorBlue, nullptr, 1);
        MPoint around[6] = {t->getPoint1(), t->getPoint2(), t->getPoint3()};
        for (int a = 1; a <= 3; ++a) {
            const MLineSegment* side = t->getSide(t->getSideOppositeAngle(a));
            const MPoint foot = side->getPointOnLineClosestTo(p);
            around[2 + a] = foot;
            MLineSegment* radius = t->addElement(MLineSegment(foot, p, CString()));
            radius->passDownColor(bisectorDarkRed, nullptr, 1);
            radius->labelEndpointP1(geoLabel(m_footLetters[a - 1], 9, 0), 0, 45, CString());
            const MPoint e = dist(foot, side->getPoint1()) > dist(foot, side->getPoint2())
                                 ? side->getPoint1()
                                 : side->getPoint2();
            t->addRightAngleBracket(p, foot, e, 0.75, bisectorRed, CString());
        }
        const MAngle widest = getLargestAngle(p, around, 6);
        t->labelInsideAngle(geoLabel(m_incenterLetter, 9, 0), widest, 25, 65, CString(), 0);
        if (t->labelsPoorlyPlaced(0, 0))
            continue;
        toVertex = dist(p, t->getPoint1());
        toFoot = dist(p, around[4]);
        footToVertex = dist(around[4], t->getPoint1());
        m_figure = std::move(t);
        return true;
    }
    return false;
}

void MTriangleAngleBisectorsGenerator::drawLengths(double d, double r, double t)
{
    if (meetsChance(20)) {
        int legA = 3, legB = 4, hyp = 5;
        getClosestPythagoreanTriple(t > 0 ? r / t : 1, legA, legB, hyp, m_rangeMax);
        m_radius = MExpression(long(legA));
        m_tangent = MExpression(long(legB));
        m_hypotenuse = MExpression(long(hyp));
    } else {
        const int low = roundToInt(d / (2 * roundUp(std::sqrt(double(m_rangeMax)))));
        const int high = roundToInt(std::min(t, r));
        // A unit of at least one twip: the lengths are divided by it.
        const int unit = std::max(1, low >= high ? low : getRandom(low, high));
        long radius = std::max(1, roundToInt(r / unit));
        long tangent = std::max(1, roundToInt(t / unit));
        long hyp = roundToInt(d / unit);
        if (hyp <= std::max(radius, tangent))
            hyp = std::max(radius, tangent) + 1;
        m_radius = MExpression(radius);
        m_tangent = MExpression(tangent);
        m_hypotenuse = MExpression(hyp);
        if (live().accuracy == 0 || meetsChance(25)) {
            const MExpression two(2L);
            switch (getRandom(0, 2)) {
            case 0:
                m_hypotenuse = root(two, MExpression(tangent * tangent + radius * radius));
                roundForProblem(m_hypotenuse);
                break;
            case 1:
                m_tangent = root(two, MExpression(hyp * hyp - radius * radius));
                roundForProblem(m_tangent);
                break;
            default:
                m_radius = root(two, MExpression(hyp * hyp - tangent * tangent));
                roundForProblem(m_radius);
                break;
            }
        }
    }
}

MMathList MTriangleAngleBisectorsGenerator::figureLines(MMathList first, MMathList second)
{
    auto* lines = new MVerticalList;
    lines->append(first);
    if (second.count() > 0)
        lines->append(second);
    lines->append(bisectorText(" "));
    if (m_figure)
        lines->append(MMathList(MMathObject(*m_figure)));
    m_figure.reset();
    return MMathList(MMathObject(lines));
}

int MTriangleAngleBisectorsGenerator::createType1(MMathList& question, MMathList& answer, int* ids,
                                                  CString& leadIn)
{
    const Options o = live();
    const double measured = createDiagramType1();
    if (measured < 0)
        return 0;
    const long a = roundToInt(measured);
    const long h = a / 2;
    m_half = h;
    m_directions = "Each figure shows a triangle with one of its angle bisectors.";
    leadIn = "The angle bisector of the triangle has been drawn:";
    CString whole;
    whole.Format("%c%c%c", m_vertexLetters[2], m_vertexLetters[0], m_vertexLetters[1]);
    const auto measureOf = [](const CString& name) { return formatAngleName(name, 1); };
    const auto measureIs = [](const CString& name, double value) {
        return formatAngleNameWithMeasurement(name, value, 1, 1);
    };
    const auto halfName = [] { return CString(getRandom(1, 2) == 1 ? "1" : "2"); };

    if (o.complexity == 0) {
        m_description = "Angle Bisectors of a Triangle: Finding Angle Measures";
        const int form = getRandWithDistribution(18, 42, 40);
        CString given;
        CString asked;
        double givenValue = 0;
        double answerValue = 0;
        if (form == 0) {
            given = "2";
            asked = "1";
            if (meetsChance(50))
                std::swap(given, asked);
            givenValue = double(h);
            answerValue = double(h);
        } else if (form == 1) {
            given = meetsChance(50) ? "1" : "2";
            asked = whole;
            givenValue = double(h);
            answerValue = 2.0 * h;
        } else {
            given = whole;
            asked = meetsChance(50) ? "1" : "2";
            givenValue = 2.0 * h;
            answerValue = double(h);
        }
        MMathList line;
        if (meetsChance(50))
            line = bisectorJoin({bisectorText("Find "), measureOf(asked), bisectorText(" if "),
                                 measureIs(given, givenValue), bisectorText(".")});
        else
            line = bisectorJoin({measureIs(given, givenValue), bisectorText(".  Find "), measureOf(asked),
                                 bisectorText(".")});
        question = figureLines(line, MMathList());
        m_answerAngle = answerValue;
        answer = bisectorAngleValue(answerValue);
        ids[0] = form;
        ids[1] = int(givenValue);
        ids[2] = int(answerValue);
        return 1;
    }

    const int pairKind = getRandWithDistribution(55, 45);
    m_description = "Angle Bisectors of a Triangle: Angle Measures, Solve for x";
    if (o.complexity == 2)
        m_description += ", then Angle";
    m_xValue = getRandom(1, m_rangeMax);
    const int askHalf = getRandWithDistribution(45, 55);
    CString asked;
    long askedValue = 0;
    if (askHalf == 1) {
        asked.Format("%i", getRandom(1, 2));
        askedValue = h;
    } else {
        asked = whole;
        askedValue = 2 * h;
    }
    CString given[2];
    if (pairKind == 1) {
        given[0] = halfName();
        given[1] = whole;
        m_givenMeasures[0] = double(h);
        m_givenMeasures[1] = 2.0 * h;
    } else {
        given[0] = "1";
        given[1] = "2";
        if (meetsChance(50))
            std::swap(given[0], given[1]);
        m_givenMeasures[0] = m_givenMeasures[1] = double(h);
    }
    if (!assembleAlgebraicParts(m_variable, MExpression(m_xValue), MExpression(long(m_givenMeasures[0])),
                                MExpression(long(m_givenMeasures[1])), m_givenParts[0], m_givenParts[1],
                                m_rangeMax, MExpression(0L), -1)) {
        m_figure.reset();
        return 0;
    }
    const MMathList sought = o.complexity == 1 ? bisectorNumber(m_variable) : measureOf(asked);
    const auto givenIs = [&](int i) {
        return formatAngleNameWithMeasurement(given[i], m_givenParts[i], 1, 0);
    };
    if (meetsChance(50)) {
        question = figureLines(bisectorJoin({bisectorText("Find "), sought, bisectorText(" if "), givenIs(0),
                                             bisectorText(" and ")}),
                               bisectorJoin({givenIs(1), bisectorText(".")}));
    } else {
        question =
            figureLines(bisectorJoin({givenIs(0), bisectorText(" and "), givenIs(1), bisectorText(".")}),
                        bisectorJoin({bisectorText("Find "), sought, bisectorText(".")}));
    }
    answer =
        o.complexity == 1 ? bisectorNumber(MExpression(m_xValue)) : bisectorAngleValue(double(askedValue));
    m_answerAngle = double(askedValue);
    ids[0] = 10 * o.complexity + pairKind;
    ids[1] = int(m_xValue);
    ids[2] = int(a);
    if (o.complexity == 2)
        ids[3] = askHalf;
    return 1;
}

int MTriangleAngleBisectorsGenerator::createType2(MMathList& question, MMathList& answer, int* ids,
                                                  CString& leadIn)
{
    const Options o = live();
    m_directions = "Each figure shows a triangle with its three angle bisectors intersecting at point P.";
    leadIn = "The angle bisectors intersect at point P: ";
    double d = 0, r = 0, t = 0;
    if (!createDiagramType2(d, r, t))
        return 0;
    drawLengths(d, r, t);
    const CString& f = m_footLetters;
    const char v1 = m_vertexLetters[0];
    CString tangentName, hypotenuseName, radiusName, otherRadii[2];
    tangentName.Format("%c%c", v1, f[1]);
    hypotenuseName.Format("%c%s", v1, (const char*)m_incenterLetter);
    radiusName.Format("%s%c", (const char*)m_incenterLetter, f[1]);
    otherRadii[0].Format("%s%c", (const char*)m_incenterLetter, f[2]);
    otherRadii[1].Format("%s%c", (const char*)m_incenterLetter, f[0]);
    const auto is = [](const CString& name, const MExpression& value) {
        return formatSegmentMeasureWithMeasurement(name, value, CString());
    };
    const auto segment = [](const CString& name) { return MMathList(formatSegmentMeasure(name)); };

    if (o.complexity == 0) {
        m_description = "Angle Bisectors of a Triangle: Find Missing Segment, easy";
        m_missing = -1;
        const long radius = getRandom(1, m_rangeMax);
        m_radius = MExpression(radius);
        // The answer is the one length given: the distance from P to a vertex, in the figure's proportion, is
        // given beside it, for a student who takes P as equally far from the vertices.
        m_hypotenuse = MExpression(std::max(radius + 1, std::lround(double(radius) * (r > 0 ? d / r : 2))));
        const MMathList givens =
            bisectorJoin({is(radiusName, m_radius), bisectorText(" and "), is(hypotenuseName, m_hypotenuse)});
        MMathList line;
        if (meetsChance(50)) {
            const CString& asked = otherRadii[getRandom(0, 1)];
            line = bisectorJoin({givens, bisectorText(".  Find "), segment(asked), bisectorText(".")});
        } else {
            const CString& asked = otherRadii[getRandom(0, 1)];
            line = bisectorJoin(
                {bisectorText("Find "), segment(asked), bisectorText(" if "), givens, bisectorText(".")});
        }
        question = figureLines(line, MMathList());
        answer = bisectorNumber(m_radius);
        ids[0] = 100;
        ids[1] = int(m_radius.getSignature());
        return 1;
    }

    m_description = "Angle Bisectors of a Triangle: Find Missing Segment, hard";
    // The figure is drawn again, lengths and all, until its bounds leave the planned rank room: the key
    // lies mostly near one bound (a long leg near its hypotenuse, a hypotenuse near the longer leg), and the
    // length asked is kept, so that each rank is the key's alike whichever is asked.
    m_missing = getRandWithDistribution(30, 35, 35);
    MExpression found = findMissingLength();
    for (int tries = 1; m_keyRank >= 0 && tries < maxRankFigures && !lengthRoomFits(found); ++tries) {
        if (!createDiagramType2(d, r, t))
            return 0;
        drawLengths(d, r, t);
        found = findMissingLength();
    }
    const CString someRadius = meetsChance(70) ? radiusName : otherRadii[getRandom(0, 1)];
    const MExpression two(2L);
    CString first, second, asked;
    MExpression firstValue, secondValue;
    if (m_missing == 0) {
        first = tangentName, firstValue = m_tangent;
        second = hypotenuseName, secondValue = m_hypotenuse;
        asked = someRadius;
    } else if (m_missing == 1) {
        first = someRadius, firstValue = m_radius;
        second = hypotenuseName, secondValue = m_hypotenuse;
        asked = tangentName;
    } else {
        first = someRadius, firstValue = m_radius;
        second = tangentName, secondValue = m_tangent;
        asked = hypotenuseName;
    }
    if (meetsChance(50)) {
        question = figureLines(bisectorJoin({is(first, firstValue), bisectorText(" and "),
                                             is(second, secondValue), bisectorText(".")}),
                               bisectorJoin({bisectorText("Find "), segment(asked), bisectorText(".")}));
    } else {
        question =
            figureLines(bisectorJoin({bisectorText("Find "), segment(asked), bisectorText(" if "),
                                      is(first, firstValue)}),
                        bisectorJoin({bisectorText(" and "), is(second, secondValue), bisectorText(".")}));
    }
    answer = bisectorNumber(found);
    MExpression wrong[3] = {root(two, abs(bisectorSquare(m_tangent) - bisectorSquare(m_radius))),
                            root(two, bisectorSquare(m_hypotenuse) + bisectorSquare(m_radius)),
                            root(two, bisectorSquare(m_hypotenuse) + bisectorSquare(m_tangent))};
    for (MExpression& w : wrong) {
        roundForProblem(w);
        addDeferredChoice(bisectorNumber(w));
    }
    ids[0] = 110 + m_missing;
    ids[1] = int(m_hypotenuse.getSignature());
    ids[2] = int(m_tangent.getSignature());
    ids[3] = int(m_radius.getSignature());
    return 1;
}

MExpression MTriangleAngleBisectorsGenerator::findMissingLength()
{
    const MExpression two(2L);
    MExpression& found = m_missing == 0 ? m_radius : m_missing == 1 ? m_tangent : m_hypotenuse;
    if (m_missing == 0)
        found = root(two, bisectorSquare(m_hypotenuse) - bisectorSquare(m_tangent));
    else if (m_missing == 1)
        found = root(two, bisectorSquare(m_hypotenuse) - bisectorSquare(m_radius));
    else
        found = root(two, bisectorSquare(m_tangent) + bisectorSquare(m_radius));
    roundForProblem(found);
    return found;
}

bool MTriangleAngleBisectorsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids,
                                                     CString& leadIn)
{
    m_figure.reset();
    m_vertexLetters = CString();
    m_incenterLetter = "P";
    getRandomDiagramLetters(3, m_vertexLetters, 3, m_footLetters, "LIP");
    m_variable = MExpression("x");
    if (live().targetKind == 1)
        return createType2(question, answer, ids, leadIn) == 1;
    // A value of x or an angle found after it is asked again until its bounds leave its planned rank room,
    // as a hard segment's figure is drawn again: x lies mostly near a bound of the values that keep the
    // given angles; then the first problem that forms.
    const int planning = m_keyRank >= 0 ? maxRankProblems : 0;
    for (int round = 0; round < planning + maxAngleProblems; ++round) {
        removeAllDeferredChoices();
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        if (createType1(question, answer, ids, leadIn) != 1)
            continue;
        if (round >= planning)
            return true;
        if (live().complexity == 1)
            m_givenInX = measuresGivenIn(question, 'x', double(m_xValue));
        if (roomFitsRank(live().complexity == 1 ? valueRoom() : angleRoom()))
            return true;
    }
    return false;
}

MTriangleAngleBisectorsGenerator::RankRoom MTriangleAngleBisectorsGenerator::lengthRoom(double answer) const
{
    RankRoom room;
    room.places = shownDecimals(answer, 2);
    room.key = decimalPlace(answer, room.places);
    room.lowest = 1;
    room.highest = std::max(room.key, decimalPlace(4.0 * std::max(m_rangeMax, 5), room.places));
    double h = 0, t = 0, r = 0;
    if (live().complexity == 1 && m_hypotenuse.asDecimal(h, 0, 0) && m_tangent.asDecimal(t, 0, 0) &&
        m_radius.asDecimal(r, 0, 0)) {
        // A leg shorter than the hypotenuse given, a hypotenuse longer than either leg and shorter than both
        // together, as the key is.
        if (m_missing == 2) {
            room.lowest = decimalPlace(std::max(t, r), room.places) + 1;
            room.highest = decimalPlace(t + r, room.places) - 1;
        } else {
            room.highest = decimalPlace(h, room.places) - 1;
        }
    }
    const int places = room.places;
    return roomAround(room, [places](long long p) { return showsDecimals(p, places); });
}

MTriangleAngleBisectorsGenerator::RankRoom
MTriangleAngleBisectorsGenerator::roomAround(RankRoom room,
                                             const std::function<bool(long long)>& allows) const
{
    // A window of four fifths of the key (eight whole steps at least) holding it where the planned rank's
    // member of five even draws lies, so that the key is no nearer the window's middle than a wrong choice.
    const double width = std::max(0.8 * double(room.key), 8.0);
    const long long lo = std::max(room.lowest, std::llround(double(room.key) - m_keyPosition * width));
    const long long hi = std::min(room.highest, std::llround(double(room.key) + (1 - m_keyPosition) * width));
    for (long long p = lo; p <= hi; ++p) {
        if (p != room.key && allows(p))
            (p < room.key ? room.below : room.above).push_back(p);
    }
    return room;
}

MTriangleAngleBisectorsGenerator::RankRoom MTriangleAngleBisectorsGenerator::valueRoom() const
{
    RankRoom room;
    room.key = m_xValue;
    room.lowest = 1;
    room.highest = std::max<long long>(m_rangeMax, m_xValue);
    return roomAround(room, [this](long long x) { return keepsGivenAngles(double(x)); });
}

MTriangleAngleBisectorsGenerator::RankRoom MTriangleAngleBisectorsGenerator::angleRoom() const
{
    // A measure after x among those of its own kind, a whole shown as twice its half.
    RankRoom room;
    room.key = std::lround(m_answerAngle);
    const bool half = room.key == m_half;
    room.lowest = std::min<long long>(room.key, half ? leastHalfAngle : 2 * leastHalfAngle);
    room.highest = std::max<long long>(room.key, half ? mostHalfAngle : 2 * mostHalfAngle);
    return roomAround(room, [half](long long p) { return half || p % 2 == 0; });
}

bool MTriangleAngleBisectorsGenerator::roomFitsRank(const RankRoom& room) const
{
    return room.below.size() >= size_t(m_keyRank) &&
           room.above.size() >= size_t(bisectorWrongLengths - m_keyRank);
}

std::optional<double> MTriangleAngleBisectorsGenerator::plainLength(const MExpression& length)
{
    double value = 0;
    const std::vector<double> shown = numbersShownIn(bisectorNumber(length));
    if (!length.asDecimal(value, 0, 0) || shown.size() != 1 || std::fabs(shown.front() - value) > 1e-9)
        return std::nullopt;
    return value;
}

std::optional<MTriangleAngleBisectorsGenerator::RankRoom>
MTriangleAngleBisectorsGenerator::squareRoom(const MExpression& found) const
{
    double key = 0, h = 0, t = 0, r = 0;
    if (!found.asDecimal(key, 0, 0) || !m_hypotenuse.asDecimal(h, 0, 0) || !m_tangent.asDecimal(t, 0, 0) ||
        !m_radius.asDecimal(r, 0, 0))
        return std::nullopt;
    // The squares under a root, bounded as the lengths are: a leg's below the hypotenuse's, a hypotenuse's
    // above the longer leg's and below that of both legs together.
    RankRoom room;
    room.key = std::llround(key * key);
    if (m_missing == 2) {
        room.lowest = std::llround(std::max(t, r) * std::max(t, r)) + 1;
        room.highest = std::llround((t + r) * (t + r)) - 1;
    } else {
        room.highest = std::llround(h * h) - 1;
    }
    // A wrong length a root as the key is, not a whole number.
    return roomAround(room, [](long long n) {
        const long long root = std::llround(std::sqrt(double(n)));
        return root * root != n;
    });
}

bool MTriangleAngleBisectorsGenerator::lengthRoomFits(const MExpression& found) const
{
    const std::optional<double> key = plainLength(found);
    const std::optional<RankRoom> room = key ? lengthRoom(*key) : squareRoom(found);
    return !room || roomFitsRank(*room);
}

std::vector<MChoicePoint> MTriangleAngleBisectorsGenerator::drawAtRank(
    const RankRoom& room, std::vector<long long> kept,
    const std::function<bool(const std::vector<MChoicePoint>&)>& keeps) const
{
    // The planned rank where the figure left it room (it nearly always does), else the nearest that fits.
    int rank = -1;
    for (int d = 0; d <= bisectorWrongLengths && rank < 0; ++d) {
        for (const int r : {m_keyRank - d, m_keyRank + d}) {
            if (rank < 0 && r >= 0 && r <= bisectorWrongLengths && room.below.size() >= size_t(r) &&
                room.above.size() >= size_t(bisectorWrongLengths - r))
                rank = r;
        }
    }
    std::vector<MChoicePoint> shown;
    const auto side = [&shown, &kept](std::vector<long long>& from, size_t wanted) {
        // The slips that fall on this side first, as many as it takes, then lengths drawn evenly.
        std::vector<long long> slips;
        for (const long long p : kept) {
            const auto at = std::find(from.begin(), from.end(), p);
            if (at != from.end()) {
                slips.push_back(p);
                from.erase(at);
            }
        }
        while (slips.size() > wanted)
            slips.erase(slips.begin() + long(size_t(vnRand()) % slips.size()));
        for (const long long p : slips)
            shown.push_back({p});
        for (size_t n = slips.size(); n < wanted && !from.empty(); ++n) {
            const size_t pick = size_t(vnRand()) % from.size();
            shown.push_back({from[pick]});
            from.erase(from.begin() + long(pick));
        }
    };
    // Drawn again, at the same rank, while the set breaks `keeps`; the last stands where none keeps it.
    for (int round = 0; round < bisectorRankSets; ++round) {
        shown.clear();
        std::vector<long long> below = room.below;
        std::vector<long long> above = room.above;
        side(below, rank < 0 ? below.size() : size_t(rank));
        side(above, rank < 0 ? above.size() : size_t(bisectorWrongLengths - rank));
        std::vector<MChoicePoint> set{{room.key}};
        set.insert(set.end(), shown.begin(), shown.end());
        if (!keeps || keeps(set))
            break;
    }
    for (size_t i = shown.size(); i > 1; --i)
        std::swap(shown[i - 1], shown[size_t(vnRand()) % i]);
    return shown;
}

void MTriangleAngleBisectorsGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    removeAllDeferredChoices();
    // The easy answer is the radius given: the distance to a vertex, given too, is the wrong choice of a
    // student who takes P as equally far from the vertices, shown always so that the answer is not the one
    // choice repeating a given number.
    if (live().complexity == 0 && question->setChoice(next, bisectorNumber(m_hypotenuse), 0))
        ++next;
    MMathList answerList;
    const std::vector<double> answerNumbers =
        question->getChoice(0, answerList) ? numbersShownIn(answerList) : std::vector<double>();
    if (answerNumbers.empty())
        return;
    // A length in the answer's decimals; the sides taken the wrong way round in the right triangle of the
    // incentre (or the hypotenuse copied) stand where a drawn length could, where they have its form.
    const RankRoom room = lengthRoom(answerNumbers.front());
    const int places = room.places;
    const double scale = std::pow(10.0, places);
    const auto valueOf = [scale](const MChoicePoint& p) { return double(p[0]) / scale; };
    const auto format = [valueOf](const MChoicePoint& p) {
        const double v = valueOf(p);
        return bisectorNumber(std::fabs(v - std::round(v)) < 1e-9 ? MExpression(std::lround(v))
                                                                  : MExpression(v));
    };
    std::vector<long long> slips;
    double h = 0, t = 0, r = 0;
    if (m_hypotenuse.asDecimal(h, 0, 0) && m_tangent.asDecimal(t, 0, 0) && m_radius.asDecimal(r, 0, 0)) {
        const std::vector<double> values =
            live().complexity == 0 ? std::vector<double>{h}
                                   : std::vector<double>{std::sqrt(std::fabs(t * t - r * r)),
                                                         std::sqrt(h * h + r * r), std::sqrt(h * h + t * t)};
        for (const double v : values) {
            if (shownDecimals(round(v, 100), 2) <= places)
                slips.push_back(decimalPlace(round(v, 100), places));
        }
    }
    const MExpression& found = m_missing == 0 ? m_radius : m_missing == 1 ? m_tangent : m_hypotenuse;
    if (m_keyRank >= 0 && live().complexity == 1 && !plainLength(found)) {
        // An exact root: wrong lengths are roots too, of squares at the planned rank; the slips where they
        // are roots, each held four times in five.
        if (const std::optional<RankRoom> squares = squareRoom(found)) {
            std::vector<long long> held;
            for (const double square : {std::fabs(t * t - r * r), h * h + r * r, h * h + t * t}) {
                if (meetsChance(80))
                    held.push_back(std::llround(square));
            }
            offerShownChoices(question, next, drawAtRank(*squares, held), [](const MChoicePoint& p) {
                return bisectorNumber(simplifiedIn(root(MExpression(2L), MExpression(long(p[0]))), 600));
            });
            return;
        }
    }
    if (m_keyRank >= 0 && live().complexity == 1 && plainLength(found)) {
        // Each slip held is offered four times in five.
        std::vector<long long> held;
        for (const long long p : slips) {
            if (meetsChance(80))
                held.push_back(p);
        }
        offerShownChoices(question, next, drawAtRank(room, held), format);
        return;
    }
    MChoiceRequest request =
        lineChoiceRequest(room.key, std::min(room.key, room.lowest), std::max(room.key, room.highest));
    request.allows = [places](const MChoicePoint& p) { return showsDecimals(p[0], places); };
    request.value = valueOf;
    for (const long long p : slips)
        request.named.push_back({p});
    offerShownChoices(question, next, drawShownChoices(request), format);
}

bool MTriangleAngleBisectorsGenerator::keepsGivenAngles(double x) const
{
    if (x < 1 || x > m_rangeMax || !givenMeasuresStayPositive(m_givenInX, 'x', x))
        return false;
    // The half angles and the whole angle within the measures the figure is drawn with.
    for (int i = 0; i < 2; ++i) {
        double measure = 0;
        const double times = m_givenMeasures[i] > double(m_half) ? 2 : 1;
        if (!m_givenParts[i].asDecimal(measure, 'x', x) || measure < times * leastHalfAngle ||
            measure > times * mostHalfAngle)
            return false;
    }
    return true;
}

void MTriangleAngleBisectorsGenerator::offerShownAngleChoices(MExpQuestion* question, int& next)
{
    const bool solveForX = live().complexity == 1;
    if (solveForX && m_keyRank >= 0) {
        // A number of the question (an angle's name, a coefficient) taken for x, about as often as x repeats
        // one itself, stands as one of the members on its side of the key.
        std::vector<long long> held;
        if (const std::optional<double> given = drawGivenNumber(
                double(m_xValue), numbersShownIn(question->getQuestion()),
                [this](double v) { return std::round(v) == v && keepsGivenAngles(v); }, 50))
            held.push_back(std::llround(*given));
        offerShownChoices(question, next, drawAtRank(valueRoom(), held),
                          [](const MChoicePoint& p) { return bisectorNumber(MExpression(long(p[0]))); });
        return;
    }
    if (m_keyRank >= 0) {
        // No two choices a given angle apart, which the half beside its whole would be.
        MChoiceRequest request = lineChoiceRequest(std::lround(m_answerAngle), 1, 2 * mostHalfAngle);
        request.value = [](const MChoicePoint& p) { return double(p[0]); };
        const MChoiceSetRule keeps = keepsClearOfNumbers(request, numbersShownIn(question->getQuestion()));
        offerShownChoices(question, next, drawAtRank(angleRoom(), {}, keeps),
                          [](const MChoicePoint& p) { return bisectorAngleValue(double(p[0])); });
        return;
    }
    const double answer = solveForX ? double(m_xValue) : m_answerAngle;
    const int places = solveForX ? 0 : shownDecimals(answer, 1);
    const double scale = std::pow(10.0, places);
    const auto valueOf = [scale](const MChoicePoint& p) { return double(p[0]) / scale; };
    const long long key = decimalPlace(answer, places);
    // The window's bounds are the key's own: the values of x the figure can have, or the measures its
    // half angles and whole angle are drawn with (a half for a whole meets both).
    const bool half = std::lround(m_answerAngle) == m_half;
    long long lowest =
        decimalPlace(live().complexity == 2 && !half ? 2 * leastHalfAngle : leastHalfAngle, places);
    long long highest =
        decimalPlace(live().complexity == 2 && half ? mostHalfAngle : 2 * mostHalfAngle, places);
    if (solveForX) {
        lowest = highest = key;
        while (lowest > 1 && keepsGivenAngles(double(lowest - 1)))
            --lowest;
        while (highest < m_rangeMax && keepsGivenAngles(double(highest + 1)))
            ++highest;
    }
    MChoiceRequest request = lineChoiceRequest(key, std::min(key, lowest), std::max(key, highest));
    MChoiceSetRule keeps;
    if (solveForX) {
        // Every x of the range as likely as the key, so a factor's ratio met by chance is no sign.
        request.allows = [this, valueOf](const MChoicePoint& p) { return keepsGivenAngles(valueOf(p)); };
    } else {
        request.value = valueOf;
        // The half angles come evenly: a measure after x is a half or a whole even in value on its own
        // bounds, while a numeric answer is a half (forms 0 and 2, 58 %) or a whole (42 %) on one axis.
        if (live().complexity == 0) {
            request.keyShare = [](const MChoicePoint& p) {
                const long long v = p[0];
                const bool asHalf = v >= leastHalfAngle && v <= mostHalfAngle;
                const bool asWhole = v % 2 == 0 && v / 2 >= leastHalfAngle && v / 2 <= mostHalfAngle;
                return (asHalf ? 0.58 : 0.0) + (asWhole ? 0.42 : 0.0);
            };
        } else {
            request.axes[0].keyEvenness = 1;
        }
        // A whole angle is shown as twice its half.
        const bool even = live().complexity == 2 && !half;
        request.allows = [places, even](const MChoicePoint& p) {
            return showsDecimals(p[0], places) && (!even || p[0] % 2 == 0);
        };
        // The bisector's half taken for the whole angle or the whole for the half, the answer at either end
        // of the pair alike; no two choices a given angle apart, which the half beside its whole would be.
        if (live().complexity == 0)
            request.slips = {ratioSlip(2, 1)};
        keeps = keepsClearOfNumbers(request, numbersShownIn(question->getQuestion()));
    }
    offerShownChoices(question, next, drawShownChoicesKeeping(request, keeps),
                      [solveForX, valueOf](const MChoicePoint& p) {
                          return solveForX ? bisectorNumber(MExpression(std::lround(valueOf(p))))
                                           : bisectorAngleValue(valueOf(p));
                      });
}

MQuestion* MTriangleAngleBisectorsGenerator::generate()
{
    const Options o = live();
    m_rangeMax = getRange();
    removeAllDeferredChoices();
    // A numeric angle keeps the shared construction: its half-and-whole slip puts the given angle among the
    // wrong choices where the key is its half, as the key repeats the other half where it is one.
    const bool planned = o.complexity == 1 || (o.targetKind == 0 && o.complexity == 2);
    m_keyRank = o.questionType == 1 && planned ? getRandom(0, bisectorWrongLengths) : -1;
    if (m_keyRank >= 0) {
        double draws[bisectorWrongLengths + 1];
        for (double& u : draws)
            u = (double(vnRand() % 100000) + 0.5) / 100000;
        std::sort(std::begin(draws), std::end(draws));
        m_keyPosition = draws[m_keyRank];
    }
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    CString leadIn;
    if (!createProblem(text, answer, ids, leadIn)) {
        removeAllDeferredChoices();
        return nullptr;
    }
    const bool solveForX = o.targetKind == 0 && o.complexity == 1;
    m_givenInX = solveForX ? measuresGivenIn(text, 'x', double(m_xValue)) : std::vector<MMeasurementData>();
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, text, answer);
    question->m_directions = leadIn;
    int next = 1;
    if (solveForX && m_keyRank < 0) {
        // A number of the question (an angle's name, a coefficient) taken for x, about as often as x repeats
        // one itself.
        offerGivenNumberChoice(
            question, next, [](double v) { return bisectorNumber(MExpression(std::lround(v))); },
            [this](double v) { return std::round(v) == v && keepsGivenAngles(v); }, 50);
    }
    if (o.targetKind == 0)
        offerShownAngleChoices(question, next);
    else
        addMandatoryChoices(next, question);
    removeAllDeferredChoices();
    const bool angles = o.targetKind == 0 && o.complexity != 1;
    // Values of x beside the answer, where some keep every given angle positive.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 40,
        [this, angles, solveForX](long v) {
            if (solveForX)
                return valueBesideAnswerKeepingMeasures(m_givenInX, 'x', m_xValue, v);
            if (v > 12)
                return MMathList();
            return angles ? bisectorAngleValue(double(20 + 5 * v)) : bisectorNumber(MExpression(v));
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
