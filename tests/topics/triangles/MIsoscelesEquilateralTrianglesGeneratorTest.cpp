#include "topics/triangles/MIsoscelesEquilateralTrianglesGenerator.h"
#include "topics/triangles/MIsoscelesEquilateralTrianglesOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MVerticalList.h"
#include "problemkit/MGivenNumberChoices.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/KeyRankTestSupport.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ChoiceRankSupport.h"
#include "topics/common/TopicCatalogueWalk.h"
#include "topics/common/TopicTestSupport.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

using IsoscelesEquilateralTrianglesGeneratorOptions = MIsoscelesEquilateralTrianglesGenerator::Options;

// A corner of a drawn triangle: where its two sides' lines meet (extended sides keep their lines), and the
// interior angle there.
struct IsoscelesCorner
{
    MPoint point;
    double interior;
    // Directions of the two sides leaving the corner, in degrees.
    double ray1;
    double ray2;
};

MPoint lineCrossing(const MLineSegment& s, const MLineSegment& t)
{
    const MPoint p = s.getPoint1(), q = s.getPoint2(), r = t.getPoint1(), u = t.getPoint2();
    const double d = (q.x - p.x) * (u.y - r.y) - (q.y - p.y) * (u.x - r.x);
    const double k = ((r.x - p.x) * (u.y - r.y) - (r.y - p.y) * (u.x - r.x)) / d;
    return MPoint(p.x + k * (q.x - p.x), p.y + k * (q.y - p.y));
}

std::vector<IsoscelesCorner> drawnCorners(const MShape& figure)
{
    std::vector<IsoscelesCorner> corners;
    for (MTriangle* t : figure.findElementsByType<MTriangle>()) {
        MPoint v[3];
        for (int k = 1; k <= 3; ++k)
            v[k - 1] = lineCrossing(*t->getSide(k == 1 ? 3 : k - 1), *t->getSide(k));
        for (int k = 0; k < 3; ++k) {
            const MPoint a = v[(k + 2) % 3], b = v[k], c = v[(k + 1) % 3];
            const double dot = (a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y);
            const double cross = (a.x - b.x) * (c.y - b.y) - (a.y - b.y) * (c.x - b.x);
            corners.push_back({b, std::atan2(std::fabs(cross), dot) * 180 / M_PI,
                               std::atan2(a.y - b.y, a.x - b.x) * 180 / M_PI,
                               std::atan2(c.y - b.y, c.x - b.x) * 180 / M_PI});
        }
    }
    return corners;
}

const MLabel* labelWithText(const MShape& figure, const QString& text)
{
    for (MLabel* label : figure.findElementsByType<MLabel>()) {
        if (listText(label->m_content) == text)
            return label;
    }
    return nullptr;
}

// Whether the measure is that of an angle the label stands in: one of the four angles at a corner near it
// (interior, the two exterior ones, the vertical one) whose wedge holds the label's anchor. Narrow angles
// push their labels far out along the bisector, so the nearest corner alone would not tell.
bool labelStandsInAngleOf(const std::vector<IsoscelesCorner>& corners, const MLabel& label, long measure)
{
    const auto difference = [](double a, double b) {
        double d = std::fmod(std::fabs(a - b), 360.0);
        return d > 180 ? 360 - d : d;
    };
    for (const auto& corner : corners) {
        if (dist(label.m_anchor, corner.point) > 1500)
            continue;
        const double towards =
            std::atan2(label.m_anchor.y - corner.point.y, label.m_anchor.x - corner.point.x) * 180 / M_PI;
        const double wedges[4][2] = {{corner.ray1, corner.ray2},
                                     {corner.ray1, corner.ray2 + 180},
                                     {corner.ray1 + 180, corner.ray2},
                                     {corner.ray1 + 180, corner.ray2 + 180}};
        for (const auto& wedge : wedges) {
            const double width = difference(wedge[0], wedge[1]);
            const double x = std::cos(wedge[0] * M_PI / 180) + std::cos(wedge[1] * M_PI / 180);
            const double y = std::sin(wedge[0] * M_PI / 180) + std::sin(wedge[1] * M_PI / 180);
            const double bisector = std::atan2(y, x) * 180 / M_PI;
            if (difference(towards, bisector) < width / 2 && std::lround(width) == measure)
                return true;
        }
    }
    return false;
}

