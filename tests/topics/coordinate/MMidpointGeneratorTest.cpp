/*
 * Exercises a generator of midpoint questions and its options dialog: the text it shows, the
 * arithmetic of its answers, its wrong choices, its archive form and its drawn sheets. A test
 * fills m_options, calls transferOptionsToDialog(), seeds the random source and then generates, in
 * that order, so that a failure can be repeated from its seed. The results are read back from the
 * shown question and choices as ordered pairs and turned into doubles. Several tests play guessing
 * strategies over many questions and demand that none finds the key more often than chance allows.
 */
#include "topics/coordinate/MMidpointGenerator.h"
#include "topics/coordinate/MMidpointOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MOrderedPair.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicTestSupport.h"

#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using MidpointGeneratorOptions = MMidpointGenerator::Options;

// Succeeds if both coordinates convert. When x fails, y is left unset by the short circuit, so
// callers start both at 0 and test the result before using them.
bool values(const MOrderedPair& pair, double& x, double& y)
{
    return pair.m_x.asDecimal(x, 0, 0) && pair.m_y.asDecimal(y, 0, 0);
}

// Dropping the spaces also joins the whole part of a mixed number to its fraction: 2 1/2 reads
// "21/2" here, which expected strings must allow for.
QString pairText(const MMathList& list)
{
    return listText(list).remove(' ');
}

MOrderedPair midpointPair(long x, long y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

} // namespace

// Pins the stored form and the defaults of a fresh generator. The two texts hold before any
// question is made; generate() replaces them according to the options.
TEST(MMidpointGenerator, ArchiveBytesRangeTableAndRecord)
{
    MMidpointGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000003000000000000000000000000000000");
    CRuntimeClass* record = globalObjectMapLookup("MMidpointGenerator");
    ASSERT_NE(record, nullptr);
    // An object made through the runtime class lookup must really be this type, or an archive
    // holding the class name could not bring it back.
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MMidpointGenerator*>(made.get()), nullptr);
    EXPECT_EQ(set.m_directions, CString("Set the directions dynamically."));
    EXPECT_EQ(set.m_description, CString("Using The Midpoint Formula"));

    // The table is reached by index, and indices off either end (11 and -1 here) both give 13
    // instead of failing.
    const struct
    {
        int index;
        int bound;
    } rows[] = {{0, 4}, {3, 10}, {6, 20}, {9, 200}, {10, 1000}, {11, 13}, {-1, 13}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        set.m_options.range = row.index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), row.bound);
    }

    // A range outside the table keeps its meaning through a copy; other values are clamped.
    set.m_options = MidpointGeneratorOptions{4, 42, 9, -3, 7};
    // One buffer serves both loads: first as stored, then with a single byte altered. The inner
    // scopes end each archive before the buffer is used again.
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MMidpointGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    // Five bad options go in as 4, 42, 9, -3 and 7. Four come back at the nearest end of their
    // span (1, 2, 0, 2), while the range is judged through getRange(), since its odd index still
    // has to mean 13.
    EXPECT_EQ(copy.m_options.questionType, 1);
    EXPECT_EQ(copy.getRange(), 13);
    EXPECT_EQ(copy.m_options.numberFormat, 2);
    EXPECT_EQ(copy.m_options.answerForm, 0);
    EXPECT_EQ(copy.m_options.complexity, 2);
    // Same offset as the first of the 24 trailing bytes checked above, which was 1. Raising it to
    // 2 makes the record look newer than the loader knows.
    bytes[bytes.size() - 24] = 2;
    MMidpointGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The refusal has to come before the options are taken over: the range index is still the 3 of
    // a fresh object, not what the archive holds.
    EXPECT_EQ(refused.m_options.range, 3);
}

