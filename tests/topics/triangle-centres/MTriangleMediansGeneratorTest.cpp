/*
 * Tests the generator of questions about a triangle's medians, its options dialog and its saved
 * form. A test typically sets m_options, passes them on with transferOptionsToDialog, seeds the
 * random source with vnSrand and calls generate. It then compares the answer and the choices with
 * the members the generator fills in, which describe the latest question and so are read before
 * the next call. lengthsByName works out the named lengths again from those members. Several tests
 * count over hundreds of seeds how often a trick would find the answer, and hold that count to a
 * bound.
 */
#include "topics/triangle-centres/MTriangleMediansGenerator.h"
#include "topics/triangle-centres/MTriangleMediansOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MVerticalList.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using TriangleMediansGeneratorOptions = MTriangleMediansGenerator::Options;

// The result starts as NaN, so an expression for which asDecimal writes no value fails the near
// and greater-than checks instead of passing as 0. An expression without x gives its number
// whatever x is; 2x + 3 at x = 4 gives 11.
double mediansValueOf(const MExpression& e, double x = 0)
{
    double out = NAN;
    e.asDecimal(out, 'x', x);
    return out;
}

CString letters2(char a, char b)
{
    CString s;
    s.Format("%c%c", a, b);
    return s;
}

// The length of each segment the figure names, from the subject median's vertex: the halves of the side it
// meets, the side, and its parts from the centroid and from the vertex, and the whole median.
std::map<QString, double> lengthsByName(const MTriangleMediansGenerator& set)
{
    // The subject vertex counts from 1 and the letter strings are indexed from 0. The midpoint
    // with the same index lies on the opposite side, between the next and the previous vertex,
    // both found modulo 3. With k = 2 and vertices DEF, v is E, next is F (index 2) and previous
    // is D (index 0).
    const int k = set.m_subjectVertex;
    const char v = set.m_vertexLetters[k - 1];
    const char m = set.m_midpointLetters[k - 1];
    const char next = set.m_vertexLetters[k % 3];
    const char previous = set.m_vertexLetters[(k + 1) % 3];
    const char g = set.m_centroidLetter[0];
    const double half = mediansValueOf(set.m_half);
    const double third = mediansValueOf(set.m_centroidPart);
    // A name is found in one letter order only, KF but not FK, so the order here has to match the
    // names createDiagram writes. The centroid cuts a median 2 to 1: if the part next to the
    // midpoint is 4, the part at the vertex is 8 and the whole median 12.
    return {{QString(letters2(m, next)), half},
            {QString(letters2(m, previous)), half},
            {QString(letters2(previous, next)), 2 * half},
            {QString(letters2(g, m)), third},
            {QString(letters2(v, g)), 2 * third},
            {QString(letters2(v, m)), 3 * third}};
}

} // namespace

TEST(MTriangleMediansGenerator, ArchiveBytesVersionsAndRecord)
{
    MTriangleMediansGenerator set;
    // The 20 bytes are five little-endian 32-bit integers: 1, 0, 3, 2 and 1. A change to the
    // width, the order or the default of a saved value shows up here.
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000030000000200000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 4));
    // The class has to be registered under its name, so that an object can be made from the name
    // alone. Create returns a new object, which the unique_ptr deletes.
    CRuntimeClass* record = globalObjectMapLookup("MTriangleMediansGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MTriangleMediansGenerator*>(made.get()), nullptr);

    // Damaged values come back in range; a size index outside the table keeps its meaning.
    set.m_options = TriangleMediansGeneratorOptions{9, 10, -3, 7};
    const std::unique_ptr<MTriangleMediansGenerator> copy = reloadedCopy(set);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_options.questionType, 1);
    EXPECT_EQ(copy->m_options.segmentKind, 0);
    EXPECT_EQ(copy->m_options.complexity, 2);
    // The table below has ten sizes, indexes 0 to 9, so 10 is the first index beyond it. It is not
    // pulled back to 9, which would give 1000, but gives 13.
    EXPECT_EQ(copy->getRange(), 13);
    EXPECT_EQ(rangesBySizeIndex(set, &TriangleMediansGeneratorOptions::sizeIndex),
              rangeTableWithOutside({6, 8, 10, 12, 14, 16, 20, 50, 100, 1000}));
}

