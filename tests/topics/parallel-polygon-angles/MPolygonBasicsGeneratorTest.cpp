/*
 * Tests the generator of multiple-choice questions on naming polygons, telling convex from concave
 * and regular from not regular, and finding their angles, along with its preset subclasses and
 * options dialog. The question tests write m_options, call transferOptionsToDialog() so that the
 * dialog's rules settle the values, seed with vnSrand(), call generate() and read back the
 * question, answer and choices. Answers are checked against the side count and against the drawn
 * figure, which the helpers at the top measure again from its sides. Other tests count over many
 * seeds, so that neither the answer's rank nor its format gives it away.
 */
#include "topics/parallel-polygon-angles/MPolygonBasicsGenerator.h"
#include "topics/parallel-polygon-angles/MPolygonBasicsOptions.h"
#include "topics/parallel-polygon-angles/MPolygonBasicsPresets.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "problemkit/ShownChoicesTestSupport.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace {

using PolygonBasicsGeneratorOptions = MPolygonBasicsGenerator::Options;

// The drawn polygon's vertices, in side order.
std::vector<MPoint> drawnVertices(const MShape& shape)
{
    // The first end of each side is taken as a vertex, which holds as long as each side starts
    // where the one before it ends. One more MLineSegment in the figure would add a point, so
    // Population compares the count with m_sideCount before it relies on the list.
    std::vector<MPoint> points;
    for (MLineSegment* side : shape.findElementsByType<MLineSegment>())
        points.push_back(side->getBasicShape()->m_p1);
    return points;
}

// Convex when every turn has the same sense; regular when all sides and all turns are equal.
void classify(const std::vector<MPoint>& p, bool& convex, bool& regular)
{
    // An empty list skips the loop and comes out as both convex and regular, so the number of
    // points has to be checked before calling.
    const size_t n = p.size();
    int positive = 0;
    int negative = 0;
    double minSide = 1e18, maxSide = 0, minTurn = 1e18, maxTurn = -1e18;
    for (size_t i = 0; i < n; ++i) {
        const MPoint& a = p[i];
        const MPoint& b = p[(i + 1) % n];
        const MPoint& c = p[(i + 2) % n];
        // The sign of the cross product is the sense of the turn at b. For the square (0,0),
        // (1,0), (1,1), (0,1) the first turn gives 1 * 1 - 0 * 0 = 1. Three points in line give 0,
        // which is counted with the negative turns.
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        (cross > 0 ? positive : negative)++;
        const double side = std::hypot(b.x - a.x, b.y - a.y);
        minSide = std::min(minSide, side);
        maxSide = std::max(maxSide, side);
        // atan2 of the cross and dot products is the signed turn in radians, pi/2 at each corner
        // of that square. The cross product alone would not do for comparing corners, as it also
        // grows with the side lengths.
        const double turn = std::atan2(cross, (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y));
        minTurn = std::min(minTurn, turn);
        maxTurn = std::max(maxTurn, turn);
    }
    convex = positive == 0 || negative == 0;
    // Sides are compared relative to the longest one, so the scale of the drawing does not matter.
    // Both tests are needed: a rhombus has equal sides but unequal turns, a rectangle equal turns
    // but unequal sides.
    regular = convex && maxSide - minSide < 1e-6 * maxSide && maxTurn - minTurn < 1e-6;
}

double numberIn(const MMathList& list)
{
    QString text = listText(list);
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::nan("");
}

} // namespace

