/*
 * Checks the generator of triangle centroid questions and its options dialog against the
 * mathematics instead of stored questions. The tests that judge questions write m_options, push
 * them with transferOptionsToDialog, seed with vnSrand and then call generate, so a failing seed
 * can be run again. Population reads the vertices back from what the question shows, ordered pairs
 * or a triangle on a graph, and works out the centroid afresh. Wrong choices are judged by their
 * distance from the answer and by whether the answer stands out without the mathematics. Other
 * tests cover archiving, copying, sample sheets and the dialog's presets.
 */
#include "topics/triangle-centres/MTriangleCentroidGenerator.h"
#include "topics/triangle-centres/MTriangleCentroidOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "problemkit/MStatements.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

namespace {

using TriangleCentroidGeneratorOptions = MTriangleCentroidGenerator::Options;

// Reads an expression as a double. The result starts as NaN, so if asDecimal leaves it unset, the
// wholeness and EXPECT_NEAR checks fail instead of passing on a stray number.
double centroidValueOf(const MExpression& e)
{
    double out = NAN;
    e.asDecimal(out, 0, 0);
    return out;
}

// True within 1e-9 of a whole number of either sign, which absorbs rounding error. A coordinate of
// 7/3 lies 1/3 away from 2 and fails; NaN fails too, because its comparison is false.
bool isWhole(double v)
{
    return std::fabs(v - std::round(v)) < 1e-9;
}

} // namespace

