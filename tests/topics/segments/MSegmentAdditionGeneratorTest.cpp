/*
 * Draws segment addition questions and rebuilds each answer from the part lengths and the value of
 * x that the generator leaves in its members. Options are set and pushed through the dialog first,
 * and those members are read only after generate has run, as every call replaces them. Diagram
 * labels are evaluated at x and compared with the true segment lengths; questions given in words
 * must have no figure. Other tests play many seeded questions to see that neither an answer's rank
 * nor its nearness to the mean gives it away. The rest cover archive bytes, wording, copies,
 * sample sheets and the options dialog.
 */
#include "topics/segments/MSegmentAdditionGenerator.h"
#include "topics/segments/MSegmentAdditionOptions.h"
#include "ui_MSegmentAdditionOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MVerticalList.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/MeasuresInXTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

using SegmentAdditionGeneratorOptions = MSegmentAdditionGenerator::Options;

// The transfer has to come after the assignment. Tests that pass values out of range read
// m_options back afterwards and expect them settled.
void setOptions(MSegmentAdditionGenerator& set, SegmentAdditionGeneratorOptions options)
{
    set.m_options = options;
    set.transferOptionsToDialog();
}

// A shape whose extents cannot be worked out counts as not fitting, so the zeros set above never
// pass for a tiny figure.
bool fitsPage(const MShape& shape)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!shape.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        return false;
    return maxX - minX < 4600 && maxY - minY < 9000;
}

// The text of a list, lines of vertical lists included.
QString allText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i) {
        // A vertical list is walked line by line, each line being a list of its own, so text at
        // any depth is found. Every line ends with a line break, which keeps words of neighbouring
        // lines apart.
        if (MVerticalList* lines = list[i]->getVerticalList()) {
            for (int j = 0; j < lines->count(); ++j)
                text += allText(*(*lines)[j]) + "\n";
        } else {
            text += QString(list[i]->print());
        }
    }
    return text;
}

// The one figure of a question list, wherever it stands among the lines.
MShape* segmentAdditionFigure(const MMathList& list)
{
    for (int i = 0; i < list.count(); ++i) {
        // The cast gives null both for an entry without a figure and for a figure of another kind,
        // and the search goes on. The shape returned still belongs to the list, which must outlive
        // its use.
        if (MShape* shape = dynamic_cast<MShape*>(list[i]->getFigure()))
            return shape;
        if (MVerticalList* lines = list[i]->getVerticalList()) {
            for (int j = 0; j < lines->count(); ++j) {
                if (MShape* shape = segmentAdditionFigure(*(*lines)[j]))
                    return shape;
            }
        }
    }
    return nullptr;
}

// The value is 0 when the list is not one integer expression, and 0 can also be a true value of x,
// so callers have to look at ok before they use the result.
long integerAnswer(const MMathList& list, bool& ok)
{
    long value = 0;
    const MExpression* e = list.getIfJustOneExpression();
    ok = e && e->isInteger(value);
    return value;
}

} // namespace

