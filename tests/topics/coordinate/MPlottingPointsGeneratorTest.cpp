/*
 * Checks the plotting-points question generator and its options dialog against expectations worked
 * out independently here. The helpers turn a question, answer or figure back into plain grid
 * points, letters and names, so tests can compare what is shown with what the generator holds. The
 * usual path is to set m_options, call transferOptionsToDialog, seed the random source, call
 * generate, then read the question together with the generator's m_points and m_dGraphScale. Those
 * members describe the latest generate call, so they must be read before the next one. The
 * remaining tests cover archive loading, the dialog's rules and presets, copies and rendered
 * sheets.
 */
#include "topics/coordinate/MPlottingPointsGenerator.h"
#include "topics/coordinate/MPlottingPointsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

using PlottingPointsGeneratorOptions = MPlottingPointsGenerator::Options;
using GridPoint = std::pair<long, long>;

// One entry of a point or quadrant list: its letter (or 0) with the pair or the name after it.
struct PlottingEntry
{
    char letter = 0;
    // The pair has meaning only while this is true; otherwise it stays at (0, 0), which is also a
    // legal grid point.
    bool hasPair = false;
    GridPoint pair;
    QString name;
};

// Each list level adds at most one entry, and the rows of a vertical list are visited recursively,
// so nested entries come before the entry of the level around them. A row holding the expression
// A, a colon and the pair (3, -2) becomes letter A with pair (3, -2).
void collectEntries(const MMathList& list, std::vector<PlottingEntry>& out)
{
    PlottingEntry entry;
    bool any = false;
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list[i];
        // Empty slots and figures carry no entry data, so a plane beside the list does not become
        // an entry.
        if (!object || object->getType() == MMathObject::shapeType)
            continue;
        if (object->getType() == MMathObject::verticalListType) {
            const auto* lines = static_cast<const MVerticalList*>(object->getObject());
            for (int l = 0; l < lines->count(); ++l)
                if ((*lines)[l])
                    collectEntries(*(*lines)[l], out);
            continue;
        }
        const QString text = QString(object->print()).trimmed();
        if (object->getType() == MMathObject::orderedPairType) {
            const auto* pair = static_cast<const MOrderedPair*>(object->getObject());
            double x = 0, y = 0;
            // Both coordinates must have a decimal value; otherwise the object is passed over and
            // hasPair stays false, which callers check for.
            if (pair->m_x.asDecimal(x, 0, 0) && pair->m_y.asDecimal(y, 0, 0)) {
                entry.hasPair = true;
                entry.pair = {long(x), long(y)};
                any = true;
            }
        } else if (object->getType() == MMathObject::expressionType && text.size() == 1) {
            // Just a one-character expression counts as a letter. A one-character object of
            // another type falls through to the last branch and is kept as a name.
            entry.letter = text[0].toLatin1();
            any = true;
        } else if (!text.isEmpty() && text != ":") {
            // The colon may be an object of its own, which the condition skips, or be joined to
            // the name, so ": x-axis" also yields "x-axis".
            entry.name = text.startsWith(":") ? text.mid(1).trimmed() : text;
            any = true;
        }
    }
    // A level that holds nothing but columns leaves this false and adds no blank entry, which
    // keeps the entry count equal to the number of filled rows.
    if (any)
        out.push_back(entry);
}

// Counts vertical lists at the top level only; a list nested inside a column is not looked at, and
// null slots count as zero.
int columnsOf(const MMathList& list)
{
    int columns = 0;
    for (int i = 0; i < list.count(); ++i)
        columns += list[i] && list[i]->getType() == MMathObject::verticalListType ? 1 : 0;
    return columns;
}

