/*
 * Checks the set that makes quotients of radicals: what its record stores and refuses, its two
 * size tables, the worth and form of its answers, its dialog, and whether the key can be spotted
 * without doing the work. An options row reads type, size index, complexity, coefficient
 * frequency, variables, absolute value, multiplying; the record keeps another order. Complexity
 * runs from 0 to 3: monomials, binomial over monomial, monomial over binomial, binomials. Rows are
 * written to m_options and passed on with transferOptionsToDialog before questions are made. The
 * tests on spotting the key play seeded questions through playKeyTricks and judge the tallies with
 * keyTrickBeatsChance.
 */
#include "topics/algebra-review/MDivideRadicalsGenerator.h"
#include "topics/algebra-review/MDivideRadicalsOptions.h"

#include "RadicalTopicTestSupport.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MRadicalMonomials.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceMajorityTestSupport.h"
#include "topics/common/ChoiceRepeatsTestSupport.h"
#include "topics/common/MTopicSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MDivideRadicalsOptions.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using DivideRadicalsGeneratorOptions = MDivideRadicalsGenerator::Options;

// The bytes Serialize writes for the set. The tests below read and patch the version and the
// options in them by counting back from the end.
QByteArray divideRecord(MDivideRadicalsGenerator& set)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    set.Serialize(ar);
    return bytes;
}

// The denominator of the simplified answer, or 1 when it has none.
MExpression answerDenominator(MExpression answer)
{
    MExpression d(1L);
    // A false return means the answer is no quotient, such as 2 root 3. The 1 given instead holds
    // no root, so the caller's test for a root below passes.
    if (!answer.getDenominator(d))
        return MExpression(1L);
    return d;
}

} // namespace

// Follows the record through a full round trip, a first-version record, damaged values and a
// version too new. Each load goes into a set of its own, so nothing is left over from the load
// before.
TEST(MDivideRadicalsGenerator, RecordVersionsAndTypeSwitch)
{
    MDivideRadicalsGenerator set;
    // Eight little-endian 32-bit numbers: version 2, type 0, size index 2, variables 0, absolute
    // value 0, complexity 0, coefficient frequency 1, multiplying 0.
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0200000000000000020000000000000000000000000000000100000000000000");
    EXPECT_EQ(set.m_directions, CString("Simplify."));
    EXPECT_EQ(set.getDescription(), CString("Dividing Radical Expressions"));
    CRuntimeClass* record = globalObjectMapLookup("MDivideRadicalsGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), "CObject");
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MDivideRadicalsGenerator*>(made.get()), nullptr);

    // Record order: type, size, variables, absolute value, complexity, coefficients, multiplying.
    set.m_options = DivideRadicalsGeneratorOptions{1, 7, 3, 2, 1, 0, 1};
    QByteArray bytes = divideRecord(set);
    // These are the seven options without the version. The row's third and fourth values,
    // complexity 3 and coefficient frequency 2, are stored fifth and sixth, behind variables 1 and
    // absolute value 0.
    EXPECT_EQ(bytes.right(28).toHex(), "01000000"
                                       "07000000"
                                       "01000000"
                                       "00000000"
                                       "03000000"
                                       "02000000"
                                       "01000000");
    MDivideRadicalsGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.m_options.complexity, 3);
    EXPECT_EQ(copy.m_options.mustMultiply, 1);
    // Read from the dialog and not from the set, to show that loading fills the dialog's copy too.
    EXPECT_EQ(copy.getDialog()->m_options.coefficientFrequency, 2);

    // A first-version record ends before the multiplying flag and means 0.
    QByteArray first = bytes.left(bytes.size() - 4);
    // With the flag cut off, the version stands 28 from the end: 4 bytes for itself and 6 * 4 for
    // the options left.
    first[first.size() - 28] = 1;
    MDivideRadicalsGenerator old;
    // Set to 1 beforehand, so that the 0 found afterwards must come from the load and not from the
    // default.
    old.m_options.mustMultiply = 1;
    {
        CArchive ar(&first, CArchive::load);
        old.Serialize(ar);
    }
    EXPECT_EQ(old.m_options.mustMultiply, 0);
    EXPECT_EQ(old.m_options.complexity, 3);
    EXPECT_EQ(old.m_options.rangeIndex, 7);

    // Damaged values are brought in; version 3 is refused before any option is read.
    set.m_options = DivideRadicalsGeneratorOptions{4, -3, 9, -1, 5, 5, 8};
    // The row {4, -3, 9, -1, 5, 5, 8} comes back with type 1, complexity 3, coefficient frequency
    // 0 and multiplying 1. The size index -3 is kept as it is, and the two range getters answer it
    // with 13 and 4.
    bytes = divideRecord(set);
    MDivideRadicalsGenerator clamped;
    {
        CArchive ar(&bytes, CArchive::load);
        clamped.Serialize(ar);
    }
    EXPECT_EQ(clamped.m_options.questionType, 1);
    EXPECT_EQ(clamped.m_options.rangeIndex, -3);
    EXPECT_EQ(clamped.m_options.complexity, 3);
    EXPECT_EQ(clamped.m_options.coefficientFrequency, 0);
    EXPECT_EQ(clamped.m_options.mustMultiply, 1);
    EXPECT_EQ(clamped.getRange(), 13);
    EXPECT_EQ(clamped.getExponentRange(), 4);
    // With the multiplying flag in place the version is 32 from the end, 4 + 7 * 4.
    bytes[bytes.size() - 32] = 3;
    MDivideRadicalsGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.rangeIndex, 2);

    // 8 sets type 1 and 9 sets type 0. 10 comes between them, while the type is 1, to show that it
    // changes nothing.
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

