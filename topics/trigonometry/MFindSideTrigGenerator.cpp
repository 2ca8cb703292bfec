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
    return sizeTableEntry(sideLengthTable, live().numberSize);
}

bool MFindSideTrigGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const int largest = getRange();
    const int ratio = drawEnabledTrigRatio(m_live.useSine, m_live.useCosine, m_live.useTangent);
    const int angle = getRand(15, 75, 0);
    const int given = getRand(largest / 2, largest, 0);
    const bool firstRow = meetsChance(50);
    return createProblemOf(ratio, angle, given, firstRow, question, answer, ids);
}

bool MFindSideTrigGenerator::createProblemOf(int ratio, int angle, int given, bool firstRow, MMathList& question,
                                             MMathList& answer, int* ids)
{
    m_ratioKind = ratio;
    const double f = trigRatioOfDegrees(ratio, angle);
    const double x = firstRow ? given * f : given / f;
    m_swappedOperationValue = firstRow ? given / f : given * f;
    // Sides 1 opposite, 2 adjacent, 3 hypotenuse; the given and the unknown side of each row.
    static const int rows[3][2][2] = {{{3, 1}, {1, 3}}, {{3, 2}, {2, 3}}, {{2, 1}, {1, 2}}};
    const int givenSide = rows[ratio][firstRow ? 0 : 1][0];
    const int unknownSide = rows[ratio][firstRow ? 0 : 1][1];
    double sides[4] = {0, 0, 0, 0};
    sides[givenSide] = given;
    sides[unknownSide] = x;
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
    ids[0] = 10 * unknownSide + givenSide;
    ids[1] = given;
    ids[2] = angle;
    if (triangle->labelsPoorlyPlaced(0, 0))
        return false;
    question = MMathList(MMathObject(*triangle));
    m_answerValue = round(x, 10);
    answer = findSideTenths(m_answerValue);
    return true;
}

void MFindSideTrigGenerator::offerSideChoices(MExpQuestion* question, int& next) const
{
    // The ratio multiplied where it divides (or the other way round) scales the side by the ratio's
    // square: the slip is shown as a pair in that scale, the key at either end alike. The key's own pair
    // is the slip a student makes, exact where rounding would move the scaled tenths.
    const long long key = decimalPlace(m_answerValue, 1);
    const long long slipped = decimalPlace(m_swappedOperationValue, 1);
    const double scale = m_answerValue > 0 ? m_swappedOperationValue / m_answerValue : 0;
    MChoiceRequest request = lineChoiceRequest(std::max<long long>(key, 1), 1, 1LL << 40);
    if (scale > 0 && slipped != key && slipped >= 1) {
        const auto scaled = [](double by) {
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
    request.value = [](const MChoicePoint& p) { return double(p[0]) / 10; };
    offerShownChoices(question, next, drawShownChoices(request),
                      [](const MChoicePoint& p) { return findSideTenths(double(p[0]) / 10); });
}

MQuestion* MFindSideTrigGenerator::generate()
{
    m_live = live();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!drawProblemWithin(maxFigureTries, ids, [&] { return createProblem(text, answer, ids); }))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, m_live.questionType, questionCode, ids, text, answer);
    question->m_directions = CString();
    m_swappedOperationValue = round(m_swappedOperationValue, 10);
    int next = 1;
    offerSideChoices(question, next);
    const double answerValue = m_answerValue;
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 1, 40,
        [answerValue](long v) { return findSideTenths(answerValue + 0.1 * double(v)); });
    question->scrambleChoices(1);
    return question;
}
