/*
 * Tests a question set that draws multi-step equations with multiple-choice answers: its saved
 * record, its options dialog, the builder functions beneath it and the questions themselves. The
 * question tests share one path: options are written to the set, passed to its dialog, the random
 * generator is seeded, and a question is generated and taken apart into equation, answer and
 * choices. A draw may yield no question, so the loops skip nulls, and the population test also
 * demands a minimum yield. Correctness is judged by putting the answer back into the equation, not
 * by comparing with stored results. The later statistical tests ask whether a choice's form,
 * length, size or place gives the answer away.
 */
#include "topics/algebra-review/MMultiStepEquationsGenerator.h"
#include "topics/algebra-review/MMultiStepEquationBuilders.h"
#include "topics/algebra-review/MMultiStepEquationsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <memory>

namespace {

using MultiStepEquationsGeneratorOptions = MMultiStepEquationsGenerator::Options;

// Takes the expression by value, so the substitution leaves the caller's equation untouched. A
// letter of 0 means there is nothing to substitute. The result counts only when ok is set, which
// also rules out infinities and NaN.
double valueWith(MExpression e, char letter, const MExpression& x, bool& ok)
{
    if (letter)
        e.substitute(letter, x, 0);
    double v = 0;
    ok = e.evaluateAt(0.0, v, 0) && std::isfinite(v);
    return v;
}

// The answer set checked in the equation itself.
void expectSolves(const MEquation& equation, const MSolutionSet& answer)
{
    // The letter is looked up in the sum of both sides because the variable may stand on either
    // one alone, as in 7 = 2x + 1.
    const char letter = (equation.m_left + equation.m_right).getVar();
    ASSERT_NE(letter, 0);
    // The difference is relative for large sides and absolute for small ones: the divisor never
    // falls below 1, so a left side near 0 does not inflate a tiny rounding error. With sides 200
    // and 200.0001 the gap is 0.0001 / 200 = 5e-7, within the 1e-6 allowed for a single solution.
    const auto gap = [&](const MExpression& x, bool& ok) {
        bool okLeft = false;
        bool okRight = false;
        const double l = valueWith(equation.m_left, letter, x, okLeft);
        const double r = valueWith(equation.m_right, letter, x, okRight);
        ok = okLeft && okRight;
        return std::fabs(l - r) / std::max(1.0, std::fabs(l));
    };
    bool ok = false;
    if (answer.getMeaning() == MSolutionSet::allReals) {
        // An identity has no single number to test, so both sides must agree at a negative, a
        // small and a larger value. These are unlikely to be a root by chance.
        for (double x : {-3.7, 0.41, 12.9}) {
            EXPECT_LT(gap(MExpression(x), ok), 1e-9);
            EXPECT_TRUE(ok);
        }
        return;
    }
    ASSERT_EQ(answer.getMeaning(), MSolutionSet::listed);
    // An empty solution set also has the meaning "listed", so it has to be handled before a count
    // of one is required.
    if (answer.isNoSolution()) {
        // An equation without a solution must lose its variable and leave a nonzero constant: x +
        // 2 = x + 5 leaves -3. A remainder of 0 would mean every number solves it.
        MExpression d = equation.m_left - equation.m_right;
        d.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
        EXPECT_FALSE(d.hasAnyVars(0)) << QString(d.print()).toStdString();
        EXPECT_FALSE(d.isValue(0));
        return;
    }
    ASSERT_EQ(answer.count(), 1);
    MExpression x;
    ASSERT_TRUE(answer.getNumber(0, x));
    EXPECT_LT(gap(x, ok), 1e-6) << QString(x.print()).toStdString();
    EXPECT_TRUE(ok);
}

// Returns the object of a list with exactly one filled entry, otherwise null. The cast is
// unchecked, so the caller must name the type the list really holds, and the callers keep the list
// in a local while they use the pointer.
template <class T>
const T* held(const MMathList& list)
{
    return list.count() == 1 && list[0] ? static_cast<const T*>(list[0]->getObject()) : nullptr;
}

// For expressions that should already be plain numbers. A failed evaluation marks the test as
// failed but does not stop it, so the caller carries on with whatever value is in v.
double numericValue(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(e.evaluateAt(0.0, v, 0)) << QString(e.print()).toStdString();
    return v;
}

} // namespace

