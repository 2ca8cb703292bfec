/*
 * Tests the generator that asks a student to compare the sides or angles of one triangle, together
 * with its options dialog. The central check is independent: expectedAnswer works out the answer
 * again from the values behind a question, and the population test compares it with what the
 * generator gives over many option sets and seeds. Other tests pin the archive record, the
 * rounding of lengths, the reaction of the dialog to clicks, and that the grouping of a choice
 * does not give the key away. Tests that play questions first set m_options and then call
 * transferOptionsToDialog, so that generator and dialog agree.
 */
#include "topics/triangle-centres/MInequalitiesOneTriangleGenerator.h"
#include "topics/triangle-centres/MInequalitiesOneTriangleOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MShownLengths.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

using InequalitiesOneTriangleGeneratorOptions = MInequalitiesOneTriangleGenerator::Options;

// The answer a teacher writes for three values, one per vertex: the names of what is opposite or at each
// vertex, from the smallest value on, ties joined by " and ".
MMathList expectedAnswer(const double v[3], const MMathList names[3], bool order, bool exact,
                         const char* same)
{
    // Sorts vertex indices and not the values, so that names can still be looked up by vertex. The
    // stable sort keeps tied vertices in their original order, which fixes which name of a tied
    // pair is written first.
    int s[3] = {0, 1, 2};
    std::stable_sort(s, s + 3, [&](int a, int b) { return v[a] < v[b]; });
    // Angles are whole numbers and compare exactly. Lengths come from expressions turned into
    // doubles, so they count as equal within a millionth, relative to the value once it is above
    // 1.
    const auto eq = [&](double a, double b) {
        return exact ? a == b : std::fabs(a - b) < 1e-6 * std::max(1.0, a);
    };
    const bool low = eq(v[s[0]], v[s[1]]);
    const bool high = eq(v[s[1]], v[s[2]]);
    // Must come before the cases below, which assume that at most one pair is tied.
    if (low && high)
        return MMathList(MMathObject(same));
    std::vector<std::pair<int, const char*>> parts;
    // Each part is an index and the separator that follows it; null ends the answer. With values
    // 50, 50, 80 and the names BC, AC, AB this gives "BC and AC; AB".
    if (order) {
        if (low)
            parts = {{s[0], " and "}, {s[1], "; "}, {s[2], nullptr}};
        else if (high)
            parts = {{s[0], "; "}, {s[1], " and "}, {s[2], nullptr}};
        else
            parts = {{s[0], ", "}, {s[1], ", "}, {s[2], nullptr}};
    } else {
        // Without ordering, the largest comes first and the smallest last, so 50, 50, 80 gives
        // "AB; BC and AC". With no tie the middle value is left out.
        if (low)
            parts = {{s[2], "; "}, {s[0], " and "}, {s[1], nullptr}};
        else if (high)
            parts = {{s[1], " and "}, {s[2], "; "}, {s[0], nullptr}};
        else
            parts = {{s[2], ", "}, {s[0], nullptr}};
    }
    MMathList out;
    for (const auto& [index, separator] : parts) {
        out.append(names[index]);
        if (separator)
            out.append(MMathObject(separator));
    }
    return out;
}

} // namespace

TEST(MInequalitiesOneTriangleGenerator, ArchiveBytesVersionsAndRecord)
{
    MInequalitiesOneTriangleGenerator set;
    // The record is nine four-byte integers, low byte first: version 1, then the eight options,
    // here at their defaults 0, 3, 0, 0, 0, 0, 1, 1.
    EXPECT_EQ(trailingArchiveBytes(set, 36).toHex(),
              "01000000"
              "00000000030000000000000000000000000000000000000001000000"
              "01000000");
    CRuntimeClass* record = globalObjectMapLookup("MInequalitiesOneTriangleGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MInequalitiesOneTriangleGenerator*>(made.get()), nullptr);

    // A size outside the table keeps its meaning, the maximum 13; other values are clamped.
    set.m_options = InequalitiesOneTriangleGeneratorOptions{3, 42, 7, -1, 2, 2, 5, -5};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MInequalitiesOneTriangleGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.m_options.numberSize, 42);
    EXPECT_EQ(copy.getRange(), 13);
    EXPECT_EQ(copy.m_options.numberFormat, 2);
    EXPECT_EQ(copy.m_options.examine, 1);
    EXPECT_EQ(copy.m_options.orderMode, 0);
    // The record takes up the last 36 bytes, so this is the low byte of its version. Raising it to
    // 2 makes the data look newer than the reader knows.
    bytes[bytes.size() - 36] = 2;
    MInequalitiesOneTriangleGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The refused load must leave the default size in place and not the 42 held in the bytes.
    EXPECT_EQ(refused.m_options.numberSize, 3);
}

