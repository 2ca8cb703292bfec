/*
 * Seeds the random source, has a generator of questions on the angle bisectors of a triangle build
 * them, and checks the text, figure, answer and choices against values recomputed here from the
 * generator's own fields. Options are set on the generator and passed on with
 * transferOptionsToDialog before anything is generated, and the fields read afterwards describe
 * the latest question. Two kinds of question run through the tests: target 0 asks for an angle or
 * for x, target 1 for a side of a right triangle at the point P. Several tests tally where the key
 * ranks among the choices over hundreds of seeds, so they judge rates and not single questions.
 * The rest cover archiving, copying, the options dialog and rendered sample sheets.
 */
#include "topics/triangle-centres/MTriangleAngleBisectorsGenerator.h"
#include "topics/triangle-centres/MTriangleAngleBisectorsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MRightTriangles.h"
#include "ridoreva/elements/MGeometry.h"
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
#include <memory>
#include <vector>

namespace {

using TriangleAngleBisectorsGeneratorOptions = MTriangleAngleBisectorsGenerator::Options;

// Evaluates e with the letter x replaced by the given number; the default 0 serves expressions in
// which no x occurs.
double bisectorsValueOf(const MExpression& e, double x = 0)
{
    // If asDecimal writes nothing, NaN remains, and as NaN equals nothing, a missing value fails
    // an equality check instead of passing as 0.
    double out = NAN;
    e.asDecimal(out, 'x', x);
    return out;
}

// The number an answer or choice list shows: the first object with a value.
double shownNumber(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        // An object without a value comes out as NaN and is passed over, so words or names ahead
        // of the number do no harm. A list with no number at all gives NaN to the caller.
        const double v = bisectorsValueOf(list[i]->extractExpression());
        if (!std::isnan(v))
            return v;
    }
    return NAN;
}

} // namespace

// Pins the stored form, then checks that the class can be made by name and that out-of-range
// options are brought back into range on reloading.
TEST(MTriangleAngleBisectorsGenerator, ArchiveBytesVersionsAndRecord)
{
    MTriangleAngleBisectorsGenerator set;
    // The bytes are compared literally because a save and reload by the same code would still
    // agree after a change of field order or width, while archives already stored would no longer
    // be read the same way.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000002000000000000000100000002000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 5));
    CRuntimeClass* record = globalObjectMapLookup("MTriangleAngleBisectorsGenerator");
    ASSERT_NE(record, nullptr);
    // The record creates an object knowing only the class name, so the cast is what shows that the
    // name leads to this very class.
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MTriangleAngleBisectorsGenerator*>(made.get()), nullptr);

    // A segment problem has two complexities; a target outside 0..1 would never end the angle retries.
    set.m_options = TriangleAngleBisectorsGeneratorOptions{7, 99, 5, 2, -4};
    const std::unique_ptr<MTriangleAngleBisectorsGenerator> copy = reloadedCopy(set);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_options.questionType, 1);
    EXPECT_EQ(copy->m_options.targetKind, 1);
    // The limit of complexity depends on the target: 2 is allowed for an angle, but the target 5
    // has just become 1, a segment, where 1 is the highest. Complexity must therefore be limited
    // by the corrected target, not the stored one.
    EXPECT_EQ(copy->m_options.complexity, 1);
    EXPECT_EQ(copy->m_options.accuracy, 0);
    // Size index 99 lies outside the table and gives the range 13, a number that is not among the
    // table's own entries.
    EXPECT_EQ(copy->getRange(), 13);
    EXPECT_EQ(rangesBySizeIndex(set, &TriangleAngleBisectorsGeneratorOptions::numberSize),
              rangeTableWithOutside({6, 8, 10, 12, 14, 16, 20, 50, 100, 250}));
}

