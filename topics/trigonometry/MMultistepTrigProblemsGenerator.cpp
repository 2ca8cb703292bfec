/*
 * Makes trigonometry problems on a triangle cut in two by its altitude, and wrong answers to go
 * with them. generate takes a working copy of the options; createProblem then draws angles and a
 * given length until completeCalculuations accepts the numbers and drawDiagram places the labels
 * well. These steps pass their results through the members, so their order matters: the
 * calculation fills the labels and may swap the angles before the drawing reads both.
 * formatQuestion then uses up the figure, and the wrong choices are laid out around m_answerValue.
 */
#include "topics/trigonometry/MMultistepTrigProblemsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MTrigRightTriangles.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/trigonometry/MMultistepTrigProblemsOptions.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMultistepTrigProblemsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

double multistepTrigTenth(double value)
{
    return round(value, 10);
}

MLabel multistepTrigEmptyLabel()
{
    return MLabel(MPoint(0, 0), 68, CString());
}

bool multistepTrigShown(const MLabel& label)
{
    // A label without content marks a part that drawDiagram leaves unlabelled.
    return label.m_content.count() > 0;
}

MLabel multistepTrigAngleLabel(long long measure)
{
    return MLabel(formatString("%lli\u00B0", measure), MPoint(0, 0), 68, CString());
}

} // namespace

MMultistepTrigProblemsGenerator::MMultistepTrigProblemsGenerator()
    : m_leftBaseLabel(multistepTrigEmptyLabel())
    , m_leftSideLabel(multistepTrigEmptyLabel())
    , m_rightSideLabel(multistepTrigEmptyLabel())
    , m_rightBaseLabel(multistepTrigEmptyLabel())
{
}

// Defined here because destroying m_figure needs the complete MTriangle, which the header only
// forward-declares.
MMultistepTrigProblemsGenerator::~MMultistepTrigProblemsGenerator() = default;

void MMultistepTrigProblemsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

// Follows the student's path: each result is rounded to tenths before the next step uses it, so
// the key matches the directions. Ratio codes are 0 sine, 1 cosine, 2 tangent. With angles 40 and
// 60 and a left base of 20, the height is 16.8 and the right side 16.8 / sin 60 = 19.4.
int MMultistepTrigProblemsGenerator::completeCalculuations(int& variant)
{
    // Each case fills only some of the parts, so labels left from a rejected attempt would show up
    // in the new figure.
    for (MLabel* label : {&m_leftBaseLabel, &m_leftSideLabel, &m_rightSideLabel, &m_rightBaseLabel})
        *label = multistepTrigEmptyLabel();
    m_leftBase = m_leftSide = m_rightSide = m_rightBase = 0;
    const MLabel given = geoLabel(m_givenLength, CString(), 10, 0);
    const MLabel unknown = geoLabel(MExpression("x"), CString(), 10, 0);
    const double left = double(m_leftAngle);
    const double right = double(m_rightAngle);
    switch (m_live.complexity) {
    case 0:
        // Half of the base can be given, or asked for below, only when the drawn altitude marks
        // where it ends; without it the slanted sides are used.
        if (m_live.drawAltitude == 1 && meetsChance(50)) {
            variant = 1;
            m_leftBase = m_givenLength;
            m_leftBaseLabel = given;
            m_height = multistepTrigTenth(trigRatioOfDegrees(2, left) * m_leftBase);
        } else {
            variant = 2;
            m_leftSide = m_givenLength;
            m_leftSideLabel = given;
            m_height = multistepTrigTenth(trigRatioOfDegrees(0, left) * m_leftSide);
        }
        if (m_live.drawAltitude == 0 || meetsChance(50)) {
            // The units digit tells what is given (1 base, 2 side), the tens digit what is asked
            // (1 side, 2 base): 12 is left side given, right side wanted.
            variant += 10;
            m_rightSideLabel = unknown;
            m_rightSide = multistepTrigTenth(m_height / trigRatioOfDegrees(0, right));
            m_answerValue = m_rightSide;
        } else {
            variant += 20;
            m_rightBaseLabel = unknown;
            m_rightBase = multistepTrigTenth(m_height / trigRatioOfDegrees(2, right));
            m_answerValue = m_rightBase;
        }
        return 1;
    case 1:
        variant = 1;
        m_leftBase = m_givenLength;
        m_leftBaseLabel = given;
        m_height = multistepTrigTenth(trigRatioOfDegrees(2, left) * m_leftBase);
        m_rightBase = multistepTrigTenth(m_height / trigRatioOfDegrees(2, right));
        // Mirrors the problem so that the given base may lie on either side. The angles must move
        // along with the bases, since drawDiagram builds the triangle from them; height and area
        // stay the same.
        if (meetsChance(50)) {
            std::swap(m_leftBase, m_rightBase);
            std::swap(m_leftSide, m_rightSide);
            std::swap(m_leftBaseLabel, m_rightBaseLabel);
            std::swap(m_leftAngle, m_rightAngle);
        }
        m_answerValue = multistepTrigTenth(m_height * (m_leftBase + m_rightBase) * 0.5);
        return 1;
    default: {
        variant = 1;
        m_leftSide = m_givenLength;
        m_leftSideLabel = given;
        m_height = multistepTrigTenth(trigRatioOfDegrees(0, left) * m_leftSide);
        m_rightBase = multistepTrigTenth(m_height / trigRatioOfDegrees(2, right));
        // The left base by cosine, by tangent and by Pythagoras. With angle 40 and side 20 the
        // height rounds to 12.9, and the three give 15.3, 15.4 and 15.3, so the problem is turned
        // down.
        const double c1 = multistepTrigTenth(trigRatioOfDegrees(1, left) * m_leftSide);
        const double c2 = multistepTrigTenth(m_height / trigRatioOfDegrees(2, left));
        m_leftBase = multistepTrigTenth(std::sqrt(m_leftSide * m_leftSide - m_height * m_height));
        // The three ways to the left base must agree after rounding, or the steps could not be checked.
        if (std::max({std::fabs(c1 - c2), std::fabs(c1 - m_leftBase), std::fabs(c2 - m_leftBase)}) > 0)
            return 0;
        m_answerValue = multistepTrigTenth(m_height * (m_leftBase + m_rightBase) * 0.5);
        return 1;
    }
    }
}