// The dots of a plotted figure in graph units, read with a plane of the same window and side.
std::vector<GridPoint> plottedDots(const MShape* figure, int low, int high, double side, unsigned* colour = nullptr)
{
    std::vector<GridPoint> dots;
    // A missing figure reads as no dots, so a caller that expects points fails on the comparison
    // instead of dereferencing null.
    if (!figure)
        return dots;
    const MRidorevaGraph plane(low, high, low, high, side, side, 1, 1, 1, 1, "", 1, 1, 1);
    for (int i = 0; i < figure->count(); ++i)
        if (auto* dot = dynamic_cast<MPointElement*>(figure->getElement(i))) {
            MPoint p = dot->m_point;
            const MPoint g = plane.convertToGraphCoordinates(p);
            // The conversion works in floating point, so rounding to the nearest integer is
            // needed: 2.9999 must read as 3, where truncation would give 2.
            dots.push_back({std::lround(g.x), std::lround(g.y)});
            if (colour)
                *colour = dot->m_style.getColorRef();
        }
    // Sorting makes the result independent of drawing order, so lists compared with it have to be
    // sorted as well. When a colour was asked for, it is that of the last dot visited, and it is
    // left unchanged if there were no dots.
    std::sort(dots.begin(), dots.end());
    return dots;
}

// The origin is tested before the axes because it would match both of them, and the axes before
// the signs because a zero would otherwise be taken as negative. So (-3, 0) gives "x-axis" and (4,
// -2) gives "IV".
QString quadrantName(GridPoint p)
{
    if (p.first == 0 && p.second == 0)
        return "origin";
    if (p.second == 0)
        return "x-axis";
    if (p.first == 0)
        return "y-axis";
    if (p.first > 0)
        return p.second > 0 ? "I" : "IV";
    return p.second > 0 ? "II" : "III";
}

} // namespace

// Covers storing and loading, creation by class name, out-of-range options, refusal of a newer
// record and the type switch. The same byte array serves the round trip and, with one byte
// changed, the refusal.
TEST(MPlottingPointsGenerator, ArchiveBytesRecordAndTypeSwitch)
{
    MPlottingPointsGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 28).toHex(), "01000000000000000100000002000000010000000000000001000000");
    CRuntimeClass* record = globalObjectMapLookup("MPlottingPointsGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MPlottingPointsGenerator*>(made.get()), nullptr);

    // Each value differs from the default in the same position, so a field lost in the round trip
    // cannot pass unnoticed.
    set.m_options = PlottingPointsGeneratorOptions{1, 2, 3, 0, 1, 2};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MPlottingPointsGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    // The options are read from the dialog of the copy, which proves that loading updates the
    // dialog too and not just the generator.
    const PlottingPointsGeneratorOptions& o = copy.getDialog()->m_options;
    EXPECT_EQ(std::vector<int>({o.questionType, o.range, o.numPoints, o.provideGraph, o.firstQuadrantOnly, o.complexity}),
              std::vector<int>({1, 2, 3, 0, 1, 2}));

    // Damaged values are brought into range; a point count outside its table still gives 1 to 10 points.
    set.m_options = PlottingPointsGeneratorOptions{5, -4, 9, 3, -1, 7};
    set.transferOptionsToDialog();
    // A range of -4 lands on the smallest window, 5, while the point count index 9 further down
    // ends at the largest count, 10.
    EXPECT_EQ(set.getRange(), 5);
    std::unique_ptr<MQuestion> damaged(set.generate());
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(set.m_nPointCount, 10);

    // This is the first byte of the 28-byte record compared above. Raising it to 2 must stop the
    // load before the options are taken over: complexity stays at the default 1, although the
    // stored record holds 2.
    bytes[bytes.size() - 28] = 2;
    MPlottingPointsGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.complexity, 1);
    // Type 8 selects multiple choice (1) and type 7 free response (0); the second check shows that
    // the dialog follows the switch.
    refused.setType(7);
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);
}

