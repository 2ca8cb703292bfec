#include "topics/pythagorean/MPythagoreanTheoremGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MRandomExpression.h"
#include "math/objects/MEquation.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MPlaneMeasures.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesKept.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MSorts.h"
#include "problemkit/MUnits.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/common/MTopicSupport.h"
#include "topics/pythagorean/MPythagoreanTheoremOptions.h"

#include <algorithm>
#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPythagoreanTheoremGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

double pythagoreanValue(const MExpression& e)
{
    double value = std::nan("");
    if (!e.asDecimal(value, 0, 0))
        return std::nan("");
    return value;
}

// A random decimal with one decimal place in low..high, never 0.
double pythagoreanTenths(int low, int high)
{
    return getRandom(low * 10, high * 10, 1) / 10.0;
}

// The square of a side in ten-thousandths: every length here is a whole number, a decimal of at most two
// places or a square root of a whole number, so squares compare exactly.
long long pythagoreanSquare(const MExpression& side)
{
    const double value = pythagoreanValue(side);
    return std::llround(value * value * 10000.0);
}

// The value of a choice: its expression, before any unit.
double pythagoreanChoiceValue(const MMathList& choice)
{
    return choice.count() > 0 && choice[0] ? pythagoreanValue(choice[0]->extractExpression()) : std::nan("");
}

bool pythagoreanHasRoot(const MExpression& side)
{
    return side.hasFunction(ETROOT, 0);
}

} // namespace

MPythagoreanTheoremGenerator::MPythagoreanTheoremGenerator() = default;

MPythagoreanTheoremGenerator::~MPythagoreanTheoremGenerator() = default;

void MPythagoreanTheoremGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MPythagoreanTheoremGenerator::getRange() const
{
    static const int ranges[] = {8, 10, 12, 14, 16, 18, 20, 50, 100, 200};
    const int index = live().sizeIndex;
    return index >= 0 && index <= 9 ? ranges[index] : 13;
}

const MExpression& MPythagoreanTheoremGenerator::unknown() const
{
    return m_unknownSide == 1 ? m_sideA : m_unknownSide == 2 ? m_sideB : m_sideC;
}

bool MPythagoreanTheoremGenerator::pickIntegers()
{
    int a = 0;
    int b = 0;
    int c = 0;
    getRandomRightTriangleSides(a, b, c, m_rangeMax);
    m_sideA = MExpression(a);
    m_sideB = MExpression(b);
    m_sideC = MExpression(c);
    m_unknownSide = getRandom(1, 3);
    return true;
}

bool MPythagoreanTheoremGenerator::pickDecimals(const Options& o)
{
    const int low = m_rangeMax / 4;
    const int high = m_rangeMax;
    if (o.complexity != 0) {
        int a = 0;
        int b = 0;
        int c = 0;
        getRandomRightTriangleSides(a, b, c, 10 * high);
        const double divisor = meetsChance(33) ? 2 : meetsChance(50) ? 5 : 10;
        MExpression* sides[] = {&m_sideA, &m_sideB, &m_sideC};
        const int values[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            *sides[i] = MExpression(values[i] / divisor);
            sides[i]->round(100);
        }
        return true;
    }
    double x = 0;
    double y = 0;
    double z = 0;
    bool drawn = false;
    for (int draw = 0; draw < maxInnerDraws && !drawn; ++draw) {
        x = pythagoreanTenths(low, high);
        y = pythagoreanTenths(low, high);
        z = pythagoreanTenths(low, high);
        sort(x, y, z);
        drawn = !areEqual(z, x, 4) && !areEqual(z, y, 4);
    }
    if (!drawn)
        return false;
    if (meetsChance(50))
        std::swap(x, y);
    switch (m_unknownSide) {
    case 1:
        x = std::sqrt(z * z - y * y);
        break;
    case 2:
        y = std::sqrt(z * z - x * x);
        break;
    default:
        z = std::sqrt(x * x + y * y);
        break;
    }
    m_sideA = MExpression(round(x, 10));
    m_sideB = MExpression(round(y, 10));
    m_sideC = MExpression(round(z, 10));
    return true;
}