TEST(MTriangleMediansGenerator, RoleNamesFromTheSubjectMedian)
{
    MTriangleMediansGenerator set;
    set.m_options = TriangleMediansGeneratorOptions{0, 3, 1, 2};
    set.transferOptionsToDialog();
    // Letters, kind and case are set by hand and createDiagram is called directly, without
    // generate, so the expected names are known beforehand: K is the midpoint opposite E, on side
    // DF, and R is the centroid.
    set.m_vertexLetters = "DEF";
    set.m_midpointLetters = "JKL";
    set.m_centroidLetter = "R";
    set.m_kindInUse = 1;
    set.m_caseIndex = 0;
    set.m_finalIndex = 2;
    // The subject vertex depends on the seed, so seeds are tried until it is the second one, E.
    // The flag is checked after the loop; without that, a run that never came to E would pass with
    // no name compared.
    bool seen = false;
    for (unsigned seed = 1; seed <= 60 && !seen; ++seed) {
        vnSrand(seed);
        ASSERT_TRUE(set.createDiagram(2));
        if (set.m_subjectVertex != 2)
            continue;
        seen = true;
        EXPECT_EQ(set.m_givenName1, CString("ER"));
        EXPECT_EQ(set.m_givenName2, CString("RK"));
        EXPECT_EQ(set.m_askedName, CString("EK"));
        EXPECT_GE(set.m_medianCount, 2);
    }
    EXPECT_TRUE(seen);
    set.m_options.complexity = 0;
    set.transferOptionsToDialog();
    set.m_kindInUse = 0;
    // The three cases of the side kind, all on DF with its midpoint K: one half gives the other
    // half, a half gives the side, and the side gives a half. With DF = 10 the three answers are
    // 5, 10 and 5.
    const char* asked[] = {"KD", "DF", "KF"};
    const char* given[] = {"KF", "KF", "DF"};
    for (int row = 0; row < 3; ++row) {
        set.m_caseIndex = row;
        // The loop leaves the set holding the first diagram whose subject vertex is 2. It also
        // ends when all 200 seeds are used up, which the assertion after it tells apart.
        for (unsigned seed = 1; seed <= 200; ++seed) {
            vnSrand(seed);
            ASSERT_TRUE(set.createDiagram(1));
            if (set.m_subjectVertex == 2)
                break;
        }
        ASSERT_EQ(set.m_subjectVertex, 2);
        EXPECT_EQ(set.m_givenName1, CString(given[row]));
        EXPECT_EQ(set.m_askedName, CString(asked[row]));
    }
}

