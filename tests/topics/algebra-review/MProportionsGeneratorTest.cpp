/*
 * Checks the generator of proportion questions a / b = c / d and its options dialog. Some tests
 * cover stored options, the range table and the dialog's rules; others draw questions and
 * recompute them in doubles; a further group draws many questions and counts where the answer
 * falls among the choices, so that neither its place nor its size gives it away. The helpers at
 * the top turn solution sets and parts of equations into numbers for these checks. Tests that draw
 * from chosen options fill m_options and call transferOptionsToDialog first, and a seed set before
 * a draw makes it repeatable.
 */
#include "topics/algebra-review/MProportionsGenerator.h"
#include "topics/algebra-review/MProportionsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathObject.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MProportionsOptions.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <memory>

namespace {

using ProportionsGeneratorOptions = MProportionsGenerator::Options;

// Returns the object inside a list that holds exactly one item, and null for an empty, longer or
// null-filled list. The cast is unchecked, so the caller must know which type the list holds. The
// pointer is borrowed and must not be deleted.
template <class T>
const T* heldObject(const MMathList& list)
{
    return list.count() == 1 && list[0] ? static_cast<const T*>(list[0]->getObject()) : nullptr;
}

// Puts x in place of the letter and evaluates the result. The expression is taken by value, so the
// substitution does not touch the caller's copy. A letter of 0 means a plain number and skips the
// substitution. The result counts only when ok is true, which also rules out infinities and NaN,
// as from a zero denominator.
double valueAt(MExpression e, char letter, double x, bool& ok)
{
    if (letter)
        e.substitute(letter, MExpression(x), 0);
    double v = 0;
    ok = e.evaluateAt(0.0, v, 0) && std::isfinite(v);
    return v;
}

// Reads the solution as a double, which works only for a set that lists exactly one number. The
// conditions are chained, so x is evaluated only after getNumber has filled it. On failure ok is
// false and the returned value has no meaning.
double numberOf(const MSolutionSet& set, bool& ok)
{
    MExpression x;
    ok = set.getMeaning() == MSolutionSet::listed && set.count() == 1 && set.getNumber(0, x);
    double v = 0;
    ok = ok && x.evaluateAt(0.0, v, 0);
    return v;
}

// Tells decimals from fractions by form and not by value: 3.5 passes, while 7/2 held as a quotient
// does not. A whole number passes as well.
bool isDecimalNumber(const MSolutionSet& set)
{
    MExpression x;
    return set.getNumber(0, x) && !x.containsType(ETQUOTIENT);
}

} // namespace

