/*
 * Checks the trigonometric ratio generator and its options dialog by producing questions from
 * fixed seeds and reading them back the way a student sees them. Most tests store an option set in
 * m_options, call transferOptionsToDialog() to put it into force, and read the normalised result
 * through live() before drawing questions. The expected answer is then worked out again from the
 * question text or the drawn figure, not taken from the generator's own numbers. Later tests look
 * at the shown choices over hundreds of seeds and bound how far the key may lean towards a shape,
 * size or rank. The random source is global, so questions are drawn through a helper that reseeds
 * it first.
 */
#include "topics/trigonometry/MFindTrigRatiosGenerator.h"
#include "VnUi_MFindTrigRatiosOptions.h"
#include "topics/trigonometry/MFindTrigRatiosOptions.h"
#include "ui_MFindTrigRatiosOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MRandomExpression.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/KeyTricksTestSupport.h"
#include "topics/common/ShownFigureTestSupport.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "topics/trigonometry/TrigTestSupport.h"

#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numeric>

using namespace vn::trigtest;

namespace {

using FindTrigRatiosGeneratorOptions = MFindTrigRatiosGenerator::Options;

// The caller owns the returned question; the tests put it straight into a unique_ptr. A null
// result passes through the cast unchanged, which is why callers assert on it before use.
MExpQuestion* makeQuestion(MGenerator& set, unsigned seed)
{
    // Reseeding before each draw makes a question depend on its seed and the options alone, not on
    // how many questions were drawn earlier.
    vnSrand(seed);
    return static_cast<MExpQuestion*>(set.generate());
}

// The first line of a question drawn as lines, "sin A" above its triangle.
QString findTrigRatiosFirstLine(const MMathList& question)
{
    // A question not built as a vertical list gives an empty string, which then fails the caller's
    // pattern match and is reported there instead of crashing here.
    if (question.count() == 0 || !question[0]->getVerticalList() ||
        question[0]->getVerticalList()->count() == 0)
        return QString();
    return listText(*(*question[0]->getVerticalList())[0]).simplified();
}

// The legs and the hypotenuse as the figure labels them, seen from the lettered vertex: the right angle is
// the drawn square corner, each number belongs to the side it stands beside.
struct FindTrigRatiosSides
{
    // Zero means "not found yet", so a real side length must be positive for the final test in
    // findTrigRatiosReadSides to accept it.
    int adjacent = 0, opposite = 0, hypotenuse = 0;
    std::string why;
};

// Works from the drawing alone: corners from the strokes, the right angle by measurement, the
// asked vertex by its letter and each length by the side it lies closest to. The roles of the
// sides are settled only after all labels are read, because labels may come in any order.
bool findTrigRatiosReadSides(const MShape& figure, const QString& vertexLetter, FindTrigRatiosSides& out)
{
    using namespace vn::shown;
    MPoint c[3];
    if (!shownTriangle(shownStrokes(figure), c)) {
        out.why = "no triangle drawn";
        return false;
    }
    const std::vector<MPoint> corners(c, c + 3);
    // Stays -1 when no corner measures 90 degrees within the tolerance, which is rejected below
    // along with a missing vertex letter.
    int right = -1;
    for (int v = 0; v < 3; ++v)
        if (std::fabs(angleAtVertex(c[v], c[(v + 1) % 3], c[(v + 2) % 3]) - 90) < 1e-6)
            right = v;
    int asked = -1;
    std::vector<std::pair<int, int>> lengths;
    for (const ShownLabel& label : shownLabels(figure)) {
        if (label.text == vertexLetter) {
            // The letter is matched to the closest corner by the centre of its label, since labels
            // stand beside the corners and not on them.
            asked = nearestPoint(label.centre, corners);
            continue;
        }
        bool number = false;
        // Letters of the other vertices fail the integer conversion and are skipped, so just whole
        // numbers count as side lengths.
        const int value = label.text.toInt(&number);
        if (!number)
            continue;
        // The side is named by the corner it does not touch.
        int nearest = -1;
        double best = 1e18;
        for (int v = 0; v < 3; ++v) {
            // Side v is the one joining the two other corners. For v = 0 it runs from c[1] to
            // c[2], so a label closest to it is stored under 0.
            const double d = distanceToSegment(label.centre, c[(v + 1) % 3], c[(v + 2) % 3]);
            if (d < best) {
                best = d;
                nearest = v;
            }
        }
        lengths.push_back({nearest, value});
    }
    // The asked vertex must be an acute one: at the right angle there would be no opposite leg
    // distinct from the hypotenuse. Exactly three numbers are required, so an extra number in the
    // figure is refused too.
    if (right < 0 || asked < 0 || asked == right || lengths.size() != 3) {
        out.why = "right angle, asked vertex or three side labels not found";
        return false;
    }
    // Corner indices are 0, 1 and 2, with sum 3, so subtracting two leaves the third. With right =
    // 1 and asked = 0, other is 2: the number across from 1 is the hypotenuse, across from 0 the
    // opposite leg, and across from 2 the adjacent leg.
    const int other = 3 - right - asked;
    for (const auto& [across, value] : lengths) {
        if (across == right)
            out.hypotenuse = value;
        else if (across == asked)
            out.opposite = value;
        else if (across == other)
            out.adjacent = value;
    }
    // Two numbers assigned to the same side overwrite each other and leave another length at 0, so
    // this also proves that each side got its own label.
    return out.hypotenuse && out.opposite && out.adjacent;
}

} // namespace

