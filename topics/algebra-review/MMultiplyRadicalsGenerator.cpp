/*
 * Builds radical multiplication questions in three shapes: two monomials, a monomial times a
 * binomial, or two binomials. createProblem sets the variable and coefficient chance, then one
 * builder draws the factors and leaves them in m_pieces, with typical slips in m_slots. generate
 * turns the simplified product into the answer and collects wrong choices from redrawn factors,
 * then slips, then random products. The redraws run the same builders, so they must save and
 * restore that shared state. createProblem has to run before anything that calls radical or
 * createMonomial, since these use the members it sets.
 */
#include "topics/algebra-review/MMultiplyRadicalsGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/CString.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MPolynomialPieces.h"
#include "problemkit/MRadicalMonomials.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "topics/algebra-review/MMultiplyRadicalsOptions.h"
#include "topics/common/MTopicSupport.h"

#include <QtCore/QString>

#include <algorithm>
#include <optional>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMultiplyRadicalsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int multiplyRadicalsTableLength = 11;
constexpr int multiplyRadicalsSizes[multiplyRadicalsTableLength] = {3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 100};
constexpr int multiplyRadicalsOutsideTableSize = 13;
// The square-free redraws meet their conditions within a few draws for any R of 3 or more; the cap turns
// a run of bad luck into a failed attempt that generation counts.
constexpr int maxMultiplyRadicalsDraws = 2000;
constexpr int maxMultiplyRadicalsChoiceRounds = 80;
constexpr long multiplyRadicalsFallbackCount = 12;
// Problems drawn again for the factor a wrong product misreads.
constexpr int multiplyRadicalsRedraws = 60;

// The letters a choice shows, each once and in order: a product of the answer's form shows the same.
QString lettersOf(const MMathList& choice)
{
    QString letters;
    // Without this removal the word root in the printed text would add r, o and t to the letters,
    // as if they were variables.
    const QString text = QString(choice.print()).remove(QStringLiteral("root"));
    for (const QChar c : text) {
        if (c.isLetter() && !letters.contains(c))
            letters += c;
    }
    // Sorted so that two choices compare equal whatever order their letters appear in: y before x
    // and x before y both give "xy".
    std::sort(letters.begin(), letters.end());
    return letters;
}

bool isSquareFreeNumber(long n)
{
    return GPSF(n) == 1;
}

} // namespace

MMultiplyRadicalsGenerator::MMultiplyRadicalsGenerator()
    : m_variable(1L)
{
    // Zero marks an empty slot. generate stops at the first zero, so builders must fill the slots
    // from index 0 without gaps.
    for (MExpression& slot : m_slots)
        slot = MExpression(0L);
    m_directions = "Simplify.";
    m_description = "Multiplying Radical Expressions";
}

MMultiplyRadicalsGenerator::~MMultiplyRadicalsGenerator() = default;

void MMultiplyRadicalsGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MMultiplyRadicalsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MMultiplyRadicalsGenerator::getRange() const
{
    // Index 8 gives 15, while -1 or 11 gives 13, so an index outside the table does not read past
    // the array.
    const int index = live().rangeIndex;
    return index >= 0 && index < multiplyRadicalsTableLength ? multiplyRadicalsSizes[index]
                                                             : multiplyRadicalsOutsideTableSize;
}

MExpression MMultiplyRadicalsGenerator::radical(int first, int second, int maxExponent, int percentSquareFree,
                                                int& id1, int& id2) const
{
    const MExpression one(1L);
    // The coefficient chance is rolled anew for each radical, so at 40 percent one factor may get
    // the coefficient flag and the other not.
    return createRadicalMonomial(m_variable, one, one, id1, id2, percentSquareFree,
                                 meetsChance(m_coefficientPercent) ? 1 : 0, getRange(), maxExponent, first,
                                 second, 0);
}

MExpression MMultiplyRadicalsGenerator::radical(int first, int second, int maxExponent,
                                                int percentSquareFree) const
{
    int id1 = 0;
    int id2 = 0;
    return radical(first, second, maxExponent, percentSquareFree, id1, id2);
}

// Returns false when the builder ran out of draws; answer is then left untouched. On success
// problem keeps the unsimplified product and answer its simplified copy. id[0] holds the
// complexity and the builder fills the rest.
bool MMultiplyRadicalsGenerator::createProblem(MExpression& problem, MExpression& answer, int* id)
{
    const Options o = live();
    m_variable = o.useVariables ? getRandVarExp(nullptr) : MExpression(1L);
    // Cleared for every problem because the monomial times binomial builder sets no slips, and
    // those of an earlier problem would otherwise be offered.
    for (MExpression& slot : m_slots)
        slot = MExpression(0L);
    m_coefficientPercent = o.coefficientFrequency == 0 ? 0 : o.coefficientFrequency == 1 ? 40 : 100;
    for (int i = 0; i < 6; ++i)
        id[i] = 0;
    id[0] = o.complexity;
    problem = MExpression(0L);
    bool built = false;
    switch (o.complexity) {
    case 0:
        built = createMonomialMonomial(problem, id);
        break;
    case 1:
        built = createMonomialBinomial(problem, id);
        break;
    default:
        built = createBinomialBinomial(problem, id);
        break;
    }
    if (!built)
        return false;
    answer = problem;
    simplifyRadicalAnswer(answer, o.useAbsoluteValue);
    return true;
}