TEST(MProportionsGenerator, RecordDefaultsAndTypeSwitch)
{
    MProportionsGenerator set;
    // The 32 trailing bytes are eight little-endian 32-bit integers: version 1, question type 0,
    // range index 3, number format 0, answer format 1, negative fractions 0, complexity 0 and
    // leading coefficients 0.
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0100000000000000030000000000000001000000000000000000000000000000");
    EXPECT_EQ(set.m_directions, CString("Solve each proportion."));
    EXPECT_EQ(set.getDescription(), CString("Solving Proportions"));
    CRuntimeClass* record = globalObjectMapLookup("MProportionsGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), "CObject");
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MProportionsGenerator*>(made.get()), nullptr);

    // Negative fractions are written before the complexity.
    set.m_options = ProportionsGeneratorOptions{1, 5, 1, 0, 2, 1, 1};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    EXPECT_EQ(bytes.right(28).toHex(), "01000000"
                                       "05000000"
                                       "01000000"
                                       "00000000"
                                       "01000000"
                                       "02000000"
                                       "01000000");
    // Now each field is outside its limits. On loading, 3, 4, 6 and 2 come down to 1, the answer
    // format -2 comes up to 0 and the complexity 8 becomes 3.
    set.m_options = ProportionsGeneratorOptions{3, 9, 4, -2, 8, 6, 2};
    // The array still holds the first archive, so it is emptied before the second is written.
    bytes.clear();
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MProportionsGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    const ProportionsGeneratorOptions o = copy.m_options;
    EXPECT_EQ(o.questionType, 1);
    // The range index is not limited on loading: 9 is kept, although the table ends at 8, and
    // getRange() answers 13 for it.
    EXPECT_EQ(o.rangeIndex, 9);
    EXPECT_EQ(o.numberFormat, 1);
    EXPECT_EQ(o.answerFormat, 0);
    EXPECT_EQ(o.complexity, 3);
    EXPECT_EQ(o.allowNegativeFractions, 1);
    EXPECT_EQ(o.allowLeadingCoefficients, 1);
    EXPECT_EQ(copy.getRange(), 13);

    // The byte at size - 32 is the low byte of the version, the first of the eight integers, so
    // the archive now claims version 2.
    bytes[bytes.size() - 32] = 2;
    MProportionsGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The refused archive holds index 9, so the default 3 shows that the load stopped before this
    // field was changed.
    EXPECT_EQ(refused.m_options.rangeIndex, 3);
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

TEST(MProportionsGenerator, RangeTable)
{
    MProportionsGenerator set;
    const int ranges[] = {4, 6, 8, 10, 12, 14, 20, 50, 100};
    // Indices 0 to 8 have an entry, such as 10 at the default index 3. On either side of the
    // table, at -1, 9 and 10, the range is 13, which no entry has.
    for (int index = -1; index <= 10; ++index) {
        SCOPED_TRACE(index);
        set.m_options.rangeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 8 ? ranges[index] : 13);
    }
}