// Covers the stored form of the options and the repair of bad values. The byte string pins the
// archive layout, so reordering or inserting a field fails here before it can make saved documents
// unreadable.
TEST(MFindTrigRatiosGenerator, ArchiveBytesVersionsAndDamagedValues)
{
    MFindTrigRatiosGenerator set;
    EXPECT_EQ(QString(set.m_description), "Finding Sine, Cosine, and Tangent");
    EXPECT_EQ(QString(set.m_directions), "DIRECTIONS NOT SET");
    // Version, type, rounding, the three ratios, then the kind after them, then the orientation.
    EXPECT_EQ(trailingArchiveBytes(set, 32).toHex(),
              "0100000000000000000000000100000001000000010000000100000000000000");
    EXPECT_TRUE(newerOptionsVersionRefused(set, 7));

    // Initialiser order is questionType, roundFlag, useSine, useCosine, useTangent, problemKind,
    // simpleOrientations. The option tables in the other tests rely on the same order.
    set.m_options = FindTrigRatiosGeneratorOptions{1, 0, 0, 1, 0, 0, 1};
    auto back = reloadedCopy(set);
    EXPECT_EQ(back->m_options.useCosine, 1);
    EXPECT_EQ(back->m_options.simpleOrientations, 1);
    EXPECT_EQ(back->getDialog()->options().questionType, 1);

    const struct
    {
        const char* name;
        FindTrigRatiosGeneratorOptions stored;
        // What live() must report after the stored values pass through the dialog. In the
        // out-of-range row values above 1 become 1 and negative ones become 0, so 5 turns into 1
        // and -2 into 0.
        FindTrigRatiosGeneratorOptions expected;
    } rows[] = {
        {"no ratio means sine", {0, 0, 0, 0, 0, 1, 0}, {0, 0, 1, 0, 0, 1, 0}},
        {"angle problems are rounded", {0, 0, 0, 1, 0, 0, 0}, {0, 1, 0, 1, 0, 0, 0}},
        {"out of range", {5, -2, 9, 9, -9, 7, 3}, {1, 0, 1, 1, 0, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.stored;
        set.transferOptionsToDialog();
        const FindTrigRatiosGeneratorOptions o = set.live();
        // Comparing whole vectors shows the complete option set when a row fails, and catches a
        // repair that disturbs a neighbouring field.
        EXPECT_EQ(std::vector<int>({o.questionType, o.roundFlag, o.useSine, o.useCosine, o.useTangent,
                                    o.problemKind, o.simpleOrientations}),
                  std::vector<int>({row.expected.questionType, row.expected.roundFlag, row.expected.useSine,
                                    row.expected.useCosine, row.expected.useTangent, row.expected.problemKind,
                                    row.expected.simpleOrientations}));
    }

    // Only the two question types switch.
    set.m_options = FindTrigRatiosGeneratorOptions{};
    // Type 8 corresponds to questionType 1 and type 9 to questionType 0. The unsupported 3 is
    // tried while questionType is 1, so a fallback to the default 0 would show.
    set.setType(8);
    EXPECT_EQ(set.live().questionType, 1);
    set.setType(3);
    EXPECT_EQ(set.live().questionType, 1);
    set.setType(9);
    EXPECT_EQ(set.live().questionType, 0);
}

TEST(MFindTrigRatiosGenerator, WorkedCases)
{
    MFindTrigRatiosGenerator set;
    // A 6-8-10 triangle asked for the sine with the opposite leg 6: 3/5 exact, 0.6000 rounded.
    set.m_live = FindTrigRatiosGeneratorOptions{0, 0, 1, 0, 0, 1, 0};
    // 6/10 shares the factor 2 and must come out as 3/5. The expected text is printed from an
    // expression built with 3 and 5, so the test does not depend on how fractions are typeset.
    EXPECT_EQ(listText(set.quotientList(6, 10)),
              QString(MMathObject(MExpression(3) / MExpression(5), 0).print()));
    // Only the rounding flag changes, so the same quotient must now appear as a decimal, with its
    // trailing zeros kept to four places.
    set.m_live.roundFlag = 1;
    EXPECT_EQ(listText(set.quotientList(6, 10)), "0.6000");

    // sin 0 and cos 90 answer 0.0000; a tangent never asks 90 degrees.
    const struct
    {
        const char* name;
        FindTrigRatiosGeneratorOptions options;
        const char* question;
    } rows[] = {{"sine of 0", {0, 1, 1, 0, 0, 0, 0}, "sin 0\u00B0"},
                {"cosine of 90", {0, 1, 0, 1, 0, 0, 0}, "cos 90\u00B0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        bool seen = false;
        // The angle cannot be requested directly, so seeds are tried until the wanted question
        // turns up. The seen flag makes the test fail if it never does, instead of passing without
        // having checked anything.
        for (unsigned seed = 1; seed <= 2000 && !seen; ++seed) {
            std::unique_ptr<MExpQuestion> q(makeQuestion(set, seed));
            ASSERT_NE(q, nullptr);
            if (listText(q->getQuestion()) != row.question)
                continue;
            seen = true;
            MMathList answer;
            q->getAnswer(answer);
            // In floating point the cosine of 90 degrees comes out near 6e-17 instead of 0, so the
            // comparison is on text: a stray minus sign or an exponent would fail.
            EXPECT_EQ(listText(answer), "0.0000");
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
        }
        EXPECT_TRUE(seen);
    }
    set.m_options = FindTrigRatiosGeneratorOptions{0, 1, 0, 0, 1, 0, 0};
    set.transferOptionsToDialog();
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::unique_ptr<MExpQuestion> q(makeQuestion(set, seed));
        ASSERT_NE(q, nullptr);
        // The fourth entry of the question id is checked as the angle in degrees; 89 is the
        // steepest whole angle that still has a tangent.
        EXPECT_LE(q->getID()[3], 89);
    }
}

// Runs both kinds of problem over a spread of option sets and solves each question independently
// from what is shown. Angle problems end with the continue; the code after it deals with triangles
// only.
TEST(MFindTrigRatiosGenerator, Population)
{
    MFindTrigRatiosGenerator set;
    // The set with all ratios off and the last one, full of out-of-range values, check that
    // damaged options still give valid questions.
    const FindTrigRatiosGeneratorOptions sets[] = {
        {0, 0, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 1, 1},
        {1, 0, 0, 1, 0, 1, 0}, {0, 1, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1, 0}, {-4, 9, -1, 2, 0, 4, 8}};
    for (const FindTrigRatiosGeneratorOptions& stored : sets) {
        set.m_options = stored;
        set.transferOptionsToDialog();
        // Expectations below use the repaired options, not the stored ones, since the two differ
        // for the damaged sets.
        const FindTrigRatiosGeneratorOptions o = set.live();
        for (unsigned seed = 1; seed <= 80; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " kind " << o.problemKind << " round "
                                            << o.roundFlag << " type " << o.questionType);
            // The kind is added so that the two kinds never share a seed: seed 1 gives 131 for
            // angles and 132 for triangles.
            std::unique_ptr<MExpQuestion> q(makeQuestion(set, seed * 131 + unsigned(o.problemKind)));
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            ASSERT_EQ(id[0], 451);
            // Kind and rounding are packed into one number: 10 for an exact triangle problem, 11
            // for a rounded one and 1 for an angle problem, which is always rounded.
            EXPECT_EQ(id[1], 10 * o.problemKind + o.roundFlag);
            const int ratio = id[2];
            const int flags[] = {o.useSine, o.useCosine, o.useTangent};
            // The range is tested before flags is indexed, and the assertion stops the test so
            // that a bad ratio cannot lead to reading outside the array.
            ASSERT_TRUE(ratio >= 0 && ratio <= 2 && flags[ratio]);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());
            MMathList answer;
            q->getAnswer(answer);
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            if (o.problemKind == 0) {
                // The ratio and the angle as the student reads them in the question.
                const QString asked = listText(q->getQuestion());
                const QRegularExpressionMatch read =
                    QRegularExpression(QStringLiteral("(sin|cos|tan)\\D*?(\\d+(?:\\.\\d+)?)")).match(asked);
                ASSERT_TRUE(read.hasMatch()) << asked.toStdString();
                const int readRatio = QStringList{"sin", "cos", "tan"}.indexOf(read.captured(1));
                EXPECT_TRUE(flags[readRatio]) << asked.toStdString();
                const double angle = read.captured(2).toDouble();
                // A right angle has no tangent.
                EXPECT_TRUE(angle >= 0 && (angle < 90 || (angle == 90 && readRatio != 2)))
                    << asked.toStdString();
                const double value = readRatio == 0   ? sinDeg(angle)
                                     : readRatio == 1 ? cosDeg(angle)
                                                      : tanDeg(angle);
                EXPECT_EQ(listText(answer), fourPlaces(value));
                // The directions are read from the question here, while the exact triangle
                // problems below are checked through the generator's own directions.
                EXPECT_EQ(QString(q->m_directions), "Evaluate to the nearest ten-thousandth: ");
                // The description follows the kind of problem: it is no longer the text a newly
                // made generator carries.
                EXPECT_EQ(QString(set.m_description), "Finding Trig. Ratios of Angles");
                continue;
            }
            // The ratio and the vertex as the first line asks them, the sides as the figure labels them.
            const MMathList shownQuestion = q->getQuestion();
            const QString asked = findTrigRatiosFirstLine(shownQuestion);
            // Anchored at both ends, so the line must hold nothing but the ratio and one capital
            // letter. That letter then picks the vertex in the figure.
            const QRegularExpressionMatch read =
                QRegularExpression(QStringLiteral("^(sin|cos|tan)\\s*([A-Z])$")).match(asked);
            ASSERT_TRUE(read.hasMatch()) << asked.toStdString();
            const int readRatio = QStringList{"sin", "cos", "tan"}.indexOf(read.captured(1));
            EXPECT_TRUE(flags[readRatio]) << asked.toStdString();
            FindTrigRatiosSides sides;
            ASSERT_TRUE(findTrigRatiosReadSides(*questionFigure(shownQuestion), read.captured(2), sides))
                << sides.why;
            const int adjacent = sides.adjacent, opposite = sides.opposite, hypotenuse = sides.hypotenuse;
            // Checked in whole numbers, without a tolerance: a 6-8-10 triangle gives 36 + 64 =
            // 100.
            ASSERT_EQ(adjacent * adjacent + opposite * opposite, hypotenuse * hypotenuse);
            EXPECT_LE(hypotenuse, 50);
            // Both arrays are indexed by ratio in the order sin, cos, tan. With opposite 8,
            // adjacent 6 and hypotenuse 10 they give 8/10, 6/10 and 8/6.
            const int num[] = {opposite, adjacent, opposite};
            const int den[] = {hypotenuse, hypotenuse, adjacent};
            if (o.roundFlag == 1) {
                EXPECT_EQ(listText(answer), fourPlaces(double(num[readRatio]) / den[readRatio]));
            } else {
                // Reduces the quotient independently of the generator: 8/6 has the common divisor
                // 2 and becomes 4/3.
                const int g = std::gcd(num[readRatio], den[readRatio]);
                const MExpression lowest = MExpression(num[readRatio] / g) / MExpression(den[readRatio] / g);
                const QString expected = den[readRatio] == g ? QString::number(num[readRatio] / g)
                                                             : QString(MMathObject(lowest, 0).print());
                EXPECT_EQ(listText(answer), expected);
                EXPECT_EQ(QString(set.m_directions), "Find the value of each trigonometric ratio.");
            }
            MShape* figure = questionFigure(shownQuestion);
            ASSERT_NE(figure, nullptr);
            EXPECT_TRUE(figureWellPlaced(*figure));
            const auto texts = labelTexts(*figure);
            for (int side : {adjacent, opposite, hypotenuse})
                EXPECT_TRUE(texts.count(QString::number(side))) << side;
            // The right angle is at B or Y, the asked angle at one of its neighbours.
            EXPECT_TRUE(texts.count("B") || texts.count("Y"));
            // Collects the starting point of each segment. Only the first three are used as
            // corners, so the triangle's sides must come before any other segment in the figure
            // and must each start at a different corner.
            std::vector<MPoint> p;
            for (MLineSegment* s : figure->findElementsByType<MLineSegment>())
                p.push_back(s->getBasicShape()->m_p1);
            ASSERT_GE(p.size(), 3u);
            // The vertex of the right angle; in the simple orientation it lies at the lower right, the other
            // end of the bottom leg at the lower left.
            int right = -1;
            for (int v = 0; v < 3; ++v) {
                if (std::fabs(angleAtVertex(p[size_t(v)], p[size_t((v + 1) % 3)], p[size_t((v + 2) % 3)]) -
                              90) < 1e-6)
                    right = v;
            }
            ASSERT_GE(right, 0);
            if (o.simpleOrientations) {
                const MPoint r = p[size_t(right)];
                // Counts the other corners at the height of the right angle. Exactly one, lying to
                // its left, means that one leg is horizontal and therefore the other is vertical;
                // a tilted triangle gives 0.
                int level = 0;
                for (int v = 0; v < 3; ++v) {
                    if (v != right && std::fabs(p[size_t(v)].y - r.y) < 1e-6) {
                        ++level;
                        EXPECT_LT(p[size_t(v)].x, r.x);
                    }
                }
                EXPECT_EQ(level, 1);
            }
        }
    }
}