TEST(MPolygonBasicsGenerator, ArchiveBytesPresetsAndVersions)
{
    MPolygonBasicsGenerator set;
    // The 28 bytes are seven little-endian ints: version 1, question type 0, given 0, three flags
    // at 1 and kind 3. A change in the order or number of the stored options shows up here.
    EXPECT_EQ(trailingArchiveBytes(set, 28).toHex(),
              "01000000000000000000000001000000010000000100000003000000");
    // Kind 3 has no row, being what the base class itself starts with.
    const struct
    {
        const char* name;
        int kind;
    } presets[] = {{"MIdentifyPolygonsGenerator", 0},
                   {"MConcaveConvexGenerator", 1},
                   {"MRegularPolygonsGenerator", 2},
                   {"MExteriorAngleGenerator", 4},
                   {"MInteriorAngleSumGenerator", 5}};
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.name);
        CRuntimeClass* record = globalObjectMapLookup(preset.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), "MPolygonBasicsGenerator");
        std::unique_ptr<CObject> made(record->Create());
        auto* made_set = dynamic_cast<MPolygonBasicsGenerator*>(made.get());
        ASSERT_NE(made_set, nullptr);
        EXPECT_EQ(made_set->m_options.complexity, preset.kind);
        // The copy has to come back as the preset's own class: one made as the plain base class
        // would hold the same options but report another class name.
        std::unique_ptr<CObject> back(copyObject(made_set));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass()->className(), preset.name);
    }

    // A damaged kind is clamped, and the dialog's rules hold for loaded options.
    set.m_options = PolygonBasicsGeneratorOptions{1, 1, 0, 0, 1, 9};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.m_options.complexity, 5);
    // Kind 1 asks for convex or concave, so the polygon must be drawn and may not be limited to
    // regular ones. Both settings are on here and have to come back as 0.
    set.m_options = PolygonBasicsGeneratorOptions{0, 1, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    EXPECT_EQ(set.m_options.given, 0);
    EXPECT_EQ(set.m_options.regularOnly, 0);

    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    // Counted from the end, this is the low byte of the version, which turns from 1 into 2. The
    // offset depends on the options staying the last 28 bytes written.
    bytes[bytes.size() - 28] = 2;
    MPolygonBasicsGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    // The stored kind was 1 and the default is 3, so finding 3 shows that the version was refused
    // before this option was overwritten.
    EXPECT_EQ(refused.m_options.complexity, 3);
}

TEST(MPolygonBasicsGenerator, AnswersByFormula)
{
    MPolygonBasicsGenerator set;
    // The expected texts follow from the side count n: 360 / 16 = 22.5 for an exterior angle, (25
    // - 2) * 180 = 4140 for a sum, and 5 * 180 / 7 = 128.57, shown as 128.6, for an interior
    // angle. A 7-sided polygon is called a heptagon only when that option is on, while 11 sides
    // have no name of their own.
    const struct
    {
        int kind;
        int sides;
        int heptagon;
        const char* answer;
    } rows[] = {{4, 16, 1, "22.5\u00B0"}, {5, 25, 1, "4140\u00B0"}, {5, 17, 1, "2700\u00B0"},
                {3, 7, 1, "128.6\u00B0"}, {0, 7, 0, "7-gon"},       {0, 7, 1, "heptagon"},
                {0, 11, 1, "11-gon"},     {0, 12, 1, "dodecagon"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        set.m_options = PolygonBasicsGeneratorOptions{0, 0, row.heptagon, 1, 1, row.kind};
        set.transferOptionsToDialog();
        EXPECT_EQ(listText(set.formatAnswer(row.sides)), QString::fromUtf8(row.answer));
    }
}

// One angle of a regular polygon is a whole number of degrees or a rounded one: whichever the answer is,
// another choice shown is of its kind, so that it is never the one decimal or the one whole number.
TEST(MPolygonBasicsGenerator, AnglesOfBothKindsStandBesideTheAnswer)
{
    MPolygonBasicsGenerator set;
    for (const int kind : {3, 4}) {
        for (const int given : {0, 1}) {
            set.m_options = PolygonBasicsGeneratorOptions{1, given, 1, 1, 1, kind};
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 40; ++seed) {
                vnSrand(seed * 733 + unsigned(kind));
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                const auto choices = shownChoices(*q, q->getNumChoices());
                const auto decimal = [](const MMathList& c) {
                    return listText(c).contains(QLatin1Char('.'));
                };
                const bool answerDecimal = decimal(choices[size_t(q->getAnswerIndex())]);
                // The count includes the answer itself, so at least 2 means that one wrong choice
                // or more shares its form. With the answer 128.6 some other choice must have a
                // decimal point too.
                const auto alike = std::count_if(choices.begin(), choices.end(), [&](const MMathList& c) {
                    return decimal(c) == answerDecimal;
                });
                EXPECT_GE(alike, 2) << "kind " << kind << " given " << given << " seed " << seed;
            }
        }
    }
}

