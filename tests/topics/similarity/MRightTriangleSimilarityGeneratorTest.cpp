/*
 * Checks the right triangle similarity generator and its options dialog: archived bytes, the
 * lengths an altitude cuts from a right triangle, the drawn figure, the answer choices and the
 * form. A test sets m_options, calls transferOptionsToDialog, seeds the random source and then
 * generates a question. The lengths behind that question are read back from the generator's
 * m_problemLengths, in the order leg 1, leg 2, piece 1, piece 2, altitude; the hypotenuse is taken
 * as the sum of the two pieces. Those lengths belong to the generator and not to the question, so
 * they have to be read before the next question is generated.
 */
#include "topics/similarity/MRightTriangleSimilarityGenerator.h"
#include "topics/similarity/MRightTriangleSimilarityOptions.h"
#include "ui_MRightTriangleSimilarityOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpressionArithmetic.h"
#include "problemkit/MRightTriangles.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <cmath>
#include <memory>
#include <set>

namespace {

using RightTriangleSimilarityGeneratorOptions = MRightTriangleSimilarityGenerator::Options;

// A failed conversion gives NaN, which equals nothing and is near nothing, so it fails the
// comparisons below instead of passing as 0. The zero arguments give no variable a value.
double valueOf(const MExpression& e)
{
    double value = std::nan("");
    return e.asDecimal(value, 0, 0) ? value : std::nan("");
}

// Only a list holding exactly one expression has a number; an empty list, several items or another
// object type give NaN. The count is tested first, so list[0] is not reached on an empty list.
double valueOf(const MMathList& list)
{
    return list.count() == 1 && list[0]->getType() == MMathObject::expressionType
               ? valueOf(list[0]->extractExpression())
               : std::nan("");
}

// Seeding right before generate ties the question to the seed and the options. The caller owns the
// result, and a null passes through, so callers assert on it before use.
std::unique_ptr<MExpQuestion> questionFrom(MRightTriangleSimilarityGenerator& set, unsigned seed)
{
    vnSrand(seed);
    return std::unique_ptr<MExpQuestion>(static_cast<MExpQuestion*>(set.generate()));
}

} // namespace

TEST(MRightTriangleSimilarityGenerator, ArchiveBytesVersionsAndRecord)
{
    MRightTriangleSimilarityGenerator set;
    // The last 20 bytes are five little-endian 32-bit integers: record version 1, then
    // questionType 0, sizeIndex 2, integersOnly 1 and complexity 1. Reordering or adding a stored
    // field changes this string.
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000020000000100000001000000");
    // The class has to be registered under its own name, and the record found by that name has to
    // create an object of this very class.
    CRuntimeClass* record = globalObjectMapLookup("MRightTriangleSimilarityGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MRightTriangleSimilarityGenerator*>(made.get()), nullptr);

    // Damaged values are brought into range; a size index keeps its meaning outside 0 to 9.
    set.m_options = RightTriangleSimilarityGeneratorOptions{4, 12, 7, -3};
    QByteArray bytes;
    {
        // The inner scope ends the storing archive before a second one opens the same bytes for
        // loading.
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MRightTriangleSimilarityGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    // The stored 4, 12, 7, -3 come back as 1, 12, 1, 0: the flags and the complexity are pulled to
    // the nearest allowed value, while the index 12 stays and getRange answers 13 for it.
    EXPECT_EQ(trailingArchiveBytes(copy, 16).toHex(), "010000000c0000000100000000000000");
    EXPECT_EQ(copy.getDialog()->m_options.sizeIndex, 12);
    EXPECT_EQ(copy.getRange(), 13);

    // A newer record is refused before any option is read.
    bytes[bytes.size() - 20] = 2;
    // The byte just changed is the low byte of the version, 20 bytes from the end, so the record
    // now claims version 2.
    MRightTriangleSimilarityGenerator refused;
    // 2 differs from the default complexity of 1, so finding it again after the exception shows
    // that the refused load left the option alone.
    refused.m_options.complexity = 2;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.complexity, 2);
    // Type 10 maps to questionType 0 and type 8 to 1, and the dialog's own copy of the options has
    // to follow the change.
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 0);
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);
}