// Checks how a length is rounded or kept exact for each accuracy, then the whole-sided right
// triangle found for a given ratio.
TEST(MTriangleAngleBisectorsGenerator, ExactLengthsAndTriples)
{
    MTriangleAngleBisectorsGenerator set;
    // The fields run question type, number size, target, complexity, accuracy. This is a segment
    // question at size index 2 (range 10) that needs the Pythagorean theorem, with accuracy 0,
    // which keeps roots exact.
    set.m_options = TriangleAngleBisectorsGeneratorOptions{0, 2, 1, 1, 0};
    set.transferOptionsToDialog();
    const struct
    {
        long radicand;
        double value;
        const char* printed;
    } rows[] = {{41, std::sqrt(41.0), "root(2,41)"}, {12, 2 * std::sqrt(3.0), "2root(2,3)"}, {16, 4, "4"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.radicand);
        // With exact lengths a root is simplified but never turned into a decimal: 41 has no
        // square factor and stays under the root, 12 = 4 * 3 becomes 2 root 3, and 16 becomes the
        // whole number 4.
        MExpression e = root(MExpression(2L), MExpression(row.radicand));
        set.roundForProblem(e);
        EXPECT_NEAR(bisectorsValueOf(e), row.value, 1e-9);
        // Spaces and multiplication signs are stripped so that only the form of the root is
        // compared, not its spacing.
        EXPECT_EQ(QString(e.print()).remove(' ').remove('*'), row.printed);
    }
    set.m_options.accuracy = 1;
    // The changed accuracy is passed on again before rounding. Accuracy 1 means tenths, so the
    // root of 41, about 6.403, becomes 6.4.
    set.transferOptionsToDialog();
    MExpression tenth = root(MExpression(2L), MExpression(41L));
    set.roundForProblem(tenth);
    EXPECT_DOUBLE_EQ(bisectorsValueOf(tenth), 6.4);
    for (double ratio : {0.2, 0.75, 1.0, 3.0}) {
        int a = 0, b = 0, c = 0;
        getClosestPythagoreanTriple(ratio, a, b, c, 6);
        // The three sides are packed as digits, 3 * 100 + 4 * 10 + 5 = 345, so one comparison
        // checks both the sides and their order. Ratios below, at and above 1 all give the legs as
        // 3 and then 4.
        EXPECT_EQ(a * 100 + b * 10 + c, 345) << ratio;
    }
}