// Wrong side counts above the answer's left its interior angle the smallest choice and its exterior angle the
// third smallest.
TEST(MPolygonBasicsGenerator, TheAnswerTakesAnyRankAmongTheAnglesOfOtherCounts)
{
    // Interior angles grow with the side count while exterior ones shrink: 135 and 45 at 8 sides,
    // 144 and 36 at 10. Wrong counts drawn from one side only would therefore push the two kinds
    // of answer towards opposite ends, which is why both are tried.
    const NamedOptions<PolygonBasicsGeneratorOptions> rows[] = {
        {"an interior angle", {1, 0, 1, 1, 1, 3}},
        {"an interior angle, named", {1, 1, 1, 1, 1, 3}},
        {"an exterior angle", {1, 0, 1, 1, 1, 4}},
        {"an angle sum", {1, 1, 1, 1, 1, 5}},
    };
    atShownChoiceSeedBases({21u, 104729000u}, [&](unsigned seedBase) {
        expectAnswersAtAnyPlaceForRows<MPolygonBasicsGenerator>(rows, seedBase, shownChoiceValue, 0.4, 140);
    });
}

// Wrong sums of side counts on both sides of the answer's alike leave the answer nearest their mean: the
// shown sums put it there no more often than at any other place.
TEST(MPolygonBasicsGenerator, AnInteriorAngleSumIsSeldomNearestTheMeanOfItsChoices)
{
    MPolygonBasicsGenerator set;
    set.m_options = PolygonBasicsGeneratorOptions{1, 1, 1, 1, 1, 5};
    set.transferOptionsToDialog();
    int nearest = 0, questions = 0;
    for (unsigned seed = 1; seed <= 120; ++seed) {
        vnSrand(seed * 389 + 5);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        const auto choices = shownChoices(*q, q->getNumChoices());
        // Values are kept in the order of the choices, so the position of the closest one can be
        // compared directly with getAnswerIndex().
        std::vector<double> values;
        for (const MMathList& choice : choices)
            values.push_back(listText(choice).remove(QChar(0x00B0)).trimmed().toDouble());
        double mean = 0;
        for (const double v : values)
            mean += v / double(values.size());
        const auto closest = std::min_element(values.begin(), values.end(), [mean](double a, double b) {
            return std::fabs(a - mean) < std::fabs(b - mean);
        });
        nearest += closest - values.begin() == q->getAnswerIndex() ? 1 : 0;
        ++questions;
    }
    // For 120 questions the limit is 48, twice the 24 that a one-in-five guess would reach.
    EXPECT_LE(nearest, questions * 2 / 5);
}