TEST(MInequalitiesOneTriangleGenerator, MixedNumbersAndShownLengths)
{
    const struct
    {
        double x;
        // The printed form is a nearby simple fraction, not the exact decimal: 5.33 becomes 5 1/3,
        // which is about 0.003 away and well within the 0.05 allowed below.
        const char* printed;
    } rows[] = {{7.3, "7 3/10"}, {5.33, "5 1/3"}, {2.0, "2"}, {0.49, "1/2"}, {-1.75, "-1 3/4"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x);
        const MExpression e = getMixedNumberNear(row.x);
        double value = 0;
        ASSERT_TRUE(e.asDecimal(value, 0, 0));
        EXPECT_NEAR(value, row.x, 0.05);
        // Spaces are removed on both sides, so the comparison does not depend on how print spaces
        // the whole part and the fraction.
        EXPECT_EQ(QString(e.print()).remove(' '), QString(row.printed).remove(' '))
            << QString(e.print()).toStdString();
    }
    for (unsigned seed = 1; seed <= 50; ++seed) {
        vnSrand(seed);
        for (int kind : {1, 2, 3}) {
            MExpression a, b, c;
            // The raw lengths make b the longest, then c, then a, and 10 is the upper limit. The
            // checks below want b whole and between 5 and 10, and the order kept; equality is
            // accepted because rounding may bring two lengths together.
            convertRawSideLengths(300, 700, 500, 10, kind, a, b, c);
            double va = 0, vb = 0, vc = 0;
            ASSERT_TRUE(a.asDecimal(va, 0, 0) && b.asDecimal(vb, 0, 0) && c.asDecimal(vc, 0, 0));
            EXPECT_EQ(vb, std::floor(vb));
            EXPECT_GE(vb, 5);
            EXPECT_LE(vb, 10);
            EXPECT_LE(va, vc);
            EXPECT_LE(vc, vb);
        }
    }
}

