#include "topics/triangle-centres/MMidsegmentTriangleGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MSegmentSides.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MShownChoicesStretch.h"
#include "problemkit/MStatements.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"
#include "topics/common/MTopicSupport.h"
#include "topics/triangle-centres/MMidsegmentTriangleOptions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMidsegmentTriangleGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int midsegmentRanges[] = {6, 8, 10, 12, 14, 16, 20, 25, 50, 100};
constexpr unsigned int midsegmentTickColour = 255;
// Draws of x and the labels on one triangle, for a length asked after solving for x, before the labels are
// made gentle.
constexpr int midsegmentLabelRedraws = 8;
// How many whole values of x the wrong values come from, the answer among them: about as many as x is drawn
// from, between five and seven.
long long xWindowWidth(int range)
{
    return std::clamp<long long>(range / 2 + 1, 5, 7);
}

MMathList midsegmentNumber(const MExpression& value)
{
    return MMathList(MMathObject(value, 0));
}

MMathList midsegmentNumber(long long value)
{
    return midsegmentNumber(MExpression(long(value)));
}

// How often each whole length 0..range is a side of the random triangle: every side is drawn alike, and
// the draw keeps the triples of the strict triangle inequality whose angles lie from 15 to 165 degrees.
// Worked out once a range for every set and thread, since the largest range counts a million triples.
const std::vector<double>& midsegmentSideShares(int range)
{
    static std::mutex guard;
    static std::map<int, std::vector<double>> worked;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = worked.find(range);
    if (found != worked.end())
        return found->second;
    const double widest = std::cos(15 * 3.14159265358979323846 / 180);
    std::vector<double> shares(size_t(std::max(range, 0)) + 1, 0.0);
    // The angle opposite a lies from 15 to 165 degrees.
    const auto opening = [widest](double a, double b, double c) {
        return std::fabs(b * b + c * c - a * a) <= 2 * b * c * widest;
    };
    for (int c = 1; c <= range; ++c) {
        for (int a = 1; a <= range; ++a) {
            for (int b = std::abs(c - a) + 1; b <= std::min(range, c + a - 1); ++b) {
                if (opening(a, b, c) && opening(b, c, a) && opening(c, a, b))
                    shares[size_t(c)] += 1;
            }
        }
    }
    return worked.emplace(range, std::move(shares)).first->second;
}

} // namespace

MMidsegmentTriangleGenerator::MMidsegmentTriangleGenerator() = default;

MMidsegmentTriangleGenerator::~MMidsegmentTriangleGenerator() = default;

void MMidsegmentTriangleGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MMidsegmentTriangleGenerator::getRange() const
{
    return sizeTableEntry(midsegmentRanges, live().numberSize);
}

void MMidsegmentTriangleGenerator::addCommonMidsegment()
{
    MTriangle& t = *m_triangle;
    MLineSegment* side1 = t.getSide1();
    MLineSegment* side2 = t.getSide2();
    const MVector along;
    side1->addTickMarks(1, 0.25, 1.0, midsegmentTickColour, along);
    side1->addTickMarks(1, 0.75, 1.0, midsegmentTickColour, along);
    side2->addTickMarks(2, 0.25, 1.0, midsegmentTickColour, along);
    side2->addTickMarks(2, 0.75, 1.0, midsegmentTickColour, along);
    t.labelSide(1, geoLabel(m_midpointLetters[0], 9, 0), 0, 40, 0);
    t.labelSide(2, geoLabel(m_midpointLetters[1], 9, 0), 0, 40, 0);
}

