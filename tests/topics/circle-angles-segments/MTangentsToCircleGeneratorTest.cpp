/*
 * Checks the generator of tangent-to-circle questions by recomputing answers from the figure
 * points, lengths, angles and expressions it leaves in its members. The tests set m_options and
 * then call transferOptionsToDialog() before generating, or use setType(), and seed the random
 * source so that a failure can be repeated. Problem kinds 0 to 4 each have their own check of the
 * answer against the geometry. The rest covers archiving, the options form, copying, sample sheets
 * and how the right answer ranks among the choices.
 */
#include "topics/circle-angles-segments/MTangentsToCircleGenerator.h"
#include "topics/circle-angles-segments/MTangentsToCircleOptions.h"

#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MTangentsToCircleOptions.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

using TangentsToCircleGeneratorOptions = MTangentsToCircleGenerator::Options;

double tangentsLength(const MPoint& p, const MPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// Reads an answer such as 35° as 35. Text that is no number gives NaN, which fails any EXPECT_NEAR
// or EXPECT_EQ it reaches, so a malformed numeric answer can't pass those as zero.
double answerNumber(const MMathList& list)
{
    QString text = listText(list);
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::nan("");
}

} // namespace

TEST(MTangentsToCircleGenerator, ArchiveBytesVersionsAndRecord)
{
    MTangentsToCircleGenerator set;
    // Pins the last 16 bytes a default set writes, so a change in the order, width or default of
    // what is stored there shows up here.
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000000000002000000");
    CRuntimeClass* record = globalObjectMapLookup("MTangentsToCircleGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MTangentsToCircleGenerator*>(made.get()), nullptr);

    // The three values are questionType, pseudoQuadratic and problemKind, in that order. None is
    // zero, so a field lost on reloading would not pass for a stored one.
    set.m_options = TangentsToCircleGeneratorOptions{1, 1, 4};
    std::unique_ptr<MTangentsToCircleGenerator> copy = reloadedCopy(set);
    EXPECT_EQ(copy->getDialog()->m_options.pseudoQuadratic, 1);
    EXPECT_EQ(copy->getDialog()->m_options.problemKind, 4);
    EXPECT_TRUE(newerOptionsVersionRefused(set, 3));
    // Type 10 leaves questionType at 1, while 9 turns it to 0. The second result is read through
    // the dialog, which has to follow the change too.
    set.setType(10);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.getDialog()->m_options.questionType, 0);

    const char* descriptions[] = {
        "Tangents to Circles: Determine if tangent", "Tangents to Circles: Find missing segment",
        "Tangents to a Circle: Perimeter", "Tangents to a Circle: Find missing angle",
        "Tangents to a Circle: Solve for x"};
    for (int kind = 0; kind <= 4; ++kind) {
        set.m_options.problemKind = kind;
        set.transferOptionsToDialog();
        MExpQuestion question;
        set.setDirectionsAndDescription(&question);
        EXPECT_EQ(CString(set.m_description), CString(descriptions[kind]));
        EXPECT_EQ(CString(question.m_directions), questionDirectionsFrom(set.m_directions));
    }
    // The directions lose their closing full stop and gain a colon and a space.
    EXPECT_EQ(CString(questionDirectionsFrom("Determine if line AB is tangent to the circle.")),
              CString("Determine if line AB is tangent to the circle: "));
}