// Draws radicands o * l and u * h. Usually u equals o, so the product holds the square of o and
// simplifies: 6 * 2 and 6 * 5 give the root of 360, which is 6 times the root of 10.
bool MMultiplyRadicalsGenerator::createMonomialMonomial(MExpression& problem, int* id)
{
    const int R = getRange();
    const bool anyRadicands = meetsChance(20);
    int o = 0;
    int u = 0;
    int l = 0;
    int h = 0;
    bool found = false;
    for (int draw = 0; draw < maxMultiplyRadicalsDraws && !found; ++draw) {
        o = getRandSquareFree(1, R);
        u = meetsChance(20) ? getRand(1, R) : o;
        // Redraws only l and h, keeping o and u, until neither radicand is 1, which would leave no
        // radical to multiply.
        for (int pair = 0; pair < maxMultiplyRadicalsDraws; ++pair) {
            l = getRand(1, R);
            h = getRand(1, R);
            if (!((o == 1 && l == 1) || (u == 1 && h == 1)))
                break;
        }
        // The inner loop can also end by running out of draws, so the condition is tested again.
        if ((o == 1 && l == 1) || (u == 1 && h == 1))
            continue;
        // Four times in five a perfect square radicand such as 2 * 8 is refused, since that factor
        // would be a whole number in disguise.
        found = anyRadicands || (!isPerfectSquare(long(o) * l) && !isPerfectSquare(long(u) * h));
    }
    if (!found)
        return false;
    const MExpression first = radical(o, l, 3, 85, id[1], id[2]);
    const MExpression second = radical(u, h, 3, 85, id[3], id[4]);
    problem = first * second;
    m_pieces = {first, second};
    const long left = long(o) * l;
    const long right = long(u) * h;
    // The slips use the radicands alone, without coefficients or variables. For 12 and 30 they are
    // the root of 360, the root of 42 and the plain number 360. With sizes up to 100 the product
    // is at most 100,000,000, which fits a 32-bit long.
    m_slots[0] = simplifiedIn(sqrt(MExpression(left * right)), SIQUOTIENTOFSUMS);
    m_slots[1] = simplifiedIn(sqrt(MExpression(left + right)), SIQUOTIENTOFSUMS);
    m_slots[2] = MExpression(left * right);
    return true;
}

bool MMultiplyRadicalsGenerator::createMonomialBinomial(MExpression& problem, int* id)
{
    const int R = getRange();
    // The smallest size is 3, so H is at least 1 and the draws from 1 to H have a valid range.
    const int H = R / 2;
    const int g = getRandNoPSF(2, R);
    int r = 0;
    int e = 0;
    int d = 0;
    int b = 0;
    bool found = false;
    for (int draw = 0; draw < maxMultiplyRadicalsDraws && !found; ++draw) {
        r = getRandNoPSF(2, R);
        e = getRandSquareFree(1, H);
        if (isPerfectSquare(long(e) * r))
            continue;
        bool pairFound = false;
        for (int pair = 0; pair < maxMultiplyRadicalsDraws && !pairFound; ++pair) {
            d = getRandNoPSF(2, R);
            b = getRandSquareFree(1, H);
            pairFound = !isPerfectSquare(long(d) * b);
        }
        // d must differ from r so that the two radical terms of the binomial are not built on the
        // same number.
        found = pairFound && d != r;
    }
    if (!found)
        return false;
    // Putting r into the outer radicand makes the first partial product simplify: r = 2, g = 3 and
    // e = 5 give roots of 6 and 10, whose product is 2 times the root of 15. When r and g share a
    // factor, as 6 and 2 do, r * g holds a square and g is used alone.
    const bool outerCombined = isSquareFreeNumber(long(r) * g) && meetsChance(80);
    const MExpression outer = radical(outerCombined ? r * g : g, 1, getRand(0, 1), 100, id[1], id[2]);
    MExpression first = radical(r, e, getRand(0, 1), 90, id[3], id[4]);
    MExpression second;
    if (meetsChance(40)) {
        // The six ids are already full at this point, so the second id of this radical is dropped.
        int unused = 0;
        second = radical(d, b, getRand(0, 1), 90, id[5], unused);
    } else {
        MExpression coefficient;
        second = createMonomial(m_variable, MExpression(1L), id[5], coefficient, -R, R, 3, 1, 0, 3);
    }
    if (meetsChance(50))
        std::swap(first, second);
    problem = outer * (first + second);
    m_pieces = {outer, first, second};
    return true;
}