int MMidsegmentTriangleGenerator::addExtraInfo(MExpression* extra, bool algebraic)
{
    extra[0] = MExpression();
    extra[1] = MExpression();
    if (!live().extraInfo)
        return -1;
    const int d = getRandWithDistribution(40, 20, 40);
    const int lengths[2] = {m_sideLength1, m_sideLength2};
    const MPoint corners[2] = {m_triangle->getPoint3(), m_triangle->getPoint1()};
    const MExpression x("x");
    for (int k = 0; k < 2; ++k) {
        if ((k == 0 && d == 2) || (k == 1 && d == 0))
            continue;
        MLineSegment* side = m_triangle->getSide(k + 1);
        const int outward = sideFlagAwayFrom(*side, corners[k]);
        const long s = lengths[k];
        const bool whole = meetsChance(50);
        const long target = whole ? 2 * s : s;
        const MExpression value = !algebraic         ? MExpression(target)
                                  : m_askedSlope != 0 ? gentleLength(target, 0)
                                                      : createBinomialWithValue(x, int(m_xValue), int(target), m_rangeMax, 0);
        extra[k] = value;
        const MLabel label = geoLabel(value, CString(), 9, 0);
        if (whole)
            side->labelFromAfar(label, 0, 1, outward, 0.5, 180, 0, 40);
        else
            side->labelSide(label, outward, meetsChance(50) ? 0.25 : 0.75, 50, 40, CString(), 0);
        if (algebraic)
            m_lengthsInX.push_back(value);
    }
    return d;
}

void MMidsegmentTriangleGenerator::drawDiagramNameParallelSide(MMathList& question, MMathList& answer, int* ids)
{
    MTriangle& t = *m_triangle;
    const MPoint m1 = t.getSide1()->getMidpoint();
    const MPoint m2 = t.getSide2()->getMidpoint();
    const MPoint m3 = t.getSide3()->getMidpoint();
    t.addElement(MLineSegment(m1, m2, CString()));
    t.addElement(MLineSegment(m2, m3, CString()));
    t.addElement(MLineSegment(m3, m1, CString()));
    for (int side = 1; side <= 3; ++side)
        t.labelSide(side, geoLabel(m_midpointLetters[side - 1], 9, 0), 0, 40, 0);

    const CString& v = m_vertexLetters;
    const CString& m = m_midpointLetters;
    const char pairs[6][2] = {{v[0], v[1]}, {v[1], v[2]}, {v[0], v[2]},
                              {m[1], m[2]}, {m[0], m[2]}, {m[0], m[1]}};
    MMathList names[6];
    for (int i = 0; i < 6; ++i) {
        CString letters;
        letters.Format("%c%c", pairs[i][0], pairs[i][1]);
        names[i] = formatSegmentName(letters);
    }
    const int k = getRandom(0, 2);
    const int swap = getRandom(1, 2);
    const int given = swap == 1 ? k + 3 : k;
    const int asked = swap == 1 ? k : k + 3;

    auto* lines = new MVerticalList;
    lines->append(MMathList(MMathObject(t)));
    lines->append(MMathList(MMathObject(" ")));
    lines->append(writeAreParallel(names[given], MMathList(MMathObject("___"))));
    question = MMathList(MMathObject(lines));
    answer = names[asked];
    for (int i = 0; i < 6; ++i) {
        if (i != k && i != k + 3)
            addDeferredChoice(names[i]);
    }
    ids[0] = k;
    ids[1] = swap;
    ids[2] = int(roundToNearestMultiple(double(roundToInt(t.getMeasureAngle1())), 5));
}