// Every kind over many seeds: the answer is that of the drawn figure and its labels.
TEST(MTangentsToCircleGenerator, Population)
{
    MeasurementKitScope kit;
    MTangentsToCircleGenerator set;
    std::vector<TangentsToCircleGeneratorOptions> sets;
    // Five kinds times two types give ten rows; pseudoQuadratic is set just for kind 4 with type
    // 1.
    for (int kind = 0; kind <= 4; ++kind)
        for (int type = 0; type <= 1; ++type)
            sets.push_back(TangentsToCircleGeneratorOptions{type, kind == 4 ? type : 0, kind});
    // All three values lie outside the ranges used above, so this row checks that generation still
    // gives a sound question.
    sets.push_back(TangentsToCircleGeneratorOptions{5, -2, 9});
    // Collects the answers of kind 0 over all its rows and seeds. Without the size check at the
    // end, a generator that always answered "Tangent" would pass.
    std::set<bool> tangentAnswers;
    for (size_t row = 0; row < sets.size(); ++row) {
        set.m_options = sets[row];
        set.transferOptionsToDialog();
        // Taken after the transfer, not from sets[row], so the out-of-range row is judged by the
        // values the set then holds.
        const TangentsToCircleGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            // The row adds at most 130, less than the 7727 between seeds, so no two questions of
            // this test share a seed.
            vnSrand(seed * 7727 + unsigned(row) * 13);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << o.problemKind << " type "
                                            << o.questionType << " pseudo " << o.pseudoQuadratic);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 457);
            EXPECT_EQ(id[1], o.problemKind);
            EXPECT_EQ(id[4] + id[5] + id[6], 0);
            EXPECT_FALSE(q->containsIllegalExpression());
            const MMathList shown = q->getQuestion();
            MShape* drawn = listShape(shown);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));
            const CRect box = drawn->getOutputRect(CPoint(0, 0));
            EXPECT_LT(std::abs(box.right - box.left), 6000);
            EXPECT_LT(std::abs(box.bottom - box.top), 6000);
            MMathList answer;
            q->getAnswer(answer);
            // These describe the figure of the latest generate(), so they must be read before the
            // next one.
            const MPoint* p = set.m_figurePoints;
            const double* L = set.m_shownLengths;
            const double answerValue = answerNumber(answer);

            if (o.problemKind == 0) {
                const std::vector<MMathList> choices = shownChoices(*q, 2);
                ASSERT_EQ(choices.size(), 2u);
                std::set<QString> texts = {listText(choices[0]), listText(choices[1])};
                EXPECT_EQ(texts, (std::set<QString>{"Tangent", "Not tangent"}));
                EXPECT_TRUE(choicesDistinctWithAnswer(*q, 2, answer));
                const bool tangent = listText(answer) == "Tangent";
                tangentAnswers.insert(tangent);
                // The answer must agree with the converse of Pythagoras: 3, 4, 5 makes a tangent
                // since 9 + 16 = 25, while 3, 4, 6 does not.
                EXPECT_EQ(std::fabs(L[0] * L[0] + L[1] * L[1] - L[2] * L[2]) < 1e-6, tangent);
                EXPECT_TRUE(L[0] <= L[1] && L[1] < L[2]);
                // This kind has two choices and a text answer, so the five-choice and numeric
                // checks below don't apply.
                continue;
            }
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            if (o.problemKind == 1) {
                // The drawn right triangle has its right angle at the point of tangency and sides in
                // proportion to the labels.
                EXPECT_NEAR((p[0].x - p[3].x) * (p[1].x - p[0].x) + (p[0].y - p[3].y) * (p[1].y - p[0].y), 0,
                            1e-3);
                const double tangent = tangentsLength(p[0], p[1]);
                // Below 2000 the labels run radius, tangent, hypotenuse from the centre p[3].
                // Otherwise the triangle starts at p[5], opposite p[0] on the circle, and L[1]
                // labels the diameter and L[0] the tangent. Comparing ratios leaves the scale of
                // the drawing free.
                if (id[2] < 2000) {
                    EXPECT_NEAR(tangentsLength(p[3], p[0]) / L[0], tangent / L[1], 1e-6);
                    EXPECT_NEAR(tangentsLength(p[3], p[1]) / L[2], tangent / L[1], 1e-6);
                } else {
                    EXPECT_NEAR(tangentsLength(p[5], p[0]) / L[1], tangent / L[0], 1e-6);
                    EXPECT_NEAR(tangentsLength(p[5], p[1]) / L[2], tangent / L[0], 1e-6);
                }
                // Besides the three sides, the answer may be the hypotenuse less L[0], or half of
                // L[1], which is the radius when L[1] is a diameter. The set compares doubles
                // exactly, hence the rounding to tenths: 0.3 - 0.1 gives 0.19999999999999998, but
                // the parsed text gives 0.2.
                const std::set<double> allowed = {L[0], L[1], L[2], std::round((L[2] - L[0]) * 10) / 10,
                                                  L[1] / 2};
                EXPECT_TRUE(allowed.count(answerValue)) << answerValue;
            } else if (o.problemKind == 2) {
                double sum = 0;
                for (double t : set.m_tangentLengths)
                    sum += t;
                // The two tangents from a vertex are equal, so each length counts twice: 3, 4 and
                // 5 give a perimeter of 24.
                EXPECT_NEAR(answerValue, 2 * sum, 1e-6);
                const double largest =
                    *std::max_element(set.m_tangentLengths.begin(), set.m_tangentLengths.end());
                EXPECT_TRUE(largest >= 8 && largest <= 14 && largest == std::round(largest)) << largest;
            } else if (o.problemKind == 3) {
                int asked = 0;
                for (const auto& angle : set.m_angles) {
                    // The angle at the outside point of the diameter figure is shown rounded, so its double
                    // may be a degree off; the labels agree with each other.
                    EXPECT_NEAR(angleAtVertex(angle.y, angle.x, angle.z), angle.value, 1.01);
                    if (angle.asked) {
                        ++asked;
                        // The answer is held to the labelled value, not to the drawn angle, which
                        // may differ by the tolerance above.
                        EXPECT_NEAR(answerValue, angle.value, 1e-6);
                    }
                }
                EXPECT_EQ(asked, 1);
                EXPECT_EQ(answerValue, std::round(answerValue));
            } else {
                long x = 0;
                ASSERT_TRUE(set.m_xExpression.isInteger(x) || L[2] > 0);
                // A positive L[2] marks the Pythagorean form; otherwise x must be a whole number
                // that makes two tangent expressions equal.
                if (L[2] > 0) {
                    // The Pythagorean form: x² + b² = (x + (c - a))² at x = a.
                    EXPECT_TRUE(o.pseudoQuadratic);
                    // With sides 6, 8, 10 the equation is x² + 64 = (x + 4)². The squares cancel,
                    // leaving 8x = 48, so x = 6 = L[0].
                    EXPECT_NEAR(answerValue, L[0], 1e-9);
                    const double outer = L[2] - L[0];
                    EXPECT_NEAR(L[0] * L[0] + L[1] * L[1], (L[0] + outer) * (L[0] + outer), 1e-6);
                    // Its wrong lengths are in the answer's own tenths or wholes: none stands out by its form.
                    const bool tenths = answerValue != std::round(answerValue);
                    if (o.questionType == 1)
                        for (const MMathList& choice : shownChoices(*q, q->getNumChoices())) {
                            const double value = answerNumber(choice);
                            EXPECT_EQ(value != std::round(value), tenths) << listText(choice).toStdString();
                        }
                } else {
                    EXPECT_EQ(answerValue, double(x));
                    // Both expressions must reach the shared length at x: 2x + 3 and 4x - 7 are
                    // both 13 at x = 5.
                    for (const MExpression& e : set.m_equalTangents) {
                        double value = 0;
                        ASSERT_TRUE(e.asDecimal(value, 'x', double(x)));
                        EXPECT_NEAR(value, set.m_equalTangentsValue, 1e-9);
                    }
                    // Two identical expressions would be equal for any x, and the question would
                    // have no single answer.
                    EXPECT_FALSE(set.m_equalTangents[0] == set.m_equalTangents[1]);
                }
            }
        }
    }
    EXPECT_EQ(tangentAnswers.size(), 2u);
}

