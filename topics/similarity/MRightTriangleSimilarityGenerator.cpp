#include "topics/similarity/MRightTriangleSimilarityGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MRandomExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MRightTriangles.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/similarity/MRightTriangleSimilarityOptions.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRightTriangleSimilarityGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

double rightSimilarityDecimal(const MExpression& e)
{
    double value = 0;
    return e.asDecimal(value, 0, 0) ? value : 0;
}

MMathList rightSimilarityLengthList(const MExpression& length)
{
    return MMathList(MMathObject(length, 1));
}

double rightSimilarityListValue(const MMathList& list)
{
    const MExpression* length = list.getIfJustOneExpression();
    return length ? rightSimilarityDecimal(*length) : 0;
}

// The chance that each length of the figure other than the asked and given ones is a wrong choice.
constexpr int rightSimilaritySlipChance = 35;
// Lengths of other triangles drawn for the wrong choices.
constexpr int rightSimilarityOtherLengths = 60;

} // namespace

MRightTriangleSimilarityGenerator::MRightTriangleSimilarityGenerator() = default;

MRightTriangleSimilarityGenerator::~MRightTriangleSimilarityGenerator()
{
    dropFigure();
}

void MRightTriangleSimilarityGenerator::dropFigure()
{
    delete m_triangle;
    m_triangle = nullptr;
    m_altitudeSegment = nullptr;
}

void MRightTriangleSimilarityGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MRightTriangleSimilarityGenerator::getRange() const
{
    static const int ranges[] = {6, 8, 10, 12, 14, 16, 18, 20, 50, 100};
    return sizeTableEntry(ranges, live().sizeIndex);
}

MExpression MRightTriangleSimilarityGenerator::hypotenuse() const
{
    MExpression sum = m_hypSegment1 + m_hypSegment2;
    sum.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return sum;
}

void MRightTriangleSimilarityGenerator::pickValues()
{
    MAltitudeOnHypotenuse lengths;
    if (live().integersOnly) {
        int a = 0;
        int b = 0;
        int c = 0;
        getRandomRightTriangleSides(a, b, c, m_rangeMax);
        lengths = altitudeOnHypotenuse(long(a), long(b), long(c));
    } else {
        // Both acute angles between about 20 and 70 degrees; 2 : 3 passes and stands in at the cap.
        int a = 2;
        int c = 3;
        for (int draw = 0; draw < maxValueDraws; ++draw) {
            const int tryA = getRandom(1, m_rangeMax / 2);
            const int tryC = getRandom(tryA + 1, m_rangeMax);
            if (tryA > 0.939 * tryC || tryA < 0.342 * tryC)
                continue;
            a = tryA;
            c = tryC;
            break;
        }
        MExpression legA(long{a});
        MExpression hyp(long{c});
        MExpression legB = sqrt(MExpression(long{c} * c - long{a} * a));
        legB.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        if (meetsChance(65))
            std::swap(legA, legB);
        lengths = altitudeOnHypotenuse(legA, legB, hyp);
    }
    m_leg1 = lengths.leg1;
    m_leg2 = lengths.leg2;
    m_hypSegment1 = lengths.piece1;
    m_hypSegment2 = lengths.piece2;
    m_altitude = lengths.altitude;
}

void MRightTriangleSimilarityGenerator::createTriangle()
{
    dropFigure();
    const double l1 = rightSimilarityDecimal(m_leg1);
    const double l2 = rightSimilarityDecimal(m_leg2);
    m_triangle = new MTriangle(std::sqrt(l1 * l1 + l2 * l2), l1, l2, 1977, CString());
    m_triangle->rotateRandomlyToSide(30);
    m_triangle->resizeLongestSideTo(2000);
    m_triangle->addRightAngleBracketToAngle(2, 1.0, 255);
    m_altitudeSegment = m_triangle->addAltitudeFromPoint2(1);
}

void MRightTriangleSimilarityGenerator::markLength(const MExpression& length, int markX, int& flag,
                                                   MLabel& label)
{
    if (markX) {
        label = geoLabel(MExpression("x"), CString(), 9, 0);
        m_answerValue = length;
    } else {
        label = geoLabel(length, CString(), 9, 0);
    }
    flag = 1;
}

void MRightTriangleSimilarityGenerator::labelSide1(int markX)
{
    MLabel label;
    markLength(m_leg1, markX, m_leg1Labelled, label);
    m_triangle->labelSide(1, label, 0.0, 40, 0);
}