bool MPythagoreanTheoremGenerator::pickRadicals()
{
    const int low = m_rangeMax / 4;
    const int high = m_rangeMax;
    for (int draw = 0; draw < maxInnerDraws; ++draw) {
        int x = getRandom(low, high);
        int y = getRandom(low, high);
        int z = getRandom(low, high);
        sort(x, y, z);
        if (z <= x || z <= y)
            continue;
        if (meetsChance(50))
            std::swap(x, y);
        m_sideA = MExpression(x);
        m_sideB = MExpression(y);
        m_sideC = MExpression(z);
        if (!meetsChance(65)) {
            if (meetsChance(60)) {
                int k = getRandom(1, 3);
                for (int round = 0; k == m_unknownSide && round < maxInnerDraws; ++round)
                    k = getRandom(1, 3);
                if (k == m_unknownSide)
                    k = m_unknownSide % 3 + 1;
                MExpression* sides[] = {&m_sideA, &m_sideB, &m_sideC};
                const int values[] = {x, y, z};
                *sides[k - 1] = sqrt(MExpression(values[k - 1] * values[k - 1] + 1));
            } else {
                m_sideA = sqrt(MExpression(x));
                m_sideB = sqrt(MExpression(y));
                m_sideC = sqrt(MExpression(z));
            }
        }
        switch (m_unknownSide) {
        case 1:
            m_sideA = sqrt(m_sideC * m_sideC - m_sideB * m_sideB);
            break;
        case 2:
            m_sideB = sqrt(m_sideC * m_sideC - m_sideA * m_sideA);
            break;
        default:
            m_sideC = sqrt(m_sideA * m_sideA + m_sideB * m_sideB);
            break;
        }
        m_sideA = simplifiedIn(m_sideA, SIQUOTIENTOFSUMS);
        m_sideB = simplifiedIn(m_sideB, SIQUOTIENTOFSUMS);
        m_sideC = simplifiedIn(m_sideC, SIQUOTIENTOFSUMS);
        if (pythagoreanHasRoot(m_sideA) || pythagoreanHasRoot(m_sideB) || pythagoreanHasRoot(m_sideC))
            return true;
    }
    return false;
}

void MPythagoreanTheoremGenerator::alterValue(MExpression& side, bool decrease)
{
    const double value = pythagoreanValue(side);
    if (!std::isfinite(value))
        return;
    const bool root = pythagoreanHasRoot(side);
    if (root || areEqual(value, std::round(value), 6)) {
        int n = roundToInt(root ? value * value : value);
        if (decrease && n >= 2)
            n -= getRandom(1, std::min(n, 6) - 1);
        else
            n += getRandom(1, 5);
        side = root ? sqrt(MExpression(n)) : MExpression(n);
        return;
    }
    // Decreases past zero are left to the acceptance test, which refuses impossible triangles.
    double v = value;
    if (decrease && v > 0.5)
        v -= getRandom(3, 50) / 10.0;
    else
        v += getRandom(3, 50) / 10.0;
    side = MExpression(round(v, 100));
}

void MPythagoreanTheoremGenerator::spoilRightAngle(int complexity, bool spoilConverse)
{
    MExpression* sides[] = {&m_sideA, &m_sideB, &m_sideC};
    if (complexity == 1) {
        if (spoilConverse) {
            const int pick = getRandWithDistribution(30, 30, 40);
            alterValue(*sides[pick], meetsChance(50));
        }
    } else if (complexity == 2) {
        if (getRandom(1, 3) >= 2) {
            const int pick = getRandom(1, 3);
            alterValue(*sides[pick - 1], meetsChance(50));
        }
    }
}

bool MPythagoreanTheoremGenerator::pickValues()
{
    const Options o = live();
    m_unknownSide = getRandom(1, 3);
    // The verdict is drawn once: a spoiled triangle that fails is drawn and spoiled again, since drawing
    // the chance anew would keep more triangles right than not, and "Yes" would be the better guess.
    const bool spoilConverse = o.complexity == 1 && meetsChance(50);
    for (int draw = 0; draw < maxValueDraws; ++draw) {
        bool drawn = false;
        switch (o.numberFormat) {
        case 0:
            drawn = pickIntegers();
            break;
        case 1:
            drawn = pickDecimals(o);
            break;
        default:
            drawn = pickRadicals();
            break;
        }
        if (!drawn)
            continue;
        spoilRightAngle(o.complexity, spoilConverse);
        const double a = pythagoreanValue(m_sideA);
        const double b = pythagoreanValue(m_sideB);
        const double c = pythagoreanValue(m_sideC);
        if (std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && triangleIsPossible(a, b, c) &&
            b < c && a < c)
            return true;
    }
    return false;
}

MPythagoreanTheoremGenerator::TriangleType MPythagoreanTheoremGenerator::determineTriangleType() const
{
    const long long legs = pythagoreanSquare(m_sideA) + pythagoreanSquare(m_sideB);
    const long long longest = pythagoreanSquare(m_sideC);
    if (legs == longest)
        return right;
    return legs > longest ? acute : obtuse;
}

