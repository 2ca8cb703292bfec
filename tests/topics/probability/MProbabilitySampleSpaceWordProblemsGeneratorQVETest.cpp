/*
 * Checks questions that ask for a sample space in set notation or for its number of outcomes, for
 * stories of one, two or many stages. Helpers turn typeset lists into plain text, find a seed that
 * draws a wanted scenario, and recompute counts by formula or by counting the elements written in
 * the set. The tests compare these with the generated answers and with fixed worked cases. Later
 * ones play guessing strategies on the shown choices, such as picking the set nearest all the
 * others, and require that the strategy finds the answer no more often than chance.
 */
#include "topics/probability/MProbabilitySampleSpaceWordProblemsGeneratorQVE.h"
#include "topics/probability/MProbabilitySampleSpaceWordProblemsOptionsQVE.h"
#include "ui_MProbabilitySampleSpaceWordProblemsOptionsQVE.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/probability/ProbabilityTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>

namespace {

using Set = MProbabilitySampleSpaceWordProblemsGeneratorQVE;
using ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions = Set::Options;

// Suffixes that tell equal items of a story apart, so that two apples and three peaches are
// printed as five different elements.
const QString sub1 = QString::fromUtf8("\xE2\x82\x81");
const QString sub2 = QString::fromUtf8("\xE2\x82\x82");
const QString sub3 = QString::fromUtf8("\xE2\x82\x83");

void setOptions(Set& set, const ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions& o)
{
    // Both steps belong together: the dialog holds options of its own, and the tests read them
    // back through getDialog()->options().
    set.m_options = o;
    set.transferOptionsToDialog();
}

// The printed lines of a list laid out in lines.
QStringList lines(MMathList& list)
{
    // A line without content gives an empty string, so the result has as many entries as the list
    // has lines.
    QStringList out;
    for (int i = 0; i < list.getNumLines(); ++i)
        out << (list.getLine(i) ? QString::fromUtf8(static_cast<const char*>(list.getLine(i)->print()))
                                : QString());
    return out;
}

// A printed count, which carries a comma before every group of three digits as the counting topics' do;
// -1 for any other text.
long sampleSpaceCountValue(const QString& text)
{
    // "1,024" matches and becomes 1024, while "1024" without its comma, a leading zero or stray
    // text gives -1. Zero is accepted only as a lone digit.
    static const QRegularExpression grouped("^[1-9][0-9]{0,2}(,[0-9]{3})*$|^0$");
    if (!grouped.match(text).hasMatch())
        return -1;
    // The removal works in place, so it is done on a copy of the constant argument.
    return QString(text).remove(',').toLong();
}

// A choice as text: the printed lines of a sample space one under the other, or the count.
QString setText(MMathList list)
{
    return lines(list).join("\n");
}

// The question shows `slots` pairwise distinct choices, and the one marked is the answer.
testing::AssertionResult distinctWithAnswer(const MExpQuestion& q, int slots, const MMathList& answer)
{
    // Choices are compared as printed text, so two that look the same to a student count as one
    // even if they are built differently.
    const std::vector<MMathList> choices = shownChoices(q, slots);
    std::set<QString> texts;
    for (const MMathList& c : choices)
        texts.insert(setText(c));
    // The first number falls short when slots are empty, the second when two choices read alike;
    // both are reported to tell the cases apart.
    if (int(choices.size()) != slots || int(texts.size()) != slots)
        return testing::AssertionFailure() << choices.size() << " choices, " << texts.size() << " distinct";
    // The bounds are tested first, because the index is then used as a subscript.
    const int index = q.getAnswerIndex();
    if (index < 0 || index >= slots || setText(choices[size_t(index)]) != setText(answer))
        return testing::AssertionFailure() << "answer index " << index;
    return testing::AssertionSuccess();
}

// The scenario a seed draws: the generator's own draw, repeated from seeds until the number comes up.
struct Drawn
{
    CString story;
    int scenario = 0;
    MMathList sampleSpace;
    // The number of outcomes the generator itself states for the story.
    int count = 0;
    // The numbers that vary within a story, such as seven flips, or five presses with the limit
    // 10. They are 0 where the story has none.
    int first = 0;
    int second = 0;
};

bool drawScenarioNumbered(Set& set, int number, Drawn& out,
                          const std::function<bool(const Drawn&)>& also = {})
{
    // Seeds are tried in a fixed order, so a given scenario is found at the same seed each time.
    // If none of the 20000 fits, the result is false and out keeps its old content.
    for (unsigned seed = 1; seed <= 20000; ++seed) {
        vnSrand(seed);
        // A new record for each seed, so nothing from a rejected draw is carried into the next.
        Drawn d;
        set.getScenario(d.story, d.scenario, d.sampleSpace, d.count, d.first, d.second);
        // The extra condition is optional; an empty function must not be called, hence the test
        // before it.
        if (d.scenario == number && (!also || also(d))) {
            out = d;
            return true;
        }
    }
    return false;
}

long power(long base, int exponent)
{
    // Whole-number multiplication keeps large counts exact. An exponent of zero or less gives 1,
    // which matters because Population also asks for counts with one or two stages fewer.
    long p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= base;
    return p;
}

// The outcomes of a many-stage row, computed from the story's rule and the identity's numbers.
long manyStageOracle(int row, int n, int m)
{
    // Here n is the story's number of stages and m its second number, which only some rows use.
    // This recomputes the count without asking the generator.
    long falling = 1;
    switch (row) {
    case 3:
    case 10:
    case 11:
    case 14:
        return power(3, n);
    case 4:
    case 5:
    case 7:
        // One factor of six beside n factors of two: n = 3 gives 6 * 8 = 48.
        return 6 * power(2, n);
    case 6:
        return power(2, n + 1);
    case 8:
        // Written with 2L so that the product is formed as a long; n = 3 and m = 2 give 6 * 4 =
        // 24.
        return 2L * n * power(2, m);
    case 15:
        return 2L * n * m;
    case 16:
        return power(10, n);
    case 17:
        return 9L * n;
    case 18:
        return 12L * n;
    case 20:
        return power(4, n);
    case 21:
        // The second number sets how many outcomes one stage has: m = 10 leaves 10 / 2 - 1 = 4,
        // and five stages give 4 to the fifth, 1024.
        return power(m / 2 - 1, n);
    case 22:
        // The same idea with m shifted by one: m = 11 gives 10 / 2 - 1 = 4 outcomes for each
        // stage.
        return power((m - 1) / 2 - 1, n);
    case 23:
        // Each stage has one possibility fewer than the one before: n = 4 gives 10 * 9 * 8 * 7 =
        // 5040.
        for (int i = 0; i < n; ++i)
            falling *= 10 - i;
        return falling;
    case 24:
        // The factorial of n, so seven books give 5040 as well. Starting at 2 skips a factor of 1
        // and leaves 1 for n = 0 or 1.
        for (int i = 2; i <= n; ++i)
            falling *= i;
        return falling;
    default:
        // The remaining rows, 1, 2, 9, 12, 13 and 19, have two outcomes at each stage: seven flips
        // give 128.
        return power(2, n);
    }
}

// The set elements of the printed sample space: pairs, or the items between the braces.
int elementsOf(const QString& text)
{
    // Pairs contain commas themselves, so they are counted by their opening brackets: "{(H, R),
    // (H, B)}" has 2 elements, although splitting at commas would find 4 pieces.
    if (text.contains('('))
        return int(text.count('('));
    const QString inner = text.mid(1, text.size() - 2);
    // Splitting an empty text would still give one piece, so an empty set is caught first and
    // counts 0.
    return inner.trimmed().isEmpty() ? 0 : int(inner.split(',').size());
}

// The items of a shown set: its pairs, or the words between its braces, each as often as it is written.
std::multiset<QString> sampleSpaceShownItems(const QString& text)
{
    // A multiset, because a wrong set may write an item twice and that repetition is part of how
    // it differs from another.
    std::multiset<QString> items;
    static const QRegularExpression pair(QStringLiteral("\\([^)]*\\)"));
    // The spaces inside a pair are dropped, so layout cannot make two equal pairs look different.
    for (auto it = pair.globalMatch(text); it.hasNext();)
        items.insert(it.next().captured(0).remove(' '));
    if (!items.empty())
        return items;
    // Reached only for sets without pairs. Line breaks become single spaces first, so a set
    // printed over several lines splits like one on a single line.
    QString inner = text.simplified();
    inner.remove('{').remove('}');
    for (const QString& item : inner.split(',', Qt::SkipEmptyParts))
        items.insert(item.trimmed());
    return items;
}

// The items one set has and the other has not, counted both ways.
int sampleSpaceItemsApart(const std::multiset<QString>& a, const std::multiset<QString>& b)
{
    std::vector<QString> apart;
    // The algorithm needs sorted ranges, which a multiset provides. One item replaced counts 2:
    // {heads, tails} against {heads, coin} has tails on one side and coin on the other. An item
    // added or dropped counts 1.
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(apart));
    return int(apart.size());
}

