#include "topics/angles/MAngleAdditionGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MRandomExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MVector.h"
#include "topics/angles/MAngleAdditionOptions.h"
#include "topics/common/MTopicSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAngleAdditionGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Caps of the attempt loops; each is far above what a real run needs, and reaching one fails the attempt.
constexpr int maxAdditionAttempts = 40;
constexpr int maxAdditionLabelRounds = 40;
constexpr int maxAdditionMeasureRounds = 200;
constexpr int maxAdditionPickRounds = 100;
constexpr int maxAdditionChoiceRounds = 300;

// How often each angle of 0 to 180 degrees is the one asked: a part or the whole of the figure's draw,
// counted out (two parts drawn, each rounded nicely, kept where the whole lies from 45 to 180).
const std::vector<double>& additionAngleShares()
{
    static const std::vector<double> shares = [] {
        std::vector<double> out(181, 0.0);
        const auto add = [&out](int angle, double chance) {
            if (angle >= 0 && angle <= 180)
                out[size_t(angle)] += chance;
        };
        for (int first = 20; first <= 165; ++first) {
            const int top = std::max(20, 180 - first);
            const double drawn = 1.0 / 146 / (top - 19);
            const auto firstRounded = roundNicelyOutcomes(first, 40);
            for (int second = 20; second <= top; ++second) {
                for (const auto& [one, oneChance] : firstRounded) {
                    for (const auto& [two, twoChance] : roundNicelyOutcomes(second, 40)) {
                        if (one + two < 45 || one + two > 180)
                            continue;
                        const double chance = drawn * oneChance * twoChance;
                        add(one, chance);
                        add(two, chance);
                        add(one + two, chance);
                    }
                }
            }
        }
        return out;
    }();
    return shares;
}

// Wrong angles as often as each is asked: the parts are rounded nicely and whole angles crowd below 180,
// so angles drawn evenly left the key the one round angle, or the largest near 180.
void offerAdditionAngles(MExpQuestion* question, int& next, long long key)
{
    const std::vector<double>& asked = additionAngleShares();
    offerShownChoices(
        question, next,
        drawLineByShares(
            lineChoiceRequest(key, std::min(key, 20LL), std::max(key, 180LL), 5 - next),
            [&asked](long long angle) { return angle >= 0 && angle <= 180 ? asked[size_t(angle)] : 0.0; }),
        [](const MChoicePoint& p) { return formatAngleMeasureExp(int(p[0]), 1, 12); });
}

// The two stretches the answers of "solve for x" come from, drawn evenly. Below 0 each measure in x is x plus
// a number, and at 0 one or two times x plus the measure, so its angle stays possible far either way; above
// 0 its coefficient lies near the angle over x, so the angle falls to 0 near x = 0 and an answer from 1 to
// 6 would leave no wrong value below it. Wrong values come from the answer's own stretch: one that is
// never the answer would be struck at sight.
constexpr std::pair<long, long> additionXStretches[2] = {{-MAngleAdditionGenerator::valueBound, 0},
                                                         {7, MAngleAdditionGenerator::valueBound}};

long long drawAdditionX()
{
    const long below = additionXStretches[0].second - additionXStretches[0].first + 1;
    const long above = additionXStretches[1].second - additionXStretches[1].first + 1;
    const long drawn = getRandom(0, int(below + above - 1));
    return drawn < below ? additionXStretches[0].first + drawn : additionXStretches[1].first + drawn - below;
}

const std::pair<long, long>& additionXStretchOf(long long x)
{
    return x > additionXStretches[0].second ? additionXStretches[1] : additionXStretches[0];
}

} // namespace

MAngleAdditionGenerator::MAngleAdditionGenerator()
    : m_variable("x")
    , m_variableValue(0)
{
}

MAngleAdditionGenerator::~MAngleAdditionGenerator()
{
    dropDiagram();
}

void MAngleAdditionGenerator::dropDiagram()
{
    delete m_diagram;
    m_diagram = nullptr;
}

void MAngleAdditionGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MAngleAdditionGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MAngleAdditionGenerator::createDiagram()
{
    dropDiagram();
    m_diagram = new MShape();
    const double m1 = double(m_partOneMeasure);
    const double whole = double(m_partOneMeasure + m_partTwoMeasure);
    const MPoint vertex(0, 0);
    MLineSegment* rays[3];
    const double directions[3] = {0, m1, whole};
    for (int i = 0; i < 3; ++i) {
        const MVector end = MVector(800, 0).rotate(directions[i]);
        rays[i] = m_diagram->addElement(MLineSegment(vertex, MPoint(end.x, end.y), ""));
        rays[i]->addOutwardArrowAtP2(1.0, 0);
        rays[i]->addPointAt(0.7, 50, "");
    }
    const auto at = [](double degrees) {
        const MVector v = MVector(560, 0).rotate(degrees);
        return MPoint(v.x, v.y);
    };
    const auto label = [](char c) { return geoLabel(c, 9, 0); };
    // The middle ray's letter stands in the larger part.
    const double rayLabelDirection = m_partOneMeasure > m_partTwoMeasure ? m1 - 90 : m1 + 90;
    m_diagram->labelPoint(label(m_angleLetters[2]), at(0), MVector(0, -1), 60, 55, "");
    m_diagram->labelPoint(label(m_rayLetter[0]), at(m1), MVector(rayLabelDirection), 60, 55, "");
    m_diagram->labelPoint(label(m_angleLetters[0]), at(whole), MVector(whole + 90), 60, 55, "");
    m_diagram->labelPoint(label(m_angleLetters[1]), vertex,
                          MVector(double(int(m_partOneMeasure + m_partTwoMeasure) / 2 + 180)), 60, 55, "");

    const int k = getRandom(0, 3);
    if (meetsChance(50))
        m_diagram->rotate(vertex, 90.0 * k);
    else
        m_diagram->rotate(vertex, 90.0 * k - whole);
}