// Generates 30 questions for each of 13 option sets and checks each against the drawn triangle and
// the generator's fields.
TEST(MTriangleAngleBisectorsGenerator, Population)
{
    MeasurementKitScope kit;
    MTriangleAngleBisectorsGenerator set;
    // The rows mix both targets with their complexities, several sizes and the three accuracies.
    // The last row is out of range on purpose, to show that such options still lead to a sound
    // question.
    const TriangleAngleBisectorsGeneratorOptions sets[] = {
        {0, 2, 0, 0, 2}, {1, 2, 0, 0, 0}, {0, 2, 0, 1, 2}, {1, 9, 0, 1, 1}, {0, 0, 0, 2, 2},
        {1, 5, 0, 2, 0}, {0, 2, 1, 0, 2}, {1, 9, 1, 0, 1}, {0, 4, 1, 1, 0}, {1, 4, 1, 1, 1},
        {1, 0, 1, 1, 2}, {1, 8, 1, 1, 0}, {3, -6, 8, 9, 9}};
    for (const TriangleAngleBisectorsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, because the branches below must follow the options the
        // generator holds now, not the raw row.
        const TriangleAngleBisectorsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // Seeding right before generate makes a question repeatable from its trace. The
            // options are mixed in to vary the draws between rows: seed 1 with complexity 1,
            // target 0 and size 2 gives 17 + 3 + 0 + 2 = 22.
            vnSrand(seed * 17 + unsigned(o.complexity) * 3 + unsigned(o.targetKind) * 101 +
                    unsigned(o.numberSize));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " size " << o.numberSize << " target " << o.targetKind
                         << " complexity " << o.complexity << " accuracy " << o.accuracy);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 406);
            EXPECT_FALSE(q->containsIllegalExpression());
            const MMathList shown = q->getQuestion();
            ASSERT_EQ(shown.count(), 1);
            const MVerticalList* lines = shown[0]->getVerticalList();
            ASSERT_NE(lines, nullptr);
            // The figure is the last line of the list, below the text, so it is found however many
            // lines of text precede it.
            MShape* figure = listShape(*(*lines)[lines->count() - 1]);
            ASSERT_NE(figure, nullptr);
            EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
            MTriangle drawn;
            ASSERT_TRUE(triangleOfShape(*figure, drawn));
            // P names the point where the bisectors meet, so a vertex with the same letter would
            // make the question ambiguous.
            EXPECT_EQ(set.m_vertexLetters.Find('P'), -1);
            MMathList answer;
            q->getAnswer(answer);
            const double got = shownNumber(answer);
            if (o.targetKind == 0) {
                EXPECT_EQ(q->m_directions, CString("The angle bisector of the triangle has been drawn:"));
                // The halves of the drawn vertex angle, in whole degrees.
                const double angle =
                    getAngleMeasurement(drawn.getPoint3(), drawn.getPoint1(), drawn.getPoint2());
                // Rounding comes before the integer division to absorb small errors in the drawn
                // coordinates: 79.9998 becomes 80 and h is 40, where cutting off the decimals
                // would give 79 and then 39.
                const long h = std::lround(angle) / 2;
                EXPECT_EQ(set.m_half, h);
                if (o.complexity == 1) {
                    EXPECT_EQ(got, double(set.m_xValue));
                    EXPECT_GE(set.m_xValue, 1);
                    EXPECT_LE(set.m_xValue, set.getRange());
                } else {
                    // Without solving for x as the goal, the angle asked is either one half or the
                    // whole vertex angle, so with h = 40 only 40 and 80 are accepted.
                    EXPECT_TRUE(got == h || got == 2 * h) << got;
                }
                // Complexities 1 and 2 both give two angles as expressions in x; they differ in
                // whether x itself or an angle is asked.
                if (o.complexity != 0) {
                    const double x = double(set.m_xValue);
                    const double m0 = set.m_givenMeasures[0];
                    const double m1 = set.m_givenMeasures[1];
                    EXPECT_TRUE(m0 == h || m0 == 2 * h);
                    EXPECT_TRUE(m1 == h || m1 == 2 * h);
                    EXPECT_DOUBLE_EQ(bisectorsValueOf(set.m_givenParts[0], x), m0);
                    EXPECT_DOUBLE_EQ(bisectorsValueOf(set.m_givenParts[1], x), m1);
                    // The equation must fail at x + 1, or it would not determine x. With 3x + 10 =
                    // 40 and 8x = 80 at x = 10, the next x gives 43 * 80 - 88 * 40 = -80. A pair
                    // such as 4x and 8x would give 44 * 80 - 88 * 40 = 0 and hold for every x.
                    EXPECT_GT(std::fabs(bisectorsValueOf(set.m_givenParts[0], x + 1) * m1 -
                                        bisectorsValueOf(set.m_givenParts[1], x + 1) * m0),
                              1e-9);
                }
            } else {
                EXPECT_EQ(q->m_directions, CString("The angle bisectors intersect at point P: "));
                const double hyp = bisectorsValueOf(set.m_hypotenuse);
                const double tangent = bisectorsValueOf(set.m_tangent);
                const double radius = bisectorsValueOf(set.m_radius);
                // At complexity 0 the radius is given outright and asked back, so it must match
                // exactly, with no rounding margin.
                if (o.complexity == 0) {
                    EXPECT_EQ(got, radius);
                    EXPECT_GE(radius, 1);
                    EXPECT_LE(radius, set.getRange());
                } else {
                    // Half a unit of the last decimal shown, 0.05 for tenths and 0.005 for
                    // hundredths, with 1e-9 for floating-point error. Exact answers get only the
                    // latter.
                    const double tolerance = o.accuracy == 0   ? 1e-9
                                             : o.accuracy == 1 ? 0.05 + 1e-9
                                                               : 0.005 + 1e-9;
                    // m_missing tells which side is asked: 0 the radius, 1 the tangent, 2 the
                    // hypotenuse. The side is recomputed from the other two, so a leg comes from a
                    // difference of squares and the hypotenuse from a sum.
                    const double expected = set.m_missing == 0 ? std::sqrt(hyp * hyp - tangent * tangent)
                                            : set.m_missing == 1
                                                ? std::sqrt(hyp * hyp - radius * radius)
                                                : std::sqrt(tangent * tangent + radius * radius);
                    // The margin grows with the length: it stays at its base up to 0.25, and at
                    // hundredths a length of 10 is allowed 0.005 * 40 = 0.2.
                    EXPECT_NEAR(got, expected, tolerance * std::max(1.0, 4 * expected));
                }
            }
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            EXPECT_TRUE(choicesNonEmptyAndDistinct(choices));
        }
    }
}

