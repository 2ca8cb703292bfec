#include "topics/circle-angles-segments/MSecantTangentAnglesGenerator.h"
#include "topics/circle-angles-segments/MSecantTangentAnglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "topics/CircleArcLabelsTestSupport.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/MeasuresInXTestSupport.h"
#include "topics/common/ChoiceRepeatsTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MSecantTangentAnglesOptions.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace {

using SecantTangentAnglesGeneratorOptions = MSecantTangentAnglesGenerator::Options;

double secantAnswerNumber(const MMathList& list)
{
    QString text = listText(list);
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::nan("");
}

// Options drawing only the one figure kind.
SecantTangentAnglesGeneratorOptions secantOneFigureKind(int figure)
{
    SecantTangentAnglesGeneratorOptions o;
    int* flags[] = {&o.tangentTangent,     &o.secantTangentOnCircle, &o.secantTangentOutside,
                    &o.secantSecantInside, &o.secantSecantOnCircle,  &o.secantSecantOutside};
    for (int i = 0; i < 6; ++i)
        *flags[i] = i == figure ? 1 : 0;
    return o;
}

// A question drawn at a seed, with its shown text and the figure, the last of its lines, of one circle; the
// figure and the circle are null when it has none.
struct SecantShownQuestion
{
    std::unique_ptr<MExpQuestion> question;
    MMathList shown;
    MShape* figure = nullptr;
    const MSimpleCircle* circle = nullptr;
};

SecantShownQuestion secantQuestionAt(MSecantTangentAnglesGenerator& set, unsigned seed)
{
    SecantShownQuestion made;
    vnSrand(seed);
    made.question.reset(static_cast<MExpQuestion*>(set.generate()));
    if (!made.question)
        return made;
    made.shown = made.question->getQuestion();
    if (made.shown.count() == 0 || !made.shown[0]->getVerticalList())
        return made;
    MVerticalList* lines = made.shown[0]->getVerticalList();
    made.figure = listShape(*(*lines)[lines->count() - 1]);
    const QList<MSimpleCircle*> circles =
        made.figure ? made.figure->findElementsByType<MSimpleCircle>() : QList<MSimpleCircle*>();
    made.circle = circles.size() == 1 ? circles.first() : nullptr;
    return made;
}

// The figure's labels of arcs B (1) and C (2) from `first` on, with their arcs; an angle's label of the same
// text could not be told from one.
std::vector<std::pair<const MLabel*, int>> secantArcLabels(const MSecantTangentAnglesGenerator& set,
                                                           const MShape& figure, int first = 1)
{
    std::vector<std::pair<const MLabel*, int>> found;
    for (int arc = first; arc <= 2; ++arc) {
        const MLabel& placed = set.m_placedLabels[arc];
        if (placed.m_content.count() == 0 || placed.m_content == set.m_placedLabels[0].m_content)
            continue;
        for (const MLabel* label : figure.findElementsByType<MLabel>()) {
            if (label->m_content == placed.m_content)
                found.emplace_back(label, arc);
        }
    }
    return found;
}

} // namespace