TEST(MTriangleCentroidGenerator, ArchiveBytesVersionsAndRecord)
{
    MTriangleCentroidGenerator set;
    // Pins the bytes written for a new generator, so a change to a default, to the field order or
    // to a field's width shows up here.
    EXPECT_EQ(trailingArchiveBytes(set, 24).toHex(), "010000000000000003000000010000000000000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 5));
    // The record is found by name alone, so the cast below is what proves that the name leads to
    // this class.
    CRuntimeClass* record = globalObjectMapLookup("MTriangleCentroidGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MTriangleCentroidGenerator*>(made.get()), nullptr);

    // Damaged values come back in range; a size index outside the table keeps its meaning.
    set.m_options = TriangleCentroidGeneratorOptions{3, 11, 4, -2, 6};
    // Saving and loading must bring the flags into 0 to 1: 3, 4 and 6 become 1, and -2 becomes 0.
    // Index 11 lies past the ten table entries and must read as a range of 13.
    const std::unique_ptr<MTriangleCentroidGenerator> copy = reloadedCopy(set);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_options.questionType, 1);
    EXPECT_EQ(copy->m_options.easyVertices, 1);
    EXPECT_EQ(copy->m_options.integerCentroid, 0);
    EXPECT_EQ(copy->m_options.complexity, 1);
    EXPECT_EQ(copy->getRange(), 13);
    EXPECT_EQ(rangesBySizeIndex(set, &TriangleCentroidGeneratorOptions::numberSize),
              rangeTableWithOutside({6, 8, 10, 12, 14, 16, 20, 50, 100, 1000}));
}

TEST(MTriangleCentroidGenerator, RotationsOfThree)
{
    int a = 1, b = 2, c = 3;
    // A left turn moves 1, 2, 3 to 2, 3, 1. The first right turn below undoes it and the second
    // goes on to 3, 1, 2, so both directions are told apart.
    rotateLeft(a, b, c);
    EXPECT_EQ(a * 100 + b * 10 + c, 231);
    rotateRight(a, b, c);
    rotateRight(a, b, c);
    EXPECT_EQ(a * 100 + b * 10 + c, 312);
}

TEST(MTriangleCentroidGenerator, Population)
{
    MTriangleCentroidGenerator set;
    const TriangleCentroidGeneratorOptions sets[] = {
        {0, 3, 1, 0, 0}, {1, 3, 1, 1, 0}, {1, 3, 0, 0, 0}, {0, 1, 0, 1, 0}, {1, 0, 1, 0, 1},
        {1, 3, 0, 1, 1}, {0, 6, 0, 0, 1}, {1, 9, 0, 0, 1}, {1, 9, 1, 1, 1}, {1, -5, 7, 7, 7}};
    for (const TriangleCentroidGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer, so that the branches below follow the options the
        // generator then holds. This matters for the last row, whose values are out of range.
        const TriangleCentroidGeneratorOptions o = set.m_options;
        // Counts vertices, not questions, over all the seeds of one option row.
        int atOrigin = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // Size and kind shift the seed, so rows that differ in them draw from other seeds. The
            // unsigned casts make a negative size wrap round, which is well defined.
            vnSrand(seed * 11 + unsigned(o.numberSize) + 50 * unsigned(o.complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " size " << o.numberSize << " easy " << o.easyVertices
                         << " integer " << o.integerCentroid << " kind " << o.complexity);
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getID()[0], 402);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(q->m_directions, CString("Find the centroid of the triangle: "));
            const MMathList shown = q->getQuestion();
            double xs[3];
            double ys[3];
            if (o.complexity == 1) {
                ASSERT_EQ(shown.count(), 6);
                for (int i = 0; i < 3; ++i) {
                    // The six entries alternate, with the vertices at indices 1, 3 and 5.
                    const MOrderedPair* p = orderedPairAt(shown, 2 * i + 1);
                    ASSERT_NE(p, nullptr);
                    xs[i] = centroidValueOf(p->m_x);
                    ys[i] = centroidValueOf(p->m_y);
                }
            } else {
                // The graph's triangle, read back in grid units.
                MShape* figure = listShape(shown);
                ASSERT_NE(figure, nullptr);
                auto* graph = dynamic_cast<MRidorevaGraph*>(figure->getElement(0));
                ASSERT_NE(graph, nullptr);
                MTriangle* drawn = nullptr;
                // Stops at the first triangle among the graph's elements; any other element casts
                // to null and is passed over.
                for (int i = 0; i < graph->count() && !drawn; ++i)
                    drawn = dynamic_cast<MTriangle*>(graph->getElement(i));
                ASSERT_NE(drawn, nullptr);
                for (int i = 0; i < 3; ++i) {
                    // getPoint counts its corners from 1, while the arrays here count from 0.
                    MPoint p = drawn->getPoint(i + 1);
                    const MPoint grid = graph->convertToGraphCoordinates(p);
                    // Converting from drawing to grid units leaves floating-point noise. Rounding
                    // to six decimals removes it, so that the exact comparisons with 0 below can
                    // find vertices on an axis.
                    xs[i] = std::round(grid.x * 1e6) / 1e6;
                    ys[i] = std::round(grid.y * 1e6) / 1e6;
                }
            }
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(isWhole(xs[i]) && isWhole(ys[i]));
                if (xs[i] == 0 && ys[i] == 0)
                    ++atOrigin;
            }
            // Each question with easy vertices needs a vertex on an axis. The origin is only asked
            // for over the whole row, after the seed loop.
            if (o.easyVertices) {
                int onAxes = 0;
                for (int i = 0; i < 3; ++i)
                    onAxes += xs[i] == 0 || ys[i] == 0;
                EXPECT_GE(onAxes, 1);
            }
            MMathList answer;
            q->getAnswer(answer);
            const MOrderedPair* centroid = orderedPairAt(answer, 0);
            ASSERT_NE(centroid, nullptr);
            const double cx = centroidValueOf(centroid->m_x);
            const double cy = centroidValueOf(centroid->m_y);
            // The centroid is the mean of the vertices: (0, 0), (3, 0) and (2, 4) give (5/3, 4/3).
            EXPECT_NEAR(cx, (xs[0] + xs[1] + xs[2]) / 3, 1e-9);
            EXPECT_NEAR(cy, (ys[0] + ys[1] + ys[2]) / 3, 1e-9);
            if (o.integerCentroid) {
                EXPECT_TRUE(isWhole(cx) && isWhole(cy));
            }
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            for (size_t i = 0; i < choices.size(); ++i) {
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
                const MOrderedPair* p = orderedPairAt(choices[i], 0);
                ASSERT_NE(p, nullptr);
                const double dx = centroidValueOf(p->m_x) - cx;
                const double dy = centroidValueOf(p->m_y) - cy;
                // The answer is one of the five shown choices and lies at distance 0 from itself,
                // so the checks on wrong choices must pass over it.
                if (choices[i] == answer)
                    continue;
                EXPECT_FALSE(dx == 0 && dy == 0);
                // A whole centroid has a whole neighbour among the moves in thirds.
                const bool lattice =
                    o.integerCentroid || (isWhole(cx) && isWhole(cy) && isWhole(dx) && isWhole(dy));
                // The step and the limit depend on the case. Around (5/3, 2) a wrong choice of
                // (7/3, 2) is 2/3 away, two steps of a third and just allowed. Around a whole
                // centroid such as (2, 3), the whole point (3, 3) is one step of 1.
                const double unit = lattice ? 1 : 1.0 / 3;
                const double most = lattice ? 1 : 2.0 / 3;
                // Or a point moved by the factor the whole centroid's coordinates share, sharing it alike.
                const long shared = o.integerCentroid ? std::gcd(std::lround(cx), std::lround(cy)) : 0;
                // With the answer (2, 4) the shared factor is 2. The wrong point (2, 6) is 2 away,
                // beyond the usual 1, and passes because its coordinates also have 2 as their
                // greatest common divisor. (4, 4) would fail, since its divisor is 4. A centroid
                // at the origin gives 0 and never comes here.
                if (shared >= 2 && std::max(std::fabs(dx), std::fabs(dy)) > most) {
                    EXPECT_EQ(std::max(std::fabs(dx), std::fabs(dy)), double(shared));
                    EXPECT_EQ(std::lround(dx) % shared, 0);
                    EXPECT_EQ(std::lround(dy) % shared, 0);
                    EXPECT_EQ(std::gcd(std::lround(cx + dx), std::lround(cy + dy)), shared);
                    continue;
                }
                EXPECT_LE(std::fabs(dx), most + 1e-9);
                EXPECT_LE(std::fabs(dy), most + 1e-9);
                // The offset must be a whole number of steps, so a point within the limit but off
                // the grid of thirds, or of whole numbers, still fails.
                EXPECT_NEAR(dx / unit, std::round(dx / unit), 1e-9);
                EXPECT_NEAR(dy / unit, std::round(dy / unit), 1e-9);
            }
        }
        if (o.easyVertices) {
            EXPECT_GT(atOrigin, 10);
        }
    }
}

