#include "topics/parallel-polygon-angles/MExteriorAngleTheoremGenerator.h"
#include "topics/parallel-polygon-angles/MExteriorAngleTheoremOptions.h"

#include "core/CObList.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MTriangleAngles.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/MeasuresInXTestSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using ExteriorAngleTheoremGeneratorOptions = MExteriorAngleTheoremGenerator::Options;

// The figure of a question: alone, or the last line of the list that asks for a measure.
MShape* exteriorAngleFigure(const MMathList& list)
{
    if (MShape* shape = listShape(list))
        return shape;
    if (list.count() == 0 || !list[0])
        return nullptr;
    MVerticalList* lines = list[0]->getVerticalList();
    if (!lines || lines->count() == 0)
        return nullptr;
    return listShape(*(*lines)[lines->count() - 1]);
}

// Side i of the drawn triangle, found by the name the triangle gives its sides.
const MSimpleLineSegment* drawnSide(const MShape& figure, int i)
{
    auto* side = dynamic_cast<MLineSegment*>(
        figure.getElement(CString("Side ") + CString(char('0' + i)) + " Group", 0));
    return side ? side->getBasicShape() : nullptr;
}

// Vertex i, where the lines of side i and the previous side cross (either may be extended past it).
MPoint drawnVertex(const MShape& figure, int i)
{
    const MSimpleLineSegment* p = drawnSide(figure, i == 1 ? 3 : i - 1);
    const MSimpleLineSegment* q = drawnSide(figure, i);
    const double rx = p->m_p2.x - p->m_p1.x, ry = p->m_p2.y - p->m_p1.y;
    const double sx = q->m_p2.x - q->m_p1.x, sy = q->m_p2.y - q->m_p1.y;
    const double t = ((q->m_p1.x - p->m_p1.x) * sy - (q->m_p1.y - p->m_p1.y) * sx) / (rx * sy - ry * sx);
    return MPoint(p->m_p1.x + t * rx, p->m_p1.y + t * ry);
}

// The interior angle at vertex i of the drawn triangle.
double drawnAngle(const MShape& figure, int i)
{
    const MPoint v = drawnVertex(figure, i);
    const MPoint a = drawnVertex(figure, i == 3 ? 1 : i + 1);
    const MPoint b = drawnVertex(figure, i == 1 ? 3 : i - 1);
    const double ax = a.x - v.x, ay = a.y - v.y, bx = b.x - v.x, by = b.y - v.y;
    return std::acos((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by))) * 180 / M_PI;
}