void MMidsegmentTriangleGenerator::drawDiagramNumeric(int* ids)
{
    addCommonMidsegment();
    MTriangle& t = *m_triangle;
    MLineSegment* midsegment = t.addElement(MLineSegment(t.getSide1()->getMidpoint(), t.getSide2()->getMidpoint(), CString()));
    const long n = m_sideLength3;
    CString m1m2;
    m1m2.Format("%c%c", m_midpointLetters[0], m_midpointLetters[1]);
    CString v1v3;
    v1v3.Format("%c%c", m_vertexLetters[0], m_vertexLetters[2]);
    if (meetsChance(50)) {
        const int toSide3 = sideFlagToward(*midsegment, t.getSide3()->getMidpoint());
        midsegment->labelSide(geoLabel(MExpression(n), CString(), 9, 0), toSide3, 0.5, 0, 40, CString(), 0);
        m_givenValue = MExpression(n);
        m_answerValue = MExpression(2 * n);
        m_findTarget = MMathList(formatSegmentMeasure(v1v3));
    } else {
        t.labelSide(3, geoLabel(MExpression(2 * n), CString(), 9, 0), 0, 40, 0);
        m_givenValue = MExpression(2 * n);
        m_answerValue = MExpression(n);
        m_findTarget = MMathList(formatSegmentMeasure(m1m2));
    }
    MExpression extra[2];
    const int d = addExtraInfo(extra, false);
    ids[0] = int(m_givenValue.getSignature());
    ids[1] = int(m_answerValue.getSignature());
    ids[2] = d;
    ids[3] = int(roundToNearestMultiple(double(roundToInt(t.getMeasureAngle1())), 5));
}

void MMidsegmentTriangleGenerator::drawAlgebraicDiagram(int* ids)
{
    addCommonMidsegment();
    MTriangle& t = *m_triangle;
    m_xValue = getRand(m_rangeMax / 2, m_rangeMax, 0);
    if (meetsChance(50))
        m_xValue = -m_xValue;
    const long n = m_sideLength3;
    const MExpression x("x");
    if (m_askedSlope != 0) {
        // The midsegment's slope twice the side's would leave x out of 2A = B.
        (m_findsMidsegment ? m_partA : m_partB) = lengthInX(m_askedSlope, m_findsMidsegment ? n : 2 * n);
        (m_findsMidsegment ? m_partB : m_partA) =
            gentleLength(m_findsMidsegment ? 2 * n : n, m_findsMidsegment ? 0 : m_askedSlope);
    } else if (!assembleAlgebraicParts(x, MExpression(m_xValue), MExpression(n), MExpression(2 * n), m_partA,
                                       m_partB, m_rangeMax, MExpression("2A - B"), -1)) {
        m_redrawNeeded = 1;
        return;
    }
    MLineSegment* midsegment = t.addElement(MLineSegment(t.getSide1()->getMidpoint(), t.getSide2()->getMidpoint(), CString()));
    const int toSide3 = sideFlagToward(*midsegment, t.getSide3()->getMidpoint());
    midsegment->labelSide(geoLabel(m_partA, CString(), 9, 0), toSide3, 0.5, 0, 40, CString(), 0);
    t.labelSide(3, geoLabel(m_partB, CString(), 9, 0), 0, 40, 0);
    m_lengthsInX = {m_partA, m_partB};
    if (live().complexity == 2) {
        m_answerValue = MExpression(m_xValue);
        m_findTarget = MMathList();
    } else if (m_findsMidsegment) {
        CString letters;
        letters.Format("%c%c", m_midpointLetters[0], m_midpointLetters[1]);
        m_answerValue = MExpression(n);
        m_findTarget = MMathList(formatSegmentMeasure(letters));
    } else {
        CString letters;
        letters.Format("%c%c", m_vertexLetters[0], m_vertexLetters[2]);
        m_answerValue = MExpression(2 * n);
        m_findTarget = MMathList(formatSegmentMeasure(letters));
    }
    MExpression extra[2];
    addExtraInfo(extra, true);
    if (live().complexity == 3) {
        // A wrong length whose x, read off any label worth the key, makes another labelled length 0 or less
        // is one no triangle has.
        std::vector<MMeasurementData> labelled;
        for (const MExpression& length : m_lengthsInX)
            labelled.emplace_back(CString(), length, MMeasureKind::segment, CString());
        m_askedRoom = askedMeasureRoom(labelled, 'x', double(m_xValue), double(askedLength()), 0);
    }
    ids[0] = int(m_xValue);
    ids[1] = int(m_partA.getSignature());
    ids[2] = int(m_partB.getSignature());
    ids[3] = m_findTarget.getSignature();
    ids[4] = int(extra[0].getSignature());
    ids[5] = int(extra[1].getSignature());
}