TEST(MTangentsToCircleGenerator, TangentChordAnglesAndAlteredLengths)
{
    double angles[4];
    MTangentsToCircleGenerator::tangentChordAngles(20, angles);
    // For 20 the others follow from half the rest of a right angle: (90 - 20) / 2 = 35, then 90 -
    // 35 = 55 and 90 + 35 = 125.
    EXPECT_EQ(angles[0], 20);
    EXPECT_EQ(angles[1], 55);
    EXPECT_EQ(angles[2], 35);
    EXPECT_EQ(angles[3], 125);
    // A spoiled length stays positive and moves by whole units or by tenths.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        vnSrand(seed);
        double whole = 2;
        MTangentsToCircleGenerator::alterValue(whole, 1);
        // Starting from 2, a step down would give 1 or 0; neither is accepted, so the value has to
        // rise by one or two.
        EXPECT_TRUE(whole == 3 || whole == 4) << whole;
        double tenths = 2.5;
        MTangentsToCircleGenerator::alterValue(tenths, 0);
        EXPECT_GT(tenths, 0);
        EXPECT_NE(tenths, 2.5);
        // Allows for binary rounding while still requiring a whole number of tenths.
        EXPECT_NEAR(tenths * 10, std::round(tenths * 10), 1e-9);
    }
}