// Whether each measure of the drawn figure (every label but the letters) stands inside an angle of its own,
// near that angle's vertex: closer than the middle of the shorter side there, and all of it nearer that
// vertex than any other vertex. The angles are the exterior angle at vertex 1, between side 1 and side 3
// drawn on past vertex 1, and the interior angles at vertices 2 and 3. A measure once stood halfway along a
// side, or inside another vertex's angle above its measure.
testing::AssertionResult exteriorMeasuresStandAtTheirVertices(const MShape& drawn,
                                                              std::size_t expectedMeasures)
{
    std::vector<const MLabel*> measures;
    std::unique_ptr<CObList> labels(drawn.getAllLabels());
    for (CObList::Position at = labels->headPosition(); at;) {
        auto* label = static_cast<const MLabel*>(static_cast<CObject*>(labels->GetNext(at)));
        const QString text = listText(label->m_content);
        if (!(text.size() == 1 && text[0].isUpper()))
            measures.push_back(label);
    }
    if (measures.size() != expectedMeasures)
        return testing::AssertionFailure() << measures.size() << " measures, not " << expectedMeasures;
    const MPoint v[3] = {drawnVertex(drawn, 1), drawnVertex(drawn, 2), drawnVertex(drawn, 3)};
    // For each measure, the angles (bits 0 to 2) it stands in near their vertex.
    std::vector<int> places;
    for (const MLabel* label : measures) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        if (!label->getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
            return testing::AssertionFailure() << "a measure without a box";
        const MPoint centre((minX + maxX) / 2.0, (minY + maxY) / 2.0);
        int fits = 0;
        for (int k = 0; k < 3; ++k) {
            const MPoint& vertex = v[k];
            const MPoint& armA = v[(k + 1) % 3];
            const MPoint& other = v[(k + 2) % 3];
            const MPoint armB = k == 0 ? MPoint(2 * vertex.x - other.x, 2 * vertex.y - other.y) : other;
            const auto cross = [&vertex](const MPoint& p, const MPoint& q) {
                return (p.x - vertex.x) * (q.y - vertex.y) - (p.y - vertex.y) * (q.x - vertex.x);
            };
            const double turn = cross(armA, armB);
            const bool inside = cross(armA, centre) * turn > 0 && cross(centre, armB) * turn > 0;
            const double shorter = std::min(std::hypot(armA.x - vertex.x, armA.y - vertex.y),
                                            std::hypot(other.x - vertex.x, other.y - vertex.y));
            // Each corner of the box nearer this vertex than the other two.
            bool nearest = true;
            for (const double x : {double(minX), double(maxX)}) {
                for (const double y : {double(minY), double(maxY)}) {
                    const double own = std::hypot(x - vertex.x, y - vertex.y);
                    nearest = nearest && own < std::hypot(x - armA.x, y - armA.y) &&
                              own < std::hypot(x - other.x, y - other.y);
                }
            }
            if (inside && nearest && std::hypot(centre.x - vertex.x, centre.y - vertex.y) <= shorter / 2)
                fits |= 1 << k;
        }
        if (!fits)
            return testing::AssertionFailure() << "\"" << listText(label->m_content).toStdString()
                                               << "\" stands near no vertex inside its angle";
        places.push_back(fits);
    }
    // Every measure in an angle of its own: some choice of one angle each uses no angle twice.
    std::vector<int> order = {0, 1, 2};
    do {
        bool distinct = true;
        for (std::size_t i = 0; i < places.size() && distinct; ++i)
            distinct = (places[i] >> order[i]) & 1;
        if (distinct)
            return testing::AssertionSuccess();
    } while (std::next_permutation(order.begin(), order.end()));
    return testing::AssertionFailure() << "two measures stand in one angle";
}

// The number a choice writes, with the degree sign dropped.
double choiceValue(const MMathList& choice)
{
    QString text = listText(choice);
    text.remove(QChar(0x00B0));
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::nan("");
}

} // namespace

TEST(MExteriorAngleTheoremGenerator, ArchiveBytesVersionsAndRecord)
{
    MExteriorAngleTheoremGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 16).toHex(), "01000000000000000100000000000000");
    EXPECT_EQ(set.GetRuntimeClass()->GetBaseClassName(), "CObject");
    CRuntimeClass* record = globalObjectMapLookup("MExteriorAngleTheoremGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MExteriorAngleTheoremGenerator*>(made.get()), nullptr);

    set.m_options = ExteriorAngleTheoremGeneratorOptions{4, 7, -2};
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    MExteriorAngleTheoremGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(trailingArchiveBytes(copy, 12).toHex(), "010000000200000000000000");
    EXPECT_EQ(copy.getDialog()->m_options.complexity, 2);

    bytes[bytes.size() - 16] = 2;
    MExteriorAngleTheoremGenerator refused;
    refused.m_options.extraLines = 1;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.extraLines, 1);

    refused.setType(8);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(10);
    EXPECT_EQ(refused.m_options.questionType, 1);
    refused.setType(9);
    EXPECT_EQ(refused.m_options.questionType, 0);
}

TEST(MExteriorAngleTheoremGenerator, RoundingAnglesKeepsTheirKinds)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        long a = 44, b = 46, c = 90;
        roundAnglesNicely(a, b, c);
        EXPECT_TRUE((a == 44 && b == 46) || (a == 45 && b == 45) || (a == 40 && b == 50)) << a << " " << b;
        EXPECT_EQ(c, 90);
        long d = 86, e = 48, f = 46;
        roundAnglesNicely(d, e, f);
        EXPECT_FALSE(d == 90 && e == 50 && f == 40);
        EXPECT_LT(d, 90);
        EXPECT_EQ(d + e + f, 180);
    }
}

