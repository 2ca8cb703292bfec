/*
 * Checks arc-length and sector-area questions by working them out again from what they show. The
 * helpers turn a question's text or drawing back into a radius, an angle in degrees and a unit, so
 * that Population can compare each answer with the circle formulas instead of the generator's own
 * numbers. Where a test generates a question, it first sets the options, transfers them to the
 * dialog and seeds the random source, in that order. Further tests cover the stored bytes, the
 * preset class, the options form, a copied generator and rendered sheets.
 */
#include "topics/circle-measures/MArcSectorGenerator.h"
#include "VnUi_MArcSectorOptions.h"
#include "topics/circle-measures/MArcSectorOptions.h"
#include "topics/circle-measures/MSectorAreaGenerator.h"
#include "ui_MArcSectorOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "dialogs/DialogTestSupport.h"
#include "document/MExpQuestion.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/quadrilaterals-areas/QuadrilateralPropertiesTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using ArcSectorGeneratorOptions = MArcSectorGenerator::Options;
using vn::quadtest::valueAt;

// Keeps the order in which the options are brace-initialised, so {1, 0, 0, 1, 0} reads as multiple
// choice, degrees, diagram, rounded, arc length.
std::vector<int> arcSectorValues(const ArcSectorGeneratorOptions& o)
{
    return {o.questionType, o.useRadians, o.provideText, o.roundAnswers, o.findSectorArea};
}

// The first number a text shows, with pi read as its value; NaN without one.
double firstNumber(const QString& text)
{
    // Takes the leftmost match only, so "6.3 cm" gives 6.3.
    const QRegularExpressionMatch m = QRegularExpression("(-?[0-9]+(\\.[0-9]+)?)").match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

// Radius and angle (degrees) read from what the question shows: the written equations, or the drawn
// sector's radius label and angle label.
struct ShownSector
{
    // NaN marks a value that was not read, which the tests can tell from a real zero.
    double radius = std::nan("");
    double degrees = std::nan("");
    // Stays NaN for a written question, and Population then skips the comparison with the angle
    // label.
    double drawnAngle = std::nan("");
    QString unit;
};

// Returns the first piece of the list that evaluates to a decimal and passes over pieces that do
// not. A radian value is converted, so PI/4 gives 45.
double angleValueDegrees(const MMathList& list, bool radians)
{
    for (int i = 0; i < list.count(); ++i) {
        const MExpression e = list[i]->extractExpression();
        double d = std::nan("");
        if (e.asDecimal(d, 0, 0))
            return radians ? d * 180 / M_PI : d;
    }
    return std::nan("");
}

// A question with a figure is read from its labels, any other from its written pieces. If neither
// form fits, the fields keep NaN and the caller's assertions fail.
ShownSector readSector(const MMathList& question, bool radians)
{
    ShownSector shown;
    if (MShape* figure = listShape(question)) {
        for (MLabel* label : figure->findElementsByType<MLabel>()) {
            const QString text = listText(label->m_content);
            // The first label with a space in it, such as "8 cm", is the radius, and the text
            // after that space is the unit. Other labels are read as the angle, as is a label with
            // a space once the unit is known; a later angle label replaces an earlier one.
            if (text.contains(' ') && shown.unit.isEmpty()) {
                shown.radius = firstNumber(text);
                shown.unit = text.section(' ', 1);
            } else {
                shown.degrees = angleValueDegrees(label->m_content, radians);
            }
        }
        const auto radii = figure->findElementsByType<MLineSegment>();
        // The end radius is the figure's first child.
        auto* end = figure->count() > 0 ? dynamic_cast<MSimpleLineSegment*>(figure->getElement(0)) : nullptr;
        // The angle is taken at the origin, between the far end of the first radius and that of
        // the end segment, so both must be found.
        if (!radii.isEmpty() && end)
            shown.drawnAngle = angleAtVertex(MPoint(0, 0), radii[0]->getPoint2(), end->m_p2);
        return shown;
    }
    // r = R, " unit, ", theta = angle
    if (question.count() >= 3) {
        shown.radius = firstNumber(QString(question[0]->print()));
        // Trimming " cm, " leaves "cm,", and dropping one character removes the comma.
        shown.unit = QString(question[1]->print()).trimmed().chopped(1);
        // The angle equation may be split over several pieces, so they are joined before the
        // equals sign is looked for.
        MMathList angle;
        for (int i = 2; i < question.count(); ++i)
            angle.append(*question[i]);
        const QString text = listText(angle);
        // Without an equals sign this is -1, and the text is then read from its start.
        const int equals = text.indexOf('=');
        if (radians) {
            // A radian angle can be an expression in pi, which has to be parsed and evaluated:
            // 3*PI/4 becomes 135 degrees.
            MExpression right(CString(text.mid(equals + 1).trimmed().toUtf8().constData()));
            double d = std::nan("");
            if (right.asDecimal(d, 0, 0))
                shown.degrees = d * 180 / M_PI;
        } else {
            shown.degrees = firstNumber(text.mid(equals + 1));
        }
    }
    return shown;
}

} // namespace