void MMidsegmentTriangleGenerator::drawDiagram(MMathList& question, MMathList& answer, int* ids)
{
    const int complexity = live().complexity;
    m_triangle.reset(createRandomTriangle(1, m_rangeMax, 1, CString(), 15));
    if (!m_triangle) {
        m_redrawNeeded = 1;
        return;
    }
    MTriangle& t = *m_triangle;
    m_sideLength1 = roundToInt(t.getSide1()->getLength());
    m_sideLength2 = roundToInt(t.getSide2()->getLength());
    m_sideLength3 = roundToInt(t.getSide3()->getLength());
    t.rotateRandomlyToSide(30);
    t.resizeToHeight(2000);
    t.resizeToExtremes(0, 2000, 2000);
    if (complexity == 0) {
        m_midpointLetters = "MNP";
        m_vertexLetters = getRandomDiagramLetters(3, "MNP");
    } else {
        getRandomDiagramLetters(3, m_midpointLetters, 3, m_vertexLetters, CString());
    }
    t.labelAllPoints(m_vertexLetters, "", 9, 30);
    // Drawn once a triangle, however often its labels are.
    m_findsMidsegment = complexity == 3 && meetsChance(50);
    const MTriangle unlabelled = complexity == 3 ? t : MTriangle();
    if (complexity == 0)
        drawDiagramNameParallelSide(question, answer, ids);
    else if (complexity == 1)
        drawDiagramNumeric(ids);
    else
        drawAlgebraicDiagram(ids);
    // A length after solving for x: x and the labels are drawn again on the same triangle until they leave
    // every length wrong ones come from and sit clear of the figure, the last time with gentle slopes that
    // always leave the lengths, so that no label cuts the wrong lengths at the key's side and no triangle is
    // drawn again for its key: small triangles crowd their labels, and redrawn they came too seldom.
    for (int redraw = 1; complexity == 3 && redraw <= midsegmentLabelRedraws &&
                         (m_redrawNeeded || !askedRoomHoldsItsLengths() || t.labelsPoorlyPlaced(0, 0));
         ++redraw) {
        t = unlabelled;
        m_redrawNeeded = 0;
        m_askedSlope = redraw == midsegmentLabelRedraws ? gentleAskedSlope() : 0;
        drawAlgebraicDiagram(ids);
    }
    if (m_redrawNeeded)
        return;
    // Every kind gets the label test; the names of kind 0 sit at the same midpoints as the others' letters.
    if (t.labelsPoorlyPlaced(0, 0)) {
        m_redrawNeeded = 1;
        return;
    }
    if (complexity == 0)
        return;
    auto* lines = new MVerticalList;
    if (complexity != 2) {
        MMathList find(MMathObject("Find "));
        find.append(m_findTarget);
        lines->append(find);
        lines->append(MMathList(MMathObject(" ")));
        lines->append(MMathList(MMathObject(t)));
        question = MMathList(MMathObject(lines));
    } else {
        delete lines;
        question = MMathList(MMathObject(t));
    }
    answer = midsegmentNumber(m_answerValue);
}

bool MMidsegmentTriangleGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        m_redrawNeeded = 0;
        resetQuestionData();
        question = MMathList();
        answer = MMathList();
        m_findTarget = MMathList();
        m_partA = MExpression();
        m_partB = MExpression();
        m_lengthsInX.clear();
        m_askedRoom = {-HUGE_VAL, HUGE_VAL};
        m_findsMidsegment = false;
        m_askedSlope = 0;
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        drawDiagram(question, answer, ids);
        // A figure whose lengths leave x little room round the answer is drawn again, early on.
        if (!m_redrawNeeded && live().complexity == 2 && attempt < maxAttempts / 2 && !roomForWrongX())
            m_redrawNeeded = 1;
        if (!m_redrawNeeded) {
            m_triangle.reset();
            return true;
        }
    }
    m_triangle.reset();
    resetQuestionData();
    return false;
}

