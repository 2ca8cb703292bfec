/*
 * Checks the proportional parts generator, its angle bisector preset and their dialog, from
 * archived bytes to rendered sheets. Options live both in the generator and in its dialog, so a
 * test that writes m_options directly calls transferOptionsToDialog before it goes on, and one
 * that uses a dialog preset transfers the other way. Questions are drawn after seeding the shared
 * random generator and are then checked against the parts the generator kept: proportion,
 * identity, labels, answer and choices. Further tests tally where the key ranks among the choices.
 */
#include "topics/similarity/MGeoExtensionGenerators.h"
#include "topics/similarity/MProportionalPartsGenerator.h"
#include "topics/similarity/MProportionalPartsOptions.h"
#include "ui_MProportionalPartsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>

namespace {

using ProportionalPartsGeneratorOptions = MProportionalPartsGenerator::Options;

// Gives the decimal value of a list that holds exactly one expression, and NaN for anything else.
// NaN equals nothing, itself included, so an answer of the wrong form fails the comparisons made
// with it.
double numberOf(const MMathList& list)
{
    double value = std::nan("");
    // The count is tested first, so list[0] is read only when there is one element.
    if (list.count() == 1 && list[0]->getType() == MMathObject::expressionType &&
        list[0]->extractExpression().asDecimal(value, 0, 0))
        return value;
    return std::nan("");
}

// The lengths a figure of these parts can show: each part, each whole side of a triangle with a parallel
// segment, and the bisected side.
std::set<int> showableLengths(const int* p)
{
    return {p[0], p[1], p[2], p[3], p[0] + p[2], p[1] + p[3], p[0] + p[1]};
}

} // namespace

TEST(MProportionalPartsGenerator, ArchiveBytesVersionsAndPreset)
{
    MProportionalPartsGenerator set;
    // Seven little-endian 32-bit integers: version 1, then question type 0, size index 2, the
    // three figure kinds all at 1, and complexity 0.
    EXPECT_EQ(trailingArchiveBytes(set, 28).toHex(),
              "01000000000000000200000001000000010000000100000000000000");
    MTriangleAngleBisectorTheoremGenerator preset;
    // The preset differs from the general generator only in its flags: the first two kinds are 0
    // and the angle bisector stays 1.
    EXPECT_EQ(trailingArchiveBytes(preset, 28).toHex(),
              "01000000000000000200000000000000000000000100000000000000");
    for (const char* name : {"MProportionalPartsGenerator", "MTriangleAngleBisectorTheoremGenerator"}) {
        CRuntimeClass* record = globalObjectMapLookup(name);
        ASSERT_NE(record, nullptr) << name;
        std::unique_ptr<CObject> made(record->Create());
        ASSERT_NE(dynamic_cast<MProportionalPartsGenerator*>(made.get()), nullptr) << name;
        EXPECT_EQ(QString(made->GetRuntimeClass()->className()), name);
    }

    // Damaged values come back in range, and at least one kind of figure stays allowed.
    set.m_options = ProportionalPartsGeneratorOptions{5, 12, 0, -1, 0, 3};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MProportionalPartsGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    // These 24 bytes leave out the version. Question type 5 has become 1, the flag -1 has become 0
    // and complexity 3 has become 1. With no kind left, the first is switched on. Size index 12
    // (0c) is kept as it is, and getRange answers 13 for it.
    EXPECT_EQ(trailingArchiveBytes(copy, 24).toHex(), "010000000c000000010000000000000000000000" "01000000");
    EXPECT_EQ(copy.getRange(), 13);

    // Seven integers of four bytes put the version 28 bytes before the end. Raising its low byte
    // from 1 to 2 makes the archive look newer than the loader accepts.
    bytes[bytes.size() - 28] = 2;
    MProportionalPartsGenerator refused;
    refused.m_options.complexity = 1;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.complexity, 1);
    refused.setType(7);
    EXPECT_EQ(refused.m_options.questionType, 0);
    // Type 8 stands for question type 1, and the dialog's own copy of the options has to show it
    // too.
    refused.setType(8);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);
}

