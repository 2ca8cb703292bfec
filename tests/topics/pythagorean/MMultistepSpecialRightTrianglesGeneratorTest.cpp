/*
 * Draws questions about two special right triangles that share a side, works out x independently
 * from the side ratios, and checks the answer, the labels and the choices. Three statistical tests
 * then look for patterns that would let a student pick the key without solving: a lone pair in a
 * factor's ratio, the lower of two similar whole numbers, and the key's rank or a repeated given
 * number. They generate many questions from fixed seeds and compare hits with blind picking. The
 * generator's public members describe its last question, so they must be read before the next
 * generate(). Other tests cover archiving, the dialog, copying and sample sheets.
 */
#include "topics/pythagorean/MMultistepSpecialRightTrianglesGenerator.h"
#include "topics/pythagorean/MMultistepSpecialRightTrianglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpressionArithmetic.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRepeatsTestSupport.h"
#include "topics/common/ChoiceTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using MultistepSpecialRightTrianglesGeneratorOptions = MMultistepSpecialRightTrianglesGenerator::Options;

} // namespace

TEST(MMultistepSpecialRightTrianglesGenerator, ArchiveRangesAndVersions)
{
    MMultistepSpecialRightTrianglesGenerator set;
    // Seven little-endian 32-bit values: the version 1, question type 0, size index 3, the flags
    // for two 45-45-90, two 30-60-90 and one of each as 0, 0, 1, and radicals in the given length
    // as 1.
    EXPECT_EQ(trailingArchiveBytes(set, 28).toHex(),
              "01000000000000000300000000000000000000000100000001000000");
    CRuntimeClass* record = globalObjectMapLookup("MMultistepSpecialRightTrianglesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MMultistepSpecialRightTrianglesGenerator*>(made.get()), nullptr);

    // Indexes 0 to 9 select from this table; -1 and 10 to 12 are outside it and give 13.
    const int expected[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 200};
    for (int index = -1; index <= 12; ++index) {
        SCOPED_TRACE(index);
        set.m_options.sizeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 9 ? expected[index] : 13);
    }

    // The fields are question type, size index, two 45-45-90, two 30-60-90, one of each and
    // radicals in the given length. Flags are clamped to 0 or 1, so -1 turns into 0 and doesn't
    // count as set, while 5, 2 and 9 turn into 1.
    set.m_options = MultistepSpecialRightTrianglesGeneratorOptions{3, 4, -1, 5, 2, 9};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.m_options.questionType, 1);
    EXPECT_EQ(set.m_options.useTwo454590, 0);
    EXPECT_EQ(set.m_options.useTwo306090, 1);
    EXPECT_EQ(set.m_options.useOneOfEach, 1);
    EXPECT_EQ(set.m_options.radicalsInGiven, 1);
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    // Counted from the end, this is the low byte of the stored version, which now claims 2 instead
    // of 1.
    bytes[bytes.size() - 28] = 2;
    MMultistepSpecialRightTrianglesGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The stream holds 1 for this flag, so finding 0 shows that the refused load didn't overwrite
    // it.
    EXPECT_EQ(refused.m_options.useTwo306090, 0);
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