// Reads both tables from one step before the first entry to one step after the last. The expected
// exponents are a third of the size rounded down, but at least 4: size 14 gives 4, 20 gives 6 and
// 100 gives 33. Outside the table the pair is 13 and 4.
TEST(MDivideRadicalsGenerator, SizeTables)
{
    MDivideRadicalsGenerator set;
    const int sizes[] = {3, 4, 5, 6, 7, 8, 10, 12, 14, 20, 100};
    const int exponents[] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 6, 33};
    for (int index = -1; index <= 11; ++index) {
        SCOPED_TRACE(index);
        set.m_options.rangeIndex = index;
        // Brings the dialog's copy in line with the index just written before either getter is
        // asked.
        set.transferOptionsToDialog();
        const bool inside = index >= 0 && index <= 10;
        EXPECT_EQ(set.getRange(), inside ? sizes[index] : 13);
        EXPECT_EQ(set.getExponentRange(), inside ? exponents[index] : 4);
    }
}

// The answer is worth the quotient (in doubles at positive letters) and has no root in its denominator; a
// binomial shows two terms; choices are distinct.
TEST(MDivideRadicalsGenerator, Population)
{
    MDivideRadicalsGenerator set;
    // The rows take in the four complexities, with and without letters, and a size index of 42,
    // outside the table.
    const DivideRadicalsGeneratorOptions sets[] = {
        {0, 2, 0, 1, 0, 0, 0}, {1, 4, 0, 1, 0, 0, 1}, {1, 2, 1, 1, 0, 0, 1},  {0, 0, 0, 0, 0, 0, 1},
        {1, 0, 1, 2, 0, 0, 0}, {1, 3, 2, 1, 0, 0, 0}, {0, 2, 3, 2, 0, 0, 0},  {1, 2, 0, 1, 1, 0, 0},
        {1, 4, 1, 1, 1, 1, 1}, {0, 6, 0, 2, 1, 1, 1}, {1, 42, 0, 1, 0, 0, 1}, {1, 8, 1, 0, 0, 0, 0},
    };
    for (const DivideRadicalsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 25; ++seed) {
            // Complexity is below 5, so rows that differ in index or complexity get different
            // offsets: at seed 1, index 2 gives 47 with complexity 0 and 48 with complexity 1.
            const unsigned s = seed * 37 + unsigned(options.rangeIndex * 5 + options.complexity);
            vnSrand(s);
            SCOPED_TRACE(testing::Message()
                         << "seed " << s << " index " << options.rangeIndex << " complexity "
                         << options.complexity << " coefficients " << options.coefficientFrequency
                         << " variables " << options.useVariables << " abs " << options.useAbsoluteValue
                         << " multiply " << options.mustMultiply);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 450);
            EXPECT_EQ(q->getType(), options.questionType ? 8 : 9);
            EXPECT_EQ(q->m_directions, CString("Simplify: "));
            EXPECT_EQ(set.m_directions, CString("Simplify."));
            MExpression problem;
            MExpression answer;
            // Fills problem and answer, which the checks below read.
            expectRadicalAnswerMatches(*q, problem, answer);
            // Root 6 over 3 passes; root 2 over root 3, worth the same, would not, as its
            // denominator still holds a root.
            EXPECT_FALSE(answerDenominator(answer).containsType(ETROOT)) << radicalText(answer);
            // Absolute value bars may appear only where the option asks for them.
            if (!options.useAbsoluteValue) {
                EXPECT_FALSE(answer.containsType(ETABS)) << radicalText(answer);
            }
            MExpression top;
            MExpression bottom;
            // The problem itself must be a quotient, or top and bottom would not hold its parts
            // and the checks on them would mean nothing.
            ASSERT_TRUE(problem.getNumerator(top));
            ASSERT_TRUE(problem.getDenominator(bottom));
            // A binomial stays two terms after simplifying.
            simplifyRadicalAnswer(top, options.useAbsoluteValue);
            simplifyRadicalAnswer(bottom, options.useAbsoluteValue);
            // Complexities 1 and 3 have a binomial above, 2 and 3 have one below. Root 2 + root 8
            // would fail, since it simplifies to 3 root 2, a single term.
            if (options.complexity == 1 || options.complexity == 3) {
                EXPECT_EQ(top.getType(), ETSUM) << radicalText(top);
            }
            if (options.complexity >= 2) {
                EXPECT_EQ(bottom.getType(), ETSUM) << radicalText(bottom);
            }
            // With multiplying required a monomial quotient keeps a root over a whole number.
            if (options.mustMultiply && options.complexity == 0 && !options.useVariables) {
                // Root 8 over root 2 would fail here: it is 2, with no root left.
                EXPECT_TRUE(answer.containsType(ETROOT)) << radicalText(answer);
            }
            expectFiveDistinctChoices(*q);
        }
    }
}