// Works on fixed data instead of generated questions: inAnswerForm() builds the key, addChoices()
// fills the other slots, and the expected numbers can be checked by hand.
TEST(MMidpointGenerator, WorkedPairsAndTheirWrongAnswers)
{
    MMidpointGenerator set;
    // The same midpoint (5/2, 9/2) in both answer forms: form 0 writes mixed numbers, 2 1/2 and 4
    // 1/2, which lose their spaces in pairText(), and form 1 writes decimals.
    const struct
    {
        int answerForm;
        const char* answer;
    } rows[] = {{0, "(21/2,41/2)"}, {1, "(2.5,4.5)"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answerForm);
        set.m_options = MidpointGeneratorOptions{1, 3, 0, row.answerForm, 0};
        set.transferOptionsToDialog();
        const MOrderedPair midpoint =
            set.inAnswerForm(MExpression(5L) / MExpression(2L), MExpression(9L) / MExpression(2L));
        EXPECT_EQ(pairText(MMathList(MMathObject(midpoint))), row.answer);
    }

    // Whole data: the wrong midpoints take the key's halves on each axis, so going from (1, 2) through (4, 7)
    // to (7, 12) is never shown, and half the difference (-1.5, -2.5) stands as a pair with the key.
    set.m_options = MidpointGeneratorOptions{1, 3, 0, 1, 0};
    set.transferOptionsToDialog();
    int halfDifferences = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // The seed base moves the whole run to other draws, while the small seed keeps the 40
        // questions apart.
        vnSrand(seed + 7919u * keyTrickSeedBase());
        MExpQuestion midpoint;
        midpoint.setNumChoices(5);
        // The key has to be in slot 0 before addChoices() runs, as the wrong answers are matched
        // to it. It is the midpoint of (1, 2) and (4, 7): (5/2, 9/2).
        midpoint.setChoice(0,
                           MMathObject(set.inAnswerForm(MExpression(5L) / MExpression(2L),
                                                        MExpression(9L) / MExpression(2L))),
                           1);
        set.addChoices(&midpoint, midpointPair(1, 2), midpointPair(4, 7));
        const auto shown = shownChoices(midpoint, 5);
        ASSERT_EQ(shown.size(), 5u);
        // Starts at 1 because slot 0 holds the key.
        for (size_t i = 1; i < shown.size(); ++i) {
            const MOrderedPair* pair = orderedPairAt(shown[i], 0);
            ASSERT_NE(pair, nullptr);
            double x = 0, y = 0;
            ASSERT_TRUE(values(*pair, x, y));
            // Subtracting the floor works for negative values too: -1.5 - (-2) is 0.5. Halves are
            // exact in binary, so plain equality is enough.
            EXPECT_TRUE(x - std::floor(x) == 0.5 && y - std::floor(y) == 0.5)
                << pairText(shown[i]).toStdString();
            // Half the difference of the given points: (1 - 4) / 2 = -1.5 and (2 - 7) / 2 = -2.5.
            halfDifferences += pairText(shown[i]) == "(-1.5,-2.5)" ? 1 : 0;
        }
    }
    // The slip is one candidate among several, so it need not show up at each seed, but it must
    // appear in at least 5 of the 40 questions.
    EXPECT_GT(halfDifferences, 4);

    // The endpoint from (1, 2) through the midpoint (4, 7) is (7, 12): its wrong endpoints are whole points,
    // none a given one, as whole data give.
    set.m_options = MidpointGeneratorOptions{1, 3, 0, 0, 2};
    set.transferOptionsToDialog();
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        MExpQuestion endpoint;
        endpoint.setNumChoices(5);
        // Twice the midpoint less the endpoint: 2 * 4 - 1 = 7 and 2 * 7 - 2 = 12.
        endpoint.setChoice(0, MMathObject(set.inAnswerForm(MExpression(7L), MExpression(12L))), 1);
        set.addChoices(&endpoint, midpointPair(1, 2), midpointPair(4, 7));
        const auto shown = shownChoices(endpoint, 5);
        ASSERT_EQ(shown.size(), 5u);
        // Runs from 0 this time, so the key is held to the same whole-number rule, and the inner
        // loop compares each pair of choices once.
        for (size_t i = 0; i < shown.size(); ++i) {
            const MOrderedPair* pair = orderedPairAt(shown[i], 0);
            ASSERT_NE(pair, nullptr);
            double x = 0, y = 0;
            ASSERT_TRUE(values(*pair, x, y));
            EXPECT_TRUE(x == std::floor(x) && y == std::floor(y)) << pairText(shown[i]).toStdString();
            EXPECT_FALSE((x == 1 && y == 2) || (x == 4 && y == 7)) << pairText(shown[i]).toStdString();
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i] == shown[j]) << i << " " << j;
        }
    }
}

namespace {

// The seed bases the sampling tests run at: VN_CATALOGUE_SEED_BASE moves them all.
std::vector<unsigned> midpointSeedBases()
{
    // Read once, so the three bases move together.
    const unsigned base = vnSeedBaseNumber();
    return {base + 3u, base + 7919u * 1000u, base + 104729u * 1000u};
}

// The decimals a coordinate shows, up to thousandths.
int midpointDecimals(double v)
{
    // Rounding to whole thousandths first removes binary noise. For 2.5 it gives 2500, two
    // trailing zeros go, and 1 decimal is left; 7 gives 7000 and stops at 0. Zero also ends at 0,
    // through the bound on shown.
    long long n = std::llround(v * 1000);
    int shown = 3;
    while (shown > 0 && n % 10 == 0) {
        n /= 10;
        --shown;
    }
    return shown;
}

// The denominator of a coordinate in lowest terms.
long midpointDenominator(double v)
{
    // Counting q upward makes the first hit the lowest-terms denominator: 2.75 fails at 1, 2 and 3
    // and gives 11 at 4. The result 0 means that no q below 100000 fits.
    for (long q = 1; q < 100000; ++q) {
        if (std::fabs(v * double(q) - std::round(v * double(q))) < 1e-9)
            return q;
    }
    return 0;
}

} // namespace