TEST(MSegmentAdditionGenerator, ArchiveBytesVersionsAndRecord)
{
    MSegmentAdditionGenerator set;
    // Six little-endian integers: the version, then question type, number size, given as, more
    // points and problem kind. The defaults read as written answer, size 3, diagram, three points,
    // solve for x.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000003000000000000000000000001000000");
    CRuntimeClass* record = globalObjectMapLookup("MSegmentAdditionGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), "CObject");
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MSegmentAdditionGenerator*>(made.get()), nullptr);

    // A size outside the table keeps meaning 13; the other options are clamped.
    set.m_options = SegmentAdditionGeneratorOptions{3, 15, 4, -1, 9};
    set.transferOptionsToDialog();
    // {3, 15, 4, -1, 9} is stored as {1, -1, 1, 0, 2}. Size 15 is not pulled to the nearest size
    // but becomes -1, the ffffffff in the bytes, so the range stays 13 after a load as well.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "0100000001000000ffffffff010000000000000002000000");
    EXPECT_EQ(set.getRange(), 13);
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MSegmentAdditionGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.getRange(), 13);
    EXPECT_EQ(copy.getDialog()->options().problemKind, 2);

    // The version starts 24 bytes from the end. A record marked 2 must be refused, and the set
    // keeps its own size 3 and kind 1 instead of the stored -1 and 2.
    bytes[bytes.size() - 24] = 2;
    MSegmentAdditionGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.numberSize, 3);
    EXPECT_EQ(refused.m_options.problemKind, 1);
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    EXPECT_EQ(refused.getDialog()->options().questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

TEST(MSegmentAdditionGenerator, SizesAndFractions)
{
    const int largest[] = {6, 8, 10, 12, 14, 16, 20, 25, 50, 100};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(MSegmentAdditionGenerator::rangeFor(i), largest[i]);
    EXPECT_EQ(MSegmentAdditionGenerator::rangeFor(-1), 13);
    EXPECT_EQ(MSegmentAdditionGenerator::rangeFor(10), 13);

    // B's place along the line: 1 of 13 is 0.077 and is drawn at 0.1, while 1 of 101 would round
    // to 0 and is held at 0.1 too. The point thus never falls on an end of the segment, even with
    // very uneven parts.
    EXPECT_DOUBLE_EQ(MSegmentAdditionGenerator::threePointFraction(1, 12), 0.1);
    EXPECT_DOUBLE_EQ(MSegmentAdditionGenerator::threePointFraction(12, 1), 0.9);
    EXPECT_DOUBLE_EQ(MSegmentAdditionGenerator::threePointFraction(1, 100), 0.1);
    EXPECT_DOUBLE_EQ(MSegmentAdditionGenerator::threePointFraction(7, 7), 0.5);

    double t1 = 0, t2 = 0;
    // The places are not the plain ratios: with 3, 3 and 4, B stands at 3/10 of the length but is
    // drawn at 0.2, while C keeps its 0.6. With 1, 1 and 12 the two points are held 0.2 apart.
    ASSERT_TRUE(MSegmentAdditionGenerator::fourPointFractions(1, 1, 12, t1, t2));
    EXPECT_NEAR(t1, 0.1, 1e-12);
    EXPECT_NEAR(t2, 0.3, 1e-12);
    ASSERT_TRUE(MSegmentAdditionGenerator::fourPointFractions(3, 3, 4, t1, t2));
    EXPECT_NEAR(t1, 0.2, 1e-12);
    EXPECT_NEAR(t2, 0.6, 1e-12);
    // B rounded onto the far end, or C onto the near end, never reaches a question.
    EXPECT_FALSE(MSegmentAdditionGenerator::fourPointFractions(50, 1, 1, t1, t2));
    EXPECT_FALSE(MSegmentAdditionGenerator::fourPointFractions(1, 1, 50, t1, t2));
}

TEST(MSegmentAdditionGenerator, DirectionsAndDescriptions)
{
    const struct
    {
        SegmentAdditionGeneratorOptions options;
        const char* directions;
        const char* description;
    } rows[] = {
        {{0, 3, 0, 0, 1}, "Solve for [x].", "Segment Addition: 3 points, solve for x, diagram given"},
        {{0, 3, 0, 0, 0}, "Find the length indicated.", "Segment Addition: 3 points, numeric, diagram given"},
        {{0, 3, 1, 1, 0},
         "Points A, B, C, and D are collinear and positioned in that order.  Find the length indicated.",
         "Segment Addition: 4+ points, numeric, description given"},
        {{0, 3, 1, 0, 2}, "Points A, B, and C are collinear.  Point B is between A and C.  Find the length indicated.",
         "Segment Addition: 3 points, find measure after solving for x, description given"},
        {{1, 3, 0, 1, 1}, "Solve for [x].", "Segment Addition: 4+ points, solve for x, diagram given"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        MSegmentAdditionGenerator set;
        setOptions(set, row.options);
        MExpQuestion question;
        // The wording depends on the options alone, so an empty question is enough and nothing is
        // drawn at random.
        set.setDirectionsAndDescription(&question);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(set.m_description), row.description);
        QString own = row.directions;
        // Full stops and blanks are both stripped from the end before the colon is added, whatever
        // their number.
        while (own.endsWith('.') || own.endsWith(' '))
            own.chop(1);
        EXPECT_EQ(QString(question.m_directions), own + ": ");
    }
}

TEST(MSegmentAdditionGenerator, Population)
{
    MeasurementKitScope kit;
    std::vector<SegmentAdditionGeneratorOptions> sets;
    // Twelve sets cover each mix of points, kind and presentation. Kind 0 is numeric, 1 solves for
    // x and 2 finds a length after solving for x. Kind 2 uses size 9, lengths up to 100; the
    // others use up to 12, or 10 with four points.
    for (int more = 0; more <= 1; ++more)
        for (int kind = 0; kind <= 2; ++kind)
            for (int given = 0; given <= 1; ++given)
                sets.push_back(SegmentAdditionGeneratorOptions{(kind + given) % 2, kind == 2 ? 9 : 3 - more, given, more, kind});
    sets.push_back(SegmentAdditionGeneratorOptions{1, 0, 0, 1, 1});
    // Every field is out of range here. Size 42 must give the range 13, and the rest must settle
    // to values that the checks below can use.
    sets.push_back(SegmentAdditionGeneratorOptions{7, 42, -3, 5, 8});
    for (const SegmentAdditionGeneratorOptions& options : sets) {
        MSegmentAdditionGenerator set;
        setOptions(set, options);
        const SegmentAdditionGeneratorOptions o = set.m_options;
        const int m = set.getRange();
        int failures = 0;
        int attempts = 0;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            vnSrand(seed * 4099 + unsigned(o.problemKind * 10 + o.morePoints));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " options " << o.questionType << ","
                                            << o.numberSize << "," << o.givenAs << "," << o.morePoints << ","
                                            << o.problemKind);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            // The generator may give up and return null. That is counted and not failed at once;
            // the limit after the loop allows one such seed in thirty.
            if (!q) {
                ++failures;
                continue;
            }
            attempts += set.m_attempts;
            EXPECT_EQ(q->getID()[0], 476);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());
            const int a = set.m_a, b = set.m_b, c = set.m_c;
            EXPECT_TRUE(a >= 1 && a <= m && b >= 1 && b <= m);
            // Ordered AB, BC, CD, AC, BD, AD, as m_target and the setup table index it. With three
            // points index 2 is the whole, AC. For parts 3, 5 and 4 the entries are 3, 5, 4, 8, 9
            // and 12.
            const long lengths[6] = {a, b, o.morePoints ? c : a + b, a + b, b + c, a + b + c};
            const long x = long(set.m_xValue);

            // The answer, recomputed from the lengths and the value of x.
            MMathList answer;
            ASSERT_TRUE(q->getAnswer(answer));
            bool ok = false;
            const long value = integerAnswer(answer, ok);
            ASSERT_TRUE(ok) << listText(answer).toStdString();
            if (o.problemKind == 1) {
                EXPECT_EQ(value, x);
                EXPECT_TRUE(x >= -m && x <= m);
            } else {
                // Must hold before the next line, which uses the target as an index.
                ASSERT_GE(set.m_target, 0);
                EXPECT_EQ(value, lengths[set.m_target]);
            }
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            for (size_t i = 0; i < choices.size(); ++i) {
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
                const long v = integerAnswer(choices[i], ok);
                ASSERT_TRUE(ok) << listText(choices[i]).toStdString();
                if (int(i) == q->getAnswerIndex())
                    continue;
                // Beside the answer past the range only where too few values in it keep every length
                // positive.
                if (o.problemKind == 1) {
                    EXPECT_TRUE(v >= -3 * m && v <= 3 * m) << v;
                } else {
                    EXPECT_TRUE(v >= 1 && v <= 3 * m) << v;
                }
            }

            const MMathList shownQuestion = q->getQuestion();
            MShape* figure = segmentAdditionFigure(shownQuestion);
            if (o.givenAs == 1) {
                // Questions given in words have no figure and always use the letters A to D, even
                // with three points. The remaining checks need a diagram, so the loop moves on.
                EXPECT_EQ(figure, nullptr);
                EXPECT_EQ(QString(set.m_pointLetters), "ABCD");
                continue;
            }
            ASSERT_NE(figure, nullptr);
            // Fails only when both calls report poor placement; one good result is enough.
            EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0) && figure->labelsPoorlyPlaced(0, 1));
            EXPECT_TRUE(fitsPage(*figure));
            const QString letters = set.m_pointLetters;
            EXPECT_FALSE(letters.contains('O') || letters.contains('X'));
            const bool findLine = allText(shownQuestion).contains("Find");
            // With three points and plain numbers the asked length is marked by a question mark in
            // the figure, so no line of text asks for it. Solving for x needs no such line either.
            EXPECT_EQ(findLine, o.problemKind == 2 || (o.morePoints && o.problemKind == 0))
                << allText(shownQuestion).toStdString();

            // The interior points at the rounded fractions.
            std::vector<double> dots;
            for (MPointElement* dot : figure->findElementsByType<MPointElement>())
                dots.push_back(dot->m_point.x);
            std::sort(dots.begin(), dots.end());
            if (o.morePoints) {
                double t1 = 0, t2 = 0;
                ASSERT_TRUE(MSegmentAdditionGenerator::fourPointFractions(a, b, c, t1, t2));
                ASSERT_EQ(dots.size(), 2u);
                EXPECT_NEAR(dots[0], 3000 * t1, 0.01);
                EXPECT_NEAR(dots[1], 3000 * t2, 0.01);
            } else {
                ASSERT_EQ(dots.size(), 3u);
                EXPECT_NEAR(dots[1], 2000 * MSegmentAdditionGenerator::threePointFraction(a, b), 0.01);
            }

            // Every length label is worth a true length at x; numbers and expressions as the kind asks.
            std::multiset<long> shown;
            int numbers = 0;
            int unknown = 0;
            for (MLabel* label : figure->findElementsByType<MLabel>()) {
                const QString text = listText(label->m_content);
                // A single character is skipped only if it is one of the point letters, so a
                // one-digit length such as 5 is still read as a label.
                if (text.size() == 1 && letters.contains(text))
                    continue;
                if (text == "?") {
                    ++unknown;
                    continue;
                }
                const MExpression* e = label->m_content.getIfJustOneExpression();
                ASSERT_NE(e, nullptr) << text.toStdString();
                int evaluated = 0;
                const double at = e->evaluateAtDecimal(double(x), 'x', &evaluated);
                EXPECT_NEAR(at, std::round(at), 1e-9) << text.toStdString();
                // A multiset keeps equal lengths apart: with parts 4 and 4 the figure must carry
                // two labels worth 4, and a plain set would not notice one missing.
                shown.insert(std::lround(at));
                numbers += !text.contains('x');
            }
            std::multiset<long> expected;
            if (!o.morePoints) {
                if (o.problemKind == 0) {
                    EXPECT_EQ(unknown, 1);
                    for (int k = 0; k < 3; ++k)
                        if (k != set.m_target)
                            expected.insert(lengths[k]);
                } else {
                    expected = {lengths[0], lengths[1], lengths[2]};
                    // One length is a plain number, the other two expressions in x.
                    EXPECT_EQ(numbers, 1);
                }
                // The relation: the two parts make the whole.
                if (o.problemKind != 0) {
                    // For three points both parts are positive, so the largest label has to be the
                    // whole.
                    EXPECT_EQ(*shown.rbegin(), a + b);
                }
            } else {
                // Four points make six segments; the labels name some of them, read at x.
                const std::multiset<long> segments(std::begin(lengths), std::end(lengths));
                EXPECT_EQ(long(shown.size()), o.problemKind == 0 ? 3 : 4);
                for (const long length : shown)
                    EXPECT_GT(segments.count(length), 0u) << length << " is no segment of the line";
                // The asked length follows from the other labels by adding and taking away, as a student
                // works it out; when x is asked, three labels or more make the equation for it.
                std::vector<long> given(shown.begin(), shown.end());
                const long asked = o.problemKind == 1 ? 0 : value;
                if (o.problemKind == 2) {
                    const auto own = std::find(given.begin(), given.end(), value);
                    ASSERT_NE(own, given.end()) << "the asked length has no label";
                    // Takes out one label only. Another segment of the same length stays and may
                    // still serve to work the answer out.
                    given.erase(own);
                }
                // For x the signed labels must add up to 0. With no minimum, taking none of them
                // would do, and so would one label minus another of equal length; three terms
                // force a real relation between segments.
                const int neededTerms = o.problemKind == 1 ? 3 : 1;
                bool derivable = false;
                int signs = 1;
                for (size_t k = 0; k < given.size(); ++k)
                    signs *= 3;
                // Each code is read in base 3, and its digits 0, 1 and 2 stand for subtracting,
                // leaving out and adding a label. With labels 4, 5 and 12 and 3 asked for, code 18
                // has the digits 0, 0, 2 and gives 12 - 4 - 5 = 3.
                for (int code = 0; code < signs && !derivable; ++code) {
                    long sum = 0;
                    int terms = 0;
                    int rest = code;
                    for (const long length : given) {
                        const int sign = rest % 3 - 1;
                        rest /= 3;
                        sum += sign * length;
                        terms += sign != 0;
                    }
                    derivable = terms >= neededTerms && sum == asked;
                }
                EXPECT_TRUE(derivable) << "the asked length " << asked << " does not follow from the labels";
                if (o.problemKind == 1) {
                    EXPECT_EQ(numbers, 2);
                }
                if (o.problemKind == 2) {
                    EXPECT_EQ(numbers, 1);
                }
                // The setup names the labels: its three known parts, and the part asked for where that is
                // written in x (lengths: AB, BC, CD, AC, BD, AD).
                const int setupParts[8][4] = {{5, 1, 2, 0}, {5, 0, 2, 1}, {5, 0, 1, 2}, {3, 4, 1, 5},
                                              {2, 3, 0, 4}, {1, 5, 3, 4}, {5, 1, 4, 3}, {3, 4, 5, 1}};
                // Setups count from 1, so the value is checked before 1 is taken off to index the
                // table.
                ASSERT_TRUE(set.m_setup >= 1 && set.m_setup <= 8) << set.m_setup;
                const int* parts = setupParts[set.m_setup - 1];
                for (int k = 0; k < (o.problemKind == 0 ? 3 : 4); ++k)
                    expected.insert(lengths[parts[k]]);
                if (o.problemKind != 1) {
                    EXPECT_EQ(set.m_target, parts[3]);
                }
            }
            EXPECT_EQ(shown, expected);
        }
        EXPECT_LE(failures, 1);
        // Far below the cap: a handful of redraws in thirty questions, and solving for x a few more for
        // lengths that leave wrong values of x no room on one side (found before any diagram is drawn).
        EXPECT_LT(attempts, 30 * 8);
    }
}