// Point 1 is the left base corner, 2 the top and 3 the right corner. The size is fixed and only
// the angles shape the figure; the problem's lengths appear just as labels.
void MMultistepTrigProblemsGenerator::drawDiagram()
{
    m_figure = std::make_unique<MTriangle>(2400.0, double(m_leftAngle), double(180 - m_leftAngle - m_rightAngle),
                                           0.0, CString());
    MTriangle& triangle = *m_figure;
    if (m_live.drawAltitude == 1) {
        if (MLineSegment* altitude = triangle.addAltitudeFromPoint2(1)) {
            altitude->m_style.setColor(0xFF0000, 255);
            altitude->m_style.setStyle(1);
            altitude->passDownStyle();
        }
    }
    // Measured along the base from the right corner, so the right part runs from 0 to t and the
    // left from t to 1. With t = 0.4 their labels sit at 0.2 and 0.7.
    const double t = triangle.getFootOfAltitudeAsPercent(2);
    const MPoint foot = triangle.getSide3()->getPointAt(t);
    if (multistepTrigShown(m_leftBaseLabel))
        triangle.getSide3()->labelSide(m_leftBaseLabel, 1, (1 + t) * 0.5, 0.0, 40, CString(), 0);
    if (multistepTrigShown(m_rightBaseLabel))
        triangle.getSide3()->labelSide(m_rightBaseLabel, 1, t * 0.5, 0.0, 40, CString(), 0);
    if (multistepTrigShown(m_leftSideLabel))
        triangle.labelSide(1, m_leftSideLabel, 0.0, 40, 0);
    if (multistepTrigShown(m_rightSideLabel))
        triangle.labelSide(2, m_rightSideLabel, 0.0, 40, 0);

    const MPoint p1 = triangle.getPoint1();
    const MPoint p2 = triangle.getPoint2();
    const MPoint p3 = triangle.getPoint3();
    // The altitude makes right triangles, so the angle beside it at the top tells as much as the
    // base angle: 50 at the top stands for 40 at the base.
    if (m_live.drawAltitude == 1) {
        if (meetsChance(50))
            triangle.labelInsideAngle(multistepTrigAngleLabel(90 - m_leftAngle), p1, p2, foot, 80, 60, CString(), 0, 1);
        else
            triangle.labelAngle1(multistepTrigAngleLabel(m_leftAngle), 0, 80, 60, 0);
    } else if (meetsChance(50)) {
        // Without the altitude the right angle's measure is always labelled below, so the left one
        // follows by subtracting both from 180.
        triangle.labelAngle2(multistepTrigAngleLabel(180 - m_leftAngle - m_rightAngle), 0, 80, 60, 0);
    } else {
        triangle.labelAngle1(multistepTrigAngleLabel(m_leftAngle), 0, 80, 60, 0);
    }
    if (m_live.drawAltitude == 1 && meetsChance(50))
        triangle.labelInsideAngle(multistepTrigAngleLabel(90 - m_rightAngle), p3, p2, foot, 80, 60, CString(), 0, 1);
    else
        triangle.labelAngle3(multistepTrigAngleLabel(m_rightAngle), 0, 80, 60, 0);
}