TEST(MExteriorAngleTheoremGenerator, Population)
{
    MeasurementKitScope kit;
    MExteriorAngleTheoremGenerator set;
    const ExteriorAngleTheoremGeneratorOptions sets[] = {
        {0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {1, 1, 1}, {0, 2, 1}, {1, 2, 0}, {1, 9, -4}, {-3, -1, 5},
    };
    for (const ExteriorAngleTheoremGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const ExteriorAngleTheoremGeneratorOptions o = set.m_options;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 7919 + unsigned(o.complexity) * 31 + unsigned(o.extraLines));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " complexity " << o.complexity << " type "
                                            << o.questionType << " extra " << o.extraLines);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 410);
            EXPECT_TRUE(id[1] == 12 || id[1] == 1 || id[1] == 2) << id[1];
            EXPECT_LE(id[3], id[4]);
            EXPECT_LE(id[4], id[5]);
            EXPECT_FALSE(q->containsIllegalExpression());

            // The angles the question states, against the drawn triangle: the first two within the rounding's
            // reach of the drawing (5 degrees), the third making 180 with them, and the exterior angle the
            // sum of the two remote ones.
            const MMathList shown = q->getQuestion();
            MShape* drawn = exteriorAngleFigure(shown);
            ASSERT_NE(drawn, nullptr);
            ASSERT_TRUE(drawnSide(*drawn, 1) && drawnSide(*drawn, 2) && drawnSide(*drawn, 3));
            // A measure inside angle B once touched side CB at mid-height.
            EXPECT_FALSE(labelsPoorlyPlacedWithClearance(*drawn, 0, 0, visibleInkClearance));
            const long* a = set.m_angles;
            // A right angle written as a number is marked by its bracket alone: the given angles of the
            // numeric kind, the unknown one of the others.
            const auto bracketed = [&](int i) {
                return a[i] == 90 && (o.complexity == 0) == (i != set.m_unknown) ? 1 : 0;
            };
            EXPECT_TRUE(
                exteriorMeasuresStandAtTheirVertices(*drawn, std::size_t(3 - bracketed(1) - bracketed(2))));
            EXPECT_NEAR(a[0] + a[1] + a[2], 180, 1);
            EXPECT_NEAR(double(a[0]), drawnAngle(*drawn, 1), 5.5);
            EXPECT_NEAR(double(a[1]), drawnAngle(*drawn, 2), 5.5);
            EXPECT_NEAR(double(a[2]), drawnAngle(*drawn, 3), 11);
            const long exterior = a[1] + a[2];
            EXPECT_NEAR(double(exterior), 180 - drawnAngle(*drawn, 1), 5.5);
            // Side 3 runs from vertex 3 on past vertex 1 by the extension.
            const MSimpleLineSegment* side3 = drawnSide(*drawn, 3);
            const MPoint v1 = drawnVertex(*drawn, 1);
            const double full = std::hypot(side3->m_p2.x - side3->m_p1.x, side3->m_p2.y - side3->m_p1.y);
            EXPECT_NEAR(full, std::hypot(v1.x - side3->m_p1.x, v1.y - side3->m_p1.y) + 720, 1);

            const long measures[3] = {exterior, a[1], a[2]};
            MMathList answer;
            q->getAnswer(answer);
            const double value = choiceValue(answer);
            if (o.complexity == 1) {
                EXPECT_FALSE(listText(answer).contains(QChar(0x00B0)));
                EXPECT_EQ(value, double(set.m_xValue));
                EXPECT_GE(value, 1);
                EXPECT_LE(value, 12);
            } else {
                EXPECT_TRUE(listText(answer).endsWith(QChar(0x00B0))) << listText(answer).toStdString();
                const int asked = o.complexity == 0 ? set.m_unknown : set.m_asked;
                EXPECT_EQ(value, double(measures[asked]));
                if (o.complexity == 2) {
                    EXPECT_NE(asked, set.m_unknown);
                }
            }

            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            std::set<QString> texts;
            for (const MMathList& c : choices) {
                texts.insert(listText(c));
                const double v = choiceValue(c);
                if (o.complexity == 1) {
                    // A window of five values round an answer of 12 reaches 16.
                    EXPECT_TRUE(v >= 1 && v <= 16) << v;
                } else {
                    EXPECT_TRUE(v > 0 && v < 181) << v;
                }
            }
            EXPECT_EQ(texts.size(), 5u);
            EXPECT_EQ(q->getAnswerIndex() >= 0, true);
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }
        }
    }
}