TEST(MArcSectorGenerator, RecordsPresetAndTexts)
{
    MArcSectorGenerator set;
    // Compares the end of the archive byte for byte, so a change to the order or width of the
    // stored options fails here.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000000000000000000000000000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 5));
    EXPECT_EQ(QString(set.m_directions), "DIRECTIONS NOT SET");
    EXPECT_EQ(QString(set.m_description), "DESCRIPTION NOT SET");
    MSectorAreaGenerator preset;
    EXPECT_EQ(trailingArchiveBytes(preset, 24).toHex(), "010000000000000000000000000000000000000001000000");
    // The preset must be registered under its own name with the generator as its base, and
    // creating it through the record must give the preset class, not a plain generator.
    CRuntimeClass* presetRecord = globalObjectMapLookup("MSectorAreaGenerator");
    ASSERT_NE(presetRecord, nullptr);
    EXPECT_EQ(QString(presetRecord->GetBaseClassName()), "MArcSectorGenerator");
    std::unique_ptr<CObject> made(presetRecord->Create());
    auto* madeSet = dynamic_cast<MSectorAreaGenerator*>(made.get());
    ASSERT_NE(madeSet, nullptr);
    EXPECT_EQ(madeSet->live().findSectorArea, 1);
    // A stored preset whose option was changed comes back as itself, asking what was stored.
    madeSet->m_options.findSectorArea = 0;
    auto reread = reloadedCopy(*madeSet);
    // The constructor sets this option to 1, so a reload that applied the preset again after
    // reading would show 1.
    EXPECT_EQ(reread->m_options.findSectorArea, 0);

    // Values outside 0 and 1 are brought to the nearer end on reloading: 3, 5, 2 and 9 become 1,
    // and -1 becomes 0.
    set.m_options = ArcSectorGeneratorOptions{3, 5, -1, 2, 9};
    EXPECT_EQ(arcSectorValues(reloadedCopy(set)->m_options), std::vector<int>({1, 1, 0, 1, 1}));
    set.setType(9);
    set.setType(4);
    EXPECT_EQ(set.m_options.questionType, 0);

    // The rows cross area or arc with rounded or exact, the two options the wording follows. The
    // other three options vary too, and the expected texts do not depend on them.
    const struct
    {
        ArcSectorGeneratorOptions options;
        const char* description;
        const char* inline_;
        const char* directions;
    } rows[] = {
        {{0, 0, 0, 1, 1},
         "Finding Sector Area",
         "Find the sector area to the nearest tenth: ",
         "Find the area of each sector.  Round your answers to the nearest tenth."},
        {{1, 0, 1, 0, 1}, "Finding Sector Area", "Find the sector area: ", "Find the area of each sector."},
        {{0, 0, 0, 1, 0},
         "Finding Arc Length",
         "Find the arc length to the nearest tenth: ",
         "Find the length of each arc.  Round your answers to the nearest tenth."},
        {{1, 1, 1, 0, 0}, "Finding Arc Length", "Find the arc length: ", "Find the length of each arc."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.inline_);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        vnSrand(11);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        // Description and directions are read from the generator, the short inline text from the
        // question.
        EXPECT_EQ(QString(set.m_description), row.description);
        EXPECT_EQ(QString(set.m_directions), row.directions);
        EXPECT_EQ(QString(q->m_directions), row.inline_);
    }

    // Radius 8 and 45 degrees: the arc is exactly 2 pi, or 6.3 rounded; a sector answer, and a wrong one
    // built with the arc formula, carry the squared unit.
    set.m_active = ArcSectorGeneratorOptions{0, 0, 0, 0, 0};
    // No generate call prepares these formatAnswer calls, so the active options and the unit are
    // filled in by hand.
    set.m_unitText = "cm";
    const MMathList exact = set.formatAnswer(8, 45, 1, 1);
    ASSERT_EQ(exact.count(), 2);
    EXPECT_NEAR(valueAt(exact, 0), 2 * M_PI, 1e-9);
    // The value check alone would accept a decimal or an unreduced 16*PI/8, so the printed form is
    // also compared with a simplified 2 pi.
    MExpression twoPi("2*PI");
    twoPi.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_EQ(QString(exact[0]->print()), QString(MMathObject(twoPi, 0).print()));
    EXPECT_EQ(QString(exact[1]->print()), " cm");
    set.m_active.roundAnswers = 1;
    EXPECT_EQ(listText(set.formatAnswer(8, 45, 1, 1)), "6.3 cm");
    // The third argument picks the formula (1 for the arc) and the fourth the unit (1 for the
    // plain one). Here the arc's number therefore carries the area's unit.
    EXPECT_EQ(listText(set.formatAnswer(8, 45, 1, 0)), QString::fromUtf8("6.3 cm\xC2\xB2"));
    // The area is pi * 64 * 45 / 360, which is 8 pi or 25.13.
    EXPECT_EQ(listText(set.formatAnswer(8, 45, 0, 0)), QString::fromUtf8("25.1 cm\xC2\xB2"));
}