// The side of a drawn triangle nearest the label: its length between the corners.
double nearestSideLength(const MShape& figure, const MLabel& label)
{
    double best = 1e300, length = 0;
    for (MTriangle* t : figure.findElementsByType<MTriangle>()) {
        for (int k = 1; k <= 3; ++k) {
            const MLineSegment* previous = t->getSide(k == 1 ? 3 : k - 1);
            const MLineSegment* side = t->getSide(k);
            const MLineSegment* following = t->getSide(k == 3 ? 1 : k + 1);
            const MPoint a = lineCrossing(*previous, *side), b = lineCrossing(*side, *following);
            const double d = dist(label.m_anchor, MPoint((a.x + b.x) / 2, (a.y + b.y) / 2));
            if (d < best) {
                best = d;
                length = std::hypot(b.x - a.x, b.y - a.y);
            }
        }
    }
    return length;
}

bool isoscelesEquilateralTrianglesFitsPage(const MShape& shape)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!shape.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        return false;
    return maxX - minX < 9360 && maxY - minY < 9000;
}

MShape* isoscelesQuestionFigure(const MMathList& question)
{
    if (MShape* shape = listShape(question))
        return shape;
    if (question.count() == 1 && question[0]->getVerticalList()) {
        MVerticalList* lines = question[0]->getVerticalList();
        if (lines->count() == 3)
            return listShape(*(*lines)[2]);
    }
    return nullptr;
}

} // namespace

TEST(MIsoscelesEquilateralTrianglesGenerator, ArchiveBytesVersionsAndRecord)
{
    MIsoscelesEquilateralTrianglesGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0100000000000000040000000000000001000000000000000100000000000000");
    CRuntimeClass* record = globalObjectMapLookup("MIsoscelesEquilateralTrianglesGenerator");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(set.GetRuntimeClass()->GetBaseClassName(), "CObject");
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MIsoscelesEquilateralTrianglesGenerator*>(made.get()), nullptr);

    // Damaged flags are clamped; a size outside the table keeps its value and means 13.
    set.m_options = IsoscelesEquilateralTrianglesGeneratorOptions{2, 40, -1, 5, 1, 3, 1};
    set.transferOptionsToDialog();
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    EXPECT_EQ(bytes.right(32).toHex(), "0100000001000000280000000000000001000000010000000100000001000000");
    MIsoscelesEquilateralTrianglesGenerator copy;
    {
        CArchive ar(&bytes, CArchive::load);
        copy.Serialize(ar);
    }
    EXPECT_EQ(copy.getRange(), 13);
    EXPECT_EQ(copy.getDialog()->m_options.solveForX, 1);

    bytes[bytes.size() - 32] = 2;
    MIsoscelesEquilateralTrianglesGenerator refused;
    {
        CArchive ar(&bytes, CArchive::load);
        EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
    }
    EXPECT_EQ(refused.m_options.numberSize, 4);
    for (int type : {0, 7, 10}) {
        refused.setType(type);
        EXPECT_EQ(refused.m_options.questionType, 0) << type;
    }
    refused.setType(8);
    EXPECT_EQ(refused.getDialog()->m_options.questionType, 1);
}

TEST(MIsoscelesEquilateralTrianglesGenerator, RangesTrianglesAndTexts)
{
    const int ranges[] = {3, 5, 8, 10, 12, 14, 20, 50, 100, 200};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(MIsoscelesEquilateralTrianglesGenerator::rangeFor(i), ranges[i]);
    EXPECT_EQ(MIsoscelesEquilateralTrianglesGenerator::rangeFor(-1), 13);
    EXPECT_EQ(MIsoscelesEquilateralTrianglesGenerator::rangeFor(10), 13);

    std::set<int> apexes;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MTriangle> t(createIsoscelesTriangle(0, 0, 1500));
        const int apex = int(std::lround(t->getMeasureAngle2()));
        apexes.insert(apex);
        EXPECT_EQ(apex % 2, 0);
        EXPECT_TRUE((apex >= 26 && apex <= 50) || (apex >= 70 && apex <= 130)) << apex;
        EXPECT_NEAR(t->getLengthSide1(), t->getLengthSide2(), 1e-6);
        EXPECT_NEAR(t->getLongestSideLength(), 1500, 1e-6);
    }
    EXPECT_GT(apexes.size(), 20u);

    const struct
    {
        IsoscelesEquilateralTrianglesGeneratorOptions options;
        const char* description;
    } rows[] = {
        {{0, 4, 0, 1, 0, 1, 0}, "Isosceles and Equilateral Triangles: Angles"},
        {{0, 4, 0, 0, 1, 1, 0}, "Isosceles and Equilateral Triangles: Sides, Solve for x"},
        {{0, 4, 1, 1, 1, 1, 1}, "Isosceles and Equilateral Triangles: Angles, Solve for x"},
    };
    for (const auto& row : rows) {
        MIsoscelesEquilateralTrianglesGenerator set;
        set.getDialog()->m_options = row.options;
        MExpQuestion question;
        set.setDirectionsAndDescription(&question);
        EXPECT_EQ(QString(set.m_directions), "Find the value of [x].");
        EXPECT_EQ(QString(set.m_description), row.description);
        EXPECT_EQ(QString(question.m_directions), "Find the value of [x]: ");
    }
}