TEST(MPlottingPointsGenerator, DefaultsPlotFivePointsOnAWorkPlane)
{
    MPlottingPointsGenerator set;
    vnSrand(5);
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->getID()[0], 430);
    // The second identity number is complexity times 100 plus the point count, here 1 * 100 + 5.
    EXPECT_EQ(q->getID()[1], 105);
    EXPECT_EQ(set.m_nPointCount, 5);
    EXPECT_EQ(set.m_directions, CString("Plot each point."));
    EXPECT_EQ(set.m_description, CString("Plotting Points"));
    EXPECT_EQ(q->m_directions, CString("Plot each point: "));

    std::vector<PlottingEntry> entries;
    collectEntries(q->getQuestion(), entries);
    ASSERT_EQ(entries.size(), 5u);
    std::vector<GridPoint> listed;
    for (const PlottingEntry& e : entries) {
        EXPECT_NE(e.letter, 0);
        ASSERT_TRUE(e.hasPair);
        EXPECT_LE(std::max(std::labs(e.pair.first), std::labs(e.pair.second)), 10);
        listed.push_back(e.pair);
    }
    std::sort(listed.begin(), listed.end());

    // The work shape is the empty plane for the student, while the answer shape carries the dots
    // for the same plane.
    auto* work = dynamic_cast<MRidorevaGraph*>(q->getWorkShape());
    ASSERT_NE(work, nullptr);
    double height = 0, width = 0;
    work->getPhysicalSize(height, width);
    // Three inches, or a little less where that lets two questions share a row.
    const double side = 10 * set.m_dGraphScale;
    // The scale is multiplied by the window's upper bound, not by its full span, to give the whole
    // side: 10 * 432 = 4320 at most. The lower limit below is 0.8 * 4320 = 3456.
    EXPECT_DOUBLE_EQ(width, side);
    EXPECT_LE(side, 4320);
    EXPECT_GE(side, 0.8 * 4320);
    EXPECT_TRUE(plottedDots(work, -10, 10, side).empty());
    // The starting value 1 matches neither expected colour, so a call that never reaches a dot
    // cannot pass the colour checks.
    unsigned colour = 1;
    EXPECT_EQ(plottedDots(dynamic_cast<MShape*>(q->getAnswerShape()), -10, 10, side, &colour), listed);
    EXPECT_EQ(colour, 0x0000FFu);

    MMathList answer;
    q->getAnswer(answer);
    // The answer figure is smaller, so it must be read with a plane of its own side, at most 4320
    // * 0.65 = 2808. Reading it with the full side would turn the dots into wrong grid points.
    EXPECT_EQ(plottedDots(listShape(answer), -10, 10, side * 0.65, &colour), listed);
    EXPECT_EQ(colour, 0u);
    // The answer plane is 0.65 of the side: the same plane drawn at that side is equal to it.
    std::unique_ptr<MRidorevaGraph> expected(set.getGraph(side * 0.65));
    set.addPointsToGraph(expected.get(), set.m_points, 0, 0);
    EXPECT_TRUE(MMathList(MMathObject(*expected)) == answer);
}

TEST(MPlottingPointsGenerator, ListsColumnsAndSpacing)
{
    MPlottingPointsGenerator set;
    const struct
    {
        PlottingPointsGeneratorOptions options;
        // Compared only for rows with complexity 1; in the other rows the number has no effect.
        int columns;
        // The expected trailing space, where -1 means that the generator's own setting passes
        // through unchanged. Two entries equal the full side of the plane: 10 * 432 = 4320 and 20
        // * 489.6 = 9792.
        int space;
    } rows[] = {
        {{0, 1, 3, 0, 0, 1}, 3, 4320}, {{0, 2, 3, 1, 0, 1}, 5, -1}, {{0, 2, 3, 1, 1, 1}, 4, -1},
        {{0, 2, 3, 0, 0, 1}, 3, 9792}, {{0, 2, 3, 0, 0, 0}, 3, 1300}, {{1, 0, 0, 1, 0, 1}, 1, 400},
        {{1, 1, 0, 0, 0, 2}, 0, 400},  {{0, 0, 1, 1, 1, 2}, 0, 1300},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "range " << row.options.range << " count " << row.options.numPoints
                                        << " complexity " << row.options.complexity);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // A marker that appears nowhere in the table, set again for each row so that a value from
        // the previous row cannot be mistaken for it.
        set.m_spaceTrailing = 777;
        vnSrand(3);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        if (row.options.complexity == 1) {
            EXPECT_EQ(columnsOf(q->getQuestion()), row.columns);
        }
        EXPECT_EQ(q->getSpaceTrailing(), row.space < 0 ? 777 : row.space);
    }
    // Ten points in three columns: entries 0, 3, 6 and 9 in the first.
    set.m_options = PlottingPointsGeneratorOptions{0, 1, 3, 0, 0, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MQuestion> ten(set.generate());
    ASSERT_NE(ten, nullptr);
    const MMathList list = set.listPoints(set.m_points, 1);
    ASSERT_EQ(list.count(), 5);
    // The cast is unchecked and relies on the first object of the list being a column.
    const auto* first = static_cast<const MVerticalList*>(list[0]->getObject());
    EXPECT_EQ(first->count(), 4);
}