// Runs 17 option sets with 25 seeds each. Most checks judge a single question, while the two pair
// counters gather over the whole run and are judged at the end.
TEST(MArcSectorGenerator, Population)
{
    MArcSectorGenerator set;
    std::vector<ArcSectorGeneratorOptions> sets;
    // The question type follows from the sum of three other options, so both types occur among the
    // 16 combinations without doubling their number.
    for (int radians = 0; radians <= 1; ++radians)
        for (int text = 0; text <= 1; ++text)
            for (int rounded = 0; rounded <= 1; ++rounded)
                for (int area = 0; area <= 1; ++area)
                    sets.push_back(
                        ArcSectorGeneratorOptions{(text + rounded + area) % 2, radians, text, rounded, area});
    sets.push_back(ArcSectorGeneratorOptions{-4, 9, 2, -1, 7});
    int questions = 0;
    int keySmallerInPair = 0, keyLargerInPair = 0;
    for (const ArcSectorGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, so that the row of out-of-range values is judged by the
        // options as the generator holds them.
        const ArcSectorGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 25; ++seed) {
            // The option weights add at most 30, far less than the step of 104729 between seeds,
            // so the sixteen sets from the loops never share a seed.
            const unsigned used = seed * 104729 + unsigned(o.useRadians * 16 + o.provideText * 8 +
                                                           o.roundAnswers * 4 + o.findSectorArea * 2);
            vnSrand(used);
            SCOPED_TRACE(testing::Message()
                         << "seed " << used << " options " << o.questionType << ' ' << o.useRadians << ' '
                         << o.provideText << ' ' << o.roundAnswers << ' ' << o.findSectorArea);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            ++questions;
            EXPECT_EQ(q->getID()[0], 474);
            EXPECT_FALSE(q->containsIllegalExpression());
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));

            const MMathList questionText = q->getQuestion();
            const ShownSector shown = readSector(questionText, o.useRadians != 0);
            ASSERT_FALSE(std::isnan(shown.radius));
            ASSERT_FALSE(std::isnan(shown.degrees));
            EXPECT_TRUE(shown.radius >= 2 && shown.radius <= 20);
            const long degrees = std::lround(shown.degrees);
            // A radian label converted to degrees carries a small floating-point error, so the
            // angle must be close to a whole number before its divisibility by 15 is tested.
            EXPECT_NEAR(shown.degrees, double(degrees), 1e-6);
            EXPECT_EQ(degrees % 15, 0);
            EXPECT_NE(degrees, 180);
            if (!std::isnan(shown.drawnAngle)) {
                // The drawn angle is the smaller one between the two radii, so a sector of 270
                // degrees is compared as 360 - 270 = 90.
                EXPECT_NEAR(std::min(shown.degrees, 360 - shown.degrees), shown.drawnAngle, 0.01);
                EXPECT_FALSE(listShape(questionText)->labelsPoorlyPlaced(0, 0));
            }
            const double expected = o.findSectorArea
                                        ? M_PI * shown.radius * shown.radius * shown.degrees / 360
                                        : M_PI * shown.radius * shown.degrees / 180;
            const double value = o.roundAnswers ? firstNumber(listText(answer)) : valueAt(answer, 0);
            if (o.roundAnswers) {
                // Rounding to a tenth moves a value by at most 0.05; the 1e-9 covers
                // floating-point error at an exact half.
                EXPECT_NEAR(value, expected, 0.05 + 1e-9);
                // A rounded answer keeps its decimal point even when it is whole, as in 6.0.
                EXPECT_TRUE(QString(answer[0]->print()).contains('.'));
            } else {
                EXPECT_NEAR(value, expected, 1e-6);
            }
            // The unit is the last piece of the answer. The shown choices must all end in the same
            // one, or the unit alone would single out the answer.
            const QString unit = QString(answer[answer.count() - 1]->print());
            EXPECT_EQ(unit,
                      " " + shown.unit + (o.findSectorArea ? QString::fromUtf8("\xC2\xB2") : QString()));
            for (const MMathList& choice : shownChoices(*q, 5))
                EXPECT_EQ(QString(choice[choice.count() - 1]->print()), unit);

            // No shown choice lies a thousand times from every other, none reaches the whole circle, and the
            // answer is the smaller member of the one pair in the ratio of a forgotten factor no more often
            // than the larger (counted over the population below).
            std::vector<double> values;
            for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
                values.push_back(o.roundAnswers ? firstNumber(listText(choice)) : valueAt(choice, 0));
            for (size_t i = 0; i < values.size(); ++i) {
                // Holds the smallest ratio, larger over smaller, between this value and any other.
                // For 2, 4 and 5000 the last has 5000 / 4 = 1250 and fails. A lone value would
                // keep HUGE_VAL and fail as well.
                double nearest = HUGE_VAL;
                for (size_t k = 0; k < values.size(); ++k) {
                    if (k != i)
                        nearest = std::min(nearest, std::max(values[i] / values[k], values[k] / values[i]));
                }
                EXPECT_GT(values[i], 0);
                EXPECT_LE(nearest, 1000) << values[i];
                // The whole circle without its factor pi: r * r for the area, 2 * r for the arc.
                // The 0.05 below leaves room for rounding.
                const double circle = o.findSectorArea ? shown.radius * shown.radius : 2.0 * shown.radius;
                EXPECT_LT(values[i], M_PI * circle + 0.05) << values[i];
            }
            const size_t key = size_t(q->getAnswerIndex());
            for (const int factor : {2, 3, 4, 8}) {
                int pairs = 0;
                int smaller = 0, larger = 0;
                for (size_t i = 0; i < values.size(); ++i) {
                    for (size_t k = 0; k < values.size(); ++k) {
                        // Here k is the larger value, and it may miss the exact multiple by 2.5 %
                        // because choices can be rounded. For factor 2, 6.3 and 12.6 make a pair;
                        // 6.3 and 13 do not, as 0.4 exceeds 0.325.
                        if (values[k] > values[i] &&
                            std::fabs(values[k] - factor * values[i]) <= 0.025 * values[k]) {
                            ++pairs;
                            // Each pair found overwrites these two, so they mean something only
                            // when exactly one pair exists.
                            smaller = i == key ? 1 : 0;
                            larger = k == key ? 1 : 0;
                        }
                    }
                }
                // With several pairs the ratio points at no single choice, so such questions are
                // left out. A single pair without the answer adds 0 to both counters.
                if (pairs == 1) {
                    keySmallerInPair += smaller;
                    keyLargerInPair += larger;
                }
            }
        }
    }
    EXPECT_EQ(questions, int(sets.size()) * 25);
    const int inPair = keySmallerInPair + keyLargerInPair;
    // If the answer were equally likely to be either member, the difference over n pairs would
    // have a standard deviation of sqrt(n). The limit is four of those plus 2 for small counts, so
    // 100 pairs allow a difference of 42.
    EXPECT_LE(std::abs(keySmallerInPair - keyLargerInPair), 4 * std::sqrt(double(inPair)) + 2)
        << keySmallerInPair << " smaller, " << keyLargerInPair << " larger";
}