// The easy segment question's answer is the one radius given: the distance from P to a vertex is given beside
// it, longer and in the figure's proportion, and offered as the wrong choice of a student who takes P as
// equally far from the vertices.
TEST(MTriangleAngleBisectorsGenerator, AnEasyRadiusIsGivenBesideTheDistanceToAVertex)
{
    MeasurementKitScope kit;
    MTriangleAngleBisectorsGenerator set;
    set.m_options = TriangleAngleBisectorsGeneratorOptions{1, 2, 1, 0, 2};
    set.transferOptionsToDialog();
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        vnSrand(seed * 37);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        const double radius = bisectorsValueOf(set.m_radius);
        const double toVertex = bisectorsValueOf(set.m_hypotenuse);
        // The distance to the vertex is the hypotenuse of the right triangle that has the radius
        // as a leg, so equal or smaller values would describe no triangle.
        EXPECT_GT(toVertex, radius);
        EXPECT_EQ(toVertex, std::round(toVertex));
        const MMathList shown = q->getQuestion();
        ASSERT_EQ(shown.count(), 1);
        MVerticalList* lines = shown[0]->getVerticalList();
        ASSERT_NE(lines, nullptr);
        // The first line of the list holds the given lengths. A whole double is formatted without
        // decimals, so a radius of 5 is looked for as " = 5".
        const QString text = listText(*(*lines)[0]);
        EXPECT_TRUE(text.contains(QString(" = %1").arg(radius)) &&
                    text.contains(QString(" = %1").arg(toVertex)))
            << text.toStdString();
        const auto choices = shownChoices(*q, q->getNumChoices());
        EXPECT_EQ(shownNumber(choices[size_t(q->getAnswerIndex())]), radius);
        // The distance counts only at an index other than the answer's, so it has to appear as a
        // wrong choice.
        bool offered = false;
        for (size_t i = 0; i < choices.size(); ++i)
            offered = offered || (int(i) != q->getAnswerIndex() && shownNumber(choices[i]) == toVertex);
        EXPECT_TRUE(offered);
    }
}

