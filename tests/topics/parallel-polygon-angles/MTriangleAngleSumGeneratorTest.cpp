/*
 * Exercises the triangle angle sum question generator and its options dialog from outside, by
 * seeding the random source, making questions and measuring what was drawn. The helpers read a
 * shown figure back into numbers: side segments become vertex angles, labels in x become
 * expressions, and choice texts become doubles. Each test then checks the generator's answer
 * against those measurements, or tallies where the answer ranks among its choices. Options are set
 * on the generator and passed to its dialog before questions are made, and the random source is
 * seeded before drawing, so a failing seed can be replayed from its trace.
 */
#include "topics/parallel-polygon-angles/MTriangleAngleSumGenerator.h"
#include "topics/parallel-polygon-angles/MTriangleAngleSumOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using TriangleAngleSumGeneratorOptions = MTriangleAngleSumGenerator::Options;

// The degree sign is stripped before parsing, so "47°" and "47" both give 47. Text that is no
// plain number gives NaN, which equals nothing, so an unreadable answer fails the equality and
// range checks of the callers instead of passing as 0.
double triangleAngleSumNumberIn(const MMathList& list)
{
    QString text = listText(list);
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::nan("");
}

// Sides are found by element name, "Side 1 Group" to "Side 3 Group"; the index is added to the
// character '0', so it must be a single digit. The result is null when the element is absent or is
// no line segment, and callers assert all three sides before measuring angles.
const MSimpleLineSegment* side(const MShape& figure, int i)
{
    auto* s = dynamic_cast<MLineSegment*>(
        figure.getElement(CString("Side ") + CString(char('0' + i)) + " Group", 0));
    return s ? s->getBasicShape() : nullptr;
}

// The interior angle at vertex i of the drawn triangle: between side i and the previous side, which meet
// there (extensions are segments of their own).
double triangleAngleSumDrawnAngle(const MShape& figure, int i)
{
    const MSimpleLineSegment* next = side(figure, i);
    // Sides run head to tail, side i starting at vertex i. For i = 1 the previous side is 3, whose
    // start is vertex 3 and whose end is vertex 1, so both rays below leave the same vertex.
    const MSimpleLineSegment* previous = side(figure, i == 1 ? 3 : i - 1);
    const MPoint v = next->m_p1;
    const double ax = next->m_p2.x - v.x, ay = next->m_p2.y - v.y;
    const double bx = previous->m_p1.x - v.x, by = previous->m_p1.y - v.y;
    // The dot product over the product of the lengths is the cosine. Rays (1, 0) and (0, 2) give
    // acos(0), or 90 degrees. The result is not rounded; callers round it to compare with whole
    // degrees.
    return std::acos((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by))) * 180 / M_PI;
}

// The labels holding an expression in x.
std::vector<MExpression> algebraicLabels(const MShape& figure)
{
    std::vector<MExpression> out;
    for (MLabel* label : figure.findElementsByType<MLabel>()) {
        // The count is tested first because element 0 is read below. The letter is sought in the
        // whole text of the label, but the expression is taken from its first element.
        if (label->m_content.count() == 0 || !listText(label->m_content).contains('x'))
            continue;
        out.push_back(label->m_content[0]->extractExpression());
    }
    return out;
}

// The tolerance absorbs floating-point error only, far below one degree. A NaN value matches no
// candidate, since comparisons with NaN are false.
bool isOneOf(double value, std::initializer_list<double> candidates)
{
    for (double c : candidates) {
        if (std::fabs(value - c) < 1e-9)
            return true;
    }
    return false;
}

} // namespace

// Checks the stored form of the options, the repair of values out of range, the refusal of a newer
// version, and that the class can be created by name.
TEST(MTriangleAngleSumGenerator, ArchiveBytesVersionsAndRecord)
{
    MTriangleAngleSumGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000000000001000000");
    CRuntimeClass* record = globalObjectMapLookup("MTriangleAngleSumGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MTriangleAngleSumGenerator*>(made.get()), nullptr);

    // All three values are out of range on purpose. After the round trip they come back as 1, 1
    // and 3, in the order question type, outside angles, complexity, as the last 12 bytes show.
    set.m_options = TriangleAngleSumGeneratorOptions{2, 3, 8};
    QByteArray bytes;
    {
        // The inner scope ends the storing archive before the bytes are read or altered below.
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MTriangleAngleSumGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(trailingArchiveBytes(copy, 12).toHex(), "010000000100000003000000");
    // The options take the last 12 bytes, so the byte 16 from the end is the low byte of the
    // version stored before them. Raising it to 2 must make loading throw, and the object must
    // still hold its default complexity of 1 afterwards.
    bytes[bytes.size() - 16] = 2;
    MTriangleAngleSumGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.complexity, 1);
    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    // Type 8 switched the question type to 1; type 10 must leave it there.
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 1);
}