// The one set nearest all the others, its items apart from theirs summed, or -1 where two are.
int sampleSpaceNearestAll(const KeyTrickChoices& read, const MExpQuestion& q)
{
    std::vector<std::multiset<QString>> items;
    for (const MMathList& choice : shownChoices(q, int(read.texts.size())))
        items.push_back(sampleSpaceShownItems(setText(choice)));
    // Before the first set has been measured best is -1, so an empty question also returns -1.
    int best = -1;
    int bestSum = 0;
    bool tied = false;
    for (size_t i = 0; i < items.size(); ++i) {
        int sum = 0;
        // A set is also compared with itself, which adds 0 and so needs no exception.
        for (size_t j = 0; j < items.size(); ++j)
            sum += sampleSpaceItemsApart(items[i], items[j]);
        // A strictly smaller sum takes the lead and clears an earlier tie. Sums of 5, 5, 4
        // therefore pick the third set, while 6, 4, 4 end in a tie and no pick.
        if (best < 0 || sum < bestSum) {
            best = int(i);
            bestSum = sum;
            tied = false;
        } else if (sum == bestSum) {
            tied = true;
        }
    }
    return tied ? -1 : best;
}

} // namespace

TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, ArchiveBytesVersionsAndRecord)
{
    Set set;
    // Four little-endian ints: the version 1, then question type, stages and complexity, all 0 in
    // a new set.
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000000000000000000");
    // The catalogue creates the set by its class name, with its defaults.
    const CRuntimeClass* record = globalObjectMapLookup("MProbabilitySampleSpaceWordProblemsGeneratorQVE");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> created(record->Create());
    auto* made = dynamic_cast<Set*>(created.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(trailingArchiveBytes(*made, 16).toHex(), "01000000000000000000000000000000");
    EXPECT_EQ(set.m_spaceTrailing, 1200);
    EXPECT_EQ(set.m_questionCode, 482);
    EXPECT_EQ(listText(set.getChoice()), "Temporary");

    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{1, 1, 1});
    auto copy = reloadedCopy(set);
    EXPECT_EQ(trailingArchiveBytes(*copy, 16).toHex(), "01000000010000000100000001000000");
    // The dialog shows what was read.
    EXPECT_EQ(copy->getDialog()->options().m_nStages, 1);
    EXPECT_EQ(copy->getDialog()->options().m_nComplexity, 1);
    EXPECT_EQ(copy->getDialog()->options().questionType, 1);

    // Damaged values clamp; many stages with the sample space asked load as counting.
    const struct
    {
        const char* name;
        ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions stored;
        const char* read;
    } rows[] = {{"out of range", {7, -3, 9}, "01000000010000000000000001000000"},
                {"many stages, represent", {0, 2, 0}, "01000000000000000200000001000000"},
                {"far out", {-1, 99, -5}, "01000000000000000200000001000000"}};
    // The values go through a store and a load before they are compared. Type 7, stages -3 and
    // complexity 9 come back as 1, 0 and 1; stages 99 becomes 2, which in turn forces complexity
    // to 1 even though -5 was stored.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.stored;
        EXPECT_EQ(trailingArchiveBytes(*reloadedCopy(set), 16).toHex().toStdString(), row.read);
    }

    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));
    // Version 0 reads like version 1.
    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{1, 1, 1});
    QByteArray bytes;
    {
        // The inner block ends the archive's life before the bytes are edited.
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    // The options take the last 16 bytes, so this is the lowest byte of the version, changed here
    // from 1 to 0.
    bytes[bytes.size() - 16] = 0;
    Set reader;
    {
        CArchive ar(&bytes, CArchive::load);
        reader.Serialize(ar);
    }
    EXPECT_EQ(reader.m_options.m_nStages, 1);
    EXPECT_EQ(reader.getDialog()->options().m_nComplexity, 1);

    set.setType(8);
    EXPECT_EQ(set.m_options.questionType, 1);
    // The order of the three calls matters: after 8 has set multiple choice, type 2 must leave it
    // in place, and only then does 9 turn it back to 0.
    set.setType(2);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.m_options.questionType, 0);
}

TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, TwoLevelLayouts)
{
    const struct
    {
        const char* name;
        int layout;
        QStringList printed;
    } rows[] = {
        {"sample space", 0, {"{(H, R), (H, B), ", " (T, R), (T, B)}"}},
        {"first label only", 1, {"{(H, R), (H, B)}"}},
        {"second label only", 2, {"{(H, R),  (T, R)}"}},
        {"first labels twice", 3, {"{(H, H), (H, T), ", " (T, H), (T, T)}"}},
        {"second labels twice", 4, {"{(R, R), (R, B), ", " (B, R), (B, B)}"}},
        {"diagonal", 5, {"{(H, R),  (T, B)}"}},
        {"one tuple", 6, {"{(H, T, R, B)}"}},
        {"second tuple", 7, {"{(R, B)}"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MMathList out;
        // Content put in beforehand, to show that the function replaces the list and does not add
        // to it; otherwise the printed lines would not match.
        out.append(MMathObject("left over"));
        Set::makeTwoLevelSampleSpace("H,T", "R,B", out, row.layout);
        EXPECT_EQ(lines(out), row.printed);
    }
    // Layouts outside 0 to 7 give a set with one random number in brackets, whether the value lies
    // just past the table, below zero or far away.
    for (int layout : {8, -1, 1000}) {
        SCOPED_TRACE(layout);
        std::set<QString> seen;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            vnSrand(seed);
            MMathList out;
            Set::makeTwoLevelSampleSpace("H,T", "R,B", out, layout);
            const QStringList printed = lines(out);
            ASSERT_EQ(printed.size(), 1);
            // The brackets in the pattern hold digits alone, so a number is captured only when the
            // set consists of that single element.
            const QRegularExpressionMatch m = QRegularExpression("^\\{\\((\\d+)\\)\\}$").match(printed[0]);
            ASSERT_TRUE(m.hasMatch()) << printed[0].toStdString();
            EXPECT_GE(m.captured(1).toInt(), 1);
            EXPECT_LE(m.captured(1).toInt(), 20);
            seen.insert(printed[0]);
        }
        // Each of the numbers 1 to 20 has to turn up within the 200 seeds, which shows that both
        // ends of the range are reachable.
        EXPECT_EQ(seen.size(), 20u);
    }
}

TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, WorkedScenarios)
{
    Set set;
    Drawn d;
    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{0, 0, 0});
    // Two apples and three peaches make 5 outcomes, because equal fruits are told apart by their
    // suffixes. The story has no varying numbers, so first and second stay 0.
    ASSERT_TRUE(drawScenarioNumbered(set, 34, d));
    EXPECT_EQ(lines(d.sampleSpace), QStringList{"{apple" + sub1 + ", apple" + sub2 + ", peach" + sub1 +
                                                ", peach" + sub2 + ", peach" + sub3 + "}"});
    EXPECT_EQ(d.count, 5);
    EXPECT_EQ(d.first, 0);
    EXPECT_EQ(d.second, 0);

    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{0, 1, 0});
    // Twelve pairs, split evenly over two lines.
    ASSERT_TRUE(drawScenarioNumbered(set, 4, d));
    ASSERT_EQ(lines(d.sampleSpace).size(), 2);
    EXPECT_EQ(lines(d.sampleSpace)[0].count('('), 6);
    EXPECT_EQ(lines(d.sampleSpace)[1].count('('), 6);
    EXPECT_EQ(d.count, 12);
    // The number of lines does not follow from the count alone: this scenario spreads only 6
    // outcomes over three.
    ASSERT_TRUE(drawScenarioNumbered(set, 42, d));
    EXPECT_EQ(lines(d.sampleSpace).size(), 3);
    EXPECT_EQ(d.count, 6);

    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{0, 2, 1});
    const struct
    {
        const char* name;
        int scenario;
        int first;
        int second;
        int count;
        const char* starts;
    } many[] = {{"four tickets", 23, 4, 0, 5040, "A bag"},
                {"seven books", 24, 7, 0, 5040, "Seven books"},
                {"six digits", 16, 6, 0, 1000000, "A padlock"},
                {"five presses, less than 10", 21, 5, 10, 1024, "When"},
                {"seven flips", 1, 7, 0, 128, "You flip a coin seven times."},
                {"five rooms", 13, 5, 0, 32, "Five rooms"}};
    for (const auto& row : many) {
        SCOPED_TRACE(row.name);
        // The scenario number alone is not enough here, since its numbers vary from draw to draw;
        // the condition waits for the ones the row was worked out for.
        ASSERT_TRUE(drawScenarioNumbered(set, row.scenario, d, [&](const Drawn& x) {
            return x.first == row.first && x.second == row.second;
        }));
        EXPECT_EQ(d.count, row.count);
        // Many-stage stories are only counted, so no sample space is written for them.
        EXPECT_EQ(d.sampleSpace.count(), 0);
        const QString story(d.story);
        EXPECT_TRUE(story.startsWith(row.starts)) << story.toStdString();
        // The limit appears as digits while the number of presses is spelled out, so a mix-up of
        // the two numbers would show.
        if (row.scenario == 21) {
            EXPECT_TRUE(story.contains("less than 10.")) << story.toStdString();
            EXPECT_TRUE(story.contains("button five times")) << story.toStdString();
        }
    }
}