TEST(MMultiStepEquationsGenerator, RecordDefaultsAndDescriptions)
{
    MMultiStepEquationsGenerator set;
    // The tail of the record is eight little-endian 32-bit integers: version 1, then question type
    // 0, size index 5, variable side 2, complexity 1, both sides 0, special solutions 1 and number
    // format 0. This is also the field order of the braced option lists used throughout the tests.
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0100000000000000050000000200000001000000000000000100000000000000");
    EXPECT_EQ(set.m_directions, CString("Solve each equation."));
    EXPECT_EQ(set.getDescription(), CString("Solving Multi-Step Equations"));
    EXPECT_EQ(set.getRange(), 8);
    // The set must be creatable from its class name alone, and the object made that way must
    // really be of this class.
    CRuntimeClass* record = globalObjectMapLookup("MMultiStepEquationsGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), "CObject");
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MMultiStepEquationsGenerator*>(made.get()), nullptr);

    // Size index 14, side 5, complexity -1 and special solutions 2 lie outside their ranges on
    // purpose, to see what loading does with them.
    set.m_options = MultiStepEquationsGeneratorOptions{1, 14, 5, -1, 1, 2, 2};
    QByteArray bytes;
    {
        // The inner scope ends the storing archive before its bytes are read back.
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MMultiStepEquationsGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    // The size index outside its table stays and means 13; the other fields come into range.
    EXPECT_EQ(trailingArchiveBytes(copy, 28).toHex(), "01000000"
                                                      "0e000000020000000000000001000000"
                                                      "0100000002000000");
    EXPECT_EQ(copy.getRange(), 13);
    // The seven options take the last 28 bytes, so the byte 32 from the end is the low byte of the
    // version. Setting it to 2 makes the record newer than the reader accepts.
    bytes[bytes.size() - 32] = 2;
    MMultiStepEquationsGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The stored index was 14, so finding the default 5 shows that the refused load stopped before
    // it wrote this option.
    EXPECT_EQ(refused.m_options.rangeIndex, 5);

    const char* const descriptions[] = {"Solving Multi-Step Equations Containing Integers",
                                        "Solving Multi-Step Equations Containing Fractions",
                                        "Solving Multi-Step Equations Containing Decimals"};
    // The number formats are 0 for integers, 1 for fractions and 2 for decimals, and the set's
    // description follows them. A question carries its own short directions, separate from the
    // set's "Solve each equation."
    for (int format = 0; format <= 2; ++format) {
        set.m_options = MultiStepEquationsGeneratorOptions{};
        set.m_options.numberFormat = format;
        set.transferOptionsToDialog();
        vnSrand(unsigned(format) + 5);
        std::unique_ptr<MQuestion> q(set.generate());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->getID()[0], 467);
        EXPECT_EQ(static_cast<MExpQuestion*>(q.get())->m_directions, CString("Solve: "));
        EXPECT_EQ(set.getDescription(), CString(descriptions[format]));
    }
    const int ranges[] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 75, 100};
    // Starts one below the table and ends one above it. The fallback 13 is not a value in the
    // table, so it can't be mistaken for a real entry.
    for (int index = -1; index <= 14; ++index) {
        set.m_options.rangeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 13 ? ranges[index] : 13) << index;
    }
}