bool MAngleAdditionGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    dropDiagram();
    m_variable = MExpression("x");
    getRandomDiagramLetters(3, m_angleLetters, 1, m_rayLetter, "OX");
    m_partOneName = m_rayLetter + m_angleLetters.Mid(1, 2);
    m_partTwoName = m_angleLetters.Left(2) + m_rayLetter;
    m_wholeName = m_angleLetters;
    m_pick = 0;
    const int width = halfPageQuestionWrapWidth();

    MMathList text;
    bool written = false;
    // Solved for x, the answer stays through the attempts, so that answers stay even whichever figures
    // leave them room.
    const long long answerX = o.complexity == 1 ? drawAdditionX() : 0;
    for (int attempt = 0; attempt < maxAdditionAttempts && !written; ++attempt) {
        if (m_diagram) {
            resetQuestionData();
            dropDiagram();
        }
        m_target = getRandom(0, 2);
        m_knowns[0] = m_target == 0 ? 1 : 0;
        m_knowns[1] = m_target == 2 ? 1 : 2;
        m_knowns[2] = 0;
        m_variableValue = o.complexity == 1 ? MExpression(long(answerX))
                                            : getRandom(-valueBound, valueBound, 3, 0, 0, 0, 0);

        bool placed = false;
        for (int round = 0; round < maxAdditionLabelRounds && !placed; ++round) {
            bool drawn = false;
            for (int draw = 0; draw < maxAdditionMeasureRounds && !drawn; ++draw) {
                const int m1 = getRandom(20, 165);
                const int m2 = getRandom(20, std::max(20, 180 - m1));
                m_partOneMeasure = roundNicely(m1, 40);
                m_partTwoMeasure = roundNicely(m2, 40);
                const long long sum = m_partOneMeasure + m_partTwoMeasure;
                drawn = sum >= 45 && sum <= 180;
            }
            if (!drawn)
                break;
            createDiagram();
            placed = !m_diagram->labelsPoorlyPlaced(0, 0);
        }
        if (!placed)
            continue;

        const long long measures[3] = {m_partOneMeasure, m_partTwoMeasure,
                                       m_partOneMeasure + m_partTwoMeasure};
        addMeasure(m_partOneName, MExpression(long(measures[0])), 1, "");
        addMeasure(m_partTwoName, MExpression(long(measures[1])), 1, "");
        addMeasure(m_wholeName, MExpression(long(measures[2])), 1, "");
        m_answerValue = int(measures[m_target]);
        const MExpression relation("A+B-C");

        switch (o.complexity) {
        case 0:
            writeNumericQuestion(text, answer, m_target, m_knowns[0], m_knowns[1], nullptr, width);
            written = true;
            break;
        case 1:
            m_knowns[0] = 0, m_knowns[1] = 1, m_knowns[2] = 2;
            m_pick = getRandom(1, 3);
            written = writeAlgebraicQuestion(text, answer, m_variable, m_variableValue, valueBound, 0, 1, 2,
                                             m_shown, width, relation, m_pick) != 0;
            // Early on, a figure whose angles rule out a value of the answer's stretch is drawn again: the
            // answer would then stand at that end of the choices; later, one that leaves fewer than four
            // wrong values.
            if (written && o.questionType == 1) {
                const std::pair<long, long>& stretch = additionXStretchOf(answerX);
                const std::pair<long, long> kept = xKeepingAngles(stretch.first, stretch.second);
                written = attempt < maxAdditionAttempts / 2 ? kept == stretch : kept.second - kept.first >= 4;
            }
            break;
        default: {
            m_knowns[0] = 0, m_knowns[1] = 1, m_knowns[2] = 2;
            m_pick = getRandom(1, 3);
            for (int round = 0; round < maxAdditionPickRounds && m_pick - 1 == m_target; ++round)
                m_pick = getRandom(1, 3);
            // The asked measure is always an expression in x.
            if (m_pick - 1 == m_target)
                m_pick = m_target == 0 ? 2 : 1;
            written = writeAlgebraicTwoStepQuestion(text, answer, m_target, m_variable, m_variableValue,
                                                    valueBound, 0, 1, 2, nullptr, width, relation, m_pick);
            break;
        }
        }
    }
    if (!written || !m_diagram) {
        dropDiagram();
        return false;
    }

    auto* lines = new MVerticalList;
    lines->append(text);
    lines->append(MMathObject(" "));
    lines->append(MMathObject(*m_diagram));
    question = MMathList(MMathObject(lines));
    dropDiagram();

    ids[0] = o.complexity == 1 ? 0 : m_target;
    ids[1] = int(m_partOneMeasure);
    ids[2] = int(m_partTwoMeasure);
    ids[3] = o.complexity;
    ids[4] = o.complexity == 0 ? 0 : int(m_variableValue.getSignature());
    ids[5] = m_pick;
    return true;
}

