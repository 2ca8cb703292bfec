/*
 * Makes questions that ask for a triangle's area, with missing lengths to be found first by the
 * Pythagorean theorem. generate() sets the length limit and calls createProblem(), which draws
 * base angles, lets a case method choose lengths and labels, and builds a figure, until both
 * numbers and label placement are accepted. The steps share their data through members that each
 * attempt overwrites. m_area and m_wrongAreas must survive the accepted attempt, because the
 * answer choices are built from them, while the figure is released as soon as the question list
 * exists.
 */
#include "topics/pythagorean/MMultistepPythagoreanGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/pythagorean/MMultistepPythagoreanOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMultistepPythagoreanGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Follows the directions given to the student: a computed length is rounded to a tenth before the
// next step uses it. A height of sqrt(75) = 8.66 counts as 8.7 in the area.
double multistepTenth(double x)
{
    return round(x, 10);
}

MLabel multistepLabel(double value)
{
    return geoLabel(value, CString(), 10, 0);
}

MLabel multistepEmptyLabel()
{
    return MLabel(MPoint(0, 0), 68, CString());
}

bool multistepFilled(const MLabel& label)
{
    return label.m_content.count() > 0;
}

double multistepSin(double degrees)
{
    return std::sin(degreesToRadians(degrees));
}

double multistepCos(double degrees)
{
    return std::cos(degreesToRadians(degrees));
}

double multistepTan(double degrees)
{
    return std::tan(degreesToRadians(degrees));
}

} // namespace

MMultistepPythagoreanGenerator::MMultistepPythagoreanGenerator()
    : m_leftBaseLabel(multistepEmptyLabel())
    , m_leftSideLabel(multistepEmptyLabel())
    , m_rightSideLabel(multistepEmptyLabel())
    , m_rightBaseLabel(multistepEmptyLabel())
    , m_heightLabel(multistepEmptyLabel())
{
}

MMultistepPythagoreanGenerator::~MMultistepPythagoreanGenerator()
{
    dropFigure();
}

// The figure is owned here from drawDiagram() until formatQuestion(). Clearing the pointer lets
// the attempt loop, the failure path and the destructor call this repeatedly without a double
// delete.
void MMultistepPythagoreanGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
}

void MMultistepPythagoreanGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

// Upper limit for the lengths drawn at random, 13 for an index outside the table. Lengths derived
// from a drawn one can exceed it.
int MMultistepPythagoreanGenerator::getRange() const
{
    static const int ranges[] = {8, 9, 10, 12, 14, 16, 20, 50, 100, 200};
    const int index = live().sizeIndex;
    return index >= 0 && index <= 9 ? ranges[index] : 13;
}

// Keeps the apex away from a right angle and the triangle away from isosceles: the sum must differ
// from 90, and the angles from each other, by at least 6. The pair 40 and 47 fails, as 87 is only
// 3 from 90; 60 and 40 pass. Kind 0 and the isosceles cases later replace both angles. False means
// that maxAngleDraws pairs failed, which costs createProblem() one attempt.
bool MMultistepPythagoreanGenerator::drawBaseAngles()
{
    for (int draw = 0; draw < maxAngleDraws; ++draw) {
        m_leftBaseAngle = roundNicely(getRandom(20, 70), 50);
        m_rightBaseAngle = roundNicely(getRandom(20, 70), 50);
        if (std::llabs(m_leftBaseAngle + m_rightBaseAngle - 90) >= 6 &&
            std::llabs(m_leftBaseAngle - m_rightBaseAngle) >= 6)
            return true;
    }
    return false;
}