// The answer x satisfies a d = b c of the proportion's parts, recomputed in doubles (within 0.005 when
// rounded); wrong answers lie on the answer's side of zero within r before an optional negation.
TEST(MProportionsGenerator, Population)
{
    MProportionsGenerator set;
    // The columns are question type, range index, number format, answer format, complexity,
    // negative fractions and leading coefficients. The row with index 11 lies past the table and
    // so runs with range 13.
    const ProportionsGeneratorOptions sets[] = {
        {0, 3, 0, 1, 0, 0, 0}, {1, 2, 0, 1, 0, 0, 0},  {1, 4, 0, 1, 0, 1, 0}, {1, 4, 0, 1, 3, 1, 0},
        {0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 1, 1},  {1, 5, 1, 1, 2, 0, 1}, {0, 8, 1, 0, 3, 1, 1},
        {1, 6, 0, 0, 2, 1, 0}, {1, 11, 0, 1, 1, 0, 1}, {0, 1, 1, 1, 0, 1, 0},
    };
    for (const ProportionsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const ProportionsGeneratorOptions live = set.live();
        const int r = set.getRange();
        // Decimal numbers in the question bring decimal answers with them, so either format leads
        // to a rounded solution and to the wider tolerance below.
        const bool rounded = live.answerFormat == 1 || live.numberFormat == 1;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // Index and complexity shift the seed: index 4 with complexity 3 and seed 1 gives 41 +
            // 28 + 3 = 72. The trace shows this sum, ready for replaying one failing question.
            const unsigned s = seed * 41 + unsigned(options.rangeIndex * 7 + options.complexity);
            vnSrand(s);
            SCOPED_TRACE(testing::Message()
                         << "seed " << s << " index " << options.rangeIndex << " numbers "
                         << options.numberFormat << " answers " << options.answerFormat << " complexity "
                         << options.complexity << " negative " << options.allowNegativeFractions);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(q->getID()[0], 468);
            EXPECT_EQ(q->getType(), options.questionType ? 8 : 9);
            EXPECT_EQ(q->m_directions, CString("Solve: "));
            EXPECT_EQ(set.m_directions, CString("Solve each proportion."));
            const MMathList questionList = q->getQuestion();
            const MEquation* equation = heldObject<MEquation>(questionList);
            ASSERT_NE(equation, nullptr);
            MMathList answerList;
            q->getAnswer(answerList);
            const MSolutionSet* answer = heldObject<MSolutionSet>(answerList);
            ASSERT_NE(answer, nullptr);
            bool ok = false;
            const double x = numberOf(*answer, ok);
            ASSERT_TRUE(ok);
            if (rounded) {
                EXPECT_TRUE(isDecimalNumber(*answer));
                // A rounded answer has at most two decimals, so a hundred times its value is
                // whole: 31.5 gives 3150.
                EXPECT_NEAR(x * 100, std::round(x * 100), 1e-6);
            }

            MExpression left = equation->m_left;
            MExpression right = equation->m_right;
            ASSERT_EQ(left.getType(), ETQUOTIENT);
            ASSERT_EQ(right.getType(), ETQUOTIENT);
            // The letter may stand on either side of the equation, so it is looked for in the sum
            // of both. Without a letter there would be nothing to solve for.
            const char letter = (left + right).getVar();
            ASSERT_NE(letter, 0);
            double parts[4];
            // The pieces are a, b, c and d in that order. For 7 / n = 2 / 9 with n = 31.5 they are
            // worth 7, 31.5, 2 and 9, and both a d and b c come to 63.
            const MExpression pieces[4] = {left.getChild(0), left.getChild(1), right.getChild(0),
                                           right.getChild(1)};
            for (int i = 0; i < 4; ++i) {
                parts[i] = valueAt(pieces[i], letter, x, ok);
                ASSERT_TRUE(ok);
            }
            const double ad = parts[0] * parts[3];
            const double bc = parts[1] * parts[2];
            // Rounding x by up to 0.005 moves each product by at most its slope times that.
            double slope = 0;
            for (int i = 0; i < 4; ++i)
                slope += std::fabs(parts[i]) + 1;
            // The rounded tolerance grows with the parts, the answer and the range, because an
            // error in x is multiplied by them. For exact answers only floating-point error is
            // allowed: with a d = 63 it is 1e-7 x 64, or 0.0000064.
            const double tolerance =
                rounded ? 0.005 * slope * (std::fabs(x) + r + 2) : 1e-7 * (1 + std::fabs(ad));
            EXPECT_NEAR(ad, bc, tolerance) << QString(left.print()).toStdString() << " = "
                                           << QString(right.print()).toStdString() << " at " << x;

            // Plain numbers are never 1 (a binomial's constant in slot 4 may be).
            for (int slot : {4, 5, 6}) {
                if (slot == 4 && live.complexity >= 2)
                    continue;
                if (q->getID()[slot] != 0) {
                    EXPECT_NE(std::abs(q->getID()[slot]), 1000) << slot;
                }
            }

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            // Each pair is compared once. Two equal choices would leave the question with fewer
            // real alternatives, or with a second right answer.
            for (size_t i = 0; i < choices.size(); ++i) {
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
            }
            // A binomial or a negative fraction can move a value across zero, so the check on the
            // sign of wrong answers applies only when neither is possible.
            const bool mayNegate = live.complexity > 0 || live.allowNegativeFractions;
            for (int i = 0; i < 5; ++i) {
                MMathList choice;
                q->getChoice(i, choice);
                if (q->getAnswerIndex() == i)
                    continue;
                const MSolutionSet* wrong = heldObject<MSolutionSet>(choice);
                ASSERT_NE(wrong, nullptr);
                const double w = numberOf(*wrong, ok);
                ASSERT_TRUE(ok);
                // Drawn values lie no further from 0 than twice the answer, twice the range or the 16
                // whole numbers the windows take near 0; the last fallbacks are whole numbers up to 8 past
                // the range.
                EXPECT_TRUE(std::fabs(w) <= std::max({2 * std::fabs(x), 2.0 * r, 16.0}) + 1e-9 ||
                            std::fabs(w) <= r + 8.0)
                    << w << " for " << x;
                if (!mayNegate && live.answerFormat == 1) {
                    EXPECT_TRUE(x >= 0 ? w > 0 : w < 0) << w << " for " << x;
                }
            }
        }
    }
}