// Wrong choices move the centroid by thirds; a whole centroid would then be the one whole point, which a
// reader picks without the mathematics: a whole wrong choice stands beside it.
TEST(MTriangleCentroidGenerator, AWholeCentroidIsNotTheOneWholeChoice)
{
    MTriangleCentroidGenerator set;
    for (const TriangleCentroidGeneratorOptions& options :
         {TriangleCentroidGeneratorOptions{1, 3, 0, 0, 1}, TriangleCentroidGeneratorOptions{1, 3, 1, 0, 0}}) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Whole centroids are not asked for in either option row, so they turn up by chance and
        // have to be counted.
        int wholeAnswers = 0;
        for (unsigned seed = 1; seed <= 150; ++seed) {
            vnSrand(seed * 13 + unsigned(options.complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, q->getNumChoices());
            bool answerWhole = false;
            int wrongWhole = 0;
            for (int i = 0; i < int(choices.size()); ++i) {
                const MOrderedPair* p = orderedPairAt(choices[size_t(i)], 0);
                ASSERT_NE(p, nullptr);
                const bool wholePoint = isWhole(centroidValueOf(p->m_x)) && isWhole(centroidValueOf(p->m_y));
                // Relies on shownChoices listing the choices in the order that getAnswerIndex
                // counts them.
                if (i == q->getAnswerIndex())
                    answerWhole = wholePoint;
                else
                    wrongWhole += wholePoint ? 1 : 0;
            }
            wholeAnswers += answerWhole ? 1 : 0;
            // Binds only when the answer is whole; an answer in thirds passes whatever the wrong
            // choices are.
            EXPECT_TRUE(!answerWhole || wrongWhole > 0) << "seed " << seed << " kind " << options.complexity;
        }
        // Without this floor the check above could pass with no whole answer ever drawn.
        EXPECT_GT(wholeAnswers, 5) << "kind " << options.complexity;
    }
}

// A whole centroid whose coordinates share a factor ((2, 4), (0, 6)) among lattice neighbours that share
// none would be the one point whose coordinates a shown number divides: a wrong point shares the same.
TEST(MTriangleCentroidGenerator, AWholeCentroidSharingAFactorIsNotTheOnePointSharingIt)
{
    MTriangleCentroidGenerator set;
    for (const int kind : {0, 1}) {
        // Whole centroids are switched on, so rounding the choices to long below loses nothing.
        // The loop covers both kinds of question.
        set.m_options = TriangleCentroidGeneratorOptions{1, 0, 1, 1, kind};
        set.transferOptionsToDialog();
        int sharing = 0;
        for (unsigned seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " seed " << seed);
            vnSrand(seed * 29 + unsigned(kind));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, q->getNumChoices());
            std::vector<long> factors;
            for (const MMathList& choice : choices) {
                const MOrderedPair* p = orderedPairAt(choice, 0);
                ASSERT_NE(p, nullptr);
                factors.push_back(
                    std::gcd(std::lround(centroidValueOf(p->m_x)), std::lround(centroidValueOf(p->m_y))));
            }
            // A divisor of 1 gives nothing away, and the origin's divisor is 0; both are skipped.
            const long shared = factors[size_t(q->getAnswerIndex())];
            if (shared < 2)
                continue;
            ++sharing;
            // The answer counts itself once, so 2 means at least one wrong point with the same
            // divisor. For the answer (2, 4), the choices (1, 4) and (2, 5) have divisor 1 and
            // only a point such as (2, 2) satisfies this.
            EXPECT_GE(std::count(factors.begin(), factors.end(), shared), 2) << "factor " << shared;
        }
        EXPECT_GT(sharing, 10) << "kind " << kind;
    }
}