TEST(MArcSectorOptions, DefaultsPresetsAndForm)
{
    MSectorAreaGenerator preset;
    MArcSectorOptions dialog;
    dialog.setOptions(preset.m_options);
    // Radians must survive the clicks on other groups and go back to 0 with each preset button,
    // while the quantity of 6 must outlast the presets too.
    dialog.m_options.useRadians = 1;
    dialog.m_quantity = 6;
    dialog.openHeadless();
    for (const char* name : {"freeResponse", "IDC_DIAGRAM", "IDC_NOROUND", "IDC_SECTOR"})
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(name)->isChecked()) << name;
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    dialog.findChild<QRadioButton*>("IDC_TEXT")->click();
    // The option is read while the dialog is still open, so a click has to reach m_options at
    // once.
    EXPECT_EQ(dialog.m_options.provideText, 1);
    EXPECT_EQ(dialog.m_options.useRadians, 1);
    const struct
    {
        const char* name;
        // A member pointer lets one loop call the three handlers directly, without going through
        // the buttons.
        void (MArcSectorOptions::*click)();
        std::vector<int> expected;
    } rows[] = {
        {"easy", &MArcSectorOptions::onEasyClicked, {1, 0, 0, 1, 0}},
        {"medium", &MArcSectorOptions::onMediumClicked, {1, 0, 0, 0, 1}},
        {"hard", &MArcSectorOptions::onHardClicked, {1, 0, 0, 0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(arcSectorValues(dialog.m_options), row.expected);
        EXPECT_EQ(dialog.m_quantity, 6);
    }
    const QStringList nodes =
        vn::topicform::topRows + QStringList{"groupBox_Options", "groupBox_Provide",    "IDC_DIAGRAM",
                                             "IDC_TEXT",         "groupBox_Answer",     "IDC_NOROUND",
                                             "IDC_ROUNDED",      "groupBox_Complexity", "IDC_ARC",
                                             "IDC_SECTOR",       "directions"};
    // Eleven names are listed here, so the shared top rows must supply the other twelve.
    EXPECT_EQ(nodes.size(), 23);
    vn::topicform::expectForm<Ui_MArcSectorOptions>("MArcSectorOptions", "Arc Length and Sector Area", nodes,
                                                    [] { return new MArcSectorOptions; });
}

TEST(MArcSectorGenerator, WorkerCopyAndSampleSheets)
{
    MArcSectorGenerator set;
    set.m_options = ArcSectorGeneratorOptions{1, 0, 0, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MArcSectorGenerator> copy(static_cast<MArcSectorGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The dialog as it opens with these options, kept as a picture to look at.
    ASSERT_NE(set.getDialog(), nullptr);
    set.getDialog()->openHeadless();
    EXPECT_FALSE(saveDialogPicture(set.getDialog(), "MArcSectorOptions").isEmpty());
    // Equal question ids from the same number of seeds show that the copy took over the options
    // that shape a question.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));

    const ArcSectorGeneratorOptions sheets[] = {
        {0, 0, 0, 0, 0}, {1, 0, 0, 1, 1}, {0, 1, 1, 0, 1}, {1, 1, 0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        // The odd sheets come from the preset class, but the options assigned next replace its
        // default, so the last sheet asks for arc lengths all the same.
        auto* sheet = i % 2 ? new MSectorAreaGenerator : new MArcSectorGenerator;
        sheet->m_options = sheets[i];
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 7 + unsigned(i), 8, QStringLiteral("arc-sector-%1").arg(i))
                .isNull());
    }
}

// An exact multiple of pi whose numerator is the radius (a quarter circle of an odd radius) or the angle
// would be the one choice holding a number of the question: among multiple choices no choice, the answer
// included, holds one.
TEST(MArcSectorGenerator, NoChoiceRepeatsTheRadiusOrTheAngle)
{
    MArcSectorGenerator set;
    for (const int area : {0, 1}) {
        // The seeds depend on this base, so it is printed to let a failing draw be repeated.
        SCOPED_TRACE(testing::Message() << "area " << area << " base " << keyTrickSeedBase());
        // Answers stay exact here, because a rounded decimal has no numerator to compare.
        set.m_options = ArcSectorGeneratorOptions{1, 0, 0, 0, area};
        set.transferOptionsToDialog();
        int repeats = 0;
        for (unsigned seed = 1; seed <= 300; ++seed) {
            vnSrand(keyTrickSeed(seed, unsigned(area)));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const ShownSector shown = readSector(q->getQuestion(), false);
            ASSERT_FALSE(std::isnan(shown.radius));
            for (const MMathList& choice : shownChoices(*q, 5)) {
                // A lone pi over a denominator (every choice's) has the numerator 1.
                const QString text = listText(choice);
                // For "PI/3" firstNumber would return the denominator 3, so a text that starts
                // with PI is handled apart.
                const double numerator = text.startsWith(QLatin1String("PI")) ? 1 : firstNumber(text);
                // A radius of 7 with 90 degrees has the arc 7PI/2, whose 7 would count as a
                // repeat. A choice that matches the radius and the angle at once still adds only
                // 1.
                repeats += numerator == shown.radius || numerator == shown.degrees ? 1 : 0;
            }
        }
        EXPECT_EQ(repeats, 0);
    }
}