// The plain numbers are never 1 (nor a drawn coefficient of the variable); d differs from c and from b.
TEST(MProportionsGenerator, PartsOfTheProportion)
{
    MProportionsGenerator set;
    for (int complexity = 0; complexity <= 3; ++complexity) {
        for (int numberFormat = 0; numberFormat <= 1; ++numberFormat) {
            // Range index 0 gives 4, the smallest range, where equal numbers are most likely to
            // meet. Leading coefficients are allowed, so the coefficient is drawn as well.
            set.m_options = ProportionsGeneratorOptions{0, 0, numberFormat, 1, complexity, 0, 1};
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 60; ++seed) {
                SCOPED_TRACE(testing::Message() << "complexity " << complexity << " numbers " << numberFormat
                                                << " seed " << seed);
                vnSrand(seed);
                MExpression a;
                MExpression b;
                MExpression c;
                MExpression d;
                int ids[6] = {0, 0, 0, 0, 0, 0};
                // getExpressions is called directly, so the four parts are checked as it returns
                // them and not as they appear in a finished question.
                ASSERT_TRUE(set.getExpressions(a, b, c, d, ids));
                bool ok = false;
                // A letter of 0 reads c as a plain number; the same is done for d and, below
                // complexity 2, for b.
                const double cv = valueAt(c, 0, 0, ok);
                ASSERT_TRUE(ok);
                const double dv = valueAt(d, 0, 0, ok);
                ASSERT_TRUE(ok);
                EXPECT_NE(cv, 1.0);
                EXPECT_NE(dv, 1.0);
                // With d equal to c the right side would be 1. The gap is tested with a small
                // margin because decimal numbers are compared as doubles.
                EXPECT_GT(std::fabs(dv - cv), 1e-9);
                // For these complexities a is not a sum, and its first identity entry must not be
                // 1, again stored as 1000.
                if (complexity == 0 || complexity == 2) {
                    EXPECT_NE(ids[0], 1000);
                }
                // Here b is a plain number too. If d equalled b, a / b = c / d would shrink to a =
                // c and there would be no cross product to work out.
                if (complexity < 2) {
                    const double bv = valueAt(b, 0, 0, ok);
                    ASSERT_TRUE(ok);
                    EXPECT_NE(bv, 1.0);
                    EXPECT_GT(std::fabs(dv - bv), 1e-9);
                }
                // Each comparison works in both directions: a is a sum at complexity 1 and 3 and
                // at no other, and b is one at 2 and 3.
                EXPECT_EQ(a.getType() == ETSUM, complexity == 1 || complexity == 3);
                EXPECT_EQ(b.getType() == ETSUM, complexity >= 2);
            }
        }
    }
}

// Answers often lie beyond the range the wrong values are drawn from, or near zero: the answer still takes
// any place among the choices alike.
TEST(MProportionsGenerator, AnswersTakeAnyPlaceAmongTheChoices)
{
    // Index 3 is range 10 and index 7 is range 50. The rows differ in range, sign and complexity,
    // which decide how far answers spread from zero.
    const NamedOptions<ProportionsGeneratorOptions> rows[] = {
        {"defaults", ProportionsGeneratorOptions{1, 3, 0, 1, 0, 0, 0}},
        {"negative fractions", ProportionsGeneratorOptions{1, 3, 0, 1, 0, 1, 0}},
        {"binomial numerators", ProportionsGeneratorOptions{1, 3, 0, 1, 1, 0, 0}},
        {"binomials, large numbers", ProportionsGeneratorOptions{1, 7, 0, 1, 3, 1, 1}},
    };
    expectAnswersAtAnyPlaceForRows<MProportionsGenerator>(rows, 23, solutionSetChoiceValue, 0.4, 120);
}