// Story choices between the chess club and the band keep the identity.
TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, ClubStoriesKeepTheirIdentity)
{
    Set set;
    for (int stages = 0; stages <= 1; ++stages) {
        setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{0, stages, 0});
        std::set<QString> openings;
        for (unsigned seed = 1; seed <= 3000; ++seed) {
            vnSrand(seed);
            Drawn d;
            set.getScenario(d.story, d.scenario, d.sampleSpace, d.count, d.first, d.second);
            const QString story(d.story);
            // The first two words are enough to tell the variants apart, and both have to appear
            // among the stories that mention practice.
            if (story.contains("practice"))
                openings.insert(story.section(' ', 0, 1));
        }
        EXPECT_EQ(openings, (std::set<QString>{"The band", "The chess"}));
    }
}

TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, WorkedQuestions)
{
    // All five choices shown, so that every wrong answer of the worked cases is seen.
    const ShownChoiceCountScope preference;
    g.preferences().m_numChoices = 5;
    Set set;
    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{1, 0, 0});
    bool found = false;
    for (unsigned seed = 1; seed <= 3000 && !found; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MExpQuestion> q(set.generate());
        ASSERT_NE(q, nullptr);
        // ID entry 1 is the scenario number; number 1 is the coin story whose answer is checked
        // below.
        if (q->getID()[1] != 1)
            continue;
        found = true;
        MMathList answer;
        q->getAnswer(answer);
        EXPECT_EQ(setText(answer), "{heads, tails}");
        // Four wrong sets of the story's words ("coin" the one of its wrong sets), each another set than
        // {heads, tails} and than one another, each one slip from one of the shown sets.
        std::set<QString> wrong;
        for (const MMathList& c : shownChoices(*q, 5))
            wrong.insert(setText(c));
        // Taking the answer out must remove exactly one text, and four others must remain, so the
        // answer is shown and no wrong set repeats another.
        EXPECT_EQ(wrong.erase("{heads, tails}"), 1u);
        ASSERT_EQ(wrong.size(), 4u);
        // Compared as sets of words and starting with the answer's own, so that "{tails, heads}"
        // or a repeated word would be caught as the same sample space in other writing.
        std::set<std::set<QString>> asSets{{"heads", "tails"}};
        for (const QString& set : wrong) {
            std::set<QString> words;
            for (const QString& word : sampleSpaceShownItems(set)) {
                EXPECT_TRUE(word == "heads" || word == "tails" || word == "coin") << set.toStdString();
                words.insert(word);
            }
            EXPECT_TRUE(asSets.insert(words).second) << set.toStdString();
        }
        std::vector<QString> all(wrong.begin(), wrong.end());
        all.push_back("{heads, tails}");
        // Some shown set must lie within 2 items of each other one, which is the distance of a
        // single replaced item. The centre need not be the answer.
        const bool centred = std::any_of(all.begin(), all.end(), [&all](const QString& centre) {
            return std::all_of(all.begin(), all.end(), [&centre](const QString& other) {
                return other == centre || sampleSpaceItemsApart(sampleSpaceShownItems(centre),
                                                                sampleSpaceShownItems(other)) <= 2;
            });
        });
        EXPECT_TRUE(centred) << QStringList(all.begin(), all.end()).join(" ").toStdString();
        EXPECT_EQ(QString(set.m_directions), "Represent the sample space using set notation.");
        EXPECT_EQ(QString(set.m_description), "Representing Sample Spaces");
    }
    EXPECT_TRUE(found);

    // Coin and die: the answer is two lines of six pairs; the wrong answers are layouts 2 to 5.
    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{1, 1, 0});
    found = false;
    for (unsigned seed = 1; seed <= 3000 && !found; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MExpQuestion> q(set.generate());
        ASSERT_NE(q, nullptr);
        if (q->getID()[1] != 5)
            continue;
        found = true;
        MMathList answer;
        q->getAnswer(answer);
        ASSERT_EQ(lines(answer).size(), 2);
        EXPECT_EQ(lines(answer)[1], " (T, 1), (T, 2), (T, 3), (T, 4), (T, 5), (T, 6)}");
        std::set<QString> expected;
        // The expected wrong answers are built with the same function from the labels of the coin
        // and the die, so the comparison tests which layouts are used, not how they are drawn.
        for (int layout = 2; layout <= 5; ++layout) {
            MMathList out;
            Set::makeTwoLevelSampleSpace("H,T", "1,2,3,4,5,6", out, layout);
            expected.insert(setText(out));
        }
        std::set<QString> wrong;
        for (const MMathList& c : shownChoices(*q, 5))
            wrong.insert(setText(c));
        // What remains after the answer is removed must equal the four layouts exactly, with none
        // missing and none added.
        wrong.erase(setText(answer));
        EXPECT_EQ(wrong, expected);
    }
    EXPECT_TRUE(found);

    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{1, 0, 1});
    found = false;
    for (unsigned seed = 1; seed <= 3000 && !found; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MExpQuestion> q(set.generate());
        ASSERT_NE(q, nullptr);
        if (q->getID()[1] != 28)
            continue;
        found = true;
        MMathList answer;
        q->getAnswer(answer);
        EXPECT_EQ(listText(answer), "6");
        for (const MMathList& c : shownChoices(*q, 5)) {
            // Text that is not a number reads as 0 and fails the lower bound.
            const int value = listText(c).toInt();
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 11);
        }
        EXPECT_TRUE(distinctWithAnswer(*q, 5, answer));
        EXPECT_EQ(QString(set.m_description), "Fundamental Counting Principle");
    }
    EXPECT_TRUE(found);
}

