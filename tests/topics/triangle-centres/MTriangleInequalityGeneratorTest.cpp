/*
 * Checks the triangle inequality generator, which asks either whether three lengths make a
 * triangle (complexity 0) or between which bounds the third side lies (complexity 1). Fixed sides
 * are put straight into the generator to test formatAnswer, while other tests draw questions from
 * many seeds and recompute each answer from the numbers shown. Because a fair question must not be
 * guessable, several tests count over hundreds of questions how often the answer is "Yes", or the
 * widest range, and allow four standard deviations of chance. The rest covers archiving, the
 * dialog's presets, copying and sample sheets.
 */
#include "topics/triangle-centres/MTriangleInequalityGenerator.h"
#include "topics/triangle-centres/MTriangleInequalityOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MCompoundInequality.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using TriangleInequalityGeneratorOptions = MTriangleInequalityGenerator::Options;

// Builds the expected answer for one range, with x between the two ends and the same operator code
// on both sides. Sides 3 and 6, for instance, are compared with rangeList(3, 9).
MMathList rangeList(long lo, long hi)
{
    return MMathList(
        MMathObject(MCompoundInequality(MExpression(lo), 40, MExpression("x"), 40, MExpression(hi))));
}

// The side lengths a question shows, read back from its text.
std::vector<long> shownNumbers(const MExpQuestion& question)
{
    std::vector<long> out;
    // A text such as "3, 4, 5" gives 3, 4 and 5. A part that is not a number becomes 0, which the
    // checks on the smallest side in Population reject.
    for (const QString& part : listText(question.getQuestion()).split(',', Qt::SkipEmptyParts))
        out.push_back(part.trimmed().toLong());
    return out;
}

// The questions of 300 seeds at the catalogue's seed base moved on by `further`.
std::vector<std::unique_ptr<MExpQuestion>>
questionsAtSeedBase(MTriangleInequalityGenerator& set, const TriangleInequalityGeneratorOptions& options,
                    unsigned further, unsigned step)
{
    // These options stay in the set after the call, so a caller that goes on using it has to set
    // its own.
    set.m_options = options;
    set.transferOptionsToDialog();
    std::vector<std::unique_ptr<MExpQuestion>> out;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // The size is added to a multiple of step. As the sizes used stay below the step, 9
        // against 19 or 53, no two sizes share a number within one test.
        vnSrand(catalogueSeed(seed * step + unsigned(options.sizeIndex), further));
        // A question may come back null here; the callers check each one before using it.
        out.emplace_back(static_cast<MExpQuestion*>(set.generate()));
    }
    return out;
}

} // namespace

TEST(MTriangleInequalityGenerator, ArchiveBytesVersionsAndRecord)
{
    MTriangleInequalityGenerator set;
    // Pins the bytes a new generator writes, so that a changed default, field order or field width
    // is noticed.
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000300000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));
    CRuntimeClass* record = globalObjectMapLookup("MTriangleInequalityGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MTriangleInequalityGenerator*>(made.get()), nullptr);

    // Damaged values come back in range; a size index outside the table keeps its meaning.
    set.m_options = TriangleInequalityGeneratorOptions{4, 12, 9};
    // Type 4 and complexity 9 must both load as 1, while index 12, past the ten table entries,
    // must read as a range of 13.
    const std::unique_ptr<MTriangleInequalityGenerator> copy = reloadedCopy(set);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_options.questionType, 1);
    EXPECT_EQ(copy->m_options.complexity, 1);
    EXPECT_EQ(copy->getRange(), 13);
    EXPECT_EQ(rangesBySizeIndex(set, &TriangleInequalityGeneratorOptions::sizeIndex),
              rangeTableWithOutside({6, 8, 10, 12, 14, 16, 28, 50, 100, 250}));
    // Only the multiple-choice and free-response codes switch the type.
    set.setType(8);
    // Code 8 gives type 1 and code 9 gives type 0. Code 3 is tried between them to show that it
    // leaves the 1 in place.
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(3);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);
}