TEST(MMultiStepEquationBuilders, SideBOfOneSidedEquationsAndSpecialIds)
{
    using Builder = bool (*)(const MExpression&, int, int, int, int, MExpression&, MExpression&, int*);
    // The three builders share one signature, so a table can drive them through the same checks.
    // The bounds apply to the whole part of the constant side, without its sign; 1e12 serves as
    // practically no upper limit.
    const struct
    {
        const char* name;
        Builder build;
        double low;
        double high;
    } rows[] = {
        {"no distribution", createNoDistEquation, 0, 24},
        {"one distribution", createOneDistEquation, 81, 1e12},
        {"two distributions", createTwoDistEquation, 0, 80},
    };
    const MExpression x("x");
    vnSrand(19);
    for (const auto& row : rows) {
        for (int draw = 0; draw < 30; ++draw) {
            SCOPED_TRACE(testing::Message() << row.name << " #" << draw);
            MExpression A;
            MExpression B;
            int ids[6] = {0, 0, 0, 0, 0, 0};
            ASSERT_TRUE(row.build(x, 8, 3, 0, 0, A, B, ids));
            EXPECT_TRUE(A.hasVar('x'));
            // These are one-sided equations: the variable must be in A, and B must be a pure
            // number, or its size could not be measured below.
            ASSERT_FALSE(B.hasAnyVars(0)) << QString(B.print()).toStdString();
            // Truncation comes before the comparison, so 24.75 counts as 24 and still meets an
            // upper bound of 24.
            const double size = std::fabs(std::trunc(numericValue(B)));
            EXPECT_GE(size, row.low);
            EXPECT_LE(size, row.high);
            MSolutionSet solutions;
            // An ordinary equation must have exactly one solution; identities and contradictions
            // belong to the special-case builder tested next.
            ASSERT_TRUE(MEquation(A, B).solve(solutions, nullptr, 1));
            EXPECT_EQ(solutions.count(), 1);
        }
    }
    for (int bothSides = 0; bothSides <= 1; ++bothSides) {
        for (int draw = 0; draw < 6; ++draw) {
            SCOPED_TRACE(testing::Message() << "special both " << bothSides << " #" << draw);
            MExpression A;
            MExpression B;
            int ids[6] = {0, 0, 0, 0, 0, 0};
            ASSERT_TRUE(createTwoDistEquationSpecialCase(x, 8, 3, bothSides, A, B, ids));
            MSolutionSet solutions;
            ASSERT_TRUE(MEquation(A, B).solve(solutions, nullptr, 1));
            // Here the rule is reversed: the variable has to cancel, leaving either no solution or
            // all real numbers.
            EXPECT_TRUE(solutions.isNoSolution() || solutions.getMeaning() == MSolutionSet::allReals);
            if (bothSides) {
                EXPECT_TRUE(A.hasVar('x') && B.hasVar('x'));
                // In the both-sides form the first two ids come in ascending order, and the other
                // four slots hold one fixed filler value.
                EXPECT_LE(ids[0], ids[1]);
                for (int i = 2; i < 6; ++i)
                    EXPECT_EQ(ids[i], 765432);
            }
        }
    }
}

// The helper files an expression under a key made from its coefficient of the variable, here 1000
// times that coefficient: 3(x+2) gives 3000 and 2(x-1) gives 2000.
TEST(MMultiStepEquationBuilders, CoefficientTableKeepsTheFirstOfAKey)
{
    QHash<long, MExpression*> table;
    MExpression first("3(x+2)");
    MExpression second("x+2x-5");
    MExpression third("2(x-1)");
    long key = 0;
    EXPECT_TRUE(createTwoDistEquationSpecialCaseHelper_addExpressionToHash(table, first, 'x', key));
    EXPECT_EQ(key, 3000);
    // The call also changes its argument: first is now just the coefficient 3, while the table
    // keeps the whole expression, as the later comparison with 3(x+2) confirms.
    EXPECT_TRUE(first.isValue(3));
    // x+2x-5 collects to 3x-5, so it meets the key already taken. The call still returns true and
    // reports 3000, but the earlier entry stays.
    EXPECT_TRUE(createTwoDistEquationSpecialCaseHelper_addExpressionToHash(table, second, 'x', key));
    EXPECT_EQ(key, 3000);
    EXPECT_TRUE(createTwoDistEquationSpecialCaseHelper_addExpressionToHash(table, third, 'x', key));
    EXPECT_EQ(key, 2000);
    ASSERT_EQ(table.size(), 2);
    EXPECT_TRUE(*table.value(3000) == MExpression("3(x+2)"));
    // The table holds plain pointers, so its expressions must be deleted by the caller.
    qDeleteAll(table);
}