// Runs 40 seeds for each option set and compares every answer with angles measured on the drawing,
// or, for the multi-step figures, with size limits and a plain range.
TEST(MTriangleAngleSumGenerator, Population)
{
    MeasurementKitScope kit;
    MTriangleAngleSumGenerator set;
    // Each complexity from 0 to 3 appears without outside angles as open-ended and with them as
    // multiple choice. The last set is out of range in every field.
    const TriangleAngleSumGeneratorOptions sets[] = {{0, 0, 0}, {1, 1, 0}, {0, 0, 1}, {1, 1, 1}, {0, 0, 2},
                                                     {1, 1, 2}, {0, 0, 3}, {1, 1, 3}, {4, -1, 7}};
    for (const TriangleAngleSumGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Copied after the transfer, not before, so the branches below follow the options the
        // generator really uses, also for the out-of-range set.
        const TriangleAngleSumGeneratorOptions o = set.m_options;
        std::set<int> kinds;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 337 + unsigned(o.complexity) * 11 + unsigned(o.outsideAngles));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << o.complexity
                                            << " outside " << o.outsideAngles << " type " << o.questionType);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 438);
            EXPECT_FALSE(q->containsIllegalExpression());
            const MMathList shown = q->getQuestion();
            MShape* drawn = listShape(shown);
            ASSERT_NE(drawn, nullptr);
            // The letter A beside angle A only has to stay clear of the rest.
            EXPECT_FALSE(drawn->labelsPoorlyPlaced(o.complexity == 2 ? 0 : 180, 0));
            MMathList answer;
            q->getAnswer(answer);
            const double value = triangleAngleSumNumberIn(answer);
            // Complexity 1 asks for x, a bare number; the other complexities ask for an angle and
            // show the degree sign.
            EXPECT_EQ(listText(answer).contains(QChar(0x00B0)), o.complexity != 1);

            if (o.complexity < 3) {
                ASSERT_TRUE(side(*drawn, 1) && side(*drawn, 2) && side(*drawn, 3));
                const double a[3] = {triangleAngleSumDrawnAngle(*drawn, 1),
                                     triangleAngleSumDrawnAngle(*drawn, 2),
                                     triangleAngleSumDrawnAngle(*drawn, 3)};
                // Each angle is rounded by itself, so the sum may miss 180 by one: 60.4, 60.4 and
                // 59.2 round to 60, 60 and 59, which make 179.
                EXPECT_NEAR(std::lround(a[0]) + std::lround(a[1]) + std::lround(a[2]), 180, 1);
                // Extensions only with outside angles.
                if (!o.outsideAngles) {
                    EXPECT_EQ(drawn->findElementsByType<MLineSegment>().size(), 3);
                }
                const double m3 = double(std::lround(a[2]));
                const std::vector<MExpression> algebraic = algebraicLabels(*drawn);
                if (o.complexity == 0) {
                    if (o.outsideAngles) {
                        // With outside angles the question may ask for the interior angle at
                        // vertex 3 or for the exterior one beside it, its supplement. If the
                        // interior angle is 50, both 50 and 130 are accepted.
                        EXPECT_TRUE(isOneOf(value, {m3, 180 - m3})) << value << " " << m3;
                    } else {
                        EXPECT_EQ(value, m3);
                    }
                } else if (o.complexity == 1) {
                    ASSERT_EQ(algebraic.size(), 1u);
                    double at = 0;
                    // Puts the answer for x back into the one label that holds x and compares the
                    // result with the drawing. A label 5x + 10 with x = 8 must stand on a measured
                    // 50.
                    ASSERT_TRUE(algebraic[0].asDecimal(at, 'x', value));
                    if (o.outsideAngles) {
                        EXPECT_TRUE(isOneOf(at, {m3, 180 - m3})) << at << " " << m3;
                    } else {
                        EXPECT_EQ(at, m3);
                    }
                    EXPECT_LE(std::fabs(value), 12);
                } else {
                    // Angle A is always the interior angle at vertex 3.
                    EXPECT_EQ(value, m3);
                    EXPECT_EQ(algebraic.size(), 2u);
                }
            } else {
                // The kind belongs to the question generated last, so it is read before the next
                // seed replaces it.
                kinds.insert(set.m_multiStepKind);
                int minX = 0, maxX = 0, minY = 0, maxY = 0;
                ASSERT_TRUE(drawn->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0));
                // Kind 1 must fit a square box, the other kinds a wider one. The checks below
                // allow 2 units beyond either limit, and the height is taken as an absolute value
                // so that the direction of the y axis does not matter.
                const int limitW = set.m_multiStepKind == 1 ? 2520 : 4320;
                const int limitH = set.m_multiStepKind == 1 ? 2520 : 3024;
                EXPECT_LE(maxX - minX, limitW + 2);
                EXPECT_LE(std::abs(maxY - minY), limitH + 2);
                EXPECT_TRUE(value > 0 && value < 180) << value;
            }

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            // A set of the displayed texts catches two choices that look alike even if they were
            // built differently.
            std::set<QString> texts;
            for (const MMathList& c : choices)
                texts.insert(listText(c));
            EXPECT_EQ(texts.size(), 5u);
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }
        }
        if (o.complexity == 3) {
            // Forty seeds must reach all four multi-step kinds, so a kind that is no longer drawn
            // fails here although each single question passes.
            EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4}));
        }
    }
}

