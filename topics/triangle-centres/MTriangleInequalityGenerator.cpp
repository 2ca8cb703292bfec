/*
 * Builds questions on the triangle inequality, either asking whether three lengths can form a
 * triangle or asking for the range of the third side. A call to generate() fixes the size limit,
 * has createProblem draw the sides into members, then adds the wrong choices. The formatting
 * methods read those same members, so the drawing has to come first. Range answers come from the
 * stored bounds, while Yes/No answers test the three sides directly.
 */
#include "topics/triangle-centres/MTriangleInequalityGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/objects/MCompoundInequality.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MSorts.h"
#include "topics/common/MTopicSupport.h"
#include "topics/triangle-centres/MTriangleInequalityOptions.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangleInequalityGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int triangleInequalityRanges[] = {6, 8, 10, 12, 14, 16, 28, 50, 100, 250};
constexpr int triangleInequalityRelationLess = 40;

} // namespace

MTriangleInequalityGenerator::MTriangleInequalityGenerator() = default;

MTriangleInequalityGenerator::~MTriangleInequalityGenerator() = default;

void MTriangleInequalityGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MTriangleInequalityGenerator::getRange() const
{
    // Reads the live options, not m_rangeMax, so the options dialog can show the limit before a
    // question has been generated.
    return sizeTableEntry(triangleInequalityRanges, live().sizeIndex);
}

void MTriangleInequalityGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_sideA = getRand(m_rangeMax / 2, m_rangeMax, 1);
    m_sideB = getRand(m_rangeMax / 2, m_rangeMax, 1);
    // The third side lies strictly between the difference and the sum: sides 7 and 11 give 4 < x <
    // 18. Both bounds belong to the pair drawn here and are not updated when the sides are
    // shuffled below.
    m_lowerBound = std::llabs(m_sideA - m_sideB);
    m_upperBound = m_sideA + m_sideB;
    if (isRangeQuestion()) {
        m_sideC = -1;
    } else {
        const int lower = int(m_lowerBound);
        const int upper = int(m_upperBound);
        // Three lengths that make a triangle half the time, so that neither answer is the likelier.
        long long c = 0;
        const int quarter = m_rangeMax / 4;
        if (meetsChance(50)) {
            // Leaving out both ends keeps the inequality strict. The interval is never empty, as
            // its ends differ by twice the shorter side.
            c = getRand(lower + 1, upper - 1, 0);
        } else if (lower >= 1 && meetsChance(50)) {
            // Too short to close the triangle: with a limit of 12 and sides 7 and 11, c comes from
            // 1 to 4, and 4 itself only gives a flat figure. Equal sides have a lower bound of 0,
            // which leaves no positive length here, so they go to the long case.
            c = getRand(std::max(1, lower - quarter), lower, 1);
        } else {
            // Too long: 7 and 11 give 18 to 21 at a limit of 12. Sides of 6 and 6 add up to just
            // the limit, so c is then 12.
            const int top = upper <= m_rangeMax ? m_rangeMax : upper + m_rangeMax / 4;
            c = getRand(upper, top, 0);
        }
        long long a = m_sideA;
        long long b = m_sideB;
        // Puts the lengths in one of their six orders, so that the constructed length is not
        // always shown last; 1 keeps the order as drawn.
        switch (getRandom(1, 6)) {
        case 2:
            std::swap(b, c);
            break;
        case 3:
            std::swap(a, b);
            break;
        case 4: // b c a
            std::swap(a, b);
            std::swap(b, c);
            break;
        case 5: // c a b
            std::swap(a, c);
            std::swap(b, c);
            break;
        case 6:
            std::swap(a, c);
            break;
        default:
            break;
        }
        m_sideA = a;
        m_sideB = b;
        m_sideC = c;
    }
    question = formatQuestion();
    // Two zeros ask for the real answer, so the sides and bounds must already be stored.
    answer = formatAnswer(0, 0);
    int first = int(m_sideA);
    int second = int(m_sideB);
    int third = int(m_sideC);
    // Sorting gives the same ids to the same lengths in another order. The -1 of a range question
    // keeps its ids apart from those of three lengths, which are all positive.
    sort(first, second, third);
    ids[0] = first;
    ids[1] = second;
    ids[2] = third;
    ids[3] = ids[4] = ids[5] = 0;
}