// Checks the wrong endpoints in two ways: question by question, for form, size and position, and
// over the whole sample, for whether the key tends to hold a certain rank among the five choices.
TEST(MMidpointGenerator, OtherEndpointsAreOfTheKeysFormAndNoRankFindsTheKey)
{
    MMidpointGenerator set;
    const struct
    {
        const char* name;
        MidpointGeneratorOptions options;
    } rows[] = {
        {"whole data", {1, 3, 0, 0, 2}},
        {"whole data, wide bounds", {1, 10, 0, 0, 2}},
        {"whole data, small bounds", {1, 0, 0, 1, 2}},
        {"decimal data", {1, 3, 2, 0, 2}},
        {"fraction data", {1, 3, 1, 0, 2}},
    };
    constexpr int questions = 150;
    for (const auto& row : rows) {
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // Drawn fractions may pass the bound a little.
        const bool fractions = row.options.numberFormat == 1;
        // An endpoint is 2 * midpoint - given, so its size is at most 2 + 1 = 3 times the largest
        // coordinate. A bound of 10 gives 30, or 33 for fractions with their extra 1. getRange()
        // is asked after the options are transferred.
        const double reach = 3.0 * (set.getRange() + (fractions ? 1 : 0));
        // Decimals shown, or the denominator in lowest terms.
        const auto form = [fractions](double v) {
            return fractions ? midpointDenominator(v) : long(midpointDecimals(v));
        };
        // How often the key is the k-th by x, by y and by its distance from the mean of the others.
        int byX[5] = {}, byY[5] = {}, byApart[5] = {}, counted = 0;
        for (const unsigned base : midpointSeedBases()) {
            for (int n = 0; n < questions; ++n) {
                // The multiplication wraps in unsigned arithmetic, which spreads neighbouring
                // question numbers over the whole seed range.
                vnSrand(base + unsigned(n) * 2654435761u);
                // The caller owns the generated question, and the unique_ptr also frees it when an
                // assertion leaves the test early.
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                SCOPED_TRACE(testing::Message() << row.name << " seed base " << base << " question " << n);
                ASSERT_NE(q, nullptr);
                const MMathList shown = q->getQuestion();
                // Text comes first in this kind of question, so the given endpoint sits at 1 and
                // the midpoint at 3; two-endpoint questions hold their pairs at 0 and 2.
                const MOrderedPair* a = orderedPairAt(shown, 1);
                const MOrderedPair* b = orderedPairAt(shown, 3);
                double ax = 0, ay = 0, bx = 0, by = 0;
                ASSERT_TRUE(a && b && values(*a, ax, ay) && values(*b, bx, by));
                const auto choices = shownChoices(*q, 5);
                ASSERT_EQ(choices.size(), 5u);
                const int key = q->getAnswerIndex();
                ASSERT_TRUE(key >= 0 && key < 5);
                std::vector<double> xs, ys;
                for (const MMathList& choice : choices) {
                    const MOrderedPair* pair = orderedPairAt(choice, 0);
                    double x = 0, y = 0;
                    ASSERT_TRUE(pair && values(*pair, x, y));
                    xs.push_back(x);
                    ys.push_back(y);
                }
                // The key goes through these checks as well, except for the comparison with the
                // given points.
                for (size_t i = 0; i < 5; ++i) {
                    const std::string text = pairText(choices[i]).toStdString();
                    // A choice with more decimals, or with another denominator, than the key on
                    // the same axis could be ruled out by sight.
                    EXPECT_EQ(form(xs[i]), form(xs[size_t(key)])) << text;
                    EXPECT_EQ(form(ys[i]), form(ys[size_t(key)])) << text;
                    EXPECT_LE(std::fabs(xs[i]), reach + 1e-9) << text;
                    EXPECT_LE(std::fabs(ys[i]), reach + 1e-9) << text;
                    // Drawn data may give an endpoint that is its midpoint: the key is then the given point.
                    if (int(i) != key)
                        EXPECT_FALSE((xs[i] == ax && ys[i] == ay) || (xs[i] == bx && ys[i] == by)) << text;
                    // Beyond the midpoint in each coordinate, or level with it where the given endpoint is:
                    // a point level with the midpoint alone lies off the line through both.
                    if (ax != bx || ay != by) {
                        // A positive product means that the choice lies on the far side of the
                        // midpoint. From 1 past 4, a choice at 7 gives 3 * 3 = 9, while one at 2
                        // gives -2 * 3 = -6. Where endpoint and midpoint are level the product
                        // would be 0, hence the separate test for equality.
                        for (const auto& [at, from, middle] :
                             {std::make_tuple(xs[i], ax, bx), std::make_tuple(ys[i], ay, by)}) {
                            EXPECT_TRUE(from == middle ? std::fabs(at - middle) < 1e-9
                                                       : (at - middle) * (middle - from) > 1e-9)
                                << text << " from " << from << " past " << middle;
                        }
                    }
                }
                // Gives the number of choices scoring below the key, 0 to 4, or -1 when another
                // choice ties with it, because the rank is then not a single place.
                const auto rank = [key](const std::vector<double>& score) {
                    int below = 0;
                    for (size_t i = 0; i < score.size(); ++i) {
                        if (int(i) != key && score[i] == score[size_t(key)])
                            return -1;
                        below += score[i] < score[size_t(key)] ? 1 : 0;
                    }
                    return below;
                };
                // For each choice, the distance to the mean of the other four, which is why the
                // divisor is 4. A key that is regularly the outlier, or regularly the most
                // central, would show in this score.
                std::vector<double> apart;
                for (size_t i = 0; i < 5; ++i) {
                    double mx = 0, my = 0;
                    for (size_t k = 0; k < 5; ++k) {
                        mx += k == i ? 0 : xs[k] / 4;
                        my += k == i ? 0 : ys[k] / 4;
                    }
                    apart.push_back(std::hypot(xs[i] - mx, ys[i] - my));
                }
                // Counted before the ranks are taken, so a tied question enters the total without
                // adding to a tally.
                ++counted;
                // make_pair turns each array into a pointer to its first element, so the increment
                // below reaches byX, byY and byApart themselves and not copies.
                for (const auto& [tally, score] :
                     {std::make_pair(byX, &xs), std::make_pair(byY, &ys), std::make_pair(byApart, &apart)}) {
                    const int r = rank(*score);
                    if (r >= 0)
                        ++tally[r];
                }
            }
        }
        // A blind pick is the k-th in a fifth of the questions; a rank held in 30 % is five deviations off.
        for (int r = 0; r < 5; ++r) {
            SCOPED_TRACE(testing::Message() << row.name << " rank " << r);
            EXPECT_LT(byX[r], 0.3 * counted);
            EXPECT_LT(byY[r], 0.3 * counted);
            EXPECT_LT(byApart[r], 0.3 * counted);
        }
    }
}