TEST(MSecantTangentAnglesGenerator, ArchiveBytesVersionsAndTexts)
{
    MSecantTangentAnglesGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 40).toHex(),
              "01000000000000000100000001000000010000000100000001000000010000000200000000000000");
    CRuntimeClass* record = globalObjectMapLookup("MSecantTangentAnglesGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MSecantTangentAnglesGenerator*>(made.get()), nullptr);
    EXPECT_TRUE(newerOptionsVersionRefused(set, 9));
    set.setType(8);
    EXPECT_EQ(set.m_options.questionType, 1);
    set.setType(3);
    EXPECT_EQ(set.m_options.questionType, 1);

    const struct
    {
        int kind;
        int complexity;
        const char* description;
    } rows[] = {
        {0, 0, "Secant and Tangent Angles: Find angle, numeric"},
        {2, 2, "Secant and Tangent Angles: Find angle or arc measure after solving for x"},
        {1, 1, "Secant and Tangent Angles: Solve for x, arc"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        set.m_options.problemKind = row.kind;
        set.m_options.complexity = row.complexity;
        set.transferOptionsToDialog();
        MExpQuestion question;
        set.setDirectionsAndDescription(&question);
        EXPECT_EQ(CString(set.m_description), CString(row.description));
        EXPECT_EQ(CString(question.m_directions), questionDirectionsFrom(set.m_directions));
    }

    // Wrong choices stay in the answer's quadrant; past 270 they may reach 359.
    set.m_options.complexity = 0;
    set.transferOptionsToDialog();
    for (double answer : {35.0, 100.0, 310.0}) {
        SCOPED_TRACE(answer);
        set.m_answerValue = answer;
        bool above300 = false;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            vnSrand(seed);
            const double value = secantAnswerNumber(set.getChoice());
            ASSERT_FALSE(std::isnan(value));
            EXPECT_NE(value, answer);
            if (answer < 90)
                EXPECT_LE(value, 90);
            if (answer > 90 && answer < 180)
                EXPECT_TRUE(value >= 90 && value <= 180) << value;
            above300 = above300 || (value > 300 && value != answer);
        }
        if (answer > 270)
            EXPECT_TRUE(above300);
    }
}

// The constructions with known measures: a tangent at the top and a secant with angle 30 and far arc 150
// (near arc 90), and chords with arcs 100, 80 and 60 (angle 80, crossing on the vertical diameter).
TEST(MSecantTangentAnglesGenerator, WorkedConstructions)
{
    double alpha = 0;
    const MPoint vertex = MSecantTangentAnglesGenerator::tangentSecantVertex(30, 150, 600, alpha);
    EXPECT_NEAR(alpha, 105, 1e-9);
    const MPoint far(-300, -300 * std::sqrt(3.0));
    const double length =
        std::hypot(far.x, far.y - 600) * std::sin(45 * M_PI / 180) / std::sin(30 * M_PI / 180);
    EXPECT_NEAR(vertex.x, length, 1e-6);
    EXPECT_NEAR(vertex.y, 600, 1e-9);
    EXPECT_TRUE(length > 1600 && length < 1640) << length;
    EXPECT_NEAR(angleAtVertex(vertex, MPoint(0, 600), far), 30, 1e-9);
    // The secant passes the near point at 90 - 90 = 0 degrees.
    const double cross = (far.x - vertex.x) * (0 - vertex.y) - (far.y - vertex.y) * (600 - vertex.x);
    EXPECT_NEAR(cross / std::hypot(far.x - vertex.x, far.y - vertex.y), 0, 1e-6);

    const MPoint crossing = MSecantTangentAnglesGenerator::chordsCrossing(100, 80, 60, 700);
    EXPECT_NEAR(crossing.x, 0, 1e-6);
    EXPECT_TRUE(crossing.y < -243 && crossing.y > -244) << crossing.y;
    // The angle between the chords is half the sum of the arcs they cut off: (100 + 60) / 2.
    const MPoint top(0, 700);
    const MPoint p2(700 * std::cos(-10 * M_PI / 180), 700 * std::sin(-10 * M_PI / 180));
    EXPECT_NEAR(angleAtVertex(crossing, top, p2), 80, 1e-9);
}

