/*
 * Draws a right triangle with one side given and x on another, and builds the question with its
 * wrong choices. generate copies the options into m_live, retries createProblem within a cap, then
 * fills the choices from likely slips first and neighbouring tenths after. createProblemOf leaves
 * the side kinds, the key and the slip values in members that possibleTenths and offerSideChoices
 * read, so those two need a finished draw. Lengths are compared as whole tenths: 17.3 is 173.
 */
#include "topics/trigonometry/MFindSideTrigGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MTrigRightTriangles.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/trigonometry/MFindSideTrigOptions.h"

#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MFindSideTrigGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Key and wrong choices both take their text from here, so a whole length shows its decimal too
// (12.0) and the form gives nothing away.
MMathList findSideTenths(double value)
{
    return MMathList(MMathObject(formatString("%.1f", value)));
}

} // namespace

MFindSideTrigGenerator::MFindSideTrigGenerator()
{
    m_directions = "Find the missing side.  Round to the nearest tenth.";
    m_description = "Using Trig to Find Missing Sides of Triangles";
}

MFindSideTrigGenerator::~MFindSideTrigGenerator() = default;

void MFindSideTrigGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MFindSideTrigGenerator::getRange() const
{
    static const int sideLengthTable[] = {8, 12, 16, 20, 30, 40, 50, 80, 200, 500};
    // Reads live() and not m_live, which is set only in generate, so the dialog can ask for the
    // size before a question is drawn. The default position 3 gives 20.
    return sizeTableEntry(sideLengthTable, live().numberSize);
}

bool MFindSideTrigGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const int largest = getRange();
    const int ratio = drawEnabledTrigRatio(m_live.useSine, m_live.useCosine, m_live.useTangent);
    // Between 15 and 75 degrees no ratio comes near zero, so the divisions by it hold and no drawn
    // triangle is a sliver.
    const int angle = getRand(15, 75, 0);
    // The given side stays in the upper half of the range: a largest side of 20 gives 10 to 20.
    const int given = getRand(largest / 2, largest, 0);
    const bool firstRow = meetsChance(50);
    return createProblemOf(ratio, angle, given, firstRow, question, answer, ids);
}

bool MFindSideTrigGenerator::createProblemOf(int ratio, int angle, int given, bool firstRow, MMathList& question,
                                             MMathList& answer, int* ids)
{
    m_ratioKind = ratio;
    const double f = trigRatioOfDegrees(ratio, angle);
    // For the sine of 30 degrees and a given 20, the first row has the hypotenuse given: x is 10
    // and the swapped operation gives 40. The second row has the leg given: x is 40 and the swap
    // gives 10.
    const double x = firstRow ? given * f : given / f;
    m_swappedOperationValue = firstRow ? given / f : given * f;
    // 1 - ratio turns sine into cosine and back. The tangent has no such partner here, and its 0
    // tells offerSideChoices to name no value.
    const double cofunction = ratio == 2 ? 0 : trigRatioOfDegrees(1 - ratio, angle);
    m_cofunctionValue = firstRow ? given * cofunction : cofunction > 0 ? given / cofunction : 0;
    // Sides 1 opposite, 2 adjacent, 3 hypotenuse; the given and the unknown side of each row.
    static const int rows[3][2][2] = {{{3, 1}, {1, 3}}, {{3, 2}, {2, 3}}, {{2, 1}, {1, 2}}};
    const int givenSide = rows[ratio][firstRow ? 0 : 1][0];
    const int unknownSide = rows[ratio][firstRow ? 0 : 1][1];
    double sides[4] = {0, 0, 0, 0};
    sides[givenSide] = given;
    sides[unknownSide] = x;
    m_givenSide = givenSide;
    m_unknownSide = unknownSide;
    m_givenLength = given;
    // Two sides are set by now, so exactly one is still 0 and follows from the other two by
    // Pythagoras. Only the tangent leaves the hypotenuse open.
    if (sides[3] == 0)
        sides[3] = std::sqrt(sides[1] * sides[1] + sides[2] * sides[2]);
    else if (sides[1] == 0)
        sides[1] = std::sqrt(sides[3] * sides[3] - sides[2] * sides[2]);
    else
        sides[2] = std::sqrt(sides[3] * sides[3] - sides[1] * sides[1]);

    std::unique_ptr<MTriangle> triangle(newTrigRightTriangle(sides[3], sides[1], sides[2]));
    triangle->labelAngle(3, MLabel(formatString("%i\u00B0", angle), MPoint(0, 0), 68, CString()), 1, 0, 40, 0);
    labelTrigSide(*triangle, givenSide, formatString("%i", given));
    labelTrigSide(*triangle, unknownSide, "x");
    orientTrigTriangle(*triangle, m_live.simpleOrientations, 2, false);
    // The opposite side sought from the hypotenuse gives 13. The pair of sides settles both ratio
    // and row, so neither needs an id of its own.
    ids[0] = 10 * unknownSide + givenSide;
    ids[1] = given;
    ids[2] = angle;
    // Question and answer are still untouched here, but the members already hold the rejected
    // draw; the next try overwrites them.
    if (triangle->labelsPoorlyPlaced(0, 0))
        return false;
    question = MMathList(MMathObject(*triangle));
    m_answerValue = round(x, 10);
    answer = findSideTenths(m_answerValue);
    return true;
}