// The slips of the midpoint share a coordinate with it where the data meet (a vertical segment, an endpoint
// on an axis), and the drawn wrong points took another form than the key's on an axis: the key was the one
// choice agreeing with most choices at every place of its text, or of the commonest form.
TEST(MMidpointGenerator, NoPlaceOfTheTextFindsTheMidpoint)
{
    // Runs of digits and the text between them.
    const auto placesOf = [](const QString& text) {
        std::vector<QString> places;
        QString run;
        for (int i = 0; i < text.size(); ++i) {
            run += text[i];
            if (i + 1 == text.size() || text[i].isDigit() != text[i + 1].isDigit()) {
                places.push_back(run.trimmed());
                run.clear();
            }
        }
        return places;
    };
    // Plays a student who looks, place by place, for the value most choices share and keeps the
    // choices that agree throughout. It returns the index picked, or -1 to pass.
    const auto majority = [&placesOf](const KeyTrickChoices& read, const MExpQuestion&) {
        std::vector<std::vector<QString>> places;
        for (const QString& text : read.texts)
            places.push_back(placesOf(text));
        // Each choice starts as a candidate and drops out at the first deciding place where it
        // lacks the common value.
        std::vector<bool> agrees(places.size(), true);
        bool decided = false;
        for (size_t at = 0; at < places[0].size(); ++at) {
            std::map<QString, int> held;
            for (const auto& p : places) {
                // Texts cut into different numbers of places cannot be compared position by
                // position, so the trick passes on the whole question.
                if (p.size() != places[0].size())
                    return -1;
                ++held[p[at]];
            }
            int most = 0, second = 0;
            QString value;
            // One pass finds the largest count, its value and the runner-up. The order matters:
            // second and value must be compared with the old most, which is therefore updated
            // last. Counts 2, 2, 1 give most 2 and second 2, a tie.
            for (const auto& [text, times] : held) {
                second = times > most ? most : std::max(second, times);
                value = times > most ? text : value;
                most = std::max(most, times);
            }
            // A place decides nothing when its values all differ, when two values tie for the
            // lead, or when all choices agree. Counts such as 3 and 1 do decide.
            if (most < 2 || most == second || most == int(places.size()))
                continue;
            decided = true;
            for (size_t i = 0; i < places.size(); ++i)
                agrees[i] = agrees[i] && places[i][at] == value;
        }
        // A pick needs at least one deciding place and exactly one survivor; with two left, the
        // trick has not singled out a choice.
        if (!decided || std::count(agrees.begin(), agrees.end(), true) != 1)
            return -1;
        return int(std::find(agrees.begin(), agrees.end(), true) - agrees.begin());
    };
    // Plays a student who looks at form alone: each run of digits becomes "#", so "(2.5, -4)" has
    // the shape "(#.#, -#)" and the numbers no longer count.
    const auto commonestShape = [](const KeyTrickChoices& read, const MExpQuestion&) {
        std::map<QString, std::vector<int>> shapes;
        for (size_t i = 0; i < read.texts.size(); ++i)
            shapes[QString(read.texts[i]).replace(QRegularExpression("[0-9]+"), "#")].push_back(int(i));
        // The one choice of the commonest shape where it holds two of the four and the others differ.
        const auto& [shape, members] =
            *std::max_element(shapes.begin(), shapes.end(),
                              [](const auto& x, const auto& y) { return x.second.size() < y.second.size(); });
        // Three shapes with two members in the largest is the split 2, 1, 1 of four choices. The
        // pick between the two is drawn at random, because the shape alone cannot tell them apart.
        return shapes.size() == 3 && members.size() == 2 ? members[size_t(vnRand()) % 2] : -1;
    };
    const NamedOptions<MidpointGeneratorOptions> rows[] = {
        {"whole data", {1, 3, 0, 0, 0}},   {"whole data, a decimal", {1, 3, 0, 1, 0}},
        {"graph", {1, 3, 0, 1, 1}},        {"fraction data", {1, 3, 1, 0, 0}},
        {"decimal data", {1, 3, 2, 0, 0}},
    };
    MMidpointGenerator set;
    // Raised before each row is played, so the rows get the salts 1 to 5 and no two share one.
    unsigned salt = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        const std::vector<KeyTrickTally> tallies =
            playKeyTricks(set, 300, ++salt, {majority, commonestShape});
        // The tallies are read in the order in which the tricks were passed: the majority first,
        // then the shape.
        EXPECT_FALSE(keyTrickBeatsChance(tallies[0])) << "the majority: " << keyTrickReport(tallies[0]);
        EXPECT_FALSE(keyTrickBeatsChance(tallies[1]))
            << "the commonest shape: " << keyTrickReport(tallies[1]);
    }
}

