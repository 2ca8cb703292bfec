/*
 * Generates questions that ask for a radical in simplest form. generate takes the limits from the
 * size index, has chooseVariables fill the three variable members, draws a problem and tidies a
 * copy of it into the answer. Wrong choices then come from successively wider sources until slots
 * 1 to 4 are filled. The choices are scrambled last, because the filling relies on the answer
 * standing in slot 0.
 */
#include "topics/algebra-review/MSimplifyRadicalGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MRadicalMonomials.h"
#include "problemkit/MRandomVariables.h"
#include "topics/algebra-review/MSimplifyRadicalOptions.h"

#include <QtCore/QString>

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSimplifyRadicalGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int radicalSizeTableLength = 11;
constexpr int radicalSizeMaxima[radicalSizeTableLength] = {4, 5, 6, 7, 8, 10, 12, 15, 25, 50, 100};
// Differs from radicalSizeMaxima only at index 0, where the limit is 5 instead of 4. Both tables
// must keep radicalSizeTableLength entries, since one bounds check serves them both.
constexpr int radicalFallbackMaxima[radicalSizeTableLength] = {5, 5, 6, 7, 8, 10, 12, 15, 25, 50, 100};
constexpr int radicalOutsideTableMaximum = 13;
// Wrong answers from the problem's own pool first, then from the wider pool of square-free radicals.
constexpr int radicalOwnPoolAttempts = 30;
constexpr int maxRadicalChoiceAttempts = 400;

int radicalSizeFrom(const int* table, int index)
{
    // Index 5 in radicalSizeMaxima gives 10, while -1 or 11 gives 13 without touching the table.
    return index >= 0 && index < radicalSizeTableLength ? table[index] : radicalOutsideTableMaximum;
}

// Simplifies in place. Without absolute values the bars left by the first pass are removed, and a
// second pass is needed because their removal can leave factors that combine further.
void tidyRadical(MExpression& e, int useAbsoluteValue)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    if (!useAbsoluteValue) {
        e.removeAllAbs();
        e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    }
}

MMathList radicalList(const MExpression& e)
{
    return MMathList(MMathObject(e, 0));
}

// A wrong answer as a positive radical written simplified: a negative one turned round, never the absolute
// value of a negative expression.
MExpression positiveRadical(MExpression e, int useAbsoluteValue)
{
    tidyRadical(e, useAbsoluteValue);
    // The sign is judged from the printed form, so both the ASCII hyphen and the Unicode minus
    // sign are checked, and trimming keeps a leading space from hiding either.
    const QString text = QString(radicalList(e).print()).trimmed();
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QChar(0x2212))) {
        // Negating keeps the value's size, so -2√3 becomes 2√3; the new expression must then be
        // tidied again to be in simplest form.
        e = -e;
        tidyRadical(e, useAbsoluteValue);
    }
    return e;
}

} // namespace

MSimplifyRadicalGenerator::MSimplifyRadicalGenerator()
    : m_var1(1L)
    , m_var2(1L)
    , m_var3(1L)
{
    m_directions = "Simplify.";
    m_description = "Simplifying Radicals";
    // Added to the spacing set by the base class; generate passes the total on to each question.
    m_spaceTrailing += 200;
}

MSimplifyRadicalGenerator::~MSimplifyRadicalGenerator() = default;

void MSimplifyRadicalGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MSimplifyRadicalGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MSimplifyRadicalGenerator::getRange() const
{
    return radicalSizeFrom(radicalSizeMaxima, live().rangeIndex);
}

int MSimplifyRadicalGenerator::getFallbackRange() const
{
    return radicalSizeFrom(radicalFallbackMaxima, live().rangeIndex);
}

void MSimplifyRadicalGenerator::chooseVariables()
{
    // All three are reset first, so that no variable survives from the previous question. With two
    // variables m_var3 stays 1, a factor that changes nothing, and with none all three do.
    m_var1 = m_var2 = m_var3 = MExpression(1L);
    switch (live().numVariables) {
    case 3:
        getRandVarTriple(m_var1, m_var2, m_var3, nullptr);
        break;
    case 2:
        getRandVarPair(m_var1, m_var2, nullptr);
        break;
    case 1:
        m_var1 = getRandVarExp(nullptr);
        break;
    default:
        break;
    }
}

