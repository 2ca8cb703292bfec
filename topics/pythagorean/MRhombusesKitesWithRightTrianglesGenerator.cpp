#include "topics/pythagorean/MRhombusesKitesWithRightTrianglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "ridoreva/elements/MPolygon.h"
#include "topics/common/MTopicSupport.h"
#include "topics/pythagorean/MRhombusesKitesWithRightTrianglesOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRhombusesKitesWithRightTrianglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

MExpression rhombusKiteRootThree(int k)
{
    MExpression e = MExpression(k) * sqrt(MExpression(3));
    e.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    return e;
}

MMathList rhombusKiteAngleChoice(double degrees)
{
    return formatAngleMeasureExp(degrees, 1, 12);
}

} // namespace

MRhombusesKitesWithRightTrianglesGenerator::MRhombusesKitesWithRightTrianglesGenerator() = default;

MRhombusesKitesWithRightTrianglesGenerator::~MRhombusesKitesWithRightTrianglesGenerator()
{
    dropFigure();
}

void MRhombusesKitesWithRightTrianglesGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
}

void MRhombusesKitesWithRightTrianglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MRhombusesKitesWithRightTrianglesGenerator::createProblem(MMathList& question, MMathList& answer,
                                                               int* ids)
{
    m_answerValue = unsetAnswer;
    m_exactAnswer = MExpression(0);
    CString vertices;
    CString crossing;
    getRandomDiagramLetters(4, vertices, 1, crossing, "OI");
    m_letters = vertices + crossing;
    bool drawn = false;
    for (int drawing = 0; drawing < maxDrawings && !drawn; ++drawing) {
        dropFigure();
        m_target = MMathList();
        for (MMathList& line : m_given)
            line = MMathList();
        m_answerValue = unsetAnswer;
        m_exactAnswer = MExpression(0);
        drawDiagram();
        drawn = m_figure && !m_figure->labelsPoorlyPlaced(20, 0);
    }
    if (!drawn) {
        dropFigure();
        return false;
    }
    const bool exact = m_exactAnswer != MExpression(0);
    int angles[2] = {roundToInt(10 * m_figure->getAngleMeasure(1)),
                     roundToInt(10 * m_figure->getAngleMeasure(2))};
    std::sort(angles, angles + 2);
    ids[0] = 0;
    ids[1] = live().complexity;
    ids[2] = exact ? int(m_exactAnswer.getSignature()) : roundToInt(m_answerValue * 100);
    ids[3] = angles[0];
    ids[4] = angles[1];
    ids[5] = m_variant;
    question = formatQuestion();
    answer = formatAnswer();
    return true;
}

MMathList MRhombusesKitesWithRightTrianglesGenerator::formatQuestion()
{
    auto* lines = new MVerticalList;
    for (const MMathList& line : m_given) {
        if (line.count() > 0)
            lines->append(line);
    }
    MMathList find(MMathObject("Find "));
    for (int i = 0; i < m_target.count(); ++i)
        find.append(*m_target[i]);
    lines->append(find);
    MMathList question{MMathObject(lines)};
    question.append(MMathObject("     "));
    if (m_figure)
        question.append(MMathObject(*m_figure));
    dropFigure();
    return question;
}

MMathList MRhombusesKitesWithRightTrianglesGenerator::formatAnswer() const
{
    if (live().complexity == 2)
        return formatAngleMeasureExp(m_answerValue, 1, 12);
    if (m_exactAnswer != MExpression(0))
        return MMathList(MMathObject(m_exactAnswer, 0));
    return MMathList(MMathObject(MExpression(m_answerValue), 0));
}

void MRhombusesKitesWithRightTrianglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const Options o = live();
    const CString noun = o.shapeKind == 0 ? "Rhombuses" : o.shapeKind <= 2 ? "Kites" : "Rhombuses and Kites";
    static const char* const methods[] = {" with Pythagorean Theorem", " with Special Right Triangles",
                                          " with Inverse Trigonometric Functions"};
    m_directions =
        o.complexity == 2
            ? "Find the measure of the angle indicated.  Round your answer to the nearest tenth of a degree."
            : "Find the measure of the line segment indicated.";
    m_description = noun + methods[o.complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MMathList MRhombusesKitesWithRightTrianglesGenerator::getChoice() const
{
    if (m_exactAnswer != MExpression(0)) {
        if (meetsChance(50))
            return MMathList(MMathObject(rhombusKiteRootThree(getRand(3, 20)), 0));
        return MMathList(MMathObject(MExpression(getRand(3, 20)), 0));
    }
    if (live().complexity == 2) {
        const int r = roundToInt(m_answerValue);
        // Some whole part 2 to 15 away lies within 20 to 160 for any answer the figures give.
        for (int draw = 0; draw < maxChoiceRounds; ++draw) {
            const int b = meetsChance(50) ? r + getRand(2, 15) : r - getRand(2, 15);
            if (b >= 20 && b <= 160)
                return rhombusKiteAngleChoice(b + getRand(1, 9) / 10.0);
        }
        return MMathList();
    }
    return MMathList(MMathObject(MExpression(getRandom(6, 24)), 0));
}

void MRhombusesKitesWithRightTrianglesGenerator::offerOtherRootThreeForm(MExpQuestion* question,
                                                                         int& next) const
{
    // Where the answer's number is one the question gives (the short leg n beside the long leg n√3), the
    // slip of the √3, n for n√3 or n√3 for n, is offered too: the answer is then not the one choice
    // repeating a given number.
    double value = m_answerValue;
    if (m_exactAnswer != MExpression(0) && !m_exactAnswer.asDecimal(value, 0, 0))
        return;
    const bool whole = std::fabs(value - std::round(value)) < 1e-9;
    const long n = whole ? std::lround(value) : std::lround(value / std::sqrt(3.0));
    const std::vector<double> shown = numbersShownIn(question->getQuestion());
    if (next > 4 || n < 1 ||
        std::none_of(shown.begin(), shown.end(), [n](double g) { return std::fabs(g - double(n)) < 1e-9; }))
        return;
    MMathList other(MMathObject(whole ? rhombusKiteRootThree(int(n)) : MExpression(n), 0));
    if (question->setChoice(next, std::move(other), 0))
        ++next;
}

MQuestion* MRhombusesKitesWithRightTrianglesGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addDeferredChoices(next, question, 1, 0);
    const bool exact = m_exactAnswer != MExpression(0);
    if (o.complexity == 1)
        offerOtherRootThreeForm(question, next);
    // Whole lengths are laid round the answer, which the pool 6..24 left at one end of the choices when
    // long, so that its place in their spread tells nothing.
    const bool wholeLength =
        !exact && o.complexity != 2 && std::fabs(m_answerValue - std::round(m_answerValue)) < 1e-9;
    const std::vector<double> lengths =
        wholeLength ? createRankedChoices(m_answerValue, 5 - next, 1, 0.5, 2, 1000000, 1)
                    : std::vector<double>();
    size_t used = 0;
    // Fallbacks from the same pools, in order: multiples of √3, angles ending in five tenths, whole numbers
    // from 6 up; the question refuses the answer and repeats.
    fillWrongChoices(
        question, next, maxChoiceRounds,
        [&] {
            if (used < lengths.size())
                return MMathList(MMathObject(MExpression(std::lround(lengths[used++])), 0));
            return getChoice();
        },
        0, 140,
        [&](long k) {
            if (exact)
                return MMathList(MMathObject(rhombusKiteRootThree(int(k) + 3), 0));
            if (o.complexity == 2)
                return rhombusKiteAngleChoice(20.5 + double(k));
            return MMathList(MMathObject(MExpression(long(k + 6)), 0));
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