// Runs 15 option sets with 25 seeds each and rebuilds the expected question and answer from the
// shown points, so an error in the generator is not simply repeated in the expectation.
TEST(MPlottingPointsGenerator, Population)
{
    MPlottingPointsGenerator set;
    const PlottingPointsGeneratorOptions sets[] = {
        {0, 1, 2, 1, 0, 1}, {0, 0, 3, 1, 1, 1}, {0, 2, 3, 1, 0, 1}, {0, 1, 1, 0, 0, 1}, {1, 1, 0, 1, 0, 1},
        {1, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0}, {0, 1, 3, 1, 0, 0}, {1, 2, 1, 0, 0, 0},
        {0, 1, 2, 1, 0, 2}, {1, 0, 0, 1, 1, 2}, {0, 0, 3, 1, 1, 2}, {1, 2, 3, 1, 0, 2}, {0, 1, 0, 1, 0, 2},
    };
    for (const PlottingPointsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Copied after the transfer, so the expectations below follow the options as the generator
        // holds them at that point.
        const PlottingPointsGeneratorOptions o = set.m_options;
        const int high = o.range == 2 ? 20 : o.range == 1 ? 10 : 5;
        const int low = o.firstQuadrantOnly ? 0 : -high;
        // Multiplied by high, these give full sides of 3168, 4320 and 9792. The first-quadrant
        // window spans half as many units, so halving the side keeps the grid spacing: 3168 / 10
        // and 1584 / 5 are both 316.8.
        const double scale = (o.range == 0 ? 633.6 : o.range == 1 ? 432 : 489.6) * (o.firstQuadrantOnly ? 0.5 : 1);
        const int count = o.numPoints == 0 ? 1 : o.numPoints == 1 ? 3 : o.numPoints == 2 ? 5 : 10;
        int failed = 0;
        for (unsigned seed = 1; seed <= 25; ++seed) {
            // Mixing in the options gives different sets different random sequences for the same
            // seed; seed 1 with complexity 1 and count index 2 starts from 53 + 11 + 2 = 66.
            vnSrand(seed * 53 + unsigned(o.complexity) * 11 + unsigned(o.numPoints));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << o.complexity << " count "
                                            << count << " range " << high << " first " << o.firstQuadrantOnly
                                            << " type " << o.questionType);
            // A plane may be drawn a little smaller so that two questions share a row of the page.
            EXPECT_LE(set.m_dGraphScale, scale);
            EXPECT_GE(set.m_dGraphScale, 0.8 * scale);
            // Must be computed after generate, which may have reduced the scale for this question;
            // every figure below is read with this side.
            const double side = high * set.m_dGraphScale;
            // The generator may return null when a draw does not work out. Such seeds are counted
            // here and limited after the loop instead of failing at once.
            if (!q) {
                ++failed;
                continue;
            }
            const int* id = q->getID();
            EXPECT_EQ(id[0], 430);
            EXPECT_EQ(id[1], o.complexity * 100 + count);
            EXPECT_FALSE(q->containsIllegalExpression());
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }

            // The points as the question shows them.
            std::vector<GridPoint> shown;
            std::vector<PlottingEntry> entries;
            const MMathList questionList = q->getQuestion();
            // With complexity 2 the question is the plotted plane and the coordinates are the
            // answer; otherwise the question lists the coordinates as text.
            if (o.complexity == 2) {
                MShape* plane = listShape(questionList);
                ASSERT_NE(plane, nullptr);
                EXPECT_FALSE(plane->labelsPoorlyPlaced(0, 0));
                shown = plottedDots(plane, low, high, side);
            } else {
                collectEntries(questionList, entries);
                for (const PlottingEntry& e : entries) {
                    ASSERT_TRUE(e.hasPair);
                    // A single point stands without a letter, since there is nothing to tell it
                    // apart from.
                    EXPECT_EQ(e.letter != 0, count > 1);
                    shown.push_back(e.pair);
                }
                std::sort(shown.begin(), shown.end());
            }
            ASSERT_EQ(shown.size(), size_t(count));
            // The list is sorted, so equal points would be neighbours and one pass proves that all
            // are distinct.
            EXPECT_EQ(std::adjacent_find(shown.begin(), shown.end()), shown.end());
            for (const GridPoint& p : shown) {
                EXPECT_TRUE(p.first >= low && p.first <= high && p.second >= low && p.second <= high);
                // The origin lies on both axes and in no quadrant, so it would have no answer
                // among the places offered.
                if (o.complexity == 0) {
                    EXPECT_FALSE(p.first == 0 && p.second == 0);
                }
            }
            // The identity hashes the set's points, unused entries as (0, 0), wrapping in 32 bits.
            for (int k = 0; k < 5; ++k) {
                // With three points, id[2] combines points 0 and 1, id[3] combines point 2 with an
                // empty pair, and id[4] to id[6] come from empty pairs alone. Unsigned arithmetic
                // makes the wrap-around well defined, where signed overflow would not be.
                const auto signature = [&](int i) {
                    return unsigned(i < count ? set.m_points[i].getSignature() : MOrderedPair().getSignature());
                };
                EXPECT_EQ(unsigned(id[k + 2]), 10u * signature(2 * k) + signature(2 * k + 1)) << k;
            }
            std::vector<GridPoint> held;
            for (int i = 0; i < count; ++i) {
                double a = 0, b = 0;
                ASSERT_TRUE(set.m_points[i].m_x.asDecimal(a, 0, 0) && set.m_points[i].m_y.asDecimal(b, 0, 0));
                held.push_back({long(a), long(b)});
            }
            std::sort(held.begin(), held.end());
            // Ties the generator's stored points to the visible ones, so the identity checked
            // above really describes the question on the page.
            EXPECT_EQ(held, shown);

            // The answer, computed again from the shown points.
            MMathList answer;
            q->getAnswer(answer);
            if (o.complexity == 0) {
                std::vector<PlottingEntry> named;
                if (count == 1) {
                    EXPECT_EQ(listText(answer), quadrantName(shown[0]));
                } else {
                    collectEntries(answer, named);
                    ASSERT_EQ(named.size(), entries.size());
                    // Looking names up by letter lets the answer list its rows in another order
                    // than the question. A letter missing from the answer yields an empty name,
                    // which matches no place and fails.
                    std::map<char, QString> names;
                    for (const PlottingEntry& e : named)
                        names[e.letter] = e.name;
                    for (const PlottingEntry& e : entries)
                        EXPECT_EQ(names[e.letter], quadrantName(e.pair)) << e.letter;
                }
            } else if (o.complexity == 1) {
                const bool choiceOfLetters = count == 1;
                if (!choiceOfLetters) {
                    // The widest window gets a slightly larger answer plane: a side of 9792
                    // becomes 6854.4 at 0.70, while 4320 becomes 2808 at 0.65.
                    EXPECT_EQ(plottedDots(listShape(answer), low, high, side * (o.range == 2 ? 0.70 : 0.65)), shown);
                    EXPECT_FALSE(listShape(answer)->labelsPoorlyPlaced(0, 0));
                } else {
                    // "Point" and the letter of the true point on the multiple-choice plane.
                    EXPECT_TRUE(listText(answer).startsWith("Point "));
                    auto* lettered = dynamic_cast<MShape*>(q->getMultipleChoiceShape());
                    // The multiple-choice plane shows the true point among four others, one dot
                    // for each choice.
                    EXPECT_EQ(plottedDots(lettered, low, high, side).size(), 5u);
                    ASSERT_NE(lettered, nullptr);
                    EXPECT_FALSE(lettered->labelsPoorlyPlaced(0, 0));
                }
                if (o.provideGraph) {
                    auto* key = dynamic_cast<MShape*>(q->getAnswerShape());
                    ASSERT_NE(key, nullptr);
                    EXPECT_EQ(plottedDots(key, low, high, side), shown);
                    // The key's letters are printed over the work plane's axes and arrows.
                    auto* work = dynamic_cast<MRidorevaGraph*>(q->getWorkShape());
                    ASSERT_NE(work, nullptr);
                    // The dots are added to a copy, so the question's own work plane stays empty
                    // while the combined labels are tested for collisions.
                    MRidorevaGraph joint(*work);
                    joint.copyElementsFrom(*key);
                    EXPECT_FALSE(joint.labelsPoorlyPlaced(0, 0));
                } else {
                    EXPECT_EQ(q->getWorkShape(), nullptr);
                }
            } else {
                // Here the answer is the written list, and its entries carry a letter even when
                // there is one point, unlike the question list of the other complexities.
                std::vector<PlottingEntry> written;
                collectEntries(answer, written);
                std::vector<GridPoint> pairs;
                for (const PlottingEntry& e : written) {
                    EXPECT_NE(e.letter, 0);
                    pairs.push_back(e.pair);
                }
                std::sort(pairs.begin(), pairs.end());
                EXPECT_EQ(pairs, shown);
            }

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            // This has to stop the test before the index is used: a negative index converted to
            // size_t would read far outside the vector.
            ASSERT_TRUE(q->getAnswerIndex() >= 0 && q->getAnswerIndex() <= 4);
            EXPECT_TRUE(choices[size_t(q->getAnswerIndex())] == answer);
            // The origin is left out on purpose, in line with the rule that this complexity never
            // draws it.
            static const QStringList places = {"x-axis", "y-axis", "I", "II", "III", "IV"};
            for (size_t i = 0; i < choices.size(); ++i) {
                if (o.complexity == 0 && count == 1) {
                    EXPECT_TRUE(places.contains(listText(choices[i]))) << listText(choices[i]).toStdString();
                }
                // Choices that are text, such as the letter of a point, give no figure here and
                // are skipped.
                if (MShape* plane = o.complexity == 1 ? listShape(choices[i]) : nullptr) {
                    EXPECT_FALSE(plane->labelsPoorlyPlaced(0, 0)) << "choice " << i;
                }
                // Compares each unordered pair once, ten comparisons for five choices; a repeated
                // choice would leave the question with two identical answers.
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
            }
        }
        // Applies to each option set separately: at least 23 of its 25 seeds must have produced a
        // question.
        EXPECT_LE(failed, 2);
    }
}