bool MMultiplyRadicalsGenerator::createBinomialBinomial(MExpression& problem, int* id)
{
    const int R = getRange();
    int o = 0;
    int m = 0;
    int t = 0;
    // o and m both start at 0, so the loop runs at least once; it ends as soon as they differ.
    for (int draw = 0; draw < maxMultiplyRadicalsDraws && o == m; ++draw) {
        o = getRandNoPSF(2, R);
        m = getRandNoPSF(2, R);
        t = getRand(2, R);
    }
    if (o == m)
        return false;
    MExpression g;
    MExpression h;
    MExpression e;
    MExpression d;
    // Either both binomials are a radical of o plus a number, or both are sums of two radicals,
    // the second one repeating m about half the time.
    if (meetsChance(60)) {
        g = radical(o, 1, getRand(0, 1), 100, id[1], id[2]);
        h = getRandEx(-R, R, 3, id[3], 1, 0, 0, 0);
        e = radical(o, 1, getRand(0, 1), 100, id[4], id[5]);
        int unused = 0;
        d = getRandEx(-R, R, 3, unused, 1, 0, 0, 0);
    } else {
        g = radical(o, 1, getRand(0, 1), 100, id[1], id[2]);
        h = radical(m, 1, getRand(0, 1), 100, id[3], id[4]);
        int unused = 0;
        e = radical(o, 1, getRand(0, 1), 100, id[5], unused);
        d = meetsChance(50) ? radical(m, 1, getRand(0, 1), 100) : radical(t, 1, getRand(0, 1), 100);
    }
    // Both binomials are swapped together, so matching terms stay in the same position and the
    // slip below still multiplies first by first and last by last.
    if (meetsChance(50)) {
        std::swap(g, h);
        std::swap(e, d);
    }
    m_pieces = {g, h, e, d};
    problem = productOf(m_pieces);
    // The slip leaves out the two middle products: for (root 2 + 3)(root 2 + 5) it gives 2 + 15 =
    // 17, while the answer also has 8 times the root of 2.
    m_slots[0] = simplifiedIn(g * e + h * d, SIQUOTIENTOFSUMS);
    return true;
}

// The number of pieces alone decides the shape, so each builder must store its factors in the
// order used here. Any other count gives 0.
MExpression MMultiplyRadicalsGenerator::productOf(const std::vector<MExpression>& pieces) const
{
    if (pieces.size() == 2)
        return pieces[0] * pieces[1];
    if (pieces.size() == 3)
        return pieces[0] * (pieces[1] + pieces[2]);
    if (pieces.size() != 4)
        return MExpression(0L);
    // Two equal binomials are written as a square rather than as the same factor twice.
    if (pieces[0] == pieces[2] && pieces[1] == pieces[3])
        return (pieces[0] + pieces[1]) ^ MExpression(2L);
    return (pieces[0] + pieces[1]) * (pieces[2] + pieces[3]);
}

void MMultiplyRadicalsGenerator::offerRedrawnProducts(MExpQuestion* question, int& next,
                                                      const MMathList& answer)
{
    // The answer is a product of drawn radicals, far from even on any scale: a wrong answer is the product
    // with one of the question's factors misread as another draw of it, in the answer's form, each weighed so
    // that the answer is any of the set alike.
    const Options o = live();
    // The builders called by redraw overwrite m_pieces and m_slots, so both are copied first.
    const std::vector<MExpression> given = m_pieces;
    if (given.empty())
        return;
    MExpression slots[4];
    std::copy(std::begin(m_slots), std::end(m_slots), slots);
    MRedrawnLists kept(answer);
    const int form = choiceTermsAndRadicals(answer);
    const QString letters = lettersOf(answer);
    // One factor, the same for every choice: wrong products each misreading a factor of their own would all
    // share most factors with the answer, which would hold the factors most choices hold.
    const size_t misread = size_t(getRand(0, int(given.size()) - 1));
    // Calls the builders directly rather than createProblem, which keeps the question's variable
    // and coefficient chance. The scratch ids keep the question's own ids unchanged. A draw is
    // dropped if the build fails or the product differs from the answer in form or letters.
    const auto redraw = [&]() -> std::optional<MChoicePoint> {
        int scratch[6] = {0, 0, 0, 0, 0, 0};
        MExpression unused;
        const bool built = o.complexity == 0   ? createMonomialMonomial(unused, scratch)
                           : o.complexity == 1 ? createMonomialBinomial(unused, scratch)
                                               : createBinomialBinomial(unused, scratch);
        std::vector<MExpression> pieces = given;
        if (!built || m_pieces.size() != given.size())
            return std::nullopt;
        pieces[misread] = m_pieces[misread];
        MExpression wrong = productOf(pieces);
        simplifyRadicalAnswer(wrong, o.useAbsoluteValue);
        const MMathList list = expressionList(wrong);
        if (choiceTermsAndRadicals(list) != form || lettersOf(list) != letters)
            return std::nullopt;
        return kept.placeOf(list);
    };
    // Five choices ask for 4 wrong ones; a count below 2 still asks for one.
    const int wrongCount = std::clamp(question->getNumChoices(), 2, 5) - 1;
    const std::vector<MChoicePoint> wrongs =
        drawRedrawnChoices(MChoicePoint{0}, redraw, wrongCount, multiplyRadicalsRedraws);
    // Restored before the early return below, because generate reads the slips next on either
    // path.
    m_pieces = given;
    std::copy(std::begin(slots), std::end(slots), m_slots);
    // A short set is left to the slips and the drawn products.
    if (int(wrongs.size()) < wrongCount)
        return;
    kept.offer(question, next, wrongs);
}