// No sine or cosine shown is above 1 or at most 0, and an exact one is a fraction in lowest terms: a wrong
// ratio is the key's kind, not a leg over the hypotenuse upside down.
TEST(MFindTrigRatiosGenerator, SinesAndCosinesShownAreBelowOneInTheKeysForm)
{
    MFindTrigRatiosGenerator set;
    // Each row enables a single ratio and leaves tangents out, because a tangent may properly
    // exceed 1.
    const struct
    {
        const char* name;
        FindTrigRatiosGeneratorOptions options;
    } rows[] = {{"exact sines", {1, 0, 1, 0, 0, 1, 0}},
                {"exact cosines", {1, 0, 0, 1, 0, 1, 0}},
                {"rounded sines of triangles", {1, 1, 1, 0, 0, 1, 0}},
                {"cosines of angles", {1, 1, 0, 1, 0, 0, 0}}};
    static const QRegularExpression fraction(QStringLiteral("^(\\d+)\\s*/\\s*(\\d+)$"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.options;
        set.transferOptionsToDialog();
        for (unsigned seed = 1; seed <= 150; ++seed) {
            std::unique_ptr<MExpQuestion> q(makeQuestion(set, seed * 17 + 3));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, 5);
            for (size_t i = 0; i < choices.size(); ++i) {
                const QString text = listText(choices[i]);
                const QRegularExpressionMatch read = fraction.match(text);
                const bool exact = row.options.roundFlag == 0;
                // Checks the form both ways: with exact answers each choice must be a fraction,
                // and with rounded ones none may be, so the key cannot be told by its notation.
                ASSERT_EQ(read.hasMatch(), exact) << text.toStdString();
                const double value =
                    exact ? read.captured(1).toDouble() / read.captured(2).toDouble() : text.toDouble();
                // The value alone would not reveal an unreduced fraction: 6/10 and 3/5 are both
                // 0.6, but only the second has the divisor 1.
                if (exact)
                    EXPECT_EQ(std::gcd(read.captured(1).toInt(), read.captured(2).toInt()), 1)
                        << text.toStdString();
                // Exactly 1 is allowed because the cosine of 0 degrees is a proper answer.
                EXPECT_LE(value, 1) << text.toStdString();
                // The key is exempt since the cosine of 90 degrees is 0; a wrong choice of 0 or
                // less is not accepted.
                if (int(i) != q->getAnswerIndex())
                    EXPECT_GT(value, 0) << text.toStdString();
            }
        }
    }
}