// Kind 0: a right triangle with one leg and the hypotenuse given.
int MMultistepPythagoreanGenerator::rightTriangleCase()
{
    const int n = m_maxLength;
    m_wholeBaseLabel = 1;
    m_drawHeight = 0;
    m_leftBaseAngle = 90;
    bool drawn = false;
    // Avoids slivers: the angle opposite the leg must round to 20 to 70 degrees. Lengths 6 and 10
    // give asin(0.6), about 37, and pass; two equal lengths give 90 and are drawn again.
    for (int draw = 0; draw < maxLegDraws && !drawn; ++draw) {
        int leg = getRandom(5, n);
        int hypotenuse = getRandom(5, n);
        sort(leg, hypotenuse);
        m_leftSide = leg;
        m_rightSide = hypotenuse;
        m_rightBaseAngle = roundToInt(radiansToDegrees(std::asin(m_leftSide / m_rightSide)));
        drawn = m_rightBaseAngle >= 20 && m_rightBaseAngle <= 70;
    }
    if (!drawn)
        return 0;
    m_leftSideLabel = multistepLabel(m_leftSide);
    m_rightSideLabel = multistepLabel(m_rightSide);
    m_rightBase = multistepTenth(std::sqrt(m_rightSide * m_rightSide - m_leftSide * m_leftSide));
    if (meetsChance(50)) {
        // The given leg becomes the base and the missing one side 1.
        std::swap(m_leftSide, m_rightBase);
        std::swap(m_leftSideLabel, m_rightBaseLabel);
        // The angle lies opposite side 1, which is now the other leg, so it turns into its
        // complement: 37 becomes 53.
        m_rightBaseAngle = 90 - m_rightBaseAngle;
    }
    m_area = multistepTenth(m_leftSide * m_rightBase * 0.5);
    const double hypotenuseSlip =
        multistepTenth(std::sqrt(m_leftSide * m_leftSide + m_rightSide * m_rightSide));
    m_wrongAreas.push_back(multistepTenth(hypotenuseSlip * 0.5 * m_leftSide));
    m_wrongAreas.push_back(multistepTenth(m_rightSide * m_leftSide * 0.5));
    return 1;
}

// Kind 1: an isosceles triangle (two cases) or the altitude with one base piece and the far side.
int MMultistepPythagoreanGenerator::isoscelesCase()
{
    const int n = m_maxLength;
    if (meetsChance(60)) {
        const int w = getRandom(20, 70);
        m_leftBaseAngle = m_rightBaseAngle = w;
        const double s = getRandom(5, n);
        m_leftSide = m_rightSide = s;
        m_leftSideLabel = multistepLabel(s);
        m_rightSideLabel = multistepLabel(s);
        if (meetsChance(50)) {
            m_wholeBaseLabel = 1;
            m_drawHeight = 0;
            // A multiple of 0.4 has a half with at most one decimal. For s = 10 and w = 53, 12.04
            // becomes 12, the height is 8 and the area 48. For w = 50 the base is 12.8 and the
            // height 7.7: the whole area 49.28 rounds to 49.3, but twice the rounded half 24.6 is
            // 49.2, so the check below refuses it.
            m_rightBase = roundToNearestMultiple(2 * s * multistepCos(w), 0.4);
            m_rightBaseLabel = multistepLabel(m_rightBase);
            m_height = multistepTenth(std::sqrt(s * s - m_rightBase * m_rightBase * 0.25));
            // The whole triangle and twice one half must round to the same area.
            if (!areEqual(multistepTenth(m_height * m_rightBase * 0.5),
                          2 * multistepTenth(m_height * m_rightBase * 0.25), 4))
                return 0;
            m_area = m_rightBase * m_height * 0.5;
            // The slip of adding the squares: base 12 and side 10 give sqrt(136) = 11.7 and an
            // area of 70.2.
            m_wrongAreas.push_back(multistepTenth(
                multistepTenth(std::sqrt(m_rightBase * m_rightBase * 0.25 + s * s)) * 0.5 * m_rightBase));
            m_wrongAreas.push_back(multistepTenth(2 * m_area));
        } else {
            m_wholeBaseLabel = 0;
            m_drawHeight = 1;
            m_rightBase = roundToNearestMultiple(s * multistepCos(w), 0.2);
            m_rightBaseLabel = multistepLabel(m_rightBase);
            if (areEqual(m_rightBase, m_rightSide, 4))
                return 0;
            m_height = multistepTenth(std::sqrt(s * s - m_rightBase * m_rightBase));
            m_area = m_height * m_rightBase;
            // The halves are equal, so moving the label alone is enough; lengths and angles stay,
            // unlike in mirror().
            if (meetsChance(50))
                std::swap(m_leftBaseLabel, m_rightBaseLabel);
            m_wrongAreas.push_back(multistepTenth(
                multistepTenth(std::sqrt(m_rightSide * m_rightSide + m_rightBase * m_rightBase)) *
                m_rightBase));
            m_wrongAreas.push_back(multistepTenth(2 * m_area));
        }
    } else if (!altitudeCase()) {
        return 0;
    }
    m_area = multistepTenth(m_area);
    return 1;
}