// Wrong quotients are refused by the form and the numbers their parts tell before they are simplified, so
// what is told must be what the simplified quotient shows: for each problem's own quotient and for the
// numerator of one problem over the denominator of another, as a misread makes them. Without letters every
// quotient is told, or nothing would be spared.
TEST(MDivideRadicalsGenerator, WhatThePartsTellIsWhatTheSimplifiedQuotientShows)
{
    // The name goes into the trace, so that a failure tells which options it came from.
    struct Row
    {
        const char* name;
        DivideRadicalsGeneratorOptions options;
    };
    // Binomials over binomials come at size indexes 0, 2, 4, 10 and 42, the last outside the
    // table. The two rows with letters are the ones allowed to leave a quotient untold.
    const Row rows[] = {
        {"monomials", {0, 2, 0, 1, 0, 0, 0}},
        {"monomials multiplied", {0, 4, 0, 2, 0, 0, 1}},
        {"binomial over monomial", {0, 2, 1, 1, 0, 0, 1}},
        {"monomial over binomial", {0, 3, 2, 1, 0, 0, 0}},
        {"binomials", {0, 2, 3, 1, 0, 0, 0}},
        {"binomials smallest", {0, 0, 3, 0, 0, 0, 0}},
        {"binomials largest", {0, 10, 3, 2, 0, 0, 0}},
        {"binomials outside the table", {0, 42, 3, 1, 0, 0, 0}},
        {"binomials with letters", {0, 4, 3, 1, 1, 1, 0}},
        {"monomials with letters", {0, 4, 0, 1, 1, 0, 1}},
    };
    MDivideRadicalsGenerator set;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // Counted for each row anew: 40 seeds with four quotients each make 160.
        int quotients = 0;
        int told = 0;
        for (unsigned n = 0; n < 40; ++n) {
            // The row plays no part in the seed, so each row starts from the same 40 seeds.
            const unsigned seed = keyTrickSeed(n, 159);
            vnSrand(seed);
            SCOPED_TRACE(testing::Message() << "seed " << seed);
            // The first index is the problem, the second its part: 0 the numerator, 1 the
            // denominator. Both problems follow from one seeding, so the second is drawn from
            // where the first left the random numbers.
            MExpression parts[2][2];
            for (auto& part : parts) {
                MExpression problem;
                MExpression answer;
                int ids[6];
                // Only the numerator and the denominator are kept; problem, answer and ids are
                // places the call needs and nothing reads them afterwards.
                ASSERT_TRUE(set.createProblem(part[0], part[1], problem, answer, ids, 1, false));
            }
            // {0, 0} and {1, 1} are the problems' own quotients; {0, 1} and {1, 0} cross the
            // numerator of one with the denominator of the other.
            for (const auto& [top, bottom] : {std::pair{0, 0}, {1, 1}, {0, 1}, {1, 0}}) {
                const MExpression& numerator = parts[top][0];
                const MExpression& denominator = parts[bottom][1];
                ++quotients;
                // Given the two parts alone, before they are divided. An empty result means
                // nothing is told, and that quotient is then left out of the comparison.
                const std::optional<MDivideRadicalsGenerator::ToldQuotient> quotientTold =
                    MDivideRadicalsGenerator::toldQuotient(numerator, denominator);
                if (!quotientTold)
                    continue;
                ++told;
                // The long way to the same facts: divide, simplify in place, then read the form
                // and the numbers off the list as it would be shown.
                MExpression quotient = numerator / denominator;
                simplifyRadicalAnswer(quotient, row.options.useAbsoluteValue);
                const MMathList shown = expressionList(quotient);
                SCOPED_TRACE(radicalText(numerator) + " over " + radicalText(denominator) + " is " +
                             radicalText(quotient));
                EXPECT_EQ(quotientTold->form, choiceTermsAndRadicals(shown));
                // Sorting makes the order of the numbers irrelevant, but repeats still count: 2,
                // 2, 3 differs from 2, 3. The numbers are compared exactly, without a tolerance.
                std::vector<double> numbers = quotientTold->numbers;
                std::vector<double> shownNumbers = numbersShownIn(shown);
                std::sort(numbers.begin(), numbers.end());
                std::sort(shownNumbers.begin(), shownNumbers.end());
                EXPECT_EQ(numbers, shownNumbers);
                // toldAlike must also find the told quotient and its own simplified form alike.
                EXPECT_TRUE(MDivideRadicalsGenerator::toldAlike(quotientTold, shown));
            }
        }
        // Without letters all 160 have to be told, which also keeps a row from passing because its
        // quotients were skipped. The rows with letters have no such floor.
        if (!row.options.useVariables) {
            EXPECT_EQ(told, quotients);
        }
    }
}