// Solve for x, then for angle A: the two angles labelled in x never stand on x = 0, where their labels give
// their measures away (drawn like any other x, one problem in about 160 would). The measure and the two
// labels sum to 180, which gives x; 600 problems in a row of one seed see it.
TEST(MTriangleAngleSumGenerator, AMeasureAskedAfterSolvingNeverStandsOnXOfZero)
{
    MeasurementKitScope kit;
    MTriangleAngleSumGenerator set;
    set.m_options = TriangleAngleSumGeneratorOptions{0, 0, 2};
    set.transferOptionsToDialog();
    // Seeded once, before the loop: the 600 problems continue one random stream instead of each
    // starting from its own seed.
    vnSrand(7919u);
    for (int made = 1; made <= 600; ++made) {
        SCOPED_TRACE(testing::Message() << "question " << made);
        MMathList shown;
        MMathList answer;
        int ids[6] = {};
        ASSERT_TRUE(set.createProblem(shown, answer, ids));
        MShape* drawn = listShape(shown);
        ASSERT_NE(drawn, nullptr);
        const std::vector<MExpression> algebraic = algebraicLabels(*drawn);
        ASSERT_EQ(algebraic.size(), 2u);
        // The angle at the first vertex is labelled with its measure, or marked as a right angle.
        ASSERT_TRUE(side(*drawn, 1) && side(*drawn, 2) && side(*drawn, 3));
        const double measure = double(std::lround(triangleAngleSumDrawnAngle(*drawn, 1)));
        double atZero = 0;
        double atOne = 0;
        for (const MExpression& label : algebraic) {
            double zero = 0;
            double one = 0;
            ASSERT_TRUE(label.asDecimal(zero, 'x', 0) && label.asDecimal(one, 'x', 1));
            // Summing both labels at x = 0 and at x = 1 gives the constant term of their sum and,
            // by the difference, its slope. No parsing of the expressions is needed, as they are
            // taken to be linear in x.
            atZero += zero;
            atOne += one;
        }
        // Equal sums would mean that x cancels out, and the division below would be by zero.
        ASSERT_NE(atOne, atZero);
        // With labels 4x + 10 and 6x + 20 beside a measured 50, atZero is 30 and atOne is 40, so x
        // = (180 - 50 - 30) / 10 = 10.
        const double x = (180 - measure - atZero) / (atOne - atZero);
        EXPECT_EQ(x, std::round(x));
        EXPECT_LE(std::fabs(x), 12);
        EXPECT_NE(x, 0) << listText(shown).toStdString();
    }
}