TEST(MInequalitiesOneTriangleGenerator, Population)
{
    MInequalitiesOneTriangleGenerator set;
    // The last two rows, and the size 9 in the fifth, hold values beyond the usual choices, so the
    // generator must also cope with options that no radio button would give.
    const InequalitiesOneTriangleGeneratorOptions sets[] = {
        {0, 3, 0, 0, 0, 0, 1, 1},  {1, 3, 0, 0, 0, 1, 1, 0},  {0, 3, 0, 1, 1, 1, 1, 1},
        {1, 0, 1, 0, 1, 0, 0, 1},  {0, 9, 2, 1, 0, 0, 0, 0},  {1, 3, 0, 0, 0, 0, 0, 1},
        {0, 77, 1, 1, 1, 0, 0, 0}, {5, -2, 9, 9, 9, 9, 9, 9},
    };
    for (const InequalitiesOneTriangleGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, so the checks below follow the options the generator now
        // holds and not the raw row.
        const InequalitiesOneTriangleGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // Mixing the options into the seed gives different option sets different draws, while
            // a failing seed can still be repeated.
            vnSrand(seed * 97 + unsigned(o.examine) * 5 + unsigned(o.numberFormat));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " examine " << o.examine << " order " << o.orderMode
                         << " format " << o.numberFormat << " given " << o.givenAs);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 408);
            // Two digits in one number: examining sides (1) in order (1) gives 11.
            EXPECT_EQ(id[1], 10 * o.examine + o.orderMode);
            EXPECT_FALSE(q->containsIllegalExpression());
            const MMathList shown = q->getQuestion();
            if (o.givenAs == 0) {
                ASSERT_NE(listShape(shown), nullptr);
                EXPECT_FALSE(listShape(shown)->labelsPoorlyPlaced(0, 0));
            } else {
                ASSERT_NE(shown[0]->getVerticalList(), nullptr);
            }

            // The order recomputed from the values the question shows.
            const long* a = set.m_angleMeasures;
            EXPECT_EQ(a[0] + a[1] + a[2], 180);
            // Packs the three angles, so 50, 50, 80 gives 505080. An angle of 100 or more carries
            // into the next place: 20, 100, 60 gives 210060.
            EXPECT_EQ(id[2], int(10000 * a[0] + 100 * a[1] + a[2]));
            const CString& l = set.m_vertexLetters;
            MMathList names[3];
            double values[3];
            // Names and values are paired through the opposite vertex. Sides are ranked by the
            // angles facing them, and angles by the lengths of the sides facing them, since the
            // larger angle lies opposite the longer side.
            if (o.examine == 1) {
                for (int i = 0; i < 3; ++i) {
                    names[i] = formatSegmentName(set.m_sideNames[i]);
                    values[i] = double(a[i]);
                }
            } else {
                for (int i = 0; i < 3; ++i) {
                    double v = 0;
                    ASSERT_TRUE(set.m_sideLengths[i].asDecimal(v, 0, 0));
                    values[i] = v;
                    names[i] = formatAngleName(l[i], 0);
                }
                if (o.numberFormat == 0) {
                    for (double v : values)
                        EXPECT_EQ(v, std::floor(v));
                    // The limit is checked for whole numbers only.
                    EXPECT_LE(std::max({values[0], values[1], values[2]}), set.getRange());
                }
                if (o.numberFormat == 2) {
                    // A tenth has no exact binary form, so the test allows a tiny difference from
                    // a whole number of tenths.
                    for (double v : values)
                        EXPECT_NEAR(v * 10, std::round(v * 10), 1e-9);
                }
            }
            MMathList answer;
            q->getAnswer(answer);
            const char* same = o.examine == 1 ? "All sides are equal" : "All angles are equal";
            // The fifth argument asks for exact comparison when sides are examined, because the
            // values are then whole angle measures.
            EXPECT_TRUE(answer == expectedAnswer(values, names, o.orderMode == 1, o.examine == 1, same));

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            EXPECT_TRUE(choicesNonEmptyAndDistinct(choices));
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }
        }
    }
}

namespace {

// The form of an answer as a student reads it off the page: all alike, two grouped first or last, or none
// grouped.
QString inequalityAnswerForm(const QString& text)
{
    // Has to be tested first: "All sides are equal" has no semicolon and would otherwise count as
    // "none".
    if (text.contains(QStringLiteral("equal")))
        return QStringLiteral("all");
    const int semicolon = int(text.indexOf(QChar(';')));
    if (semicolon < 0)
        return QStringLiteral("none");
    // A semicolon sets a tied pair apart from the third name, so the place of " and " tells where
    // the pair stands: "BC and AC; AB" is "first", "AB; BC and AC" is "last".
    return text.indexOf(QStringLiteral(" and ")) < semicolon ? QStringLiteral("first")
                                                             : QStringLiteral("last");
}

} // namespace