std::pair<long long, long long> MFindSideTrigGenerator::possibleTenths() const
{
    // A given hypotenuse of 20 allows a leg up to 199 tenths; a given leg of 20 allows a
    // hypotenuse from 201.
    const long long lowest = m_unknownSide == 3 ? 10LL * m_givenLength + 1 : 1;
    const long long highest = m_givenSide == 3 ? 10LL * m_givenLength - 1 : 1LL << 40;
    // Keeps the range from turning inside out, as a given length of 0 would make it; std::clamp
    // needs its bounds in order.
    return {lowest, std::max(lowest, highest)};
}

void MFindSideTrigGenerator::offerSideChoices(MExpQuestion* question, int& next) const
{
    const auto [lowest, highest] = possibleTenths();
    const long long key = std::clamp<long long>(decimalPlace(m_answerValue, 1), lowest, highest);
    const auto possible = [lowest = lowest, highest = highest](long long p) {
        return p >= lowest && p <= highest;
    };
    MChoiceRequest request = lineChoiceRequest(key, lowest, highest);
    // The ratio multiplied where it divides (or the other way round) scales the side by the ratio's
    // square: the slip is shown as a pair in that scale, the key at either end alike. The key's own pair
    // is the slip a student makes, exact where rounding would move the scaled tenths. For a sine or a
    // cosine it gives a leg above the hypotenuse or a hypotenuse below a leg, and is not shown.
    const long long slipped = decimalPlace(m_swappedOperationValue, 1);
    // With the tangent of 60 degrees and a given 10, the key is 17.3, the slip 5.8 and the scale
    // about 0.335, so 100 tenths pair with 34. The zero test here and the one below guard both
    // this division and 1 / scale.
    const double scale = m_answerValue > 0 ? m_swappedOperationValue / m_answerValue : 0;
    if (scale > 0 && slipped != key && possible(slipped)) {
        const auto scaled = [](double by) {
            // At least one tenth, so that scaling down never yields a side of length 0.0.
            return [by](long long p) { return std::max<long long>(1, std::llround(double(p) * by)); };
        };
        request.slips = {MChoiceSlip{
            [=, forward = scaled(scale)](const MChoicePoint& p) -> std::optional<MChoicePoint> {
                return MChoicePoint{p[0] == key ? slipped : forward(p[0])};
            },
            [=, backward = scaled(1 / scale)](const MChoicePoint& p) -> std::optional<MChoicePoint> {
                return MChoicePoint{p[0] == slipped ? key : backward(p[0])};
            }}};
    }
    const long long cofunction = decimalPlace(m_cofunctionValue, 1);
    // At 45 degrees sine and cosine agree, so this value equals the key and is left out.
    if (m_cofunctionValue > 0 && cofunction != key && possible(cofunction))
        request.named = {{cofunction}};
    request.value = [](const MChoicePoint& p) { return double(p[0]) / 10; };
    offerShownChoices(question, next, drawShownChoices(request),
                      [](const MChoicePoint& p) { return findSideTenths(double(p[0]) / 10); });
}

MQuestion* MFindSideTrigGenerator::generate()
{
    // createProblem reads its options from this copy, so it must be taken before the first draw.
    m_live = live();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!drawProblemWithin(maxFigureTries, ids, [&] { return createProblem(text, answer, ids); }))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, m_live.questionType, questionCode, ids, text, answer);
    question->m_directions = CString();
    // Rounded as the key was, before offerSideChoices divides one by the other.
    m_swappedOperationValue = round(m_swappedOperationValue, 10);
    int next = 1;
    offerSideChoices(question, next);
    // Tenths on either side of the answer in turn, where a side may stand.
    const long long key = decimalPlace(m_answerValue, 1);
    const auto [lowest, highest] = possibleTenths();
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 80,
        [key, lowest = lowest, highest = highest](long v) {
            // Odd v goes up and even v down: a key of 173 is followed by 174, 172, 175, 171. A
            // side outside the bounds becomes an empty list.
            const long long p = key + (v % 2 ? (v + 1) / 2 : -(v / 2));
            return p >= lowest && p <= highest ? findSideTenths(double(p) / 10) : MMathList();
        });
    // Comes last because the steps above fill the choices by slot number.
    question->scrambleChoices(1);
    return question;
}