long MMidsegmentTriangleGenerator::askedLength() const
{
    return m_findsMidsegment ? long(m_sideLength3) : 2L * m_sideLength3;
}

bool MMidsegmentTriangleGenerator::askedRoomHoldsItsLengths() const
{
    return insideMeasureStretch(m_askedRoom, 1) &&
           insideMeasureStretch(m_askedRoom, double(std::max(askedLength(), 2L * m_rangeMax)));
}

long MMidsegmentTriangleGenerator::gentleAskedSlope() const
{
    // Another length m of slope j beside the key's slope k keeps above 0 down to the length 1 where
    // j·(key - 1) < k·m, and j = 1 does so once k·m passes key - 1; k = 2 leaves the midsegment beside an
    // asked side only the slope 1, half of 2.
    const long key = askedLength();
    const long least = std::max(1L, std::min({long(m_sideLength1), long(m_sideLength2), long(m_sideLength3)}));
    const long natural = std::max(1L, std::lround(double(key) / double(std::max(1L, std::labs(m_xValue)))));
    return std::max({natural, (key - 1) / least + 1, m_findsMidsegment ? 2L : 3L});
}

MExpression MMidsegmentTriangleGenerator::lengthInX(long slope, long value) const
{
    const MExpression term = MExpression(slope) * MExpression("x");
    const MExpression constant(long(value - slope * m_xValue));
    MExpression e = meetsChance(90) ? term + constant : constant + term;
    e.realSimplifyExpression(600, nullptr);
    return e;
}

MExpression MMidsegmentTriangleGenerator::gentleLength(long value, long avoidHalfOf) const
{
    const long key = askedLength();
    // A label worth the key is read as the asked one: rising alike, it implies the same x.
    if (value == key)
        return lengthInX(m_askedSlope, value);
    std::vector<long> slopes;
    for (long j = 1; j < m_askedSlope; ++j) {
        if (j * (key - 1) < m_askedSlope * value && 2 * j != avoidHalfOf)
            slopes.push_back(j);
    }
    const long slope = slopes.empty() ? 1 : slopes[size_t(getRandom(0, int(slopes.size()) - 1))];
    return lengthInX(slope, value);
}

bool MMidsegmentTriangleGenerator::lengthsPossibleAt(long long x) const
{
    if (x == 0)
        return false;
    for (const MExpression& length : m_lengthsInX) {
        double value = 0;
        if (!length.asDecimal(value, 'x', double(x)) || value <= 0)
            return false;
    }
    return true;
}

MWholeStretch MMidsegmentTriangleGenerator::xRange() const
{
    const long long farthest = 4LL * m_rangeMax;
    return m_xValue < 0 ? MWholeStretch{-farthest, -1} : MWholeStretch{1, farthest};
}

MWholeStretch MMidsegmentTriangleGenerator::xKeepingLengths() const
{
    // The lengths are of x's first degree.
    const MWholeStretch range = xRange();
    std::pair<long, long> kept{long(range.first), long(range.second)};
    for (const MExpression& length : m_lengthsInX) {
        double at0 = 0, at1 = 0;
        if (!length.asDecimal(at0, 'x', 0) || !length.asDecimal(at1, 'x', 1))
            return {1, 0};
        kept = wholeValuesInside(at0, at1 - at0, 0, HUGE_VAL, kept.first, kept.second);
    }
    return {kept.first, kept.second};
}

bool MMidsegmentTriangleGenerator::roomForWrongX() const
{
    return stretchLeavesRoom(m_xValue, xRange(), xKeepingLengths(), xWindowWidth(m_rangeMax));
}

void MMidsegmentTriangleGenerator::offerXChoices(MExpQuestion* question, int& next) const
{
    // Wrong values of x lie on the answer's side of 0 where every labelled length stays above 0; kept so
    // round the answer, they lay mostly above it, which stood lowest.
    MChoiceRequest request = lineChoiceRequest(m_xValue, m_xValue, m_xValue, 5 - next);
    request.allows = [this](const MChoicePoint& p) { return lengthsPossibleAt(p[0]); };
    offerShownChoices(question, next,
                      drawInStretch(request, xRange(), xKeepingLengths(), xWindowWidth(m_rangeMax)),
                      [](const MChoicePoint& p) { return midsegmentNumber(p[0]); });
}