MMathList MTriangleInequalityGenerator::formatQuestion() const
{
    CString text;
    if (isRangeQuestion())
        text.Format("%i, %i", int(m_sideA), int(m_sideB));
    else
        text.Format("%i, %i, %i", int(m_sideA), int(m_sideB), int(m_sideC));
    return MMathList(MMathObject(text));
}

MMathList MTriangleInequalityGenerator::formatAnswer(long lo, long hi) const
{
    if (isRangeQuestion()) {
        // A real range cannot be 0 to 0, since its upper end is a sum of positive sides, so the
        // pair is free to mean the stored bounds.
        if (lo == 0 && hi == 0) {
            lo = long(m_lowerBound);
            hi = long(m_upperBound);
        }
        const MCompoundInequality range(MExpression(lo), triangleInequalityRelationLess, MExpression("x"),
                                        triangleInequalityRelationLess, MExpression(hi));
        return MMathList(MMathObject(range));
    }
    // All three sums are tested because the longest side may stand in any place after the shuffle.
    // The strict comparison makes 4, 7, 11 a "No".
    const bool triangle =
        m_sideA + m_sideB > m_sideC && m_sideA + m_sideC > m_sideB && m_sideB + m_sideC > m_sideA;
    return MMathList(MMathObject(triangle ? "Yes" : "No"));
}

void MTriangleInequalityGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    if (isRangeQuestion())
        return;
    for (const char* text : {"Yes", "No"}) {
        // The slot number moves on only when setChoice accepts the text, so a refused choice
        // leaves no gap.
        if (next <= 4 && question->setChoice(next, MMathList(MMathObject(text)), 0))
            ++next;
    }
}

void MTriangleInequalityGenerator::offerRangeChoices(MExpQuestion* question, int& next) const
{
    // A wrong range is the range of two other sides drawn as the given ones are, a place (shorter, longer):
    // its ends are then of one parity and as far apart as the answer's can be. Narrowing both ends by one
    // (the shorter side one less) is the slip shown as a pair, the key at either end of it alike.
    MChoiceRequest request;
    request.key = {std::min(m_sideA, m_sideB), std::max(m_sideA, m_sideB)};
    MChoiceAxis side;
    side.lowest = std::max(1, m_rangeMax / 2);
    side.highest = std::max<long long>(side.lowest, m_rangeMax);
    request.axes = {side, side};
    // Keeps the shorter side first, so each pair has one form and the difference taken below is
    // not negative.
    request.allows = [](const MChoicePoint& p) { return p[0] <= p[1]; };
    // For sides 7 and 11 this slip gives 6 and 11, so 4 < x < 18 becomes 5 < x < 17.
    request.slips = {offsetSlip({-1, 0})};
    offerShownChoices(question, next, drawShownChoices(request), [this](const MChoicePoint& p) {
        return formatAnswer(long(p[1] - p[0]), long(p[1] + p[0]));
    });
}

void MTriangleInequalityGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    if (isRangeQuestion()) {
        question->m_directions = "Two side lengths of a triangle are given.  Find the range of possible "
                                 "measures for the third side: ";
        m_directions = "Two sides of a triangle have the following measures.  Find the range of possible "
                       "measures for the third side.";
        m_description = "Triangle Inequality: Find Possible Range for Third Side";
    } else {
        question->m_directions = "Can these be the lengths of the sides of a triangle: ";
        m_directions = "State if the three numbers can be the measures of the sides of a triangle.";
        m_description = "Triangle Inequality: Can Three Lengths Form a Triangle";
    }
}

MQuestion* MTriangleInequalityGenerator::generate()
{
    const Options o = live();
    // Must be set before createProblem and offerRangeChoices, which both take their limits from
    // it.
    m_rangeMax = getRange();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    createProblem(text, answer, ids);

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    if (!isRangeQuestion()) {
        // Only "Yes" and "No" exist as answers here, so the question is cut to two choices.
        question->setMaxNumChoices(2);
        question->setNumChoices(2);
    } else {
        // Ranges above the answer close the loop where the draw gave too few (a repeat is refused).
        offerRangeChoices(question, next);
        const long hi = long(m_upperBound);
        // With an upper bound of 18, k = 1 gives 18 < x < 20 and k = 2 gives 20 < x < 22. Each
        // starts at or above the answer's upper end, so none can equal the answer.
        fillWrongChoices(
            question, next, 0, [] { return MMathList(); }, 1, 8,
            [this, hi](long k) { return formatAnswer(hi + 2 * k - 2, hi + 2 * k); });
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