TEST(MTriangleInequalityGenerator, FixedSidesGiveTheTheoremsAnswer)
{
    // No question is generated in this test: the sides and bounds are written by hand, so the
    // result does not depend on a seed.
    MTriangleInequalityGenerator set;
    set.m_options = TriangleInequalityGeneratorOptions{0, 0, 1};
    set.transferOptionsToDialog();
    const struct
    {
        long a, b, lo, hi;
    } ranges[] = {{3, 6, 3, 9}, {5, 5, 0, 10}, {12, 7, 5, 19}};
    // The third side lies between the difference and the sum of the other two: 12 and 7 give 5 and
    // 19. Equal sides, 5 and 5, bring the lower end down to 0.
    for (const auto& row : ranges) {
        SCOPED_TRACE(row.a);
        set.m_sideA = row.a;
        set.m_sideB = row.b;
        // There is no third side in this kind of question. Population finds the same -1 in the
        // question's id.
        set.m_sideC = -1;
        // formatAnswer takes the range from these two bounds, so they must be set along with the
        // sides. The arguments 0 and 0 leave the range as it is.
        set.m_lowerBound = std::labs(row.a - row.b);
        set.m_upperBound = row.a + row.b;
        EXPECT_TRUE(set.formatAnswer(0, 0) == rangeList(row.lo, row.hi));
    }
    // Narrowed ends that cross are put in order.
    EXPECT_TRUE(set.formatAnswer(5, 4) == rangeList(5, 4));

    set.m_options.complexity = 0;
    set.transferOptionsToDialog();
    const struct
    {
        long a, b, c;
        const char* answer;
    } triples[] = {{3, 4, 5, "Yes"}, {2, 3, 5, "No"},  {5, 2, 3, "No"},
                   {1, 1, 1, "Yes"}, {10, 3, 4, "No"}, {6, 6, 11, "Yes"}};
    // The comparison is strict: 2, 3, 5 is "No" because 2 + 3 only equals 5, while 6, 6, 11 is
    // "Yes" as 12 exceeds 11. The rows 5, 2, 3 and 10, 3, 4 put the longest side first, so the
    // order of the sides must not matter.
    for (const auto& row : triples) {
        // Packs the sides into one number for the failure message: 3, 4, 5 shows as 30405.
        SCOPED_TRACE(row.a * 10000 + row.b * 100 + row.c);
        set.m_sideA = row.a;
        set.m_sideB = row.b;
        set.m_sideC = row.c;
        EXPECT_EQ(listText(set.formatAnswer(0, 0)), row.answer);
    }
}

// Whether three lengths make a triangle is answered "Yes" about half the time at every size, so that
// neither answer is the better guess: over many seeds at three seed bases from the catalogue's.
TEST(MTriangleInequalityGenerator, AnswersYesAboutHalfTheTime)
{
    MTriangleInequalityGenerator set;
    // The seeds below are built on the seed base, so the test stops at once if that is not valid.
    ASSERT_TRUE(vnSeedBaseValid());
    for (const unsigned further : {0u, 1u, 2u}) {
        for (const int size : {0, 3, 6, 9}) {
            SCOPED_TRACE(testing::Message()
                         << "size " << size << " seed base " << vnSeedBase().base + further);
            int yes = 0;
            // Each pair of seed base and size is judged on its own 300 questions, so a bias at one
            // size cannot hide behind the others.
            for (const auto& q : questionsAtSeedBase(set, {1, size, 0}, further, 53)) {
                ASSERT_NE(q, nullptr);
                MMathList answer;
                q->getAnswer(answer);
                yes += listText(answer) == "Yes" ? 1 : 0;
            }
            // Half of 300 give or take four standard deviations (about 8.7 each).
            EXPECT_GE(yes, 115);
            EXPECT_LE(yes, 185);
        }
    }
}

// A worksheet's set answers "Yes" about half the time too: refusing repeated questions must not thin out
// the answer with fewer distinct questions.
TEST(MTriangleInequalityGenerator, ASetAnswersYesAboutHalfTheTime)
{
    MTriangleInequalityGenerator set;
    for (const int size : {0, 3, 6, 9}) {
        set.m_options = TriangleInequalityGeneratorOptions{1, size, 0};
        set.transferOptionsToDialog();
        int yes = 0;
        int questions = 0;
        for (unsigned sheet = 0; sheet < 12; ++sheet) {
            // The size is part of the seed, so each size draws its own twelve sheets of up to 30
            // questions.
            const std::vector<QString> answers =
                filledSetAnswers(set, 30, keyTrickSeed(sheet, 4071u + unsigned(size)));
            yes += int(std::count(answers.begin(), answers.end(), QStringLiteral("Yes")));
            // Counts the answers actually returned, so a set that ends short is measured against
            // its own length.
            questions += int(answers.size());
        }
        // Half of the questions give or take four standard deviations.
        EXPECT_NEAR(yes, questions / 2, 2 * std::sqrt(double(questions)))
            << "size " << size << ": " << yes << " of " << questions << " Yes, seed base "
            << keyTrickSeedBase();
    }
}