namespace {

// The shape of right triangle, in lowest terms, whose asked quotient a shown choice is: its row in the table
// of those with a hypotenuse up to 50, or -1.
int findTrigRatiosShapeOf(const QString& text, bool tangent)
{
    // Row numbers matter to the caller: it counts row 0, the 3-4-5 shape, separately. Multiples
    // need no rows of their own, as 6-8-10 has the same quotients as 3-4-5.
    static const int shapes[][3] = {{3, 4, 5},   {5, 12, 13},  {7, 24, 25}, {8, 15, 17},
                                    {9, 40, 41}, {12, 35, 37}, {20, 21, 29}};
    static const QRegularExpression fraction(QStringLiteral("^(\\d+)\\s*/\\s*(\\d+)$"));
    const QRegularExpressionMatch read = fraction.match(text);
    const double value =
        read.hasMatch() ? read.captured(1).toDouble() / read.captured(2).toDouble() : text.toDouble();
    for (int s = 0; s < int(std::size(shapes)); ++s) {
        const int* t = shapes[s];
        // The first two entries serve as both sines and cosines, depending on which acute angle is
        // asked; the last two are the tangents. The loop below looks at one pair only, chosen by
        // the tangent flag.
        const double quotients[] = {double(t[0]) / t[2], double(t[1]) / t[2], double(t[0]) / t[1],
                                    double(t[1]) / t[0]};
        for (int q = tangent ? 2 : 0; q < (tangent ? 4 : 2); ++q) {
            // Rounding to four places shifts a value by at most 5e-5, so this tolerance accepts
            // rounded text as well as exact fractions. 5/13 is shown as 0.3846 and lies about
            // 1.5e-5 away. The shapes' quotients are much further apart, so at most one row can
            // match.
            if (std::fabs(value - quotients[q]) < 6e-5)
                return s;
        }
    }
    return -1;
}

} // namespace