// Every figure kind, what is asked and how it is posed: the angle drawn between the lines is the angle of
// the theorem, the labels in x at x are their measures, the answer is the asked measure or x.
TEST(MSecantTangentAnglesGenerator, Population)
{
    MeasurementKitScope kit;
    MSecantTangentAnglesGenerator set;
    std::set<int> kindsSeen;
    for (int figure = 0; figure <= 6; ++figure) {
        for (int complexity = 0; complexity <= 2; ++complexity) {
            for (int asked = 0; asked <= 2; ++asked) {
                SecantTangentAnglesGeneratorOptions o;
                o.questionType = (figure + asked) % 2;
                int* flags[] = {&o.tangentTangent,     &o.secantTangentOnCircle, &o.secantTangentOutside,
                                &o.secantSecantInside, &o.secantSecantOnCircle,  &o.secantSecantOutside};
                for (int i = 0; i < 6; ++i)
                    *flags[i] = figure == 6 ? 0 : (i == figure ? 1 : 0);
                o.problemKind = asked;
                o.complexity = complexity;
                set.m_options = o;
                set.transferOptionsToDialog();
                for (unsigned seed = 1; seed <= 4; ++seed) {
                    vnSrand(seed * 6007 + unsigned(figure * 100 + complexity * 10 + asked));
                    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                    SCOPED_TRACE(testing::Message() << "seed " << seed << " figure " << figure
                                                    << " complexity " << complexity << " asked " << asked);
                    ASSERT_NE(q, nullptr);
                    const int* id = q->getID();
                    const int kind = set.m_figureKind;
                    kindsSeen.insert(kind);
                    EXPECT_EQ(kind, figure == 6 ? 0 : figure);
                    EXPECT_EQ(id[0], 458);
                    EXPECT_EQ(id[1], set.m_questionComplexity * 10 + set.m_findArc);
                    EXPECT_EQ(id[2] + id[3], 0);
                    EXPECT_EQ(id[5], kind);
                    EXPECT_FALSE(q->containsIllegalExpression());
                    const MMathList shown = q->getQuestion();
                    ASSERT_TRUE(shown.count() > 0 && shown[0]->getVerticalList());
                    MVerticalList* lines = shown[0]->getVerticalList();
                    MShape* drawn = listShape(*(*lines)[lines->count() - 1]);
                    ASSERT_NE(drawn, nullptr);
                    EXPECT_FALSE(drawn->labelsPoorlyPlaced(0, 0));

                    const double* m = set.m_measures;
                    const MPoint* rays = set.m_angleRays;
                    EXPECT_NEAR(angleAtVertex(rays[1], rays[0], rays[2]), m[0], 0.01);
                    const double theorem = kind == 1 || kind == 4 ? 2 * m[0] - m[1]
                                           : kind == 3            ? 2 * m[0] - m[1] - m[2]
                                                                  : 2 * m[0] + m[1] - m[2];
                    EXPECT_NEAR(theorem, 0, 1e-9);
                    for (int i = 0; i < 3; ++i) {
                        if (!set.m_labelShown[i])
                            continue;
                        double value = 0;
                        ASSERT_TRUE(set.m_labelValues[i].asDecimal(value, 'x', set.m_xValue));
                        EXPECT_NEAR(value, m[i], 1e-9) << i;
                    }

                    MMathList answer;
                    q->getAnswer(answer);
                    EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
                    const double value = secantAnswerNumber(answer);
                    if (complexity == 1) {
                        EXPECT_EQ(value, set.m_xValue);
                        EXPECT_EQ(lines->count(), 1);
                    } else {
                        EXPECT_EQ(id[4], int(std::lround(set.m_answerValue * 10)));
                        if (set.m_askedIndex >= 0 && set.m_askedIndex <= 2)
                            EXPECT_NEAR(value, m[set.m_askedIndex], 1e-9);
                        EXPECT_TRUE(value > 0 && value < 360) << value;
                        if (complexity == 0)
                            EXPECT_EQ(lines->count(), 1);
                    }
                }
            }
        }
    }
    EXPECT_EQ(kindsSeen.size(), 6u);
}