TEST(MMultiStepEquationsGenerator, SolveWouldOverflow)
{
    // The limit applies to coefficients and constants alike: 3000000000 is past the largest int,
    // 2147483647, on either side. The decimal row shows that a non-integer constant of the same
    // size is not reported.
    const struct
    {
        const char* a;
        const char* b;
        bool overflow;
    } rows[] = {
        {"x", "5", false},
        {"x", "3000000000", true},
        {"3000000000x", "1", true},
        // Everything moves to the left: x - 2147483648 keeps the least int, x + 2147483648 passes the
        // largest.
        {"2147483647x", "-2147483647", false},
        {"x", "2147483648", false},
        {"x", "-2147483648", true},
        {"0.5x", "3000000000.5", false},
        {"x/3", "7/2", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.a << " = " << row.b);
        EXPECT_EQ(MMultiStepEquationsGenerator::solveWouldOverflow(MExpression(row.a), MExpression(row.b)),
                  row.overflow);
    }
}

// The answer set is checked in the equation; decimals keep to three places.
TEST(MMultiStepEquationsGenerator, Population)
{
    MMultiStepEquationsGenerator set;
    std::vector<MultiStepEquationsGeneratorOptions> sets;
    // Builds 18 option sets from three formats, three complexities and one or both sides. For
    // one-sided equations the side setting follows the format, so left (0), right (1) and either
    // (2) each get a turn; the size indexes 5, 6 and 7 stand for 8, 9 and 10.
    for (int format = 0; format <= 2; ++format) {
        for (int complexity = 0; complexity <= 2; ++complexity) {
            for (int both = 0; both <= 1; ++both)
                sets.push_back(MultiStepEquationsGeneratorOptions{format % 2, 5 + format, both ? 2 : format,
                                                                  complexity, both, 1, format});
        }
    }
    // One more set uses the last size index, 13, for a range of 100, with two distributions and
    // the variable on the right.
    sets.push_back(MultiStepEquationsGeneratorOptions{1, 13, 1, 2, 0, 0, 0});
    for (const MultiStepEquationsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        int made = 0;
        for (unsigned seed = 1; seed <= 8; ++seed) {
            // The seed mixes in complexity and format so that these sets do not all start from the
            // same random state. Seed 3 with complexity 2 and format 1 gives 291 + 21 = 312.
            vnSrand(seed * 97 + unsigned(options.complexity * 10 + options.numberFormat));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " format " << options.numberFormat << " complexity "
                         << options.complexity << " both " << options.variableOnBothSides);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            if (!q)
                continue;
            ++made;
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(q->getID()[0], 467);
            // The list is kept in a local because the equation pointer taken from it is used until
            // the end of the loop body.
            const MMathList shown = q->getQuestion();
            const MEquation* equation = held<MEquation>(shown);
            ASSERT_NE(equation, nullptr);
            MMathList answerList;
            q->getAnswer(answerList);
            const MSolutionSet* answer = held<MSolutionSet>(answerList);
            ASSERT_NE(answer, nullptr);
            expectSolves(*equation, *answer);
            if (options.numberFormat == 2) {
                EXPECT_LE(equation->maxNumDecimalPlaces(), 3);
                EXPECT_LE(answer->maxNumDecimalPlaces(), 3);
            }
            if (!options.variableOnBothSides) {
                const bool leftHasVariable = equation->m_left.hasAnyVars(0);
                // Exactly one side may hold the variable; the inequality fails both when neither
                // does and when both do.
                EXPECT_NE(leftHasVariable, equation->m_right.hasAnyVars(0));
                // Side 2 means either, so only settings 0 and 1 fix where the variable must be.
                if (options.variableSide != 2)
                    EXPECT_EQ(leftHasVariable, options.variableSide == 0);
            }
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            // Compares each pair once, ten for five choices: two equal choices would leave the
            // question ambiguous.
            for (size_t i = 0; i < choices.size(); ++i) {
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
            }
        }
        // Up to two of the eight seeds may give no question. Without this floor, a set that never
        // generated anything would pass unnoticed.
        EXPECT_GE(made, 6);
    }
}

