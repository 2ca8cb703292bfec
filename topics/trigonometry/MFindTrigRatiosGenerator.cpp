#include "topics/trigonometry/MFindTrigRatiosGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MRandomExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MTrigRightTriangles.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/trigonometry/MFindTrigRatiosOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MFindTrigRatiosGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

const char* const findTrigRatiosNames[] = {"sin", "cos", "tan"};

} // namespace

MFindTrigRatiosGenerator::MFindTrigRatiosGenerator()
{
    m_directions = "DIRECTIONS NOT SET";
    m_description = "Finding Sine, Cosine, and Tangent";
}

MFindTrigRatiosGenerator::~MFindTrigRatiosGenerator() = default;

void MFindTrigRatiosGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MFindTrigRatiosGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_ratioCode = drawEnabledTrigRatio(m_live.useSine, m_live.useCosine, m_live.useTangent);
    ids[0] = 10 * m_live.problemKind + m_live.roundFlag;
    ids[1] = m_ratioCode;
    if (m_live.problemKind == 0) {
        createAngleProblem(question, answer, ids + 2);
        return true;
    }
    return createTriangleProblem(question, answer, ids + 2);
}

void MFindTrigRatiosGenerator::createAngleProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_angleMeasure = getRand(0, m_ratioCode == 2 ? 89 : 90, 0);
    question =
        MMathList(MMathObject(formatString("%s %i\u00B0", findTrigRatiosNames[m_ratioCode], m_angleMeasure)));
    answer = MMathList(MMathObject(tenThousandthsText(trigRatioOfDegrees(m_ratioCode, m_angleMeasure))));
    ids[0] = m_angleMeasure;
}

MMathList MFindTrigRatiosGenerator::quotientList(long numerator, long denominator) const
{
    MExpression quotient = MExpression(numerator) / MExpression(denominator);
    if (m_live.roundFlag == 1)
        return MMathList(MMathObject(tenThousandthsText(double(numerator) / double(denominator))));
    quotient.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return MMathList(MMathObject(quotient, 0));
}

bool MFindTrigRatiosGenerator::createTriangleProblem(MMathList& question, MMathList& answer, int* ids)
{
    getRandomRightTriangleSides(m_adjacentSide, m_oppositeSide, m_hypotenuse, 50);
    if (meetsChance(50))
        std::swap(m_oppositeSide, m_adjacentSide);
    std::unique_ptr<MTriangle> triangle(newTrigRightTriangle(m_hypotenuse, m_adjacentSide, m_oppositeSide));
    const char* letters = "ABC";
    char asked = 'A';
    if (meetsChance(50)) {
        if (!meetsChance(50)) {
            letters = "CBA";
            asked = 'C';
        }
    } else if (meetsChance(50)) {
        letters = "XYZ";
        asked = 'X';
    } else {
        letters = "ZYX";
        asked = 'Z';
    }
    triangle->labelAllPoints(letters, CString(), 9, 30);
    labelTrigSide(*triangle, 1, formatString("%i", m_adjacentSide));
    labelTrigSide(*triangle, 2, formatString("%i", m_oppositeSide));
    labelTrigSide(*triangle, 3, formatString("%i", m_hypotenuse));
    orientTrigTriangle(*triangle, m_live.simpleOrientations, 1, true);
    ids[0] = m_adjacentSide;
    ids[1] = m_oppositeSide;
    ids[2] = m_hypotenuse;
    if (triangle->labelsPoorlyPlaced(0, 0))
        return false;

    const long numerators[] = {m_oppositeSide, m_adjacentSide, m_oppositeSide};
    const long denominators[] = {m_hypotenuse, m_hypotenuse, m_adjacentSide};
    answer = quotientList(numerators[m_ratioCode], denominators[m_ratioCode]);

    MMathList askedLine(MMathObject(CString(findTrigRatiosNames[m_ratioCode]) + " "));
    const char letter[2] = {asked, 0};
    askedLine.append(MMathObject(MExpression(letter), 0));
    MVerticalList lines;
    lines.append(askedLine);
    lines.append(MMathObject(" "));
    lines.append(MMathObject(*triangle));
    question = MMathList(MMathObject(lines));
    return true;
}

bool MFindTrigRatiosGenerator::asksSineOrCosine() const
{
    return m_ratioCode != 2;
}

