/*
 * Checks the radical-simplification generator from its saved record through the questions it makes
 * to its options dialog and printed sheets. The tests that draw questions directly share one path:
 * assign m_options, call transferOptionsToDialog, seed with vnSrand, then call generate, so a
 * failure can be replayed from the seed in its trace. Questions are judged by number: problem,
 * answer and wrong choices are evaluated at the same letter values and compared within a
 * tolerance. Other tests look at the printed text or the form of the choices, because a choice
 * with a wrong value can still give the answer away by how it looks. Counters in those tests keep
 * a check from passing merely because its case never came up.
 */
#include "topics/algebra-review/MSimplifyRadicalGenerator.h"
#include "topics/algebra-review/MSimplifyRadicalOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "math/engine/MExpression.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MSimplifyRadicalOptions.h"

#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <cmath>
#include <memory>
#include <set>

namespace {

using SimplifyRadicalGeneratorOptions = MSimplifyRadicalGenerator::Options;

// Accepts only a list of exactly one object that holds something; on false, out keeps whatever it
// had, so callers must test the result before using it.
bool listExpression(const MMathList& list, MExpression& out)
{
    if (list.count() != 1 || !list[0] || !list[0]->getObject())
        return false;
    out = *static_cast<const MExpression*>(list[0]->getObject());
    return true;
}

// The value with every letter set to a positive value of its own.
bool valueAt(MExpression e, double& out)
{
    // The expression comes in by value, so these substitutions leave the caller's copy with its
    // letters. Each lowercase letter gets a different number, a = 0.55 and x = 0.55 + 0.137 * 23 =
    // 3.701, so an answer that swaps two letters does not evaluate to the same value by accident.
    // Positive values matter because √(x²) equals x only when x is not negative; an answer written
    // without bars could otherwise look wrong.
    const CString letters = e.getVars(1, 0);
    for (int i = 0; i < letters.GetLength(); ++i)
        e.substitute(letters[i], MExpression(0.55 + 0.137 * (letters[i] - 'a')), 0);
    return e.evaluateAt(0.0, out, 0);
}

// The whole number under the root with every letter set to 1; 1 without a root.
long numberUnderRoot(const MExpression& e)
{
    MExpression root;
    // A whole answer has no root to inspect, and returning 1 lets it pass squareFree.
    if (!e.findFunction(ETROOT, root, 0))
        return 1;
    MExpression radicand = root.getChild(1);
    const CString letters = radicand.getVars(1, 0);
    // With every letter at 1 only the numeric factor is left: 6xy under the root gives 6. Powers
    // of letters therefore play no part in the square check.
    for (int i = 0; i < letters.GetLength(); ++i)
        radicand.substitute(letters[i], MExpression(1L), 0);
    double v = 0;
    // EXPECT_TRUE rather than ASSERT_TRUE, since the ASSERT macros return without a value and
    // cannot be used in a function that returns long.
    EXPECT_TRUE(radicand.evaluateAt(0.0, v, 0));
    return std::lround(v);
}

// Tries each k whose square still fits in n. For 18, k = 2 leaves remainder 2 but k = 3 divides by
// 9, so the result is false; for 6 only k = 2 is tried and the result is true. Below 4 the loop
// never runs, so 1, 2 and 3 pass.
bool squareFree(long n)
{
    for (long k = 2; k * k <= n; ++k) {
        if (n % (k * k) == 0)
            return false;
    }
    return true;
}

} // namespace