// Wrong measures are whole degrees drawn from a window that holds the measure asked for or its supplement,
// so that none lies far from both, or the supplement of another shown measure. Drawn choices once failed to
// be made and the questions took the smallest degrees of the range instead.
TEST(MExteriorAngleTheoremGenerator, WrongMeasuresLieNearTheAnswerOrBesideTheirSupplement)
{
    MeasurementKitScope kit;
    MExteriorAngleTheoremGenerator set;
    for (const int complexity : {0, 2}) {
        set.m_options = ExteriorAngleTheoremGeneratorOptions{1, complexity, 0};
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << " seed " << seed << " base "
                                            << keyTrickSeedBase());
            vnSrand(keyTrickSeedBase() * 2654435761u + seed * 4051 + unsigned(complexity));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            MMathList answer;
            q->getAnswer(answer);
            const double value = choiceValue(answer);
            ASSERT_FALSE(std::isnan(value));
            // A window of 40 % either side of its centre that holds a measure reaches no further.
            const auto near = [](double v, double held) {
                return v >= 0.6 * held / 1.4 - 5 && v <= 1.4 * held / 0.6 + 5;
            };
            std::vector<double> shown;
            for (const MMathList& c : shownChoices(*q, 5)) {
                shown.push_back(choiceValue(c));
                EXPECT_EQ(shown.back(), std::round(shown.back())) << listText(c).toStdString();
                EXPECT_TRUE(shown.back() >= 1 && shown.back() <= 179) << shown.back();
            }
            for (const double v : shown) {
                const bool besideSupplement = std::find(shown.begin(), shown.end(), 180 - v) != shown.end();
                EXPECT_TRUE(besideSupplement || near(v, value) || near(v, 180 - value))
                    << v << " beside the answer " << value;
            }
        }
    }
}

// An exterior angle and the interior angle beside it make 180 degrees, a slip a student makes; the key is
// the larger or the smaller of such a pair, or the choice in none, no more often than a blind pick finds it.
TEST(MExteriorAngleTheoremGenerator, NoPairOfSupplementsGivesTheKeyAway)
{
    MeasurementKitScope kit;
    MExteriorAngleTheoremGenerator set;
    const auto supplements = [](double a, double b) { return std::fabs(a + b - 180) < 1e-9; };
    // The larger or smaller end of the supplement pair holding the largest choice, or the choice in no pair.
    const auto pairTrick = [&](int kind) {
        return [&, kind](const KeyTrickChoices& read, const MExpQuestion&) {
            if (kind == 0)
                return memberOfTheOnePair(read, supplements, true);
            int best = -1, unpaired = -1, loners = 0;
            for (size_t i = 0; i < read.values.size(); ++i) {
                int partner = -1;
                for (size_t k = 0; k < read.values.size(); ++k) {
                    if (k != i && read.values[i] && read.values[k] &&
                        supplements(*read.values[i], *read.values[k]))
                        partner = int(k);
                }
                if (partner < 0) {
                    unpaired = int(i);
                    ++loners;
                    continue;
                }
                const int high = *read.values[i] > *read.values[size_t(partner)] ? int(i) : partner;
                if (best < 0 || *read.values[size_t(high)] > *read.values[size_t(best)])
                    best = high;
            }
            if (kind == 3)
                return loners == 1 ? unpaired : -1;
            if (best < 0 || kind == 1)
                return best;
            for (size_t k = 0; k < read.values.size(); ++k) {
                if (read.values[k] && supplements(*read.values[k], *read.values[size_t(best)]))
                    return int(k);
            }
            return -1;
        };
    };
    const char* const tricks[] = {"the larger of the one pair", "the larger of the highest pair",
                                  "the smaller of the highest pair", "the one choice in no pair"};
    for (const int complexity : {0, 2}) {
        set.m_options = ExteriorAngleTheoremGeneratorOptions{1, complexity, 0};
        set.transferOptionsToDialog();
        const std::vector<KeyTrickTally> tallies = playKeyTricks(
            set, 300, unsigned(complexity), {pairTrick(0), pairTrick(1), pairTrick(2), pairTrick(3)});
        for (int kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(testing::Message() << "complexity " << complexity << ", " << tricks[kind]);
            EXPECT_FALSE(keyTrickBeatsChance(tallies[size_t(kind)])) << keyTrickReport(tallies[size_t(kind)]);
        }
    }
}