// An answer far beyond twice the range (7 / n = 2 / 9 at range 10 solves to 31.5) is the largest shown, or
// the most negative, no more often than any other member of the set.
TEST(MProportionsGenerator, AnswerBeyondTheRangeIsNotTheFarthestFromZero)
{
    // The generator below keeps its defaults, so the range is 10, and the four values are all
    // further from zero than twice that.
    const struct
    {
        const char* name;
        double value;
        bool decimals;
        bool mayNegate;
    } rows[] = {
        {"a decimal", 31.5, true, false},
        {"a whole number", 45, false, false},
        {"a fraction", 127.0 / 3.0, false, false},
        {"a negative decimal", -36.25, true, true},
    };
    MProportionsGenerator set;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int farthest = 0;
        int questions = 0;
        for (unsigned n = 0; n < 200; ++n) {
            vnSrand(keyTrickSeed(n, 1u));
            MExpQuestion q;
            MSolutionSet answer;
            answer.append(MExpression(row.value));
            // The answer is placed in choice 0 by hand, and offerProportionsChoices fills places 1
            // to 4, moving next from 1 to 5. No question is drawn, so the answer can be set to a
            // value that a draw would seldom give.
            q.setChoice(0, MMathList(MMathObject(answer)), 1);
            int next = 1;
            set.offerProportionsChoices(&q, next, row.value, row.decimals, row.mayNegate);
            ASSERT_EQ(next, 5);
            const std::vector<double> values = shownChoiceValues(q, solutionSetChoiceValue);
            ASSERT_GE(values.size(), 4u);
            ++questions;
            // values[0] is the answer. It counts as farthest only when the other values are all
            // strictly closer to zero, with the sign ignored, so -36.25 is measured as 36.25.
            farthest += std::all_of(values.begin() + 1, values.end(),
                                    [&](double v) { return std::fabs(v) < std::fabs(values[0]); })
                            ? 1
                            : 0;
        }
        // For 200 questions the count must stay below 80. An answer that was one of four at random
        // would be farthest about 50 times, which leaves room for chance.
        EXPECT_LT(farthest, questions * 2 / 5) << farthest << " of " << questions;
    }
}