// A triangle's key comes from each shape of the draw, the favoured 3-4-5 too, as often as a shown wrong
// quotient does, and where an odd count leaves one triangle a single quotient the key is that one as often
// as any shown choice is.
TEST(MFindTrigRatiosGenerator, KeysTriangleIsAnyShownTrianglesShape)
{
    const ShownChoiceCountScope preference;
    const struct
    {
        const char* name;
        FindTrigRatiosGeneratorOptions options;
        int choices;
    } rows[] = {{"exact cosines of four", {1, 0, 0, 1, 0, 1, 0}, 4},
                {"exact sines of four", {1, 0, 1, 0, 0, 1, 0}, 4},
                {"rounded tangents of four", {1, 1, 0, 0, 1, 1, 0}, 4},
                {"exact cosines of five", {1, 0, 0, 1, 0, 1, 0}, 5},
                {"rounded sines of three", {1, 1, 1, 0, 0, 1, 0}, 3}};
    const unsigned base = keyTrickSeedBase();
    MFindTrigRatiosGenerator set;
    for (const auto& row : rows) {
        // The seed base goes into the trace so that a failing run can be repeated with the same
        // questions.
        SCOPED_TRACE(testing::Message() << row.name << ", seed base " << base);
        // Must be set before any question is drawn for the row, as the number of choices follows
        // this global preference; the assertion on choices.size() confirms that it took effect.
        g.preferences().m_numChoices = row.choices;
        set.m_options = row.options;
        set.transferOptionsToDialog();
        // Per shape, the key's share less the shown choices' share, summed with its square.
        std::map<int, std::pair<double, double>> lean;
        int questions = 0, alone = 0, favoured = 0;
        for (unsigned n = 0; n < 900; ++n) {
            std::unique_ptr<MExpQuestion> q(makeQuestion(set, keyTrickSeed(n, 11u)));
            ASSERT_NE(q, nullptr);
            const auto choices = shownChoices(*q, q->getNumChoices());
            ASSERT_EQ(int(choices.size()), row.choices);
            std::map<int, int> shown;
            std::vector<int> shapeOf;
            for (const MMathList& choice : choices) {
                shapeOf.push_back(findTrigRatiosShapeOf(listText(choice), row.options.useTangent == 1));
                ASSERT_GE(shapeOf.back(), 0) << listText(choice).toStdString();
                ++shown[shapeOf.back()];
            }
            const int key = shapeOf[size_t(q->getAnswerIndex())];
            for (int s = 0; s < 7; ++s) {
                // With two of four choices from the 3-4-5 shape and the key among them, that shape
                // gets 1 - 0.5 = 0.5 and the shape of the other two gets -0.5. Over many questions
                // these should cancel out.
                const double x = (s == key ? 1.0 : 0.0) - double(shown[s]) / row.choices;
                lean[s].first += x;
                lean[s].second += x * x;
            }
            ++questions;
            // Counts questions where the key is the only choice of its shape, which would make it
            // stand out if it happened too often or too seldom.
            alone += shown[key] == 1 ? 1 : 0;
            favoured += key == 0 ? 1 : 0;
        }
        for (const auto& [shape, sums] : lean) {
            // A shape that was never shown has a zero sum of squares and must be skipped, or the
            // next line would divide by zero.
            if (sums.second > 0) {
                // The sum divided by the root of the summed squares behaves like a standard normal
                // value when there is no lean, so passing 4.5 by chance is very unlikely.
                EXPECT_LT(std::fabs(sums.first) / std::sqrt(sums.second), 4.5)
                    << "shape " << shape << ": the key's share exceeds the shown by " << sums.first;
            }
        }
        // Two choices apiece from each triangle, bar one when the count is odd.
        const double expected = row.choices % 2 == 1 ? double(questions) / row.choices : 0;
        // Binomial spread for a chance of one in row.choices. With 900 questions of five choices,
        // 180 lone keys are expected with a spread of 12, so the count may differ by up to 54.5.
        const double spread = std::sqrt(questions / double(row.choices) * (1 - 1.0 / row.choices));
        EXPECT_LT(std::fabs(alone - expected), 4.5 * spread + 0.5)
            << alone << " keys alone of their triangle in " << questions;
        // Up to four choices the question's triangle keeps the draw's own chances, the 3-4-5 too.
        if (row.choices <= 4) {
            // Entry 0 of the chances is compared with the count of row 0 in the shape table, so
            // both lists must keep the 3-4-5 shape first.
            const double p = rightTriangleTripleChances(50)[0];
            EXPECT_LT(std::fabs(favoured - p * questions), 4.5 * std::sqrt(questions * p * (1 - p)))
                << favoured << " questions of 3-4-5 triangles in " << questions;
        }
    }
}