// Data of one unit on an axis (a whole, a last decimal, a common denominator) give a midpoint of whole units
// or halves there: every wrong midpoint takes the key's, as a drawn point of another form would stand apart.
TEST(MMidpointGenerator, WrongMidpointsTakeTheKeysUnits)
{
    // The least denominator, or power of ten for decimal data.
    const auto unitOf = [](double v, bool decimals) {
        // Tries 1, 10, 100 and 1000 for decimals and every whole number up to 1000 otherwise: 2.5
        // has the unit 10 as a decimal but 2 as a fraction.
        for (long q = 1; q <= 1000; q = decimals ? q * 10 : q + 1) {
            if (std::fabs(v * double(q) - std::round(v * double(q))) < 1e-9)
                return q;
        }
        return 0L;
    };
    const NamedOptions<MidpointGeneratorOptions> rows[] = {
        {"whole data", {1, 3, 0, 0, 0}},
        {"fraction data", {1, 3, 1, 0, 0}},
        {"decimal data", {1, 3, 2, 0, 0}},
    };
    // The test looks at generated questions of complexity 0 in the three number formats, with
    // exact answers, and checks both axes separately.
    MMidpointGenerator set;
    for (const auto& row : rows) {
        set.m_options = row.options;
        set.transferOptionsToDialog();
        for (int n = 0; n < 60; ++n) {
            SCOPED_TRACE(testing::Message() << row.name << " question " << n);
            vnSrand(keyTrickSeedBase() * 7919u + unsigned(n) * 104729u + 11u);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const MMathList shown = q->getQuestion();
            // No text comes before the first point here, so the given endpoints are at 0 and 2.
            const MOrderedPair* a = orderedPairAt(shown, 0);
            const MOrderedPair* b = orderedPairAt(shown, 2);
            double given[4] = {0, 0, 0, 0};
            ASSERT_TRUE(a && b && values(*a, given[0], given[1]) && values(*b, given[2], given[3]));
            const auto choices = shownChoices(*q, 5);
            // The key is found by its answer index, as its place among the shown choices can vary.
            const MOrderedPair* key = orderedPairAt(choices[size_t(q->getAnswerIndex())], 0);
            double keyAt[2] = {0, 0};
            ASSERT_TRUE(key && values(*key, keyAt[0], keyAt[1]));
            for (const MMathList& choice : choices) {
                const MOrderedPair* pair = orderedPairAt(choice, 0);
                double at[2] = {0, 0};
                ASSERT_TRUE(pair && values(*pair, at[0], at[1]));
                for (int axis = 0; axis < 2; ++axis) {
                    // Halves of the unit, counted from the key: a whole number of units apart.
                    const bool decimals = row.options.numberFormat == 2;
                    // The least common multiple brings both given values to one unit: 1/2 and 1/3
                    // share sixths, so a midpoint falls on twelfths and halves is 12.
                    const double halves = 2.0 * double(std::lcm(unitOf(given[axis], decimals),
                                                                unitOf(given[2 + axis], decimals)));
                    // The difference measured in whole units. For whole data halves is 2: with the
                    // key at 2.5, a choice at -1.5 gives -4 and passes, while one at 3 would give
                    // 0.5 and fail.
                    const double apart = (at[axis] - keyAt[axis]) * halves / 2;
                    EXPECT_NEAR(apart, std::round(apart), 1e-6) << pairText(choice).toStdString();
                }
            }
        }
    }
}