TEST(MTriangleMediansGenerator, Population)
{
    MeasurementKitScope kit;
    MTriangleMediansGenerator set;
    // Each row is question type, size index, segment kind and complexity. Size index 33 lies
    // beyond the table, and the last row has all four values out of range.
    const TriangleMediansGeneratorOptions sets[] = {{0, 3, 0, 0}, {1, 0, 1, 0},  {1, 9, 2, 0},  {0, 3, 0, 1},
                                                    {1, 3, 1, 1}, {1, 0, 2, 1},  {0, 6, 2, 2},  {1, 3, 1, 2},
                                                    {1, 8, 0, 2}, {1, 33, 2, 2}, {5, -8, 9, -4}};
    for (const TriangleMediansGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, so the checks below go by the values the generator now
        // holds and not by the raw row.
        const TriangleMediansGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 7 + unsigned(o.complexity) * 100 + unsigned(o.segmentKind) * 10);
            // A null result stays null through the cast and is caught by the assertion below. The
            // unique_ptr deletes the question at the end of each pass.
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " size " << o.sizeIndex << " kind "
                                            << o.segmentKind << " complexity " << o.complexity);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 401);
            EXPECT_FALSE(q->containsIllegalExpression());
            const MMathList shown = q->getQuestion();
            ASSERT_EQ(shown.count(), 1);
            const MVerticalList* lines = shown[0]->getVerticalList();
            ASSERT_NE(lines, nullptr);
            ASSERT_EQ(lines->count(), 3);
            // The question is a column of three lines, and the figure is the last of them.
            MShape* figure = listShape(*(*lines)[2]);
            ASSERT_NE(figure, nullptr);
            EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
            if (o.segmentKind != 2) {
                EXPECT_EQ(set.m_kindInUse, o.segmentKind);
            }
            // The centroid is where medians cross, so a question of kind 1 needs at least two of
            // them in the figure, while one about a side can do with one.
            EXPECT_GE(set.m_medianCount, set.m_kindInUse == 1 ? 2 : 1);

            // Taken after generate, because it reads the letters, subject vertex and lengths of
            // the question just made. Each name is asserted to be in the map before at() is
            // called, since at() throws on a missing key.
            const auto lengths = lengthsByName(set);
            MMathList answer;
            q->getAnswer(answer);
            const double got = mediansValueOf(answer[0]->extractExpression());
            // With a zero length the comparisons below would say little, and the ratio a / b could
            // not be formed.
            EXPECT_NE(mediansValueOf(set.m_half), 0);
            EXPECT_NE(mediansValueOf(set.m_centroidPart), 0);
            ASSERT_TRUE(lengths.count(QString(set.m_givenName1)));
            if (o.complexity == 0) {
                ASSERT_TRUE(lengths.count(QString(set.m_askedName)));
                EXPECT_NEAR(mediansValueOf(set.m_givenValue1), lengths.at(QString(set.m_givenName1)), 0.0005);
                EXPECT_NEAR(got, lengths.at(QString(set.m_askedName)), 0.0005);
            } else {
                ASSERT_TRUE(lengths.count(QString(set.m_givenName2)));
                const double x = mediansValueOf(set.m_xValue);
                const double a = lengths.at(QString(set.m_givenName1));
                const double b = lengths.at(QString(set.m_givenName2));
                EXPECT_NEAR(mediansValueOf(set.m_givenValue1, x), a, 1e-9);
                EXPECT_NEAR(mediansValueOf(set.m_givenValue2, x), b, 1e-9);
                // x alone solves the relation of the two expressions.
                const double ratio = a / b;
                // The ratios two lengths on one segment can have here: equal halves give 1, a side
                // to its half 2. On a median with parts 8 and 4, 8 / 4 is 2, 12 / 4 is 3 and 8 /
                // 12 is 2/3.
                static const double kRatios[] = {1, 2, 3, 2.0 / 3};
                EXPECT_TRUE(std::any_of(std::begin(kRatios), std::end(kRatios), [ratio](double r) {
                    return std::fabs(ratio - r) < 1e-9;
                })) << ratio;
                // If one expression were a plain multiple of the other, the relation would hold
                // for every x and the question would have no single answer. So it must fail one
                // step away: 2x + 4 and x + 2 would give 12 - 2 * 6 = 0 at x + 1 = 4 and be
                // rejected, while 3x + 1 and x + 2 give 13 - 12 = 1.
                const double off = mediansValueOf(set.m_givenValue1, x + 1) -
                                   ratio * mediansValueOf(set.m_givenValue2, x + 1);
                EXPECT_GT(std::fabs(off), 1e-9);
                EXPECT_FALSE(set.m_givenValue1.maxValueExceeds(set.getRange()));
                EXPECT_FALSE(set.m_givenValue2.maxValueExceeds(set.getRange()));
                // Complexity 1 asks for x itself; complexity 2 asks for a length that is worked
                // out once x is known.
                if (o.complexity == 1) {
                    EXPECT_NEAR(got, x, 1e-9);
                } else
                    EXPECT_NEAR(got, lengths.at(QString(set.m_askedName)), 1e-9);
            }
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            EXPECT_TRUE(choicesNonEmptyAndDistinct(choices));
            EXPECT_EQ(q->m_directions, CString("Given a triangle and one or more of its medians: "));
        }
    }
}