// Solving for x: a number of the question (an angle's name, a coefficient) is offered as a wrong x, so that
// the one choice repeating a number the question gives is seldom the answer.
TEST(MTriangleAngleBisectorsGenerator, AValueOfXIsNotTheOneChoiceRepeatingAGivenNumber)
{
    MeasurementKitScope kit;
    MTriangleAngleBisectorsGenerator set;
    set.m_options = TriangleAngleBisectorsGeneratorOptions{1, 2, 0, 1, 2};
    set.transferOptionsToDialog();
    // The pattern takes whole and decimal numbers but no sign, which is why the choices are
    // compared by absolute value further down.
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    int picks = 0, hits = 0;
    for (unsigned seed = 1; seed <= 240; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        vnSrand(seed * 43);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        const MMathList shown = q->getQuestion();
        MVerticalList* lines = shown[0]->getVerticalList();
        ASSERT_NE(lines, nullptr);
        std::vector<double> given;
        // The first two lines of the list are searched for numbers; the figure's own labels are
        // not read.
        for (int k = 0; k < 2; ++k) {
            for (auto it = number.globalMatch(listText(*(*lines)[k])); it.hasNext();)
                given.push_back(it.next().captured().toDouble());
        }
        // 1 and 2 count as given in every question, whether or not the text shows them, so a
        // choice of 1, -1, 2 or -2 always counts as a repeat.
        given.push_back(1);
        given.push_back(2);
        const auto choices = shownChoices(*q, q->getNumChoices());
        int repeating = -1, repeats = 0;
        for (size_t i = 0; i < choices.size(); ++i) {
            // A choice without a number is NaN here, and a comparison with NaN is false, so it
            // never counts as a repeat.
            const double x = std::fabs(shownNumber(choices[i]));
            if (std::any_of(given.begin(), given.end(), [x](double g) { return std::fabs(g - x) < 1e-9; })) {
                repeating = int(i);
                ++repeats;
            }
        }
        // Only a question with exactly one repeating choice lets a student single it out; with
        // none or several the trick picks nothing, and the question is left out of the rate.
        if (repeats == 1) {
            ++picks;
            hits += repeating == q->getAnswerIndex() ? 1 : 0;
        }
    }
    // A floor on the sample: with few such questions the rate below would say little.
    EXPECT_GT(picks, 40);
    // Whole-number form of "less than a third": with 50 picks, 16 hits pass (48 < 50) and 17 do
    // not (51).
    EXPECT_LT(hits * 3, picks) << hits;
}

// The key is the smallest choice no more often than a blind pick finds it, in every kind of question: wrong
// values of x and wrong angles lie within the values the figure can have, as the key does, and wrong lengths
// of the right triangle within the lengths its side can have.
TEST(MTriangleAngleBisectorsGenerator, TheKeyIsNotMostlyTheSmallestChoice)
{
    MeasurementKitScope kit;
    const struct
    {
        const char* name;
        TriangleAngleBisectorsGeneratorOptions options;
    } rows[] = {
        {"solve for x", {1, 2, 0, 1, 2}},
        {"an angle from its half or whole", {1, 2, 0, 0, 2}},
        {"an angle after solving for x", {1, 2, 0, 2, 2}},
        {"a side of the right triangle", {1, 2, 1, 1, 2}},
        {"a side of the right triangle, larger numbers", {1, 4, 1, 1, 1}},
    };
    // Kept for the failure message, so that a failing run can be traced to its seeds.
    const unsigned base = keyTrickSeedBase();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MTriangleAngleBisectorsGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        int questions = 0, smallest = 0;
        for (unsigned n = 0; n < 600; ++n) {
            vnSrand(keyTrickSeed(n, 5u));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, q->getNumChoices());
            const double key = shownNumber(choices[size_t(q->getAnswerIndex())]);
            ++questions;
            // The comparison allows equality because the key is itself among the choices and must
            // not rule itself out.
            smallest += std::all_of(choices.begin(), choices.end(),
                                    [key](const MMathList& c) { return shownNumber(c) >= key; })
                            ? 1
                            : 0;
        }
        // The limit is a third, so at most 199 of 600. Among four values a blind pick would find
        // the smallest about 150 times, which leaves room for chance.
        EXPECT_LT(smallest * 3, questions) << smallest << " of " << questions << ", seed base " << base;
    }
}

// Measures of angles and values of x take each rank among the shown ones as often as a blind pick: the
// triangles of whole sides drew the half angles unevenly (30 degrees six times as often as 40), which left x
// seldom the smallest, and a numeric answer, a half or a whole on one axis, came seldom near the top, where
// the key was the largest of four a seventh of the time.
TEST(MTriangleAngleBisectorsGenerator, AnglesAndValuesOfXTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    // The rows differ only in complexity, 0, 1 and 2, so a lean in one of them points at that kind
    // of question.
    const struct
    {
        const char* name;
        TriangleAngleBisectorsGeneratorOptions options;
    } rows[] = {
        {"an angle from its half or whole", {1, 2, 0, 0, 2}},
        {"solve for x", {1, 2, 0, 1, 2}},
        {"an angle after solving for x", {1, 2, 0, 2, 2}},
    };
    expectKeyRanksAsBlindPicksForRows<MTriangleAngleBisectorsGenerator>(rows, 400, 380, 60,
                                                                        rankLeanChanceAt4p5);
}