// Every kind, one and two triangles, over many seeds: the asked measure recomputed from the drawn figure.
TEST(MIsoscelesEquilateralTrianglesGenerator, Population)
{
    std::vector<IsoscelesEquilateralTrianglesGeneratorOptions> sets;
    for (int two = 0; two <= 1; ++two)
        for (int angle = 0; angle <= 1; ++angle)
            for (int x = 0; x <= 1; ++x)
                sets.push_back(IsoscelesEquilateralTrianglesGeneratorOptions{
                    (two + x) % 2, angle ? 4 : 0, two, angle, x, (two + angle) % 2, angle});
    sets.push_back(IsoscelesEquilateralTrianglesGeneratorOptions{1, 11, 1, 1, 0, 1, 1});
    sets.push_back(IsoscelesEquilateralTrianglesGeneratorOptions{0, 9, 0, 0, 1, 0, 0});
    sets.push_back(IsoscelesEquilateralTrianglesGeneratorOptions{7, -5, 3, 2, -1, 9, 4});
    for (const IsoscelesEquilateralTrianglesGeneratorOptions& raw : sets) {
        MIsoscelesEquilateralTrianglesGenerator set;
        set.m_options = raw;
        set.transferOptionsToDialog();
        const IsoscelesEquilateralTrianglesGeneratorOptions o = set.m_options;
        const int most = set.getRange();
        int failures = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            vnSrand(seed * 13 + unsigned(o.multipleTriangles * 4 + o.findAngle * 2 + o.solveForX));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " options " << o.questionType << "," << o.numberSize << ","
                         << o.multipleTriangles << "," << o.findAngle << "," << o.solveForX << ","
                         << o.extraLines << "," << o.exteriorAngles);
            if (!q) {
                ++failures;
                continue;
            }
            const int* ids = q->getID();
            EXPECT_EQ(ids[0], 434);
            EXPECT_EQ(ids[1], o.findAngle);
            EXPECT_EQ(ids[2], o.solveForX);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            if (o.questionType == 1) {
                EXPECT_EQ(q->getSpaceTrailing(), 400);
            }

            MMathList answer;
            ASSERT_TRUE(q->getAnswer(answer));
            double answerValue = 0;
            ASSERT_TRUE(answer[0]->extractExpression().asDecimal(answerValue, 'x', 0));
            const long answerNumber = std::lround(answerValue);
            EXPECT_EQ(ids[4], answerNumber);
            EXPECT_EQ(answer.count(), o.findAngle && !o.solveForX ? 2 : 1);

            const MMathList shown = q->getQuestion();
            const MShape* figure = isoscelesQuestionFigure(shown);
            ASSERT_NE(figure, nullptr);
            MShape work(*figure);
            EXPECT_FALSE(work.labelsPoorlyPlaced(0, 0));
            EXPECT_TRUE(isoscelesEquilateralTrianglesFitsPage(*figure));
            const auto corners = drawnCorners(*figure);
            ASSERT_EQ(corners.size(), o.multipleTriangles ? 6u : 3u);

            if (o.findAngle) {
                const MLabel* given = labelWithText(*figure, QString::asprintf("%i\u00B0", ids[3]));
                // An equilateral triangle's 60° is not written where it would be the answer.
                if (!given)
                    EXPECT_TRUE(!o.solveForX && !o.multipleTriangles && ids[3] == 60 && answerNumber == 60);
                else
                    EXPECT_TRUE(labelStandsInAngleOf(corners, *given, ids[3]));
                if (!o.solveForX) {
                    const MLabel* asked = labelWithText(*figure, "x");
                    ASSERT_NE(asked, nullptr);
                    EXPECT_TRUE(labelStandsInAngleOf(corners, *asked, answerNumber));
                } else {
                    EXPECT_NE(labelWithText(*figure, "2"), nullptr);
                    EXPECT_GE(std::labs(answerNumber), most / 2);
                    EXPECT_LE(std::labs(answerNumber), most);
                }
            } else {
                const MLabel* given = labelWithText(*figure, QString::number(ids[3]));
                ASSERT_NE(given, nullptr);
                EXPECT_GE(ids[3], most / 2);
                EXPECT_LE(ids[3], most);
                const MLabel* asked = nullptr;
                for (MLabel* label : figure->findElementsByType<MLabel>()) {
                    if (label != given && listText(label->m_content).contains('x'))
                        asked = label;
                }
                ASSERT_NE(asked, nullptr);
                // The two labelled sides are equal.
                EXPECT_NEAR(nearestSideLength(*figure, *asked), nearestSideLength(*figure, *given), 1e-6);
                if (o.solveForX) {
                    EXPECT_NE(listText(asked->m_content), "x");
                    EXPECT_EQ(long(ids[5]) * answerNumber + ids[6], long(ids[3]));
                } else {
                    EXPECT_EQ(answerNumber, ids[3]);
                    EXPECT_EQ(ids[5], 0);
                }
            }

            const auto choices = shownChoices(*q, q->getNumChoices());
            for (size_t i = 0; i < choices.size(); ++i) {
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
                EXPECT_EQ(listText(choices[i]).endsWith(QChar(0xB0)), o.findAngle && !o.solveForX);
                if (int(i) != q->getAnswerIndex() && !o.findAngle && !o.solveForX && most == 3) {
                    double wrong = 0;
                    ASSERT_TRUE(choices[i][0]->extractExpression().asDecimal(wrong, 'x', 0));
                    // Drawn wrong lengths, or the other length or angle the figure shows.
                    if (!labelWithText(*figure, QString::number(wrong)) &&
                        !labelWithText(*figure, QString::asprintf("%g\u00B0", wrong))) {
                        EXPECT_GE(wrong, 1);
                        EXPECT_LE(wrong, 10);
                    }
                }
            }
        }
        EXPECT_LE(failures, 2);
    }
}