MTriangle* MPythagoreanTheoremGenerator::drawDiagram()
{
    const Options o = live();
    const double a = pythagoreanValue(m_sideA);
    const double b = pythagoreanValue(m_sideB);
    // The missing side's figure is the right triangle on the legs; a triangle to classify is drawn from its
    // three sides, so that its picture never shows a square corner the answer denies.
    const double h = o.complexity == 0 ? std::sqrt(a * a + b * b) : pythagoreanValue(m_sideC);
    const MExpression* sides[] = {&m_sideA, &m_sideB, &m_sideC};
    for (int turn = 0; turn < maxDiagramTurns; ++turn) {
        auto triangle = std::make_unique<MTriangle>(h, a, b, 1, CString());
        triangle->resizeToWidth(2000);
        triangle->rotateRandomlyToSide(30);
        if (o.complexity == 0)
            triangle->addRightAngleBracketToAngle(2, 1.0, 255);
        for (int k = 1; k <= 3; ++k) {
            const bool asked = o.complexity == 0 && k == m_unknownSide;
            triangle->labelSide(k,
                                asked ? geoLabel(MExpression("x"), CString(), 11, 0)
                                      : geoLabel(*sides[k - 1], m_units, 11, 0),
                                0.0, 40, 0);
        }
        if (!triangle->labelsPoorlyPlaced(0, 0))
            return triangle.release();
    }
    return nullptr;
}

bool MPythagoreanTheoremGenerator::formatQuestion(MMathList& question)
{
    const Options o = live();
    question = MMathList();
    if (o.given == 0) {
        std::unique_ptr<MTriangle> triangle(drawDiagram());
        if (!triangle)
            return false;
        question.append(MMathObject(*triangle));
        return true;
    }
    static const char* const letters[] = {"a", "b", "c"};
    const MExpression* sides[] = {&m_sideA, &m_sideB, &m_sideC};
    bool first = true;
    for (int k = 1; k <= 3; ++k) {
        if (o.complexity == 0 && k == m_unknownSide)
            continue;
        if (!first)
            question.append(MMathObject(",  "));
        first = false;
        if (o.complexity == 0)
            question.append(MMathObject(MEquation(MExpression(letters[k - 1]), *sides[k - 1])));
        else
            question.append(MMathObject(*sides[k - 1], 0));
        if (!m_units.IsEmpty())
            question.append(MMathObject(" " + m_units));
    }
    return true;
}

MMathList MPythagoreanTheoremGenerator::formatAnswer(MExpression value)
{
    const Options o = live();
    if (o.complexity == 1)
        return MMathList(MMathObject(determineTriangleType() == right ? "Yes" : "No"));
    if (o.complexity != 0) {
        static const char* const words[] = {"Acute", "Obtuse", "Right"};
        return MMathList(MMathObject(words[determineTriangleType()]));
    }
    switch (o.numberFormat) {
    case 0:
        value.round(meetsChance(80) ? 1 : 10);
        break;
    case 1:
        value.round(10);
        break;
    default:
        value = simplifiedIn(value, SIQUOTIENTOFSUMS);
        break;
    }
    MMathList list(MMathObject(value, 0));
    if (!m_units.IsEmpty())
        list.append(MMathObject(" " + m_units));
    return list;
}

bool MPythagoreanTheoremGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    m_units = live().useUnits ? getRandomUnits() : CString();
    bool made = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !made; ++attempt)
        made = pickValues() && formatQuestion(question);
    if (!made)
        return false;
    answer = formatAnswer(unknown());
    MExpression sorted[] = {m_sideA, m_sideB, m_sideC};
    sort(sorted[0], sorted[1], sorted[2]);
    for (int i = 0; i < 3; ++i)
        ids[i] = int(sorted[i].getSignature());
    // The same triangle asking for another side is another question; small sizes hold only a few triangles.
    if (live().complexity == 0)
        ids[3] = m_unknownSide;
    return true;
}

