/*
 * Tests the generator that draws a quadrilateral and asks for its name, or for all the names it
 * bears, along with the dialog that holds its options. Kinds run from 0 to 7 in the order
 * quadrilateral, kite, trapezoid, isosceles trapezoid, parallelogram, rhombus, rectangle, square,
 * and the id of a question carries its kind. The population test reads the vertices back from the
 * drawn figure and works out the kind from them, so that id, answer text and drawing must all
 * agree. Another test plays guessing tricks against the lists of names, and the rest cover the
 * archive, the form and sample sheets.
 */
#include "topics/quadrilaterals-areas/MIdentifyQuadrilateralsGenerator.h"
#include "topics/quadrilaterals-areas/MIdentifyQuadrilateralsOptions.h"
#include "VnUi_MIdentifyQuadrilateralsOptions.h"
#include "ui_MIdentifyQuadrilateralsOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/trigonometry/TrigTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

using namespace vn::trigtest;

namespace {

using IdentifyQuadrilateralsGeneratorOptions = MIdentifyQuadrilateralsGenerator::Options;

// The kind of a quadrilateral from its vertices alone: parallel and equal sides, right angles.
int kindOfVertices(const std::vector<MPoint>& p)
{
    // The vector from vertex i to the next one. Indices wrap round, so side 3 runs from the last
    // vertex back to the first.
    const auto side = [&](int i) {
        const MPoint a = p[size_t(i % 4)], b = p[size_t((i + 1) % 4)];
        return MPoint(b.x - a.x, b.y - a.y);
    };
    const auto length = [&](int i) { return std::hypot(side(i).x, side(i).y); };
    // The cross product is held against the product of the lengths, so the limit is on the sine of
    // the angle between the sides and does not depend on the size of the figure.
    const auto parallel = [&](int i, int j) {
        const MPoint u = side(i), v = side(j);
        return std::fabs(u.x * v.y - u.y * v.x) < 1e-6 * length(i) * length(j);
    };
    const auto equal = [&](int i, int j) { return std::fabs(length(i) - length(j)) < 1e-6 * length(i); };
    const bool pairA = parallel(0, 2), pairB = parallel(1, 3);
    // One corner is enough, because the result is read only when both pairs of sides are parallel,
    // and a parallelogram with one right angle has four.
    const bool rightAngle = std::fabs(side(0).x * side(1).x + side(0).y * side(1).y) < 1e-6 * length(0) * length(1);
    // The narrowest kinds are settled first. Comparing two neighbouring sides is enough here,
    // since opposite sides of a parallelogram are equal. Vertices (0,0), (4,0), (4,3), (0,3) have
    // both pairs parallel, a right angle and sides of 4 and 3, which gives 6, a rectangle.
    if (pairA && pairB) {
        const bool rhombus = equal(0, 1);
        if (rightAngle)
            return rhombus ? 7 : 6;
        return rhombus ? 5 : 4;
    }
    if (pairA || pairB) {
        // The legs are the pair that is not parallel: sides 1 and 3 when sides 0 and 2 are the
        // bases, otherwise 0 and 2. For (0,0), (6,0), (4,2), (2,2) the legs are (-2,2) and
        // (-2,-2), equal in length, so the result is 3.
        const int leg = pairA ? 1 : 0;
        return equal(leg, leg + 2) ? 3 : 2;
    }
    // A kite has two pairs of equal neighbouring sides, and which sides pair up depends on the
    // vertex the list starts from, so both pairings are tried. A rhombus would match too, but it
    // has already returned above.
    if ((equal(0, 1) && equal(2, 3)) || (equal(1, 2) && equal(3, 0)))
        return 1;
    return 0;
}

// Takes the start point of each of the first four line segments found. This relies on the sides
// coming first and in order round the figure, each starting at its own corner; later segments are
// ignored. A shape with fewer segments gives a shorter list, so the caller must check the size
// before it uses kindOfVertices().
std::vector<MPoint> quadrilateralVertices(const MShape& shape)
{
    std::vector<MPoint> p;
    for (MLineSegment* s : shape.findElementsByType<MLineSegment>()) {
        if (p.size() < 4)
            p.push_back(s->getBasicShape()->m_p1);
    }
    return p;
}

} // namespace