TEST(MTriangleCentroidOptions, SliderOnlyForGivenVertices)
{
    MTriangleCentroidGenerator set;
    MTriangleCentroidOptions& dialog = *set.getDialog();
    dialog.m_quantity = 8;
    // The options go in before the dialog is opened, and the checks that follow expect the widgets
    // to show them at once.
    dialog.setOptions({1, 3, 1, 0, 0});
    dialog.openHeadless();
    auto* label = dialog.findChild<QLabel*>("rangeLabel");
    auto* slider = dialog.findChild<QSlider*>("numRange");
    auto* easy = dialog.findChild<QCheckBox*>("IDC_EASYVERTICES");
    auto* integer = dialog.findChild<QCheckBox*>("IDC_INTEGER");
    ASSERT_TRUE(label && slider && easy && integer);
    // Index 3 of the size table stands for 12; the label shows the range, not the index.
    EXPECT_EQ(label->text(), "12");
    EXPECT_TRUE(easy->isChecked());
    EXPECT_FALSE(integer->isChecked());
    // The size slider belongs to questions with given vertices, complexity 1. For the graph it
    // must be off together with its label.
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    dialog.findChild<QRadioButton*>("IDC_CENTROIDCOORDINATES")->click();
    EXPECT_EQ(dialog.m_options.complexity, 1);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    // The rows run in order on one dialog. Medium therefore has to clear the two flags that easy
    // set, and hard has to turn the slider on again after medium left it off.
    const struct
    {
        const char* name;
        void (MTriangleCentroidOptions::*click)();
        TriangleCentroidGeneratorOptions expected;
        const char* label;
    } rows[] = {
        {"easy", &MTriangleCentroidOptions::onEasyClicked, {1, 1, 1, 1, 0}, "8"},
        {"medium", &MTriangleCentroidOptions::onMediumClicked, {1, 3, 0, 0, 0}, "12"},
        {"hard", &MTriangleCentroidOptions::onHardClicked, {1, 6, 0, 0, 1}, "20"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const TriangleCentroidGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.numberSize, row.expected.numberSize);
        EXPECT_EQ(o.easyVertices, row.expected.easyVertices);
        EXPECT_EQ(o.integerCentroid, row.expected.integerCentroid);
        EXPECT_EQ(o.complexity, row.expected.complexity);
        EXPECT_EQ(label->text(), row.label);
        EXPECT_EQ(slider->isEnabled(), row.expected.complexity == 1);
        // The presets must leave alone the quantity set before the dialog was opened.
        EXPECT_EQ(dialog.m_quantity, 8);
    }
    EXPECT_EQ(dialog.windowTitle(), "Centroid of a Triangle");
    EXPECT_TRUE(dialog.grab().save(artefactPath("centroid-options.png")));
    // The other checks find controls by these names, and findChild gives null for a name that has
    // changed.
    for (const char* name :
         {"groupBox_Options", "label_8", "rangeLabel", "numRange", "IDC_EASYVERTICES", "IDC_INTEGER",
          "groupBox_Complexity", "IDC_CENTROID", "IDC_CENTROIDCOORDINATES", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
}

TEST(MTriangleCentroidGenerator, WorkerCopyAndSampleSheets)
{
    MTriangleCentroidGenerator set;
    set.m_options = TriangleCentroidGeneratorOptions{1, 3, 0, 0, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MTriangleCentroidGenerator> copy(
        static_cast<MTriangleCentroidGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The same seeds must give the same question ids from both objects, which fails if the copy
    // loses an option that affects the questions.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int complexity = 0; complexity <= 1; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* sheet = new MTriangleCentroidGenerator;
            // Easy vertices are used for the graph sheets only. The image name takes the
            // complexity and, when shown is 1, a suffix, as in triangle-centroid-0-key.
            sheet->m_options = TriangleCentroidGeneratorOptions{1, 3, complexity == 0 ? 1 : 0, 0, complexity};
            sheet->setType(8);
            EXPECT_FALSE(
                renderTopicSampleSheet(
                    sheet, shown, 5, 6,
                    QStringLiteral("triangle-centroid-%1%2").arg(complexity).arg(shown ? "-key" : ""))
                    .isNull());
        }
    }
}
