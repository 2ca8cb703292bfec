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
#include "problemkit/MStatements.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"
#include "topics/common/MTopicSupport.h"
#include "topics/triangle-centres/MMidsegmentTriangleOptions.h"

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMidsegmentTriangleGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int midsegmentRanges[] = {6, 8, 10, 12, 14, 16, 20, 25, 50, 100};
constexpr unsigned int midsegmentTickColour = 255;

MMathList midsegmentNumber(const MExpression& value)
{
    return MMathList(MMathObject(value, 0));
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
        const MExpression value =
            algebraic ? createBinomialWithValue(x, int(m_xValue), int(target), m_rangeMax, 0) : MExpression(target);
        extra[k] = value;
        const MLabel label = geoLabel(value, CString(), 9, 0);
        if (whole)
            side->labelFromAfar(label, 0, 1, outward, 0.5, 180, 0, 40);
        else
            side->labelSide(label, outward, meetsChance(50) ? 0.25 : 0.75, 50, 40, CString(), 0);
        if (!algebraic || live().complexity == 3)
            addDeferredChoice(midsegmentNumber(MExpression(2 * s)));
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
    if (!assembleAlgebraicParts(x, MExpression(m_xValue), MExpression(n), MExpression(2 * n), m_partA, m_partB,
                                m_rangeMax, MExpression("2A - B"), -1)) {
        m_redrawNeeded = 1;
        return;
    }
    MLineSegment* midsegment = t.addElement(MLineSegment(t.getSide1()->getMidpoint(), t.getSide2()->getMidpoint(), CString()));
    const int toSide3 = sideFlagToward(*midsegment, t.getSide3()->getMidpoint());
    midsegment->labelSide(geoLabel(m_partA, CString(), 9, 0), toSide3, 0.5, 0, 40, CString(), 0);
    t.labelSide(3, geoLabel(m_partB, CString(), 9, 0), 0, 40, 0);
    if (live().complexity == 2) {
        m_answerValue = MExpression(m_xValue);
        m_findTarget = MMathList();
    } else if (meetsChance(50)) {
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
    if (complexity == 0)
        drawDiagramNameParallelSide(question, answer, ids);
    else if (complexity == 1)
        drawDiagramNumeric(ids);
    else
        drawAlgebraicDiagram(ids);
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
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        drawDiagram(question, answer, ids);
        if (!m_redrawNeeded) {
            m_triangle.reset();
            return true;
        }
    }
    m_triangle.reset();
    resetQuestionData();
    return false;
}

MMathList MMidsegmentTriangleGenerator::getChoice() const
{
    const int complexity = live().complexity;
    if (complexity == 1 || complexity == 3) {
        const long v = getRand(1, m_rangeMax, 0);
        return midsegmentNumber(MExpression(meetsChance(50) ? v : 2 * v));
    }
    const int lo = m_rangeMax >= 8 ? m_rangeMax / 2 : 4;
    const int hi = m_rangeMax > 8 ? m_rangeMax : 8;
    return valueChoiceKeepingMeasures(m_givenInX, 'x', [lo, hi] {
        const long v = getRand(lo, hi, 0);
        return meetsChance(50) ? -v : v;
    });
}

void MMidsegmentTriangleGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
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

    m_givenInX =
        o.complexity == 2 ? measuresGivenIn(text, 'x', double(m_xValue)) : std::vector<MMeasurementData>();
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    // Numbers no draw needs: the question refuses repeats, so these end the loop with distinct choices.
    const int complexity = o.complexity;
    fillWrongChoices(
        question, next, maxChoiceDraws, [this] { return getChoice(); }, 1, 24,
        [this, complexity](long v) {
            if (complexity != 2)
                return v <= 12 ? midsegmentNumber(MExpression(complexity == 0 ? -v : v)) : MMathList();
            return valueBesideAnswerKeepingMeasures(m_givenInX, 'x', m_xValue, v);
        });
    resetQuestionData();
    if (o.complexity <= 1)
        m_spaceTrailing = 400;
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