// The other endpoint lies beyond the midpoint from the given endpoint in both coordinates: a student who
// picks the one choice that does so, with no sum worked, must find the key no more often than a blind pick.
TEST(MMidpointGenerator, TheOneChoiceBeyondTheMidpointIsNoGiveAway)
{
    MMidpointGenerator set;
    const NamedOptions<MidpointGeneratorOptions> rows[] = {
        {"whole data", {1, 3, 0, 0, 2}},
        {"whole data, small bounds", {1, 0, 0, 1, 2}},
        {"decimal data", {1, 3, 2, 0, 2}},
        {"fraction data", {1, 3, 1, 0, 2}},
    };
    // Passes with -1 unless exactly one choice lies strictly beyond the midpoint in both
    // coordinates. From (1, 2) past (4, 7), the point (7, 12) gives the products 9 and 25. If the
    // endpoint is level with the midpoint on an axis, the product there is 0, no choice counts,
    // and the trick passes.
    const KeyTrick beyond = [](const KeyTrickChoices&, const MExpQuestion& q) {
        const MMathList shown = q.getQuestion();
        const MOrderedPair* a = orderedPairAt(shown, 1);
        const MOrderedPair* m = orderedPairAt(shown, 3);
        double ax = 0, ay = 0, mx = 0, my = 0;
        if (!a || !m || !values(*a, ax, ay) || !values(*m, mx, my))
            return -1;
        int pick = -1;
        int found = 0;
        const std::vector<MMathList> choices = shownChoices(q, 5);
        for (size_t i = 0; i < choices.size(); ++i) {
            const MOrderedPair* pair = orderedPairAt(choices[i], 0);
            double x = 0, y = 0;
            if (pair && values(*pair, x, y) && (x - mx) * (mx - ax) > 0 && (y - my) * (my - ay) > 0) {
                pick = int(i);
                ++found;
            }
        }
        return found == 1 ? pick : -1;
    };
    for (const auto& row : rows) {
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // 300 questions are played per row. If the trick beat chance, the wrong endpoints would be
        // too easy to rule out by direction alone.
        const KeyTrickTally tally = playKeyTrick(set, 300, 4291u, beyond);
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << row.name << ": " << keyTrickReport(tally);
    }
}

// Recomputes each answer from the points the question shows and compares, so the check does not
// lean on the generator's own arithmetic. The rows mix the number formats, answer forms, ranges
// and all three complexities.
TEST(MMidpointGenerator, Population)
{
    MMidpointGenerator set;
    const MidpointGeneratorOptions sets[] = {
        {0, 3, 0, 0, 0}, {1, 3, 0, 1, 0}, {1, 0, 1, 0, 0},  {0, 4, 2, 1, 0},  {1, 1, 0, 1, 1},
        {0, 3, 0, 0, 1}, {1, 2, 1, 0, 2}, {0, 10, 2, 1, 2}, {1, 11, 0, 0, 2}, {1, 0, 0, 0, 0},
    };
    for (const MidpointGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, so the expectations follow the options the generator
        // really holds.
        const MidpointGeneratorOptions o = set.m_options;
        const int bound = set.getRange();
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 131 + unsigned(o.complexity) * 7 + unsigned(o.numberFormat));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << o.complexity << " format "
                                            << o.numberFormat << " answer " << o.answerForm);
            ASSERT_NE(q, nullptr);
            // The ID carries the given data: a fixed first number, four coordinates, then the
            // complexity. The coordinates are plain integers for a graph and thousandths for the
            // other kinds.
            const int* id = q->getID();
            EXPECT_EQ(id[0], 429);
            EXPECT_EQ(id[5], o.complexity);
            EXPECT_EQ(q->m_directions, CString("Find the midpoint: "));
            EXPECT_EQ(q->getSpaceTrailing(), 900);
            EXPECT_EQ(set.m_spaceTrailing, 900);
            EXPECT_FALSE(q->containsIllegalExpression());

            // The two given points, read off what the question shows.
            const MMathList shown = q->getQuestion();
            double ax = 0, ay = 0, bx = 0, by = 0;
            if (o.complexity == 1) {
                EXPECT_EQ(set.m_directions, CString("Find the midpoint of each line segment."));
                ASSERT_EQ(shown.count(), 1);
                // A graph shows no ordered pairs, so the endpoints are recovered from the dots
                // drawn on the plane. Rounding takes off what the drawing coordinates add to the
                // whole values.
                const std::vector<MPoint> dots = segmentPlaneDots(shown);
                ASSERT_EQ(dots.size(), 2u);
                ax = std::round(dots[0].x);
                ay = std::round(dots[0].y);
                bx = std::round(dots[1].x);
                by = std::round(dots[1].y);
                EXPECT_EQ(std::vector<int>({id[1], id[2], id[3], id[4]}),
                          std::vector<int>({int(ax), int(ay), int(bx), int(by)}));
                // Graph points stay within 5 on each axis whatever the range option says: one of
                // the graph rows has a bound of 10.
                for (double v : {ax, ay, bx, by}) {
                    EXPECT_LE(std::fabs(v), 5);
                }
                // The squared length must exceed 1, which rules out two equal points and a segment
                // of one unit along an axis.
                EXPECT_GT((bx - ax) * (bx - ax) + (by - ay) * (by - ay), 1);
            } else {
                // Endpoint questions begin with a text item, which shifts both pairs by one place.
                const int first = o.complexity == 0 ? 0 : 1;
                const MOrderedPair* a = orderedPairAt(shown, first);
                const MOrderedPair* b = orderedPairAt(shown, first + 2);
                ASSERT_TRUE(a && b);
                ASSERT_TRUE(values(*a, ax, ay) && values(*b, bx, by));
                const double given[] = {ax, ay, bx, by};
                for (int k = 0; k < 4; ++k) {
                    // Mixed numbers are drawn from the whole part up, so they may pass the bound by under 1.
                    EXPECT_LT(std::fabs(given[k]), bound + (o.numberFormat == 1 ? 1 : 1e-9));
                    // The ID holds integers, so a value such as 1/3 is kept as about 333; a
                    // difference of one thousandth is accepted.
                    EXPECT_NEAR(id[k + 1], given[k] * 1000, 1.0);
                    if (o.numberFormat == 0) {
                        EXPECT_EQ(given[k], std::floor(given[k]));
                    }
                }
                EXPECT_EQ(listText(shown).startsWith("Endpoint: "), o.complexity == 2);
            }

            // Half sums, or twice the midpoint less the endpoint.
            const double wantX = o.complexity == 2 ? 2 * bx - ax : (ax + bx) / 2;
            const double wantY = o.complexity == 2 ? 2 * by - ay : (ay + by) / 2;
            MMathList answer;
            q->getAnswer(answer);
            const MOrderedPair* given = orderedPairAt(answer, 0);
            ASSERT_NE(given, nullptr);
            double gotX = 0, gotY = 0;
            ASSERT_TRUE(values(*given, gotX, gotY));
            // Decimal answers are held to half a thousandth, which is what rounding to three
            // places can cost; exact answers get just the floating-point margin.
            const double tolerance = o.answerForm == 1 ? 0.0005 + 1e-9 : 1e-9;
            EXPECT_NEAR(gotX, wantX, tolerance);
            EXPECT_NEAR(gotY, wantY, tolerance);

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            for (size_t i = 0; i < choices.size(); ++i) {
                EXPECT_NE(orderedPairAt(choices[i], 0), nullptr);
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
            }
        }
    }
}