// With multiplying required, sqrt 2 over sqrt 3 becomes sqrt 6 over 3.
TEST(MDivideRadicalsGenerator, MustMultiplyExample)
{
    MDivideRadicalsGenerator set;
    set.m_options = DivideRadicalsGeneratorOptions{0, 2, 0, 0, 0, 0, 1};
    set.transferOptionsToDialog();
    bool seen = false;
    // The wanted problem is drawn at random, so seeds are tried until it turns up. The limit of
    // 3000 ends the search, and the last check fails if it was not found.
    for (unsigned seed = 1; seed <= 3000 && !seen; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        // These ID numbers are the radicands times 100000: 200000 above and 300000 below mark root
        // 2 over root 3.
        if (q->getID()[1] != 200000 || q->getID()[3] != 300000)
            continue;
        seen = true;
        MMathList answer;
        q->getAnswer(answer);
        // Multiplying above and below by root 3 gives root 6 over 3. The text puts the root's
        // index first, so root(2, 6) is the square root of 6.
        EXPECT_EQ(listText(answer), QString("root(2, 6) / 3"));
    }
    EXPECT_TRUE(seen);
}

// Goes through the presets on one dialog, then checks that the dialog keeps a complexity it has no
// button for, then looks at the form itself.
TEST(MDivideRadicalsOptions, RangeLabelPresetsAndStoredComplexity)
{
    MDivideRadicalsGenerator set;
    MDivideRadicalsOptions* dialog = set.getDialog();
    ASSERT_NE(dialog, nullptr);
    // Set to 13 here and read again after each click, as no preset may change the quantity.
    dialog->m_quantity = 13;
    dialog->openHeadless();
    auto* label = dialog->findChild<QLabel*>("rangeLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString("\u00B15"));

    // The labels are the sizes for the expected indexes: index 2 gives 5 and index 4 gives 7.
    const struct
    {
        const char* name;
        void (MDivideRadicalsOptions::*click)();
        DivideRadicalsGeneratorOptions expected;
        const char* label;
    } rows[] = {
        {"easy", &MDivideRadicalsOptions::onEasyClicked, {0, 2, 0, 1, 0, 0, 0}, "\u00B15"},
        {"medium", &MDivideRadicalsOptions::onMediumClicked, {0, 4, 0, 1, 0, 0, 1}, "\u00B17"},
        {"hard", &MDivideRadicalsOptions::onHardClicked, {0, 2, 1, 1, 0, 0, 1}, "\u00B15"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Switched on before each click, so that the 0 found afterwards was set by the preset.
        dialog->m_options.useAbsoluteValue = 1;
        (dialog->*row.click)();
        const DivideRadicalsGeneratorOptions o = dialog->options();
        EXPECT_EQ(o.questionType, 0);
        EXPECT_EQ(o.rangeIndex, row.expected.rangeIndex);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(o.coefficientFrequency, row.expected.coefficientFrequency);
        EXPECT_EQ(o.useVariables, 0);
        EXPECT_EQ(o.useAbsoluteValue, 0);
        EXPECT_EQ(o.mustMultiply, row.expected.mustMultiply);
        EXPECT_EQ(dialog->m_quantity, 13);
        EXPECT_EQ(label->text(), QString::fromUtf8(row.label));
        // The check box is read as well as the options, since a preset has to change both.
        auto* must = dialog->findChild<QCheckBox*>("IDC_MUSTMULT");
        ASSERT_NE(must, nullptr);
        EXPECT_EQ(must->isChecked(), row.expected.mustMultiply == 1);
    }

    // The form has buttons for complexities 0 and 1 only. With 2 or 3 stored neither is checked,
    // and passing through the dialog must bring the stored value back and not turn it into 0 or 1.
    for (int stored : {2, 3}) {
        SCOPED_TRACE(stored);
        set.m_options.complexity = stored;
        set.transferOptionsToDialog();
        // UpdateData(false) carries values from the dialog's members to its controls, so the
        // buttons are read after it.
        dialog->UpdateData(false);
        EXPECT_FALSE(dialog->findChild<QRadioButton*>("IDC_MONOMIALMONOMIAL")->isChecked());
        EXPECT_FALSE(dialog->findChild<QRadioButton*>("IDC_BINOMIALMONOMIAL")->isChecked());
        // The way back to the set: the dialog is told of a change first, then its options are
        // copied to the generator, where the complexity is read.
        dialog->optionsChanged();
        set.transferOptionsToGenerator();
        EXPECT_EQ(set.m_options.complexity, stored);
    }

    auto* slider = dialog->findChild<QSlider*>("numRange");
    ASSERT_NE(slider, nullptr);
    // 10 is the last index of the eleven sizes; a longer table needs a longer slider.
    EXPECT_EQ(slider->maximum(), 10);
    for (const char* name :
         {"groupBox_Options", "label_5", "rangeLabel", "numRange", "groupBox_Radicals_have_coefficients",
          "IDC_NEVER", "IDC_SOMETIMES", "IDC_ALWAYS", "IDC_MUSTMULT", "groupBox_Complexity",
          "IDC_MONOMIALMONOMIAL", "IDC_BINOMIALMONOMIAL", "directions", "preview"})
        EXPECT_NE(dialog->vnNode(name), nullptr) << name;

    EXPECT_TRUE(dialog->grab().save(artefactPath("divide-radicals-options.png")));
    // A bare dialog with the form alone, so the size and texts read here are those laid down in
    // the form and not ones the options class set.
    QDialog plain;
    Ui_MDivideRadicalsOptions ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.size(), QSize(844, 487));
    EXPECT_EQ(plain.windowTitle(), QString("Dividing Radical Expressions"));
    EXPECT_EQ(ui.IDC_MUSTMULT->text(), QString("Rationalizing requires multiplying"));
}

namespace {

// The one shown choice that holds the most of the numbers the question shows, or -1 where two hold as many.
int choiceHoldingMostGivenNumbers(const KeyTrickChoices& read, const MExpQuestion& q)
{
    const std::vector<double> given = givenNumbersShown(q);
    int best = -1;
    // Starts below any count, so that a first choice holding none of the numbers still becomes the
    // best so far.
    int bestHeld = -1;
    bool tied = false;
    for (size_t i = 0; i < read.texts.size(); ++i) {
        int held = 0;
        // The sign of a choice's number is dropped, so -6 counts for a given 6, and a number
        // written twice in the choice counts twice.
        for (const double n : vn::shown::numbersInText(read.texts[i]))
            held += std::any_of(given.begin(), given.end(),
                                [n](double g) { return std::fabs(std::fabs(n) - g) < 1e-9; });
        // Must run before bestHeld is raised, as it compares with the best so far. An equal count
        // makes a tie, a lower one keeps it and a higher one clears it: counts 2, 3, 3, 1 end tied
        // and give -1, while 2, 2, 3 give the third choice.
        tied = held == bestHeld || (tied && held < bestHeld);
        if (held > bestHeld) {
            best = int(i);
            bestHeld = held;
        }
    }
    return tied ? -1 : best;
}

} // namespace

// The reciprocal of the quotient is a slip a student makes, but a quotient and its reciprocal are no
// likelier to be the key at the smaller end than at the larger; and the wrong quotients hold as many of the
// question's numbers as the key does, whichever part the key shows them from, so the one choice holding the
// most of them is the key no more often than a blind pick finds it.
TEST(MDivideRadicalsGenerator, NoReadingOfTheChoicesGivesTheKeyAway)
{
    MDivideRadicalsGenerator set;
    // Root 6 over 3 and root 6 over 2 are such a pair: their product is 6 over 6, which is 1. The
    // tolerance takes up the rounding of the doubles.
    const auto reciprocals = [](double a, double b) { return std::fabs(a * b - 1) < 1e-9; };
    const KeyTrick holdsMostGivenNumbers = choiceHoldingMostGivenNumbers;
    // Complexity and rationalising by multiplying.
    KeyTrickTally mostGiven;
    const int kinds[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0}};
    for (const auto& kind : kinds) {
        const int complexity = kind[0];
        SCOPED_TRACE(testing::Message() << "complexity " << complexity << ", multiplying " << kind[1]);
        set.m_options = DivideRadicalsGeneratorOptions{1, 2, complexity, 1, 0, 0, kind[1]};
        set.transferOptionsToDialog();
        // The third argument differs for each kind, as complexity stays below 4: complexity 1 with
        // multiplying gives 1 + 4 = 5. The tallies are read in the order the tricks are listed.
        const std::vector<KeyTrickTally> tallies =
            playKeyTricks(set, 200, unsigned(complexity + 4 * kind[1]),
                          {[&](const KeyTrickChoices& read, const MExpQuestion&) {
                               return memberOfTheOnePair(read, reciprocals, false);
                           },
                           [&](const KeyTrickChoices& read, const MExpQuestion&) {
                               return memberOfTheOnePair(read, reciprocals, true);
                           },
                           holdsMostGivenNumbers});
        // The two pair tricks are judged for each kind, so that a lean in one kind cannot be
        // evened out by another.
        EXPECT_FALSE(keyTrickBeatsChance(tallies[0])) << "the smaller: " << keyTrickReport(tallies[0]);
        EXPECT_FALSE(keyTrickBeatsChance(tallies[1])) << "the larger: " << keyTrickReport(tallies[1]);
        // The third trick is judged once over the six kinds, so its counts are only added up here.
        mostGiven.picks += tallies[2].picks;
        mostGiven.hits += tallies[2].hits;
        mostGiven.blind += tallies[2].blind;
    }
    EXPECT_FALSE(keyTrickBeatsChance(mostGiven)) << "most given numbers: " << keyTrickReport(mostGiven);
}