TEST(MSimplifyRadicalGenerator, RecordDefaultsAndTypeSwitch)
{
    MSimplifyRadicalGenerator set;
    // Pins the stored layout: the last 28 bytes are seven four-byte little-endian integers, a
    // version of 1 followed by the six options, all zero but the size index of 5. A change in
    // order, width or default breaks this string.
    EXPECT_EQ(trailingArchiveBytes(set, 28).toHex(),
              "01000000000000000000000005000000000000000000000000000000");
    EXPECT_EQ(set.m_directions, CString("Simplify."));
    EXPECT_EQ(set.getDescription(), CString("Simplifying Radicals"));
    EXPECT_EQ(set.m_spaceTrailing, 680);
    // The class must be registered under this exact name and be creatable from its record alone,
    // without the caller knowing the type.
    CRuntimeClass* record = globalObjectMapLookup("MSimplifyRadicalGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), "CObject");
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MSimplifyRadicalGenerator*>(made.get()), nullptr);

    // Out-of-range values are brought in, except the size index, which keeps meaning 13.
    set.m_options = SimplifyRadicalGeneratorOptions{1, 7, 42, 1, -3, 1};
    QByteArray bytes;
    {
        // The inner block ends the archive's life before the bytes are read back or changed.
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MSimplifyRadicalGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    // After the round trip the variable count 7 has become 3 and the flag -3 has become 0, while
    // the size index 42 (2a) is kept as it was.
    EXPECT_EQ(trailingArchiveBytes(copy, 24).toHex(), "0100000003000000"
                                                      "2a000000010000000000000001000000");
    EXPECT_EQ(copy.getRange(), 13);
    EXPECT_EQ(copy.getFallbackRange(), 13);
    ASSERT_NE(copy.getDialog(), nullptr);
    EXPECT_EQ(copy.getDialog()->m_options.numVariables, 3);

    // The version is the first of the last seven integers, so its low byte lies 28 from the end.
    // Raising it from 1 to 2 makes the record look newer than the reader knows.
    bytes[bytes.size() - 28] = 2;
    MSimplifyRadicalGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The size index still at its default of 5, not the 42 in the bytes, shows that the refusal
    // comes before the options are taken over.
    EXPECT_EQ(refused.m_options.rangeIndex, 5);

    // Type 8 selects question type 1 and type 9 selects 0; another number, here 3, leaves the
    // current choice alone.
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(3);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

TEST(MSimplifyRadicalGenerator, SizeTables)
{
    MSimplifyRadicalGenerator set;
    const int sizes[] = {4, 5, 6, 7, 8, 10, 12, 15, 25, 50, 100};
    // Runs two steps past each end of the table, so both negative and too large indexes are seen
    // to give 13.
    for (int index = -2; index <= 12; ++index) {
        SCOPED_TRACE(index);
        set.m_options.rangeIndex = index;
        set.transferOptionsToDialog();
        const bool inside = index >= 0 && index <= 10;
        EXPECT_EQ(set.getRange(), inside ? sizes[index] : 13);
        // The fallback differs from the plain range at index 0 alone, where it is 5 instead of 4.
        EXPECT_EQ(set.getFallbackRange(), index == 0 ? 5 : inside ? sizes[index] : 13);
    }
}

// Each answer is worth the problem at positive values of its letters and keeps no square under its root;
// wrong answers differ from it and from each other.
TEST(MSimplifyRadicalGenerator, Population)
{
    MSimplifyRadicalGenerator set;
    const SimplifyRadicalGeneratorOptions sets[] = {
        {0, 0, 5, 0, 0, 0}, {1, 0, 3, 1, 0, 0}, {1, 1, 7, 1, 1, 0},  {0, 2, 5, 1, 0, 1},
        {1, 3, 8, 0, 1, 1}, {1, 0, 0, 0, 1, 0}, {0, 2, 10, 1, 1, 0}, {1, 0, 99, 1, 0, 0},
    };
    for (const SimplifyRadicalGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 25; ++seed) {
            // The seed must be set before generate, which draws its numbers from it; seed 3 with
            // index 5 gives 98.
            vnSrand(seed * 31 + unsigned(options.rangeIndex));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " vars " << options.numVariables << " index "
                         << options.rangeIndex << " abs " << options.useAbsoluteValue);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(q->getID()[0], 447);
            EXPECT_EQ(q->getSpaceTrailing(), 680);
            EXPECT_EQ(q->m_directions, CString("Simplify: "));
            // The longer directions need both the option and at least one letter: without letters
            // there is nothing whose sign is unknown.
            const bool absText = options.useAbsoluteValue && options.numVariables > 0;
            EXPECT_EQ(set.m_directions,
                      CString(absText ? "Simplify.  Use absolute value signs when necessary." : "Simplify."));
            MExpression problem;
            ASSERT_TRUE(listExpression(q->getQuestion(), problem));
            MMathList answerList;
            q->getAnswer(answerList);
            MExpression answer;
            ASSERT_TRUE(listExpression(answerList, answer));
            double p = 0;
            double a = 0;
            ASSERT_TRUE(valueAt(problem, p));
            ASSERT_TRUE(valueAt(answer, a));
            // The tolerance is relative above 1 and absolute below it: a value of 200 may be off
            // by 0.0002, a value of 0.3 by 0.000001.
            EXPECT_NEAR(a, p, 1e-6 * std::max(1.0, std::fabs(p))) << QString(answer.print()).toStdString();
            EXPECT_TRUE(squareFree(numberUnderRoot(answer))) << QString(answer.print()).toStdString();
            // Checked in one direction only: with the option on, an answer may still need no bars.
            if (!options.useAbsoluteValue) {
                EXPECT_FALSE(answer.containsType(ETABS));
            }
            if (options.rangeIndex == 0 && options.numVariables == 0 && !options.haveCoefficients) {
                // The problem is then a bare root, so squaring its value gives back the number
                // under it. The permitted numbers are the products k * k * m with k and m from 2
                // to 4: 4 times 2, 3, 4 gives 8, 12, 16; 9 times them gives 18, 27, 36; 16 times
                // them gives 32, 48, 64.
                const long n = std::lround(p * p);
                EXPECT_TRUE((std::set<long>{8, 12, 16, 18, 27, 32, 36, 48, 64}).count(n)) << n;
            }
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            // A wrong choice of the answer's value (the question repeated, not yet simplified) is a second
            // right choice.
            for (size_t i = 0; i < choices.size(); ++i) {
                // Compares the choices as written; the value comparison below also catches two
                // different spellings of one number.
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
                MExpression wrong;
                double w = 0;
                // A choice that is not a single expression, or has no value at these letters, is
                // left out of the value comparison.
                if (int(i) != q->getAnswerIndex() && listExpression(choices[i], wrong) && valueAt(wrong, w)) {
                    EXPECT_GT(std::fabs(w - a), 1e-6 * std::max(1.0, std::fabs(a)))
                        << QString(choices[i].print()).toStdString() << " beside "
                        << QString(answer.print()).toStdString();
                }
            }
        }
    }
}