TEST(MIdentifyQuadrilateralsGenerator, ArchiveNamesAndDamagedValues)
{
    MIdentifyQuadrilateralsGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 52).toHex(),
              "01000000000000000100000001000000010000000100000001000000010000000100000001000000000000000000000001000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 12));
    EXPECT_NE(globalObjectMapLookup("MIdentifyQuadrilateralsGenerator"), nullptr);
    // nameAllNames() is called directly here, without generate(), so the live options are set
    // first.
    set.m_live = set.live();
    // With 100 as the second argument the list is complete and runs from the widest name to the
    // narrowest. A square is no trapezoid in these lists, nor is a kite named.
    EXPECT_EQ(QString(set.nameAllNames(7, 100)), "quadrilateral, parallelogram, rhombus, rectangle, square");
    EXPECT_EQ(QString(set.nameAllNames(3, 100)), "quadrilateral, trapezoid, isosceles trapezoid");
    // A kind past 7 yields a marker text instead of a name.
    EXPECT_EQ(QString(MIdentifyQuadrilateralsGenerator::nameQuadrilateral(9)), "Error 222221");
    // A partial list holds only the kind's own names, in their order.
    for (unsigned seed = 1; seed <= 50; ++seed) {
        vnSrand(seed);
        const QString partial = QString(set.nameAllNames(7, 50));
        EXPECT_FALSE(partial.isEmpty());
        // The search for "trapezoid" also catches "isosceles trapezoid", so two tests cover the
        // three names a square must not be given.
        EXPECT_FALSE(partial.contains("kite") || partial.contains("trapezoid"));
    }

    // All eight shape flags are off, which must turn the plain quadrilateral on. The other values
    // go to the nearer end of their range: 3, 5 and 2 become 1, and -5 becomes 0.
    set.m_options = IdentifyQuadrilateralsGeneratorOptions{3, 0, 0, 0, 0, 0, 0, 0, 0, 5, -5, 2};
    set.transferOptionsToDialog();
    const IdentifyQuadrilateralsGeneratorOptions o = set.live();
    EXPECT_EQ(std::vector<int>({o.questionType, o.useQuadrilateral, o.allNamesFlag, o.givenMeasuresFlag,
                                o.allowRotation}),
              std::vector<int>({1, 1, 1, 0, 1}));
}

