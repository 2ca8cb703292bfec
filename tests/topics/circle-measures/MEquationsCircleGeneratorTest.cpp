/*
 * Solves generated circle questions again from their own shown data and compares the result with
 * the answer the generator gives. Equations are read numerically, by evaluating left minus right
 * at a few points, so the written form of an equation does not matter. To generate a question, a
 * test stores options in m_options, calls transferOptionsToDialog, seeds the random source with
 * vnSrand and then calls generate; the options are read back after the transfer because it may
 * correct them. Other tests cover the archive bytes and limits, the worked texts, the options
 * dialog, and a copy that must draw the same questions.
 */
#include "topics/circle-measures/MEquationsCircleGenerator.h"
#include "topics/circle-measures/MEquationsCircleOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/objects/MEquation.h"
#include "ridoreva/graphs/ConicTestSupport.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MEquationsCircleOptions.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using EquationsCircleGeneratorOptions = MEquationsCircleGenerator::Options;

struct CircleValues
{
    // rr is the radius squared, not the radius, so a curve with no real radius shows as a negative
    // number instead of turning into NaN.
    double h = 0, k = 0, rr = 0;
};

// f = left - right at (x, y).
double equationAt(const MEquation& equation, double x, double y)
{
    // With both sides moved to the left, the equation holds where f is 0. The letter x is
    // substituted first and y is supplied during the decimal evaluation. A failed evaluation
    // returns NaN, which makes the later EXPECT_NEAR and ASSERT_GT checks fail, since comparisons
    // with NaN are false.
    MExpression f = equation.m_left - equation.m_right;
    f.substitute('x', MExpression(x), 0);
    double out = std::nan("");
    if (!f.asDecimal(out, 'y', y))
        return std::nan("");
    return out;
}

// Centre and radius squared of x^2 + y^2 - 2hx - 2ky + h^2 + k^2 - r^2 = 0 written in any form.
CircleValues circleOf(const MEquation& equation)
{
    const double f00 = equationAt(equation, 0, 0);
    const double f10 = equationAt(equation, 1, 0);
    const double f01 = equationAt(equation, 0, 1);
    CircleValues c;
    // A step of 1 in x changes f by 1 - 2h, which is solved for h here, and y gives k the same
    // way. For centre (3, -4) and radius 5, f00 = 0, f10 = -5 and f01 = 9, so h = (1 + 5) / 2 = 3
    // and k = (1 - 9) / 2 = -4.
    c.h = (1 - (f10 - f00)) / 2;
    c.k = (1 - (f01 - f00)) / 2;
    // The constant term f00 is h^2 + k^2 - r^2, so the centre must be known before the radius. In
    // the same example this is 9 + 16 - 0 = 25.
    c.rr = c.h * c.h + c.k * c.k - f00;
    // A second-degree check: the curve is a circle of unit x^2 and y^2 terms.
    EXPECT_NEAR(equationAt(equation, 2, 0) - 2 * f10 + f00, 2, 1e-6);
    // A second difference is twice the coefficient of the squared term. A result of 2 therefore
    // means a coefficient of 1, which the formulas for h, k and rr assume; an equation multiplied
    // by 3 would give 6 and fail here.
    EXPECT_NEAR(equationAt(equation, 0, 2) - 2 * f01 + f00, 2, 1e-6);
    return c;
}

// The type tag is tested before the cast because static_cast checks nothing at run time. A null
// object or one of another type gives nullptr, so callers assert on the result before they
// dereference it.
const MEquation* equationIn(const MMathObject* object)
{
    return object && object->getType() == MMathObject::equationType
               ? static_cast<const MEquation*>(object->getObject())
               : nullptr;
}

// Evaluation stops at the first failure, so x may already be overwritten when false is returned
// because of y. Callers wrap the call in ASSERT_TRUE and do not go on with half a pair.
bool pairIn(const MMathList& line, int index, double& x, double& y)
{
    const MOrderedPair* pair = orderedPairAt(line, index);
    return pair && pair->m_x.asDecimal(x, 0, 0) && pair->m_y.asDecimal(y, 0, 0);
}