// A reader who knows no mathematics picks the one choice without a radical: a whole answer has a whole
// wrong choice beside it. The question repeated is the answer's value, a second right choice, so it is shown
// only where it is the answer, a radical already in simplest form.
TEST(MSimplifyRadicalGenerator, NoChoiceStandsOutByItsForm)
{
    MSimplifyRadicalGenerator set;
    const SimplifyRadicalGeneratorOptions sets[] = {
        {1, 0, 7, 0, 1, 0}, {1, 0, 5, 1, 1, 0}, {1, 1, 7, 0, 1, 0}};
    for (const SimplifyRadicalGeneratorOptions& options : sets) {
        SCOPED_TRACE(testing::Message()
                     << "vars " << options.numVariables << " coefficients " << options.haveCoefficients);
        set.m_options = options;
        set.transferOptionsToDialog();
        int answerRepeats = 0;
        int wrongRepeats = 0;
        int wholeAnswers = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            vnSrand(seed * 97);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const CString asked = q->getQuestion().print();
            const auto choices = shownChoices(*q, q->getNumChoices());
            bool wholeWrong = false;
            for (int i = 0; i < int(choices.size()); ++i) {
                // Compares printed text, not value, because the simplified answer always has the
                // question's value and only the wording tells a repeat from a simplification.
                const bool repeats = choices[size_t(i)].print() == asked;
                (i == q->getAnswerIndex() ? answerRepeats : wrongRepeats) += repeats ? 1 : 0;
                MExpression e;
                // Once one wrong choice without a root is found, the flag stays set for the rest
                // of the question.
                wholeWrong = wholeWrong || (i != q->getAnswerIndex() &&
                                            listExpression(choices[size_t(i)], e) && !e.containsRoot());
            }
            MMathList answerList;
            q->getAnswer(answerList);
            MExpression answer;
            ASSERT_TRUE(listExpression(answerList, answer));
            if (!answer.containsRoot()) {
                ++wholeAnswers;
                EXPECT_TRUE(wholeWrong) << "seed " << seed << ": " << QString(asked).toStdString();
            }
        }
        // These two minimums show that whole answers and repeated questions really occur among the
        // 300 seeds; without them the checks on such questions could pass with nothing tested.
        EXPECT_GT(wholeAnswers, 10);
        EXPECT_GT(answerRepeats, 10);
        EXPECT_EQ(wrongRepeats, 0);
    }
}

