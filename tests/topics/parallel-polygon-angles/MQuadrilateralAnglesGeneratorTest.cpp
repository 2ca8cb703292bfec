/*
 * Tests the generator of questions on the angles of a quadrilateral, where the student finds a
 * missing angle, solves for x, or solves for x and then gives a named angle, along with its
 * options dialog. Options hold a question type and a complexity from 0 to 2, and
 * transferOptionsToDialog() settles them before vnSrand() and generate() are called. Each figure
 * is checked by adding up its labels at the generator's own x, which must come to about 360. Later
 * tests play guessing tricks over many questions, to show that the choices do not betray the key.
 */
#include "topics/parallel-polygon-angles/MQuadrilateralAnglesGenerator.h"
#include "topics/parallel-polygon-angles/MQuadrilateralAnglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/MeasuresInXTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

using QuadrilateralAnglesGeneratorOptions = MQuadrilateralAnglesGenerator::Options;

// The figure on the last line of a question.
MShape* lastLineFigure(const MMathList& list)
{
    // A question is expected as one vertical list whose last line holds the figure, whatever text
    // stands above it. Any other layout, an empty list included, gives a null pointer, which the
    // caller has to check.
    if (list.count() == 0 || !list[0] || !list[0]->getVerticalList())
        return nullptr;
    MVerticalList* lines = list[0]->getVerticalList();
    return lines->count() > 0 ? listShape(*(*lines)[lines->count() - 1]) : nullptr;
}

double quadAnglesNumberIn(const MMathList& list)
{
    // This also reads answers for x, which carry no degree sign, as the removal then changes
    // nothing. Text that is no number gives NaN, so comparisons with it fail.
    QString text = listText(list);
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::nan("");
}

// What the angle labels of a drawn quadrilateral add up to with x at its value; an angle without a label
// carries the right-angle bracket; the " ? " angle counts as `unknown`.
double labelledAngleSum(const MShape& figure, double x, double unknown, int& labels)
{
    // The caller gets the number of measures through labels, which is reset here and counts the "
    // ? " label too.
    double sum = 0;
    labels = 0;
    for (MLabel* label : figure.findElementsByType<MLabel>()) {
        // Vertex letters are named; the measures are not.
        if (label->getName().Find("Point") >= 0)
            continue;
        ++labels;
        // The unknown is handled before the label is read as an expression, because a question
        // mark has no value to work out.
        if (listText(label->m_content).contains('?')) {
            sum += unknown;
            continue;
        }
        const MExpression value = label->m_content[0]->extractExpression();
        // Starting from NaN, a label that yields no number spoils the whole sum instead of quietly
        // adding 0.
        double d = std::nan("");
        EXPECT_TRUE(value.asDecimal(d, 'x', x)) << listText(label->m_content).toStdString();
        sum += d;
    }
    // Each of the four angles without a label counts as 90. Labels of 100, 60 and 110 add up to
    // 270, and the one missing label brings the sum to 360.
    return sum + 90.0 * (4 - labels);
}

} // namespace

TEST(MQuadrilateralAnglesGenerator, ArchiveBytesVersionsAndRecord)
{
    MQuadrilateralAnglesGenerator set;
    // Three little-endian ints: version 1, question type 0 and complexity 0.
    EXPECT_EQ(trailingArchiveBytes(set, 12).toHex(), "010000000000000000000000");
    CRuntimeClass* record = globalObjectMapLookup("MQuadrilateralAnglesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MQuadrilateralAnglesGenerator*>(made.get()), nullptr);
    EXPECT_EQ(set.getDialog()->m_options.complexity, 0);

    // Both values are out of range. After being stored and loaded they must read 1 and 0, the
    // nearest valid ones, as the last eight bytes of the copy show.
    set.m_options = QuadrilateralAnglesGeneratorOptions{3, -5};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MQuadrilateralAnglesGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(trailingArchiveBytes(copy, 8).toHex(), "0100000000000000");
    // The version is the first of the last three ints, so this raises it from 1 to 2.
    bytes[bytes.size() - 12] = 2;
    MQuadrilateralAnglesGenerator refused;
    // A value other than the default 0 is set first, so that the check after the refused load can
    // tell untouched options from reset ones.
    refused.m_options.complexity = 2;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.complexity, 2);
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    // The question type is already 1 here and has to stay so after type 3.
    refused.setType(3);
    EXPECT_EQ(refused.m_options.questionType, 1);
}

