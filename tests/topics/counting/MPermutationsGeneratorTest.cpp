/*
 * These tests pin down the permutation questions from four sides: the listing and counting
 * functions, the generator's archive and texts, the questions it draws, and its options dialog.
 * Complexity selects the kind of question: 0 lists arrangements, 1 evaluates nPr, 2 counts the
 * arrangements of a word's letters. The question tests share one path: fill m_options, call
 * transferOptionsToDialog, seed the random source and generate, so a failure can be repeated from
 * its seed. Some tests then check single questions against independent counts, while others play
 * guessing strategies over many seeds and require that no strategy finds the key more often than
 * chance.
 */
#include "topics/counting/MPermutationsGenerator.h"
#include "topics/counting/MPermutationsOptions.h"
#include "ui_MPermutationsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/common/ChoiceTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/counting/CountingTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <memory>
#include <set>

namespace {

using PermutationsGeneratorOptions = MPermutationsGenerator::Options;

} // namespace

// The column layout is tested as well as the content. Arrangements go in one column per first
// item, while selections run on in order and are cut into columns of near equal length: the 10
// pairs from five letters fall as 4, 4 and 2, the 15 from six as 5, 5 and 5.
TEST(CountingListings, ArrangementsAndSelectionsInColumns)
{
    const struct
    {
        // n is how many of the items are used, from the front of the array, and r is how many are
        // taken at a time.
        int n;
        int r;
        // A row with no columns here skips the comparison of arrangements. That differs from a row
        // of empty columns, which is compared: 3 taken 4 must still give three columns, all of
        // them empty.
        Columns permutations;
        Columns combinations;
    } rows[] = {
        {4,
         2,
         {{"AB", "AC", "AD"}, {"BA", "BC", "BD"}, {"CA", "CB", "CD"}, {"DA", "DB", "DC"}},
         {{"AB", "AC", "AD"}, {"BC", "BD", "CD"}}},
        {2, 2, {{"AB"}, {"BA"}}, {{"AB"}}},
        {3, 3, {{"ABC", "ACB"}, {"BAC", "BCA"}, {"CAB", "CBA"}}, {{"ABC"}}},
        {5, 2, {}, {{"AB", "AC", "AD", "AE"}, {"BC", "BD", "BE", "CD"}, {"CE", "DE"}}},
        {6,
         2,
         {},
         {{"AB", "AC", "AD", "AE", "AF"}, {"BC", "BD", "BE", "BF", "CD"}, {"CE", "CF", "DE", "DF", "EF"}}},
        {3, 4, {{}, {}, {}}, {{}}},
    };
    // Six items are enough for the largest n in this test, and the same array serves the smaller
    // cases because the functions are told how many to use.
    MMathList items[6];
    letterItems(items);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.n << " taken " << row.r);
        const MMathList arrangements = getPermutations(items, row.n, row.r);
        const MMathList selections = getCombinations(items, row.n, row.r);
        if (!row.permutations.empty()) {
            EXPECT_EQ(listingColumns(arrangements), row.permutations);
        }
        EXPECT_EQ(listingColumns(selections), row.combinations);
        // Columns and spacers alternate, a column last.
        EXPECT_EQ(arrangements.count(), 2 * row.n - 1);
        // Index 1 is the first spacer, so this line needs n to be at least 2, which holds for the
        // rows above.
        EXPECT_EQ(listText(MMathList(*arrangements[1])), "    ");
    }

    // Everything, against a plain enumeration: six items taken 2, four taken 4.
    const Columns sixTwo = listingColumns(getPermutations(items, 6, 2));
    // The size is asserted before the columns are looked at, and the flattened comparison then
    // shows that none is missing, doubled or out of order: 6 columns of 5 make the 30 ordered
    // pairs.
    ASSERT_EQ(sixTwo.size(), 6u);
    for (const auto& column : sixTwo)
        EXPECT_EQ(column.size(), 5u);
    EXPECT_EQ(flatten(sixTwo), bruteArrangements("ABCDEF", 2, true));
    const Columns fourFour = listingColumns(getPermutations(items, 4, 4));
    ASSERT_EQ(fourFour.size(), 4u);
    EXPECT_EQ(fourFour[0], (std::vector<QString>{"ABCD", "ABDC", "ACBD", "ACDB", "ADBC", "ADCB"}));
    EXPECT_EQ(flatten(fourFour), bruteArrangements("ABCD", 4, true));
    EXPECT_EQ(flatten(listingColumns(getCombinations(items, 6, 3))), bruteArrangements("ABCDEF", 3, false));
    EXPECT_EQ(listingColumns(getCombinations(items, 4, 4)), (Columns{{"ABCD"}}));
    // With no items the result is an empty list. The 2n - 1 rule for columns and spacers stops at
    // n = 1, since it would give -1 here.
    EXPECT_EQ(getPermutations(items, 0, 2).count(), 0);
}