// Where the answer would be the one number the figure gives, a student takes the choice that repeats it. A
// side question's figure also gives its base (an equilateral one an angle of 60°), offered as a wrong choice;
// an equilateral angle question writes no 60° at all, its ticks give every angle.
TEST(MIsoscelesEquilateralTrianglesGenerator, TheAnswerIsNotTheOneNumberTheFigureGives)
{
    for (const int findAngle : {0, 1}) {
        for (const int size : {0, 4, 9}) {
            MIsoscelesEquilateralTrianglesGenerator set;
            set.m_options = IsoscelesEquilateralTrianglesGeneratorOptions{1, size, 0, findAngle, 0, 1, 0};
            set.transferOptionsToDialog();
            int equilaterals = 0, seconds = 0;
            for (unsigned seed = 1; seed <= 60; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "find angle " << findAngle << " size " << size << " seed " << seed);
                vnSrand(seed * 31 + unsigned(findAngle));
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                const MMathList shown = q->getQuestion();
                const MShape* figure = isoscelesQuestionFigure(shown);
                ASSERT_NE(figure, nullptr);
                const auto corners = drawnCorners(*figure);
                const bool equilateral = std::all_of(corners.begin(), corners.end(), [](const auto& c) {
                    return std::fabs(c.interior - 60) < 1e-6;
                });
                equilaterals += equilateral ? 1 : 0;
                const long given = q->getID()[3];
                std::vector<const MLabel*> numbers;
                for (const MLabel* label : figure->findElementsByType<MLabel>()) {
                    if (!listText(label->m_content).contains('x'))
                        numbers.push_back(label);
                }
                if (findAngle) {
                    // One angle written, unless the triangle is equilateral.
                    EXPECT_EQ(numbers.size(), equilateral ? 0u : 1u);
                    continue;
                }
                ASSERT_GE(numbers.size(), 1u);
                ASSERT_LE(numbers.size(), 2u);
                const MLabel* leg = labelWithText(*figure, QString::number(given));
                ASSERT_NE(leg, nullptr);
                const MLabel* other = numbers[0] == leg ? numbers.back() : numbers[0];
                if (other == leg) {
                    // No whole base other than the leg makes a triangle with legs of 1.
                    EXPECT_EQ(given, 1);
                    EXPECT_FALSE(equilateral);
                    continue;
                }
                ++seconds;
                QString number = listText(other->m_content);
                if (equilateral) {
                    EXPECT_EQ(number, QString("60\u00B0"));
                    number.chop(1);
                } else {
                    const long base = number.toLong();
                    EXPECT_NE(base, given);
                    EXPECT_GE(base, 1);
                    EXPECT_LT(base, 2 * given);
                    // It stands at the base, not at a leg, and in the drawn proportion's direction.
                    const double drawnBase = nearestSideLength(*figure, *other);
                    const double drawnLeg = nearestSideLength(*figure, *leg);
                    EXPECT_GT(std::fabs(drawnBase - drawnLeg), 0.1 * drawnLeg);
                    EXPECT_EQ(base > given, drawnBase > drawnLeg);
                }
                bool offered = false;
                const auto choices = shownChoices(*q, q->getNumChoices());
                for (size_t i = 0; i < choices.size(); ++i)
                    offered = offered || (int(i) != q->getAnswerIndex() && listText(choices[i]) == number);
                EXPECT_TRUE(offered) << number.toStdString();
            }
            EXPECT_GT(equilaterals, 3);
            if (!findAngle)
                EXPECT_GT(seconds, size == 0 ? 30 : 50);
        }
    }
}