TEST(MTangentsToCircleOptions, PresetsAndForm)
{
    MTangentsToCircleOptions dialog;
    dialog.m_quantity = 6;
    // These values equal the medium preset, so medium is clicked last, when hard and easy have
    // already moved the form away from them.
    dialog.setOptions({1, 0, 2});
    dialog.openHeadless();
    const struct
    {
        const char* name;
        void (MTangentsToCircleOptions::*click)();
        int pseudo;
        int kind;
        const char* radio;
    } rows[] = {
        {"hard", &MTangentsToCircleOptions::onHardClicked, 1, 4, "IDC_RADIO5"},
        {"easy", &MTangentsToCircleOptions::onEasyClicked, 0, 0, "IDC_RADIO1"},
        {"medium", &MTangentsToCircleOptions::onMediumClicked, 0, 2, "IDC_RADIO3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.pseudoQuadratic, row.pseudo);
        EXPECT_EQ(dialog.m_options.problemKind, row.kind);
        // A preset changes the kind and the pseudoQuadratic flag but must leave the question type
        // and the quantity as the user set them.
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_quantity, 6);
        EXPECT_EQ(dialog.findChild<QCheckBox*>("IDC_QUADRATIC")->isChecked(), row.pseudo == 1);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(row.radio)->isChecked());
    }
    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options", "IDC_QUADRATIC", "groupBox_Complexity",
                                             "IDC_RADIO1",       "IDC_RADIO2",    "IDC_RADIO3",
                                             "IDC_RADIO4",       "IDC_RADIO5",    "directions"};
    // Nine names are listed here, the rest come from the shared top rows; a control added to the
    // form has to be added to this list as well.
    EXPECT_EQ(nodes.size(), 21);
    vn::topicform::expectForm<Ui_MTangentsToCircleOptions>("MTangentsToCircleOptions", "Tangents to a Circle",
                                                           nodes,
                                                           [] { return new MTangentsToCircleOptions; });
}

TEST(MTangentsToCircleGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MTangentsToCircleGenerator set;
    set.m_options = TangentsToCircleGeneratorOptions{1, 1, 4};
    set.transferOptionsToDialog();
    std::unique_ptr<MTangentsToCircleGenerator> copy(
        static_cast<MTangentsToCircleGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The same six seeds must yield the same question ids from the copy as from the original,
    // which fails if copying drops an option.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    for (int kind = 0; kind <= 4; ++kind) {
        auto* sheet = new MTangentsToCircleGenerator;
        // The type alternates with the kind, and pseudoQuadratic stays on even for kinds other
        // than 4, a mix the population rows leave out.
        sheet->m_options = TangentsToCircleGeneratorOptions{kind % 2, 1, kind};
        sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 31, 6, QStringLiteral("tangents-%1").arg(kind)).isNull());
    }
}

// A perimeter stands just above the sum of the lengths shown, below which no wrong perimeter may lie: drawn
// round the key, the wrong ones lay mostly above it, and the key was the largest of four in 15 % of
// questions.
TEST(MTangentsToCircleGenerator, PerimetersTakeEachRankAsABlindPick)
{
    MTangentsToCircleGenerator set;
    set.m_options = TangentsToCircleGeneratorOptions{1, 0, 2};
    set.transferOptionsToDialog();
    // With four choices a blind pick would put the key at each rank about 200 times in 800; a
    // share of 15 % would be 120.
    expectKeyRanksAsBlindPicks(tallyKeyRanks(set, 800, 67), 750, rankLeanChanceAt4p5);
}