// What a question in x shows (the labels on the figure and the measure written above it) fixes x through
// the theorem and the arcs that make up the circle: no other x fits every shown label, and a measure asked
// but not shown follows from the shown ones. A two-step arc once read "m(arc) = 2x + 172; find m(arc)" with
// the angle 2x - 8 as its only other label, which every x fits.
TEST(MSecantTangentAnglesGenerator, QuestionsInXFixX)
{
    MeasurementKitScope kit;
    MSecantTangentAnglesGenerator set;
    // a·A + b·B + c·C = d for the angle A and the arcs B and C, by figure kind.
    const std::vector<std::array<double, 4>> relations[6] = {
        {{2, 1, -1, 0}, {0, 1, 1, 360}},
        {{2, -1, 0, 0}, {0, 1, 1, 360}},
        {{2, 1, -1, 0}},
        {{2, -1, -1, 0}},
        {{2, -1, 0, 0}},
        {{2, 1, -1, 0}},
    };
    int twoStepQuestions = 0;
    for (int figure = 0; figure < 6; ++figure) {
        for (int complexity = 1; complexity <= 2; ++complexity) {
            SecantTangentAnglesGeneratorOptions o;
            int* flags[] = {&o.tangentTangent,     &o.secantTangentOnCircle, &o.secantTangentOutside,
                            &o.secantSecantInside, &o.secantSecantOnCircle,  &o.secantSecantOutside};
            for (int i = 0; i < 6; ++i)
                *flags[i] = i == figure ? 1 : 0;
            o.problemKind = 2;
            o.complexity = complexity;
            set.m_options = o;
            set.transferOptionsToDialog();
            // The figures that hide a label besides the asked one get the most seeds.
            const unsigned seeds = figure <= 1 && complexity == 2 ? 300 : 40;
            for (unsigned seed = 1; seed <= seeds; ++seed) {
                vnSrand(seed * 7121 + unsigned(figure * 10 + complexity));
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << " figure " << figure << " complexity " << complexity);
                ASSERT_NE(q, nullptr);
                // Shown labels as k·x + c; the measure above the figure counts as shown.
                const QString given = listText(set.m_givenMeasure);
                bool shown[3];
                double k[3] = {0, 0, 0};
                double c[3] = {0, 0, 0};
                for (int i = 0; i < 3; ++i) {
                    const QString written = QString(set.m_labelValues[i].print());
                    shown[i] = set.m_labelShown[i] ||
                               (!given.isEmpty() && !written.isEmpty() && given.endsWith(written));
                    if (!shown[i])
                        continue;
                    ASSERT_TRUE(set.m_labelValues[i].asDecimal(c[i], 'x', 0));
                    ASSERT_TRUE(set.m_labelValues[i].asDecimal(k[i], 'x', 1));
                    k[i] -= c[i];
                }
                twoStepQuestions += given.isEmpty() ? 0 : 1;
                const auto& rows = relations[figure];
                // Whether some value of the one hidden measure (if any) makes every relation hold at x.
                const auto fits = [&](double x) {
                    double hiddenValue = std::nan("");
                    for (const auto& row : rows) {
                        double known = 0;
                        double hiddenCoefficient = 0;
                        for (int i = 0; i < 3; ++i) {
                            if (shown[i])
                                known += row[std::size_t(i)] * (k[i] * x + c[i]);
                            else
                                hiddenCoefficient += row[std::size_t(i)];
                        }
                        if (hiddenCoefficient == 0) {
                            if (std::abs(known - row[3]) > 1e-6)
                                return false;
                            continue;
                        }
                        const double value = (row[3] - known) / hiddenCoefficient;
                        if (!std::isnan(hiddenValue) && std::abs(value - hiddenValue) > 1e-6)
                            return false;
                        hiddenValue = value;
                    }
                    return true;
                };
                int hiddenInRelations = 0;
                for (int i = 0; i < 3; ++i) {
                    bool inRelation = false;
                    for (const auto& row : rows)
                        inRelation = inRelation || row[std::size_t(i)] != 0;
                    hiddenInRelations += !shown[i] && inRelation ? 1 : 0;
                }
                ASSERT_LE(hiddenInRelations, 1);
                ASSERT_TRUE(fits(set.m_xValue)) << "the labels hold at the question's own x";
                int fitting = 0;
                for (int x = -60; x <= 80; ++x)
                    fitting += fits(x) ? 1 : 0;
                EXPECT_EQ(fitting, 1)
                    << "given " << given.toStdString() << "; labels "
                    << QString(set.m_labelValues[0].print()).toStdString() << (shown[0] ? "" : " (hidden)")
                    << ", " << QString(set.m_labelValues[1].print()).toStdString()
                    << (shown[1] ? "" : " (hidden)") << ", "
                    << QString(set.m_labelValues[2].print()).toStdString() << (shown[2] ? "" : " (hidden)");
                // A measure asked and not shown follows from a relation that holds it.
                const int asked = set.m_askedIndex;
                if (complexity == 2 && asked >= 0 && asked <= 2 && !shown[asked]) {
                    bool derivable = false;
                    for (const auto& row : rows)
                        derivable = derivable || row[std::size_t(asked)] != 0;
                    EXPECT_TRUE(derivable) << "measure " << asked;
                }
            }
        }
    }
    EXPECT_GT(twoStepQuestions, 20);
}