// Drives the form without showing it. After changing a control the test calls optionsChanged()
// itself, which applies the rules between controls and copies the form into m_options.
TEST(MFindTrigRatiosOptions, RulesPresetsAndForms)
{
    MFindTrigRatiosGenerator set;
    MFindTrigRatiosOptions& dialog = *set.getDialog();
    set.transferOptionsToDialog();
    // A value the presets must leave alone; it is checked again after each of them.
    dialog.m_quantity = 7;
    dialog.openHeadless();
    dialog.optionsChanged();
    auto* form = dialog.form();
    EXPECT_TRUE(form->IDC_TRIANGLE->isChecked());
    EXPECT_TRUE(form->IDC_NOROUND->isChecked());

    // Angle problems: rounding selected, accuracy and orientation off; triangles enable them again.
    form->IDC_ANGLE->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_ROUND->isChecked());
    EXPECT_EQ(dialog.m_options.roundFlag, 1);
    EXPECT_FALSE(form->IDC_NOROUND->isEnabled());
    EXPECT_FALSE(form->IDC_ROUND->isEnabled());
    EXPECT_FALSE(form->IDC_SIMPLE->isEnabled());
    // Returning to triangles unlocks the accuracy buttons but keeps the rounding that the angle
    // problems had forced, instead of going back to the earlier choice.
    form->IDC_TRIANGLE->setChecked(true);
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_ROUND->isEnabled());
    EXPECT_TRUE(form->IDC_ROUND->isChecked());

    // The last ratio unchecked brings sine back.
    form->IDC_SINE->setChecked(false);
    form->IDC_COSINE->setChecked(false);
    form->IDC_TANGENT->setChecked(false);
    dialog.optionsChanged();
    EXPECT_TRUE(form->IDC_SINE->isChecked());
    EXPECT_EQ(dialog.m_options.useSine, 1);

    // Set once before the presets, which are expected to keep the question type; that is why the
    // comparison below has a fixed 1 in first place.
    form->multipleChoice->setChecked(true);
    const struct
    {
        const char* name;
        void (MFindTrigRatiosOptions::*click)();
        FindTrigRatiosGeneratorOptions expected;
    } presets[] = {{"easy", &MFindTrigRatiosOptions::onEasyClicked, {1, 1, 1, 1, 1, 0, 1}},
                   {"medium", &MFindTrigRatiosOptions::onMediumClicked, {1, 1, 1, 1, 1, 1, 1}},
                   {"hard", &MFindTrigRatiosOptions::onHardClicked, {1, 0, 1, 1, 1, 1, 0}}};
    // The presets run one after another on the same dialog, so each must set all it depends on.
    // Easy has to switch cosine and tangent back on after they were unchecked above, and hard has
    // to undo the rounding left by medium.
    for (const auto& row : presets) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const FindTrigRatiosGeneratorOptions& o = dialog.m_options;
        EXPECT_EQ(std::vector<int>({o.questionType, o.roundFlag, o.useSine, o.useCosine, o.useTangent,
                                    o.problemKind, o.simpleOrientations}),
                  std::vector<int>({1, row.expected.roundFlag, 1, 1, 1, row.expected.problemKind,
                                    row.expected.simpleOrientations}));
        EXPECT_EQ(dialog.m_quantity, 7);
    }

    const QStringList nodes =
        vn::topicform::topRows +
        QStringList{"groupBox_Options", "groupBox_Ratios_to_use", "IDC_SINE",    "IDC_COSINE",
                    "IDC_TANGENT",      "groupBox_Accuracy",      "IDC_NOROUND", "IDC_ROUND",
                    "IDC_SIMPLE",       "groupBox_Complexity",    "IDC_ANGLE",   "IDC_TRIANGLE",
                    "directions"};
    vn::topicform::expectForm<Ui_MFindTrigRatiosOptions>("MFindTrigRatiosOptions",
                                                         "Finding Sine, Cosine, and Tangent", nodes,
                                                         [] { return new MFindTrigRatiosOptions; });
}