void MMidsegmentTriangleGenerator::offerLengthChoices(MExpQuestion* question, int& next) const
{
    // A length asked is a side n of the random triangle or twice it, the side a midsegment n halves: wrong
    // lengths are lengths a question asks, as often as each length does, since drawn evenly they left the
    // answer, mostly of the middle sizes and even, apart from them.
    const std::vector<double>& sides = midsegmentSideShares(m_rangeMax);
    double answer = 0;
    m_answerValue.asDecimal(answer, 0, 0);
    const long long key = std::llround(answer);
    const long long range = m_rangeMax;
    const auto share = [&sides, range](long long length) {
        const auto side = [&sides, range](long long n) { return n >= 1 && n <= range ? sides[size_t(n)] : 0.0; };
        return side(length) + (length % 2 == 0 ? side(length / 2) : 0.0);
    };
    MChoiceRequest request = lineChoiceRequest(key, 1, std::max(key, 2 * range), 5 - next);
    request.allows = [this, &share](const MChoicePoint& p) {
        return share(p[0]) > 0 && insideMeasureStretch(m_askedRoom, double(p[0]));
    };
    // Labelled in x, small triangles crowd their labels and come less often than the shares say, so that
    // wrong lengths drawn by the shares stood below the key: the key's rank is drawn by a plan fitted to
    // the shares instead, which holds whatever the law where the key has room either side.
    const std::vector<MChoicePoint> wrongs =
        live().complexity == 3 ? drawLineByRanks(request, share) : drawLineByShares(request, share);
    offerShownChoices(question, next, wrongs, [](const MChoicePoint& p) { return midsegmentNumber(p[0]); });
}

MMathList MMidsegmentTriangleGenerator::fallbackChoice(long step) const
{
    const int complexity = live().complexity;
    if (complexity == 0)
        return MMathList();
    if (complexity != 2) {
        const long long length = 2LL * m_rangeMax + step;
        return insideMeasureStretch(m_askedRoom, double(length)) ? midsegmentNumber(length) : MMathList();
    }
    // Either side of the answer in turn, wherever the lengths stay above 0.
    const long long x = m_xValue + (step % 2 != 0 ? (step + 1) / 2 : -step / 2);
    return lengthsPossibleAt(x) ? midsegmentNumber(x) : MMathList();
}

void MMidsegmentTriangleGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
    const int complexity = live().complexity;
    if (complexity == 2)
        offerXChoices(question, next);
    else if (complexity != 0)
        offerLengthChoices(question, next);
}

void MMidsegmentTriangleGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const directions[] = {
        "In each triangle, M, N, and P are the midpoints of the sides.  Name a segment parallel to the one given.",
        "Find the missing length indicated.", "Solve for [x].", "Find the missing length indicated."};
    static const char* const descriptions[] = {"Midsegment of a Triangle: Name parallel segment",
                                               "Midsegment of a Triangle: Numeric",
                                               "Midsegment of a Triangle: Solve for x",
                                               "Midsegment of a Triangle: Find measure after solving for x"};
    const Options o = live();
    m_directions = directions[o.complexity];
    m_description = descriptions[o.complexity];
    if (o.complexity != 0 && o.extraInfo)
        m_description += " w/ extra info";
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MMidsegmentTriangleGenerator::generate()
{
    const Options o = live();
    m_rangeMax = getRange();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(text, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    // Only bounds too narrow for the set leave slots; the question refuses repeats, so these end the loop
    // with distinct choices.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 8L * m_rangeMax,
        [this](long step) { return fallbackChoice(step); });
    resetQuestionData();
    if (o.complexity <= 1)
        m_spaceTrailing = 400;
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