// Both texts are set while a question is generated, so they are read after generate(). The
// description names the number format for complexity 0 alone; a graph or an endpoint question has
// its own wording, even with fractions as in the last row.
TEST(MMidpointGenerator, TextsByComplexityAndFormat)
{
    MMidpointGenerator set;
    const struct
    {
        MidpointGeneratorOptions options;
        const char* directions;
        const char* description;
    } rows[] = {
        {{0, 3, 0, 0, 0},
         "Find the midpoint of the line segment with the given endpoints.",
         "Using The Midpoint Formula with Integers"},
        {{0, 3, 1, 0, 0},
         "Find the midpoint of the line segment with the given endpoints.",
         "Using The Midpoint Formula with Fractions"},
        {{0, 3, 2, 1, 0},
         "Find the midpoint of the line segment with the given endpoints.",
         "Using The Midpoint Formula with Decimals"},
        {{0, 3, 0, 0, 1},
         "Find the midpoint of each line segment.",
         "Using The Midpoint Formula Given a Graph"},
        {{0, 3, 1, 0, 2},
         "Find the other endpoint of the line segment with the given endpoint and midpoint.",
         "Using The Midpoint Formula to Find an Endpoint"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        std::unique_ptr<MQuestion> q(set.generate());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set.m_directions, CString(row.directions));
        EXPECT_EQ(set.m_description, CString(row.description));
    }
}