MMathList MFindTrigRatiosGenerator::getChoice()
{
    if (m_live.problemKind != 0) {
        const long o = m_oppositeSide;
        const long a = m_adjacentSide;
        const long h = m_hypotenuse;
        const long quotients[9][2] = {{o, h}, {o, h}, {a, h}, {a, h}, {o, a}, {o, a}, {h, o}, {h, a}, {a, o}};
        // A sine or cosine above 1 is struck out at once: such a quotient gives way to a leg of the triangle
        // in lowest terms misread by a unit or two, over the hypotenuse.
        const long common = std::gcd(std::gcd(o, a), h);
        for (int draw = 0; draw < maxChoiceDraws; ++draw) {
            const int k = getRand(0, 8, 0);
            if (!asksSineOrCosine() || quotients[k][0] < quotients[k][1])
                return quotientList(quotients[k][0], quotients[k][1]);
            const long misread = (meetsChance(50) ? o : a) / common + getRand(-2, 2, 1);
            if (misread > 0 && misread < h / common)
                return quotientList(misread, h / common);
        }
        return quotientList(std::min(o, a), h);
    }
    const double t = m_angleMeasure;
    double value = 0.5;
    // Undefined and huge values (the secant of 90 degrees, say) are drawn again, and so are values a sine or
    // cosine cannot have; the generic choice ends it.
    for (int draw = 0; draw < maxChoiceDraws; ++draw) {
        const int k = getRand(0, 9, 0);
        if (k <= 5)
            value = trigRatioOfDegrees(k / 2, t);
        else if (k <= 8)
            value = 1.0 / trigRatioOfDegrees(k - 6, t);
        else
            value = createGenericChoice(0.5, 0.0001, 0.9, 0, 9999999999.0, 0, 0, 4);
        if (std::isfinite(value) && std::fabs(value) <= (asksSineOrCosine() ? 1 : 1000))
            break;
        value = 0.5;
    }
    return MMathList(MMathObject(tenThousandthsText(value)));
}

void MFindTrigRatiosGenerator::addReciprocalPairChoices(MExpQuestion* question, int& next)
{
    const long sides[] = {m_oppositeSide, m_adjacentSide, m_hypotenuse};
    const int numerators[] = {0, 1, 0};
    const int denominators[] = {2, 2, 1};
    const int p = numerators[m_ratioCode];
    const int q = denominators[m_ratioCode];
    const int r = 3 - p - q;
    // The other pair holds the third side over the answer's numerator or over its denominator.
    const int other = meetsChance(50) ? p : q;
    const int last = other == p ? q : p;
    const bool lastUpright = meetsChance(50);
    const int quotients[][2] = {
        {q, p}, {other, r}, {r, other}, {lastUpright ? last : r, lastUpright ? r : last}};
    for (const auto& quotient : quotients) {
        if (asksSineOrCosine() && sides[quotient[0]] > sides[quotient[1]])
            continue;
        if (next <= 4 && question->setChoice(next, quotientList(sides[quotient[0]], sides[quotient[1]]), 0))
            ++next;
    }
}

void MFindTrigRatiosGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const bool exact = m_live.problemKind == 1 && m_live.roundFlag == 0;
    m_directions = exact ? "Find the value of each trigonometric ratio."
                         : "Find the value of each trigonometric ratio to the nearest ten-thousandth.";
    question->m_directions = exact ? "Find the given ratio: " : "Evaluate to the nearest ten-thousandth: ";
    m_description =
        m_live.problemKind == 1 ? "Finding Trig. Ratios Given Diagrams" : "Finding Trig. Ratios of Angles";
}

MQuestion* MFindTrigRatiosGenerator::generate()
{
    m_live = live();
    MMathList text;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!drawProblemWithin(maxFigureTries, ids, [&] { return createProblem(text, answer, ids); }))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, m_live.questionType, questionCode, ids, text, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    if (m_live.problemKind != 0 && m_live.roundFlag == 0)
        addReciprocalPairChoices(question, next);
    // The triangle's six quotients and the angle's thousands of decimals always give four wrong answers;
    // tenths of the answer close the loop all the same.
    fillWrongChoices(
        question, next, maxChoiceDraws, [this] { return getChoice(); }, 1, 40,
        [this](long v) {
            const double value = asksSineOrCosine() ? double(v) / 41.0 : 1.0 + double(v) / 10.0;
            return MMathList(MMathObject(formatString("%.4f", value)));
        });
    question->scrambleChoices(1);
    return question;
}