// Returns false, with question and answer untouched, once every attempt has failed. On success no
// figure is left in the generator.
bool MMultistepTrigProblemsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    int variant = 0;
    bool made = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !made; ++attempt) {
        m_figure.reset();
        bool apart = false;
        for (int draw = 0; draw < maxAngleDraws && !apart; ++draw) {
            m_leftAngle = roundNicely(getRandom(20, 70, 0), 50);
            m_rightAngle = roundNicely(getRandom(20, 70, 0), 50);
            // Keeps the top angle at least 6 degrees from a right angle and the base angles as far
            // from each other. A pair of 40 and 54 fails: its sum is only 4 away from 90.
            apart = std::llabs(m_leftAngle + m_rightAngle - 90) >= 6 && std::llabs(m_leftAngle - m_rightAngle) >= 6;
        }
        if (!apart)
            continue;
        m_givenLength = getRandom(5, 50, 0);
        const int ok = completeCalculuations(variant);
        drawDiagram();
        // A rejected calculation is still drawn, but its labels are not tested and the next
        // attempt replaces the figure.
        made = ok == 1 && !m_figure->labelsPoorlyPlaced(0, 0);
    }
    if (!made) {
        m_figure.reset();
        return false;
    }
    question = formatQuestion();
    answer = formatAnswer(m_answerValue);
    // The sum does not change when the three-step case swaps its angles, so mirrored problems
    // carry the same ids.
    ids[0] = int(m_leftAngle + m_rightAngle);
    ids[1] = roundToInt(m_givenLength * 10);
    ids[2] = m_live.complexity;
    ids[3] = m_live.drawAltitude;
    ids[4] = variant;
    return true;
}

// Releases the figure after use; a second call without a new drawing returns an empty list.
MMathList MMultistepTrigProblemsGenerator::formatQuestion()
{
    MMathList list;
    if (m_figure)
        list.append(MMathObject(*m_figure));
    m_figure.reset();
    return list;
}

MMathList MMultistepTrigProblemsGenerator::formatAnswer(double value)
{
    return MMathList(MMathObject(MExpression(multistepTrigTenth(value)), 0));
}

MMathList MMultistepTrigProblemsGenerator::getChoice()
{
    return formatAnswer(createGenericChoiceWithGap(m_answerValue, 0.2, 0.1, 0.4, 0, 1000000, 0, 4));
}

void MMultistepTrigProblemsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const descriptions[] = {"Two-step Trig Problems, Find Missing Side",
                                               "Three-Step Trig Problems, Find Area of Triangle",
                                               "Four-Step Trig Problems, Find Area of Triangle"};
    const char* const steps = "  Round intermediate values to the nearest tenth.  Use the rounded values to "
                              "calculate the next value.  Round your final answer to the nearest tenth.";
    m_directions = CString(m_live.complexity == 0 ? "Find the length of the side labeled [x]."
                                                  : "Find the area of each triangle.") +
                   steps;
    // Relies on complexity staying within 0 to 2, the range set in the options table.
    m_description = descriptions[m_live.complexity];
    question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MMultistepTrigProblemsGenerator::generate()
{
    // A copy, so forcing the altitude below leaves the stored options as they are.
    m_live = live();
    // A three-step problem gives a part of the base, which only the altitude marks off; the dialog never
    // turns it off for them, but a stored record may.
    if (m_live.complexity == 1)
        m_live.drawAltitude = 1;
    resetQuestionData();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(text, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, m_live.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addDeferredChoices(next, question, 1, 0);
    // Tenths 0.2 apart above the answer are never the answer.
    const double answerValue = m_answerValue;
    // Wrong values are laid round the answer so that its place in their spread tells nothing: in steps of
    // 0.2 from it, so that none is a rounding away from it, and all positive.
    const long slot = std::lround(answerValue / 0.2);
    // Position p stands for answer + 0.2 * (p - slot). For 19.5 the quotient is 97.5 and slot 98,
    // so the value reaches zero at p = 0.5; that offset is the lower bound which keeps choices
    // positive.
    const std::vector<double> slots =
        createRankedChoices(double(slot), 5 - next, 1, 0.4, double(slot) - answerValue / 0.2, 1e9,
                            double(slot) - answerValue / 0.2);
    size_t used = 0;
    fillWrongChoices(
        question, next, maxChoiceDraws,
        [&] {
            // Ranked values are handed out first, each once; after them come random ones from
            // getChoice.
            return used < slots.size() ? formatAnswer(answerValue + 0.2 * (slots[used++] - double(slot)))
                                       : getChoice();
        },
        1, 40, [answerValue](long k) { return formatAnswer(answerValue + 0.2 * double(k)); });
    finishTopicQuestion(*this, question, m_live.questionType);
    return question;
}