// Where the question is already in simplest form, its wrong choices are plain radicals as well: the key is
// not the one choice without a factor outside its root, which the shortest text would find.
TEST(MSimplifyRadicalGenerator, AnAnswerRepeatingTheQuestionHasPlainRadicalsBesideIt)
{
    MSimplifyRadicalGenerator set;
    const SimplifyRadicalGeneratorOptions sets[] = {{1, 1, 7, 0, 1, 0}, {1, 2, 8, 0, 1, 0}};
    for (const SimplifyRadicalGeneratorOptions& options : sets) {
        SCOPED_TRACE(testing::Message() << "vars " << options.numVariables);
        set.m_options = options;
        set.transferOptionsToDialog();
        int plainQuestions = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            vnSrand(seed * 53);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const QString asked = QString(q->getQuestion().print()).trimmed();
            const auto choices = shownChoices(*q, q->getNumChoices());
            const int key = q->getAnswerIndex();
            // The order of the tests matters: a negative key must be ruled out before it indexes
            // choices, and an empty text before asked[0] is read below. Questions whose answer
            // differs from the question are skipped.
            if (key < 0 || QString(choices[size_t(key)].print()).trimmed() != asked || asked.isEmpty())
                continue;
            ++plainQuestions;
            for (int i = 0; i < int(choices.size()); ++i) {
                const QString text = QString(choices[size_t(i)].print()).trimmed();
                // The first printed character stands for the form: if the question starts with a
                // root sign, a choice such as 2√3 starts with a digit and fails.
                EXPECT_TRUE(text.startsWith(asked[0]))
                    << "seed " << seed << ": " << text.toStdString() << " beside " << asked.toStdString();
            }
        }
        EXPECT_GT(plainQuestions, 5);
    }
}

// With absolute value signs a wrong answer is still written simplified: never as the absolute value of a
// negative expression (|-18√x|) beside an answer without outer bars.
TEST(MSimplifyRadicalGenerator, WrongChoicesHoldNoAbsoluteValueOfANegative)
{
    MSimplifyRadicalGenerator set;
    const SimplifyRadicalGeneratorOptions sets[] = {
        {1, 1, 9, 1, 1, 1}, {1, 2, 9, 1, 0, 1}, {1, 3, 10, 1, 1, 1}};
    // Matches a bar followed by optional spaces and then either the keyboard hyphen or the Unicode
    // minus sign U+2212, since either may appear in printed text.
    static const QRegularExpression negativeInBars(QStringLiteral("\\|\\s*[-\\x{2212}]"));
    for (const SimplifyRadicalGeneratorOptions& options : sets) {
        SCOPED_TRACE(testing::Message() << "vars " << options.numVariables);
        set.m_options = options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 60; ++seed) {
            vnSrand(seed * 131);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
                const QString text = QString(choice.print());
                EXPECT_FALSE(negativeInBars.match(text).hasMatch())
                    << "seed " << seed << ": " << text.toStdString();
            }
        }
    }
}