void MRightTriangleSimilarityGenerator::labelSide2(int markX)
{
    MLabel label;
    markLength(m_leg2, markX, m_leg2Labelled, label);
    m_triangle->labelSide(2, label, 0.0, 40, 0);
}

void MRightTriangleSimilarityGenerator::labelHyp1(int markX)
{
    MLabel label;
    markLength(m_hypSegment1, markX, m_hypSegment1Labelled, label);
    const double h1 = rightSimilarityDecimal(m_hypSegment1);
    const double h2 = rightSimilarityDecimal(m_hypSegment2);
    // Side 3 runs from vertex 3, past piece 2, to vertex 1.
    const double t = (h2 + h1 / 2) / (h1 + h2);
    m_triangle->getSide3()->labelSide(label, 1, t, 0.0, 40, CString(), 0);
}

void MRightTriangleSimilarityGenerator::labelHyp2(int markX)
{
    MLabel label;
    markLength(m_hypSegment2, markX, m_hypSegment2Labelled, label);
    const double h1 = rightSimilarityDecimal(m_hypSegment1);
    const double h2 = rightSimilarityDecimal(m_hypSegment2);
    const double t = (h2 / 2) / (h1 + h2);
    m_triangle->getSide3()->labelSide(label, 1, t, 0.0, 40, CString(), 0);
}

void MRightTriangleSimilarityGenerator::labelAlt(int markX)
{
    MLabel label;
    markLength(m_altitude, markX, m_altitudeLabelled, label);
    if (!m_altitudeSegment)
        return;
    // Into the wider part of the right angle: side 1 of the altitude faces vertex 3.
    const double towardsThree = getAngleMeasurement(m_altitudeSegment->getPoint2(), m_triangle->getPoint2(),
                                                    m_triangle->getPoint3());
    m_altitudeSegment->labelSide(label, towardsThree >= 45 ? 1 : 0, 0.55, 0.0, 40, CString(), 0);
}

void MRightTriangleSimilarityGenerator::labelEntireHypotenuse(int markX)
{
    MLabel label;
    markLength(hypotenuse(), markX, m_hypotenuseLabelled, label);
    m_triangle->getSide3()->labelFromAfar(label, 0.0, 1.0, 1, 0.5, 250.0, 0.0, 40);
}

void MRightTriangleSimilarityGenerator::labelEntireBottomNumerically()
{
    switch (getRandom(1, 3)) {
    case 1:
        labelHyp1(0);
        labelEntireHypotenuse(0);
        break;
    case 2:
        labelHyp1(0);
        labelHyp2(0);
        break;
    default:
        labelHyp2(0);
        labelEntireHypotenuse(0);
        break;
    }
}

void MRightTriangleSimilarityGenerator::createOneStepProblem()
{
    if (getRandom(1, 2) == 1)
        labelAlt(1);
    else
        labelSide1(1);
    labelEntireBottomNumerically();
}

void MRightTriangleSimilarityGenerator::createTwoStepProblem()
{
    const int asked = getRandom(1, 2);
    if (getRandom(1, 2) == 1) {
        labelAlt(0);
        labelHyp1(asked == 1);
        labelHyp2(asked == 2);
    } else {
        labelSide1(0);
        labelHyp1(0);
        labelEntireHypotenuse(1);
    }
}

void MRightTriangleSimilarityGenerator::createThreeStepProblem()
{
    if (getRandom(1, 2) == 1) {
        labelSide1(0);
        labelHyp1(0);
        labelHyp2(1);
    } else {
        labelAlt(0);
        if (meetsChance(50))
            labelHyp1(0);
        else
            labelHyp2(0);
        labelEntireHypotenuse(1);
    }
}

bool MRightTriangleSimilarityGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    dropFigure();
    m_answerValue = MExpression();
    bool passed = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !passed; ++attempt) {
        dropFigure();
        m_answerValue = MExpression();
        m_leg1Labelled = m_leg2Labelled = m_hypSegment1Labelled = 0;
        m_hypSegment2Labelled = m_altitudeLabelled = m_hypotenuseLabelled = 0;
        pickValues();
        createTriangle();
        if (o.complexity == 0)
            createOneStepProblem();
        else if (o.complexity == 1)
            createTwoStepProblem();
        else
            createThreeStepProblem();
        passed = !m_triangle->labelsPoorlyPlaced(0, 0);
    }
    if (!passed) {
        dropFigure();
        return false;
    }
    const MExpression* lengths[] = {&m_leg1, &m_leg2, &m_hypSegment1, &m_hypSegment2, &m_altitude};
    for (int i = 0; i < 5; ++i)
        m_problemLengths[i] = *lengths[i];
    ids[0] = int(m_answerValue.getSignature());
    ids[1] = roundToInt(m_triangle->getMeasureAngle1() * 100);
    question = formatQuestion();
    answer = formatAnswer();
    return true;
}