// Wrong values of x may not make a given length 0 or less, which leaves little room below the answer where a
// length is short: the answer still takes any place among the choices alike.
TEST(MSegmentAdditionGenerator, ValuesOfXTakeAnyPlaceAmongTheChoices)
{
    MeasurementKitScope kit;
    // All four rows are multiple choice and solve for x. The last takes size 0, lengths up to 6,
    // where short given lengths leave wrong values of x the least room.
    const NamedOptions<SegmentAdditionGeneratorOptions> rows[] = {
        {"three points, diagram", SegmentAdditionGeneratorOptions{1, 3, 0, 0, 1}},
        {"three points, described", SegmentAdditionGeneratorOptions{1, 3, 1, 0, 1}},
        {"four points", SegmentAdditionGeneratorOptions{1, 3, 0, 1, 1}},
        {"smallest lengths", SegmentAdditionGeneratorOptions{1, 0, 1, 0, 1}},
    };
    expectAnswersAtAnyPlaceForRows<MSegmentAdditionGenerator>(rows, 61, shownChoiceValue, 0.34, 140);
}

// The given lengths leave little room below the answer, and windows with sides planned within it packed the
// wrong values below the answer and spread those above: the choice alone nearest the mean of the shown
// values was the answer in four of ten questions where it was the third smallest. Whatever its rank, the
// choice nearest the mean is the answer no more often than another choice of that rank.
TEST(MSegmentAdditionGenerator, ValuesOfXNearestTheMeanAreNoLikelierTheAnswer)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    const NamedOptions<SegmentAdditionGeneratorOptions> rows[] = {
        {"three points", SegmentAdditionGeneratorOptions{1, 3, 0, 0, 1}},
        {"four points", SegmentAdditionGeneratorOptions{1, 3, 0, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MSegmentAdditionGenerator set;
        setOptions(set, row.options);
        int picks[5] = {0, 0, 0, 0, 0};
        int hits[5] = {0, 0, 0, 0, 0};
        for (unsigned n = 1; n <= 400; ++n) {
            vnSrand(catalogueSeed(n * 6007 + 11));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const std::vector<double> values = shownChoiceValues(*q);
            if (values.size() < 3)
                continue;
            double mean = 0;
            for (const double v : values)
                mean += v / double(values.size());
            int nearest = -1;
            bool alone = true;
            // Finds the value nearest the mean and whether it is alone there. For 1, 2, 3, 10 the
            // mean is 4 and 3 wins by itself. For 1, 2, 3, 4 the mean is 2.5, 2 and 3 tie, and the
            // question is left out, as the trick would name no single choice. A nearer value found
            // later clears an earlier tie.
            for (int i = 0; i < int(values.size()); ++i) {
                const double gap = std::fabs(values[size_t(i)] - mean);
                if (nearest >= 0 && std::fabs(gap - std::fabs(values[size_t(nearest)] - mean)) < 1e-9) {
                    alone = false;
                } else if (nearest < 0 || gap < std::fabs(values[size_t(nearest)] - mean)) {
                    nearest = i;
                    alone = true;
                }
            }
            if (!alone)
                continue;
            // The cap keeps the rank inside the two arrays of five.
            const int rank = std::min(answerRankAmong(values, nearest), 4);
            ++picks[rank];
            hits[rank] += nearest == q->getAnswerIndex() ? 1 : 0;
        }
        for (int rank = 0; rank < 5; ++rank) {
            // Ranks picked fewer than 30 times are not judged, as a few lucky hits would swing
            // their share. At exactly 30 picks the limit is 10 hits; one choice in four by chance
            // would be 7 or 8.
            if (picks[rank] >= 30) {
                EXPECT_LE(hits[rank], 0.36 * picks[rank])
                    << "the choice alone nearest the mean, of rank " << rank << ", is the answer in "
                    << hits[rank] << " of " << picks[rank] << " questions";
            }
        }
    }
}

// A length asked for is no more than its parts can make, so wrong lengths past that would be ones the answer
// never is: every shown length is one the asked measure could be, and the answer takes any place alike.
TEST(MSegmentAdditionGenerator, AskedLengthsTakeAnyPlaceAmongTheChoices)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MeasurementKitScope kit;
    const NamedOptions<SegmentAdditionGeneratorOptions> rows[] = {
        {"three points, solving for x first", SegmentAdditionGeneratorOptions{1, 3, 0, 0, 2}},
        {"four points, solving for x first", SegmentAdditionGeneratorOptions{1, 5, 1, 1, 2}},
        {"three points, numeric", SegmentAdditionGeneratorOptions{1, 3, 0, 0, 0}},
        {"four points, numeric", SegmentAdditionGeneratorOptions{1, 5, 0, 1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MSegmentAdditionGenerator set;
        setOptions(set, row.options);
        for (unsigned n = 1; n <= 40; ++n) {
            const unsigned seed = catalogueSeed(n * 4099 + 5);
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr) << "seed " << seed;
            // The range depends on which length was asked, so it has to be taken after generate
            // has set m_target.
            const auto range =
                MSegmentAdditionGenerator::askedLengthRange(set.m_maxNumber, row.options.morePoints != 0,
                                                            set.m_target);
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u) << "seed " << seed;
            // The answer is checked along with the wrong choices: a range that shut out the answer
            // itself would be wrong too.
            for (const MMathList& choice : choices) {
                bool ok = false;
                const long v = integerAnswer(choice, ok);
                EXPECT_TRUE(ok && v >= range.lowest && v <= range.highest) << "seed " << seed << " " << v;
            }
        }
        // Before, it was the second smallest of four in nearly half the questions.
        expectAnswerAtAnyPlace(answerPlacesAmongChoices(set, 300, catalogueSeed(61)), 0.38, 280);
        // The parts are drawn again while all are short, so short lengths are asked less often than long
        // ones: wrong lengths drawn evenly left the answer the largest of four in nearly a third of the
        // questions and the smallest in under a fifth.
        expectKeyRanksAtChance(answerPlacesAmongChoices(set, 1200, catalogueSeed(67)), 4, 1150,
                               rankLeanChanceAt4p5);
    }
}