// The fixed wrong answers behind every capped draw: distinct, inside the window, never the answer.
TEST(MPlottingPointsGenerator, FixedFallbacksStayDistinctAndInside)
{
    MPlottingPointsGenerator set;
    const PlottingPointsGeneratorOptions sets[] = {{0, 0, 0, 1, 1, 1}, {0, 0, 1, 0, 1, 2}, {0, 1, 0, 0, 0, 0}, {0, 0, 2, 0, 0, 0},
                            {0, 2, 3, 0, 0, 1}};
    for (const PlottingPointsGeneratorOptions& options : sets) {
        SCOPED_TRACE(testing::Message() << "complexity " << options.complexity << " count " << options.numPoints);
        set.m_options = options;
        set.transferOptionsToDialog();
        vnSrand(11);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        const int high = set.getRange();
        const int low = options.firstQuadrantOnly ? 0 : -high;
        // Corner points are where moves leave the window most easily.
        for (int i = 0; i < set.m_nPointCount; ++i)
            set.m_points[i] = MOrderedPair(MExpression(long(i % 2 ? low : high)), MExpression(long(i < 2 ? high : low + i)));
        // The answer is formatted again because the stored points were just replaced. With the
        // window 0 to 5 and three points they are now (5, 5), (0, 5) and (5, 2), all distinct and
        // on the border.
        const MMathList answer = set.formatAnswer(set.m_points);
        MExpQuestion fresh;
        fresh.setNumChoices(5);
        fresh.setChoice(0, answer, 1);
        int next = 1;
        // The number of tries grows with the points, 16 for one point and 160 for ten, and the
        // loop ends early once slots 1 to 4 are filled.
        for (long k = 0; k < 16L * set.m_nPointCount && next <= 4; ++k) {
            const MMathList choice = set.fallbackChoice(k);
            std::vector<PlottingEntry> entries;
            collectEntries(choice, entries);
            for (const PlottingEntry& e : entries)
                if (e.hasPair) {
                    EXPECT_TRUE(e.pair.first >= low && e.pair.first <= high && e.pair.second >= low &&
                                e.pair.second <= high);
                }
            // A refused choice leaves next where it is, so the following k tries the same slot
            // again. Ending at 5 therefore means that four wrong answers were accepted beside the
            // right one in slot 0.
            if (fresh.setChoice(next, choice, 0))
                ++next;
        }
        EXPECT_EQ(next, 5);

        const MOrderedPair corner{MExpression(long(high)), MExpression(long(low))};
        // Whichever slot is to keep the true point, the corner must sit exactly there and the
        // other four must differ from it and from one another.
        for (int keep = 0; keep < 5; ++keep) {
            set.placeNearbyPoints(corner, keep);
            EXPECT_TRUE(set.m_wrongPoints[keep] == corner);
            EXPECT_FALSE(hasDuplicates(set.m_wrongPoints, 5)) << keep;
        }
    }
}