// Case 1c: the altitude, one base piece and the side over the other piece.
int MMultistepPythagoreanGenerator::altitudeCase()
{
    m_wholeBaseLabel = 0;
    m_drawHeight = 1;
    m_rightSide = getRandom(5, m_maxLength);
    // Rounding can lift the height to the side itself: 5 at 70 degrees gives 4.70, rounded to 5.
    // The right piece would be 0, so such a draw is refused.
    m_height = roundToInt(multistepSin(double(m_rightBaseAngle)) * m_rightSide);
    if (areEqual(m_rightSide, m_height, 4))
        return 0;
    m_leftBase = roundToInt(m_height / multistepTan(double(m_leftBaseAngle)));
    // A base piece of length 0 would show a label on nothing.
    if (m_leftBase <= 0)
        return 0;
    m_leftBaseLabel = multistepLabel(m_leftBase);
    m_rightSideLabel = multistepLabel(m_rightSide);
    m_heightLabel = multistepLabel(m_height);
    m_rightBase = multistepTenth(std::sqrt(m_rightSide * m_rightSide - m_height * m_height));
    if (meetsChance(50))
        mirror();
    m_area = (m_leftBase + m_rightBase) * m_height * 0.5;
    return 1;
}

// Kind 2: both base pieces missing, or the altitude and one piece missing.
int MMultistepPythagoreanGenerator::threeStepCase()
{
    m_wholeBaseLabel = 0;
    m_drawHeight = 1;
    const bool bothSides = meetsChance(50);
    const double s = getRandom(5, m_maxLength);
    // With both sides and the height given, the two base pieces are the unknowns. Angles 60 and 40
    // with s = 10 give height 6, left side 7, pieces 3.6 and 8, and area 34.8.
    if (bothSides) {
        m_rightSide = s;
        m_height = roundToInt(multistepSin(double(m_rightBaseAngle)) * s);
        m_leftSide = roundToInt(m_height / multistepSin(double(m_leftBaseAngle)));
        if (areEqual(m_leftSide, m_height, 4) || areEqual(m_rightSide, m_height, 4))
            return 0;
        m_rightSideLabel = multistepLabel(m_rightSide);
        m_heightLabel = multistepLabel(m_height);
        m_leftSideLabel = multistepLabel(m_leftSide);
        m_leftBase = multistepTenth(std::sqrt(m_leftSide * m_leftSide - m_height * m_height));
        m_rightBase = multistepTenth(std::sqrt(m_rightSide * m_rightSide - m_height * m_height));
    } else {
        // The height must be found first, since the right piece depends on its rounded value. Left
        // piece 5 with angles 60 and 40 gives left side 10, height 8.7, right side 14, right piece
        // 11 and area 69.6.
        m_leftBase = s;
        m_leftSide = roundToInt(s / multistepCos(double(m_leftBaseAngle)));
        if (areEqual(m_leftBase, m_leftSide, 4))
            return 0;
        m_height = multistepTenth(std::sqrt(m_leftSide * m_leftSide - m_leftBase * m_leftBase));
        m_rightSide = roundToInt(m_height / multistepSin(double(m_rightBaseAngle)));
        // The rounded side can drop to the height: left piece 8 with angles 37 and 70 gives height
        // 6, and 6 / sin 70 = 6.39 rounds to 6. completeCalculuations() then refuses the piece of
        // 0.
        m_rightBase = multistepTenth(std::sqrt(m_rightSide * m_rightSide - m_height * m_height));
        m_leftBaseLabel = multistepLabel(m_leftBase);
        m_leftSideLabel = multistepLabel(m_leftSide);
        m_rightSideLabel = multistepLabel(m_rightSide);
        if (meetsChance(50))
            mirror();
    }
    m_area = multistepTenth((m_leftBase + m_rightBase) * m_height * 0.5);
    return 1;
}