TEST(MProportionalPartsGenerator, RangesExpressionsAndRejectedBisectors)
{
    MProportionalPartsGenerator set;
    const int ranges[] = {6, 8, 10, 12, 14, 16, 18, 20, 50, 100};
    // Runs past both ends of the table. Indexes 0 to 9 pick an entry, and -2, -1 and 10 to 12 fall
    // back to 13; the condition also keeps the test from reading outside ranges.
    for (int index = -2; index <= 12; ++index) {
        set.m_options.sizeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 9 ? ranges[index] : 13) << index;
    }

    // The asked label is worth its length at x, and only it holds x.
    set.m_options = ProportionalPartsGeneratorOptions{0, 2, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    // setExpression is called without generate, so the range and the value of x are set by hand.
    set.m_rangeMax = 10;
    set.m_xValue = 5;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        vnSrand(seed);
        MLabel label;
        // The label must be worth 12 when x is 5; x + 7 or 2x + 2 would both do. Twenty seeds try
        // different draws.
        set.setExpression(12, label);
        double value = 0;
        ASSERT_EQ(label.m_content.count(), 1);
        EXPECT_TRUE(label.m_content[0]->extractExpression().asDecimal(value, 'x', 5)) << seed;
        EXPECT_DOUBLE_EQ(value, 12) << seed;
    }

    // With the first multiplier not below the second the bisected triangle cannot close.
    set.m_options.complexity = 0;
    set.transferOptionsToDialog();
    const struct
    {
        int a, b, d, e;
        bool rejected;
    } draws[] = {{1, 2, 3, 3, true}, {2, 3, 4, 2, true}, {1, 3, 5, 1, true}};
    for (const auto& draw : draws) {
        // The first two parts make up the bisected side and the last two are the other sides. The
        // side is (a + b)d and the others sum to (a + b)e, so the triangle closes only if e is
        // above d. The first row gives 6, 3, 6, 3: a side of 9 against 6 + 3 = 9, which is flat.
        // The second gives 20 against 10.
        const int parts[4] = {draw.b * draw.d, draw.a * draw.d, draw.b * draw.e, draw.a * draw.e};
        for (int i = 0; i < 4; ++i)
            set.m_parts[i] = parts[i];
        // Cleared before each call, so that a 1 afterwards comes from this draw and not from the
        // one before.
        set.m_redrawDiagram = 0;
        set.createTriangleBisectorDiagram();
        EXPECT_EQ(set.m_redrawDiagram, 1);
        // The diagram method is called directly, so whatever it left in m_diagram is released
        // here, and the pointer is cleared so that it does not dangle in the next round.
        delete set.m_diagram;
        set.m_diagram = nullptr;
    }
}