// A missing or differently typed item gives NaN rather than an error. The NaN passes through the
// radius arithmetic into want.rr, and the final comparison then fails.
double expressionIn(const MMathList& line, int index)
{
    if (index >= line.count() || line[index]->getType() != MMathObject::expressionType)
        return std::nan("");
    return expressionValue(*static_cast<const MExpression*>(line[index]->getObject()));
}

// A tangent line as the text gives it: vertical (x = value) or horizontal (y = value).
struct GivenLine
{
    // The flag decides which centre coordinate the line is measured against: the distance is
    // |value - h| for a vertical line and |value - k| for a horizontal one.
    bool vertical = false;
    double value = 0;
};

// Walks the mixed list of words and equations and keeps the lines in the order shown. Items that
// are neither an equation nor the exact word "the " add nothing, so the lead-in and the commas
// need no special handling.
std::vector<GivenLine> tangentLinesIn(const MMathList& line)
{
    std::vector<GivenLine> out;
    for (int i = 0; i < line.count(); ++i) {
        if (const MEquation* e = equationIn(line[i])) {
            out.push_back({QString(e->m_left.print()) == "x", expressionValue(e->m_right)});
        } else if (QString(line[i]->print()) == "the " && i + 1 < line.count()) {
            // "the x-axis" is y = 0.
            out.push_back({QString(line[i + 1]->print()) == "y", 0});
        }
    }
    return out;
}

// The origin must be tested before the axes, or a centre at (0, 0) would be reported as on the
// y-axis. The tolerance absorbs rounding, because the coordinates come from decimal arithmetic.
// The wording has to match the question text exactly, since the result is compared as a string.
QString quadrantOf(double h, double k)
{
    if (std::fabs(h) < 1e-9 && std::fabs(k) < 1e-9)
        return "at the origin";
    if (std::fabs(h) < 1e-9)
        return "on the y-axis";
    if (std::fabs(k) < 1e-9)
        return "on the x-axis";
    if (h > 0)
        return k > 0 ? "in the first quadrant" : "in the fourth quadrant";
    return k > 0 ? "in the second quadrant" : "in the third quadrant";
}

// Returns the first seed from 1 upwards for which the draws come out as wanted, or 0 when none
// does, which is why 0 itself is not tried. The predicate has used up random numbers by the time
// it succeeds, so the caller must seed again with the result before running the code under test.
unsigned seedFor(const std::function<bool()>& draws)
{
    for (unsigned seed = 1; seed < 1000000; ++seed) {
        vnSrand(seed);
        if (draws())
            return seed;
    }
    return 0;
}

} // namespace