TEST(MPolygonBasicsGenerator, Population)
{
    MPolygonBasicsGenerator set;
    const PolygonBasicsGeneratorOptions sets[] = {
        {0, 0, 1, 1, 1, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 1}, {1, 0, 1, 1, 0, 2}, {0, 0, 1, 1, 1, 3},
        {1, 1, 1, 1, 1, 3}, {0, 1, 0, 0, 1, 4}, {1, 1, 1, 1, 1, 5}, {0, 0, 1, 1, 1, 5}, {3, 3, 3, 3, 3, -4}};
    for (const PolygonBasicsGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Expectations use the options as the dialog settled them, since the last row above is out
        // of range in every field and would match no case as written.
        const PolygonBasicsGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 131 + unsigned(o.complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << o.complexity << " given "
                                            << o.given << " regular only " << o.regularOnly);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 465);
            EXPECT_FALSE(q->containsIllegalExpression());
            // The side count, like m_isConvex and m_isRegular below, is read from the generator
            // and not from the question, so it describes q only until generate() is called again.
            const int n = set.m_sideCount;
            const MMathList shown = q->getQuestion();
            if (o.given == 0) {
                MShape* drawn = listShape(shown);
                ASSERT_NE(drawn, nullptr);
                const std::vector<MPoint> vertices = drawnVertices(*drawn);
                ASSERT_EQ(int(vertices.size()), n);
                bool convex = false;
                bool regular = false;
                classify(vertices, convex, regular);
                EXPECT_EQ(convex, set.m_isConvex == 1);
                EXPECT_EQ(regular, set.m_isRegular == 1);
            } else {
                EXPECT_TRUE(listText(shown).startsWith("regular "));
            }
            MMathList answer;
            q->getAnswer(answer);
            switch (o.complexity) {
            case 0:
                if (o.given == 0) {
                    // The name a student gives the polygon by counting the drawn sides.
                    const int drawnSides = int(drawnVertices(*listShape(shown)).size());
                    const QString names[] = {
                        "quadrilateral", "pentagon", "hexagon", o.useHeptagon ? "heptagon" : "7-gon",
                        "octagon",       "nonagon",  "decagon"};
                    // This guards the array index below: 4 sides take entry 0 and 10 sides entry
                    // 6.
                    ASSERT_TRUE(drawnSides >= 4 && drawnSides <= 10) << drawnSides;
                    EXPECT_EQ(listText(answer), names[drawnSides - 4]);
                }
                break;
            case 1:
                EXPECT_EQ(listText(answer), set.m_isConvex ? "convex" : "concave");
                break;
            case 2:
                EXPECT_EQ(listText(answer), set.m_isRegular ? "regular" : "not regular");
                break;
            case 3:
                // Angles are shown to one decimal, so the text may differ from the exact value by
                // up to 0.05: 7 sides give 128.571 against 128.6.
                EXPECT_NEAR(numberIn(answer), (n - 2) * 180.0 / n, 0.05);
                break;
            case 4:
                EXPECT_NEAR(numberIn(answer), 360.0 / n, 0.05);
                break;
            case 5:
                // A sum is a whole multiple of 180, so nothing is rounded and the values must be
                // equal.
                EXPECT_EQ(numberIn(answer), (n - 2) * 180.0);
                break;
            default:
                break;
            }
            // Kinds 1 and 2 have just two possible answers, so there is nothing to fill further
            // choices with.
            EXPECT_EQ(q->getMaxNumChoices(), o.complexity == 1 || o.complexity == 2 ? 2 : 5);
            const auto choices = shownChoices(*q, q->getMaxNumChoices());
            ASSERT_EQ(int(choices.size()), q->getMaxNumChoices());
            // A set drops repeated texts, so equal sizes mean that no two choices read alike.
            std::set<QString> texts;
            for (const MMathList& c : choices)
                texts.insert(listText(c));
            EXPECT_EQ(texts.size(), choices.size());
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }
        }
    }
}

// A worksheet asking whether polygons are regular answers "regular" about half the time, as its draws do:
// the set's refusal of repeated questions must not thin out the regular ones, which a single side count
// would draw alike.
TEST(MPolygonBasicsGenerator, ASetOfRegularOrNotIsRegularAboutHalfTheTime)
{
    MRegularPolygonsGenerator set;
    set.setType(8);
    int regular = 0;
    int questions = 0;
    for (unsigned sheet = 0; sheet < 12; ++sheet) {
        const std::vector<QString> answers = filledSetAnswers(set, 30, keyTrickSeed(sheet, 4651u));
        SCOPED_TRACE(testing::Message() << "sheet " << sheet << ", seed base " << keyTrickSeedBase());
        EXPECT_EQ(answers.size(), 30u);
        regular += int(std::count(answers.begin(), answers.end(), QStringLiteral("regular")));
        // The questions delivered are counted, not the 30 asked for, so a short sheet moves the
        // expected half with it. With all 360 present, 142 to 218 regular answers are accepted.
        questions += int(answers.size());
    }
    // Half of 360 give or take four standard deviations (about 9.5 each).
    EXPECT_NEAR(regular, questions / 2, 38)
        << regular << " of " << questions << " regular, seed base " << keyTrickSeedBase();
}