TEST(MRightTriangleSimilarityGenerator, RangesLengthsAndDirections)
{
    MRightTriangleSimilarityGenerator set;
    const int ranges[] = {6, 8, 10, 12, 14, 16, 18, 20, 50, 100};
    // The loop runs past both ends of the table: -1 and 10 to 12 have no entry and must give 13.
    // The index is tested before ranges[index] is read.
    for (int index = -1; index <= 12; ++index) {
        set.m_options.sizeIndex = index;
        set.transferOptionsToDialog();
        EXPECT_EQ(set.getRange(), index >= 0 && index <= 9 ? ranges[index] : 13) << index;
    }

    // Legs 2 and √5 on a hypotenuse of 3, as the kit scales them.
    const MAltitudeOnHypotenuse lengths =
        altitudeOnHypotenuse(MExpression(2L), sqrt(MExpression(5L)), MExpression(3L));
    // Unscaled, the pieces are 4/3 and 5/3 and the altitude is 2√5/3. Multiplying each length by
    // the hypotenuse 3 clears the fractions, which gives pieces 4 and 5, altitude 2√5, legs 6 and
    // 3√5, and hypotenuse 9.
    const struct
    {
        const char* name;
        MExpression value;
        MExpression expected;
    } rows[] = {
        {"leg 1", lengths.leg1, MExpression(6L)},
        {"leg 2", lengths.leg2, MExpression(3L) * sqrt(MExpression(5L))},
        {"piece 1", lengths.piece1, MExpression(4L)},
        {"piece 2", lengths.piece2, MExpression(5L)},
        {"altitude", lengths.altitude, MExpression(2L) * sqrt(MExpression(5L))},
        {"hypotenuse", lengths.hypotenuse(), MExpression(9L)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(row.value == row.expected);
        // A length that counts as an integer must not still hold function 16. Leg 2, which is 3√5,
        // has to keep it, as checked after the loop.
        EXPECT_FALSE(row.value.hasFunction(16, 0) && row.value.isInteger());
    }
    EXPECT_TRUE(lengths.leg2.hasFunction(16, 0));

    set.m_options = RightTriangleSimilarityGeneratorOptions{0, 2, 1, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MExpQuestion> q = questionFrom(set, 5);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QString(set.m_directions),
              "Find the missing length indicated.  Leave your answer in simplest radical form.");
    EXPECT_EQ(QString(set.m_description), "Right Triangle Similarity: Three-step");
    // The question carries its own wording of the directions, ending in a colon and a space, where
    // the set's wording ends in a full stop.
    EXPECT_EQ(QString(q->m_directions), "Find the missing length indicated.  Leave your answer in simplest "
                                        "radical form: ");
}

// The Easy size knows one triple, 3-4-5, so every figure is the same triangle scaled by 5.
TEST(MRightTriangleSimilarityGenerator, EasyFiguresAreTheThreeFourFiveTriangle)
{
    MRightTriangleSimilarityGenerator set;
    set.m_options = RightTriangleSimilarityGeneratorOptions{1, 1, 1, 0};
    set.transferOptionsToDialog();
    std::set<int> answers;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        std::unique_ptr<MExpQuestion> q = questionFrom(set, seed);
        ASSERT_NE(q, nullptr);
        // With legs 3 and 4 on 5, scaling by 5 gives legs 15 and 20 on 25. The pieces are 225/25 =
        // 9 and 400/25 = 16, and the altitude is the root of 9 * 16 = 144, which is 12.
        const int expected[] = {15, 20, 9, 16, 12};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(valueOf(set.m_problemLengths[i]), expected[i]) << i;
        MMathList answer;
        q->getAnswer(answer);
        answers.insert(int(valueOf(answer)));
        const int* id = q->getID();
        EXPECT_EQ(id[0], 471);
        // The second id slot is the signature of the answer's expression, so the id changes with
        // the asked length even though the triangle stays the same.
        EXPECT_EQ(unsigned(id[1]), answer[0]->extractExpression().getSignature());
        EXPECT_EQ(id[2], 5313);
        // The four slots joined by OR are 0 only when each of them is 0.
        EXPECT_EQ(id[3] | id[4] | id[5] | id[6], 0);
    }
    // At complexity 0 the asked length is the altitude, 12, or leg 1, 15. Both have to turn up
    // within the 30 seeds, and no other length may.
    EXPECT_EQ(answers, (std::set<int>{12, 15}));
}