TEST(MEquationsCircleGenerator, ArchiveVersionsRecordAndTypeSwitch)
{
    MEquationsCircleGenerator set;
    // Forty hex digits cover the twenty bytes asked for. Adding, dropping or reordering a stored
    // value within them changes the string.
    EXPECT_EQ(trailingArchiveBytes(set, 20).toHex(), "0100000000000000010000000000000000000000");
    EXPECT_EQ(set.m_directions, CString("DIRECTIONS NOT SET"));
    EXPECT_EQ(set.m_description, CString("DESCRIPTION NOT SET"));
    CRuntimeClass* record = globalObjectMapLookup("MEquationsCircleGenerator");
    ASSERT_NE(record, nullptr);
    // Create returns a raw pointer, so the unique_ptr takes it over. The dynamic_cast proves that
    // the registered name builds this class and not another one.
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MEquationsCircleGenerator*>(made.get()), nullptr);
    EXPECT_TRUE(newerOptionsVersionRefused(set, 4));

    // Values are listed as questionType, givenKind, niceNumbers, centerAtOrigin. Out-of-range
    // values go to the nearest limit: 4 becomes 1, 12 becomes 9, -3 becomes 0 and 2 becomes 1.
    // Given kind 6 also forces the origin flag to 0, even though 1 is in range.
    const struct
    {
        const char* name;
        EquationsCircleGeneratorOptions stored;
        EquationsCircleGeneratorOptions expected;
    } rows[] = {
        {"in range", {1, 8, 1, 1}, {1, 8, 1, 1}},
        {"out of range", {4, 12, -3, 2}, {1, 9, 0, 1}},
        {"tangent lines clear the origin", {0, 6, 1, 1}, {0, 6, 1, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.stored;
        auto copy = reloadedCopy(set);
        // The check reads the options held by the copy's dialog, so the corrected values must have
        // reached the dialog as well.
        const EquationsCircleGeneratorOptions& got = copy->getDialog()->m_options;
        EXPECT_EQ(got.questionType, row.expected.questionType);
        EXPECT_EQ(got.givenKind, row.expected.givenKind);
        EXPECT_EQ(got.niceNumbers, row.expected.niceNumbers);
        EXPECT_EQ(got.centerAtOrigin, row.expected.centerAtOrigin);
    }
    MEquationsCircleGenerator typed;
    typed.setType(3);
    EXPECT_EQ(typed.m_options.questionType, 0);
    // Type 8 stands for questionType 1, and the other value tried here, 3, gives 0. Generated
    // questions report the same 8 through getType when questionType is 1.
    typed.setType(8);
    EXPECT_EQ(typed.getDialog()->m_options.questionType, 1);
}

TEST(MEquationsCircleGenerator, WorkedTextsAndIdentity)
{
    MEquationsCircleGenerator set;
    // The second argument of MConicCircle is the radius squared, so 25 gives a radius of 5.
    set.m_circle = MConicCircle(MOrderedPair(MExpression(3L), MExpression(-4L)), MExpression(25L));
    int s[3] = {0, 0, 0};
    set.m_circle.getSignature(s[0], s[1], s[2]);
    EXPECT_EQ(std::vector<int>(s, s + 3), std::vector<int>({99400, 100800, 0}));
    // The printed form brackets every power: (x - 3)^2 + (y + 4)^2 = 25.
    EXPECT_EQ(listText(set.formatAnswer(set.m_circle, 1)).remove(' ').toStdString(),
              "((x-3)^2)+((y+4)^2)=25");

    // The sign picks the word, negative being left or down, and a zero shift is left out together
    // with its comma.
    const struct
    {
        long x, y;
        const char* text;
    } shifts[] = {{-2, -4, "Translated 2 left, 4 down"},
                  {3, 0, "Translated 3 right"},
                  {0, 5, "Translated 5 up"},
                  {1, 3, "Translated 1 right, 3 up"}};
    for (const auto& shift : shifts) {
        set.m_shiftX = shift.x;
        set.m_shiftY = shift.y;
        EXPECT_EQ(QString(set.nameTranslation()), shift.text);
    }

    // Centre (2, 3), radius 3, the coin off and the order kept: one vertical line and both horizontals.
    set.m_circle = MConicCircle(MOrderedPair(MExpression(2L), MExpression(3L)), MExpression(9L));
    // The predicate repeats the draws that canUseForTangencyProblem is expected to make, in the
    // same order. Because && stops early, the second draw happens only when the coin is off.
    // Changing the number or order of draws in the generator means changing this lambda too.
    const unsigned seed = seedFor([] { return !meetsChance(50) && getRandom(1, 6) == 1; });
    ASSERT_NE(seed, 0u);
    vnSrand(seed);
    ASSERT_TRUE(set.canUseForTangencyProblem());
    // The lines follow from centre (2, 3) and radius 3: x = 2 - 3 = -1, y = 3 - 3 = 0 and y = 3 +
    // 3 = 6. The line y = 0 is named as the x-axis.
    EXPECT_EQ(listText(set.m_tangentText), "Tangent to x = -1, the x-axis, and y = 6");

    set.m_circle = MConicCircle(MOrderedPair(MExpression(0L), MExpression(0L)), MExpression(9L));
    EXPECT_FALSE(set.canUseForTangencyProblem());
    // Both coordinates lie further out than twice the radius, 9 against 2 * 4 = 8, and such a
    // circle is refused. The population test checks the same limit on generated questions.
    set.m_circle = MConicCircle(MOrderedPair(MExpression(9L), MExpression(-9L)), MExpression(16L));
    EXPECT_FALSE(set.canUseForTangencyProblem());

    // A whole generated question: kind 6 gives its identity from the circle.
    set.m_options = EquationsCircleGeneratorOptions{0, 1, 1, 0};
    set.transferOptionsToDialog();
    vnSrand(5);
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
    ASSERT_NE(q, nullptr);
    // generate replaces m_circle, so the signature has to be read again after the call. It then
    // fills slots 1 to 3 of the identity, with the kind in slot 4.
    set.m_circle.getSignature(s[0], s[1], s[2]);
    EXPECT_EQ(std::vector<int>(q->getID(), q->getID() + 7),
              std::vector<int>({413, s[0], s[1], s[2], 6, 0, 0}));
    EXPECT_EQ(QString(set.m_description), "Circles: Writing The Equation Given Center / Radius");
    EXPECT_EQ(QString(set.m_directions),
              "Use the information provided to write the equation of each circle.");
    EXPECT_EQ(QString(q->m_directions), "Write the equation of the circle described: ");
    EXPECT_EQ(q->getSpaceTrailing(), 1300);
    EXPECT_EQ(set.m_spaceTrailing, 1300);
}

TEST(MEquationsCircleGenerator, Population)
{
    MEquationsCircleGenerator set;
    // Indexed by givenKind, so the order must stay that of the given kinds 0 to 9.
    const char* endings[] = {"Translation / Standard Form Equation",
                             "Center / Radius",
                             "Center / Area",
                             "Center / Circumference",
                             "Center / Point on Circle",
                             "Center / Tangent line",
                             "Quadrant of Center / Tangent lines",
                             "Endpoints of Diameter",
                             "Three Points on Circle",
                             "a Graph"};
    std::vector<EquationsCircleGeneratorOptions> sets;
    for (int given = 0; given <= 9; ++given) {
        for (int flags = 0; flags < 4; ++flags)
            sets.push_back(EquationsCircleGeneratorOptions{(given + flags) % 2, given, flags & 1, flags >> 1});
    }
    // A deliberately impossible set, added to the forty regular ones, to show that generation
    // still works after the options are corrected.
    sets.push_back(EquationsCircleGeneratorOptions{-1, 40, 5, 9});
    for (const EquationsCircleGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        // Read back after the transfer because the expectations below depend on the corrected
        // values. For instance, givenKind indexes endings and must lie between 0 and 9 even when
        // 40 was requested.
        const EquationsCircleGeneratorOptions o = set.m_options;
        // Given kind 0 maps to question kind 3, and 1 to 9 map to 6 to 14, so a graph, given kind
        // 9, is kind 14.
        const int kind = o.givenKind == 0 ? 3 : o.givenKind + 5;
        for (unsigned seed = 1; seed <= 15; ++seed) {
            // The flags add at most 3, the given kind moves in steps of 31 and the seed in steps
            // of 7919, so different combinations do not meet on one random seed. The trace below
            // names the parts needed to repeat a failing case.
            vnSrand(seed * 7919 + unsigned(o.givenKind) * 31 +
                    unsigned(o.niceNumbers * 2 + o.centerAtOrigin));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message() << "seed " << seed << " given " << o.givenKind << " nice "
                                            << o.niceNumbers << " origin " << o.centerAtOrigin);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 413);
            EXPECT_EQ(id[4], kind);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());
            EXPECT_EQ(QString(set.m_description),
                      QString("Circles: Writing The Equation Given ") + endings[o.givenKind]);

            MMathList answer;
            q->getAnswer(answer);
            ASSERT_EQ(answer.count(), 1);
            const MEquation* answerEquation = equationIn(answer[0]);
            ASSERT_NE(answerEquation, nullptr);
            const CircleValues got = circleOf(*answerEquation);
            ASSERT_GT(got.rr, 0);
            const double r = std::sqrt(got.rr);

            // The centre and radius squared that the given data fix.
            CircleValues want = got;
            bool checked = true;
            const MMathList shown = q->getQuestion();
            ASSERT_EQ(shown.count(), 1);
            // Text questions hold their lines in a vertical list, while a graph question has none,
            // and its null pointer is the expected result.
            MVerticalList* lines = shown[0]->getVerticalList();
            if (kind == 14) {
                ASSERT_EQ(lines, nullptr);
                MShape* plane = listShape(shown);
                ASSERT_NE(plane, nullptr);
                // The answer's circle is drawn afresh and its outline compared with the one shown.
                // Rounding to whole numbers keeps the circle unchanged only if the answer has a
                // whole centre and radius squared; otherwise the outlines would differ.
                MConicCircle drawn(MOrderedPair(MExpression(long(std::lround(got.h))),
                                                MExpression(long(std::lround(got.k)))),
                                   MExpression(long(std::lround(got.rr))));
                std::unique_ptr<MRidorevaGraph> expected(drawn.drawOnGraph(2880.0));
                ASSERT_NE(expected, nullptr);
                const auto shownCurves = plane->findElementsByType<MSimpleEllipse>();
                const auto expectedCurves = expected->findElementsByType<MSimpleEllipse>();
                ASSERT_EQ(shownCurves.size(), 1);
                ASSERT_EQ(expectedCurves.size(), 1);
                EXPECT_EQ(shownCurves[0]->getOutputRect(CPoint(0, 0)),
                          expectedCurves[0]->getOutputRect(CPoint(0, 0)));
                // Both axes ticked alike: the gridlines stand the same distance apart across and up the
                // square plane (y was once ticked in halves beside whole units in x).
                expectGridlinesAlikeBothWays(*plane);
                // Keeps the leftmost and rightmost points within 7 units of the origin: a centre
                // at x = 3 allows a radius of up to 4.
                EXPECT_LE(std::fabs(got.h) + r, 7 + 1e-9);
                EXPECT_NEAR(r, std::round(r), 1e-9);
                if (o.centerAtOrigin) {
                    EXPECT_GE(r, 1);
                    EXPECT_LE(r, 7);
                }
            } else {
                ASSERT_NE(lines, nullptr);
                const MMathList first = *(*lines)[0];
                // Questions about a diameter have a single line, so second stays empty there and
                // that case must not index it.
                const MMathList second = lines->count() > 1 ? *(*lines)[1] : MMathList();
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
                switch (kind) {
                case 3: {
                    ASSERT_EQ(lines->count(), 2);
                    const MEquation* original = equationIn(first[0]);
                    ASSERT_NE(original, nullptr);
                    want = circleOf(*original);
                    const QString moved = listText(second);
                    // Each match is a number with its direction, and a direction that is absent
                    // leaves its shift at 0. "Translated 2 left, 4 down" gives dx = -2 and dy =
                    // -4.
                    const QRegularExpression part("(\\d+) (left|right|up|down)");
                    long dx = 0, dy = 0;
                    for (auto it = part.globalMatch(moved); it.hasNext();) {
                        const auto m = it.next();
                        const long n = m.captured(1).toLong();
                        if (m.captured(2) == "left" || m.captured(2) == "right")
                            dx = m.captured(2) == "left" ? -n : n;
                        else
                            dy = m.captured(2) == "down" ? -n : n;
                    }
                    EXPECT_TRUE(dx != 0 || dy != 0) << moved.toStdString();
                    // The shift is packed into one identity number; -2 and -4 give -200 - 4 =
                    // -204. The radius is untouched, so only the centre of the original circle is
                    // moved below.
                    EXPECT_EQ(id[5], 100 * dx + dy);
                    want.h += dx;
                    want.k += dy;
                    break;
                }
                case 6:
                case 7:
                case 8:
                case 9:
                case 10: {
                    ASSERT_EQ(lines->count(), 2);
                    EXPECT_EQ(listText(MMathList(*first[0])), "Center: ");
                    ASSERT_TRUE(pairIn(first, 1, want.h, want.k));
                    const QString label = QString(second[0]->print());
                    // The branches turn the second line into a radius squared by different routes.
                    // A radius of 3, an area of 9 pi and a circumference of 6 pi all lead to 9.
                    if (kind == 6) {
                        EXPECT_EQ(label, "Radius: ");
                        want.rr = std::pow(expressionIn(second, 1), 2);
                    } else if (kind == 7) {
                        EXPECT_EQ(label, "Area: ");
                        want.rr = expressionIn(second, 1) / M_PI;
                    } else if (kind == 8) {
                        EXPECT_EQ(label, "Circumference: ");
                        want.rr = std::pow(expressionIn(second, 1) / (2 * M_PI), 2);
                    } else if (kind == 9) {
                        EXPECT_EQ(label, "Point on Circle: ");
                        ASSERT_TRUE(pairIn(second, 1, x1, y1));
                        want.rr = std::pow(x1 - want.h, 2) + std::pow(y1 - want.k, 2);
                    } else {
                        EXPECT_EQ(label, "Tangent to ");
                        const auto given = tangentLinesIn(second);
                        ASSERT_EQ(given.size(), 1u);
                        // A tangent lies one radius from the centre, so the squared distance is
                        // the radius squared. For centre (2, 3) and y = 6 it is (6 - 3)^2 = 9.
                        want.rr = std::pow(given[0].value - (given[0].vertical ? want.h : want.k), 2);
                        EXPECT_NEAR(given[0].value, std::round(given[0].value), 1e-9);
                    }
                    break;
                }
                case 11: {
                    ASSERT_EQ(lines->count(), 2);
                    EXPECT_EQ(listText(first), "Center lies " + quadrantOf(got.h, got.k));
                    EXPECT_FALSE(std::fabs(got.h) < 1e-9 && std::fabs(got.k) < 1e-9);
                    EXPECT_FALSE(std::fabs(got.h) > 2 * r && std::fabs(got.k) > 2 * r);
                    const auto given = tangentLinesIn(second);
                    const bool onAxis = std::fabs(got.h) < 1e-9 || std::fabs(got.k) < 1e-9;
                    // Off the axes, three lines and the quadrant fix the circle. With x = -1, y =
                    // 0 and y = 6, the two horizontals give k = 3 and radius 3, which leaves h = 2
                    // or h = -4, and the quadrant decides. A centre on an axis comes with two
                    // lines.
                    EXPECT_EQ(given.size(), onAxis ? 2u : 3u);
                    EXPECT_TRUE(listText(second).startsWith("Tangent to "));
                    // Every given line touches the answer's circle.
                    for (const GivenLine& line : given)
                        EXPECT_NEAR(std::fabs(line.value - (line.vertical ? got.h : got.k)), r, 1e-9);
                    // This case tests the answer against the text directly and works out no circle
                    // of its own, so the general comparison is switched off.
                    checked = false;
                    break;
                }
                case 12: {
                    ASSERT_EQ(lines->count(), 1);
                    ASSERT_TRUE(pairIn(first, 1, x1, y1));
                    ASSERT_TRUE(pairIn(first, 3, x2, y2));
                    // The centre is the midpoint, and the radius squared is a quarter of the
                    // squared diameter. Ends (0, 0) and (6, 8) give centre (3, 4) and 100 / 4 =
                    // 25.
                    want.h = (x1 + x2) / 2;
                    want.k = (y1 + y2) / 2;
                    want.rr = (std::pow(x1 - x2, 2) + std::pow(y1 - y2, 2)) / 4;
                    break;
                }
                case 13: {
                    ASSERT_EQ(lines->count(), 2);
                    ASSERT_TRUE(pairIn(second, 0, x1, y1));
                    ASSERT_TRUE(pairIn(second, 2, x2, y2));
                    ASSERT_TRUE(pairIn(second, 4, x3, y3));
                    // The circumcentre of the three points.
                    const double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
                    // d is proportional to the signed area of the triangle, so 0 means the points
                    // lie on one line and no circle passes through them. It is also the divisor
                    // below.
                    ASSERT_NE(d, 0);
                    const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
                    // For (0, 0), (4, 0) and (0, 2), d = 16, h = 16 * 2 / 16 = 2 and k = 4 * 4 /
                    // 16 = 1, which makes the radius squared 5.
                    want.h = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d;
                    want.k = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d;
                    want.rr = std::pow(x1 - want.h, 2) + std::pow(y1 - want.k, 2);
                    // Doubling before rounding lets the centre fall on halves: 2.5 passes, while
                    // 2.25 does not.
                    EXPECT_NEAR(2 * got.h, std::round(2 * got.h), 1e-9);
                    EXPECT_NEAR(2 * got.k, std::round(2 * got.k), 1e-9);
                    break;
                }
                default:
                    FAIL() << "kind " << kind;
                }
            }
            if (checked) {
                EXPECT_NEAR(got.h, want.h, 1e-6);
                EXPECT_NEAR(got.k, want.k, 1e-6);
                EXPECT_NEAR(got.rr, want.rr, 1e-6);
            }
            // Two kinds are left out: a translation moves the centre away from its starting place,
            // and a centre given by its quadrant is never allowed at the origin.
            if (o.centerAtOrigin && kind != 3 && kind != 11) {
                EXPECT_NEAR(got.h, 0, 1e-9);
                EXPECT_NEAR(got.k, 0, 1e-9);
            }
            if (o.niceNumbers && kind != 3) {
                EXPECT_NEAR(got.h, std::round(got.h), 1e-9);
                EXPECT_NEAR(got.k, std::round(got.k), 1e-9);
                // For these kinds the radius follows from points and may be irrational even when
                // the centre is whole: centre (0, 0) through (1, 2) has radius sqrt(5).
                if (kind != 9 && kind != 12 && kind != 13) {
                    EXPECT_NEAR(r, std::round(r), 1e-9);
                }
            }
            EXPECT_TRUE(choicesDistinctWithAnswer(*q, 5, answer));
            // Wrong choices must be real circles too. circleOf also applies its unit coefficient
            // checks to each of them.
            for (const MMathList& choice : shownChoices(*q, 5)) {
                ASSERT_EQ(choice.count(), 1);
                const MEquation* e = equationIn(choice[0]);
                ASSERT_NE(e, nullptr);
                EXPECT_GT(circleOf(*e).rr, 0);
            }
            EXPECT_EQ(q->getSpaceTrailing(), 1300);
        }
    }
}