// The angles must be swapped along with lengths and labels, because drawDiagram() shapes the
// triangle from them. The height is common to both halves and stays.
void MMultistepPythagoreanGenerator::mirror()
{
    std::swap(m_leftBase, m_rightBase);
    std::swap(m_leftSide, m_rightSide);
    std::swap(m_leftBaseLabel, m_rightBaseLabel);
    std::swap(m_leftSideLabel, m_rightSideLabel);
    std::swap(m_leftBaseAngle, m_rightBaseAngle);
}

// Works out one set of numbers from the current base angles and returns 1 if it is usable, else 0.
// A case method fills only the labels it needs, so all are emptied first; otherwise labels of a
// refused attempt would appear in the next figure.
int MMultistepPythagoreanGenerator::completeCalculuations()
{
    for (MLabel* label :
         {&m_leftBaseLabel, &m_leftSideLabel, &m_rightSideLabel, &m_rightBaseLabel, &m_heightLabel})
        *label = multistepEmptyLabel();
    m_wholeBaseLabel = 0;
    m_drawHeight = 1;
    // Kind 0 and the isosceles cases leave m_leftBase at this 0, so the test for positive pieces
    // further down is limited to kind 2.
    m_leftBase = m_leftSide = m_rightSide = m_rightBase = m_height = 0;
    m_area = 0;
    m_wrongAreas.clear();
    int usable = 0;
    switch (m_problemKind) {
    case 0:
        usable = rightTriangleCase();
        break;
    case 1:
        usable = isoscelesCase();
        break;
    default:
        usable = threeStepCase();
        break;
    }
    if (!usable)
        return 0;
    // Rounding can leave a side equal to the altitude: a base piece of 0 is no triangle to draw.
    if (m_problemKind == 2 && !(m_leftBase > 0 && m_rightBase > 0))
        return 0;
    // An area from the square root of a negative number is not a number, and not greater than 0.
    return m_area > 0 ? 1 : 0;
}

// Only the angles shape the triangle; lengths appear as labels, so after rounding they fit the
// picture approximately. Call dropFigure() first, since m_figure is overwritten without a delete.
void MMultistepPythagoreanGenerator::drawDiagram()
{
    auto* triangle = new MTriangle(2000.0, double(m_leftBaseAngle),
                                   double(180 - m_leftBaseAngle - m_rightBaseAngle), 1.23, CString());
    m_figure = triangle;
    triangle->resizeToExtremes(2800000, 2000, 2000);
    if (m_leftBaseAngle == 90)
        triangle->addRightAngleBracketToAngle(1, 1.0, 255);
    if (m_drawHeight) {
        if (MLineSegment* altitude = triangle->addAltitudeFromPoint2(1)) {
            altitude->m_style.setColor(0xFF0000, 255);
            altitude->m_style.setStyle(1);
            altitude->passDownStyle();
            if (multistepFilled(m_heightLabel))
                altitude->labelSide(m_heightLabel, m_rightBase > m_leftBase ? 1 : 0, 0.55, 0, 40, CString(),
                                    0);
        }
    }
    // The foot of the altitude divides side 3 at t, with the right piece from 0 to t and the left
    // from t to 1. Labels go to the midpoints: for t = 0.6, at 0.3 and 0.8.
    const double t = triangle->getFootOfAltitudeAsPercent(2);
    if (multistepFilled(m_leftBaseLabel))
        triangle->getSide3()->labelSide(m_leftBaseLabel, 1, (1 + t) / 2, 0, 40, CString(), 0);
    if (multistepFilled(m_leftSideLabel))
        triangle->labelSide(1, m_leftSideLabel, 0, 40, 0);
    if (multistepFilled(m_rightSideLabel))
        triangle->labelSide(2, m_rightSideLabel, 0, 40, 0);
    if (multistepFilled(m_rightBaseLabel))
        triangle->getSide3()->labelSide(m_rightBaseLabel, 1, m_wholeBaseLabel ? 0.5 : t / 2, 0, 40, CString(),
                                        0);
}