// Drives the real controls by clicks and then reads both the stored options and the widget states,
// since a rule has to change the two together.
TEST(MPlottingPointsOptions, RulesAndPresets)
{
    MPlottingPointsGenerator set;
    MPlottingPointsOptions& dialog = *set.getDialog();
    // An arbitrary value set in advance, so that the preset loop can show that presets leave the
    // quantity alone.
    dialog.m_quantity = 9;
    dialog.openHeadless();
    // Returns null for an unknown name, and callers use the result directly, so each name passed
    // in must exist in the dialog.
    const auto radio = [&](const char* name) { return dialog.findChild<QRadioButton*>(name); };
    auto* graph = dialog.findChild<QCheckBox*>("IDC_GIVEGRAPH");
    auto* first = dialog.findChild<QCheckBox*>("IDC_FIRSTQUADRANTONLY");
    auto* numbers = dialog.findChild<QGroupBox*>("IDC_NUMBERSTATIC");
    ASSERT_TRUE(graph && first && numbers);
    EXPECT_TRUE(radio("freeResponse")->isChecked());
    EXPECT_TRUE(radio("IDC_TENUNITS")->isChecked());
    EXPECT_TRUE(radio("IDC_FIVE")->isChecked());
    EXPECT_TRUE(graph->isChecked() && graph->isEnabled());
    EXPECT_TRUE(!first->isChecked() && first->isEnabled());
    EXPECT_TRUE(radio("IDC_PLOT")->isChecked());

    radio("IDC_THREE")->click();
    EXPECT_EQ(dialog.m_options.numPoints, 1);
    radio("IDC_FIVE")->click();
    EXPECT_EQ(dialog.m_options.numPoints, 2);
    // Multiple choice forces the count to one and locks the group. Going back to free response
    // unlocks it but does not bring back the earlier choice of five.
    radio("multipleChoice")->click();
    EXPECT_EQ(dialog.m_options.numPoints, 0);
    EXPECT_TRUE(radio("IDC_ONE")->isChecked());
    EXPECT_FALSE(numbers->isEnabled());
    radio("freeResponse")->click();
    EXPECT_TRUE(numbers->isEnabled());
    EXPECT_TRUE(radio("IDC_ONE")->isChecked());

    first->click();
    EXPECT_EQ(dialog.m_options.firstQuadrantOnly, 1);
    // Naming quadrants makes no sense within the first quadrant alone, so the option is cleared
    // and locked. Returning to plotting unlocks it and leaves it cleared.
    radio("IDC_STATEQUADRANT")->click();
    EXPECT_EQ(dialog.m_options.firstQuadrantOnly, 0);
    EXPECT_TRUE(!first->isChecked() && !first->isEnabled());
    radio("IDC_PLOT")->click();
    EXPECT_TRUE(!first->isChecked() && first->isEnabled());

    graph->click();
    EXPECT_EQ(dialog.m_options.provideGraph, 0);
    // Stating coordinates needs a drawn graph, so the box is forced on even though it was just
    // switched off, and it stays on after the return to plotting.
    radio("IDC_STATECOORDINATES")->click();
    EXPECT_EQ(dialog.m_options.provideGraph, 1);
    EXPECT_TRUE(graph->isChecked() && !graph->isEnabled());
    radio("IDC_PLOT")->click();
    EXPECT_TRUE(graph->isChecked() && graph->isEnabled());

    const struct
    {
        const char* name;
        // A pointer to the preset handler, which lets one loop run all three presets under both
        // question types.
        void (MPlottingPointsOptions::*click)();
        PlottingPointsGeneratorOptions expected;
    } rows[] = {
        {"easy", &MPlottingPointsOptions::onEasyClicked, {0, 0, 0, 0, 0, 0}},
        {"medium", &MPlottingPointsOptions::onMediumClicked, {0, 1, 2, 1, 0, 1}},
        {"hard", &MPlottingPointsOptions::onHardClicked, {0, 2, 3, 1, 0, 2}},
    };
    for (int type = 0; type <= 1; ++type) {
        radio(type ? "multipleChoice" : "freeResponse")->click();
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << row.name << " type " << type);
            (dialog.*row.click)();
            const PlottingPointsGeneratorOptions& o = dialog.m_options;
            EXPECT_EQ(o.questionType, type);
            EXPECT_EQ(o.range, row.expected.range);
            // The lock to one point wins over the preset: medium asks for index 2 but gives 0
            // under multiple choice.
            EXPECT_EQ(o.numPoints, type ? 0 : row.expected.numPoints);
            EXPECT_EQ(o.provideGraph, row.expected.provideGraph);
            EXPECT_EQ(o.firstQuadrantOnly, 0);
            EXPECT_EQ(o.complexity, row.expected.complexity);
            EXPECT_EQ(dialog.m_quantity, 9);
        }
    }
    // Presets must apply the same locks as clicks do: easy selects quadrant naming, which locks
    // the first-quadrant box, and hard selects coordinates, which locks the graph box.
    dialog.onEasyClicked();
    EXPECT_FALSE(first->isEnabled());
    dialog.onHardClicked();
    EXPECT_FALSE(graph->isEnabled());

    for (const char* name : {"groupBox_4", "IDC_RANGESTATIC", "IDC_FIVEUNITS", "IDC_TENUNITS", "IDC_20UNITS",
                             "IDC_NUMBERSTATIC", "IDC_ONE", "IDC_FIVE", "IDC_THREE", "IDC_TEN", "IDC_GIVEGRAPH",
                             "IDC_FIRSTQUADRANTONLY", "groupBox_3", "IDC_STATEQUADRANT", "IDC_PLOT",
                             "IDC_STATECOORDINATES", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
    EXPECT_EQ(dialog.windowTitle(), QString("Points on the Coordinate Plane"));
}

TEST(MPlottingPointsGenerator, WorkerCopyAndSampleSheets)
{
    const PlottingPointsGeneratorOptions copies[] = {{0, 1, 2, 1, 0, 1}, {1, 0, 0, 1, 1, 1}, {0, 2, 3, 1, 0, 0}, {1, 1, 0, 1, 0, 2}};
    for (const PlottingPointsGeneratorOptions& options : copies) {
        MPlottingPointsGenerator set;
        set.m_options = options;
        set.transferOptionsToDialog();
        std::unique_ptr<MPlottingPointsGenerator> copy(static_cast<MPlottingPointsGenerator*>(copyObject(&set)));
        ASSERT_NE(copy, nullptr);
        // Equal identities from the same seeds show that the copy carries over every option that
        // influences the questions in these four sets.
        EXPECT_EQ(questionIdsFromSeeds(set, 5, false), questionIdsFromSeeds(*copy, 5, true));
    }
    const PlottingPointsGeneratorOptions sheets[] = {{0, 1, 2, 1, 0, 1}, {1, 0, 0, 1, 0, 1}, {0, 0, 3, 1, 1, 1}, {0, 1, 3, 1, 0, 0},
                              {1, 0, 0, 0, 0, 0}, {0, 1, 2, 1, 0, 2}, {1, 0, 0, 1, 0, 2}};
    for (size_t k = 0; k < std::size(sheets); ++k) {
        // Each option set is rendered twice, without and with answers, giving pages named like
        // points-0 and points-0-key.
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MPlottingPointsGenerator;
            sheet->m_options = sheets[k];
            // The type is set to agree with the questionType already stored in the options, so the
            // call does not turn a multiple-choice sheet into free response or the reverse.
            sheet->setType(sheets[k].questionType == 1 ? 8 : 9);
            sheet->m_answersShown = shown;
            const QImage page = renderTopicSampleSheet(
                sheet, 6, 29, QStringLiteral("points-%1%2").arg(k).arg(shown ? "-key" : ""));
            // This proves just that a page was produced; the layout itself is not compared with
            // anything.
            EXPECT_FALSE(page.isNull());
        }
    }
}