TEST(MTriangleInequalityGenerator, Population)
{
    MTriangleInequalityGenerator set;
    const TriangleInequalityGeneratorOptions sets[] = {{0, 0, 0},  {1, 0, 1}, {0, 3, 1},  {1, 3, 0},
                                                       {1, 9, 0},  {0, 9, 1}, {1, 6, 1},  {0, 42, 0},
                                                       {1, -7, 1}, {7, 2, 5}, {-3, 1, -2}};
    for (const TriangleInequalityGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, because several rows hold values out of range and the
        // checks must follow the options the generator then has.
        const TriangleInequalityGeneratorOptions o = set.m_options;
        int yes = 0;
        int no = 0;
        for (unsigned seed = 1; seed <= 120; ++seed) {
            vnSrand(seed * 31 + unsigned(o.sizeIndex));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " size " << o.sizeIndex << " complexity "
                                            << o.complexity << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 407);
            EXPECT_FALSE(q->containsIllegalExpression());
            const std::vector<long> shown = shownNumbers(*q);
            const long top = set.getRange();
            MMathList answer;
            q->getAnswer(answer);
            if (o.complexity == 0) {
                ASSERT_EQ(shown.size(), 3u);
                // Sorted in a copy: with the longest side last, one comparison decides whether the
                // three make a triangle. The id is checked against the same order, smallest side
                // at index 1 and largest at index 3.
                std::vector<long> sorted = shown;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_GT(sorted[0], 0);
                EXPECT_EQ(q->getID()[1], sorted[0]);
                EXPECT_EQ(q->getID()[3], sorted[2]);
                const bool triangle = sorted[0] + sorted[1] > sorted[2];
                (triangle ? yes : no)++;
                EXPECT_EQ(listText(answer), triangle ? "Yes" : "No");
                EXPECT_EQ(q->getNumChoices(), 2);
                const auto choices = shownChoices(*q, 2);
                ASSERT_EQ(choices.size(), 2u);
                // With two choices that differ and are each "Yes" or "No", both answers are on
                // offer exactly once.
                EXPECT_NE(listText(choices[0]), listText(choices[1]));
                for (const MMathList& choice : choices)
                    EXPECT_TRUE(listText(choice) == "Yes" || listText(choice) == "No");
                EXPECT_EQ(q->m_directions, CString("Can these be the lengths of the sides of a triangle: "));
            } else {
                ASSERT_EQ(shown.size(), 2u);
                for (long side : shown) {
                    // Both given sides come from the upper half of the range; a range of 12 allows
                    // 6 to 12. The halving drops any remainder.
                    EXPECT_GE(side, top / 2);
                    EXPECT_LE(side, top);
                }
                EXPECT_EQ(q->getID()[1], -1);
                // Worked out from the numbers in the question's text and not from the generator's
                // own fields, so a text that disagrees with the answer fails.
                EXPECT_TRUE(answer == rangeList(std::labs(shown[0] - shown[1]), shown[0] + shown[1]));
                const auto choices = shownChoices(*q, 5);
                ASSERT_EQ(choices.size(), 5u);
                EXPECT_TRUE(choicesNonEmptyAndDistinct(choices));
                EXPECT_EQ(
                    q->m_directions,
                    CString("Two side lengths of a triangle are given.  Find the range of possible measures "
                            "for the third side: "));
            }
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }
        }
        if (o.complexity == 0) {
            EXPECT_GT(yes, 10);
            EXPECT_GT(no, 10);
            // Each answer about half the time, so that neither is the better guess.
            EXPECT_GE(yes, (yes + no) * 2 / 5);
            EXPECT_GE(no, (yes + no) * 2 / 5);
        }
    }
}