TEST(MSecantTangentAnglesOptions, RulesPresetsAndForm)
{
    MSecantTangentAnglesOptions dialog;
    dialog.m_quantity = 8;
    dialog.setOptions({1, 1, 1, 1, 1, 1, 1, 2, 0});
    dialog.openHeadless();
    for (const char* name :
         {"IDC_CHECK1", "IDC_CHECK2", "IDC_CHECK3", "IDC_CHECK4", "IDC_CHECK5", "IDC_CHECK6"})
        dialog.findChild<QCheckBox*>(name)->click();
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("IDC_CHECK1")->isChecked());
    EXPECT_EQ(dialog.m_options.tangentTangent, 1);
    EXPECT_EQ(dialog.m_options.secantSecantOutside, 0);

    dialog.onEasyClicked();
    const SecantTangentAnglesGeneratorOptions e = dialog.m_options;
    EXPECT_TRUE(e.tangentTangent && e.secantSecantOnCircle && !e.secantTangentOnCircle &&
                !e.secantSecantOutside);
    EXPECT_EQ(e.problemKind, 0);
    EXPECT_EQ(e.questionType, 1);
    dialog.onHardClicked();
    EXPECT_EQ(dialog.m_options.complexity, 2);
    EXPECT_EQ(dialog.m_options.problemKind, 2);
    EXPECT_EQ(dialog.m_options.questionType, 1);
    EXPECT_EQ(dialog.m_quantity, 8);

    const QStringList nodes =
        vn::topicform::topRows +
        QStringList{"groupBox_Options", "IDC_CHECK1", "IDC_CHECK2",  "IDC_CHECK3",
                    "IDC_CHECK4",       "IDC_CHECK5", "IDC_CHECK6",  "groupBox_Complexity",
                    "IDC_ANGLE",        "IDC_ARC",    "IDC_EITHER",  "line",
                    "IDC_NUMERIC",      "IDC_X",      "IDC_TWOSTEP", "directions"};
    EXPECT_EQ(nodes.size(), 28);
    vn::topicform::expectForm<Ui_MSecantTangentAnglesOptions>("MSecantTangentAnglesOptions",
                                                              "Secant and Tangent Angles", nodes,
                                                              [] { return new MSecantTangentAnglesOptions; });
}

TEST(MSecantTangentAnglesGenerator, WorkerCopyAndSampleSheets)
{
    MeasurementKitScope kit;
    MSecantTangentAnglesGenerator set;
    set.m_options.complexity = 2;
    set.transferOptionsToDialog();
    std::unique_ptr<MSecantTangentAnglesGenerator> copy(
        static_cast<MSecantTangentAnglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
    for (int complexity = 0; complexity <= 2; ++complexity) {
        auto* sheet = new MSecantTangentAnglesGenerator;
        sheet->m_options.complexity = complexity;
        sheet->m_options.questionType = complexity % 2;
        sheet->setType(sheet->m_options.questionType == 0 ? 9 : 8);
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 37, 6,
                                            QStringLiteral("secant-tangent-angles-%1").arg(complexity))
                         .isNull());
    }
}