TEST(MRightTriangleSimilarityGenerator, Population)
{
    MRightTriangleSimilarityGenerator set;
    // The last two rows leave the normal ranges: index 12 has no table entry, and {7, -4, 9, 9} is
    // out of range in each field.
    const RightTriangleSimilarityGeneratorOptions sets[] = {{0, 2, 1, 0}, {1, 2, 1, 1}, {1, 7, 0, 2}, {0, 0, 0, 0}, {1, 9, 1, 2},
                            {0, 8, 0, 1}, {1, 12, 1, 1}, {7, -4, 9, 9}};
    for (const RightTriangleSimilarityGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read again after the transfer, so the checks below go by the options the set then holds
        // and not by the row as written.
        const RightTriangleSimilarityGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            // The mask keeps a negative index from turning into a huge unsigned number: -4 & 31 is
            // 28.
            const unsigned s = seed * 389 + unsigned(o.complexity) * 11 + unsigned(o.sizeIndex & 31);
            SCOPED_TRACE(testing::Message() << "seed " << s << " size " << o.sizeIndex << " integers "
                                            << o.integersOnly << " complexity " << o.complexity);
            std::unique_ptr<MExpQuestion> q = questionFrom(set, s);
            ASSERT_NE(q, nullptr);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(q->getID()[0], 471);

            // The geometric means, on the problem's own lengths.
            double v[5];
            for (int i = 0; i < 5; ++i)
                v[i] = valueOf(set.m_problemLengths[i]);
            // The squares below grow with the square of the hypotenuse, so their tolerance is
            // scaled by it too. In the 15-20-25 triangle the three rules read 12² = 9 * 16, 15² =
            // 25 * 9 and 20² = 25 * 16.
            const double hyp = v[2] + v[3];
            EXPECT_NEAR(v[4] * v[4], v[2] * v[3], 1e-6 * hyp * hyp);
            EXPECT_NEAR(v[0] * v[0], hyp * v[2], 1e-6 * hyp * hyp);
            EXPECT_NEAR(v[1] * v[1], hyp * v[3], 1e-6 * hyp * hyp);
            if (o.integersOnly) {
                for (const MExpression& length : set.m_problemLengths)
                    EXPECT_TRUE(length.isInteger());
                // A triangle with whole sides is scaled by its own hypotenuse, so the figure's
                // hypotenuse is a square and its root is the side that the range limits. For 3-4-5
                // the figure has 25, and the root 5 is held against the range.
                EXPECT_LE(std::sqrt(hyp), set.getRange() + 1e-9);
            }

            // The answer is one of the figure's lengths, and the drawing keeps their proportions.
            MMathList answer;
            q->getAnswer(answer);
            const double a = valueOf(answer);
            // The hypotenuse is compared on its own because it is not among the five stored
            // lengths.
            bool isLength = std::fabs(a - hyp) < 1e-9;
            for (double length : v)
                isLength = isLength || std::fabs(a - length) < 1e-9;
            EXPECT_TRUE(isLength) << a;
            const MMathList shown = q->getQuestion();
            MShape* figure = listShape(shown);
            ASSERT_NE(figure, nullptr);
            EXPECT_FALSE(figure->labelsPoorlyPlaced(0, 0));
            MTriangle drawn;
            ASSERT_TRUE(triangleOfShape(*figure, drawn));
            // The hypotenuse is drawn at 2000 whatever its value, so the other sides show the
            // proportions: leg 1 of a 15-20-25 triangle comes out at 15/25 of it, or 1200.
            EXPECT_NEAR(drawn.getLengthSide3(), 2000, 1);
            EXPECT_NEAR(drawn.getLengthSide1() / drawn.getLengthSide3(), v[0] / hyp, 1e-3);
            EXPECT_NEAR(drawn.getMeasureAngle2(), 90, 1e-6);
            const auto size = figure->getSize();
            EXPECT_LT(size.cx, 7000);
            EXPECT_LT(size.cy, 7000);
            int xLabels = 0;
            int labels = 0;
            for (MLabel* label : figure->findElementsByType<MLabel>()) {
                ++labels;
                // The comparison adds 1 when true. Three labels with a single x among them leave
                // two given lengths to solve from.
                xLabels += listText(label->m_content) == "x";
            }
            EXPECT_EQ(xLabels, 1);
            EXPECT_EQ(labels, 3);

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            std::set<QString> texts;
            for (int i = 0; i < 5; ++i) {
                texts.insert(listText(choices[i]));
                // A choice equals the answer at the answer's index and nowhere else, so no wrong
                // choice repeats the right length. The set of texts also catches two wrong choices
                // that read alike.
                EXPECT_EQ(choices[i] == answer, i == q->getAnswerIndex()) << i;
            }
            EXPECT_EQ(texts.size(), 5u);
            // Multiple choice questions use a fixed trailing space of 400; the others take the
            // set's own spacing.
            EXPECT_EQ(q->getSpaceTrailing(), o.questionType == 1 ? 400 : set.m_spaceTrailing);
        }
    }
}