TEST(MQuadrilateralAnglesGenerator, Population)
{
    // Declared before the generator, the scope object outlives it, since locals are destroyed in
    // reverse order.
    MeasurementKitScope kit;
    MQuadrilateralAnglesGenerator set;
    const QuadrilateralAnglesGeneratorOptions sets[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {7, 9}};
    std::set<int> kinds;
    for (const QuadrilateralAnglesGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // The last row is out of range, so the checks go by the settled options and not by the
        // row.
        const QuadrilateralAnglesGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 613 + unsigned(o.complexity) * 7 + unsigned(o.questionType));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " complexity " << o.complexity << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            kinds.insert(set.m_kind);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 460);
            EXPECT_EQ(id[1], o.complexity);
            EXPECT_FALSE(q->containsIllegalExpression());
            if (o.complexity == 2) {
                EXPECT_EQ(set.m_kind, 0);
            }

            // The figure's own angles, rounded, make 360; the labels say the same at the answer's x.
            const MMathList shown = q->getQuestion();
            MShape* drawn = lastLineFigure(shown);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
            const int* a = set.m_angles;
            // Rounding moves each angle by at most a half, so four of them can miss 360 by up to
            // 2.
            EXPECT_NEAR(a[0] + a[1] + a[2] + a[3], 360, 2);
            MMathList answer;
            q->getAnswer(answer);
            const double value = quadAnglesNumberIn(answer);
            int labels = 0;
            if (o.complexity == 1) {
                EXPECT_FALSE(listText(answer).contains(QChar(0x00B0)));
                // When solving for x the answer is the plain value of x, and id[2] holds it
                // unscaled.
                EXPECT_EQ(value, set.m_xValue);
                EXPECT_TRUE(value >= 0 && value <= 12) << value;
                EXPECT_EQ(id[2], set.m_xValue);
                // No label should be a question mark here. If one were, it would count as 0 and
                // the sum would fall short.
                EXPECT_NEAR(labelledAngleSum(*drawn, value, 0, labels), 360, 2);
            } else {
                EXPECT_TRUE(listText(answer).endsWith(QChar(0x00B0)));
                // m_askedVertex counts from 1 while the array starts at 0. The id holds the angle
                // times ten, so 118 degrees is stored as 1180.
                EXPECT_EQ(value, a[set.m_askedVertex - 1]);
                EXPECT_EQ(id[2], int(value) * 10);
                EXPECT_NEAR(labelledAngleSum(*drawn, set.m_xValue, value, labels), 360, 2);
            }
            if (o.complexity == 2) {
                // The two-step question has three lines: the name of the asked angle, a blank one
                // and the figure.
                MVerticalList* lines = shown[0]->getVerticalList();
                ASSERT_EQ(lines->count(), 3);
                // The asked angle's name above the figure, as the kit writes it.
                MMathList name = formatAngleName(set.m_vertexLetters[set.m_askedVertex - 1], 1);
                EXPECT_TRUE(*(*lines)[0] == name);
                EXPECT_EQ(listText(*(*lines)[1]), " ");
                // Vertex 1 may be asked for only when all four angles are labelled, that is, when
                // none is shown by the right-angle bracket.
                EXPECT_TRUE(set.m_askedVertex >= 2 || labels == 4);
            }

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            std::set<QString> texts;
            for (const MMathList& c : choices) {
                texts.insert(listText(c));
                // The degree sign must be on all choices or on none, or the odd one out could be
                // ruled out by its form.
                EXPECT_EQ(listText(c).contains(QChar(0x00B0)), o.complexity != 1);
            }
            EXPECT_EQ(texts.size(), 5u);
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }
        }
    }
    // The kinds are collected over all rows, so this checks variety across the 280 questions and
    // not within one setting.
    EXPECT_GE(kinds.size(), 5u);
}