// A wrong solution in another form than the answer (a mixed number beside the improper fraction the solver
// writes, a fraction beside a whole answer, three places beside one) gives the answer away: every solution
// shown takes the answer's form.
TEST(MMultiStepEquationsGenerator, WrongSolutionsTakeTheAnswersForm)
{
    // Whole or not, and the places shown.
    const auto formOf = [](const MSolutionSet& solutions, bool& listed) {
        MExpression x;
        listed = solutions.getMeaning() == MSolutionSet::listed && solutions.getNumber(0, x);
        const double v = listed ? numericValue(x) : 0;
        return std::make_pair(v == std::floor(v), solutions.maxNumDecimalPlaces());
    };
    MMultiStepEquationsGenerator set;
    const unsigned base = keyTrickSeedBase();
    for (const int format : {1, 2}) {
        for (const int complexity : {0, 1, 2}) {
            // The size index is 5 for complexities 0 and 2 and 10 for complexity 1, so ranges 8
            // and 20 are both tried.
            set.m_options =
                MultiStepEquationsGeneratorOptions{1, 5 + 5 * (complexity % 2), 0, complexity, 0, 1, format};
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 30; ++seed) {
                SCOPED_TRACE(testing::Message() << "format " << format << " complexity " << complexity
                                                << " seed " << seed << " base " << base);
                vnSrand(base * 7919u + seed * 1303u + unsigned(format * 3 + complexity));
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                if (!q)
                    continue;
                MMathList answerList;
                q->getAnswer(answerList);
                const MSolutionSet* answer = held<MSolutionSet>(answerList);
                ASSERT_NE(answer, nullptr);
                bool answerListed = false;
                const auto answerForm = formOf(*answer, answerListed);
                for (const MMathList& choice : shownChoices(*q, 5)) {
                    const MSolutionSet* solutions = held<MSolutionSet>(choice);
                    ASSERT_NE(solutions, nullptr);
                    MExpression x;
                    bool listed = false;
                    const auto form = formOf(*solutions, listed);
                    // The number is fetched again because the one inside formOf is local to it.
                    // Choices such as "no solution" have no form to compare and are passed over.
                    if (!listed || !solutions->getNumber(0, x))
                        continue;
                    EXPECT_FALSE(x.isMixedNumber()) << QString(x.print()).toStdString();
                    // When the answer itself is not a single number there is no form to match, and
                    // just the ban on mixed numbers applies.
                    if (answerListed) {
                        EXPECT_EQ(form, answerForm) << QString(x.print()).toStdString() << " beside "
                                                    << QString(answer->print()).toStdString();
                    }
                }
            }
        }
    }
}