TEST(MProportionalPartsGenerator, Population)
{
    MProportionalPartsGenerator set;
    // The fields are question type, size index, parallel segment, parallel lines, angle bisector
    // and complexity. The last row is out of range on purpose and allows no kind at all.
    const ProportionalPartsGeneratorOptions sets[] = {{0, 1, 0, 0, 1, 0}, {1, 2, 1, 1, 1, 0}, {1, 4, 1, 1, 0, 1}, {0, 0, 1, 0, 0, 1},
                            {1, 0, 0, 1, 0, 0}, {0, 9, 0, 0, 1, 1}, {1, 8, 1, 0, 0, 0}, {3, 15, 0, 0, 0, 9}};
    std::set<int> types;
    for (const ProportionalPartsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, because the damaged last row has to be seen in its
        // corrected form: with all three flags still 0, the check against allowed could not pass.
        const ProportionalPartsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // Mixes the row into the seed so that rows do not simply repeat the same draws. Seed 1
            // with size 1 and complexity 0 gives 743 + 13 = 756.
            const unsigned s = seed * 743 + unsigned(o.sizeIndex) * 13 + unsigned(o.complexity);
            SCOPED_TRACE(testing::Message() << "seed " << s << " size " << o.sizeIndex << " kinds "
                                            << o.useParallelSegment << o.useParallelLines << o.useAngleBisector
                                            << " complexity " << o.complexity);
            vnSrand(s);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            EXPECT_FALSE(q->containsIllegalExpression());
            types.insert(set.m_diagramType);
            // The order matters, since m_diagramType is the index: 0 is the parallel segment, 1
            // the parallel lines and 2 the angle bisector.
            const int allowed[] = {o.useParallelSegment, o.useParallelLines, o.useAngleBisector};
            EXPECT_TRUE(allowed[set.m_diagramType]);

            // The parts are in proportion and the identity packs them.
            const int* p = set.m_problemParts;
            // Cross products test the proportion without division: parts 6, 3, 8, 4 give 6 * 4 = 3
            // * 8 = 24. The next check rules out two equal pairs, which would make the proportion
            // trivial.
            EXPECT_EQ(p[0] * p[3], p[1] * p[2]);
            EXPECT_NE(p[0], p[2]);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 472);
            // Each part gets two decimal digits, so 6, 3, 8, 4 pack to 6030804. A part above 99
            // carries into its neighbour. Unsigned arithmetic keeps a large first part from
            // overflowing a signed int.
            EXPECT_EQ(std::uint32_t(id[1]), std::uint32_t(p[0]) * 1000000u + std::uint32_t(p[1]) * 10000u +
                                                std::uint32_t(p[2]) * 100u + std::uint32_t(p[3]));

            MMathList answer;
            q->getAnswer(answer);
            const double a = numberOf(answer);
            const int rangeMax = set.getRange();
            const MMathList shown = q->getQuestion();
            MShape* figure = listShape(shown);
            ASSERT_NE(figure, nullptr);
            EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
            const CSize size = figure->getSize();
            EXPECT_LT(size.cx, 7000);
            EXPECT_LT(size.cy, 7000);
            // Exactly one label may ask for something: the one reading "?" at complexity 0,
            // otherwise the one that contains x.
            int asked = 0;
            for (MLabel* label : figure->findElementsByType<MLabel>()) {
                const QString text = listText(label->m_content);
                if (o.complexity == 0) {
                    asked += text == "?";
                    continue;
                }
                const MExpression e = label->m_content[0]->extractExpression();
                if (!text.contains('x'))
                    continue;
                ++asked;
                double value = 0;
                // Putting the answer in for x must turn the label into a length the figure can
                // really show. The rounding serves only the lookup in a set of integers; the check
                // after it demands that the value itself is whole.
                EXPECT_TRUE(e.asDecimal(value, 'x', a));
                EXPECT_TRUE(showableLengths(p).count(int(std::lround(value)))) << value;
                EXPECT_DOUBLE_EQ(value, std::round(value));
            }
            EXPECT_EQ(asked, 1);
            // Without x the answer is the missing length itself; with x it is the value of x, and
            // the length need not equal it. Either way the third identity number repeats the
            // answer.
            if (o.complexity == 0) {
                EXPECT_EQ(a, set.m_numericAnswer);
                EXPECT_TRUE(showableLengths(p).count(int(a))) << a;
                EXPECT_EQ(id[2], int(a));
            } else {
                EXPECT_EQ(a, set.m_xValue);
                EXPECT_EQ(id[2], int(a));
            }

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            std::set<QString> texts;
            for (int i = 0; i < 5; ++i) {
                texts.insert(listText(choices[i]));
                // Works in both directions: the choice at the answer index must equal the answer,
                // and no other choice may.
                EXPECT_EQ(choices[i] == answer, i == q->getAnswerIndex()) << i;
                // Past the range only where too few values in it keep every given length positive.
                if (o.complexity == 1) {
                    const double c = numberOf(choices[i]);
                    // The lower bound uses integer division: a range of 14 allows 4 to 42. A
                    // choice that is not a single number gives NaN and fails here.
                    EXPECT_TRUE(c >= rangeMax / 3 && c <= 3 * rangeMax) << c;
                }
            }
            EXPECT_EQ(texts.size(), 5u);
        }
    }
    // Over all rows and seeds each of the three kinds must have come up, or the checks above would
    // have passed without covering one.
    EXPECT_EQ(types.size(), 3u);
}