// Half and double the answer shown together make the one chain a, 2a, 4a among the choices, with the answer
// its middle: of the scaled answers, at most one of the two is shown. Each is shown in some questions: a
// part taken for the other part is a slip of the topic (a double or half in hundredths ending in 0 would
// not be of the answer's form, so fewer show than a blind share).
TEST(MTriangleMediansGenerator, HalfAndDoubleTheAnswerAreNotShownTogether)
{
    MeasurementKitScope kit;
    MTriangleMediansGenerator set;
    // Complexity 1 is left out because its answer is a value of x and not a length.
    for (const int complexity : {0, 2}) {
        set.m_options = TriangleMediansGeneratorOptions{1, 3, 2, complexity};
        set.transferOptionsToDialog();
        int halves = 0, doubles = 0;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << " seed " << seed);
            vnSrand(seed * 23 + unsigned(complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, q->getNumChoices());
            // The answer index counts within the choices the question shows, so the list has to be
            // taken with getNumChoices for the index to fit.
            const double answer =
                mediansValueOf(choices[size_t(q->getAnswerIndex())][0]->extractExpression());
            bool half = false, twice = false;
            for (const MMathList& choice : choices) {
                const double v = mediansValueOf(choice[0]->extractExpression());
                // The margin lets a value rounded to hundredths still count: half of 7.25 is
                // 3.625, and a choice of 3.63 is 0.005 away.
                half = half || std::fabs(v - answer / 2) < 0.006;
                twice = twice || std::fabs(v - answer * 2) < 0.006;
            }
            halves += half ? 1 : 0;
            doubles += twice ? 1 : 0;
            EXPECT_FALSE(half && twice) << answer;
        }
        // Without these two counts the rule above could be met by leaving out both values in every
        // question.
        EXPECT_GT(halves, 10);
        EXPECT_GT(doubles, 10);
    }
}

// Solving for x: no wrong value makes a given length 0 or less, and a coefficient or constant of the given
// lengths is offered as a wrong x, so that the one choice repeating a number of the question is seldom the
// answer.
TEST(MTriangleMediansGenerator, AValueOfXIsNotTheOneChoiceRepeatingAGivenNumber)
{
    MeasurementKitScope kit;
    MTriangleMediansGenerator set;
    // Matches whole numbers and decimals without their sign: a text such as 2x - 3.5 yields 2 and
    // 3.5. A coefficient of 1 that is not written out yields nothing.
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    for (const int size : {0, 3}) {
        set.m_options = TriangleMediansGeneratorOptions{1, size, 2, 1};
        set.transferOptionsToDialog();
        int picks = 0, hits = 0;
        for (unsigned seed = 1; seed <= 320; ++seed) {
            SCOPED_TRACE(testing::Message() << "size " << size << " seed " << seed);
            vnSrand(seed * 41 + unsigned(size));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            std::vector<double> given;
            for (const MExpression* e : {&set.m_givenValue1, &set.m_givenValue2}) {
                for (auto it = number.globalMatch(listText(MMathList(MMathObject(*e, 0)))); it.hasNext();)
                    given.push_back(it.next().captured().toDouble());
            }
            // All five choices are tried in both given lengths, so a wrong value that would make a
            // length zero or negative is found even if the question shows fewer choices.
            const auto all = shownChoices(*q, 5);
            ASSERT_EQ(all.size(), 5u);
            for (const MMathList& choice : all) {
                const double x = mediansValueOf(choice[0]->extractExpression());
                EXPECT_GT(mediansValueOf(set.m_givenValue1, x), 0) << "x = " << x;
                EXPECT_GT(mediansValueOf(set.m_givenValue2, x), 0) << "x = " << x;
            }
            const auto choices = shownChoices(*q, q->getNumChoices());
            int repeating = -1, repeats = 0;
            for (size_t i = 0; i < choices.size(); ++i) {
                // The sign is dropped because the numbers collected from the question have none,
                // so a choice of -3 repeats a given 3.
                const double x = std::fabs(mediansValueOf(choices[i][0]->extractExpression()));
                if (std::any_of(given.begin(), given.end(),
                                [x](double g) { return std::fabs(g - x) < 1e-9; })) {
                    repeating = int(i);
                    ++repeats;
                }
            }
            // Only a question with exactly one repeating choice lets a student pick by this trick.
            // In the other cases repeating is unset or holds just the last match, and it is not
            // used.
            if (repeats == 1) {
                ++picks;
                hits += repeating == q->getAnswerIndex() ? 1 : 0;
            }
        }
        EXPECT_GT(picks, 40) << "size " << size;
        // The trick must succeed in less than a third of the questions where it can be used: with
        // 60 picks, 19 hits pass and 20 fail. The line above makes sure there are enough picks for
        // the share to mean something.
        EXPECT_LT(hits * 3, picks) << hits << " size " << size;
    }
}