// Solutions of drawn proportions thin out as they grow: the answer is still the choice nearest zero no more
// often than another choice is.
TEST(MProportionsGenerator, AnswerIsNotMostlyTheNearestZero)
{
    const NamedOptions<ProportionsGeneratorOptions> rows[] = {
        {"decimal answers", ProportionsGeneratorOptions{1, 3, 0, 1, 0, 0, 0}},
        {"decimal answers, large numbers", ProportionsGeneratorOptions{1, 5, 0, 1, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MProportionsGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        int nearest = 0;
        int questions = 0;
        for (unsigned n = 0; n < 600; ++n) {
            // Seeds come from the loop counter, so the counts are the same on each run and the
            // limit below does not fail at random.
            vnSrand(keyTrickSeed(n, 5u));
            std::unique_ptr<MQuestion> made(set.generate());
            auto* q = dynamic_cast<MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr);
            const std::vector<double> values = shownChoiceValues(*q, solutionSetChoiceValue);
            const int answer = q->getAnswerIndex();
            // Only questions with four readable values and the answer among them are counted. The
            // minimum of 400 below keeps this filter from emptying the sample.
            if (values.size() != 4 || answer < 0 || answer >= 4)
                continue;
            ++questions;
            const double key = std::fabs(values[size_t(answer)]);
            // The answer is compared with itself too, which is why the test is >= and not >. A tie
            // for nearest also counts against the answer.
            nearest +=
                std::all_of(values.begin(), values.end(), [&](double v) { return std::fabs(v) >= key; }) ? 1
                                                                                                         : 0;
        }
        EXPECT_GE(questions, 400);
        // One answer in four would be nearest zero by chance, so 600 questions give about 150, and
        // the count must stay below 180.
        EXPECT_LT(nearest, questions * 3 / 10) << nearest << " of " << questions;
    }
}

// A quotient of drawn numbers peaks near 0.6 r and thins out as 1 / v^2 above r: wrong solutions drawn evenly
// on the windows' scale, thinned as they grew, left the answer the largest of four a third of the time and
// the smallest a sixth.
TEST(MProportionsGenerator, AnswersTakeEachRankAsABlindPick)
{
    // The second, third and fourth rows each change one field of the defaults: the answer format,
    // the number format or the complexity. A failing row thus points to the setting that skews the
    // ranks.
    const NamedOptions<ProportionsGeneratorOptions> rows[] = {
        {"defaults", ProportionsGeneratorOptions{1, 3, 0, 1, 0, 0, 0}},
        {"exact answers", ProportionsGeneratorOptions{1, 3, 0, 0, 0, 0, 0}},
        {"decimal numbers", ProportionsGeneratorOptions{1, 3, 1, 1, 0, 0, 0}},
        {"a binomial numerator", ProportionsGeneratorOptions{1, 3, 0, 1, 1, 0, 0}},
    };
    expectKeyRanksAsBlindPicksForRows<MProportionsGenerator>(rows, 800, 700, 30);
}

TEST(MProportionsOptions, RulesPresetsAndForm)
{
    MProportionsGenerator set;
    MProportionsOptions* dialog = set.getDialog();
    ASSERT_NE(dialog, nullptr);
    // Quantity 5 and type 8 are set before the dialog opens, and the presets below must leave both
    // alone.
    dialog->m_quantity = 5;
    set.setType(8);
    dialog->openHeadless();
    auto* label = dialog->findChild<QLabel*>("rangeLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString("\u00B110"));
    auto* coefficients = dialog->findChild<QCheckBox*>("IDC_COEFNOT1");
    auto* fractions = dialog->findChild<QRadioButton*>("IDC_ANSFRACTION");
    auto* decimalAnswers = dialog->findChild<QRadioButton*>("IDC_ANSDECIMAL");
    auto* decimalNumbers = dialog->findChild<QRadioButton*>("IDC_DECIMALS");
    auto* twoBinomials = dialog->findChild<QRadioButton*>("IDC_TWOBINOMIALS");
    ASSERT_TRUE(coefficients && fractions && decimalAnswers && decimalNumbers && twoBinomials);
    // At the default complexity 0 there is no binomial, so the box for leading coefficients starts
    // disabled.
    EXPECT_FALSE(coefficients->isEnabled());
    EXPECT_TRUE(fractions->isEnabled());

    fractions->click();
    EXPECT_EQ(dialog->options().answerFormat, 0);
    twoBinomials->click();
    EXPECT_TRUE(coefficients->isEnabled());
    // Choosing decimal numbers overrides the fraction answers picked just before: the answer
    // format goes back to 1, decimal answers become checked, and both answer buttons are locked.
    decimalNumbers->click();
    EXPECT_EQ(dialog->options().numberFormat, 1);
    EXPECT_EQ(dialog->options().answerFormat, 1);
    EXPECT_FALSE(fractions->isEnabled());
    EXPECT_FALSE(decimalAnswers->isEnabled());
    EXPECT_TRUE(decimalAnswers->isChecked());
    // This box stays ticked for the rest of the test, which is why the loop over the presets
    // expects 1 for it each time.
    coefficients->click();
    EXPECT_EQ(dialog->options().allowLeadingCoefficients, 1);

    // The easy preset starts from the state left above, with decimal numbers chosen, so it also
    // has to bring back number format 0 and unlock the fraction button.
    const struct
    {
        const char* name;
        void (MProportionsOptions::*click)();
        ProportionsGeneratorOptions expected;
        const char* label;
    } rows[] = {
        {"easy", &MProportionsOptions::onEasyClicked, {1, 2, 0, 1, 0, 0, 1}, "\u00B18"},
        {"medium", &MProportionsOptions::onMediumClicked, {1, 4, 0, 1, 0, 1, 1}, "\u00B112"},
        {"hard", &MProportionsOptions::onHardClicked, {1, 4, 0, 1, 3, 1, 1}, "\u00B112"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog->*row.click)();
        const ProportionsGeneratorOptions o = dialog->options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.rangeIndex, row.expected.rangeIndex);
        EXPECT_EQ(o.numberFormat, row.expected.numberFormat);
        EXPECT_EQ(o.answerFormat, row.expected.answerFormat);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(o.allowNegativeFractions, row.expected.allowNegativeFractions);
        EXPECT_EQ(o.allowLeadingCoefficients, 1);
        EXPECT_EQ(dialog->m_quantity, 5);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.label));
        // The box is enabled only with a binomial, thus for the hard preset with complexity 3. For
        // easy and medium it is disabled, yet its stored value is kept.
        EXPECT_EQ(coefficients->isEnabled(), row.expected.complexity > 0);
        EXPECT_TRUE(fractions->isEnabled());
    }

    auto* slider = dialog->findChild<QSlider*>("numRange");
    ASSERT_NE(slider, nullptr);
    // The slider ends at 8, the last index of the nine ranges, which stands for 100.
    EXPECT_EQ(slider->maximum(), 8);
    for (const char* name :
         {"groupBox_Options", "label_1", "rangeLabel", "numRange", "groupBox_Number_Format", "IDC_INTEGERS",
          "IDC_DECIMALS", "groupBox_Answer_Format", "IDC_ANSFRACTION", "IDC_ANSDECIMAL", "IDC_COEFNOT1",
          "IDC_ALLOWNEG", "groupBox_Complexity", "IDC_ONEMONOMIAL", "IDC_ONEBINOMIAL", "IDC_ONEOFEACH",
          "IDC_TWOBINOMIALS", "directions"})
        EXPECT_NE(dialog->vnNode(name), nullptr) << name;

    EXPECT_TRUE(dialog->grab().save(artefactPath("proportions-options.png")));
    // A bare QDialog receives the form here, so title, text and width come from the form and not
    // from the options class.
    QDialog plain;
    Ui_MProportionsOptions ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.windowTitle(), QString("Solving Proportions"));
    EXPECT_EQ(ui.IDC_COEFNOT1->text(),
              QString("Allow binomials to have leading \ncoefficients other than one"));
    EXPECT_GE(ui.directions->minimumWidth(), 382);
}