TEST(MIdentifyQuadrilateralsGenerator, Population)
{
    MIdentifyQuadrilateralsGenerator set;
    // The last row allows no shape at all and so must behave as if the plain quadrilateral were
    // chosen.
    const IdentifyQuadrilateralsGeneratorOptions sets[] = {{0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                            {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0},
                            {1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1}, {1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1},
                            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    for (const IdentifyQuadrilateralsGeneratorOptions& stored : sets) {
        set.m_options = stored;
        set.transferOptionsToDialog();
        const IdentifyQuadrilateralsGeneratorOptions o = set.live();
        // Laid out in the order of the kinds, so that flags[kind] tells whether the options
        // allowed the kind that was drawn.
        const int flags[] = {o.useQuadrilateral, o.useKite,   o.useTrapezoid, o.useIsoscelesTrapezoid,
                             o.useParallelogram, o.useRhombus, o.useRectangle, o.useSquare};
        for (unsigned seed = 1; seed <= 50; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " all names " << o.allNamesFlag << " measures "
                                            << o.givenMeasuresFlag);
            vnSrand(seed * 7 + 1);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            ASSERT_EQ(id[0], 461);
            const int kind = id[1];
            // This one must stop the test on failure, because kind is used as an index straight
            // after it.
            ASSERT_TRUE(kind >= 0 && kind <= 7);
            EXPECT_TRUE(flags[kind]);
            EXPECT_TRUE(id[3] <= id[4] && id[4] <= id[5]);
            MMathList answer;
            q->getAnswer(answer);
            // The expected text is built from the kind in the id: for kind 3 it is "quadrilateral,
            // trapezoid, isosceles trapezoid" when all names are asked, otherwise the single name.
            EXPECT_EQ(listText(answer), QString(o.allNamesFlag ? set.nameAllNames(kind, 100)
                                                               : MIdentifyQuadrilateralsGenerator::nameQuadrilateral(kind)));
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_TRUE(QString(q->m_directions).endsWith("figure: "));
            const MMathList shownQuestion = q->getQuestion();
            MShape* figure = questionFigure(shownQuestion);
            ASSERT_NE(figure, nullptr);
            EXPECT_TRUE(figureWellPlaced(*figure));
            const std::vector<MPoint> p = quadrilateralVertices(*figure);
            ASSERT_EQ(p.size(), 4u);
            // The drawing itself must be of the kind claimed and of no narrower one. A plain
            // quadrilateral that happened to come out with two parallel sides would read as 2 and
            // fail. Turning the figure changes nothing, as only lengths and the angles between
            // sides are compared.
            EXPECT_EQ(kindOfVertices(p), kind);
        }
    }
}

TEST(MIdentifyQuadrilateralsGenerator, NameListsTellNotTheKeyByTheirLength)
{
    // All names asked, of every kind: a wrong list is another kind's full list, so the fewest or the most
    // names is the key no more often than a blind pick.
    MIdentifyQuadrilateralsGenerator set;
    set.m_options = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1};
    set.transferOptionsToDialog();
    // The full lists of all eight kinds, against which the third trick below holds the choices.
    std::set<QString> lists;
    for (int kind = 0; kind < 8; ++kind)
        lists.insert(QString(set.nameAllNames(kind, 100)));
    // Names are separated by commas, so a text with two commas holds three names.
    const auto names = [](const QString& text) { return int(text.count(QLatin1Char(',')) + 1); };
    // Builds a trick that picks the choice standing alone with the fewest or the most names, or
    // gives -1 when several share that count. Counts of 3, 3, 4, 5 give no pick for the fewest and
    // index 3 for the most. The parameter fewest is captured by value because the returned lambda
    // outlives this call, while names lives until the end of the test.
    const auto alone = [&](bool fewest) {
        return [&names, fewest](const KeyTrickChoices& read, const MExpQuestion&) {
            std::vector<int> counts;
            for (const QString& text : read.texts)
                counts.push_back(names(text));
            const int edge = fewest ? *std::min_element(counts.begin(), counts.end())
                                    : *std::max_element(counts.begin(), counts.end());
            return std::count(counts.begin(), counts.end(), edge) == 1
                       ? int(std::find(counts.begin(), counts.end(), edge) - counts.begin())
                       : -1;
        };
    };
    // Picks the first choice that is not the full list of some kind, or -1 when there is none.
    const KeyTrick notAKindsList = [&lists](const KeyTrickChoices& read, const MExpQuestion&) {
        for (size_t i = 0; i < read.texts.size(); ++i) {
            if (!lists.count(read.texts[i]))
                return int(i);
        }
        return -1;
    };
    // The tallies come back in the order of the tricks: fewest names, most names, then a list that
    // belongs to no kind.
    const std::vector<KeyTrickTally> tallies = playKeyTricks(set, 400, 461, {alone(true), alone(false), notAKindsList});
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t == 0 ? "fewest names" : "most names");
        // A trick that seldom finds a lone extreme would pass the next check on too few picks to
        // mean anything.
        EXPECT_GT(tallies[size_t(t)].picks, 100);
        EXPECT_FALSE(keyTrickBeatsChance(tallies[size_t(t)])) << keyTrickReport(tallies[size_t(t)]);
    }
    // No pick at all means that every wrong choice was the full list of a real kind.
    EXPECT_EQ(tallies[2].picks, 0) << "a list that is no kind's";
}