// Values of x are written in the answer's form, and the answer is the smallest or the largest of them about
// as often as a blind pick would be: the lengths at a wrong x keep to what the lengths at the answer are
// drawn from, and x is not mostly 1.
TEST(MTriangleMediansGenerator, ValuesOfXShowTheAnswersFormAndSpreadRoundIt)
{
    MeasurementKitScope kit;
    MTriangleMediansGenerator set;
    // Matches a number with exactly one digit after the point: 2.5 and -0.5 match, 2 and 2.50 do
    // not.
    static const QRegularExpression tenths(QStringLiteral("^-?\\d+\\.\\d$"));
    for (const int kind : {0, 1, 2}) {
        set.m_options = TriangleMediansGeneratorOptions{1, 3, kind, 1};
        set.transferOptionsToDialog();
        int questions = 0, smallest = 0, largest = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed);
            // Seeds within a kind are 53 apart and the kinds shift them by 0 to 2, so no two kinds
            // share a seed. The base moves the whole run to other seeds.
            vnSrand(keyTrickSeedBase() * 7919u + seed * 53 + unsigned(kind));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, q->getNumChoices());
            ASSERT_GE(choices.size(), 4u);
            // If only the answer had a decimal, or only the answer lacked one, its form would give
            // it away, so every choice has to agree with it.
            const bool keyInTenths = tenths.match(listText(choices[size_t(q->getAnswerIndex())])).hasMatch();
            std::vector<double> values;
            for (const MMathList& choice : choices) {
                EXPECT_EQ(tenths.match(listText(choice)).hasMatch(), keyInTenths)
                    << listText(choice).toStdString();
                values.push_back(mediansValueOf(choice[0]->extractExpression()));
            }
            const double key = values[size_t(q->getAnswerIndex())];
            ++questions;
            // The exact comparison works because key is copied out of the same list the minimum
            // and maximum are taken from.
            smallest += key == *std::min_element(values.begin(), values.end()) ? 1 : 0;
            largest += key == *std::max_element(values.begin(), values.end()) ? 1 : 0;
        }
        // A blind pick among four finds either end in a quarter of the questions.
        EXPECT_LT(smallest, questions * 35 / 100) << "kind " << kind;
        // With 300 questions a blind pick expects 75 at each end; here the smallest may come up at
        // most 104 times and the largest must come up at least 37 times.
        EXPECT_GT(largest, questions * 12 / 100) << "kind " << kind;
    }
}