// A side asked repeats the leg given, and the base given is shown beside it from the same window: the repeat
// in the middle of the choices is the key no more often than a blind pick between the two repeats finds it
// (wrong lengths drawn in the leg's range put the leg there). An equilateral's 60° is the one other number it
// gives, and stands apart.
TEST(MIsoscelesEquilateralTrianglesGenerator, TheRepeatAmidTheDrawnLengthsIsNoKey)
{
    const KeyTrick middleRepeat = [](const KeyTrickChoices& read, const MExpQuestion& q) {
        const std::vector<double> given = numbersShownIn(q.getQuestion());
        if (read.values.size() != 5 || std::find(given.begin(), given.end(), 60.0) != given.end())
            return -1;
        int found = -1, repeats = 0;
        for (size_t i = 0; i < read.values.size(); ++i) {
            if (!read.values[i])
                return -1;
            const double v = *read.values[i];
            const auto below = std::count_if(read.values.begin(), read.values.end(),
                                             [v](const auto& w) { return w && *w < v; });
            const bool repeat =
                std::any_of(given.begin(), given.end(), [v](double g) { return std::fabs(g - v) < 1e-9; });
            repeats += repeat ? 1 : 0;
            if (repeat && below == 2)
                found = int(i);
        }
        return repeats == 2 ? found : -1;
    };
    unsigned salt = 0;
    for (const int size : {3, 5, 6}) {
        SCOPED_TRACE(testing::Message() << "size " << size);
        MIsoscelesEquilateralTrianglesGenerator set;
        set.m_options = IsoscelesEquilateralTrianglesGeneratorOptions{1, size, 0, 0, 0, 1, 0};
        set.transferOptionsToDialog();
        KeyTrickTally tally = playKeyTrick(set, 500, 611u + ++salt, middleRepeat);
        tally.blind = 0.5 * tally.picks;
        EXPECT_GT(tally.picks, 60);
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
    }
}

// The base given is shorter than the legs as often as longer, so that of the two lengths the figure gives
// neither the smaller nor the one nearer another choice is mostly the leg asked for.
TEST(MIsoscelesEquilateralTrianglesGenerator, TheLegIsNotTheSmallerOrTheNearerRepeat)
{
    const auto repeats = [](const KeyTrickChoices& read, const MExpQuestion& q) {
        const std::vector<double> given = numbersShownIn(q.getQuestion());
        std::vector<int> found;
        if (std::find(given.begin(), given.end(), 60.0) != given.end())
            return found;
        for (size_t i = 0; i < read.values.size(); ++i) {
            if (!read.values[i])
                return std::vector<int>();
            const double v = *read.values[i];
            if (std::any_of(given.begin(), given.end(), [v](double g) { return std::fabs(g - v) < 1e-9; }))
                found.push_back(int(i));
        }
        return found.size() == 2 ? found : std::vector<int>();
    };
    const auto nearest = [](const KeyTrickChoices& read, int i) {
        double gap = HUGE_VAL;
        for (size_t k = 0; k < read.values.size(); ++k) {
            if (int(k) != i)
                gap = std::min(gap, std::fabs(*read.values[k] - *read.values[size_t(i)]));
        }
        return gap;
    };
    const struct
    {
        const char* name;
        KeyTrick trick;
    } tricks[] = {
        {"the smaller repeat",
         [&](const KeyTrickChoices& read, const MExpQuestion& q) {
             const std::vector<int> two = repeats(read, q);
             return two.empty()                                                   ? -1
                    : *read.values[size_t(two[0])] < *read.values[size_t(two[1])] ? two[0]
                                                                                  : two[1];
         }},
        {"the repeat nearer another choice",
         [&](const KeyTrickChoices& read, const MExpQuestion& q) {
             const std::vector<int> two = repeats(read, q);
             if (two.empty() || nearest(read, two[0]) == nearest(read, two[1]))
                 return -1;
             return nearest(read, two[0]) < nearest(read, two[1]) ? two[0] : two[1];
         }},
    };
    unsigned salt = 0;
    for (const auto& row : tricks) {
        SCOPED_TRACE(row.name);
        MIsoscelesEquilateralTrianglesGenerator set;
        set.m_options = IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 0, 0, 0, 1, 0};
        set.transferOptionsToDialog();
        KeyTrickTally tally = playKeyTrick(set, 600, 977u + ++salt, row.trick);
        tally.blind = 0.5 * tally.picks;
        EXPECT_GT(tally.picks, 200);
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
    }
}

