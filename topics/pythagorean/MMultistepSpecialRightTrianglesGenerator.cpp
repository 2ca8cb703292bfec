#include "topics/pythagorean/MMultistepSpecialRightTrianglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MRadicalMonomials.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MSpecialRightTriangles.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/pythagorean/MMultistepSpecialRightTrianglesOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMultistepSpecialRightTrianglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// One of the two side numbers other than s, each equally likely.
int multiSpecialOtherSide(int s)
{
    return pickRandomTrue(s != 1, s != 2, s != 3) + 1;
}

void multiSpecialComplete(int kind, MExpression* sides)
{
    if (kind == 0)
        complete454590Triangle(sides[0], sides[1], sides[2]);
    else
        complete306090Triangle(sides[0], sides[1], sides[2]);
}

// Two whole numbers of as many digits that differ in one digit only.
bool multiSpecialOneDigitApart(long a, long b)
{
    const std::string x = std::to_string(a);
    const std::string y = std::to_string(b);
    if (x.size() != y.size())
        return false;
    int changed = 0;
    for (size_t i = 0; i < x.size(); ++i)
        changed += x[i] != y[i] ? 1 : 0;
    return changed == 1;
}

MTriangle* multiSpecialTriangle(int kind)
{
    return kind == 1 ? new MTriangle(800.0, 60.0, 30.0, 0.0, CString())
                     : new MTriangle(1000.0, 45.0, 45.0, 0.0, CString());
}

} // namespace

MMultistepSpecialRightTrianglesGenerator::MMultistepSpecialRightTrianglesGenerator() = default;

MMultistepSpecialRightTrianglesGenerator::~MMultistepSpecialRightTrianglesGenerator() = default;

void MMultistepSpecialRightTrianglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MMultistepSpecialRightTrianglesGenerator::getRange() const
{
    static const int ranges[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 200};
    const int index = live().sizeIndex;
    return index >= 0 && index <= 9 ? ranges[index] : 13;
}

MExpression MMultistepSpecialRightTrianglesGenerator::pickGivenValue() const
{
    const int n = roundNicely(getRandom(m_rangeMax / 2, m_rangeMax), 57);
    MExpression value(n);
    if (live().radicalsInGiven && meetsChance(40)) {
        int k = 0;
        if (meetsChance(90))
            k = meetsChance(33) ? 2 : meetsChance(50) ? 3 : 6;
        else
            k = getRandNoPSF(2, 10);
        value = simplifiedIn(value * sqrt(MExpression(k)), SIQUOTIENTOFSUMS);
    }
    return value;
}

void MMultistepSpecialRightTrianglesGenerator::setupSituation()
{
    if (m_firstKind == 0 && m_secondKind == 0) {
        m_firstJoinSide = 2;
        m_secondJoinSide = 1;
        m_givenSide = 1;
        m_unknownSide = getRandom(2, 3);
    } else if (m_firstKind == 1 && m_secondKind == 1) {
        static const int joins[3][2] = {{3, 2}, {3, 1}, {1, 2}};
        const int r = getRandom(1, 3);
        m_firstJoinSide = joins[r - 1][0];
        m_secondJoinSide = joins[r - 1][1];
        m_givenSide = multiSpecialOtherSide(m_firstJoinSide);
        m_unknownSide = multiSpecialOtherSide(m_secondJoinSide);
    } else {
        const int a = meetsChance(50) ? 1 : getRandom(2, 3);
        const int b = getRandom(1, 3);
        int p = multiSpecialOtherSide(a);
        const int q = multiSpecialOtherSide(b);
        // A joined leg leaves the hypotenuse as the labelled side of the 45-45-90 triangle.
        if (a != 1)
            p = 1;
        if (m_firstKind == 0) {
            m_firstJoinSide = a;
            m_secondJoinSide = b;
            m_givenSide = p;
            m_unknownSide = q;
        } else {
            m_firstJoinSide = b;
            m_secondJoinSide = a;
            m_givenSide = q;
            m_unknownSide = p;
        }
        return;
    }
    if (meetsChance(50)) {
        std::swap(m_firstJoinSide, m_secondJoinSide);
        std::swap(m_givenSide, m_unknownSide);
    }
}

MExpression MMultistepSpecialRightTrianglesGenerator::calculateAnswer() const
{
    MExpression sides[3] = {MExpression(0), MExpression(0), MExpression(0)};
    sides[m_givenSide - 1] = m_givenValue;
    multiSpecialComplete(m_firstKind, sides);
    const MExpression shared = sides[m_firstJoinSide - 1];
    for (MExpression& side : sides)
        side = MExpression(0);
    sides[m_secondJoinSide - 1] = shared;
    multiSpecialComplete(m_secondKind, sides);
    return sides[m_unknownSide - 1];
}