// Lengths take each rank among the shown ones as often as a blind pick: the lengths pickGiven draws are
// mostly small and whole, and halves and thirds of them; weighed alike, every length's wrong lengths lay
// mostly above it and the key was the smallest of four in a third of the questions.
TEST(MTriangleMediansGenerator, LengthsTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    // The rows are the two complexities whose answer is a length; the ends of the values of x are
    // counted in the test above.
    const struct
    {
        const char* name;
        TriangleMediansGeneratorOptions options;
    } rows[] = {
        {"numeric", {1, 3, 2, 0}},
        {"a length after solving for x", {1, 3, 2, 2}},
    };
    expectKeyRanksAsBlindPicksForRows<MTriangleMediansGenerator>(rows, 400, 380, 70, rankLeanChanceAt4p5);
}

TEST(MTriangleMediansOptions, RangeLabelAndPresets)
{
    MTriangleMediansGenerator set;
    MTriangleMediansOptions& dialog = *set.getDialog();
    // The count and the question type are set before any preset is clicked, so that the loop below
    // can show that the presets leave both alone.
    dialog.m_quantity = 3;
    dialog.setOptions({1, 3, 2, 1});
    dialog.openHeadless();
    auto* label = dialog.findChild<QLabel*>("rangeLabel");
    auto* slider = dialog.findChild<QSlider*>("numRange");
    ASSERT_TRUE(label && slider);
    EXPECT_EQ(label->text(), "12");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_ALGEBRAIC")->isChecked());
    // Each row clicks a preset through a pointer to member and gives the options and the label
    // expected after it. The label is the size from the range table: index 1 gives 8, index 3
    // gives 12 and index 6 gives 20.
    const struct
    {
        const char* name;
        void (MTriangleMediansOptions::*click)();
        TriangleMediansGeneratorOptions expected;
        const char* label;
    } rows[] = {
        {"easy", &MTriangleMediansOptions::onEasyClicked, {1, 1, 0, 0}, "8"},
        {"medium", &MTriangleMediansOptions::onMediumClicked, {1, 3, 2, 1}, "12"},
        {"hard", &MTriangleMediansOptions::onHardClicked, {1, 6, 2, 2}, "20"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const TriangleMediansGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.sizeIndex, row.expected.sizeIndex);
        EXPECT_EQ(o.segmentKind, row.expected.segmentKind);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(label->text(), row.label);
        EXPECT_EQ(dialog.m_quantity, 3);
    }
    // The hard preset has just left the segment kind at 2, so the 1 read back can only come from
    // this click.
    dialog.findChild<QRadioButton*>("IDC_MEDIAN")->click();
    EXPECT_EQ(dialog.m_options.segmentKind, 1);
    EXPECT_EQ(dialog.windowTitle(), "Medians of a Triangle");
    EXPECT_TRUE(dialog.grab().save(artefactPath("medians-options.png")));
    // These names are looked up as text, so a control that is renamed or dropped from the layout
    // fails here and not at compile time.
    for (const char* name :
         {"groupBox_Options", "label_7", "rangeLabel", "numRange", "groupBox_Complexity", "IDC_SIDE",
          "IDC_MEDIAN", "IDC_ANY", "IDC_NUMERIC", "IDC_ALGEBRAIC", "IDC_TWOSTEP", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

TEST(MTriangleMediansGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MTriangleMediansGenerator set;
    set.m_options = TriangleMediansGeneratorOptions{1, 3, 2, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MTriangleMediansGenerator> copy(
        static_cast<MTriangleMediansGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The same seeds must give the same ids in the same order, which fails if the copy loses an
    // option or other state that generation depends on.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MTriangleMediansGenerator;
            sheet->m_options = TriangleMediansGeneratorOptions{0, 3, 2, complexity};
            sheet->setType(9);
            // One sheet for each complexity, with and without the key. The second placeholder is
            // either empty or the suffix, so complexity 2 gives triangle-medians-2 and
            // triangle-medians-2-key.
            EXPECT_FALSE(renderTopicSampleSheet(
                             sheet, shown, 3, 6,
                             QStringLiteral("triangle-medians-%1%2").arg(complexity).arg(shown ? "-key" : ""))
                             .isNull());
        }
    }
}