// The third angle of a triangle is mostly small: its wrong angles are drawn round it, so that its rank among
// the shown choices is any rank alike, in fives where it is one of them.
TEST(MTriangleAngleSumGenerator, AThirdAngleTakesAnyRankAmongItsChoices)
{
    MeasurementKitScope kit;
    for (const int outside : {0, 1}) {
        MTriangleAngleSumGenerator set;
        set.m_options = TriangleAngleSumGeneratorOptions{1, outside, 0};
        set.transferOptionsToDialog();
        std::vector<int> ranks(5, 0);
        int questions = 0;
        size_t shownCount = 0;
        for (unsigned seed = 1; seed <= 240; ++seed) {
            SCOPED_TRACE(testing::Message() << "outside " << outside << " seed " << seed);
            vnSrand(seed * 7 + unsigned(outside));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, q->getNumChoices());
            ASSERT_GE(choices.size(), 3u);
            shownCount = choices.size();
            std::vector<double> values;
            for (const MMathList& choice : choices)
                values.push_back(triangleAngleSumNumberIn(choice));
            const double answer = values[size_t(q->getAnswerIndex())];
            // The rank is the number of choices smaller than the answer: 0 is the smallest choice,
            // and among 20, 35, 50 and 65 an answer of 50 has rank 2.
            ++ranks[size_t(
                std::count_if(values.begin(), values.end(), [answer](double v) { return v < answer; }))];
            ++questions;
            for (const double v : values) {
                EXPECT_GT(v, 0);
                EXPECT_LT(v, 180);
                // A lone multiple of five among uneven numbers would point at the answer, so when
                // the answer is one, the wrong choices must be too.
                if (std::fmod(answer, 5) == 0)
                    EXPECT_EQ(std::fmod(v, 5), 0) << v << " beside " << answer;
            }
        }
        for (size_t rank = 0; rank < shownCount; ++rank) {
            // Each rank must lie between half and one and a half times its even share. With 240
            // questions and 5 choices the share is 48, so counts from 25 to 71 pass. Ranks past
            // the number of shown choices stay 0 and are left out.
            EXPECT_GT(ranks[rank], questions / (2 * int(shownCount))) << "rank " << rank;
            EXPECT_LT(ranks[rank], 3 * questions / (2 * int(shownCount))) << "rank " << rank;
        }
    }
}

// The missing angle of two triangles takes each rank among its choices as often as a blind pick: it is
// mostly small, and wrong angles drawn over 20° to 160° left it the largest of four a sixteenth of the time.
TEST(MTriangleAngleSumGenerator, AMultiStepAngleTakesEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    for (const int outside : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "outside " << outside);
        MTriangleAngleSumGenerator set;
        set.m_options = TriangleAngleSumGeneratorOptions{1, outside, 3};
        set.transferOptionsToDialog();
        expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 400, 3 + unsigned(outside)), 380);
    }
}

// Angle A, found after solving for x, takes each rank among its choices as often as a blind pick: A and the
// second angle come between 20° and 90°, and wrong angles drawn evenly from 20° up to what leaves the
// second angle 20° left A the largest of four a sixth of the time.
TEST(MTriangleAngleSumGenerator, AngleAFoundAfterSolvingTakesEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    MTriangleAngleSumGenerator set;
    set.m_options = TriangleAngleSumGeneratorOptions{1, 0, 2};
    set.transferOptionsToDialog();
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 700, 5), 680, rankLeanChanceAt4p5);
}

// Angle A, found after solving for x, is no more often the smallest choice than a blind pick finds it: the
// letter A beside it does not hold the figure to small angles there, and the wrong angles come as A does.
TEST(MTriangleAngleSumGenerator, AngleAFoundAfterSolvingIsNotTheSmallestChoice)
{
    MeasurementKitScope kit;
    // The trick always picks the smallest choice, the first one on a tie. It returns -1 as soon as
    // one value could not be read, because the smallest of the rest might not be the smallest
    // shown.
    const KeyTrick smallest = [](const KeyTrickChoices& read, const MExpQuestion&) {
        int found = -1;
        for (size_t i = 0; i < read.values.size(); ++i) {
            if (!read.values[i])
                return -1;
            if (found < 0 || *read.values[i] < *read.values[size_t(found)])
                found = int(i);
        }
        return found;
    };
    for (const int outside : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "outside " << outside);
        MTriangleAngleSumGenerator set;
        set.m_options = TriangleAngleSumGeneratorOptions{1, outside, 2};
        set.transferOptionsToDialog();
        const KeyTrickTally tally = playKeyTrick(set, 160, 438 + unsigned(outside), smallest);
        // At least 150 of the 160 questions must yield a pick, or the comparison with chance would
        // rest on too few of them.
        EXPECT_GE(tally.picks, 150);
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
    }
}