TEST(MExteriorAngleTheoremGenerator, ExtraLinesNameOneRemoteAngleWithThreeLetters)
{
    MExteriorAngleTheoremGenerator set;
    for (int extra = 0; extra <= 1; ++extra) {
        set.m_options = ExteriorAngleTheoremGeneratorOptions{0, 0, extra};
        set.transferOptionsToDialog();
        std::set<int> vertices;
        for (unsigned seed = 1; seed <= 30; ++seed) {
            vnSrand(seed);
            std::unique_ptr<MQuestion> q(set.generate());
            ASSERT_NE(q, nullptr);
            const int lengths[] = {set.getMeasure(1).m_name.GetLength(),
                                   set.getMeasure(2).m_name.GetLength()};
            EXPECT_EQ(set.getMeasure(0).m_name.GetLength(), 3);
            if (!extra) {
                EXPECT_EQ(set.m_extraLineVertex, 0);
                EXPECT_EQ(lengths[0] + lengths[1], 2);
            } else {
                vertices.insert(set.m_extraLineVertex);
                EXPECT_EQ(lengths[set.m_extraLineVertex - 2], 3);
                EXPECT_EQ(lengths[3 - set.m_extraLineVertex], 1);
            }
        }
        if (extra) {
            EXPECT_EQ(vertices, (std::set<int>{2, 3}));
        }
    }
}

TEST(MExteriorAngleTheoremOptions, PresetsAndForm)
{
    MExteriorAngleTheoremOptions dialog;
    dialog.m_quantity = 6;
    dialog.setOptions({1, 1, 0});
    dialog.openHeadless();
    auto* extra = dialog.findChild<QCheckBox*>("IDC_EXTALINES");
    auto* algebraic = dialog.findChild<QRadioButton*>("IDC_ALGEBRAIC");
    ASSERT_TRUE(extra && algebraic);
    EXPECT_TRUE(algebraic->isChecked());
    EXPECT_FALSE(extra->isChecked());
    extra->click();
    EXPECT_EQ(dialog.m_options.extraLines, 1);
    EXPECT_TRUE(extra->isEnabled());

    const struct
    {
        const char* name;
        void (MExteriorAngleTheoremOptions::*click)();
        int complexity;
        int extraLines;
    } rows[] = {
        {"easy", &MExteriorAngleTheoremOptions::onEasyClicked, 0, 0},
        {"medium", &MExteriorAngleTheoremOptions::onMediumClicked, 1, 0},
        {"hard", &MExteriorAngleTheoremOptions::onHardClicked, 2, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.complexity, row.complexity);
        EXPECT_EQ(dialog.m_options.extraLines, row.extraLines);
        EXPECT_EQ(extra->isChecked(), row.extraLines == 1);
        EXPECT_EQ(dialog.m_quantity, 6);
    }
    for (const char* name : {"groupBox_Options", "IDC_EXTALINES", "groupBox_Complexity", "IDC_NUMERIC",
                             "IDC_ALGEBRAIC", "IDC_TWOSTEP", "directions"})
        EXPECT_NE(dialog.vnNode(name), nullptr) << name;
    EXPECT_EQ(dialog.windowTitle(), "Exterior Angle Theorem");
}