TEST(MProportionalPartsOptions, LastKindStaysCheckedRangeAndPresets)
{
    MProportionalPartsGenerator set;
    MProportionalPartsOptions& dialog = *set.getDialog();
    // An arbitrary quantity, set so that the loop over the presets can show that none of them
    // changes it.
    dialog.m_quantity = 4;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* rangeLabel = dialog.findChild<QLabel*>("rangeLabel");
    auto* slider = dialog.findChild<QSlider*>("numRange");
    QCheckBox* kinds[] = {dialog.findChild<QCheckBox*>("IDC_CHECK1"), dialog.findChild<QCheckBox*>("IDC_CHECK2"),
                          dialog.findChild<QCheckBox*>("IDC_CHECK3")};
    // Stops the test before a widget that was not found is dereferenced.
    ASSERT_TRUE(rangeLabel && slider && kinds[0] && kinds[1] && kinds[2]);
    EXPECT_EQ(rangeLabel->text(), "10");
    for (QCheckBox* kind : kinds)
        EXPECT_TRUE(kind->isChecked());

    // Unchecking every kind brings the first one back.
    kinds[0]->click();
    // After this click only the third kind is still checked, so the click on it below would leave
    // none.
    kinds[1]->click();
    EXPECT_FALSE(kinds[0]->isChecked());
    kinds[2]->click();
    EXPECT_TRUE(kinds[0]->isChecked());
    EXPECT_FALSE(kinds[2]->isChecked());
    EXPECT_EQ(dialog.m_options.useParallelSegment, 1);
    EXPECT_EQ(dialog.m_options.useAngleBisector, 0);

    slider->setValue(9);
    // Slider position 9 is the last entry of the range table, which the label shows as 100.
    dialog.optionsChanged();
    EXPECT_EQ(rangeLabel->text(), "100");

    // Chosen before the presets run, so the question type of 1 checked in the loop also shows that
    // no preset switches it back.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        const char* name;
        // A pointer to the member function lets each row name the handler that the loop calls on
        // the same dialog.
        void (MProportionalPartsOptions::*click)();
        ProportionalPartsGeneratorOptions expected;
        const char* range;
    } rows[] = {
        {"easy", &MProportionalPartsOptions::onEasyClicked, {1, 1, 0, 0, 1, 0}, "8"},
        {"medium", &MProportionalPartsOptions::onMediumClicked, {1, 2, 1, 1, 1, 0}, "10"},
        {"hard", &MProportionalPartsOptions::onHardClicked, {1, 4, 1, 1, 0, 1}, "14"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const ProportionalPartsGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.sizeIndex, row.expected.sizeIndex);
        EXPECT_EQ(o.useParallelSegment, row.expected.useParallelSegment);
        EXPECT_EQ(o.useParallelLines, row.expected.useParallelLines);
        EXPECT_EQ(o.useAngleBisector, row.expected.useAngleBisector);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        // The check box and the range label are compared as well as the options, so a preset that
        // changed only the stored values would fail. Easy has size index 1 and shows 8, medium 2
        // and 10, hard 4 and 14.
        EXPECT_EQ(kinds[2]->isChecked(), row.expected.useAngleBisector == 1);
        EXPECT_EQ(rangeLabel->text(), row.range);
        EXPECT_EQ(dialog.m_quantity, 4);
    }

    vn::topicform::expectForm<Ui_MProportionalPartsOptions>(
        "MProportionalPartsOptions", "Proportional Parts",
        vn::topicform::topRows + QStringList{"groupBox_Options", "label_5", "rangeLabel", "numRange", "groupBox_Diagram_Type", "IDC_CHECK1",
         "IDC_CHECK2", "IDC_CHECK3", "groupBox_Complexity", "IDC_RADIO1", "IDC_RADIO2", "directions"},
        [] { return new MProportionalPartsOptions; });
}