// A wrong value of x never makes a side or an angle the question gives in x 0 or less.
TEST(MIsoscelesEquilateralTrianglesGenerator, NoWrongXMakesAGivenMeasureZeroOrLess)
{
    for (const int findAngle : {0, 1}) {
        for (const int size : {0, 4, 9}) {
            MIsoscelesEquilateralTrianglesGenerator set;
            set.m_options = IsoscelesEquilateralTrianglesGeneratorOptions{1, size, 0, findAngle, 1, 1, 0};
            set.transferOptionsToDialog();
            for (unsigned seed = 1; seed <= 60; ++seed) {
                SCOPED_TRACE(testing::Message()
                             << "find angle " << findAngle << " size " << size << " seed " << seed);
                vnSrand(seed * 17 + unsigned(findAngle));
                std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                ASSERT_NE(q, nullptr);
                std::vector<MExpression> inX;
                const MMathList shown = q->getQuestion();
                for (const MExpression* e : shown.collectExpressions()) {
                    double value = 0;
                    if (e && !e->asDecimal(value, 0, 0))
                        inX.push_back(*e);
                }
                ASSERT_FALSE(inX.empty());
                const auto choices = shownChoices(*q, 5);
                ASSERT_EQ(choices.size(), 5u);
                for (size_t i = 0; i < choices.size(); ++i) {
                    double x = 0;
                    ASSERT_TRUE(choices[i][0]->extractExpression().asDecimal(x, 0, 0));
                    for (const MExpression& e : inX) {
                        double measure = 0;
                        ASSERT_TRUE(e.asDecimal(measure, 'x', x));
                        EXPECT_GT(measure, 0)
                            << "x = " << x << (int(i) == q->getAnswerIndex() ? " (answer)" : "");
                    }
                }
            }
        }
    }
}

// Solved for x, the key takes each rank among the shown values of x as often as a blind pick: wrong values
// drawn from both sides of 0 beside a given number copied left it the largest of four a ninth of the time.
TEST(MIsoscelesEquilateralTrianglesGenerator, ValuesOfXTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    const NamedOptions<IsoscelesEquilateralTrianglesGeneratorOptions> rows[] = {
        {"angles", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 0, 1, 1, 1, 0}},
        {"angles, two triangles", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 1, 1, 1, 1, 1}},
        {"sides", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 0, 0, 1, 1, 0}},
        {"sides up to 50", IsoscelesEquilateralTrianglesGeneratorOptions{1, 7, 0, 0, 1, 1, 0}},
    };
    expectKeyRanksAsBlindPicksForRows<MIsoscelesEquilateralTrianglesGenerator>(rows, 400, 380);
}

// An angle asked of two triangles comes of five figures' draws, far from evenly: the key takes each rank
// among the shown angles as often as a blind pick (drawn round a hidden centre, it was the largest of four
// a sixth of the time).
TEST(MIsoscelesEquilateralTrianglesGenerator, AnglesOfTwoTrianglesTakeEachRankAsABlindPick)
{
    MeasurementKitScope kit;
    const NamedOptions<IsoscelesEquilateralTrianglesGeneratorOptions> rows[] = {
        {"two triangles", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 1, 1, 0, 1, 0}},
        {"two triangles, outside angles", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 1, 1, 0, 1, 1}},
    };
    expectKeyRanksAsBlindPicksForRows<MIsoscelesEquilateralTrianglesGenerator>(rows, 800, 700, 20);
}

// Wrong angles come from a window round a hidden centre, not round the answer: beside the given angle copied,
// the answer is the middle of the three others no more often than either end (drawn round it, in half the
// questions), and every one is an angle these figures could ask for.
TEST(MIsoscelesEquilateralTrianglesGenerator, WrongAnglesLeaveTheAnswerAtAnyPlace)
{
    ASSERT_TRUE(vnSeedBaseValid());
    const NamedOptions<IsoscelesEquilateralTrianglesGeneratorOptions> rows[] = {
        {"one triangle", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 0, 1, 0, 1, 0}},
        {"outside angles", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 0, 1, 0, 1, 1}},
        {"two triangles", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 1, 1, 0, 0, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MIsoscelesEquilateralTrianglesGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        int threes = 0, middles = 0;
        // Enough questions that a third stands well clear of the bound: the questions whose given angle is
        // not copied (it would pair with the key alone) leave the count.
        for (unsigned n = 1; n <= 600; ++n) {
            const unsigned seed = catalogueSeed(n * 7919 + 3);
            vnSrand(seed);
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            ASSERT_NE(q, nullptr) << "seed " << seed;
            const std::vector<double> given = numbersShownIn(q->getQuestion());
            const std::vector<double> values = shownChoiceValues(*q);
            ASSERT_EQ(values.size(), 4u) << "seed " << seed;
            const double key = values[size_t(q->getAnswerIndex())];
            std::vector<double> drawn;
            for (const double v : values) {
                EXPECT_TRUE(v >= 15 && v <= 165) << "seed " << seed << " " << v;
                if (v == key || std::find(given.begin(), given.end(), v) == given.end())
                    drawn.push_back(v);
            }
            if (drawn.size() != 3)
                continue;
            ++threes;
            middles += std::count_if(drawn.begin(), drawn.end(), [key](double v) { return v < key; }) == 1;
        }
        // A blind pick is the middle in a third of them; drawn round the answer it was in half.
        EXPECT_GE(threes, 200);
        EXPECT_LE(middles, 0.42 * threes) << middles << " of " << threes;
    }
}