// The one shown choice repeating a given angle is no sign of the key: an answer repeating one (opposite
// angles of a parallelogram) is shown beside another given angle, and given angles are wrong choices where
// they fall among the drawn ones.
TEST(MQuadrilateralAnglesGenerator, TheOneChoiceRepeatingAGivenAngleIsNoSignOfTheKey)
{
    MeasurementKitScope kit;
    MQuadrilateralAnglesGenerator set;
    set.m_options = QuadrilateralAnglesGeneratorOptions{1, 0};
    set.transferOptionsToDialog();
    // The trick picks the one choice that equals a number in the question, and returns -1 for no
    // pick when none or several do. With 70 and 110 given and only 70 among the choices it picks
    // 70; with both among them it passes.
    const KeyTrick repeating = [](const KeyTrickChoices& read, const MExpQuestion& q) {
        const std::vector<double> given = numbersShownIn(q.getQuestion());
        int found = -1;
        for (size_t i = 0; i < read.values.size(); ++i) {
            if (!read.values[i] || std::find(given.begin(), given.end(), *read.values[i]) == given.end())
                continue;
            if (found >= 0)
                return -1;
            found = int(i);
        }
        return found;
    };
    const KeyTrickTally tally = playKeyTrick(set, 400, 460, repeating);
    // Without enough picks the comparison with chance would prove little, so a minimum is required
    // first.
    EXPECT_GE(tally.picks, 40);
    EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
}

// Solving for x, the key takes each rank among the shown values of x as often as a blind pick: wrong values
// kept only where the angles stay possible lay mostly above it, and it was the smallest a third as often.
TEST(MQuadrilateralAnglesGenerator, ValuesOfXTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    MQuadrilateralAnglesGenerator set;
    // Complexity 1 makes the choices values of x, so the ranks compared are those of x and not of
    // angles.
    set.m_options = QuadrilateralAnglesGeneratorOptions{1, 1};
    set.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 400, 460), 380);
}

TEST(MQuadrilateralAnglesOptions, PresetsChangeOnlyTheComplexity)
{
    MQuadrilateralAnglesOptions dialog;
    dialog.m_quantity = 9;
    dialog.setOptions({1, 0});
    dialog.openHeadless();
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_NUMERIC")->isChecked());
    dialog.findChild<QRadioButton*>("IDC_SOLVEX")->click();
    EXPECT_EQ(dialog.m_options.complexity, 1);
    const struct
    {
        const char* name;
        void (MQuadrilateralAnglesOptions::*click)();
        int complexity;
    } rows[] = {
        {"easy", &MQuadrilateralAnglesOptions::onEasyClicked, 0},
        {"medium", &MQuadrilateralAnglesOptions::onMediumClicked, 1},
        {"hard", &MQuadrilateralAnglesOptions::onHardClicked, 2},
    };
    // The dialog stands at complexity 1 before the loop and then goes to 0, 1 and 2, so each
    // preset has to make a real change to pass.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 9);
    }
    for (const char* name : {"groupBox_Complexity", "IDC_NUMERIC", "IDC_SOLVEX", "IDC_TWOSTEP", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
    EXPECT_EQ(dialog.windowTitle(), "Angles in a Quadrilateral");
}

TEST(MQuadrilateralAnglesGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MQuadrilateralAnglesGenerator set;
    set.m_options = QuadrilateralAnglesGeneratorOptions{1, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MQuadrilateralAnglesGenerator> copy(
        static_cast<MQuadrilateralAnglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The original and its copy must produce the same question ids from the same seeds, which a
    // lost option would upset.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MQuadrilateralAnglesGenerator;
            // Solving for x is drawn with question type 1 and the other two complexities with 0,
            // so the sheets cover both question types.
            sheet->m_options = QuadrilateralAnglesGeneratorOptions{complexity == 1 ? 1 : 0, complexity};
            sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
            // The second placeholder becomes "-key" or nothing, giving names such as
            // quadrilateral-angles-1 and quadrilateral-angles-1-key.
            EXPECT_FALSE(
                renderTopicSampleSheet(
                    sheet, shown, 19, 8,
                    QStringLiteral("quadrilateral-angles-%1%2").arg(complexity).arg(shown ? "-key" : ""))
                    .isNull());
        }
    }
}

// A wrong angle found after solving for x implies an x, at which every labelled angle in x stays one a
// quadrilateral has: a wrong 118° for 6x + 8 beside 12x - 9 made that angle 211°.
TEST(MQuadrilateralAnglesGenerator, WrongAnglesAfterXImplyAnXTheFigureCouldHave)
{
    MeasurementKitScope kit;
    MQuadrilateralAnglesGenerator set;
    set.m_options = QuadrilateralAnglesGeneratorOptions{1, 2};
    set.transferOptionsToDialog();
    // In the case above, 118 = 6x + 8 implies x = 110 / 6, about 18.33, and there 12x - 9 comes to
    // 211, more than the 180 a convex corner allows. Checking each wrong choice on its own would
    // miss this, as 118 is a plausible angle by itself.
    expectMeasuresInXOnTheFigure(set, 300, 1, 200);
}