// Each kind of key takes every rank among the shown values as a blind pick: x lay mostly near a bound of the
// values keeping the given angles (the smallest in a sixth), and an exact root was ranked by the number under
// it among whole numbers (the smallest in a fortieth).
TEST(MTriangleAngleBisectorsGenerator, EachKindOfKeyTakesEveryRankAsABlindPick)
{
    MeasurementKitScope kit;
    // Size index 4 is the range 14 named in the first row. The second row has accuracy 0, so its
    // keys may be roots, and they have to be ranked by their value.
    const struct
    {
        const char* name;
        TriangleAngleBisectorsGeneratorOptions options;
    } rows[] = {
        {"solve for x up to 14", {1, 4, 0, 1, 2}},
        {"an exact side of the right triangle", {1, 2, 1, 1, 0}},
    };
    expectKeyRanksAsBlindPicksForRows<MTriangleAngleBisectorsGenerator>(rows, 600, 200, 90,
                                                                        rankLeanChanceAt4p5);
}

// Each side of the right triangle asked takes every rank among the shown lengths as a blind pick: a long leg
// lies near its hypotenuse and a hypotenuse near the longer leg, so that wrong lengths drawn round the key
// within those bounds left the leg the largest and the hypotenuse the smallest about half the time.
TEST(MTriangleAngleBisectorsGenerator, EachSideAskedTakesEveryRankAsABlindPick)
{
    MeasurementKitScope kit;
    const struct
    {
        const char* name;
        TriangleAngleBisectorsGeneratorOptions options;
    } rows[] = {
        {"the defaults' numbers", {1, 2, 1, 1, 2}},
        {"larger numbers, tenths", {1, 4, 1, 1, 1}},
    };
    // Raised before each row, to 81 and then 82, so the two rows do not draw from the same salted
    // seeds.
    unsigned salt = 80;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MTriangleAngleBisectorsGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // One tally per side asked, because leans can cancel in a common one: a leg that is often
        // the largest and a hypotenuse that is often the smallest would look even together.
        // Declared inside the loop, the tallies start empty for each row.
        RankTally asked[3];
        ++salt;
        for (unsigned n = 0; n < 450; ++n) {
            vnSrand(keyTrickSeed(n, salt));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            // m_missing indexes the array on the next line; a failed ASSERT leaves the test before
            // an index outside 0 to 2 is used.
            ASSERT_TRUE(set.m_missing >= 0 && set.m_missing <= 2);
            asked[set.m_missing].add(shownChoiceValues(*q), q->getAnswerIndex());
        }
        for (int missing = 0; missing < 3; ++missing) {
            SCOPED_TRACE(testing::Message() << "the side asked " << missing);
            expectKeyRanksAsBlindPicks(asked[missing], 110, rankLeanChanceAt4p5);
        }
    }
}