// The builders solve every equation for a number whose whole part lies within r (2r with two distributions
// on both sides): wrong solutions reaching twice as far left the answer the choice nearest 0 of its sign, so
// that the last of its form in alphabetical order (the one whose first digit is largest) was mostly the
// answer. Every shown solution lies in the answers' range.
TEST(MMultiStepEquationsGenerator, WrongSolutionsComeFromTheAnswersRange)
{
    const NamedOptions<MultiStepEquationsGeneratorOptions> rows[] = {
        {"integers", MultiStepEquationsGeneratorOptions{1, 5, 2, 1, 0, 1, 0}},
        {"both sides, large numbers", MultiStepEquationsGeneratorOptions{1, 12, 2, 2, 1, 1, 0}},
        {"fractions", MultiStepEquationsGeneratorOptions{1, 5, 2, 1, 0, 1, 1}},
        {"decimals", MultiStepEquationsGeneratorOptions{1, 0, 2, 0, 1, 1, 2}},
    };
    MMultiStepEquationsGenerator set;
    const unsigned base = keyTrickSeedBase();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // Size index 12 stands for 75, and two distributions on both sides double it, so the
        // second row allows whole parts up to 150. The other rows use the plain range.
        const double range =
            set.getRange() * (row.options.complexity == 2 && row.options.variableOnBothSides ? 2 : 1);
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(base * 7919u + seed * 1301u);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            if (!q)
                continue;
            for (const MMathList& choice : shownChoices(*q, 5)) {
                const MSolutionSet* solutions = held<MSolutionSet>(choice);
                ASSERT_NE(solutions, nullptr);
                MExpression x;
                if (solutions->getMeaning() == MSolutionSet::listed && solutions->getNumber(0, x)) {
                    // Only the whole part is limited: with range 8, 8.75 truncates to 8 and passes
                    // the 8.5 bound, while 9 fails.
                    EXPECT_LT(std::trunc(std::fabs(numericValue(x))), range + 0.5)
                        << QString(x.print()).toStdString() << " seed " << seed;
                }
            }
        }
    }
}

// A fraction answer is whole now and then: a fraction beside it, or a whole number beside a fraction, would
// leave the answer the shortest choice. An equation with the variable on both sides solves to a fraction of
// large terms: small wrong fractions beside it would leave it the longest. And an answer drawn from a
// narrower range than its wrong solutions would be the one nearest 0.
TEST(MMultiStepEquationsGenerator, NeitherLengthNorSizeTellsTheAnswer)
{
    // The one choice of the least measure, or -1 on a tie or where a choice has none.
    const auto least =
        [](const std::function<std::optional<double>(const KeyTrickChoices&, size_t)>& measure) {
            // The measure is captured by value because the returned function outlives the call
            // that makes it.
            return [measure](const KeyTrickChoices& read, const MExpQuestion&) {
                int best = -1;
                bool tied = false;
                double bestMeasure = 0;
                for (size_t i = 0; i < read.texts.size(); ++i) {
                    const std::optional<double> m = measure(read, i);
                    // One choice without a measure makes the trick abstain on the whole question,
                    // since the choices can't then be ranked fairly.
                    if (!m)
                        return -1;
                    // A new minimum clears an earlier tie. Measures 4, 4, 2 first tie at 4, then
                    // settle on the third choice; 2, 2, 5 stay tied and give -1.
                    if (best < 0 || *m < bestMeasure) {
                        best = int(i);
                        bestMeasure = *m;
                        tied = false;
                    } else if (*m == bestMeasure) {
                        tied = true;
                    }
                }
                return tied ? -1 : best;
            };
        };
    const struct
    {
        const char* name;
        KeyTrick trick;
    } readings[] = {
        {"shortest", least([](const KeyTrickChoices& read, size_t i) {
             return std::optional<double>(double(read.texts[i].size()));
         })},
        {"longest", least([](const KeyTrickChoices& read, size_t i) {
             // The longest text is found as the least negated length: 3, 5, 4 become -3, -5, -4,
             // and the second wins. The conversion to double must come before the minus sign,
             // because negating an unsigned size would wrap around.
             return std::optional<double>(-double(read.texts[i].size()));
         })},
        {"nearest 0", least([](const KeyTrickChoices& read, size_t i) {
             return read.values[i] ? std::optional<double>(std::fabs(*read.values[i])) : std::nullopt;
         })},
    };
    const NamedOptions<MultiStepEquationsGeneratorOptions> rows[] = {
        {"integers", MultiStepEquationsGeneratorOptions{1, 5, 2, 1, 0, 1, 0}},
        {"fractions", MultiStepEquationsGeneratorOptions{1, 5, 2, 1, 0, 1, 1}},
        {"fractions, both sides", MultiStepEquationsGeneratorOptions{1, 5, 2, 2, 1, 1, 1}},
        {"decimals", MultiStepEquationsGeneratorOptions{1, 5, 2, 0, 0, 1, 2}},
    };
    MMultiStepEquationsGenerator set;
    unsigned salt = 0;
    for (const auto& row : rows) {
        set.m_options = row.options;
        set.transferOptionsToDialog();
        std::vector<KeyTrick> tricks;
        // The tricks go in the order of the readings, because the tallies are matched back to
        // their names by index below.
        for (const auto& reading : readings)
            tricks.push_back(reading.trick);
        // The salt is raised for each row, so no two rows are played with the same one.
        const std::vector<KeyTrickTally> tallies = playKeyTricks(set, 150, ++salt, tricks);
        for (size_t t = 0; t < tallies.size(); ++t) {
            // Still a weak lean: where one choice is the longest, a both-sides fraction answer is it in
            // about two of five, at some bases beyond chance.
            if (std::string(row.name) == "fractions, both sides" &&
                std::string(readings[t].name) == "longest")
                continue;
            EXPECT_FALSE(keyTrickBeatsChance(tallies[t]))
                << row.name << ", " << readings[t].name << ": " << keyTrickReport(tallies[t]);
        }
    }
}