MMathList MRightTriangleSimilarityGenerator::formatQuestion()
{
    MMathList list;
    // The question takes the triangle over instead of a copy of it.
    list.append(static_cast<MMathFigure*>(m_triangle));
    m_triangle = nullptr;
    dropFigure();
    return list;
}

MMathList MRightTriangleSimilarityGenerator::formatAnswer() const
{
    return rightSimilarityLengthList(m_answerValue);
}

void MRightTriangleSimilarityGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const descriptions[] = {"Right Triangle Similarity: One-step",
                                               "Right Triangle Similarity: Two-step",
                                               "Right Triangle Similarity: Three-step"};
    m_directions = "Find the missing length indicated.  Leave your answer in simplest radical form.";
    m_description = descriptions[live().complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

void MRightTriangleSimilarityGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    const struct
    {
        int labelled;
        MExpression length;
    } lengths[] = {
        {m_leg1Labelled, m_leg1},           {m_leg2Labelled, m_leg2},         {m_hypSegment1Labelled, m_hypSegment1},
        {m_hypSegment2Labelled, m_hypSegment2}, {m_altitudeLabelled, m_altitude}, {m_hypotenuseLabelled, hypotenuse()},
    };
    // The figure's other lengths first, each with a chance and in a shuffled order, then lengths of other
    // triangles: the asked length is often the figure's longest, so the sides of the shown ones round the
    // answer are planned, or the answer would mostly be the largest choice.
    std::vector<MMathList> candidates;
    for (const auto& length : lengths) {
        if (!length.labelled && meetsChance(rightSimilaritySlipChance))
            candidates.push_back(rightSimilarityLengthList(length.length));
    }
    for (size_t i = candidates.size(); i > 1; --i)
        std::swap(candidates[i - 1], candidates[size_t(getRandom(0, int(i) - 1))]);
    const double answer = rightSimilarityDecimal(m_answerValue);
    const int last = std::clamp(question->getNumChoices(), 2, 5) - 1;
    std::set<double> below, above;
    const auto count = [&](size_t from) {
        for (size_t i = from; i < candidates.size(); ++i) {
            const double value = rightSimilarityListValue(candidates[i]);
            if (std::fabs(value - answer) > 1e-9)
                (value < answer ? below : above).insert(value);
        }
    };
    for (int draw = 0; draw < rightSimilarityOtherLengths; ++draw)
        candidates.push_back(getChoice());
    count(0);
    // An answer longer than every length of the triangles this size draws takes lengths of larger ones.
    if (int(above.size()) < last - next + 1) {
        const size_t drawn = candidates.size();
        const int range = m_rangeMax;
        m_rangeMax = 2 * range;
        for (int draw = 0; draw < rightSimilarityOtherLengths; ++draw)
            candidates.push_back(getChoice());
        m_rangeMax = range;
        count(drawn);
    }
    MChoiceRanks ranks(answer, last - next + 1, int(below.size()), int(above.size()));
    for (const MMathList& candidate : candidates) {
        const double value = rightSimilarityListValue(candidate);
        if (next > last || ranks.full())
            break;
        if (ranks.wants(value) && question->setChoice(next, candidate, 0)) {
            ranks.take(value);
            ++next;
        }
    }
}

MMathList MRightTriangleSimilarityGenerator::getChoice()
{
    pickValues();
    switch (getRandom(1, 6)) {
    case 1:
        return rightSimilarityLengthList(m_leg1);
    case 2:
        return rightSimilarityLengthList(m_leg2);
    case 3:
        return rightSimilarityLengthList(m_hypSegment1);
    case 4:
        return rightSimilarityLengthList(m_hypSegment2);
    case 5:
        return rightSimilarityLengthList(m_altitude);
    default:
        return rightSimilarityLengthList(hypotenuse());
    }
}

MQuestion* MRightTriangleSimilarityGenerator::generate()
{
    const Options o = live();
    m_rangeMax = getRange();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, std::move(questionText),
                                              std::move(answer));
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    // Small whole numbers stand in when the draws keep repeating (the Easy size knows one triangle).
    fillWrongChoices(
        question, next, maxChoiceRounds, [this] { return getChoice(); }, 1, 200,
        [](long value) { return rightSimilarityLengthList(MExpression(value)); });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