// Every one-stage row's wrong sample spaces differ from each other and from the sample space, and the
// two-stage layouts fill five slots in the order the tables promise.
TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, DistractorTables)
{
    Set set;
    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{0, 0, 0});
    for (int scenario = 1; scenario <= 40; ++scenario) {
        SCOPED_TRACE(scenario);
        Drawn d;
        ASSERT_TRUE(drawScenarioNumbered(set, scenario, d));
        // The sample space goes in first, so the five wrong sets must differ from it as well as
        // from one another to reach a size of 6.
        std::set<QString> texts{setText(d.sampleSpace)};
        for (int k = 0; k <= 4; ++k) {
            MMathList out;
            set.getDistractorSampleSpace(k, scenario, out);
            texts.insert(setText(out));
        }
        EXPECT_EQ(texts.size(), 6u);
        MMathList none;
        // Index 5 lies past the five wrong sets of a row and must leave the list empty.
        set.getDistractorSampleSpace(5, scenario, none);
        EXPECT_EQ(none.count(), 0);
    }
    // Outside the table: the last row.
    MMathList outside;
    MMathList last;
    // Scenario 0 has no row of its own, and its first wrong set is the one of row 40.
    set.getDistractorSampleSpace(0, 0, outside);
    set.getDistractorSampleSpace(0, 40, last);
    EXPECT_EQ(setText(outside), setText(last));
    EXPECT_EQ(setText(last), "{girl}");
}

TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, Population)
{
    Set set;
    std::set<std::pair<int, int>> scenariosSeen;
    int thousandsSeen = 0;
    const struct
    {
        const char* name;
        ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions options;
        // What the clamped options ask for.
        int stages;
        int complexity;
    } rows[] = {
        {"one, represent", {0, 0, 0}, 0, 0},
        {"one, count", {0, 0, 1}, 0, 1},
        {"two, represent", {0, 1, 0}, 1, 0},
        {"two, count", {0, 1, 1}, 1, 1},
        {"many, count", {0, 2, 1}, 2, 1},
        {"many, represent (damaged)", {0, 2, 0}, 2, 1},
        {"far out of range", {0, 40, -7}, 2, 1},
        {"negative stages", {0, -3, 0}, 0, 0},
        {"one, represent, choice", {1, 0, 0}, 0, 0},
        {"one, count, choice", {1, 0, 1}, 0, 1},
        {"two, represent, choice", {1, 1, 0}, 1, 0},
        {"two, count, choice", {1, 1, 1}, 1, 1},
        {"many, count, choice", {1, 2, 1}, 2, 1},
    };
    // Many-stage counts in multiple choice, and those beside a wrong count of the same rule (the answer is
    // otherwise the one power, the one product among counts near it).
    int manyCounts = 0;
    int manyCountsOfTheirKind = 0;
    for (const auto& row : rows) {
        set.m_options = row.options;
        set.transferOptionsToDialog();
        const int type = row.options.questionType;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            // Built from the clamped stages and complexity, so rows whose options clamp to the
            // same values also use the same seeds. The trace prints the seed for repeating a
            // failure.
            const unsigned s = seed * 7919 + unsigned(row.stages * 31 + row.complexity * 7 + type);
            vnSrand(s);
            SCOPED_TRACE(testing::Message() << row.name << " seed " << s);
            std::unique_ptr<MExpQuestion> q(set.generate());
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 482);
            EXPECT_EQ(id[4], 0);
            EXPECT_EQ(id[5], 0);
            EXPECT_EQ(id[6], 0);
            // The number of scenarios for one, two and many stages, 114 in all; the final check
            // asks for at least 100 of them.
            const int limit = row.stages == 0 ? 40 : row.stages == 1 ? 50 : 24;
            EXPECT_GE(id[1], 1);
            EXPECT_LE(id[1], limit);
            scenariosSeen.insert({row.stages, id[1]});
            // Only many-stage stories have numbers that vary, so the other identities consist of
            // the scenario alone.
            if (row.stages != 2) {
                EXPECT_EQ(id[2], 0);
                EXPECT_EQ(id[3], 0);
            }
            EXPECT_EQ(q->getType(), type == 1 ? 8 : 9);
            EXPECT_EQ(q->getSpaceTrailing(), 1200);
            EXPECT_FALSE(q->containsIllegalExpression());
            const QString text = wrappedText(q->getQuestion()).simplified();
            EXPECT_FALSE(text.isEmpty());
            // A percent sign in the text would be a placeholder that was never filled in.
            EXPECT_FALSE(text.contains('%')) << text.toStdString();
            MMathList answer;
            q->getAnswer(answer);
            const QString shown = setText(answer);
            const int slots = std::min(5, g.preferences().m_numChoices);
            EXPECT_TRUE(distinctWithAnswer(*q, slots, answer));
            EXPECT_EQ(QString(set.m_description),
                      row.complexity == 0 ? "Representing Sample Spaces" : "Fundamental Counting Principle");
            // The independent count: the table formula of many stages, else the elements of the written set.
            long expected = 0;
            if (row.stages == 2) {
                expected = manyStageOracle(id[1], id[2], id[3]);
            } else {
                Drawn d;
                // The same seed is drawn again with complexity 0 to get the written set even when
                // the question asked for a count. This works only while the scenario does not
                // depend on the complexity, which the ASSERT on the number below confirms.
                setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{type, row.stages, 0});
                vnSrand(s);
                set.getScenario(d.story, d.scenario, d.sampleSpace, d.count, d.first, d.second);
                // The row's own options are put back, because the next seed generates from the
                // same set.
                set.m_options = row.options;
                set.transferOptionsToDialog();
                ASSERT_EQ(d.scenario, id[1]);
                // The lines are joined first, since a set may be printed over up to three of them
                // and only the whole has both braces.
                expected = elementsOf(lines(d.sampleSpace).join(QString()));
                if (row.complexity == 0) {
                    EXPECT_EQ(shown, setText(d.sampleSpace));
                }
            }
            if (row.complexity == 1) {
                EXPECT_EQ(sampleSpaceCountValue(shown), expected) << shown.toStdString();
                thousandsSeen += expected >= 1000;
                bool ofTheirKind = false;
                std::vector<long> values;
                for (const MMathList& c : shownChoices(*q, slots))
                    values.push_back(sampleSpaceCountValue(listText(c)));
                for (const long value : values) {
                    // A count a story of one or two stages has; for many stages the change range, the count
                    // of the same rule with a stage or two more or fewer, or the partner of a decoy pair that
                    // matches such a count's factor (twice or half another wrong count, say).
                    const long range = row.stages == 2 ? std::max(10L, std::lround(expected / 2.0)) : 0;
                    // Applies to one and two stages only, where the allowed range is 0 and wrong
                    // counts instead have to be ones some story could have.
                    const bool storyCount =
                        row.stages != 2 && value >= 1 && value <= Set::largestWrittenCount(row.stages);
                    bool sameRule = false;
                    // For seven flips the answer is 128 and the other stage counts give 32, 64,
                    // 256 and 512. The change range is 64 either way, so 32, 256 and 512 are
                    // accepted only through this rule. Step 0 is left out because it is the answer
                    // itself.
                    for (int step = -2; row.stages == 2 && step <= 2; ++step)
                        sameRule =
                            sameRule || (step != 0 && value == manyStageOracle(id[1], id[2] + step, id[3]));
                    // Neither the answer nor the value itself may serve as its partner, so a wrong
                    // count is excused only by another wrong count.
                    const bool partner = std::any_of(values.begin(), values.end(), [&](long other) {
                        return other != expected && other != value &&
                               shownFactorOf(double(other), double(value));
                    });
                    EXPECT_TRUE(std::labs(value - expected) <= range || storyCount || sameRule || partner)
                        << value;
                    ofTheirKind = ofTheirKind || sameRule;
                }
                // Only one row has many stages with multiple choice, and its 60 questions are the
                // ones tallied.
                if (row.stages == 2 && type == 1) {
                    ++manyCounts;
                    manyCountsOfTheirKind += ofTheirKind ? 1 : 0;
                }
            } else {
                EXPECT_TRUE(shown.startsWith('{') && shown.endsWith('}')) << shown.toStdString();
                EXPECT_GT(expected, 0);
            }
        }
    }
    EXPECT_GE(scenariosSeen.size(), 100u);
    EXPECT_GT(thousandsSeen, 0);
    EXPECT_GT(manyCounts, 50);
    // Whole-number division: of 60 questions at least 54 must show a wrong count that follows the
    // story's own rule.
    EXPECT_GE(manyCountsOfTheirKind, manyCounts * 9 / 10);
}

TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, WorkerCopyAndSampleSheets)
{
    Set set;
    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{1, 1, 0});
    std::unique_ptr<Set> copy(static_cast<Set*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal identities from the same seeds show that the copy carries the options over.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    const struct
    {
        const char* name;
        ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions options;
    } sheets[] = {{"one-represent", {1, 0, 0}},
                  {"two-represent", {1, 1, 0}},
                  {"one-count", {0, 0, 1}},
                  {"two-count", {1, 1, 1}},
                  {"many-count", {1, 2, 1}}};
    for (const auto& row : sheets) {
        auto* sheet = new Set;
        sheet->m_options = row.options;
        // setType also sets the question type option, so 8 or 9 is chosen to agree with the row.
        sheet->setType(row.options.questionType == 1 ? 8 : 9);
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 482, 6,
                                            QStringLiteral("probability-sample-space-%1-key").arg(row.name))
                         .isNull());
    }
}

TEST(MProbabilitySampleSpaceWordProblemsOptionsQVE, ManyRulePresetsAndForm)
{
    Set set;
    MProbabilitySampleSpaceWordProblemsOptionsQVE& dialog = *set.getDialog();
    dialog.m_quantity = 9;
    dialog.openHeadless();
    auto* represent = dialog.findChild<QRadioButton*>("complexityRepresentSampleSpace");
    auto* count = dialog.findChild<QRadioButton*>("complexityFindNumberOfOutcomesInSampleSpace");
    ASSERT_NE(represent, nullptr);
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("oneStage")->isChecked());
    EXPECT_TRUE(represent->isChecked());

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    // Choosing many stages must select counting and lock the other choice, the same rule that
    // loading applies to stored options.
    dialog.findChild<QRadioButton*>("manyStages")->click();
    EXPECT_TRUE(count->isChecked());
    EXPECT_FALSE(represent->isEnabled());
    EXPECT_EQ(dialog.options().m_nStages, 2);
    EXPECT_EQ(dialog.options().m_nComplexity, 1);
    dialog.findChild<QRadioButton*>("twoStages")->click();
    EXPECT_TRUE(represent->isEnabled());
    // Going back to two stages unlocks the choice but does not select it again.
    EXPECT_TRUE(count->isChecked());
    dialog.findChild<QRadioButton*>("manyStages")->click();
    // Many stages are chosen once more so that the step to one stage is also tested from the
    // locked state.
    dialog.findChild<QRadioButton*>("oneStage")->click();
    EXPECT_TRUE(represent->isEnabled());

    const struct
    {
        const char* name;
        void (MProbabilitySampleSpaceWordProblemsOptionsQVE::*click)();
        ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions expected;
        bool representEnabled;
    } presets[] = {
        {"hard", &MProbabilitySampleSpaceWordProblemsOptionsQVE::onHardClicked, {1, 2, 1}, false},
        {"medium", &MProbabilitySampleSpaceWordProblemsOptionsQVE::onMediumClicked, {1, 1, 0}, true},
        {"easy", &MProbabilitySampleSpaceWordProblemsOptionsQVE::onEasyClicked, {1, 0, 0}, true}};
    // The hard preset comes first, so the medium one has to unlock the sample space choice before
    // it can select it.
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions o = dialog.options();
        EXPECT_EQ(o.questionType, row.expected.questionType);
        EXPECT_EQ(o.m_nStages, row.expected.m_nStages);
        EXPECT_EQ(o.m_nComplexity, row.expected.m_nComplexity);
        EXPECT_EQ(represent->isEnabled(), row.representEnabled);
        EXPECT_EQ(dialog.m_quantity, 9);
    }
    vn::topicform::expectForm<Ui_MProbabilitySampleSpaceWordProblemsOptionsQVE>(
        "MProbabilitySampleSpaceWordProblemsOptionsQVE",
        "Sample Spaces and The Fundamental Counting Principle",
        vn::topicform::topRows + QStringList{"groupBox_Options", "groupBoxStages", "oneStage", "twoStages",
                                             "manyStages", "groupBoxComplexity",
                                             "complexityRepresentSampleSpace",
                                             "complexityFindNumberOfOutcomesInSampleSpace", "directions"},
        [] { return new MProbabilitySampleSpaceWordProblemsOptionsQVE; });
    QDialog plain;
    Ui_MProbabilitySampleSpaceWordProblemsOptionsQVE ui;
    // The form is also set up on a bare dialog, to check the size it gives by itself, apart from
    // anything the options dialog does on opening.
    ui.setupUi(&plain);
    EXPECT_EQ(plain.size(), QSize(862, 383));
    EXPECT_FALSE(saveDialogPicture(&dialog, "MProbabilitySampleSpaceWordProblemsOptionsQVE").isEmpty());
}