// Drives the dialog through its real widgets, in one long sequence: each step starts from the
// state the step before has left.
TEST(MMidpointOptions, GraphForcesIntegersDecimalsForceDecimalAnswersAndPresets)
{
    MMidpointGenerator set;
    MMidpointOptions& dialog = *set.getDialog();
    // Set before anything else, so that the presets can later be shown to leave the quantity
    // alone.
    dialog.m_quantity = 5;
    // Given before the dialog opens, so the widgets start from these values: range index 3 shows
    // as ±10.
    dialog.setOptions({1, 3, 0, 0, 0});
    dialog.openHeadless();
    auto* range = dialog.findChild<QLabel*>("rangeLabel");
    auto* slider = dialog.findChild<QSlider*>("numRange");
    auto* integers = dialog.findChild<QRadioButton*>("IDC_INTEGERS");
    auto* fractions = dialog.findChild<QRadioButton*>("IDC_FRACTIONS");
    auto* decimals = dialog.findChild<QRadioButton*>("IDC_DECIMALS");
    auto* exact = dialog.findChild<QRadioButton*>("IDC_EXACT");
    auto* decimal = dialog.findChild<QRadioButton*>("IDC_DECIMAL");
    ASSERT_TRUE(range && slider && integers && fractions && decimals && exact && decimal);
    EXPECT_EQ(range->text(), QString::fromUtf8("±10"));
    EXPECT_TRUE(integers->isChecked());
    EXPECT_TRUE(exact->isChecked());

    // Fractions are chosen first so that the switch to a graph has something to undo.
    fractions->click();
    dialog.findChild<QRadioButton*>("IDC_GRAPH")->click();
    EXPECT_EQ(dialog.m_options.numberFormat, 0);
    EXPECT_TRUE(integers->isChecked());
    for (QRadioButton* button : {integers, fractions, decimals})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    // Unlike the number format, the range stays open to the user for a graph.
    EXPECT_TRUE(range->isEnabled());
    EXPECT_TRUE(slider->isEnabled());
    dialog.findChild<QRadioButton*>("IDC_ENDPOINT")->click();
    // Leaving the graph unlocks the three formats but does not bring back the earlier choice of
    // fractions: integers stay checked.
    EXPECT_TRUE(integers->isEnabled() && fractions->isEnabled() && decimals->isEnabled());
    EXPECT_TRUE(integers->isChecked());

    decimals->click();
    // Decimal data settle the answer form, so it is switched to decimal and both of its buttons
    // are locked.
    EXPECT_EQ(dialog.m_options.answerForm, 1);
    EXPECT_TRUE(decimal->isChecked());
    EXPECT_FALSE(exact->isEnabled());
    EXPECT_FALSE(decimal->isEnabled());
    // The last index of the table, whose bound is 1000. optionsChanged() is called directly, so
    // the label is up to date before it is read.
    slider->setValue(10);
    dialog.optionsChanged();
    EXPECT_EQ(range->text(), QString::fromUtf8("±1000"));

    // Pairs each preset handler with the options it must leave. They run one after another on the
    // same dialog, so a preset also has to overwrite what the previous one set, beginning with the
    // decimals and the ±1000 from above.
    const struct
    {
        const char* name;
        void (MMidpointOptions::*click)();
        MidpointGeneratorOptions expected;
    } rows[] = {
        {"easy", &MMidpointOptions::onEasyClicked, {1, 1, 0, 1, 1}},
        {"medium", &MMidpointOptions::onMediumClicked, {1, 4, 2, 1, 0}},
        {"hard", &MMidpointOptions::onHardClicked, {1, 2, 1, 0, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const MidpointGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.range, row.expected.range);
        EXPECT_EQ(o.numberFormat, row.expected.numberFormat);
        EXPECT_EQ(o.answerForm, row.expected.answerForm);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(dialog.m_quantity, 5);
    }
    // The nodes are looked up by name, so renaming or dropping one of these controls fails here
    // with its name in the message.
    for (const char* name :
         {"presetsGroup", "typeGroup", "groupBox_Options", "label_2", "rangeLabel", "numRange",
          "groupBox_Number_Format", "IDC_INTEGERS", "IDC_FRACTIONS", "IDC_DECIMALS",
          "groupBox_Give_answer_as", "IDC_EXACT", "IDC_DECIMAL", "groupBox_Complexity_", "IDC_ORDEREDPAIRS",
          "IDC_GRAPH", "IDC_ENDPOINT", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

// First compares a copy used on another thread with the original, then draws whole sheets with and
// without the answers.
TEST(MMidpointGenerator, WorkerCopyAndSampleSheets)
{
    MMidpointGenerator set;
    set.m_options = MidpointGeneratorOptions{1, 5, 1, 0, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MMidpointGenerator> copy(static_cast<MMidpointGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The first seven ID numbers stand for a question. A failed generation gives an empty list, so
    // it still takes up a place and the two runs stay lined up.
    const auto signature = [](MQuestion* q) {
        return q ? std::vector<int>(q->getID(), q->getID() + 7) : std::vector<int>();
    };
    std::vector<std::vector<int>> here;
    std::vector<std::vector<int>> there;
    // This run is complete before the worker starts, so the two never generate at the same time.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(set.generate());
        here.push_back(signature(q.get()));
    }
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            // Seeded inside the worker, directly before each question, so that both threads draw
            // from the same starting points.
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(copy->generate());
            there.push_back(signature(q.get()));
        }
    }));
    worker->start();
    // The lambda writes to there by reference; waiting for the thread to end makes it valid to
    // read the list below.
    worker->wait();
    EXPECT_EQ(here, there);

    const MidpointGeneratorOptions sheets[] = {{0, 3, 0, 0, 0}, {0, 3, 0, 1, 1}, {1, 2, 1, 0, 2}};
    for (int k = 0; k < 3; ++k) {
        // Each set of options is drawn twice, first without and then with the answers shown.
        for (int shown = 0; shown <= 1; ++shown) {
            MDocument& document = *g.document();
            // Starts from an empty document, so that nothing from an earlier sheet is drawn again.
            document.init();
            document.setPageSizeId(QPageSize::Letter);
            auto* sheet = new MMidpointGenerator;
            sheet->m_options = sheets[k];
            sheet->setType(sheets[k].questionType == 1 ? 8 : 9);
            sheet->m_answersShown = shown;
            // The same seed for both passes gives the sheet and its key the same questions.
            vnSrand(17);
            for (int i = 0; i < 8; ++i) {
                std::unique_ptr<MQuestion> question(sheet->generate());
                // When addQuestion() accepts a question the sheet takes it over, so the unique_ptr
                // must let go or it would be freed twice. A refused question stays with the
                // unique_ptr and is deleted at the end of the turn.
                if (question && sheet->addQuestion(question.get()))
                    question.release();
            }
            document.generators().AddTail(sheet);
            // Drawn while the sheet is still in the document, since init() follows. The names run
            // from "midpoint-0" to "midpoint-2-key".
            expectDrawnSheet(1, {sheet}, QStringLiteral("midpoint-%1%2").arg(k).arg(shown ? "-key" : ""));
            document.init();
        }
    }
}