MMathList MMultistepSpecialRightTrianglesGenerator::formatQuestion()
{
    MTriangle* first = multiSpecialTriangle(m_firstKind);
    MTriangle* second = multiSpecialTriangle(m_secondKind);
    first->rotateRandomlyToSide(30);
    std::unique_ptr<MShape> pair(conjoin(first, m_firstJoinSide, second, m_secondJoinSide));
    if (!pair) {
        delete first;
        delete second;
        m_redrawDiagram = 1;
        return MMathList();
    }
    pair->resizeToExtremes(0, 2000, 2000);
    first->labelSide(m_givenSide, geoLabel(m_givenValue, CString(), 10, 0), 0, 40, 0);
    second->labelSide(m_unknownSide, geoLabel(MExpression("x"), CString(), 10, 0), 0, 40, 0);
    first->addRightAngleBracketToAngle(3, 0.8, 255);
    // A right angle both triangles share gets one bracket.
    const MPoint p = first->getPoint3();
    const MPoint q = second->getPoint3();
    if (std::hypot(p.x - q.x, p.y - q.y) > 3.0)
        second->addRightAngleBracketToAngle(3, 0.8, 255);
    first->labelAngle(1, MLabel(m_firstKind == 1 ? "60\u00B0" : "45\u00B0", MPoint(0, 0), 68, CString()), 0,
                      20, 60, 0);
    second->labelAngle(1, MLabel(m_secondKind == 1 ? "60\u00B0" : "45\u00B0", MPoint(0, 0), 68, CString()), 0,
                       20, 60, 0);
    m_redrawDiagram = pair->labelsPoorlyPlaced(0, 0) ? 1 : 0;
    if (m_redrawDiagram)
        return MMathList();
    return MMathList(MMathObject(*pair));
}

MMathList MMultistepSpecialRightTrianglesGenerator::formatAnswer(const MExpression& e) const
{
    return MMathList(MMathObject(e, 0));
}

bool MMultistepSpecialRightTrianglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    switch (pickRandomTrue(o.useTwo454590, o.useTwo306090, o.useOneOfEach)) {
    case 1:
        m_firstKind = m_secondKind = 1;
        break;
    case 2:
        m_firstKind = getRandom(0, 1);
        m_secondKind = 1 - m_firstKind;
        break;
    default:
        m_firstKind = m_secondKind = 0;
        break;
    }
    m_givenValue = pickGivenValue();
    m_redrawDiagram = 1;
    for (int redraw = 0; redraw < maxRedraws && m_redrawDiagram; ++redraw) {
        m_redrawDiagram = 0;
        resetQuestionData();
        setupSituation();
        m_answerValue = calculateAnswer();
        question = formatQuestion();
    }
    if (m_redrawDiagram)
        return false;
    answer = formatAnswer(m_answerValue);
    ids[0] = m_firstKind * 10 + m_secondKind;
    ids[1] = int(m_givenValue.getSignature());
    ids[2] = int(m_answerValue.getSignature());
    return true;
}

void MMultistepSpecialRightTrianglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    m_description = "Multi-step Special Right Triangles";
    m_directions = "Find the missing side lengths.  Leave your answers as radicals in simplest form.";
    if (question)
        question->m_directions =
            "Find the missing side lengths.  Leave your answer as a radical in simplest form: ";
}

void MMultistepSpecialRightTrianglesGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
}

MExpression MMultistepSpecialRightTrianglesGenerator::alterByFactor(MExpression e) const
{
    MExpression factor;
    switch (getRandom(1, 4)) {
    case 1:
        factor = sqrt(MExpression(2));
        break;
    case 2:
        factor = MExpression(2);
        break;
    case 3:
        factor = sqrt(MExpression(3));
        break;
    default:
        factor = sqrt(MExpression(3)) / MExpression(2);
        break;
    }
    return simplifiedIn(meetsChance(50) ? e * factor : e / factor, SIQUOTIENTOFSUMS);
}

std::optional<MExpression> MMultistepSpecialRightTrianglesGenerator::drawChoiceValue() const
{
    for (int draw = 0; draw < maxAlterDraws; ++draw) {
        const MExpression c = alterByFactor(alterByFactor(m_givenValue));
        if (c != m_givenValue)
            return c;
    }
    return std::nullopt;
}

MMathList MMultistepSpecialRightTrianglesGenerator::getChoice() const
{
    const std::optional<MExpression> c = drawChoiceValue();
    return c ? formatAnswer(*c) : MMathList();
}