TEST(MProportionsGenerator, SampleSheets)
{
    // Five rows are rendered without and with answers, which makes ten sheets, from proportions-0
    // to proportions-4-key. A null result is the only failure looked for.
    const ProportionsGeneratorOptions kinds[] = {
        {0, 2, 0, 1, 0, 0, 0}, {1, 4, 0, 1, 0, 1, 0}, {1, 4, 0, 1, 3, 1, 0},
        {0, 3, 0, 0, 1, 0, 1}, {1, 3, 1, 1, 2, 1, 1},
    };
    int sheet = 0;
    for (const ProportionsGeneratorOptions& options : kinds) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* set = new MProportionsGenerator;
            set->m_options = options;
            set->setType(options.questionType ? 8 : 9);
            set->m_answersShown = shown;
            const QString name = QStringLiteral("proportions-%1%2").arg(sheet).arg(shown ? "-key" : "");
            EXPECT_FALSE(renderTopicSampleSheet(set, 12, 73, name).isNull());
        }
        ++sheet;
    }
}

TEST(MProportionsGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MProportionsGenerator set;
    // Index, complexity, negative fractions and leading coefficients all differ from the defaults,
    // so a copy that lost them would work from other settings. Equal identities for the same seeds
    // show that the copy draws the same questions.
    set.m_options = ProportionsGeneratorOptions{1, 4, 0, 1, 3, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MProportionsGenerator> copy(static_cast<MProportionsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
}