// The asked length is often the figure's longest (the hypotenuse) and its other lengths are wrong choices:
// the sides of the wrong choices round the answer are planned, and other triangles reach past this one, so
// that the answer is the largest choice no more often than any other place (before, in over half).
TEST(MRightTriangleSimilarityGenerator, TheLongestLengthTakesAnyPlaceAmongTheChoices)
{
    ASSERT_TRUE(vnSeedBaseValid());
    const NamedOptions<RightTriangleSimilarityGeneratorOptions> rows[] = {
        {"two steps", RightTriangleSimilarityGeneratorOptions{1, 2, 1, 1}},
        {"three steps", RightTriangleSimilarityGeneratorOptions{1, 2, 1, 2}},
        {"three steps, larger", RightTriangleSimilarityGeneratorOptions{1, 7, 1, 2}},
        {"radicals", RightTriangleSimilarityGeneratorOptions{1, 7, 0, 1}},
    };
    // Gives the walk the number by which a choice is ranked. The text half of the pair stays
    // empty, and the optional always holds a value.
    const ChoiceReader read = [](const MMathList& choice) -> std::optional<std::pair<double, QString>> {
        return std::make_pair(valueOf(choice), QString());
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MRightTriangleSimilarityGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        const AnswerPlaces places = answerPlacesAmongChoices(set, 300, catalogueSeed(71), read);
        // Four choices: a blind pick is the largest in a quarter of them. The smallest leans a little, as no
        // length is below the least of these triangles.
        expectAnswerAtAnyPlace(places, 0.40, 290);
        // The last of the four ranks gets a tighter bound than the 0.40 above: with 300 questions
        // counted, about 102 answers may land there, against 75 for an even spread.
        EXPECT_LE(places.ranks[3], 0.34 * places.questions) << places.ranks[3] << " of " << places.questions;
    }
}