// An angle asked in a relation to the one angle given (its half, its supplement, twice a base angle outside
// the apex) with the given angle copied beside it: a student who takes the one choice not repeating the
// given number that stands in a factor's ratio, a sum of 90 or 180, or the given difference to another
// choice finds the key no more often than a blind pick.
TEST(MIsoscelesEquilateralTrianglesGenerator, TheKeyIsNotTheOneChoiceRelatedToTheGivenAngle)
{
    // Questions whose key stands in such a relation to the given angle, so that the trick has them to read.
    int related = 0;
    const KeyTrick loneRelated = [&related](const KeyTrickChoices& read, const MExpQuestion& q) {
        const std::vector<double> given = numbersShownIn(q.getQuestion());
        const auto isGiven = [&given](double v) {
            return std::any_of(given.begin(), given.end(), [v](double g) { return std::fabs(g - v) < 1e-9; });
        };
        const auto inRelation = [&given](double a, double b) {
            const double small = std::min(a, b), large = std::max(a, b);
            for (const double factor : {2.0, 3.0, 4.0, 8.0}) {
                if (small > 0 && std::fabs(large - factor * small) <= 0.01 * large)
                    return true;
            }
            return a + b == 90 || a + b == 180 ||
                   std::any_of(given.begin(), given.end(), [&](double g) { return large - small == g; });
        };
        const size_t key = size_t(q.getAnswerIndex());
        if (key < read.values.size() && read.values[key] && given.size() == 1 &&
            given[0] != *read.values[key])
            related += inRelation(*read.values[key], given[0]) ? 1 : 0;
        int found = -1, count = 0;
        for (size_t i = 0; i < read.values.size(); ++i) {
            if (!read.values[i])
                return -1;
            if (isGiven(*read.values[i]))
                continue;
            bool paired = false;
            for (size_t k = 0; k < read.values.size(); ++k)
                paired = paired || (k != i && read.values[k] && inRelation(*read.values[i], *read.values[k]));
            if (paired) {
                found = int(i);
                ++count;
            }
        }
        return count == 1 ? found : -1;
    };
    const NamedOptions<IsoscelesEquilateralTrianglesGeneratorOptions> rows[] = {
        {"outside angles", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 0, 1, 0, 1, 1}},
        {"two triangles", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 1, 1, 0, 0, 1}},
    };
    unsigned salt = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MIsoscelesEquilateralTrianglesGenerator set;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        related = 0;
        const KeyTrickTally tally = playKeyTrick(set, 600, 733u + ++salt, loneRelated);
        EXPECT_GT(related, 60);
        EXPECT_FALSE(keyTrickBeatsChance(tally)) << keyTrickReport(tally);
    }
}

// The angles asked are often round (an equilateral's 60°, an apex drawn to the nearest ten, half of one, the
// angles two triangles share): a student who picks the one choice that is a multiple of ten, or of five,
// finds the key no more often than a blind pick.
TEST(MIsoscelesEquilateralTrianglesGenerator, TheOneRoundAngleIsNoGiveAway)
{
    const NamedOptions<IsoscelesEquilateralTrianglesGeneratorOptions> rows[] = {
        {"one triangle", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 0, 1, 0, 1, 0}},
        {"outside angles", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 0, 1, 0, 1, 1}},
        {"two triangles", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 1, 1, 0, 0, 1}},
        {"two triangles, extra lines", IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 1, 1, 0, 1, 0}},
    };
    MIsoscelesEquilateralTrianglesGenerator set;
    for (const auto& row : rows) {
        set.m_options = row.options;
        set.transferOptionsToDialog();
        const std::vector<KeyTrickTally> tallies =
            playKeyTricks(set, 400, 6011u, {theOneMultipleOfTrick(10), theOneMultipleOfTrick(5)});
        EXPECT_FALSE(keyTrickBeatsChance(tallies[0])) << row.name << ", tens: " << keyTrickReport(tallies[0]);
        EXPECT_FALSE(keyTrickBeatsChance(tallies[1]))
            << row.name << ", fives: " << keyTrickReport(tallies[1]);
    }
}