// A missing length of a bisected triangle takes each rank among the shown lengths as often as a blind pick,
// here and in the angle bisector theorem's own topic: the figure asks for a shorter part of its sides as
// often as a longer one, while wrong lengths came only from the longer parts and sums of undrawn triangles,
// and the key was the shortest a third of the time.
TEST(MProportionalPartsGenerator, BisectedMissingLengthsTakeEachRankAsABlindPick)
{
    MProportionalPartsGenerator set;
    // Only the angle bisector flag is set and complexity is 0, so each question asks for a length
    // in a bisected triangle.
    set.m_options = ProportionalPartsGeneratorOptions{0, 2, 0, 0, 1, 0};
    set.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 600, 232), 570);
    MTriangleAngleBisectorTheoremGenerator theorem;
    // The theorem's generator already allows just the bisected triangle, so only its size changes;
    // index 5 means a range of 16.
    theorem.m_options.sizeIndex = 5;
    theorem.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(theorem, 600, 233), 570);
}

// A value of x takes each rank among the shown values as a blind pick does: wrong values that would make a
// length given in x 0 or less were left out, all from the low end, and the key was seldom the largest.
TEST(MProportionalPartsGenerator, SolvedXTakesEachRankAsABlindPick)
{
    MTriangleAngleBisectorTheoremGenerator theorem;
    theorem.m_options.questionType = 1;
    // Complexity 1 makes the answer a value of x instead of a length.
    theorem.m_options.complexity = 1;
    theorem.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(theorem, 800, 234), 780, rankLeanChanceAt4p5);
}

// A missing length of any figure takes each rank among the shown lengths as often as a blind pick: wrong
// lengths drawn again until distinct, as often as each came, left the key the largest a fifth of the time,
// which 2,400 questions read at 4.5 standard deviations find.
TEST(MProportionalPartsGenerator, MissingLengthsTakeEachRankAsABlindPick)
{
    MProportionalPartsGenerator set;
    // All three kinds are allowed here, so the tally mixes their figures, with a range of 10.
    set.m_options = ProportionalPartsGeneratorOptions{1, 2, 1, 1, 1, 0};
    set.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 2400, 240), 2300, rankLeanChanceAt4p5);
}

TEST(MProportionalPartsGenerator, EasyPresetWorkerCopyAndSampleSheets)
{
    // The Easy preset draws bisected triangles asking "?".
    MProportionalPartsGenerator easy;
    easy.getDialog()->onEasyClicked();
    // The preset changed the dialog's options, so they are carried to the generator before it
    // draws. Its own defaults allow all three kinds, while the loop expects kind 2 every time.
    easy.transferOptionsToGenerator();
    for (unsigned seed = 1; seed <= 10; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MQuestion> q(easy.generate());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(easy.m_diagramType, 2);
        EXPECT_EQ(QString(easy.m_directions), "Find the missing length indicated.");
    }

    MTriangleAngleBisectorTheoremGenerator set;
    // Moves complexity away from its default of 0, so that a copy which lost its options would not
    // draw the same questions.
    set.m_options.complexity = 1;
    set.transferOptionsToDialog();
    std::unique_ptr<MProportionalPartsGenerator> copy(static_cast<MProportionalPartsGenerator*>(copyObject(&set)));
    // The copy is held through the base class, and the class name shows that it is still the
    // derived one. Equal seeds must then give equal identities from both generators.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(QString(copy->GetRuntimeClass()->className()), "MTriangleAngleBisectorTheoremGenerator");
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int kind = 0; kind <= 2; ++kind) {
        for (int complexity = 0; complexity <= 1; ++complexity) {
            auto* sheet = new MProportionalPartsGenerator;
            // Exactly one kind is on in each sheet, and complexity also serves as the question
            // type. Three kinds by two complexities make six sheets, the last named
            // proportional-parts-2-1-key.
            sheet->m_options = ProportionalPartsGeneratorOptions{complexity, 3, kind == 0, kind == 1, kind == 2, complexity};
            // Comes after the options are assigned, because setType writes the question type too
            // and the assignment would overwrite it.
            sheet->setType(complexity ? 8 : 9);
            EXPECT_FALSE(renderTopicSampleSheet(
                             sheet, 1, 37, 8, QStringLiteral("proportional-parts-%1-%2-key").arg(kind).arg(complexity))
                             .isNull());
        }
    }
}