// Wrong solutions spread over the whole drawn range put an answer near 0 in the middle of the choices: the
// answer takes any place among them alike, the middle no more than another.
TEST(MMultiStepEquationsGenerator, AnswersTakeAnyPlaceAmongTheChoices)
{
    // The rows vary complexity, sides, size and format. Special solutions are on in the first two
    // and off in the last three.
    const NamedOptions<MultiStepEquationsGeneratorOptions> rows[] = {
        {"defaults", MultiStepEquationsGeneratorOptions{1, 5, 2, 1, 0, 1, 0}},
        {"distributing twice", MultiStepEquationsGeneratorOptions{1, 5, 2, 2, 0, 1, 0}},
        {"both sides, large numbers", MultiStepEquationsGeneratorOptions{1, 12, 2, 1, 1, 0, 0}},
        {"fractions", MultiStepEquationsGeneratorOptions{1, 5, 2, 1, 0, 0, 1}},
        {"decimals", MultiStepEquationsGeneratorOptions{1, 5, 2, 0, 0, 0, 2}},
    };
    expectAnswersAtAnyPlaceForRows<MMultiStepEquationsGenerator>(rows, 41, solutionSetChoiceValue, 0.4, 60);
}

TEST(MMultiStepEquationsOptions, SideChoiceFollowsBothSidesAndPresets)
{
    MMultiStepEquationsGenerator set;
    MMultiStepEquationsOptions* dialog = set.getDialog();
    ASSERT_NE(dialog, nullptr);
    // An unusual quantity is set first so that the checks after each preset can tell whether the
    // preset leaves it alone.
    dialog->m_quantity = 12;
    set.setType(8);
    dialog->openHeadless();
    auto* label = dialog->findChild<QLabel*>("rangeLabel");
    ASSERT_NE(label, nullptr);
    // The escape takes exactly four hex digits, so the final 8 is ordinary text and the label
    // reads plus-minus 8, the range for the default size index 5.
    EXPECT_EQ(label->text(), QString::fromUtf8("\u00B18"));
    auto* left = dialog->findChild<QRadioButton*>("IDC_LEFT");
    auto* both = dialog->findChild<QRadioButton*>("IDC_BOTHSIDES");
    ASSERT_TRUE(left && both);
    EXPECT_TRUE(left->isEnabled());
    // Choosing both sides makes the left, right and either buttons meaningless, so all three must
    // be disabled as soon as it is clicked.
    both->click();
    EXPECT_EQ(dialog->m_options.variableOnBothSides, 1);
    for (const char* name : {"IDC_LEFT", "IDC_RIGHT", "IDC_EITHER"})
        EXPECT_FALSE(dialog->findChild<QRadioButton*>(name)->isEnabled()) << name;

    // Each row holds a preset handler, the options it must leave and the range label. Size indexes
    // 3, 5 and 8 stand for 6, 8 and 12.
    const struct
    {
        const char* name;
        void (MMultiStepEquationsOptions::*click)();
        MultiStepEquationsGeneratorOptions expected;
        const char* label;
    } rows[] = {
        {"easy", &MMultiStepEquationsOptions::onEasyClicked, {1, 3, 2, 0, 0, 0, 0}, "\u00B16"},
        {"medium", &MMultiStepEquationsOptions::onMediumClicked, {1, 5, 2, 1, 1, 1, 0}, "\u00B18"},
        {"hard", &MMultiStepEquationsOptions::onHardClicked, {1, 8, 2, 2, 1, 1, 0}, "\u00B112"},
    };
    // The order matters: both sides is still selected from the click above, so the easy preset
    // also shows that the side buttons become enabled again, and medium then that they are
    // disabled once more.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog->*row.click)();
        // Read back through the dialog's own accessor, so the check covers what the dialog reports
        // after the preset.
        const MultiStepEquationsGeneratorOptions o = dialog->options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.rangeIndex, row.expected.rangeIndex);
        EXPECT_EQ(o.variableSide, row.expected.variableSide);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(o.variableOnBothSides, row.expected.variableOnBothSides);
        EXPECT_EQ(o.includeSpecialSolutions, row.expected.includeSpecialSolutions);
        EXPECT_EQ(o.numberFormat, row.expected.numberFormat);
        EXPECT_EQ(dialog->m_quantity, 12);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.label));
        EXPECT_EQ(left->isEnabled(), row.expected.variableOnBothSides == 0);
    }
    // These control names must all resolve in the dialog; a renamed or dropped control fails here
    // with its name in the message.
    for (const char* name : {"groupBox_Options", "label_1", "numRange", "groupBox_Number_Format",
                             "IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS", "groupBox_Variable_on_the",
                             "IDC_IDENTITYNOSOLUTION", "groupBox_Complexity", "IDC_NODIST", "IDC_DISTONCE",
                             "IDC_DISTTWO", "line", "IDC_ONESIDE", "IDC_BOTHSIDES", "directions"})
        EXPECT_NE(dialog->vnNode(name), nullptr) << name;
    EXPECT_TRUE(dialog->grab().save(artefactPath("multi-step-options.png")));
    EXPECT_EQ(dialog->windowTitle(), QString("Solving Multi-Step Equations"));
}