// Every wrong range is one that two whole sides give (ends of one parity, the lower at least 0), and the
// answer is the widest, or the one of the lowest lower end, no more often than a blind pick: over many seeds
// at three seed bases from the catalogue's.
TEST(MTriangleInequalityGenerator, WrongRangesAreRangesOfSidesAndTheAnswerHasNoRank)
{
    MTriangleInequalityGenerator set;
    ASSERT_TRUE(vnSeedBaseValid());
    for (const unsigned further : {0u, 1u, 2u}) {
        for (const int size : {0, 3, 9}) {
            SCOPED_TRACE(testing::Message()
                         << "size " << size << " seed base " << vnSeedBase().base + further);
            int widest = 0;
            int lowest = 0;
            double blind = 0;
            for (const auto& q : questionsAtSeedBase(set, {1, size, 1}, further, 19)) {
                ASSERT_NE(q, nullptr);
                // The count is taken from the question, as it feeds the blind-guess sum below.
                const auto choices = shownChoices(*q, q->getNumChoices());
                ASSERT_GE(choices.size(), 4u);
                // Adds the chance of hitting the answer blindly. With five choices throughout, 300
                // questions come to 60.
                blind += 1.0 / double(choices.size());
                std::vector<std::pair<long, long>> ends;
                for (const MMathList& choice : choices) {
                    const QStringList parts = listText(choice).split(QStringLiteral(" < x < "));
                    ASSERT_EQ(parts.size(), 2) << listText(choice).toStdString();
                    const long lo = parts[0].toLong();
                    const long hi = parts[1].toLong();
                    EXPECT_GE(lo, 0) << listText(choice).toStdString();
                    EXPECT_LT(lo, hi) << listText(choice).toStdString();
                    // For whole sides a and b the ends differ by twice the shorter side. Sides 3
                    // and 6 give 3 and 9, which are 6 apart; a range from 4 to 9 could come from
                    // no two whole sides.
                    EXPECT_EQ((hi - lo) % 2, 0) << listText(choice).toStdString();
                    ends.emplace_back(lo, hi);
                }
                const auto key = ends[size_t(q->getAnswerIndex())];
                const auto count = [&ends](const auto& holds) {
                    return std::count_if(ends.begin(), ends.end(), holds);
                };
                // Counts the ranges at least as wide as the answer's. The answer is always one of
                // them, so exactly 1 means it is the widest on its own; a tie with a wrong range
                // gives 2 and does not count.
                widest += count([&key](const auto& e) {
                              return e.second - e.first >= key.second - key.first;
                          }) == 1;
                // The same idea for the lower end: only an answer with no equal or lower rival
                // counts.
                lowest += count([&key](const auto& e) { return e.first <= key.first; }) == 1;
            }
            // Alone at either end no more often than a blind pick, give or take four standard deviations.
            EXPECT_LE(widest, blind + 4 * std::sqrt(blind));
            // For a blind sum of 60 the limit is 60 + 4 * 7.75, about 91. The root of the sum is
            // slightly more than the true deviation, so the limit errs on the wide side.
            EXPECT_LE(lowest, blind + 4 * std::sqrt(blind));
        }
    }
}

TEST(MTriangleInequalityOptions, RangeLabelAndPresets)
{
    MTriangleInequalityGenerator set;
    MTriangleInequalityOptions& dialog = *set.getDialog();
    dialog.m_quantity = 7;
    dialog.setOptions({1, 3, 0});
    dialog.openHeadless();
    auto* label = dialog.findChild<QLabel*>("rangeLabel");
    auto* slider = dialog.findChild<QSlider*>("numRange");
    ASSERT_TRUE(label && slider);
    // The slider moves over table indices 0 to 9, not over the ranges themselves; index 3 shows as
    // 12.
    EXPECT_EQ(slider->maximum(), 9);
    EXPECT_EQ(label->text(), "12");
    const struct
    {
        const char* name;
        void (MTriangleInequalityOptions::*click)();
        int size;
        int complexity;
        const char* label;
    } rows[] = {
        {"easy", &MTriangleInequalityOptions::onEasyClicked, 2, 0, "10"},
        {"medium", &MTriangleInequalityOptions::onMediumClicked, 3, 1, "12"},
        {"hard", &MTriangleInequalityOptions::onHardClicked, 7, 1, "50"},
    };
    // The presets are clicked one after another on the same dialog. Each must update the options,
    // the slider and the label together, and leave the quantity at 7.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.sizeIndex, row.size);
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(slider->value(), row.size);
        EXPECT_EQ(label->text(), row.label);
        EXPECT_EQ(dialog.m_quantity, 7);
    }
    // The hard preset left complexity at 1, so this click has a real change to make.
    dialog.findChild<QRadioButton*>("IDC_STATE")->click();
    EXPECT_EQ(dialog.m_options.complexity, 0);
    EXPECT_EQ(dialog.windowTitle(), "The Triangle Inequality Theorem");
    EXPECT_TRUE(dialog.grab().save(artefactPath("triangle-inequality-options.png")));
    for (const char* name : {"groupBox_Options", "label_9", "rangeLabel", "numRange", "groupBox_Complexity",
                             "IDC_STATE", "IDC_INEQUALITY", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

TEST(MTriangleInequalityGenerator, WorkerCopyAndSampleSheets)
{
    MTriangleInequalityGenerator set;
    set.m_options = TriangleInequalityGeneratorOptions{1, 5, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MTriangleInequalityGenerator> copy(
        static_cast<MTriangleInequalityGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The copy must carry the options over, since the same seeds have to yield the same question
    // ids from both objects.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 1; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MTriangleInequalityGenerator;
            sheet->m_options = TriangleInequalityGeneratorOptions{1, 3, complexity};
            sheet->setType(8);
            // Renders four images, one for each complexity with and without the key; the names run
            // from triangle-inequality-0 to triangle-inequality-1-key. A null image counts as a
            // failure.
            EXPECT_FALSE(
                renderTopicSampleSheet(
                    sheet, shown, 5, 10,
                    QStringLiteral("triangle-inequality-%1%2").arg(complexity).arg(shown ? "-key" : ""))
                    .isNull());
        }
    }
}