// Many-stage counts changed by up to half either way left the answer the middle count, and a count a third
// of it was the one pair in a factor's ratio.
TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, NeitherTheAnswersPlaceNorAPairInAFactorsRatioTellsIt)
{
    MProbabilitySampleSpaceWordProblemsGeneratorQVE set;
    setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{1, 2, 1});
    // The helper answers with a report, and an empty one means that no strategy got past the
    // limit.
    EXPECT_EQ(choiceTricksOverSeeds(set, 200, 0.45, keyTrickSeedBase() + 1), "");
}

// Nearly every one-stage count is 2 or 3, so wrong counts reaching past the most outcomes any story has
// (or refused near 1 for a factor's ratio) left the answer the least count shown in over half the questions.
TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, WrongCountsStayWithinTheCountsAStoryCanHave)
{
    // The limits agree with the worked cases above, where a one-stage story has 6 outcomes and a
    // coin with a die has 12.
    EXPECT_EQ(Set::largestWrittenCount(0), 6);
    EXPECT_EQ(Set::largestWrittenCount(1), 12);
    for (const int stages : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "stages " << stages << ", seed base " << keyTrickSeedBase());
        MProbabilitySampleSpaceWordProblemsGeneratorQVE set;
        setOptions(set, ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions{1, stages, 1});
        // The product may run past the range of unsigned, which wraps around by the rules of the
        // language; only a spread of starting seeds is wanted.
        const unsigned base = keyTrickSeedBase() * 2654435761u + unsigned(stages);
        for (unsigned n = 0; n < 100; ++n) {
            vnSrand(base + n * 7919u);
            std::unique_ptr<MQuestion> made(set.generate());
            const auto* q = dynamic_cast<const MExpQuestion*>(made.get());
            ASSERT_NE(q, nullptr);
            for (const double value : shownChoiceValues(*q)) {
                // A count of 0 is refused as well, since no story is without an outcome.
                EXPECT_GE(value, 1);
                EXPECT_LE(value, Set::largestWrittenCount(stages));
            }
        }
        // Staying inside the limits could push the answer to one end of the choices, so its place
        // among them is checked over 300 questions with the same options.
        expectAnswerAtAnyPlace(answerPlacesAmongChoices(set, 300, base), 0.42, 300);
    }
}

// Nearly every one-stage count is 2 or 3 and two-stage counts are few products: a run of whole counts round
// the answer, inside the counts stories have, left it the second smallest a third of the time and the
// largest seldom.
TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, WrittenCountsTakeEveryRankAlike)
{
    const struct
    {
        const char* name;
        ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions options;
    } rows[] = {{"one stage", {1, 0, 1}}, {"two stages", {1, 1, 1}}};
    expectKeyRanksAsBlindPicksForRows<Set>(rows, 800, 700);
}

// Wrong sets each one slip from the sample space left it the set nearest all the others.
TEST(MProbabilitySampleSpaceWordProblemsGeneratorQVE, TheSampleSpaceIsNotTheSetNearestAllOthers)
{
    const struct
    {
        const char* name;
        ProbabilitySampleSpaceWordProblemsGeneratorQVEOptions options;
    } rows[] = {{"one stage", {1, 0, 0}}, {"two stages", {1, 1, 0}}};
    // Raised before each use, so the two rows play with 41 and 42 and do not share their draws.
    unsigned salt = 40;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set set;
        setOptions(set, row.options);
        // Only one strategy is handed over, so the first tally is the whole result.
        const KeyTrickTally tally = playKeyTricks(set, 300, ++salt, {sampleSpaceNearestAll}, true).front();
        // A tie gives no pick, so enough of the 300 questions must have a clear nearest set before
        // the comparison with chance says anything.
        EXPECT_GE(tally.picks, 100) << keyTrickReport(tally);
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
    }
}