// An arc's measure stands outside its circle, by its arc: inside, it would read as a central angle. The near
// arc of an angle whose vertex is outside faces the angle's opening there, and its measure stands inside.
TEST(MSecantTangentAnglesGenerator, ArcMeasuresStandOutsideTheCircle)
{
    MSecantTangentAnglesGenerator set;
    int measured = 0;
    for (int figure = 0; figure < 6; ++figure) {
        set.m_options = secantOneFigureKind(figure);
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " figure " << figure);
            const SecantShownQuestion drawn = secantQuestionAt(set, seed * 4099 + unsigned(figure));
            ASSERT_TRUE(drawn.circle) << "no figure of one circle";
            MShape* shape = drawn.figure;
            const MSimpleCircle& circle = *drawn.circle;
            const bool vertexOutside = figure == 0 || figure == 2 || figure == 5;
            for (const auto& [label, arc] : secantArcLabels(set, *shape, vertexOutside ? 2 : 1)) {
                int minX = 0, maxX = 0, minY = 0, maxY = 0;
                ASSERT_TRUE(label->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
                // The box's nearest point to the centre lies outside the circle.
                const double dx = std::max({minX - circle.m_center.x, 0.0, circle.m_center.x - maxX});
                const double dy = std::max({minY - circle.m_center.y, 0.0, circle.m_center.y - maxY});
                EXPECT_GT(std::hypot(dx, dy), circle.m_radius)
                    << "arc " << arc << ": " << listText(label->m_content).toStdString();
                ++measured;
            }
        }
    }
    EXPECT_GT(measured, 200);

    // Kept for a look: a page of every kind.
    g.document()->init();
    auto* page = new MSecantTangentAnglesGenerator;
    page->transferOptionsToDialog();
    vnSrand(26);
    for (int n = 0; n < 12; ++n) {
        std::unique_ptr<MQuestion> q(page->generate());
        if (q && page->addQuestion(q.get()))
            q.release();
    }
    g.document()->generators().AddTail(page);
    g.document()->renumberGenerators();
    renderScreenPage(1, QStringLiteral("secant-tangent-arc-measures"));
    g.document()->removeAll();
}

namespace {

// The part of the angle between its rays that the vertex sees before the circle: a label there reads as the
// angle's. Its box is tried at a fine grid of points.
bool boxInOpening(int minX, int maxX, int minY, int maxY, const MPoint& vertex, const MPoint& a,
                  const MPoint& b, const MSimpleCircle& circle)
{
    constexpr int steps = 24;
    const double ax = a.x - vertex.x, ay = a.y - vertex.y, bx = b.x - vertex.x, by = b.y - vertex.y;
    const double whole = std::atan2(ax * by - ay * bx, ax * bx + ay * by);
    for (int i = 0; i <= steps; ++i) {
        for (int j = 0; j <= steps; ++j) {
            const MPoint p(minX + (maxX - minX) * i / double(steps),
                           minY + (maxY - minY) * j / double(steps));
            const double px = p.x - vertex.x, py = p.y - vertex.y;
            const double part = std::atan2(ax * py - ay * px, ax * px + ay * py);
            if (part * whole < 0 || std::fabs(part) > std::fabs(whole))
                continue;
            bool seen = true;
            for (int k = 0; k <= 200 && seen; ++k) {
                const double t = k / 200.0;
                seen = std::hypot(vertex.x + t * px - circle.m_center.x,
                                  vertex.y + t * py - circle.m_center.y) > circle.m_radius;
            }
            if (seen)
                return true;
        }
    }
    return false;
}

} // namespace