void MPythagoreanTheoremGenerator::setDirectionsAndDescription(MExpQuestion*)
{
    static const char* const directions[3][2] = {
        {"Find the missing side of each triangle.", "Find the missing side of each right triangle.  Side [c] "
                                                    "is the hypotenuse.  Sides [a] and [b] are the "
                                                    "legs."},
        {"State if each triangle is a right triangle.",
         "State if the three side lengths form a right triangle."},
        {"State if each triangle is acute, obtuse, or right.",
         "State if the three side lengths form an acute, obtuse, or right triangle."},
    };
    static const char* const descriptions[3][2] = {
        {"Pythagorean Theorem, Find Missing Side, Diagram Given",
         "Pythagorean Theorem, Find Missing Side, Description Given"},
        {"Converse of The Pythagorean Theorem, Diagram Given",
         "Converse of The Pythagorean Theorem, Side Lengths Given"},
        {"Pythagorean Theorem, Acute, Right, or Obtuse, Diagram Given",
         "Pythagorean Theorem, Acute, Right, or Obtuse, Side Lengths Given"},
    };
    const Options o = live();
    m_directions = directions[o.complexity][o.given];
    m_description = descriptions[o.complexity][o.given];
    if (o.complexity == 0)
        m_directions += o.numberFormat == 2 ? "  Leave your answers in simplest radical form."
                                            : "  Round your answers to the nearest tenth if necessary.";
}

std::vector<MMathList> MPythagoreanTheoremGenerator::slipChoices()
{
    const MExpression a2 = simplifiedIn(m_sideA * m_sideA, SIQUOTIENTOFSUMS);
    const MExpression b2 = simplifiedIn(m_sideB * m_sideB, SIQUOTIENTOFSUMS);
    const MExpression c2 = simplifiedIn(m_sideC * m_sideC, SIQUOTIENTOFSUMS);
    const MExpression slips[] = {abs(a2 - b2), c2 + a2, c2 + b2};
    std::vector<MMathList> choices;
    for (const MExpression& square : slips) {
        const MExpression value = simplifiedIn(sqrt(square), SIQUOTIENTOFSUMS);
        const double decimal = pythagoreanValue(value);
        if (std::isfinite(decimal) && decimal > 0)
            choices.push_back(formatAnswer(value));
    }
    return choices;
}

void MPythagoreanTheoremGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
    for (MMathList& slip : slipChoices()) {
        if (next <= 4 && question->setChoice(next, std::move(slip), 0))
            ++next;
    }
}

namespace {

// The shape of the simplest radical form of the root of n: 0 whole, 1 a root alone, 2 a whole number times
// a root.
int pythagoreanRootShape(long long n)
{
    long long outside = 1;
    for (long long f = 2; f * f <= n && f <= 100000; ++f) {
        while (n % (f * f) == 0) {
            n /= f * f;
            outside *= f;
        }
    }
    return n == 1 ? 0 : outside == 1 ? 1 : 2;
}

} // namespace