MQuestion* MMultiplyRadicalsGenerator::generate()
{
    const Options o = live();
    MExpression problem;
    MExpression answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(problem, answer, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids,
                                              expressionList(problem), expressionList(answer));
    question->m_directions = "Simplify: ";
    // Absolute value signs are mentioned only when variables are in use, as a root of plain
    // numbers needs none.
    m_directions = o.useAbsoluteValue && o.useVariables
                       ? "Simplify.  Use absolute value signs when necessary."
                       : "Simplify.";

    // Each source of wrong choices goes on from the place where the one before it stopped, filling
    // places 1 to 4.
    int next = 1;
    offerRedrawnProducts(question, next, expressionList(answer));
    // Taken by value, since the simplification changes the slot. A slip that setChoice does not
    // accept leaves next where it is, so the following one tries the same place.
    for (MExpression slot : m_slots) {
        if (next > 4 || slot == MExpression(0L))
            break;
        simplifyRadicalAnswer(slot, o.useAbsoluteValue);
        if (question->setChoice(next, expressionList(slot), 0))
            ++next;
    }
    const int R = getRange();
    const auto randomWrong = [&] {
        MExpression wrong;
        // Only two-binomial questions get random products, about 45 percent of the time; the other
        // random choices there are sums of two terms.
        const bool product = o.complexity >= 2 && !meetsChance(55);
        if (o.complexity == 0) {
            wrong = radical(0, 0, 3, 85);
        } else if (!product) {
            const MExpression first = radical(0, 0, 3, 20);
            const MExpression other = meetsChance(50)
                                          ? radical(0, 0, 3, 20)
                                          : createMonomial(m_variable, MExpression(1L), -R, R, 3, 1, 0, 1);
            wrong = simplifiedIn(first + other, SIQUOTIENTOFSUMS);
        } else {
            const int d = getRandNoPSF(2, R);
            const int b = getRandNoPSF(2, R);
            const int w = getRand(2, R);
            // Both factors share the radicand d, so the product simplifies the way a real problem
            // of this shape does.
            wrong = simplifiedIn((radical(d, 1, 1, 100) + radical(b, 1, 1, 100)) *
                                     (radical(d, 1, 1, 100) + radical(w, 1, 1, 100)),
                                 SIQUOTIENTOFSUMS);
        }
        if (!o.useAbsoluteValue) {
            // Terms that differed only by an absolute value can become like terms once it is
            // removed, so the sum is simplified again.
            wrong.removeAllAbs();
            wrong = simplifiedIn(wrong, SIQUOTIENTOFSUMS);
        }
        return expressionList(wrong);
    };
    // Where the random draws do not fill the places, the answer plus a whole number from 1 up
    // stands in, which cannot equal the answer.
    fillWrongChoices(
        question, next, maxMultiplyRadicalsChoiceRounds, randomWrong, 1, multiplyRadicalsFallbackCount,
        [&](long n) { return expressionList(simplifiedIn(answer + MExpression(n), SIQUOTIENTOFSUMS)); });
    // The random products would leave the answer the one choice of its count of terms and radicals: a wrong
    // choice of its form joins them.
    offerAnswerForm(question, choiceTermsAndRadicals,
                    [&answer](int times) { return firstTermMultiplied(answer, times); });

    m_spaceTrailing = 800;
    question->setSpaceTrailing(800);
    // Scrambling comes last because the steps above address the choices by place.
    question->scrambleChoices(1);
    return question;
}