TEST(MMultistepSpecialRightTrianglesGenerator, Population)
{
    MMultistepSpecialRightTrianglesGenerator set;
    // Covers single kinds, mixtures, both types, no kind chosen at all, and in the last row a
    // type, size and radicals flag out of range.
    const MultistepSpecialRightTrianglesGeneratorOptions sets[] = {
        {0, 3, 0, 0, 1, 1}, {1, 1, 1, 0, 0, 0}, {0, 5, 0, 1, 1, 1}, {1, 0, 0, 1, 0, 1},
        {0, 9, 1, 1, 1, 1}, {1, 7, 0, 0, 0, 0}, {2, 40, 0, 0, 0, 7}};
    const double root2 = std::sqrt(2.0);
    const double root3 = std::sqrt(3.0);
    // Hypotenuse, side 2, side 3 of each kind.
    const double ratios[2][3] = {{root2, 1, 1}, {2, root3, 1}};
    for (const MultistepSpecialRightTrianglesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // The checks below branch on the flags as they stand after the transfer, not on the raw
        // row.
        const MultistepSpecialRightTrianglesGeneratorOptions o = set.m_options;
        std::set<int> kinds;
        for (unsigned seed = 1; seed <= 50; ++seed) {
            vnSrand(seed * 227 + unsigned(o.sizeIndex));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " size " << o.sizeIndex << " flags "
                                            << o.useTwo454590 << o.useTwo306090 << o.useOneOfEach
                                            << o.radicalsInGiven << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 428);
            EXPECT_FALSE(q->containsIllegalExpression());
            const int first = set.m_firstKind;
            const int second = set.m_secondKind;
            // Two digits keep the order of the kinds: 1 is a 45-45-90 followed by a 30-60-90, and
            // 10 is the reverse.
            kinds.insert(first * 10 + second);
            // Without the other two flags both triangles must be 45-45-90, even when no kind was
            // chosen. Kinds are 0 or 1, so the sum 0 leaves no other pair.
            if (!o.useTwo306090 && !o.useOneOfEach)
                EXPECT_EQ(first + second, 0);
            // By the same sum, 2 is reached only by two 30-60-90 triangles.
            if (!o.useTwo454590 && !o.useOneOfEach && o.useTwo306090)
                EXPECT_EQ(first + second, 2);
            // If the given side were the shared one, the first triangle would need no work; if x
            // were the shared side, the second would need none.
            EXPECT_NE(set.m_givenSide, set.m_firstJoinSide);
            EXPECT_NE(set.m_unknownSide, set.m_secondJoinSide);

            // x carried through the shared side by the side ratios.
            const double given = expressionValue(set.m_givenValue);
            ASSERT_TRUE(std::isfinite(given));
            // Dividing by the given side's ratio finds the triangle's scale, and multiplying by
            // the shared side's ratio gives that length. A 45-45-90 hypotenuse of 6 gives a shared
            // leg of 6 / 1.414 = 4.243; if that is the short leg of a 30-60-90 whose hypotenuse is
            // x, x = 4.243 * 2 = 8.485, or 6 times the root of 2.
            const double shared =
                given * ratios[first][set.m_firstJoinSide - 1] / ratios[first][set.m_givenSide - 1];
            const double x =
                shared * ratios[second][set.m_unknownSide - 1] / ratios[second][set.m_secondJoinSide - 1];
            MMathList answer;
            q->getAnswer(answer);
            ASSERT_EQ(answer.count(), 1);
            // The tolerance grows with x because the lengths range widely; the exact radical is
            // compared by its numeric value, not by its form.
            EXPECT_NEAR(expressionValue(answer[0]->extractExpression()), x, 1e-9 * x);
            // With radicals switched off the given length must be a whole number of at least 1;
            // with them on, only its being finite is checked.
            if (!o.radicalsInGiven) {
                long whole = 0;
                EXPECT_TRUE(set.m_givenValue.isInteger(whole));
                EXPECT_GE(whole, 1);
            }
            EXPECT_EQ(QString(q->m_directions),
                      "Find the missing side lengths.  Leave your answer as a radical in simplest form: ");

            const MMathList shown = q->getQuestion();
            MShape* drawn = listShape(shown);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
            // A set is enough here: the test asks whether x and the given length appear, not how
            // often.
            std::set<QString> texts;
            for (MLabel* label : drawn->findElementsByType<MLabel>())
                texts.insert(listText(label->m_content));
            EXPECT_TRUE(texts.count("x"));
            EXPECT_TRUE(texts.count(QString(MMathObject(set.m_givenValue, 0).print())));

            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            if (o.questionType == 1)
                EXPECT_EQ(q->getSpaceTrailing(), 400);
        }
        // With one of each kind, both orders must occur within 50 seeds and no pair of equal kinds
        // may.
        if (o.useOneOfEach && !o.useTwo454590 && !o.useTwo306090)
            EXPECT_EQ(kinds, (std::set<int>{1, 10}));
    }
    EXPECT_EQ(QString(set.m_description), "Multi-step Special Right Triangles");
}

// Two 45-45-90 triangles give a whole answer, and its whole wrong choice was twice the answer: the one pair
// in a factor's ratio, whose smaller member is the key.
TEST(MMultistepSpecialRightTrianglesGenerator, NoLonePairOfChoicesInAFactorsRatioHoldsTheAnswer)
{
    MMultistepSpecialRightTrianglesGenerator set;
    // Each row is multiple choice. Between them they cover each kind alone, all kinds together,
    // and given lengths with and without radicals.
    const MultistepSpecialRightTrianglesGeneratorOptions sets[] = {
        {1, 3, 1, 0, 0, 0}, {1, 3, 1, 0, 0, 1}, {1, 6, 0, 1, 0, 1}, {1, 3, 0, 0, 1, 1}, {1, 8, 1, 1, 1, 0}};
    for (const MultistepSpecialRightTrianglesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 120; ++seed) {
            vnSrand(seed * 541 + unsigned(options.sizeIndex));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " flags " << options.useTwo454590 << options.useTwo306090
                         << options.useOneOfEach << options.radicalsInGiven);
            EXPECT_EQ(answerInLoneFactorPair(*q), "");
        }
    }
}