TEST(MDivideRadicalsGenerator, SampleSheets)
{
    // Takes in complexities 2 and 3 as well, which the dialog's buttons cannot choose.
    const DivideRadicalsGeneratorOptions kinds[] = {
        {0, 2, 0, 1, 0, 0, 0}, {1, 4, 0, 1, 0, 0, 1}, {1, 2, 1, 1, 0, 0, 1},
        {0, 3, 2, 1, 0, 0, 0}, {1, 2, 3, 1, 0, 0, 0}, {0, 2, 0, 1, 1, 1, 0},
    };
    int sheet = 0;
    for (const DivideRadicalsGeneratorOptions& options : kinds) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* set = new MDivideRadicalsGenerator;
            set->m_options = options;
            set->setType(options.questionType ? 8 : 9);
            set->m_answersShown = shown;
            // The two sheets of a kind share its number: divide-radicals-0 and
            // divide-radicals-0-key.
            const QString name = QStringLiteral("divide-radicals-%1%2").arg(sheet).arg(shown ? "-key" : "");
            EXPECT_FALSE(renderTopicSampleSheet(set, 12, 71, name).isNull());
        }
        ++sheet;
    }
}

// The set and its copy get the same seeds and must give the same question IDs. Letters and
// multiplying are switched on, so those options have to reach the copy too.
TEST(MDivideRadicalsGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MDivideRadicalsGenerator set;
    set.m_options = DivideRadicalsGeneratorOptions{1, 2, 1, 1, 1, 0, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MDivideRadicalsGenerator> copy(static_cast<MDivideRadicalsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
}

// A binomial read with the other sign between its terms is a wrong quotient holding as many of the
// question's numbers as the key, so among the shown choices of binomials over monomials and monomials over
// binomials, with letters or without, the one choice holding the most of them is no likelier the key than a
// blind pick.
TEST(MDivideRadicalsGenerator, TheKeyIsNotTheOneChoiceHoldingTheMostGivenNumbers)
{
    MDivideRadicalsGenerator set;
    // Eight kinds of 150 questions are added up before judging, as a small lean is easier to tell
    // from chance over 1200 questions than over 150.
    KeyTrickTally pooled;
    for (const int letters : {0, 1}) {
        for (const int complexity : {1, 2}) {
            for (const int multiplying : {0, 1}) {
                set.m_options = DivideRadicalsGeneratorOptions{1, 2, complexity, 1, letters, 0, multiplying};
                set.transferOptionsToDialog();
                // The third argument is different for each of the eight kinds, from 1 up to 2 + 4
                // + 8 = 14. One trick is played, so its tally is the one at [0].
                const KeyTrickTally tally =
                    playKeyTricks(set, 150, unsigned(complexity + 4 * multiplying + 8 * letters),
                                  {choiceHoldingMostGivenNumbers}, true)[0];
                pooled.picks += tally.picks;
                pooled.hits += tally.hits;
                pooled.blind += tally.blind;
            }
        }
    }
    EXPECT_FALSE(keyTrickBeatsChance(pooled)) << keyTrickReport(pooled);
}

// A binomial's quotient and the same with the other sign between its terms are alike at every place but
// one: where that pair always held the key, the one choice holding at every place what most choices hold
// there was the key in about 70 % of the questions of binomials over monomials.
TEST(MDivideRadicalsGenerator, TheSignSlipsPairHoldsTheKeyAsOftenAsAnyTwoMembers)
{
    MDivideRadicalsGenerator set;
    // Each complexity is judged by itself and not pooled, so a lean in binomials over monomials
    // cannot hide behind the other kind.
    for (const int complexity : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "complexity " << complexity);
        set.m_options = DivideRadicalsGeneratorOptions{1, 2, complexity, 1, 0, 0, 0};
        set.transferOptionsToDialog();
        // Passes 41 and 42, numbers the other tests of this set do not use.
        const KeyTrickTally tally = playKeyTricks(set, 150, unsigned(40 + complexity),
                                                  {[](const KeyTrickChoices& read, const MExpQuestion&) {
                                                      return choiceHoldingTheMajority(read.texts, true);
                                                  }},
                                                  true)[0];
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
    }
}