TEST(MPolygonBasicsOptions, RulesAndPresets)
{
    MPolygonBasicsOptions dialog;
    dialog.m_quantity = 8;
    dialog.setOptions({1, 0, 1, 1, 1, 0});
    dialog.openHeadless();
    auto* regularOnly = dialog.findChild<QCheckBox*>("IDC_CHECK1");
    auto* diagram = dialog.findChild<QRadioButton*>("IDC_DIAGRAM");
    auto* name = dialog.findChild<QRadioButton*>("IDC_NAME");
    ASSERT_TRUE(regularOnly && diagram && name);
    // The clicks build on each other. This choice clears and locks the regular-only box and falls
    // back to the diagram.
    dialog.findChild<QRadioButton*>("IDC_RADIO4")->click();
    EXPECT_FALSE(regularOnly->isChecked());
    EXPECT_FALSE(regularOnly->isEnabled());
    EXPECT_TRUE(diagram->isChecked());
    EXPECT_FALSE(name->isEnabled());
    // Leaving that choice unlocks the box but does not bring back the earlier tick.
    dialog.findChild<QRadioButton*>("IDC_RADIO3")->click();
    EXPECT_TRUE(regularOnly->isEnabled());
    EXPECT_FALSE(regularOnly->isChecked());
    // This choice needs regular polygons, so the box is ticked and locked, although it was clear
    // just before.
    dialog.findChild<QRadioButton*>("IDC_RADIO8")->click();
    EXPECT_TRUE(regularOnly->isChecked());
    EXPECT_FALSE(regularOnly->isEnabled());
    EXPECT_TRUE(name->isEnabled());

    const struct
    {
        const char* label;
        void (MPolygonBasicsOptions::*click)();
        int given;
        int kind;
    } rows[] = {
        {"easy", &MPolygonBasicsOptions::onEasyClicked, 0, 0},
        {"medium", &MPolygonBasicsOptions::onMediumClicked, 0, 3},
        {"hard", &MPolygonBasicsOptions::onHardClicked, 1, 5},
    };
    // One dialog serves all three presets in turn. Question type 1 and quantity 8 must survive
    // each of them, whereas the heptagon option comes out as 0 although the dialog was opened with
    // 1.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.given, row.given);
        EXPECT_EQ(dialog.m_options.complexity, row.kind);
        EXPECT_EQ(dialog.m_options.regularOnly, 1);
        EXPECT_EQ(dialog.m_options.useHeptagon, 0);
        EXPECT_EQ(dialog.m_quantity, 8);
    }
    EXPECT_TRUE(name->isEnabled());
    for (const char* node : {"groupBox_Options", "groupBox_Given", "IDC_DIAGRAM", "IDC_NAME", "IDC_HEPTAGON",
                             "IDC_CHECK3", "IDC_CHECK1", "groupBox_Complexity", "IDC_RADIO3", "IDC_RADIO4",
                             "IDC_RADIO6", "IDC_RADIO7", "IDC_RADIO8", "IDC_RADIO9", "directions"})
        EXPECT_NE(dialog.vnNode(node), nullptr) << node;
}

TEST(MPolygonBasicsGenerator, WorkerCopyAndSampleSheets)
{
    MConcaveConvexGenerator set;
    set.transferOptionsToDialog();
    std::unique_ptr<MPolygonBasicsGenerator> copy(static_cast<MPolygonBasicsGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal seeds must give equal question ids, so a setting that shapes the draw and was lost in
    // the copy would show up as a difference.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    for (int kind = 0; kind <= 5; ++kind) {
        auto* sheet = new MPolygonBasicsGenerator;
        sheet->m_options = PolygonBasicsGeneratorOptions{0, 0, 1, 1, kind == 0 ? 0 : 1, kind};
        sheet->setType(9);
        // The kind goes into the name, which keeps the six sheets apart, from polygon-basics-0-key
        // to polygon-basics-5-key.
        EXPECT_FALSE(
            renderTopicSampleSheet(sheet, 1, 53, 6, QStringLiteral("polygon-basics-%1-key").arg(kind))
                .isNull());
    }
}