void MPythagoreanTheoremGenerator::offerSideChoices(int& next, MExpQuestion* question)
{
    // Adding the squares where they are subtracted (or the other way) is the slip; it moves the square of
    // the side by the same amount whatever the side.
    const double a2 = pythagoreanValue(m_sideA) * pythagoreanValue(m_sideA);
    const double b2 = pythagoreanValue(m_sideB) * pythagoreanValue(m_sideB);
    const double c2 = pythagoreanValue(m_sideC) * pythagoreanValue(m_sideC);
    const double key2 = m_unknownSide == 1 ? c2 - b2 : m_unknownSide == 2 ? c2 - a2 : a2 + b2;
    const double slip2 = m_unknownSide == 1 ? c2 + b2 : m_unknownSide == 2 ? c2 + a2 : std::fabs(a2 - b2);
    // A leg is shorter than the hypotenuse shown, a hypotenuse longer than both legs shown.
    const double below = m_unknownSide == 3 ? 0 : std::sqrt(c2);
    const double above = m_unknownSide == 3 ? std::sqrt(std::max(a2, b2)) : 0;
    // Apart by more than a rounding of the squares' roots, so that a choice repeating a given side is no
    // hypotenuse beside it.
    const auto fits = [below, above](double side) {
        return side > above + 1e-6 && (below == 0 || side < below - 1e-6);
    };
    const CString units = m_units;
    const auto withUnits = [units](const MExpression& value) {
        MMathList list(MMathObject(value, 0));
        if (!units.IsEmpty())
            list.append(MMathObject(" " + units));
        return list;
    };
    if (live().numberFormat == 2) {
        // A place is the square of the side, shown in simplest radical form of the key's shape.
        const long long key = std::llround(key2);
        const int shape = pythagoreanRootShape(key);
        // Squares far above the key are never shown, and reading their shape costs a root's worth of trial
        // divisions each: the bounds stop at the hypotenuse for a leg and well past the key for it.
        const long long highest =
            m_unknownSide == 3 ? 4 * key + 64 : std::max(key, std::llround(std::ceil(c2)));
        MChoiceRequest request = lineChoiceRequest(key, 1, highest);
        request.allows = [shape, fits](const MChoicePoint& p) {
            return pythagoreanRootShape(p[0]) == shape && fits(std::sqrt(double(p[0])));
        };
        request.slips = {offsetSlip({std::llround(slip2) - key})};
        request.value = [](const MChoicePoint& p) { return std::sqrt(double(p[0])); };
        offerShownChoices(question, next, drawShownChoices(request), [withUnits](const MChoicePoint& p) {
            return withUnits(simplifiedIn(sqrt(MExpression(long(p[0]))), SIQUOTIENTOFSUMS));
        });
        return;
    }
    // A place is a count of the key's last decimal, shown with as many decimals.
    MMathList answer;
    question->getChoice(0, answer);
    const double value = pythagoreanChoiceValue(answer);
    const int places = shownDecimals(value, 2);
    const double step = std::pow(10.0, -places);
    MChoiceRequest request = lineChoiceRequest(decimalPlace(value, places), 1, 1LL << 40);
    request.allows = [places, step, fits](const MChoicePoint& p) {
        return showsDecimals(p[0], places) && fits(double(p[0]) * step);
    };
    if (slip2 > 0)
        request.named = {{decimalPlace(std::sqrt(slip2), places)}};
    request.value = [step](const MChoicePoint& p) { return double(p[0]) * step; };
    const auto format = [withUnits, step](const MChoicePoint& p) {
        MExpression shown(double(p[0]) * step);
        shown.round(100);
        return withUnits(shown);
    };
    if (live().numberFormat == 0 && places == 0) {
        // Sides of triples: a leg lies close below its hypotenuse far more often than far below it (as the
        // cosine of an angle drawn evenly), a hypotenuse close above the longer leg; wrong sides come from a
        // window cut at that bound as keys come there, or the key would mostly stand at the bound's end.
        const bool leg = m_unknownSide != 3;
        const double bound = leg ? below : above;
        if (leg)
            request.axes[0].highest = std::llround(std::ceil(bound)) - 1;
        else
            request.axes[0].lowest = std::llround(std::floor(bound)) + 1;
        const std::vector<MChoicePoint> drawn = drawWindowByShares(request, [leg, bound](long long place) {
            const double side = double(place);
            const double t = leg ? side / bound : std::max(bound / side, std::sqrt(0.5));
            if (!(side > 0) || !(t < 1))
                return 0.0;
            return (leg ? 1.0 : 1.0 / (side * side)) / std::sqrt(1 - t * t);
        });
        // A window the bound leaves too few places is drawn as before, so that no side filled in later
        // reaches past the bound.
        if (int(drawn.size()) >= std::clamp(question->getNumChoices(), 2, 5) - next) {
            offerShownChoices(question, next, drawn, format);
            return;
        }
    }
    // A hypotenuse just past the longer leg is the least choice, and the leg added to it would stand beside
    // it: no two choices of a hypotenuse lie a given side apart.
    const std::vector<double> given =
        m_unknownSide == 3 ? numbersShownIn(question->getQuestion()) : std::vector<double>();
    offerShownChoices(question, next, drawShownChoicesKeeping(request, keepsClearOfNumbers(request, given)),
                      format);
}

MQuestion* MPythagoreanTheoremGenerator::generate()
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
    if (o.complexity == 0) {
        offerSideChoices(next, question);
        // Square roots of the next whole numbers past the asked square are never the answer.
        const MExpression square = simplifiedIn(unknown() * unknown(), SIQUOTIENTOFSUMS);
        fillWrongChoices(
            question, next, 0, [] { return MMathList(); }, 1, 400,
            [&](long k) {
                return formatAnswer(sqrt(simplifiedIn(square + MExpression(k), SIQUOTIENTOFSUMS)));
            });
    } else {
        const bool converse = o.complexity == 1;
        static const char* const yesNo[] = {"Yes", "No"};
        static const char* const kinds[] = {"Acute", "Obtuse", "Right"};
        const char* const* words = converse ? yesNo : kinds;
        const int count = converse ? 2 : 3;
        for (int i = 0; i < count; ++i) {
            if (question->setChoice(next, MMathList(MMathObject(words[i])), 0))
                ++next;
        }
        question->setMaxNumChoices(count);
        question->setNumChoices(converse ? 2 : std::min(g.preferences().m_numChoices, 3));
    }
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