void MMultistepSpecialRightTrianglesGenerator::offerWrongValues(MExpQuestion* question, int& next) const
{
    // Each wrong length is the given one taken through two ratios of the triangles, as the answer is, so
    // that the answer is one of those draws alike; lengths of the ratios 1 : sqrt 2 and 1 : 2 stand in
    // factors' ratios to one another, and a set holding such a pair met by chance is drawn again.
    // A whole length one digit off a whole answer would be its near twin, which two wrong lengths are more
    // seldom: the factors of 4/3 and 3/2 take 3 to 4 and 12 to 16 or 18.
    long answer = 0;
    const bool wholeAnswer = m_answerValue.isInteger(answer);
    double answerValue = 0;
    if (!m_answerValue.asDecimal(answerValue, 0, 0))
        return;
    MRedrawnLists kept(formatAnswer(m_answerValue));
    std::vector<double> values = {answerValue};
    const auto redraw = [&]() -> std::optional<MChoicePoint> {
        const std::optional<MExpression> drawn = drawChoiceValue();
        if (!drawn)
            return std::nullopt;
        const MExpression& value = *drawn;
        long whole = 0;
        double shown = 0;
        if ((wholeAnswer && value.isInteger(whole) && multiSpecialOneDigitApart(whole, answer)) ||
            !value.asDecimal(shown, 0, 0))
            return std::nullopt;
        const MChoicePoint place = kept.placeOf(formatAnswer(value));
        if (size_t(place[0]) >= values.size())
            values.resize(size_t(place[0]) + 1, shown);
        return place;
    };
    const auto apart = [&values](const std::vector<MChoicePoint>& set) {
        for (size_t i = 0; i < set.size(); ++i) {
            for (size_t j = i + 1; j < set.size(); ++j) {
                if (inShownFactorRatio(values[size_t(set[i][0])], values[size_t(set[j][0])]))
                    return false;
            }
        }
        return true;
    };
    const int wrongCount = std::clamp(question->getNumChoices(), 2, 5) - 1;
    kept.offer(question, next,
               drawRedrawnChoices(MChoicePoint{0}, redraw, wrongCount, maxWrongLengthDraws, apart));
}

std::vector<MMathList>
MMultistepSpecialRightTrianglesGenerator::wholeChoices(const MExpQuestion& question) const
{
    // Whole lengths a step of a triangle's ratio off the answer, in a drawn order; none in a factor's ratio
    // to a choice shown.
    std::vector<std::pair<int, int>> ratios = {{3, 2}, {1, 2}, {5, 2}, {3, 4},
                                               {5, 4}, {2, 3}, {4, 3}, {5, 3}};
    for (size_t i = ratios.size(); i > 1; --i)
        std::swap(ratios[i - 1], ratios[size_t(getRandom(0, int(i) - 1, 0))]);
    double answer = 0;
    if (!m_answerValue.asDecimal(answer, 0, 0))
        return {};
    const int shown = std::clamp(question.getNumChoices(), 2, 5);
    std::vector<double> values;
    MMathList choice;
    for (int i = 0; i < shown - 1; ++i) {
        double v = 0;
        if (question.getChoice(i, choice) && choice.count() == 1 && choice[0] &&
            choice[0]->extractExpression().asDecimal(v, 0, 0))
            values.push_back(v);
    }
    std::vector<MMathList> out;
    for (const auto& [times, over] : ratios) {
        const double value = answer * times / over;
        const long whole = long(std::llround(value));
        const bool inRatio = std::any_of(values.begin(), values.end(), [value](double shownValue) {
            return inShownFactorRatio(shownValue, value);
        });
        if (std::fabs(value - std::round(value)) < 1e-9 && value >= 1 && !inRatio &&
            !multiSpecialOneDigitApart(whole, long(std::llround(answer))))
            out.push_back(formatAnswer(MExpression(whole)));
    }
    return out;
}

MQuestion* MMultistepSpecialRightTrianglesGenerator::generate()
{
    const Options o = live();
    m_rangeMax = getRange();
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
    offerWrongValues(question, next);
    // Whole multiples of the given length past the drawn factors are distinct from one another.
    fillWrongChoices(
        question, next, maxChoiceRounds, [this] { return getChoice(); }, 3, 40,
        [this](long k) {
            return formatAnswer(simplifiedIn(m_givenValue * MExpression(k), SIQUOTIENTOFSUMS));
        });
    // A whole answer among lengths with radicals would be the one whole choice: whole multiples join it.
    std::vector<MMathList> wholes;
    offerAnswerForm(question, choiceWholeNumbers, [&](int attempt) {
        if (attempt == 1)
            wholes = wholeChoices(*question);
        return attempt >= 1 && attempt <= int(wholes.size()) ? wholes[size_t(attempt - 1)] : MMathList();
    });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