MQuestion* MSimplifyRadicalGenerator::generate()
{
    const Options o = live();
    const int largest = getRange();
    const int fallback = getFallbackRange();
    // Integer division: a limit of 15 allows exponents up to 7, and the smallest limit, 4, allows
    // 2.
    const int maxExponent = largest / 2;
    chooseVariables();
    const int percentSquareFree = o.includeUnsimplified ? 10 : 0;

    int identity = 0;
    int coefficientReport = 0;
    const MExpression problem =
        createRadicalMonomial(m_var1, m_var2, m_var3, identity, coefficientReport, percentSquareFree,
                              o.haveCoefficients, largest, maxExponent, 0, 0, 1);
    // The answer is worked out on a copy, because the untouched problem is still needed as the
    // question text and for the comparison with the answer below.
    MExpression answer(problem);
    tidyRadical(answer, o.useAbsoluteValue);

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, identity, coefficientReport, 0, 0, 0, 0);
    question->m_directions = "Simplify: ";
    // Absolute value signs are mentioned only when the option is on and there is a variable, since
    // the root of a plain number never needs them.
    m_directions = o.useAbsoluteValue && o.numVariables > 0
                       ? "Simplify.  Use absolute value signs when necessary."
                       : "Simplify.";
    question->setQuestion(radicalList(problem));
    question->setChoice(0, radicalList(answer), 1);

    int next = 1;
    // No wrong choice repeats the question: it has the answer's value, a second right choice. Where the
    // question is already in simplest form it is its own answer, and the wrong radicals are drawn square-free
    // as well, so that the key is not the one plain radical among simplified products.
    const MMathList asked = radicalList(problem);
    const bool askedIsSimplest = asked.print() == radicalList(answer).print();
    // With a limit of 10, a problem that prints the same as its answer sets this to 100; with a
    // limit of 4 it stays at 10 or 0, as for the problem itself.
    const int wrongSquareFree = askedIsSimplest && largest >= 5 ? 100 : percentSquareFree;

    // A perfect square would be the one choice without a radical: a wrong one of that form is drawn too.
    bool formMatched = answer.containsRoot();
    for (int attempt = 0; !formMatched && attempt < radicalOwnPoolAttempts; ++attempt) {
        int unusedIdentity = 0;
        int unusedReport = 0;
        const MExpression wrong = positiveRadical(
            createRadicalMonomial(m_var1, m_var2, m_var3, unusedIdentity, unusedReport, wrongSquareFree,
                                  o.haveCoefficients, largest, maxExponent, 0, 0, 0),
            o.useAbsoluteValue);
        // The root test comes first, so a draw that still has a radical is never offered here.
        // next moves on only when setChoice accepts the choice.
        formMatched = !wrong.containsRoot() && question->setChoice(next, radicalList(wrong), 0);
        next += formMatched ? 1 : 0;
    }
    if (!formMatched) {
        // Doubling an answer without a root gives another one without a root, for example 12 for
        // 6, so the form is matched even if no draw succeeded.
        MExpression twice = answer * MExpression(2L);
        tidyRadical(twice, o.useAbsoluteValue);
        next += question->setChoice(next, radicalList(twice), 0) ? 1 : 0;
    }
    // Attempts 0 to 29 use the problem's own limits and coefficient setting. From attempt 30 on,
    // the draws use the fallback limit, a square-free share of 100 and a coefficient half of the
    // time. The cap ends the loop when too few distinct choices exist.
    for (int attempt = 0; next <= 4 && attempt < maxRadicalChoiceAttempts; ++attempt) {
        int unusedIdentity = 0;
        int unusedReport = 0;
        MExpression wrong =
            attempt < radicalOwnPoolAttempts
                ? createRadicalMonomial(m_var1, m_var2, m_var3, unusedIdentity, unusedReport, wrongSquareFree,
                                        o.haveCoefficients, largest, maxExponent, 0, 0, 0)
                : createRadicalMonomial(m_var1, m_var2, m_var3, unusedIdentity, unusedReport, 100,
                                        meetsChance(50), fallback, maxExponent, 0, 0, 0);
        wrong = positiveRadical(wrong, o.useAbsoluteValue);
        if (question->setChoice(next, radicalList(wrong), 0))
            ++next;
    }
    // Deterministic fill: roots of square-free numbers, each differing from the answer.
    for (long n = 2; next <= 4 && n < 100; ++n) {
        // Numbers with a square factor are passed over: 2, 3, 5, 6 and 7 are tried, while 4, 8, 9
        // and 12 are not.
        if (greatestPowerFactor(n, 2) != 1)
            continue;
        MExpression wrong = sqrt(MExpression(n));
        tidyRadical(wrong, o.useAbsoluteValue);
        if (question->setChoice(next, radicalList(wrong), 0))
            ++next;
    }
    question->scrambleChoices(1);
    question->setSpaceTrailing(m_spaceTrailing);
    return question;
}