bool MMultistepPythagoreanGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const int complexity = live().complexity;
    // Complexity 3 mixes the kinds. The kind is picked once, so every attempt retries it with new
    // angles and lengths.
    m_problemKind = complexity == 3 ? getRandom(0, 2) : complexity;
    dropFigure();
    bool made = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !made; ++attempt) {
        dropFigure();
        if (!drawBaseAngles())
            continue;
        const int ok = completeCalculuations();
        drawDiagram();
        made = ok != 0 && !m_figure->labelsPoorlyPlaced(0, 0);
    }
    if (!made) {
        dropFigure();
        m_wrongAreas.clear();
        return false;
    }
    question = formatQuestion();
    answer = formatAnswer(m_area);
    // The caller's array needs room for six values. Lengths are scaled by 100 so that tenths
    // survive as integers: 3.6 becomes 360.
    ids[0] = int(m_leftBaseAngle + m_rightBaseAngle);
    ids[1] = roundToInt(100 * m_leftBase);
    ids[2] = roundToInt(100 * m_leftSide);
    ids[3] = roundToInt(100 * m_rightSide);
    ids[4] = roundToInt(100 * m_rightBase);
    ids[5] = m_problemKind;
    return true;
}

MMathList MMultistepPythagoreanGenerator::formatQuestion()
{
    MMathList list;
    if (m_figure)
        list.append(MMathObject(*m_figure));
    dropFigure();
    return list;
}

MMathList MMultistepPythagoreanGenerator::formatAnswer(double value) const
{
    return MMathList(MMathObject(MExpression(multistepTenth(value)), 0));
}

// The complexity indexes the descriptions and has to be 0 to 3. A mixed set is described as
// multi-step whichever kind was drawn.
void MMultistepPythagoreanGenerator::setDirectionsAndDescription(MExpQuestion*)
{
    static const char* const descriptions[] = {
        "Two-step Pythagorean Theorem", "Two-step (harder) Pythagorean Theorem",
        "Three-step Pythagorean Theorem", "Multi-step Pythagorean Theorem"};
    m_directions =
        "Find the area of each triangle.  Round intermediate values to the nearest tenth.  Use the "
        "rounded values to calculate the next value.  Round your final answer to the nearest tenth.";
    m_description = descriptions[live().complexity];
}

void MMultistepPythagoreanGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    // A place is a count of the area's last shown decimal. A half forgotten is the slip shown as a pair in
    // a ratio of 2, the key at either end alike; the areas of a wrong step are named where they fall.
    const int places = shownDecimals(m_area, 1);
    // Choices are counted in this step: 34.8 is 348 steps of 0.1, and 24 is 24 steps of 1.
    const double step = places == 0 ? 1.0 : 0.1;
    MChoiceRequest request =
        lineChoiceRequest(std::max<long long>(1, decimalPlace(m_area, places)), 1, 1LL << 40);
    request.allows = [places](const MChoicePoint& p) { return showsDecimals(p[0], places); };
    request.slips = {ratioSlip(2, 1)};
    // The ratio slip already stands for twice the area, so an equal value is left out: with area
    // 48, 70.2 is named and 96 is not.
    for (const double wrong : m_wrongAreas) {
        if (wrong > 0 && !areEqual(wrong, 2 * m_area, 4))
            request.named.push_back({decimalPlace(wrong, places)});
    }
    request.value = [step](const MChoicePoint& p) { return double(p[0]) * step; };
    offerShownChoices(question, next, drawShownChoices(request),
                      [this, step](const MChoicePoint& p) { return formatAnswer(double(p[0]) * step); });
}

MQuestion* MMultistepPythagoreanGenerator::generate()
{
    const Options o = live();
    // Has to come before createProblem(), whose case methods draw their lengths up to m_maxLength.
    m_maxLength = getRange();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    // Areas a few tenths apart above the answer are never the answer.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 40,
        [this](long k) { return formatAnswer(m_area + 0.4 * double(k)); });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