// A whole answer's whole twin was a whole step of a ratio off it, and the step of 5/4 (20 beside 25, 12
// beside 15) left the answer the lower of two whole choices one digit apart.
TEST(MMultistepSpecialRightTrianglesGenerator, TheLowerOfTwoWholesOneDigitApartIsABlindPick)
{
    // Compares position by position, so 20 and 25 count while 20 and 31 don't. Lengths must match,
    // which rules out 9 beside 10, and text such as a radical fails the digits-only pattern.
    const auto oneDigitApart = [](const QString& a, const QString& b) {
        static const QRegularExpression whole(QStringLiteral("^\\d+$"));
        if (a.size() != b.size() || !whole.match(a).hasMatch() || !whole.match(b).hasMatch())
            return false;
        int changed = 0;
        for (int k = 0; k < a.size(); ++k)
            changed += a[k] != b[k] ? 1 : 0;
        return changed == 1;
    };
    MMultistepSpecialRightTrianglesGenerator set;
    // The two sizes are 3 and 6, with all kinds on and radicals off so that given lengths are
    // whole.
    const MultistepSpecialRightTrianglesGeneratorOptions sets[] = {{0, 3, 1, 1, 1, 0}, {0, 6, 1, 1, 1, 0}};
    for (const MultistepSpecialRightTrianglesGeneratorOptions& options : sets) {
        SCOPED_TRACE(testing::Message() << "size " << options.sizeIndex);
        set.m_options = options;
        set.transferOptionsToDialog();
        // One tally for each size, so that a lean at one size isn't thinned out by the other.
        KeyTrickTally tally;
        for (unsigned n = 0; n < 1500; ++n) {
            vnSrand(keyTrickSeed(n, unsigned(options.sizeIndex) * 104729u + 1u));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            std::vector<QString> texts;
            // The position in texts must stay the choice's own position, because pick is compared
            // with getAnswerIndex() below.
            for (const MMathList& choice : shownChoices(*q, std::clamp(q->getNumChoices(), 2, 5)))
                texts.push_back(shownListText(choice));
            // The lower member of the one pair of whole choices one digit apart.
            int pick = -1;
            int pairs = 0;
            for (size_t i = 0; i < texts.size(); ++i) {
                for (size_t k = i + 1; k < texts.size(); ++k) {
                    if (!oneDigitApart(texts[i], texts[k]))
                        continue;
                    ++pairs;
                    pick = int(texts[i].toInt() < texts[k].toInt() ? i : k);
                }
            }
            // With no such pair, or with several, the trick names no single choice, so the
            // question is left out of the tally.
            if (pairs != 1)
                continue;
            ++tally.picks;
            tally.hits += pick == q->getAnswerIndex() ? 1 : 0;
            // Adds the chance that a blind pick is right: with five choices each question adds
            // 0.2, so 40 picks would expect 8 hits.
            tally.blind += 1.0 / double(texts.size());
        }
        // Without a minimum of picks the comparison below could pass simply because the pattern
        // hardly ever occurred.
        EXPECT_GT(tally.picks, 5);
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
    }
}

// Which way the figure's hypotenuses bound x against the given length: below it where the given one is a
// hypotenuse over the shared leg and that side the second hypotenuse over x, above it the other way round.
int multistepSpecialBound(const MMultistepSpecialRightTrianglesGenerator& set)
{
    // The given hypotenuse is longer than the shared leg, which is itself the second hypotenuse
    // and longer than x. A 30-60-90 hypotenuse of 8 over a shared short leg of 4 leaves x = 2.83
    // in a 45-45-90.
    if (set.m_givenSide == 1 && set.m_secondJoinSide == 1)
        return -1;
    // The reverse case: a given leg of 4 leads to a shared hypotenuse of 5.66 and, in a second
    // 45-45-90, to x = 8. The two cases can't overlap, since the given side is never the shared
    // one. In the remaining figures the hypotenuses alone don't settle the direction, and the
    // result is 0.
    return set.m_firstJoinSide == 1 && set.m_unknownSide == 1 ? 1 : 0;
}