// Wrong values keep to what the figure can have: a leg of the right triangle shorter than its hypotenuse
// given, a hypotenuse longer than either leg and shorter than both together.
TEST(MTriangleAngleBisectorsGenerator, WrongSidesOfTheRightTriangleAreSidesItCanHave)
{
    MeasurementKitScope kit;
    MTriangleAngleBisectorsGenerator set;
    set.m_options = TriangleAngleBisectorsGeneratorOptions{1, 2, 1, 1, 2};
    set.transferOptionsToDialog();
    const unsigned base = keyTrickSeedBase();
    for (unsigned n = 0; n < 200; ++n) {
        SCOPED_TRACE(testing::Message() << "question " << n << " seed base " << base);
        vnSrand(keyTrickSeed(n, 11u));
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        const double hyp = bisectorsValueOf(set.m_hypotenuse);
        const double tangent = bisectorsValueOf(set.m_tangent);
        const double radius = bisectorsValueOf(set.m_radius);
        // With legs 3 and 4 a wrong hypotenuse must lie between 4 and 7. When a leg is asked, the
        // bounds are 0 and the given hypotenuse.
        const double low = set.m_missing == 2 ? std::max(tangent, radius) : 0;
        const double high = set.m_missing == 2 ? tangent + radius : hyp;
        const auto choices = shownChoices(*q, q->getNumChoices());
        const double key = shownNumber(choices[size_t(q->getAnswerIndex())]);
        // Where the key's decimals leave too few lengths between the bounds, the fallbacks fill in.
        const double step = std::fabs(key - std::round(key)) < 1e-9             ? 1
                            : std::fabs(key * 10 - std::round(key * 10)) < 1e-6 ? 0.1
                                                                                : 0.01;
        // Skips questions with too little room between the bounds. Legs 3 and 4 with the key 5
        // leave (7 - 4) / 1 = 3 steps, under the 10 needed for five choices. In tenths the same
        // bounds count 30 * 0.9 = 27 and the question is checked.
        if ((high - low) / step * (step < 1 ? 0.9 : 1) < 2.0 * double(choices.size()))
            continue;
        // The key is in the loop too, so it is held to the same strict bounds; a choice without a
        // number is NaN and fails both checks.
        for (size_t i = 0; i < choices.size(); ++i) {
            const double wrong = shownNumber(choices[i]);
            EXPECT_GT(wrong, low);
            EXPECT_LT(wrong, high);
        }
    }
}