TEST(MIsoscelesEquilateralTrianglesGenerator, WorkerCopyAndSampleSheets)
{
    MIsoscelesEquilateralTrianglesGenerator set;
    set.m_options = IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 1, 1, 0, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MIsoscelesEquilateralTrianglesGenerator> copy(
        static_cast<MIsoscelesEquilateralTrianglesGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    const struct
    {
        const char* name;
        IsoscelesEquilateralTrianglesGeneratorOptions options;
    } rows[] = {
        {"isosceles-side-one", {0, 2, 0, 0, 0, 1, 0}},    {"isosceles-side-x-two", {1, 4, 1, 0, 1, 1, 0}},
        {"isosceles-angle-one", {0, 4, 0, 1, 0, 1, 1}},   {"isosceles-angle-two", {0, 4, 1, 1, 0, 1, 1}},
        {"isosceles-angle-x-two", {1, 5, 1, 1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        for (int shown = 0; shown <= 1; ++shown) {
            SCOPED_TRACE(row.name);
            auto* sheet = new MIsoscelesEquilateralTrianglesGenerator;
            sheet->m_options = row.options;
            sheet->setType(row.options.questionType == 0 ? 9 : 8);
            const QImage page = renderTopicSampleSheet(sheet, shown, 434, 6,
                                                       QString::fromLatin1(row.name) + (shown ? "-key" : ""));
            EXPECT_FALSE(page.isNull());
        }
    }
}

TEST(MIsoscelesEquilateralTrianglesOptions, RangeLabelOutsideAnglesAndPresets)
{
    MIsoscelesEquilateralTrianglesGenerator set;
    set.m_options = IsoscelesEquilateralTrianglesGeneratorOptions{1, 4, 0, 1, 0, 1, 1};
    set.transferOptionsToDialog();
    MIsoscelesEquilateralTrianglesOptions& dialog = *set.getDialog();
    dialog.m_quantity = 9;
    dialog.openHeadless();
    auto* slider = dialog.findChild<QSlider*>("numRange");
    EXPECT_EQ(slider->maximum(), 9);
    slider->setValue(2);
    dialog.optionsChanged();
    EXPECT_EQ(dialog.findChild<QLabel*>("rangeLabel")->text(), "8");

    auto* outside = dialog.findChild<QCheckBox*>("IDC_FANCYANGLES");
    EXPECT_TRUE(outside->isEnabled());
    dialog.findChild<QRadioButton*>("IDC_FINDSIDE")->click();
    EXPECT_FALSE(outside->isEnabled());
    EXPECT_TRUE(outside->isChecked());
    EXPECT_EQ(dialog.options().exteriorAngles, 1);

    const struct
    {
        const char* name;
        void (MIsoscelesEquilateralTrianglesOptions::*click)();
        IsoscelesEquilateralTrianglesGeneratorOptions expected;
        const char* kind;
        const char* solve;
    } rows[] = {
        {"easy",
         &MIsoscelesEquilateralTrianglesOptions::onEasyClicked,
         {1, 2, 0, 0, 0, 0, 0},
         "IDC_FINDSIDE",
         "IDC_NUMERIC"},
        {"medium",
         &MIsoscelesEquilateralTrianglesOptions::onMediumClicked,
         {1, 4, 1, 1, 0, 1, 1},
         "IDC_FINDANGLE",
         "IDC_NUMERIC"},
        {"hard",
         &MIsoscelesEquilateralTrianglesOptions::onHardClicked,
         {1, 5, 1, 1, 1, 1, 1},
         "IDC_FINDANGLE",
         "IDC_X"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const IsoscelesEquilateralTrianglesGeneratorOptions o = dialog.options();
        EXPECT_EQ(o.questionType, 1);
        EXPECT_EQ(o.numberSize, row.expected.numberSize);
        EXPECT_EQ(o.multipleTriangles, row.expected.multipleTriangles);
        EXPECT_EQ(o.extraLines, row.expected.extraLines);
        EXPECT_EQ(o.findAngle, row.expected.findAngle);
        EXPECT_EQ(o.solveForX, row.expected.solveForX);
        EXPECT_EQ(o.exteriorAngles, row.expected.exteriorAngles);
        EXPECT_EQ(dialog.m_quantity, 9);
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(row.kind)->isChecked());
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(row.solve)->isChecked());
        EXPECT_EQ(dialog.findChild<QCheckBox*>("IDC_MANY")->isChecked(), row.expected.multipleTriangles == 1);
        EXPECT_EQ(outside->isEnabled(), row.expected.findAngle == 1);
        EXPECT_EQ(slider->value(), row.expected.numberSize);
    }
}