// The right count is the factorial of the length divided by the factorial of each letter's number
// of occurrences. The erroneous values match a division by the occurrences themselves: MISSISSIPPI
// gives 11! / (4! * 4! * 2!) = 34650 against 11! / (4 * 4 * 2) = 1247400.
TEST(CountingListings, ArrangementsOfTheLettersOfAWord)
{
    const struct
    {
        const char* word;
        long long count;
        // This equals the right count whenever no letter occurs more than twice, because 2! is 2.
        // LETTER therefore has 180 in both columns, while BANANA with its three As has 60 and 120.
        // The row aA shows that upper and lower case are different letters.
        long long erroneous;
    } rows[] = {
        {"BANANA", 60, 120},  {"PARALLEL", 3360, 6720},
        {"LETTER", 180, 180}, {"SEE", 3, 3},
        {"A", 1, 1},          {"", 1, 1},
        {"aA", 2, 2},         {"MISSISSIPPI", 34650, 1247400},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.word);
        EXPECT_EQ(countPermutations(row.word), row.count);
        EXPECT_EQ(countPermutationsIncorrectly(row.word), row.erroneous);
    }
    // Past 20 letters the count leaves the 64-bit range: 0, on which the caller draws again.
    EXPECT_EQ(countPermutations("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 0);
}

// The byte strings fix the saved format. A change in the order, width or default of an option
// shows up here before it makes stored documents unreadable.
TEST(MPermutationsGenerator, ArchiveBytesVersionsAndRecord)
{
    MPermutationsGenerator set;
    // Read as little-endian 32-bit integers, the last five are the options of a new generator: 0,
    // 4, 1, 0, 1. The integer 1 stands in front of them.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000004000000010000000000000001000000");
    // The class is looked up by its name and created through the runtime record, so the registered
    // name has to stay as it is for this route to yield an MPermutationsGenerator.
    CRuntimeClass* record = globalObjectMapLookup("MPermutationsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MPermutationsGenerator*>(made.get()), nullptr);

    // A damaged record is brought into range: a size of 40 left the evaluate draw without an end.
    set.m_options = PermutationsGeneratorOptions{1, 40, 7, 3, -2};
    std::unique_ptr<MPermutationsGenerator> copy = reloadedCopy(set);
    // The values are clamped to the nearest limit rather than reset to defaults: 40 becomes 9, 7
    // becomes 2, 3 becomes 1 and -2 becomes 0, while the type 1 was in range and stays.
    EXPECT_EQ(trailingArchiveBytes(*copy, 20).toHex(), "0100000009000000020000000100000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 5));
    // The type codes given to setType are not the stored values: 8 leaves questionType at 1, the
    // multiple-choice form, and after 9 and then 4 it is 0.
    copy->setType(8);
    EXPECT_EQ(copy->m_options.questionType, 1);
    copy->setType(9);
    copy->setType(4);
    EXPECT_EQ(copy->m_options.questionType, 0);
}

// The same slider position means different sizes for different kinds. Position 9 is size 20 when
// evaluating nPr but size 12 for words, and a listing has only positions 0 to 3, described by the
// number of arrangements.
TEST(MPermutationsGenerator, RangesAndTexts)
{
    MPermutationsGenerator set;
    const struct
    {
        int complexity;
        int numRange;
        int andExpressions;
        int range;
        const char* description;
    } rows[] = {
        {0, 0, 0, 0, "List Permutations (1 - 9)"},
        {0, 3, 0, 3, "List Permutations (30+)"},
        {1, 7, 0, 12, "Calculating nPr (Size 12)"},
        {1, 9, 1, 20, "Calculating nPr (Size 20) + Expressions"},
        {2, 9, 0, 12, "Permutations of Words (Size 12)"},
        {2, 0, 0, 3, "Permutations of Words (Size 3)"},
    };
    for (const auto& row : rows)
        expectCountingRangeAndDescription(
            set, PermutationsGeneratorOptions{0, row.numRange, row.complexity, row.andExpressions, 1},
            row.range, row.description);
}

// A sweep over the kinds, slider positions and both question types, with 12 seeds for each
// combination. The checks recompute the answer by independent means and compare the question's ID
// fields with it. The sets and the counter declared first gather what turned up, so that the end
// of the test can prove the variants were really reached.
TEST(MPermutationsGenerator, Population)
{
    MPermutationsGenerator set;
    std::set<int> itemKinds;
    std::set<long long> evaluateForms;
    int twoChoiceLists = 0;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        // Listings have four slider positions and the other kinds ten.
        for (int numRange = 0; numRange <= (complexity == 0 ? 3 : 9); ++numRange) {
            for (int type = 0; type <= 1; ++type) {
                // The last two options are derived from the loop variables instead of having loops
                // of their own. Both values of andExpressions and all three of lettersRepeat still
                // occur, without multiplying the number of questions.
                set.m_options = PermutationsGeneratorOptions{type, numRange, complexity,
                                                             (numRange + type) % 2, numRange % 3};
                set.transferOptionsToDialog();
                const int range = set.getRange();
                for (unsigned seed = 1; seed <= 12; ++seed) {
                    // No two combinations share a seed: the added part is at most 9 * 31 + 2 * 3 +
                    // 1 = 286, well below the step of 7919, and complexity and type together add
                    // less than 31.
                    vnSrand(seed * 7919 + unsigned(numRange * 31 + complexity * 3 + type));
                    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                    SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << complexity
                                                    << " size " << numRange << " type " << type);
                    ASSERT_NE(q, nullptr);
                    const int* id = q->getID();
                    EXPECT_EQ(id[0], 372);
                    EXPECT_FALSE(q->containsIllegalExpression());
                    MMathList answer;
                    q->getAnswer(answer);
                    // A listing may have fewer choices than five, so its own number is asked for.
                    // The other kinds must show five.
                    const auto choices = shownChoices(*q, complexity == 0 ? q->getNumChoices() : 5);
                    std::set<QString> texts;
                    // The plain text and the listing key are joined, so two choices count as
                    // different if either part differs.
                    for (const MMathList& c : choices)
                        texts.insert(listText(c) + "|" + listingKey(c));
                    EXPECT_EQ(texts.size(), choices.size()) << "choices distinct";
                    EXPECT_EQ(q->getSpaceTrailing(), type == 1 ? 400 : complexity == 0 ? 2000 : 1300);

                    if (complexity == 0) {
                        itemKinds.insert(id[2]);
                        // This ID field packs both numbers as 1000 * n + r, so 5002 means five
                        // items taken 2 at a time.
                        const int n = id[3] / 1000;
                        const int r = id[3] % 1000;
                        EXPECT_EQ(id[1], 1000);
                        // The permitted pairs follow from the number of arrangements. Range 0 has
                        // 2, 6 and 6, range 1 has 12, range 2 has 24, 24 and 20, and range 3 has
                        // 30, in line with slider labels such as 20 - 29 and 30+.
                        const std::set<int> allowed = range == 0   ? std::set<int>{2002, 3002, 3003}
                                                      : range == 1 ? std::set<int>{4002}
                                                      : range == 2 ? std::set<int>{4003, 4004, 5002}
                                                                   : std::set<int>{6002};
                        EXPECT_TRUE(allowed.count(id[3])) << id[3];
                        // The answer lists every arrangement of the named items, grouped by first item.
                        const QString named = namedItems(q->getQuestion(), n);
                        const Columns columns = listingColumns(answer);
                        EXPECT_EQ(int(columns.size()), n);
                        EXPECT_EQ(flatten(columns), bruteArrangements(named, r, true));
                        // The wording names r only when fewer than all the items are arranged.
                        EXPECT_EQ(listText(q->getQuestion()).contains("taken"), r < n);
                        expectWrongListingsOfTheAnswersShape(*q, true);
                        // Two items have just two arrangements, too few for a third listing of the
                        // same shape, so such a question has one wrong choice instead of two.
                        const size_t expectedChoices = n == 2 ? 2 : 3;
                        EXPECT_EQ(q->getNumChoices(), int(expectedChoices));
                        twoChoiceLists += n == 2 ? 1 : 0;
                        EXPECT_EQ(id[4], 0);
                        continue;
                    }
                    const long long value = countingValue(answer);
                    for (int i = 1; i <= 4; ++i) {
                        MMathList wrong;
                        EXPECT_TRUE(q->getChoice(i, wrong)) << "choices 1 to 4 always filled";
                    }
                    // For an evaluation the ID holds n, r, the form of the question and the value.
                    // The bounds apply to nPr itself, since the value can differ from it once the
                    // question is an expression.
                    if (complexity == 1) {
                        const long n = id[1];
                        const long r = id[2];
                        evaluateForms.insert(id[3]);
                        const long long p = definitionPermutations(n, r);
                        // The upper bound is 10 P (range / 2) and the lower one is a 45th of it.
                        // Range 12 gives 151200 and 3360. For small ranges the division can reach
                        // 0, as 10 / 45 does for range 3, hence the floor of 1.
                        const long long low = std::max(1LL, definitionPermutations(10, range / 2) / 45);
                        EXPECT_TRUE(p >= low && p <= definitionPermutations(10, range / 2)) << p;
                        EXPECT_LE(n, range);
                        // The engine's own value of the question agrees with the answer.
                        double shown = std::nan("");
                        ASSERT_TRUE(q->getQuestion()[0]->extractExpression().asDecimal(shown, 'x', 0));
                        EXPECT_EQ(static_cast<long long>(std::llround(shown)), value);
                        EXPECT_EQ(id[4], int(value));
                        // Without expressions the value is nPr, so the bounds for range 20 can be
                        // checked as plain numbers: 10! = 3628800, and a 45th of that is 80640.
                        if (range >= 20 && set.live().andExpressions == 0) {
                            EXPECT_TRUE(value >= 80640 && value <= 3628800);
                        }
                    } else {
                        const CString word = q->getQuestion()[0]->print();
                        EXPECT_EQ(value, multinomialCount(QString(word)));
                        EXPECT_EQ(id[1], getStringSignature(word));
                        const int length = word.GetLength();
                        // A word may be one letter shorter or longer than the range, but has at
                        // least 3 letters and at most 12. Range 12 therefore allows 11 or 12
                        // letters, and range 3 allows 3 or 4.
                        const int low = range < 5 ? 3 : range - 1;
                        EXPECT_TRUE(length >= low && length <= std::min(range + 1, 12)) << length;
                        const bool repeated = hasRepeat(QString(word));
                        // Setting 0 forbids repeated letters and 2 demands them. Setting 1 permits
                        // both, so nothing is checked for it.
                        if (set.live().lettersRepeat == 0) {
                            EXPECT_FALSE(repeated);
                        }
                        if (set.live().lettersRepeat == 2) {
                            EXPECT_TRUE(repeated);
                        }
                    }
                }
            }
        }
    }
    // These totals guard the sweep itself: if a kind of item, a form of evaluation or the
    // two-choice listing stopped being drawn, the checks above would pass without having tested
    // it.
    EXPECT_EQ(itemKinds, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(evaluateForms, (std::set<long long>{0, 1, 2}));
    EXPECT_GT(twoChoiceLists, 0);
}

// Wrong counts have the answer's number of digits, and a word's miscount (its letters counted as all
// different) is a slip in the answer's form only where it keeps the digits; the old rule offered it always,
// the one choice far above the others.
TEST(MPermutationsGenerator, WordsWithATripleLetterShowCountsOfTheAnswersDigits)
{
    MPermutationsGenerator set;
    set.m_options = PermutationsGeneratorOptions{1, 3, 2, 0, 2};
    set.transferOptionsToDialog();
    // The value is rounded to a whole number before its digits are counted, so a decimal part
    // cannot lengthen the text.
    const auto digits = [](double v) { return QString::number(std::llround(v)).size(); };
    int withError = 0;
    for (unsigned seed = 1; seed <= 80; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        const CString word = q->getQuestion()[0]->print();
        const long long count = countPermutations(word);
        // The miscount differs from the count only if some letter occurs at least three times.
        // Counting those words shows that the seeds include the case this test is about.
        withError += countPermutationsIncorrectly(word) != count ? 1 : 0;
        for (const MMathList& c : shownChoices(*q, 5))
            EXPECT_EQ(digits(countingValue(c)), digits(double(count))) << QString(word).toStdString();
    }
    EXPECT_GT(withError, 0);
}

// The answer's rank among the shown counts is any rank alike, and where one pair of shown counts stands in a
// factor's ratio (a slip's pair), the answer is one of its ends no more often than a blind pick is; the
// selections counted lay below the arrangements and the miscount of a word above its count.
TEST(MPermutationsGenerator, NeitherTheAnswersPlaceNorAPairInAFactorsRatioTellsIt)
{
    MPermutationsGenerator set;
    const struct
    {
        const char* name;
        PermutationsGeneratorOptions options;
    } rows[] = {
        {"evaluate", {1, 4, 1, 0, 1}},
        {"evaluate in expressions", {1, 6, 1, 1, 1}},
        {"words with repeats", {1, 3, 2, 0, 2}},
        {"long words", {1, 8, 2, 0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Options are transferred again for each row because one generator serves them all.
        set.m_options = row.options;
        set.transferOptionsToDialog();
        EXPECT_EQ(choiceTricksOverSeeds(set, 200, 0.45, 1, true), "");
    }
}

// The answers of "evaluate" crowd at a few counts (120 most, at the foot of the three-digit counts): a window
// of counts round each left the answer one of the two smallest of four in 64 % of questions.
TEST(MPermutationsGenerator, EvaluatedCountsTakeEveryRankAlike)
{
    // Several pairs lead to the crowded value 120, for example 5 P 4, 5 P 5 and 6 P 3.
    const struct
    {
        const char* name;
        PermutationsGeneratorOptions options;
    } rows[] = {
        {"the defaults", {1, 4, 1, 0, 1}}, {"expressions", {1, 6, 1, 1, 1}}, {"largest", {1, 9, 1, 1, 1}}};
    expectKeyRanksAsBlindPicksForRows<MPermutationsGenerator>(rows, 800, 700);
}

// A word's counts are few, and many stand near the top of their digits (9,979,200 for several twelve-letter
// words): a window of counts round each left the Hard words' answer the largest of four a third of the time.
TEST(MPermutationsGenerator, WordsCountsTakeEveryRankAlike)
{
    // 9,979,200 is 12! / 48, which comes from letters occurring 4 and 2 times (24 * 2) as well as
    // from 3, 2, 2 and 2 times (6 * 8), so different words share it.
    const struct
    {
        const char* name;
        PermutationsGeneratorOptions options;
    } rows[] = {{"Hard", {1, 9, 2, 1, 2}},
                {"the longest, letters repeating or not", {1, 9, 2, 0, 1}},
                {"middle sizes", {1, 5, 2, 0, 1}},
                {"the shortest, letters all different", {1, 0, 2, 0, 0}}};
    expectKeyRanksAsBlindPicksForRows<MPermutationsGenerator>(rows, 800, 700);
}

// The longest words count up to 12! (twelve letters, all different), the largest count a word has: the wrong
// counts beside it reach above it, so the largest shown count is the key no more often than a blind pick.
TEST(MPermutationsGenerator, TheLargestCountOfTheLongestWordsHasCountsAboveIt)
{
    MPermutationsGenerator set;
    set.m_options = PermutationsGeneratorOptions{1, 9, 2, 0, 1};
    set.transferOptionsToDialog();
    // The strategy played here is to pick the largest number shown. It must look only at the
    // choices, which is why the question passed beside them is left unnamed.
    const KeyTrickTally largest =
        playKeyTrick(set, 400, 11, [](const KeyTrickChoices& read, const MExpQuestion&) {
            int pick = -1;
            for (size_t i = 0; i < read.values.size(); ++i) {
                // One choice without a readable value makes the comparison meaningless, so the
                // strategy returns -1, which is no choice's index, instead of guessing from the
                // rest.
                if (!read.values[i])
                    return -1;
                // The strict comparison keeps the earlier of two equal values.
                if (pick < 0 || *read.values[i] > *read.values[size_t(pick)])
                    pick = int(i);
            }
            return pick;
        });
    EXPECT_FALSE(keyTrickBeatsChance(largest)) << keyTrickReport(largest);
}

// The selections listed beside the arrangements and a shortened copy made the key the longest listing and
// the one the others were altered from; every listing now has the key's length, round a hidden centre.
TEST(MPermutationsGenerator, NoReadingOfTheListingsFindsTheKey)
{
    MPermutationsGenerator set;
    // The function passed in builds the options for a given slider position, with complexity held
    // at 0 so that only listings are drawn.
    expectNoListingTrickFindsTheKey<MPermutationsGenerator, PermutationsGeneratorOptions>(
        set, [](int numRange) { return PermutationsGeneratorOptions{1, numRange, 0, 0, 1}; }, 150);
}

// Products of consecutive whole numbers mostly end in zeros and counts drawn round them seldom do: the one
// count ending in the most zeros was the key. Every shown count ends in as many zeros as the key.
TEST(MPermutationsGenerator, TheRoundestCountIsNoKeyBeyondChance)
{
    MPermutationsGenerator set;
    // Results are pooled over both kinds and all ten sizes, 20 rounds of 60 questions, and judged
    // once at the end. A single round would be a small sample in which luck weighs heavily.
    KeyTrickTally tally;
    for (int complexity = 1; complexity <= 2; ++complexity) {
        for (int numRange = 0; numRange <= 9; ++numRange) {
            set.m_options = PermutationsGeneratorOptions{1, numRange, complexity, numRange % 2, 1};
            set.transferOptionsToDialog();
            // The seed argument runs from 10 to 29, a different one for each round.
            const KeyTrickTally played = playKeyTrick(set, 60, unsigned(10 * complexity + numRange), roundestCountTrick());
            tally.picks += played.picks;
            tally.hits += played.hits;
            // The expected hits of a blind pick are added up along with the real ones, so the
            // final comparison has the same questions on both sides.
            tally.blind += played.blind;
        }
    }
    EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
}

TEST(MPermutationsGenerator, WorkerCopyAndSampleSheets)
{
    MPermutationsGenerator set;
    set.m_options = PermutationsGeneratorOptions{1, 6, 1, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MPermutationsGenerator> copy(static_cast<MPermutationsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The copy must draw the same questions as the original from the same seeds, which fails if an
    // option is lost in copying.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));

    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int type = 0; type <= 1; ++type) {
            auto* sheet = new MPermutationsGenerator;
            // Position 6 does not exist for a listing, so listings use 2, the range of 20 to 29
            // arrangements.
            sheet->m_options = PermutationsGeneratorOptions{type, complexity == 0 ? 2 : 6, complexity, 1, 1};
            // The type is also set through setType, with the code that matches the questionType
            // just stored: 9 for 0 and 8 for 1.
            sheet->setType(type == 0 ? 9 : 8);
            EXPECT_FALSE(renderTopicSampleSheet(sheet, type, 23, 10,
                                                QStringLiteral("permutations-%1%2")
                                                    .arg(complexity)
                                                    .arg(type ? "-multiple-choice-key" : ""))
                             .isNull());
        }
    }
}

// The steps run on one dialog and build on each other, so their order matters: transfer, opening,
// switching between kinds, then the three presets.
TEST(MPermutationsOptions, SliderKeepsItsPlaceAndTheRulesFollowTheKind)
{
    MPermutationsGenerator set;
    MPermutationsOptions& dialog = *set.getDialog();
    // An unusual quantity is set first so that the presets can be shown to leave it alone.
    dialog.m_quantity = 12;
    set.m_options = PermutationsGeneratorOptions{1, 2, 0, 1, 1};
    set.transferOptionsToDialog();
    auto* slider = dialog.findChild<QSlider*>("numRange");
    auto* label = dialog.findChild<QLabel*>("rangeLabel");
    EXPECT_EQ(slider->maximum(), 3) << "the range is set for the kind before the position";
    // Transferring the options already limits the slider, but the label keeps this text until the
    // dialog is opened.
    EXPECT_EQ(label->text(), "(±5)");
    dialog.openHeadless();
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(label->text(), "20 - 29");
    EXPECT_FALSE(dialog.findChild<QGroupBox*>("repetition")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("andExpressions")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("andExpressions")->isChecked()) << "disabled, not cleared";

    dialog.findChild<QRadioButton*>("calculate")->click();
    EXPECT_EQ(slider->maximum(), 9);
    // Position 2 of 3 and position 6 of 9 are the same relative place on the slider.
    EXPECT_EQ(dialog.m_options.numRange, 6);
    EXPECT_EQ(label->text(), "10");
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("andExpressions")->isEnabled());
    slider->setValue(7);
    dialog.findChild<QRadioButton*>("arrangements")->click();
    EXPECT_EQ(dialog.m_options.numRange, 7) << "calculate and arrangements share the range";
    // For words position 7 reads 10, whereas for an evaluation it stands for 12: the label has to
    // be renewed even though the position has not moved.
    EXPECT_EQ(label->text(), "10");
    EXPECT_TRUE(dialog.findChild<QGroupBox*>("repetition")->isEnabled());
    dialog.findChild<QRadioButton*>("listAll")->click();
    // Going back to the shorter slider gives 2, which is 7 * 3 / 9 in whole numbers.
    EXPECT_EQ(dialog.m_options.numRange, 2);

    const struct
    {
        const char* name;
        // The handlers are called directly through member pointers, without a button click.
        void (MPermutationsOptions::*click)();
        PermutationsGeneratorOptions expected;
        const char* label;
    } presets[] = {
        {"easy", &MPermutationsOptions::onEasyClicked, {1, 0, 0, 0, 0}, "1 - 9"},
        {"medium", &MPermutationsOptions::onMediumClicked, {1, 6, 1, 1, 1}, "10"},
        {"hard", &MPermutationsOptions::onHardClicked, {1, 9, 2, 1, 2}, "12"},
    };
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        // The fields are compared one at a time, so a failure names the option that is wrong.
        const PermutationsGeneratorOptions o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.numRange, row.expected.numRange);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(o.andExpressions, row.expected.andExpressions);
        EXPECT_EQ(o.lettersRepeat, row.expected.lettersRepeat);
        EXPECT_EQ(dialog.m_quantity, 12);
        EXPECT_EQ(label->text(), row.label);
    }
    // This relies on the hard preset being the last row: its lettersRepeat of 2 has to appear as
    // the selected button, not just as a stored value.
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("always")->isChecked());
}

TEST(MPermutationsOptions, FormNodesAndDialogPicture)
{
    // The names are appended to the rows common to the topic forms. Renaming a widget breaks this
    // list and also the findChild lookups in the test above, which would return null.
    vn::topicform::expectForm<Ui_MPermutationsOptions>(
        "MPermutationsOptions", "Permutations",
        vn::topicform::topRows + QStringList{"groupBox_Options", "label_2", "rangeLabel", "numRange",
                                             "repetition", "never", "sometimes", "always",
                                             "groupBox_Complexity", "listAll", "calculate", "andExpressions",
                                             "arrangements", "directions"},
        [] { return new MPermutationsOptions; });
    MPermutationsGenerator set;
    // The dialog is opened before its picture is taken, because opening is what fills in texts
    // such as the range label.
    set.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(set.getDialog(), "MPermutationsOptions").isEmpty());
}