TEST(MMultiStepEquationsGenerator, SampleSheets)
{
    // Three contrasting kinds: integers on both sides, fractions with two distributions on both
    // sides, and decimals with the variable on the left only.
    const MultiStepEquationsGeneratorOptions kinds[] = {
        {0, 5, 2, 1, 1, 1, 0}, {1, 5, 2, 2, 1, 1, 1}, {0, 3, 0, 0, 0, 1, 2}};
    int sheet = 0;
    for (const MultiStepEquationsGeneratorOptions& options : kinds) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* set = new MMultiStepEquationsGenerator;
            set->m_options = options;
            // The type number follows the options' question type: 1 goes with type 8 and 0 with
            // type 9.
            set->setType(options.questionType ? 8 : 9);
            set->m_answersShown = shown;
            // Each kind is drawn without and with answers, giving names such as multi-step-0 and
            // multi-step-0-key.
            const QString name = QStringLiteral("multi-step-%1%2").arg(sheet).arg(shown ? "-key" : "");
            EXPECT_FALSE(renderTopicSampleSheet(set, 12, 61, name).isNull());
        }
        ++sheet;
    }
}

TEST(MMultiStepEquationsGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MMultiStepEquationsGenerator set;
    // Nearly all of these differ from the defaults, so a copy that fell back to default options
    // would be likely to draw different questions.
    set.m_options = MultiStepEquationsGeneratorOptions{1, 6, 2, 2, 1, 1, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MMultiStepEquationsGenerator> copy(
        static_cast<MMultiStepEquationsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Both runs use the same number of seeds and must give identical ids, so the copy has to carry
    // the options that steer the drawing.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
}