// A length found after solving for x implies an x that keeps every length labelled in x above 0: a wrong 6
// for x + 18 beside 2x + 21 once made the other length -3.
TEST(MSegmentAdditionGenerator, NoShownLengthMakesALabelledLengthImpossible)
{
    MeasurementKitScope kit;
    const NamedOptions<SegmentAdditionGeneratorOptions> rows[] = {
        {"three points", SegmentAdditionGeneratorOptions{1, 3, 0, 0, 2}},
        {"four points", SegmentAdditionGeneratorOptions{1, 5, 0, 1, 2}},
    };
    unsigned salt = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MSegmentAdditionGenerator set;
        setOptions(set, row.options);
        const MeasureInXTally tally = tallyMeasuresInX(set, 200, ++salt);
        // The count of questions read comes first because no faults among only a few read
        // questions would prove little.
        EXPECT_GE(tally.read, 190) << "of " << tally.questions;
        // A chosen length fixes x. In the case above, 6 for x + 18 means x = -12, and 2x + 21 is
        // then -24 + 21 = -3, so that choice could be ruled out from the figure without solving.
        EXPECT_EQ(tally.offTheFigure, 0) << "of " << tally.read << ", first " << tally.first.toStdString();
    }
}

TEST(MSegmentAdditionGenerator, SampleSheetsAndWorkerCopies)
{
    MeasurementKitScope kit;
    const struct
    {
        const char* name;
        SegmentAdditionGeneratorOptions options;
    } rows[] = {
        {"segment-addition-three-numeric", {0, 1, 0, 0, 0}},
        {"segment-addition-three-solve", {1, 3, 0, 0, 1}},
        {"segment-addition-four-numeric", {0, 3, 0, 1, 0}},
        {"segment-addition-four-solve", {1, 4, 0, 1, 1}},
        {"segment-addition-four-two-step", {0, 9, 0, 1, 2}},
        {"segment-addition-described", {1, 9, 1, 1, 2}},
    };
    // Each row is drawn twice, the second time under a name ending in -key, so the two pictures of
    // one row do not share a name.
    for (const auto& row : rows) {
        for (int shown = 0; shown <= 1; ++shown) {
            SCOPED_TRACE(row.name);
            auto* set = new MSegmentAdditionGenerator;
            setOptions(*set, row.options);
            const QImage page = renderTopicSampleSheet(set, shown, 476, 8,
                                                       QString::fromLatin1(row.name) + (shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
    MSegmentAdditionGenerator set;
    setOptions(set, SegmentAdditionGeneratorOptions{1, 5, 0, 1, 2});
    std::unique_ptr<MSegmentAdditionGenerator> copy(static_cast<MSegmentAdditionGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal ids for equal seeds show that the copy took over the options, here four points with x
    // solved first.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
}

TEST(MSegmentAdditionOptions, RangeLabelPresetsAndOpening)
{
    MSegmentAdditionGenerator set;
    MSegmentAdditionOptions* dialog = set.getDialog();
    ASSERT_NE(dialog, nullptr);
    {
        // The designer size; a larger minimum of the panes may widen the shown dialog.
        QDialog plain;
        Ui_MSegmentAdditionOptions ui;
        ui.setupUi(&plain);
        // Measured on a bare QDialog filled from the form, so nothing the real dialog does on
        // opening can change the size.
        EXPECT_EQ(plain.size(), QSize(897, 517));
    }
    dialog->openHeadless();
    const auto radio = [&](const char* name) { return dialog->findChild<QRadioButton*>(name); };
    EXPECT_TRUE(radio("IDC_THREE")->isChecked());
    EXPECT_TRUE(radio("IDC_SOLVE")->isChecked());
    auto* range = dialog->findChild<QLabel*>("rangeLabel");
    auto* slider = dialog->findChild<QSlider*>("numRange");
    ASSERT_TRUE(range && slider);
    EXPECT_EQ(range->text(), "12");
    // The ten number sizes are the slider positions 0 to 9, so the label can show 6 to 100 and the
    // fallback range of 13 cannot be picked by hand.
    EXPECT_EQ(slider->maximum(), 9);
    slider->setValue(9);
    // Called directly after the slider is moved, so the label check does not depend on a signal
    // having reached the slot.
    dialog->optionsChanged();
    EXPECT_EQ(range->text(), "100");
    slider->setValue(0);
    dialog->optionsChanged();
    EXPECT_EQ(range->text(), "6");

    radio("multipleChoice")->click();
    // The quantity goes into the member first and UpdateData(false) then passes it to the
    // controls. Along with the multiple choice click it gives the presets two settings that they
    // must leave alone.
    dialog->m_quantity = 9;
    dialog->UpdateData(false);
    const struct
    {
        void (MSegmentAdditionOptions::*click)();
        SegmentAdditionGeneratorOptions expected;
        const char* shown;
        const char* given;
        const char* points;
        const char* kind;
    } rows[] = {
        {&MSegmentAdditionOptions::onEasyClicked, {1, 1, 0, 0, 0}, "8", "IDC_DIAGRAM", "IDC_THREE", "IDC_NUMERIC"},
        {&MSegmentAdditionOptions::onMediumClicked, {1, 3, 0, 1, 0}, "12", "IDC_DIAGRAM", "IDC_MORE", "IDC_NUMERIC"},
        {&MSegmentAdditionOptions::onHardClicked, {1, 9, 1, 1, 2}, "100", "IDC_DESCRIPTION", "IDC_MORE",
         "IDC_TWOSTEP"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        (dialog->*row.click)();
        // Read back from the dialog after each preset, while the radio buttons and the range label
        // are checked on their own below: a preset has to change both the stored options and what
        // is shown. Size 1 shows 8, size 3 shows 12 and size 9 shows 100.
        const SegmentAdditionGeneratorOptions o = dialog->options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.numberSize, row.expected.numberSize);
        EXPECT_EQ(o.givenAs, row.expected.givenAs);
        EXPECT_EQ(o.morePoints, row.expected.morePoints);
        EXPECT_EQ(o.problemKind, row.expected.problemKind);
        EXPECT_EQ(dialog->m_quantity, 9);
        EXPECT_EQ(range->text(), row.shown);
        EXPECT_TRUE(radio(row.given)->isChecked());
        EXPECT_TRUE(radio(row.points)->isChecked());
        EXPECT_TRUE(radio(row.kind)->isChecked());
        EXPECT_TRUE(radio("multipleChoice")->isChecked());
    }
}