// Wrong lengths drawn alike for every figure left the key at the end its figure puts it (two short legs
// taken up to hypotenuses give four times the given length, the largest of the lengths), and beyond the
// bound the hypotenuses set. Wherever the figure bounds x, every wrong length keeps to it and the key takes
// any rank alike; the one choice repeating a number of the figure is the key no more often than a blind
// pick, where answers keeping the given length's number (it times the root of 6) stood alone.
TEST(MMultistepSpecialRightTrianglesGenerator, KeyAtAnyRankWithinTheHypotenusesAndRepeatsNoGivenNumberAlone)
{
    const NamedOptions<MultistepSpecialRightTrianglesGeneratorOptions> rows[] = {
        {"defaults", {1, 3, 0, 0, 1, 1}},     {"hard", {1, 5, 0, 1, 1, 1}},
        {"two 45-45-90", {1, 3, 1, 0, 0, 1}}, {"two 30-60-90", {1, 3, 0, 1, 0, 1}},
        {"whole givens", {1, 3, 0, 0, 1, 0}},
    };
    // Raised for each row, so that the rows draw from different seed streams.
    unsigned salt = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MMultistepSpecialRightTrianglesGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        ++salt;
        // By the hypotenuses' bound, which the figure shows.
        RankTally ranks[3];
        KeyTrickTally repeats;
        for (unsigned n = 0; n < 300; ++n) {
            vnSrand(keyTrickSeed(n, salt * 104729u + 7u));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const std::vector<double> values = shownChoiceValues(*q);
            const double given = expressionValue(set.m_givenValue);
            const int bound = multistepSpecialBound(set);
            // The key is tallied by its rank among the shown values, which needs the values in the
            // same order as the choices getAnswerIndex() counts.
            ranks[bound + 1].add(values, q->getAnswerIndex());
            for (size_t i = 0; i < values.size(); ++i) {
                // The key itself is skipped, as the geometry already puts it on the right side.
                // The comparison is strict, so a wrong choice equal to the given length fails too.
                if (int(i) != q->getAnswerIndex() && bound != 0)
                    EXPECT_TRUE(bound < 0 ? values[i] < given : values[i] > given)
                        << values[i] << " beside the given " << given << ", bound " << bound;
            }
            std::vector<QString> texts;
            for (const MMathList& choice : shownChoices(*q, std::clamp(q->getNumChoices(), 2, 5)))
                texts.push_back(shownListText(choice));
            // A negative result means that no choice qualifies, and the question then adds nothing
            // to the tally.
            if (const int pick = choiceRepeatingGivenNumber(*q, texts); pick >= 0) {
                ++repeats.picks;
                repeats.hits += pick == q->getAnswerIndex() ? 1 : 0;
                repeats.blind += 1.0 / double(texts.size());
            }
        }
        // The bounds are judged apart because the figure gives them away. In one common tally, a
        // key that is lowest under -1 and highest under 1 could even out and hide both leans.
        for (int bound = -1; bound <= 1; ++bound) {
            SCOPED_TRACE(testing::Message() << "bound " << bound);
            expectKeyRanksAsBlindPicks(ranks[bound + 1], 0, rankLeanChanceAt4p5);
        }
        EXPECT_FALSE(keyTrickBeatsChance(repeats)) << keyTrickReport(repeats);
    }
}