// Checks the ways a generator comes into being other than direct construction: as a copy and by
// class name. It then renders sheets for three option sets.
TEST(MFindTrigRatiosGenerator, WorkerCopyCatalogueAndSampleSheets)
{
    MFindTrigRatiosGenerator set;
    set.m_options.simpleOrientations = 0;
    set.transferOptionsToDialog();
    std::unique_ptr<MFindTrigRatiosGenerator> copy(static_cast<MFindTrigRatiosGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // The copy must draw the same questions as its source from the same seeds, which fails if an
    // option is lost in copying.
    EXPECT_EQ(questionIdsFromSeeds(set, 8, false), questionIdsFromSeeds(*copy, 8, true));

    // Creation by name depends on the class being registered under exactly this string, and the
    // cast confirms that the registered factory makes the right type.
    CRuntimeClass* record = globalObjectMapLookup("MFindTrigRatiosGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MFindTrigRatiosGenerator*>(made.get()), nullptr);

    const FindTrigRatiosGeneratorOptions sheets[] = {
        {0, 1, 1, 1, 1, 0, 0}, {0, 0, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 1}};
    int index = 0;
    for (const FindTrigRatiosGeneratorOptions& options : sheets) {
        auto* sheet = new MFindTrigRatiosGenerator;
        sheet->m_options = options;
        sheet->transferOptionsToDialog();
        // The index gives each sheet its own seed and name, so the seeds are 11, 12 and 13 and no
        // sheet replaces another.
        EXPECT_FALSE(renderTopicSampleSheet(sheet, 1, 11u + unsigned(index), 8,
                                            QStringLiteral("trig-ratios-%1").arg(index))
                         .isNull());
        ++index;
    }
}

// The tangents of angles near 90° are hundreds of times those of small angles: no shown value stands a
// hundred times above every other, the key at sight or a wrong one struck out at sight.
TEST(MFindTrigRatiosGenerator, NoTangentShownStandsFarAboveTheRest)
{
    MFindTrigRatiosGenerator set;
    set.m_options = FindTrigRatiosGeneratorOptions{1, 1, 0, 0, 1, 0, 0};
    set.transferOptionsToDialog();
    int steep = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        // The seed base shifts the whole range of seeds, so a different base tests different
        // questions while one base always repeats the same ones.
        std::unique_ptr<MExpQuestion> q(makeQuestion(set, vnSeedBaseNumber() * 7919u + seed * 17u + 3u));
        ASSERT_NE(q, nullptr);
        std::vector<double> values;
        for (const MMathList& choice : shownChoices(*q, q->getNumChoices()))
            values.push_back(listText(choice).toDouble());
        ASSERT_GE(values.size(), 2u);
        std::sort(values.begin(), values.end(), std::greater<double>());
        steep += values[0] > 10 ? 1 : 0;
        // Only the two largest values matter after sorting. The tangent 57.29 of 89 degrees may
        // stand beside 0.6, as 100 times that is 60, but not beside 0.5 as the next largest.
        // Multiplying instead of dividing also copes with a second value of 0.
        EXPECT_LE(values[0], 100 * values[1]) << "seed " << seed << ": " << values[0] << " beside "
                                              << values[1];
    }
    // Guards against an empty success: if steep angles were hardly ever drawn, the bound above
    // would hold without having been tried.
    EXPECT_GT(steep, 30);
}

// The ratio of an angle: angles come evenly over their whole degrees, and the wrong angles lie round the key
// as evenly, so that no ratio's key is the smallest or the largest value more often than a blind pick.
TEST(MFindTrigRatiosGenerator, TheRatioOfAnAngleTakesEveryRankAlike)
{
    // Each ratio is tested alone because sine and tangent grow with the angle while cosine falls.
    // Mixed together, a lean towards large angles could cancel out in the ranks.
    const NamedOptions<FindTrigRatiosGeneratorOptions> rows[] = {
        {"sine", {1, 1, 1, 0, 0, 0, 0}},
        {"cosine", {1, 1, 0, 1, 0, 0, 0}},
        {"tangent", {1, 1, 0, 0, 1, 0, 0}},
    };
    expectKeyRanksOfBlindPicksForRows<MFindTrigRatiosGenerator>(rows, 800);
}