// The one choice of a form is the key no more often than a blind pick finds it, for each form: an isosceles
// key's grouping, whichever two it joins, stands among wrong choices grouped alike.
TEST(MInequalitiesOneTriangleGenerator, NoFormAloneTellsTheKey)
{
    MInequalitiesOneTriangleGenerator set;
    const char* const forms[] = {"none", "first", "last", "all"};
    std::vector<KeyTrick> loneForms;
    for (const char* form : forms) {
        // Each trick picks the single choice that has its form. It returns -1 when no choice has
        // the form and -2 when several do; once at -2 it stays there, so a third match cannot turn
        // back into a pick. The pointer is captured by value because the loop variable changes.
        loneForms.push_back([form](const KeyTrickChoices& read, const MExpQuestion&) {
            int found = -1;
            for (size_t i = 0; i < read.texts.size(); ++i) {
                if (inequalityAnswerForm(read.texts[i]) == QLatin1String(form))
                    found = found == -1 ? int(i) : -2;
            }
            return found;
        });
    }
    const struct
    {
        const char* name;
        InequalitiesOneTriangleGeneratorOptions options;
    } rows[] = {
        {"order the sides", {1, 3, 0, 0, 0, 0, 1, 1}},
        {"largest and smallest side", {1, 3, 0, 0, 0, 0, 1, 0}},
        {"order the angles", {1, 1, 0, 1, 0, 0, 0, 1}},
    };
    unsigned salt = 0;
    for (const auto& row : rows) {
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // The tallies are read by the index of the form, so loneForms must stay in the order of
        // forms. The salt gives the rows the seeds 432, 433 and 434.
        const std::vector<KeyTrickTally> tallies = playKeyTricks(set, 600, 431u + ++salt, loneForms);
        for (size_t f = 0; f < tallies.size(); ++f) {
            SCOPED_TRACE(std::string(row.name) + ", the one choice of the form " + forms[f]);
            EXPECT_FALSE(keyTrickBeatsChance(tallies[f])) << keyTrickReport(tallies[f]);
        }
        // Indices 1 and 2 are "first" and "last". Without enough picks of the grouped forms, the
        // check above could pass without having tested anything.
        EXPECT_GT(tallies[1].picks + tallies[2].picks, 40) << row.name;
    }
}

// Sets the triangle by hand instead of generating one, so the answer is known in advance: side i
// lies opposite vertex i, and the angles 50, 50, 80 make BC and AC equal and AB the longest.
TEST(MInequalitiesOneTriangleGenerator, FixedAnglesGiveTheTeachersAnswer)
{
    MInequalitiesOneTriangleGenerator set;
    set.m_options = InequalitiesOneTriangleGeneratorOptions{0, 3, 0, 0, 0, 0, 1, 1};
    set.transferOptionsToDialog();
    set.m_vertexLetters = "ABC";
    set.m_sideNames[0] = "BC";
    set.m_sideNames[1] = "AC";
    set.m_sideNames[2] = "AB";
    set.m_angleMeasures[0] = 50;
    set.m_angleMeasures[1] = 50;
    set.m_angleMeasures[2] = 80;
    MMathList order(formatSegmentName("BC"));
    order.append(MMathObject(" and "));
    order.append(formatSegmentName("AC"));
    order.append(MMathObject("; "));
    order.append(formatSegmentName("AB"));
    EXPECT_TRUE(set.formatAnswer() == order);
    // Same triangle, now asking for the extremes: the largest side moves to the front and the tied
    // pair follows.
    set.m_options.orderMode = 0;
    set.transferOptionsToDialog();
    MMathList extremes(formatSegmentName("AB"));
    extremes.append(MMathObject("; "));
    extremes.append(formatSegmentName("BC"));
    extremes.append(MMathObject(" and "));
    extremes.append(formatSegmentName("AC"));
    EXPECT_TRUE(set.formatAnswer() == extremes);
}