// Walks the dialog through switching the target and back, then through the three presets, checking
// which controls are enabled, hidden or renamed at each step. The clicks build on one another, so
// their order matters.
TEST(MTriangleAngleBisectorsOptions, SegmentsRenameTheComplexities)
{
    MTriangleAngleBisectorsGenerator set;
    MTriangleAngleBisectorsOptions& dialog = *set.getDialog();
    // Set to a value that can be recognised later: each preset must leave the quantity as it is.
    dialog.m_quantity = 6;
    dialog.setOptions({1, 2, 0, 2, 2});
    dialog.openHeadless();
    auto* label = dialog.findChild<QLabel*>("rangeLabel");
    auto* slider = dialog.findChild<QSlider*>("numRange");
    auto* numeric = dialog.findChild<QRadioButton*>("IDC_NUMERIC");
    auto* algebraic = dialog.findChild<QRadioButton*>("IDC_ALGEBRAIC");
    auto* twoStep = dialog.findChild<QRadioButton*>("IDC_TWOSTEP");
    auto* exact = dialog.findChild<QRadioButton*>("IDC_RADIO1");
    // findChild returns null for a name it does not find, so all the controls are checked before
    // the first is used.
    ASSERT_TRUE(label && slider && numeric && algebraic && twoStep && exact);
    EXPECT_EQ(label->text(), "10");
    EXPECT_TRUE(twoStep->isChecked());
    EXPECT_FALSE(exact->isEnabled());
    dialog.findChild<QRadioButton*>("IDC_LENGTH")->click();
    EXPECT_EQ(dialog.m_options.targetKind, 1);
    // The dialog opened at complexity 2, which segments do not have, so changing the target must
    // lower it to 1 and move the checked button along with it.
    EXPECT_EQ(dialog.m_options.complexity, 1);
    EXPECT_TRUE(algebraic->isChecked());
    // isHidden reports whether the button itself was hidden. isVisible would also be false merely
    // because the window is not on screen.
    EXPECT_TRUE(twoStep->isHidden());
    EXPECT_EQ(algebraic->text(), "Pythagorean Theorem required");
    EXPECT_EQ(numeric->text(), "Pythagorean Theorem not required");
    EXPECT_TRUE(exact->isEnabled());
    numeric->click();
    // Accuracy matters only where the Pythagorean theorem produces a length to round, so the
    // choice is off for the simpler segment question, while the number range stays in use.
    EXPECT_FALSE(exact->isEnabled());
    EXPECT_TRUE(slider->isEnabled());
    dialog.findChild<QRadioButton*>("IDC_ANGLE")->click();
    EXPECT_FALSE(twoStep->isHidden());
    // The two-step button comes back but is not checked again: the complexity is now the numeric
    // one just clicked, not the one held before the detour.
    EXPECT_FALSE(twoStep->isChecked());
    EXPECT_EQ(numeric->text(), "Completely numeric");
    // A purely numeric angle question has no use for the range, unlike the numeric segment
    // question above, whose radius is bounded by it.
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(label->isEnabled());

    // The dialog opened with accuracy 2; from here each preset must end at accuracy 1. setChecked
    // takes effect even on a disabled button, where click would do nothing.
    dialog.findChild<QRadioButton*>("IDC_RADIO2")->setChecked(true);
    const struct
    {
        const char* name;
        void (MTriangleAngleBisectorsOptions::*click)();
        TriangleAngleBisectorsGeneratorOptions expected;
        const char* label;
    } rows[] = {
        {"easy", &MTriangleAngleBisectorsOptions::onEasyClicked, {1, 0, 0, 0, 1}, "6"},
        {"medium", &MTriangleAngleBisectorsOptions::onMediumClicked, {1, 2, 0, 1, 1}, "10"},
        {"hard", &MTriangleAngleBisectorsOptions::onHardClicked, {1, 4, 1, 1, 1}, "14"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        // Bound after the preset has run. The label is compared as well, so the size index and the
        // range on display must agree: index 0 shows 6, 2 shows 10 and 4 shows 14.
        const TriangleAngleBisectorsGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.numberSize, row.expected.numberSize);
        EXPECT_EQ(o.targetKind, row.expected.targetKind);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(o.accuracy, 1);
        EXPECT_EQ(label->text(), row.label);
        EXPECT_EQ(dialog.m_quantity, 6);
    }
    // Holds because the hard preset ran last and chose a segment question that needs the theorem,
    // so the accuracy buttons are on again.
    EXPECT_TRUE(exact->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), "Angle Bisectors of a Triangle");
    EXPECT_TRUE(dialog.grab().save(artefactPath("angle-bisectors-options.png")));
    for (const char* name :
         {"groupBox_Options", "label_6", "rangeLabel", "numRange", "groupBox_Accuracy", "IDC_RADIO1",
          "IDC_RADIO2", "IDC_RADIO3", "groupBox_Complexity", "IDC_ANGLE", "IDC_LENGTH", "line", "IDC_NUMERIC",
          "IDC_ALGEBRAIC", "IDC_TWOSTEP", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

// Checks that a copied generator asks the same questions as its source, then renders sample sheets
// of each kind.
TEST(MTriangleAngleBisectorsGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MTriangleAngleBisectorsGenerator set;
    set.m_options = TriangleAngleBisectorsGeneratorOptions{1, 4, 1, 1, 0};
    set.transferOptionsToDialog();
    std::unique_ptr<MTriangleAngleBisectorsGenerator> copy(
        static_cast<MTriangleAngleBisectorsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // From the same seeds both must give the same question IDs, so state that affects the
    // questions and is lost in copying can show up here.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    // One row for each valid pair of target and complexity: three for angles and two for segments.
    const TriangleAngleBisectorsGeneratorOptions sheets[] = {
        {1, 2, 0, 0, 2}, {1, 2, 0, 1, 2}, {1, 2, 0, 2, 2}, {1, 4, 1, 0, 2}, {1, 4, 1, 1, 0}};
    for (int k = 0; k < 5; ++k) {
        // Each row is rendered twice, the second time under a name ending in "-key", which makes
        // ten images, such as angle-bisectors-3 and angle-bisectors-3-key.
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MTriangleAngleBisectorsGenerator;
            sheet->m_options = sheets[k];
            sheet->setType(8);
            EXPECT_FALSE(
                renderTopicSampleSheet(sheet, shown, 9, 6,
                                       QStringLiteral("angle-bisectors-%1%2").arg(k).arg(shown ? "-key" : ""))
                    .isNull());
        }
    }
}