MMathList MAngleAdditionGenerator::formatQuestion() const
{
    return MMathList();
}

MMathList MAngleAdditionGenerator::formatAnswer() const
{
    return MMathList();
}

long long MAngleAdditionGenerator::xValue() const
{
    double value = 0;
    return m_variableValue.asDecimal(value, 0, 0) ? std::llround(value) : 0;
}

std::pair<long, long> MAngleAdditionGenerator::xKeepingAngles(long lower, long upper) const
{
    // The whole angle may be straight, as the figures draw it.
    return wholeValuesKeepingMeasures(std::vector<MMeasurementData>(m_shown, m_shown + 3), 'x', lower, upper,
                                      181);
}

bool MAngleAdditionGenerator::anglesPossibleAt(long long x) const
{
    const std::pair<long, long> kept = xKeepingAngles(long(x), long(x));
    return kept.first <= kept.second;
}

void MAngleAdditionGenerator::offerXChoices(MExpQuestion* question, int& next) const
{
    // Every angle at a wrong x is one a figure could have, above 0° and at most straight. Answers fall
    // evenly on their stretch, so wrong values drawn evenly from it leave the answer any member alike, a
    // round one or one of any rank.
    const long long x = xValue();
    const std::pair<long, long>& stretch = additionXStretchOf(x);
    const std::pair<long, long> kept = xKeepingAngles(stretch.first, stretch.second);
    offerShownChoices(
        question, next,
        drawLineByShares(lineChoiceRequest(x, std::min<long long>(x, kept.first),
                                           std::max<long long>(x, kept.second), 5 - next),
                         [](long long) { return 1.0; }),
        [](const MChoicePoint& p) { return MMathList(MMathObject(MExpression(long(p[0])), 0)); });
}

MMathList MAngleAdditionGenerator::getChoice()
{
    // A value of x that makes a given angle 0 or less, or more than straight, is drawn again.
    MExpression x = getRandom(-valueBound, valueBound, 3, 0, 0, 0, 0);
    double value = 0;
    for (int draw = 0; draw < maxAdditionChoiceRounds; ++draw) {
        if (x.asDecimal(value, 0, 0) && anglesPossibleAt(std::llround(value)))
            break;
        x = getRandom(-valueBound, valueBound, 3, 0, 0, 0, 0);
    }
    return MMathList(MMathObject(x, 0));
}

void MAngleAdditionGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
}

void MAngleAdditionGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const descriptions[] = {"Angle Addition: Calculate Angle",
                                               "Angle Addition: Solve for x",
                                               "Angle Addition: Solve for x, Then for Angle"};
    m_directions = "";
    m_description = descriptions[live().complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MAngleAdditionGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    setDirectionsAndDescription(question);
    question->setQuestion(questionText);
    question->setChoice(0, answer, 1);

    int next = 1;
    addMandatoryChoices(next, question);
    if (o.complexity != 1)
        offerAdditionAngles(question, next, m_answerValue);
    else
        offerXChoices(question, next);
    for (int round = 0; o.complexity == 1 && next <= 4 && round < maxAdditionChoiceRounds; ++round) {
        if (question->setChoice(next, getChoice(), 0))
            ++next;
    }
    // Distinct fallbacks: any angle below 180°, or values of x past the answer range that keep every angle
    // shown one, fill what is left.
    for (int value = 1; next <= 4 && value <= 400; ++value) {
        if (o.complexity == 1 ? !anglesPossibleAt(value + valueBound) : value >= 180)
            continue;
        const MMathList fallback = o.complexity == 1
                                       ? MMathList(MMathObject(MExpression(value + valueBound), 0))
                                       : formatAngleMeasureExp(value, 1, 12);
        if (question->setChoice(next, fallback, 0))
            ++next;
    }
    // A free-response figure may keep fewer values of x: its unshown choices keep the angles above 0.
    for (int value = 1; o.complexity == 1 && next <= 4 && value <= 400; ++value)
        if (measuresStayPositive(m_shown, 3, 'x', value + valueBound) &&
            question->setChoice(next, MMathList(MMathObject(MExpression(value + valueBound), 0)), 0))
            ++next;
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