TEST(MIdentifyQuadrilateralsOptions, RulesPresetsAndForms)
{
    MIdentifyQuadrilateralsGenerator set;
    MIdentifyQuadrilateralsOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    dialog.m_quantity = 6;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* form = dialog.form();
    for (auto* box : {form->IDC_CHECK1, form->IDC_CHECK2, form->IDC_CHECK3, form->IDC_CHECK4, form->IDC_CHECK5,
                      form->IDC_CHECK6, form->IDC_CHECK7, form->IDC_CHECK8})
        box->setChecked(false);
    // With every shape box cleared, the dialog must tick the first one again, in the form and in
    // m_options alike, so that there is always a shape to draw.
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_CHECK1->isChecked());
    EXPECT_EQ(dialog.m_options.useQuadrilateral, 1);

    form->multipleChoice->setChecked(true);
    const struct
    {
        const char* name;
        void (MIdentifyQuadrilateralsOptions::*click)();
        IdentifyQuadrilateralsGeneratorOptions expected;
    } presets[] = {{"easy", &MIdentifyQuadrilateralsOptions::onEasyClicked, {1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
                   {"medium", &MIdentifyQuadrilateralsOptions::onMediumClicked, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}},
                   {"hard", &MIdentifyQuadrilateralsOptions::onHardClicked, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}};
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const IdentifyQuadrilateralsGeneratorOptions& o = dialog.m_options;
        const IdentifyQuadrilateralsGeneratorOptions& e = row.expected;
        // All twelve fields are gathered into vectors, so that one comparison covers them and a
        // failure prints both rows whole.
        EXPECT_EQ(std::vector<int>({o.questionType, o.useQuadrilateral, o.useKite, o.useTrapezoid,
                                    o.useIsoscelesTrapezoid, o.useParallelogram, o.useRhombus, o.useRectangle,
                                    o.useSquare, o.allNamesFlag, o.givenMeasuresFlag, o.allowRotation}),
                  std::vector<int>({e.questionType, e.useQuadrilateral, e.useKite, e.useTrapezoid,
                                    e.useIsoscelesTrapezoid, e.useParallelogram, e.useRhombus, e.useRectangle,
                                    e.useSquare, e.allNamesFlag, e.givenMeasuresFlag, e.allowRotation}));
        EXPECT_EQ(dialog.m_quantity, 6);
    }
    const QStringList nodes =
        vn::topicform::topRows +
        QStringList{"groupBox_Options", "IDC_CHECK1", "IDC_CHECK2", "IDC_CHECK3", "IDC_CHECK4", "IDC_CHECK5",
                    "IDC_CHECK6", "IDC_CHECK7", "IDC_CHECK8", "label", "line", "IDC_MARKINGS", "IDC_MEASURES",
                    "line_2", "IDC_ROTATIONS", "groupBox_Complexity", "IDC_RADIO1", "IDC_RADIO2", "directions"};
    vn::topicform::expectForm<Ui_MIdentifyQuadrilateralsOptions>("MIdentifyQuadrilateralsOptions",
                                                                 "Identifying Quadrilaterals", nodes,
                                                                 [] { return new MIdentifyQuadrilateralsOptions; });
}

TEST(MIdentifyQuadrilateralsGenerator, WorkerCopyAndSampleSheets)
{
    MIdentifyQuadrilateralsGenerator set;
    std::unique_ptr<MIdentifyQuadrilateralsGenerator> copy(
        static_cast<MIdentifyQuadrilateralsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));
    // Given measures and all names are switched together, so the two sheets show the plainest and
    // the fullest of these settings, both as multiple choice.
    for (int measures = 0; measures <= 1; ++measures) {
        auto* sheet = new MIdentifyQuadrilateralsGenerator;
        sheet->m_options.givenMeasuresFlag = measures;
        sheet->m_options.allNamesFlag = measures;
        sheet->m_options.questionType = 1;
        sheet->transferOptionsToDialog();
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 71u + unsigned(measures), 8,
                                            QStringLiteral("identify-quadrilaterals-%1").arg(measures))
                         .isNull());
    }
}