TEST(MEquationsCircleOptions, OriginRulePresetsAndForm)
{
    MEquationsCircleGenerator set;
    MEquationsCircleOptions& dialog = *set.getDialog();
    // Set to a recognisable value so that the checks after the presets can show that the quantity
    // is left alone.
    dialog.m_quantity = 4;
    dialog.openHeadless();
    auto* combo = dialog.findChild<QComboBox*>("IDC_GIVENCOMBO");
    auto* origin = dialog.findChild<QCheckBox*>("IDC_CENTER");
    auto* nice = dialog.findChild<QCheckBox*>("IDC_NICENUMBERS");
    ASSERT_TRUE(combo && origin && nice);
    EXPECT_EQ(combo->count(), 10);
    EXPECT_EQ(combo->currentText(), "Center / Radius");
    EXPECT_EQ(combo->itemText(9), "A graph");
    EXPECT_FALSE(origin->isChecked());
    EXPECT_FALSE(nice->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("freeResponse")->isChecked());
    EXPECT_EQ(dialog.windowTitle(), "Equations of Circles");

    origin->click();
    EXPECT_EQ(dialog.m_options.centerAtOrigin, 1);
    combo->setCurrentIndex(6);
    // Setting the index from code does not emit the activated signal that a user's pick would, so
    // the handler is called directly.
    dialog.optionsChanged();
    EXPECT_FALSE(origin->isChecked());
    EXPECT_FALSE(origin->isEnabled());
    EXPECT_EQ(dialog.m_options.centerAtOrigin, 0);
    combo->setCurrentIndex(2);
    dialog.optionsChanged();
    EXPECT_TRUE(origin->isEnabled());
    // Leaving the tangent line kind makes the box usable again but does not bring back the earlier
    // tick.
    EXPECT_FALSE(origin->isChecked());

    // Chosen before the presets so that they can be seen to keep the question type; the dialog
    // opens with free response.
    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    const struct
    {
        const char* name;
        // A pointer to a member function lets one loop run the three preset handlers on the same
        // dialog, so every row starts from the state the previous one left.
        void (MEquationsCircleOptions::*click)();
        EquationsCircleGeneratorOptions expected;
    } rows[] = {
        {"easy", &MEquationsCircleOptions::onEasyClicked, {1, 1, 1, 0}},
        {"medium", &MEquationsCircleOptions::onMediumClicked, {1, 3, 0, 0}},
        {"hard", &MEquationsCircleOptions::onHardClicked, {1, 7, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        EXPECT_EQ(dialog.m_options.questionType, 1);
        EXPECT_EQ(dialog.m_options.givenKind, row.expected.givenKind);
        EXPECT_EQ(dialog.m_options.niceNumbers, row.expected.niceNumbers);
        EXPECT_EQ(dialog.m_options.centerAtOrigin, 0);
        EXPECT_EQ(combo->currentIndex(), row.expected.givenKind);
        EXPECT_EQ(nice->isChecked(), row.expected.niceNumbers == 1);
        EXPECT_EQ(dialog.m_quantity, 4);
    }

    // These are widget object names, which the findChild lookups above also depend on; renaming
    // one in the form breaks both.
    const QStringList nodes = {"numQuestionsLabel",
                               "quantity",
                               "ok",
                               "addContinue",
                               "cancel",
                               "presetsGroup",
                               "easy",
                               "medium",
                               "hard",
                               "typeGroup",
                               "freeResponse",
                               "multipleChoice",
                               "groupBox_Options",
                               "IDC_NICENUMBERS",
                               "IDC_CENTER",
                               "groupBox_Given_",
                               "IDC_GIVENCOMBO",
                               "directions"};
    vn::topicform::expectForm<Ui_MEquationsCircleOptions>("MEquationsCircleOptions", "Equations of Circles",
                                                          nodes, [] { return new MEquationsCircleOptions; });
}

TEST(MEquationsCircleGenerator, WorkerCopyAndSampleSheets)
{
    MEquationsCircleGenerator set;
    set.m_options = EquationsCircleGeneratorOptions{1, 8, 0, 0};
    set.transferOptionsToDialog();
    std::unique_ptr<MEquationsCircleGenerator> copy(
        static_cast<MEquationsCircleGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal seeds must give equal question identities in the original and the copy. A copy that
    // lost an option, such as given kind 8, would produce different ones.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    // One sheet per kind of given data.
    for (int given = 0; given <= 9; ++given) {
        auto* made = new MEquationsCircleGenerator;
        // The remainders vary the sheets: odd given kinds use questionType 1, and kinds 0, 3, 6
        // and 9 ask for nice numbers.
        made->m_options = EquationsCircleGeneratorOptions{given % 2, given, given % 3 == 0 ? 1 : 0, 0};
        made->transferOptionsToDialog();
        EXPECT_FALSE(
            renderTopicSampleSheet(made, 1, 13, 6, QStringLiteral("equations-circle-%1-key").arg(given))
                .isNull());
    }
}