TEST(MMultistepSpecialRightTrianglesOptions, KindsPresetsAndRange)
{
    MMultistepSpecialRightTrianglesGenerator set;
    MMultistepSpecialRightTrianglesOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    // A quantity other than one set by a preset, so the later check can tell that presets don't
    // touch it.
    dialog.m_quantity = 5;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* rangeLabel = dialog.findChild<QLabel*>("rangeLabel");
    auto* slider = dialog.findChild<QSlider*>("numRange");
    ASSERT_TRUE(rangeLabel && slider);
    EXPECT_EQ(slider->maximum(), 9);
    // The default size index 3 stands for 10 in this generator's table.
    EXPECT_EQ(rangeLabel->text(), "10");
    auto* check1 = dialog.findChild<QCheckBox*>("IDC_CHECK1");
    auto* check3 = dialog.findChild<QCheckBox*>("IDC_CHECK3");
    ASSERT_TRUE(check1 && check3);
    // By default only one of each is checked here, which makes IDC_CHECK3 the last remaining kind
    // when it is clicked off below.
    EXPECT_FALSE(check1->isChecked());
    EXPECT_TRUE(check3->isChecked());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_RADICALSINGIVEN")->isChecked());

    // Unchecking the last kind checks "Two 45-45-90 triangles" again at once.
    check3->click();
    EXPECT_TRUE(check1->isChecked());
    // No optionsChanged() is called after the click, so the click alone must bring m_options up to
    // date.
    EXPECT_EQ(dialog.m_options.useTwo454590, 1);
    EXPECT_EQ(dialog.m_options.useOneOfEach, 0);

    // Selected first so that the type 1 expected after each preset shows that the preset kept it.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    // The expected sets use the Options field order, so size indexes 1, 5 and 3 go with the ranges
    // 5, 14 and 10. Medium repeats the default kinds and size, and runs last so that it has to
    // undo what hard changed.
    const struct
    {
        const char* label;
        void (MMultistepSpecialRightTrianglesOptions::*click)();
        MultistepSpecialRightTrianglesGeneratorOptions expected;
        const char* range;
    } rows[] = {
        {"easy", &MMultistepSpecialRightTrianglesOptions::onEasyClicked, {1, 1, 1, 0, 0, 0}, "5"},
        {"hard", &MMultistepSpecialRightTrianglesOptions::onHardClicked, {1, 5, 0, 1, 1, 1}, "14"},
        {"medium", &MMultistepSpecialRightTrianglesOptions::onMediumClicked, {1, 3, 0, 0, 1, 1}, "10"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        (dialog.*row.click)();
        const MultistepSpecialRightTrianglesGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.sizeIndex, row.expected.sizeIndex);
        EXPECT_EQ(o.useTwo454590, row.expected.useTwo454590);
        EXPECT_EQ(o.useTwo306090, row.expected.useTwo306090);
        EXPECT_EQ(o.useOneOfEach, row.expected.useOneOfEach);
        EXPECT_EQ(o.radicalsInGiven, row.expected.radicalsInGiven);
        EXPECT_EQ(dialog.m_quantity, 5);
        EXPECT_EQ(rangeLabel->text(), row.range);
    }
    // Each widget must be found under exactly this name; renaming one in the form fails here with
    // the name printed.
    for (const char* node : {"numQuestionsLabel",
                             "quantity",
                             "ok",
                             "addContinue",
                             "cancel",
                             "presetsGroup",
                             "easy",
                             "medium",
                             "hard",
                             "typeGroup",
                             "freeResponse",
                             "multipleChoice",
                             "groupBox_Options",
                             "label_9",
                             "rangeLabel",
                             "numRange",
                             "IDC_RADICALSINGIVEN",
                             "groupBox_Complexity",
                             "IDC_CHECK1",
                             "IDC_CHECK2",
                             "IDC_CHECK3",
                             "directions"})
        EXPECT_NE(dialog.vnNode(node), nullptr) << node;
}

TEST(MMultistepSpecialRightTrianglesGenerator, WorkerCopyAndSampleSheets)
{
    MMultistepSpecialRightTrianglesGenerator set;
    // With all three kinds and radicals switched on, a flag lost in copying would be likely to
    // change the ids drawn from the same seeds.
    set.m_options = MultistepSpecialRightTrianglesGeneratorOptions{1, 4, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MMultistepSpecialRightTrianglesGenerator> copy(
        static_cast<MMultistepSpecialRightTrianglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    // One sheet for each kind: two 45-45-90 with whole given lengths, two 30-60-90 with radicals
    // allowed, and one of each as multiple choice.
    const MultistepSpecialRightTrianglesGeneratorOptions sheets[] = {
        {0, 3, 1, 0, 0, 0}, {0, 4, 0, 1, 0, 1}, {1, 5, 0, 0, 1, 1}};
    int sheet = 0;
    for (const MultistepSpecialRightTrianglesGeneratorOptions& options : sheets) {
        auto* made = new MMultistepSpecialRightTrianglesGenerator;
        made->m_options = options;
        made->transferOptionsToDialog();
        made->setDirectionsAndDescription(nullptr);
        // The increment inside the argument gives the sheets the numbers 0, 1 and 2; it works
        // because EXPECT_FALSE evaluates its argument once.
        EXPECT_FALSE(renderTopicSampleSheet(made, 1, 29, 9,
                                            QStringLiteral("multistep-special-triangles-%1-key").arg(sheet++))
                         .isNull());
    }
}