TEST(MRightTriangleSimilarityOptions, DefaultsRangeAndPresets)
{
    MRightTriangleSimilarityGenerator set;
    MRightTriangleSimilarityOptions& dialog = *set.getDialog();
    // A quantity set before the form opens serves as a marker: each preset below has to leave it
    // at 7.
    dialog.m_quantity = 7;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* slider = dialog.findChild<QSlider*>("numRange");
    auto* rangeLabel = dialog.findChild<QLabel*>("rangeLabel");
    auto* integers = dialog.findChild<QCheckBox*>("IDC_INTEGERS");
    ASSERT_TRUE(slider && rangeLabel && integers);
    EXPECT_EQ(slider->maximum(), 9);
    EXPECT_EQ(slider->value(), 2);
    EXPECT_EQ(rangeLabel->text(), "10");
    EXPECT_TRUE(integers->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("freeResponse")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_RADIO2")->isChecked());

    // The form starts on free response. Multiple choice is picked before the presets run, and each
    // row then expects questionType 1, so a preset may not switch it back.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    // In this order the presets turn the integers box on, off and on again, so its tick is seen to
    // follow the option both ways.
    const struct
    {
        const char* name;
        void (MRightTriangleSimilarityOptions::*click)();
        RightTriangleSimilarityGeneratorOptions expected;
        const char* range;
    } rows[] = {
        {"easy", &MRightTriangleSimilarityOptions::onEasyClicked, {1, 1, 1, 0}, "8"},
        {"hard", &MRightTriangleSimilarityOptions::onHardClicked, {1, 7, 0, 2}, "20"},
        {"medium", &MRightTriangleSimilarityOptions::onMediumClicked, {1, 2, 1, 1}, "10"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, row.expected.questionType);
        EXPECT_EQ(dialog.m_options.sizeIndex, row.expected.sizeIndex);
        EXPECT_EQ(dialog.m_options.integersOnly, row.expected.integersOnly);
        EXPECT_EQ(dialog.m_options.complexity, row.expected.complexity);
        EXPECT_EQ(integers->isChecked(), row.expected.integersOnly == 1);
        EXPECT_EQ(rangeLabel->text(), row.range);
        EXPECT_EQ(dialog.m_quantity, 7);
    }
    // Index 9 is the slider's last position and stands for the largest range, 100. optionsChanged
    // is called by hand so that the label is up to date before it is read.
    slider->setValue(9);
    dialog.optionsChanged();
    EXPECT_EQ(rangeLabel->text(), "100");

    vn::topicform::expectForm<Ui_MRightTriangleSimilarityOptions>(
        "MRightTriangleSimilarityOptions", "Right Triangles and Similarity",
        vn::topicform::topRows + QStringList{"groupBox_Options", "label_4", "rangeLabel", "numRange", "IDC_INTEGERS", "groupBox_Complexity",
         "IDC_RADIO1", "IDC_RADIO2", "IDC_RADIO3", "directions"},
        [] { return new MRightTriangleSimilarityOptions; });
}

TEST(MRightTriangleSimilarityGenerator, WorkerCopyAndSampleSheets)
{
    MRightTriangleSimilarityGenerator set;
    set.m_options = RightTriangleSimilarityGeneratorOptions{1, 7, 0, 2};
    set.transferOptionsToDialog();
    std::unique_ptr<MRightTriangleSimilarityGenerator> copy(
        static_cast<MRightTriangleSimilarityGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The copy has to carry over whatever the generator draws from: the same six seeds must give
    // the same question ids in the original and in the copy.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MRightTriangleSimilarityGenerator;
        // Complexity 0 gives whole numbers at index 3, complexity 1 allows radicals at index 3 as
        // multiple choice, and complexity 2 allows radicals at index 7.
        sheet->m_options = RightTriangleSimilarityGeneratorOptions{complexity == 1 ? 1 : 0, complexity == 2 ? 7 : 3, complexity == 0 ? 1 : 0,
                                   complexity};
        // The type has to agree with the questionType just set: 9 goes with 0 and 8 with 1.
        sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 29, 8,
                                            QStringLiteral("right-triangle-similarity-%1-key").arg(complexity))
                         .isNull());
    }
}