// An angle with its vertex outside the circle opens onto the near arc: the arcs' measures stand clear of that
// opening, or they would read as the angle's.
TEST(MSecantTangentAnglesGenerator, ArcMeasuresStandOutsideTheAngleOpening)
{
    struct Row
    {
        const char* name;
        int figure;
    };
    const Row rows[] = {{"two tangents", 0}, {"tangent and secant outside", 2}, {"two secants outside", 5}};
    MSecantTangentAnglesGenerator set;
    int measured = 0;
    for (const Row& row : rows) {
        SecantTangentAnglesGeneratorOptions o = secantOneFigureKind(row.figure);
        for (int complexity = 0; complexity <= 2; ++complexity) {
            o.complexity = complexity;
            set.m_options = o;
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 40; ++seed) {
                const unsigned s = seed * 7919u + unsigned(complexity) * 104729u;
                SCOPED_TRACE(testing::Message() << row.name << " complexity " << complexity << " seed " << s);
                const SecantShownQuestion drawn = secantQuestionAt(set, s);
                ASSERT_TRUE(drawn.circle) << "no figure of one circle";
                MShape* shape = drawn.figure;
                const MSimpleCircle& circle = *drawn.circle;
                const auto onCircle = [&](const MPoint& p) {
                    return std::fabs(std::hypot(p.x - circle.m_center.x, p.y - circle.m_center.y) -
                                     circle.m_radius) < 2;
                };
                // The vertex: the end two lines share off the circle; the rays go to their other ends.
                std::vector<std::pair<MPoint, MPoint>> lines2;
                for (const MLineSegment* line : shape->findElementsByType<MLineSegment>())
                    lines2.push_back({line->getPoint1(), line->getPoint2()});
                bool found = false;
                MPoint vertex, a, b;
                for (std::size_t i = 0; i < lines2.size() && !found; ++i) {
                    for (std::size_t j = i + 1; j < lines2.size() && !found; ++j) {
                        for (int e = 0; e < 4 && !found; ++e) {
                            const MPoint p = e & 1 ? lines2[i].second : lines2[i].first;
                            const MPoint pOther = e & 1 ? lines2[i].first : lines2[i].second;
                            const MPoint q2 = e & 2 ? lines2[j].second : lines2[j].first;
                            const MPoint qOther = e & 2 ? lines2[j].first : lines2[j].second;
                            if (std::hypot(p.x - q2.x, p.y - q2.y) < 1 && !onCircle(p) && onCircle(pOther) &&
                                onCircle(qOther)) {
                                found = true;
                                vertex = p;
                                a = pOther;
                                b = qOther;
                            }
                        }
                    }
                }
                ASSERT_TRUE(found) << "no vertex off the circle";
                for (const auto& [label, arc] : secantArcLabels(set, *shape)) {
                    int minX = 0, maxX = 0, minY = 0, maxY = 0;
                    ASSERT_TRUE(label->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
                    EXPECT_FALSE(boxInOpening(minX, maxX, minY, maxY, vertex, a, b, circle))
                        << "arc " << arc << ": " << listText(label->m_content).toStdString();
                    ++measured;
                }
            }
        }
    }
    EXPECT_GT(measured, 250);
}

// A reader takes an arc's measure for the arc whose middle is nearest it: that is its own arc, in every
// figure kind, problem and complexity, whatever way the figure is turned.
TEST(MSecantTangentAnglesGenerator, ArcMeasuresReadAsTheirOwnArcs)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MSecantTangentAnglesGenerator set;
    int read = 0;
    for (int figure = 0; figure < 6; ++figure) {
        for (int problem = 0; problem <= 2; ++problem) {
            for (int complexity = 0; complexity <= 2; ++complexity) {
                set.m_options = secantOneFigureKind(figure);
                set.m_options.problemKind = problem;
                set.m_options.complexity = complexity;
                set.transferOptionsToDialog();
                for (unsigned n = 1; n <= 12; ++n) {
                    const unsigned seed =
                        catalogueSeed(n * 7727u + unsigned(figure * 9 + problem * 3 + complexity));
                    SCOPED_TRACE(testing::Message() << "figure " << figure << " problem " << problem
                                                    << " complexity " << complexity << " seed " << seed);
                    const SecantShownQuestion drawn = secantQuestionAt(set, seed);
                    ASSERT_TRUE(drawn.circle) << "no figure of one circle";
                    MShape* shape = drawn.figure;
                    for (const auto& [label, arc] : secantArcLabels(set, *shape)) {
                        const QString misread =
                            circleArcLabelMisread(*shape, *drawn.circle, *label, set.m_measures[arc]);
                        EXPECT_TRUE(misread.isEmpty())
                            << "arc " << arc << ", " << listText(label->m_content).toStdString() << ": "
                            << misread.toStdString();
                        ++read;
                    }
                }
            }
        }
    }
    EXPECT_GT(read, 500);
}

