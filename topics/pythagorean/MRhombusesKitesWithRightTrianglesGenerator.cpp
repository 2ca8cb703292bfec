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
#include "problemkit/MShownChoices.h"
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

void MRhombusesKitesWithRightTrianglesGenerator::offerShownChoicesOf(MExpQuestion* question, int& next) const
{
    double value = m_answerValue;
    if (m_exactAnswer != MExpression(0) && !m_exactAnswer.asDecimal(value, 0, 0))
        return;
    // Where the question gives the answer's whole number n of the special triangles, its other form n√3
    // is shown: the answer is then not the one choice repeating a given number.
    const std::vector<double> shown = numbersShownIn(question->getQuestion());
    const bool wholeAnswer = std::fabs(value - std::round(value)) < 1e-9;
    if (live().complexity == 1 && m_exactAnswer == MExpression(0) && wholeAnswer && next <= 4 &&
        std::any_of(shown.begin(), shown.end(), [value](double g) { return std::fabs(g - value) < 1e-9; }) &&
        question->setChoice(next, MMathList(MMathObject(rhombusKiteRootThree(int(std::lround(value))), 0)),
                            0))
        ++next;
    if (m_exactAnswer != MExpression(0)) {
        // An exact length of the special triangles is n or n√3, a place (n, 0 or 1); the slip of the √3, n
        // for n√3 or n√3 for n, is a pair of the construction, the answer at either end alike.
        const double n = std::round(value / std::sqrt(3.0));
        const bool root = std::fabs(n * std::sqrt(3.0) - value) < 1e-6;
        const long long k = root ? std::llround(n) : std::llround(value);
        if (k < 1 || (!root && std::fabs(value - std::round(value)) > 1e-9))
            return;
        MChoiceRequest request;
        request.key = {k, root ? 1 : 0};
        request.axes = {MChoiceAxis{1, std::max(60LL, 2 * k)}, MChoiceAxis{0, 1, 0.4, 4}};
        request.slips = {offsetSlip({0, 1})};
        // The answer's number given: its other form is shown, as above.
        if (std::any_of(shown.begin(), shown.end(),
                        [k](double g) { return std::fabs(g - double(k)) < 1e-9; })) {
            MMathList other(MMathObject(root ? MExpression(long(k)) : rhombusKiteRootThree(int(k)), 0));
            if (next <= 4 && question->setChoice(next, std::move(other), 0))
                ++next;
        }
        request.value = [](const MChoicePoint& p) {
            return double(p[0]) * (p[1] == 1 ? std::sqrt(3.0) : 1.0);
        };
        offerShownChoices(question, next, drawShownChoices(request), [](const MChoicePoint& p) {
            return MMathList(
                MMathObject(p[1] == 1 ? rhombusKiteRootThree(int(p[0])) : MExpression(long(p[0])), 0));
        });
        return;
    }
    // An angle in the answer's tenths, within an angle of the figure; a length in the answer's decimals.
    const bool angle = live().complexity == 2;
    const int places = shownDecimals(value, angle ? 1 : 2);
    const double scale = std::pow(10.0, places);
    const auto valueOf = [scale](const MChoicePoint& p) { return double(p[0]) / scale; };
    const long long key = decimalPlace(value, places);
    MChoiceRequest request =
        lineChoiceRequest(key, 1, std::max(key, decimalPlace(angle ? 179.9 : 400, places)));
    request.allows = [places](const MChoicePoint& p) { return showsDecimals(p[0], places); };
    request.value = valueOf;
    offerShownChoices(question, next, drawShownChoices(request), [angle, valueOf](const MChoicePoint& p) {
        const double v = valueOf(p);
        if (angle)
            return rhombusKiteAngleChoice(v);
        return MMathList(MMathObject(
            std::fabs(v - std::round(v)) < 1e-9 ? MExpression(std::lround(v)) : MExpression(v), 0));
    });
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
    offerShownChoicesOf(question, next);
    // Only bounds too narrow for the window leave slots: multiples of √3, angles ending in five tenths and
    // whole numbers from 6 up fill them; the question refuses the answer and repeats.
    fillWrongChoices(
        question, next, 0, [] { return MMathList(); }, 0, 140,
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