TEST(MInequalitiesOneTriangleOptions, ExaminingSidesTakesTheNumberOptionsAway)
{
    MInequalitiesOneTriangleGenerator set;
    MInequalitiesOneTriangleOptions& dialog = *set.getDialog();
    dialog.m_quantity = 5;
    // Starts from decimals with angles examined, so that the click on the sides button below has a
    // number format to reset.
    dialog.setOptions({1, 0, 2, 0, 1, 0, 0, 1});
    dialog.openHeadless();
    auto* sides = dialog.findChild<QRadioButton*>("IDC_SIDES");
    auto* integers = dialog.findChild<QRadioButton*>("IDC_INTEGERS");
    auto* units = dialog.findChild<QCheckBox*>("IDC_CHECK1");
    auto* omit = dialog.findChild<QCheckBox*>("IDC_CHECK2");
    auto* range = dialog.findChild<QLabel*>("IDC_RANGE");
    ASSERT_TRUE(sides && integers && units && omit && range);
    EXPECT_EQ(range->text(), "10");
    EXPECT_FALSE(omit->isEnabled());
    sides->click();
    EXPECT_EQ(dialog.m_options.examine, 1);
    // Sides are judged from angles, so the format falls back to integers and its controls are
    // disabled, while the second check box becomes available.
    EXPECT_EQ(dialog.m_options.numberFormat, 0);
    EXPECT_TRUE(integers->isChecked());
    EXPECT_FALSE(integers->isEnabled());
    EXPECT_FALSE(units->isEnabled());
    EXPECT_TRUE(omit->isEnabled());
    dialog.findChild<QRadioButton*>("IDC_ANGLES")->click();
    EXPECT_TRUE(integers->isEnabled());
    // Going back to angles enables the format again but does not bring back the decimals chosen at
    // the start.
    EXPECT_TRUE(integers->isChecked());

    const struct
    {
        const char* name;
        // A pointer to a member function lets one loop play the three level buttons on the same
        // dialog. Each row therefore starts from what the row before left behind, and a handler
        // must set every option compared below.
        void (MInequalitiesOneTriangleOptions::*click)();
        InequalitiesOneTriangleGeneratorOptions expected;
    } rows[] = {
        {"easy", &MInequalitiesOneTriangleOptions::onEasyClicked, {1, 3, 0, 0, 0, 0, 0, 0}},
        {"medium", &MInequalitiesOneTriangleOptions::onMediumClicked, {1, 3, 0, 0, 0, 0, 1, 1}},
        {"hard", &MInequalitiesOneTriangleOptions::onHardClicked, {1, 0, 1, 1, 0, 0, 0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const InequalitiesOneTriangleGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.numberSize, row.expected.numberSize);
        EXPECT_EQ(o.numberFormat, row.expected.numberFormat);
        EXPECT_EQ(o.givenAs, row.expected.givenAs);
        EXPECT_EQ(o.examine, row.expected.examine);
        EXPECT_EQ(o.orderMode, row.expected.orderMode);
        // The levels change the options but must leave the number of questions alone.
        EXPECT_EQ(dialog.m_quantity, 5);
    }
    for (const char* name : {"groupBox_Options",
                             "rangeLabel",
                             "IDC_RANGE",
                             "numRange",
                             "groupBox_Number_Format",
                             "IDC_INTEGERS",
                             "IDC_FRACTIONS",
                             "IDC_DECIMALS",
                             "groupBox_Given",
                             "IDC_DIAGRAM",
                             "IDC_RADIO6",
                             "IDC_CHECK1",
                             "IDC_CHECK2",
                             "groupBox_Complexity",
                             "IDC_ANGLES",
                             "IDC_SIDES",
                             "line",
                             "IDC_MINMAX",
                             "IDC_ORDER",
                             "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

TEST(MInequalitiesOneTriangleGenerator, WorkerCopyAndSampleSheets)
{
    MInequalitiesOneTriangleGenerator set;
    set.m_options = InequalitiesOneTriangleGeneratorOptions{1, 3, 1, 0, 1, 0, 0, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MInequalitiesOneTriangleGenerator> copy(
        static_cast<MInequalitiesOneTriangleGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal IDs from the same seeds show that the copy carries the options that shape the
    // questions.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    const InequalitiesOneTriangleGeneratorOptions sheets[] = {{0, 3, 0, 0, 1, 0, 0, 0},
                              {0, 0, 1, 0, 0, 0, 0, 1},
                              {0, 3, 0, 0, 0, 1, 1, 1},
                              {0, 3, 2, 1, 0, 0, 0, 1}};
    for (int k = 0; k < 4; ++k) {
        for (int shown = 0; shown <= 1; ++shown) {
            // Each sheet gets its own generator, so nothing left over from one rendering reaches
            // the next. Four option sets, each with shown 0 and 1, make eight sheets.
            auto* sheet = new MInequalitiesOneTriangleGenerator;
            sheet->m_options = sheets[k];
            sheet->setType(9);
            EXPECT_FALSE(renderTopicSampleSheet(
                             sheet, shown, 31, 8,
                             QStringLiteral("inequalities-one-triangle-%1%2").arg(k).arg(shown ? "-key" : ""))
                             .isNull());
        }
    }
}