TEST(MSimplifyRadicalOptions, RangeLabelPresetsAndForm)
{
    MSimplifyRadicalGenerator set;
    MSimplifyRadicalOptions* dialog = set.getDialog();
    ASSERT_NE(dialog, nullptr);
    // A value the presets must not touch; it is compared again after each click.
    dialog->m_quantity = 9;
    set.setType(8);
    dialog->openHeadless();
    auto* label = dialog->findChild<QLabel*>("rangeLabel");
    ASSERT_NE(label, nullptr);
    // The default index 5 shows as its size, 10, and not as the index.
    EXPECT_EQ(label->text(), QString("10"));

    // Each row pairs a click handler with the record it must leave and the label for its index: 3
    // shows 7, 5 shows 10 and 7 shows 15.
    const struct
    {
        const char* name;
        void (MSimplifyRadicalOptions::*click)();
        SimplifyRadicalGeneratorOptions expected;
        const char* label;
    } rows[] = {
        {"easy", &MSimplifyRadicalOptions::onEasyClicked, {1, 0, 3, 0, 0, 0}, "7"},
        {"medium", &MSimplifyRadicalOptions::onMediumClicked, {1, 0, 5, 1, 0, 0}, "10"},
        {"hard", &MSimplifyRadicalOptions::onHardClicked, {1, 0, 7, 1, 1, 1}, "15"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set to 2 before each click so that the 0 expected afterwards proves the preset resets
        // it, rather than finding it already 0.
        dialog->m_options.numVariables = 2;
        (dialog->*row.click)();
        const SimplifyRadicalGeneratorOptions o = dialog->options();
        EXPECT_EQ(o.questionType, row.expected.questionType);
        EXPECT_EQ(o.numVariables, 0);
        EXPECT_EQ(o.rangeIndex, row.expected.rangeIndex);
        EXPECT_EQ(o.haveCoefficients, row.expected.haveCoefficients);
        EXPECT_EQ(o.includeUnsimplified, row.expected.includeUnsimplified);
        EXPECT_EQ(o.useAbsoluteValue, row.expected.useAbsoluteValue);
        EXPECT_EQ(dialog->m_quantity, 9);
        EXPECT_EQ(label->text(), QString(row.label));
    }
    auto* slider = dialog->findChild<QSlider*>("numRange");
    ASSERT_NE(slider, nullptr);
    // The slider's top must equal the last index of the size table, so no position falls through
    // to 13.
    EXPECT_EQ(slider->maximum(), 10);
    for (const char* name : {"groupBox_Options", "label_2", "rangeLabel", "numRange", "IDC_HAVECOEF",
                             "IDC_UNSIMPLIFIED", "directions", "freeResponse", "multipleChoice"})
        EXPECT_NE(dialog->vnNode(name), nullptr) << name;

    EXPECT_TRUE(dialog->grab().save(artefactPath("simplify-radicals-options.png")));
    // Builds the form on a bare dialog, so the size and title checked here come from the form
    // itself and not from the options class.
    QDialog plain;
    Ui_MSimplifyRadicalOptions ui;
    ui.setupUi(&plain);
    EXPECT_EQ(plain.size(), QSize(844, 387));
    EXPECT_EQ(plain.windowTitle(), QString("Simplifying Radicals"));
}

TEST(MSimplifyRadicalGenerator, SampleSheets)
{
    const SimplifyRadicalGeneratorOptions kinds[] = {{0, 0, 5, 0, 0, 0}, {1, 2, 7, 1, 1, 1}};
    int sheet = 0;
    for (const SimplifyRadicalGeneratorOptions& options : kinds) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* set = new MSimplifyRadicalGenerator;
            set->m_options = options;
            // Turns the record's question type back into the type number setType expects, 8 for 1
            // and 9 for 0, so the call agrees with the options just assigned.
            set->setType(options.questionType ? 8 : 9);
            set->m_answersShown = shown;
            // Gives each sheet its own name: simplify-radicals-0, simplify-radicals-0-key,
            // simplify-radicals-1 and simplify-radicals-1-key.
            const QString name = QStringLiteral("simplify-radicals-%1%2").arg(sheet).arg(shown ? "-key" : "");
            EXPECT_FALSE(renderTopicSampleSheet(set, 12, 53, name).isNull());
        }
        ++sheet;
    }
}

TEST(MSimplifyRadicalGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MSimplifyRadicalGenerator set;
    set.m_options = SimplifyRadicalGeneratorOptions{1, 2, 7, 1, 1, 1};
    set.transferOptionsToDialog();
    // The options are set before copying and never assigned to the copy, so equal question ids
    // depend on the copy having carried them over.
    std::unique_ptr<MSimplifyRadicalGenerator> copy(
        static_cast<MSimplifyRadicalGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
}