// A wrong length at x must leave a figure a student knows a right triangle with its altitude can be:
// every length above 0, the hypotenuse the sum of its pieces and above every other length, each leg above
// the altitude and above the piece beside it. Before, a hypotenuse of 48 stood beside a given leg of 60.
TEST(MRightTriangleSimilarityGenerator, EveryWrongLengthLeavesAPossibleFigure)
{
    ASSERT_TRUE(vnSeedBaseValid());
    const NamedOptions<RightTriangleSimilarityGeneratorOptions> rows[] = {
        {"one step", RightTriangleSimilarityGeneratorOptions{1, 2, 1, 0}},
        {"two steps", RightTriangleSimilarityGeneratorOptions{1, 2, 1, 1}},
        {"three steps", RightTriangleSimilarityGeneratorOptions{1, 2, 1, 2}},
        {"radicals, two steps", RightTriangleSimilarityGeneratorOptions{1, 7, 0, 1}},
        {"radicals, three steps", RightTriangleSimilarityGeneratorOptions{1, 7, 0, 2}},
        {"the smallest size", RightTriangleSimilarityGeneratorOptions{1, 0, 0, 0}},
    };
    // The first five names follow the order of m_problemLengths and serve as indices into it.
    // whole adds the hypotenuse, and count, which is 6, sizes the arrays, so a new length belongs
    // before count.
    enum
    {
        leg1,
        leg2,
        piece1,
        piece2,
        altitude,
        whole,
        count
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MRightTriangleSimilarityGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 60; ++seed) {
            std::unique_ptr<MExpQuestion> q = questionFrom(set, catalogueSeed(seed * 31 + 5));
            ASSERT_NE(q, nullptr);
            double length[count];
            for (int i = 0; i < 5; ++i)
                length[i] = valueOf(set.m_problemLengths[i]);
            length[whole] = length[piece1] + length[piece2];
            // These flags have to stand in the enum's order. They cover the length marked x as
            // well as the given ones.
            const int labelled[count] = {set.m_leg1Labelled,        set.m_leg2Labelled,
                                         set.m_hypSegment1Labelled, set.m_hypSegment2Labelled,
                                         set.m_altitudeLabelled,    set.m_hypotenuseLabelled};
            MMathList answer;
            q->getAnswer(answer);
            const double key = valueOf(answer);
            // The asked length is the labelled one whose value equals the answer; if two match,
            // the later index wins. The assertion below matters because asked is used as an array
            // index.
            int asked = -1;
            for (int i = 0; i < count; ++i)
                asked = labelled[i] && std::fabs(length[i] - key) < 1e-9 ? i : asked;
            ASSERT_GE(asked, 0);
            const auto choices = shownChoices(*q, 5);
            for (const MMathList& choice : choices) {
                double at[count];
                // Each choice starts from the true lengths and the true labels, since the steps
                // below overwrite both. The right answer is among the choices and goes through the
                // same rules.
                std::copy(std::begin(length), std::end(length), at);
                bool known[count];
                for (int i = 0; i < count; ++i)
                    known[i] = labelled[i] != 0;
                at[asked] = valueOf(choice);
                // Two of the pieces and the whole give the third.
                if (known[piece1] + known[piece2] + known[whole] == 2) {
                    if (!known[whole])
                        at[whole] = at[piece1] + at[piece2];
                    else if (!known[piece1])
                        at[piece1] = at[whole] - at[piece2];
                    else
                        at[piece2] = at[whole] - at[piece1];
                    known[piece1] = known[piece2] = known[whole] = true;
                }
                // A length the student cannot know sets no limit, so a pair with an unknown member
                // passes. The margin makes the comparison strict: equal lengths fail.
                const auto shorter = [&](int a, int b) {
                    return !known[a] || !known[b] || at[a] < at[b] - 1e-9;
                };
                // A hypotenuse of 48 beside a leg of 60 fails at the first or second test, as 60
                // is not below 48.
                bool possible = shorter(leg1, whole) && shorter(leg2, whole) && shorter(piece1, whole) &&
                                shorter(piece2, whole) && shorter(altitude, whole) &&
                                shorter(altitude, leg1) && shorter(altitude, leg2) && shorter(piece1, leg1) &&
                                shorter(piece2, leg2);
                for (int i = 0; i < count; ++i)
                    possible = possible && (!known[i] || at[i] > 1e-9);
                EXPECT_TRUE(possible) << "seed " << seed << ": x = " << listText(choice).toStdString()
                                      << " as length " << asked << ", answer " << key;
            }
        }
    }
}