// A wrong value of x never makes an angle the figure gives in x 0 or less.
TEST(MTriangleAngleSumGenerator, NoWrongXMakesAGivenAngleZeroOrLess)
{
    MeasurementKitScope kit;
    for (const int outside : {0, 1}) {
        MTriangleAngleSumGenerator set;
        set.m_options = TriangleAngleSumGeneratorOptions{1, outside, 1};
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 120; ++seed) {
            SCOPED_TRACE(testing::Message() << "outside " << outside << " seed " << seed);
            vnSrand(seed * 11 + unsigned(outside));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const MMathList shown = q->getQuestion();
            const MShape* drawn = listShape(shown);
            ASSERT_NE(drawn, nullptr);
            const std::vector<MExpression> algebraic = algebraicLabels(*drawn);
            ASSERT_EQ(algebraic.size(), 1u);
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            for (const MMathList& choice : choices) {
                const double x = triangleAngleSumNumberIn(choice);
                double measure = 0;
                // Every choice is tried, the right one included. With a label 10x + 20, a choice
                // of x = -3 would make the angle -10, and a student could strike it out without
                // solving anything.
                ASSERT_TRUE(algebraic[0].asDecimal(measure, 'x', x));
                EXPECT_GT(measure, 0) << "x = " << x;
            }
        }
    }
}

TEST(MTriangleAngleSumOptions, PresetsAndForm)
{
    MTriangleAngleSumOptions dialog;
    dialog.m_quantity = 4;
    // Starts at complexity 3, which none of the presets uses, so every row has to change the
    // complexity to pass. The quantity of 4 must survive all three clicks.
    dialog.setOptions({1, 0, 3});
    dialog.openHeadless();
    auto* outside = dialog.findChild<QCheckBox*>("IDC_OUTSIDEANGLES");
    ASSERT_NE(outside, nullptr);
    const struct
    {
        const char* name;
        void (MTriangleAngleSumOptions::*click)();
        int outsideAngles;
        int complexity;
    } rows[] = {
        {"easy", &MTriangleAngleSumOptions::onEasyClicked, 0, 0},
        {"medium", &MTriangleAngleSumOptions::onMediumClicked, 0, 1},
        {"hard", &MTriangleAngleSumOptions::onHardClicked, 1, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.outsideAngles, row.outsideAngles);
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        // The check box has to follow the preset as well as the stored option, or the form would
        // show something other than what it holds.
        EXPECT_EQ(outside->isChecked(), row.outsideAngles == 1);
        EXPECT_EQ(dialog.m_quantity, 4);
    }
    for (const char* name : {"groupBox_Options", "IDC_OUTSIDEANGLES", "groupBox_Complexity", "IDC_RADIO1",
                             "IDC_RADIO2", "IDC_RADIO3", "IDC_RADIO4", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
    EXPECT_EQ(dialog.windowTitle(), "Triangle Angle Sum");
}

// A copied generator must give the same question identities from the same seeds, which holds only
// if the copy carries the options. The sample sheets are then rendered for each complexity, plain
// and as a key.
TEST(MTriangleAngleSumGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MTriangleAngleSumGenerator set;
    set.m_options = TriangleAngleSumGeneratorOptions{1, 1, 3};
    set.transferOptionsToDialog();
    std::unique_ptr<MTriangleAngleSumGenerator> copy(
        static_cast<MTriangleAngleSumGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 3; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MTriangleAngleSumGenerator;
            // Outside angles are switched on for complexity 0 alone, so the sheets show both
            // styles of figure.
            sheet->m_options = TriangleAngleSumGeneratorOptions{0, complexity == 0 ? 1 : 0, complexity};
            sheet->setType(9);
            EXPECT_FALSE(
                renderTopicSampleSheet(
                    sheet, shown, 23, 8,
                    QStringLiteral("triangle-angle-sum-%1%2").arg(complexity).arg(shown ? "-key" : ""))
                    .isNull());
        }
    }
}