TEST(MExteriorAngleTheoremGenerator, WorkerCopyOnAThreadGivesTheSameQuestions)
{
    MeasurementKitScope kit;
    MExteriorAngleTheoremGenerator set;
    set.m_options = ExteriorAngleTheoremGeneratorOptions{1, 2, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MExteriorAngleTheoremGenerator> copy(
        static_cast<MExteriorAngleTheoremGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));
}

TEST(MExteriorAngleTheoremGenerator, SampleSheets)
{
    MeasurementKitScope kit;
    for (int complexity = 0; complexity <= 2; ++complexity) {
        for (int shown = 0; shown <= 1; ++shown) {
            auto* set = new MExteriorAngleTheoremGenerator;
            set->m_options = ExteriorAngleTheoremGeneratorOptions{complexity == 1 ? 1 : 0, complexity,
                                                                  complexity == 2 ? 1 : 0};
            set->setType(set->m_options.questionType == 0 ? 9 : 8);
            EXPECT_FALSE(
                renderTopicSampleSheet(
                    set, shown, 41, 8,
                    QStringLiteral("exterior-angle-theorem-%1%2").arg(complexity).arg(shown ? "-key" : ""))
                    .isNull());
        }
    }
}

// Every value of x shown keeps each angle labelled in x above 0 and below 180, as a triangle's angles are.
TEST(MExteriorAngleTheoremGenerator, NoShownXMakesALabelledAngleImpossible)
{
    MeasurementKitScope kit;
    MExteriorAngleTheoremGenerator set;
    for (const int extra : {0, 1}) {
        set.m_options = ExteriorAngleTheoremGeneratorOptions{1, 1, extra};
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 150; ++seed) {
            vnSrand(seed * 11 + unsigned(extra));
            SCOPED_TRACE(testing::Message() << "extra " << extra << " seed " << seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr);
            const std::vector<MMeasurementData> labels = measuresGivenIn(q->getQuestion(), 'x', set.m_xValue);
            ASSERT_FALSE(labels.empty());
            for (const MMathList& choice : shownChoices(*q, 5)) {
                bool whole = false;
                const int x = listText(choice).toInt(&whole);
                ASSERT_TRUE(whole) << listText(choice).toStdString();
                for (const MMeasurementData& label : labels) {
                    double at = 0;
                    ASSERT_TRUE(label.m_value.asDecimal(at, 'x', x));
                    EXPECT_GT(at, 0) << "x = " << x;
                    EXPECT_LT(at, 180) << "x = " << x;
                }
            }
        }
    }
}

// A measure found after solving for x implies an x that keeps both angles labelled in x between 0° and
// 180°: a wrong 143° for 6x + 14 beside 12x + 6 once made the other angle 264°.
TEST(MExteriorAngleTheoremGenerator, NoShownMeasureMakesALabelledAngleImpossible)
{
    MeasurementKitScope kit;
    MExteriorAngleTheoremGenerator set;
    for (const int extra : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "extra lines " << extra);
        set.m_options = ExteriorAngleTheoremGeneratorOptions{1, 2, extra};
        set.transferOptionsToDialog();
        const MeasureInXTally tally = tallyMeasuresInX(set, 150, unsigned(extra + 1));
        EXPECT_GE(tally.read, 140) << "of " << tally.questions;
        EXPECT_EQ(tally.offTheFigure, 0) << "of " << tally.read << ", first " << tally.first.toStdString();
    }
}

// The labels in x reach 180° a few steps above most answers but keep far below them, and x is never above
// 12: wrong values drawn from all that keep the angles left the answer the largest of four in two fifths of
// the questions and the smallest in a thirtieth.
TEST(MExteriorAngleTheoremGenerator, ValueOfXStandsAtEveryRank)
{
    MeasurementKitScope kit;
    MExteriorAngleTheoremGenerator set;
    for (const int extra : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "extra lines " << extra);
        set.m_options = ExteriorAngleTheoremGeneratorOptions{1, 1, extra};
        set.transferOptionsToDialog();
        expectKeyRanksAtChance(answerPlacesAmongChoices(set, 300, catalogueSeed(unsigned(89 + extra))), 4,
                               295, rankLeanChanceAt4p5);
    }
}