// A student who reads the measures offered finds the key no more often than a blind pick: not by its rank
// (wrong measures drawn within half the key and short of its quadrant's border left a large key the third
// smallest), and not as the one choice repeating a number of the labels (an x of 1 beside a coefficient of
// 1).
TEST(MSecantTangentAnglesGenerator, ChoicesGiveNoRankOrRepeatAway)
{
    MeasurementKitScope kit;
    std::vector<KeyTrick> tricks;
    for (int rank = 0; rank < 4; ++rank)
        tricks.push_back(rankKeyTrick(rank));
    tricks.push_back([](const KeyTrickChoices& read, const MExpQuestion& q) {
        return choiceRepeatingGivenNumber(q, read.texts);
    });
    const char* const names[] = {"the smallest", "the second smallest", "the third smallest", "the largest",
                                 "the one repeating a given number"};
    const struct
    {
        const char* name;
        int problemKind, complexity;
    } rows[] = {{"angles or arcs, numeric", 2, 0},
                {"arcs, solve for x", 1, 1},
                {"angles or arcs after solving for x", 2, 2}};
    MSecantTangentAnglesGenerator set;
    for (size_t row = 0; row < std::size(rows); ++row) {
        SCOPED_TRACE(rows[row].name);
        SecantTangentAnglesGeneratorOptions o;
        o.questionType = 1;
        o.problemKind = rows[row].problemKind;
        o.complexity = rows[row].complexity;
        set.m_options = o;
        set.transferOptionsToDialog();
        const std::vector<KeyTrickTally> tallies = playKeyTricks(set, 200, unsigned(row) + 23, tricks);
        for (size_t t = 0; t < tallies.size(); ++t)
            EXPECT_FALSE(keyTrickBeatsChance(tallies[t])) << names[t] << ": " << keyTrickReport(tallies[t]);
    }
}

namespace {

// Multiple-choice questions of every figure kind for the problem kind and complexity, the rest defaults.
void secantMultipleChoiceOptions(MSecantTangentAnglesGenerator& set, int problemKind, int complexity)
{
    SecantTangentAnglesGeneratorOptions o;
    o.questionType = 1;
    o.problemKind = problemKind;
    o.complexity = complexity;
    set.m_options = o;
    set.transferOptionsToDialog();
}

} // namespace

// Values of x offered where x is solved for, over every figure kind: the key takes each rank among four as
// often as a blind pick, both ways. Small values of x leave a label at 0 or less in most figures and come
// seldom as the key, so wrong values drawn evenly from those the figure keeps left the key the smallest in
// a sixteenth of the questions.
TEST(MSecantTangentAnglesGenerator, ValuesOfXTakeEachRankAsABlindPick)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MSecantTangentAnglesGenerator set;
    secantMultipleChoiceOptions(set, 2, 1);
    expectKeyRanksAtChance(answerPlacesAmongChoices(set, 400, catalogueSeed(83)), 4, 390);
}

// A measure asked after solving for x, over every figure kind: each wrong measure's x keeps every label the
// angle or arc it is at the key (a major arc above 180°), where wrong measures drawn only in the key's
// quadrant made a major arc labelled 32x + 6 one of 150° in a tenth of the questions.
TEST(MSecantTangentAnglesGenerator, WrongMeasuresKeepEveryLabelInX)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MSecantTangentAnglesGenerator set;
    secantMultipleChoiceOptions(set, 2, 2);
    const MeasureInXTally tally = tallyMeasuresInX(set, 200, catalogueSeed(61));
    EXPECT_GE(tally.read, 60) << "of " << tally.questions;
    EXPECT_EQ(tally.offTheFigure, 0) << "of " << tally.read << ", first " << tally.first.toStdString();
}

// Angles between the lines asked with numbers: the figures draw none below 30°, so wrong angles drawn from
// 1° up left the key the smallest of four in over a third of the questions. A fair set leaves it the
// smallest of four in about a quarter.
TEST(MSecantTangentAnglesGenerator, AnglesAskedAreNoOftenerTheSmallest)
{
    ASSERT_TRUE(vnSeedBaseValid());
    MSecantTangentAnglesGenerator set;
    secantMultipleChoiceOptions(set, 0, 0);
    // 1200 questions keep a fair set under 29 % but for about one run in 1,500.
    const AnswerPlaces places = answerPlacesAmongChoices(set, 1200, catalogueSeed(97));
    ASSERT_GT(places.questions, 1180);
    EXPECT_LT(places.ranks[0], 0.29 * places.questions)
        << "the key is the smallest in " << places.ranks[0] << " of " << places.questions;
}
