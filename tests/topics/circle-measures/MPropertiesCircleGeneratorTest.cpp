/*
 * Compares each generated circle question with a circle worked out independently from its
 * equation. Evaluating the equation at five points gives centre and radius, and these are the
 * reference for the property lists, the drawn planes, the answer overlay and the choices. The
 * later tests follow the axis numbers that a circle runs through, first as elements of the figure
 * and then as pixels of a rendered page. Options pass through transferOptionsToDialog before
 * generating, which adjusts values that contradict each other or are out of range.
 */
#include "topics/circle-measures/MPropertiesCircleGenerator.h"
#include "topics/circle-measures/MPropertiesCircleOptions.h"

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/objects/MEquation.h"
#include "output/MTypesetUnits.h"
#include "output/PaintTestSupport.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MConicCircle.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "topics/common/TopicFormTestSupport.h"
#include "topics/common/TopicTestSupport.h"
#include "ui_MPropertiesCircleOptions.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtGui/QPainterPath>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <memory>

namespace {

using PropertiesCircleGeneratorOptions = MPropertiesCircleGenerator::Options;

// Evaluates left minus right, so a point on the circle gives zero. An expression that doesn't
// reduce to a number gives NaN, which fails the near and greater-than checks made on the results
// instead of passing unnoticed.
double propertiesAt(const MEquation& equation, double x, double y)
{
    MExpression f = equation.m_left - equation.m_right;
    f.substitute('x', MExpression(x), 0);
    double out = std::nan("");
    return f.asDecimal(out, 'y', y) ? out : std::nan("");
}

struct ReadCircle
{
    // Centre (h, k), radius r, and a, the size of the coefficient that both squares share: 1 in
    // standard form, 4 in 4x^2 + 4y^2 - 4x - 8y - 11 = 0.
    double h = 0, k = 0, r = 0, a = 0;
};

// Centre and radius of a x^2 + a y^2 + d x + e y + f = 0 on either side, from five values of the equation.
ReadCircle readCircle(const MEquation& equation)
{
    // For that equation the values at (0, 0), (1, 0) and (2, 0) are -11, -11 and -3. The second
    // difference gives a = (-3 + 22 - 11) / 2 = 4, and then h = -(0 / 4 - 1) / 2 = 1/2. The value
    // at (0, 1) is -15, so k = 1 and r = sqrt(1/4 + 1 + 11/4) = 2.
    const double f00 = propertiesAt(equation, 0, 0);
    const double f10 = propertiesAt(equation, 1, 0);
    const double f01 = propertiesAt(equation, 0, 1);
    const double a = (propertiesAt(equation, 2, 0) - 2 * f10 + f00) / 2;
    // The fifth value confirms that y^2 has the same coefficient as x^2; otherwise the curve is no
    // circle and the formulas below don't hold.
    EXPECT_NEAR((propertiesAt(equation, 0, 2) - 2 * f01 + f00) / 2, a, 1e-9);
    ReadCircle c;
    // The sign of a depends on which side of the equation the squares stand. The centre and radius
    // divide by the signed value, so the side cancels out there, and only the reported size drops
    // the sign.
    c.a = std::fabs(a);
    c.h = -((f10 - f00) / a - 1) / 2;
    c.k = -((f01 - f00) / a - 1) / 2;
    c.r = std::sqrt(c.h * c.h + c.k * c.k - f00 / a);
    return c;
}

// The lines of a property list: one math object holding a vertical list.
std::vector<MMathList> propertyLines(const MMathList& list)
{
    // A list of another shape gives no lines, which the callers' checks on the number of lines
    // then report.
    std::vector<MMathList> out;
    if (list.count() != 1 || !list[0]->getVerticalList())
        return out;
    MVerticalList* lines = list[0]->getVerticalList();
    for (int i = 0; i < lines->count(); ++i)
        out.push_back(*(*lines)[i]);
    return out;
}

// The property list checked against the circle: named lines or bare values as the options ask.
void expectProperties(const MMathList& list, const PropertiesCircleGeneratorOptions& o, const ReadCircle& c)
{
    const auto lines = propertyLines(list);
    // The options are 0 or 1, so their sum is the number of lines expected. A failed ASSERT leaves
    // only this helper; the calling test carries on.
    ASSERT_EQ(int(lines.size()), o.identifyCenter + o.identifyRadius);
    // A single property without a sketch is shown as a bare value, because nothing else has to be
    // told apart from it.
    const bool named = lines.size() == 2 || o.sketchGraph;
    size_t at = 0;
    if (o.identifyCenter) {
        const MMathList& line = lines[at++];
        ASSERT_EQ(line.count(), named ? 2 : 1);
        if (named) {
            EXPECT_EQ(listText(MMathList(*line[0])), "Center: ");
        }
        const MOrderedPair* centre = orderedPairAt(line, named ? 1 : 0);
        ASSERT_NE(centre, nullptr);
        EXPECT_NEAR(expressionValue(centre->m_x), c.h, 1e-9);
        EXPECT_NEAR(expressionValue(centre->m_y), c.k, 1e-9);
    }
    if (o.identifyRadius) {
        const MMathList& line = lines[at];
        ASSERT_EQ(line.count(), named ? 2 : 1);
        if (named) {
            EXPECT_EQ(listText(MMathList(*line[0])), "Radius: ");
        }
        const MMathObject* value = line[named ? 1 : 0];
        // The type is asserted before the cast on the next line, which would otherwise read some
        // other object as an expression.
        ASSERT_EQ(value->getType(), MMathObject::expressionType);
        EXPECT_NEAR(expressionValue(*static_cast<const MExpression*>(value->getObject())), c.r, 1e-9);
    }
}

// A plane of -8..8 on size twips shows the circle: its curve's box and its centre dot in drawing units.
void expectPlaneShows(const MShape& plane, int size, const PropertiesCircleGeneratorOptions& o,
                      const ReadCircle& c)
{
    // Twips per unit of the plane: 1872 / 16 = 117 on an answer's plane and 2880 / 16 = 180 on the
    // work plane. A centre at h = -3 is therefore expected at -351 on the smaller one.
    const double scale = size / 16.0;
    const auto curves = plane.findElementsByType<MSimpleEllipse>();
    ASSERT_EQ(curves.size(), 1);
    const CRect box = curves[0]->getOutputRect(CPoint(0, 0));
    EXPECT_NEAR((box.left + box.right) / 2.0, c.h * scale, 3);
    EXPECT_NEAR((box.top + box.bottom) / 2.0, c.k * scale, 3);
    EXPECT_NEAR(box.right - box.left, 2 * c.r * scale, 30);
    // The circle has to stay within 7 of the origin in both directions, which leaves one unit free
    // to the edge of the plane.
    EXPECT_LE(std::fabs(c.h) + c.r, 7 + 1e-9);
    EXPECT_LE(std::fabs(c.k) + c.r, 7 + 1e-9);
    const auto dots = plane.findElementsByType<MPointElement>();
    EXPECT_EQ(dots.size(), o.markCenter ? 1 : 0);
    if (!dots.isEmpty()) {
        EXPECT_NEAR(dots[0]->m_point.x, c.h * scale, 1);
        EXPECT_NEAR(dots[0]->m_point.y, c.k * scale, 1);
    }
}

} // namespace

TEST(MPropertiesCircleGenerator, ArchiveVersionsRecordAndTypeSwitch)
{
    MPropertiesCircleGenerator set;
    EXPECT_EQ(trailingArchiveBytes(set, 36).toHex(),
              "010000000000000000000000000000000100000001000000010000000100000001000000");
    CRuntimeClass* record = globalObjectMapLookup("MPropertiesCircleGenerator");
    ASSERT_NE(record, nullptr);
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MPropertiesCircleGenerator*>(made.get()), nullptr);
    EXPECT_TRUE(newerOptionsVersionRefused(set, 8));

    // The second and third rows fix the order of the rules. With nothing asked, sketching is
    // turned on and the graph options survive; with the centre asked and no sketch, providing the
    // plane and marking the centre are cleared. Clearing first would lose them in the second row.
    const struct
    {
        const char* name;
        PropertiesCircleGeneratorOptions stored;
        PropertiesCircleGeneratorOptions expected;
    } rows[] = {
        {"kept", {1, 1, 1, 0, 1, 0, 1, 0}, {1, 1, 1, 0, 1, 0, 1, 0}},
        {"nothing to do means sketch", {0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0, 1, 1, 0, 0, 1}},
        {"no sketch, no graph options", {0, 0, 0, 1, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 1, 0, 0}},
        {"out of range", {3, 5, -1, 9, 2, 2, 2, 2}, {1, 1, 0, 1, 1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        set.m_options = row.stored;
        auto copy = reloadedCopy(set);
        // As the fields are read as consecutive ints, questionType must remain the first of eight
        // int options.
        const int* got = &copy->getDialog()->m_options.questionType;
        const int* want = &row.expected.questionType;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], want[i]) << i;
    }
    MPropertiesCircleGenerator typed;
    typed.setType(0);
    EXPECT_EQ(typed.m_options.questionType, 0);
    typed.setType(8);
    EXPECT_EQ(typed.getDialog()->m_options.questionType, 1);
}

TEST(MPropertiesCircleGenerator, DefaultsAndRadiusOnly)
{
    MPropertiesCircleGenerator set;
    vnSrand(3);
    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QString(set.m_directions), "Identify the center and radius of each.  Then sketch the graph.");
    EXPECT_EQ(QString(set.m_description), "Circles: Graphing + Finding Properties");
    EXPECT_EQ(QString(q->m_directions), "Graph then find the center and radius: ");
    EXPECT_EQ(q->getSpaceTrailing(), 480);
    auto* work = dynamic_cast<MRidorevaGraph*>(q->getWorkShape());
    ASSERT_NE(work, nullptr);
    EXPECT_GT(work->count(), 0);
    // The plane handed to the student has its axes and numbers but must not give away the circle.
    EXPECT_EQ(work->findElementsByType<MSimpleEllipse>().size(), 0);
    // The overlay: only the red circle, centre and property label, no axes or grid, and where the circle
    // runs through a number of the plane a white box hiding it, with the number again on a box of its own
    // across the axis where that is clear.
    auto* overlay = dynamic_cast<MShape*>(q->getAnswerShape());
    ASSERT_NE(overlay, nullptr);
    const int covers = int(overlay->findElementsByType<MSimplePolygon>().size());
    const auto labels = overlay->findElementsByType<MLabel>();
    // The property label is the one label that isn't a moved number.
    const int numbers = int(labels.size()) - 1;
    // A moved number needs two boxes, one over its old place and one beneath its new place; a
    // number that goes for good needs only the first. One moved and one gone give 3 covers and 1
    // number, so the overlay holds 3 + 3 + 1 = 7 elements, the first 3 being circle, centre and
    // property label.
    EXPECT_GE(covers, 2 * numbers);
    ASSERT_EQ(overlay->count(), 3 + covers + numbers);
    EXPECT_EQ(overlay->findElementsByType<MSimpleLineSegment>().size(), 0);
    EXPECT_EQ(overlay->findElementsByType<MSimpleEllipse>().size(), 1);
    // A COLORREF holds red in its lowest byte, so 255 is pure red.
    EXPECT_EQ(overlay->findElementsByType<MSimpleEllipse>()[0]->m_style.getColorRef(), 255u);
    const MLabel* properties = labels.back();
    // The plane reaches 2880 / 2 = 1440 from its centre, so the label starts 204 twips to the
    // right of its edge.
    EXPECT_EQ(properties->m_anchor, MPoint(1644, 1440));
    const MMathList shown = q->getQuestion();
    const ReadCircle c = readCircle(*static_cast<const MEquation*>(shown[0]->getObject()));
    expectPlaneShows(*overlay, 2880, set.m_options, c);
    expectProperties(properties->m_content, set.m_options, c);

    // Radius only: the bare radius, 700 twips after, and its square among the choices nine times in ten.
    set.m_options = PropertiesCircleGeneratorOptions{1, 0, 0, 1, 0, 0, 1, 1};
    // The options above still ask for a plane and a marked centre. Without a sketch the transfer
    // clears both, which is why there is no work shape below.
    set.transferOptionsToDialog();
    int squares = 0;
    int small = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MExpQuestion> radius(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(radius, nullptr);
        EXPECT_EQ(QString(set.m_description), "Circles: Find the radius");
        EXPECT_EQ(radius->getSpaceTrailing(), 700);
        EXPECT_EQ(radius->getWorkShape(), nullptr);
        MMathList answer;
        radius->getAnswer(answer);
        const auto lines = propertyLines(answer);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(lines[0].count(), 1);
        const double r = expressionValue(*static_cast<const MExpression*>(lines[0][0]->getObject()));
        // Radii whose square is above 100 count neither as small nor as a hit. The extra half
        // keeps a radius of exactly 10 in, whatever the rounding.
        if (r * r > 100.5)
            continue;
        ++small;
        for (const MMathList& choice : shownChoices(*radius, 5)) {
            const auto choiceLines = propertyLines(choice);
            ASSERT_EQ(choiceLines.size(), 1u);
            if (std::fabs(expressionValue(*static_cast<const MExpression*>(choiceLines[0][0]->getObject())) -
                          r * r) < 1e-9 &&
                std::fabs(r * r - r) > 1e-9)
                ++squares;
        }
    }
    // Asks for seven in ten, below the intended nine, so that chance over this many seeds doesn't
    // fail the test. With 50 small radii, 35 squares are enough.
    EXPECT_GE(squares, small * 7 / 10);

    // Any form keeps the coefficients whole and small: (1/2, 1) with radius 2 is 4x^2 + 4y^2 - 4x - 8y - 11.
    MConicCircle half(MOrderedPair(MExpression(1L) / MExpression(2L), MExpression(1L)), MExpression(4L));
    // The circle's second argument is the squared radius, hence 4 for radius 2. Multiplied out, it
    // is x^2 + y^2 - x - 2y - 11/4 = 0, and times 4 it has whole coefficients. They are returned
    // in the order x^2, x, y^2, y, constant.
    MExpression a, d, cc, e, f;
    half.getCoefficients(a, d, cc, e, f);
    EXPECT_EQ(std::vector<double>({expressionValue(a), expressionValue(d), expressionValue(cc),
                                   expressionValue(e), expressionValue(f)}),
              std::vector<double>({4, -4, 4, -8, -11}));
}

TEST(MPropertiesCircleGenerator, Population)
{
    MPropertiesCircleGenerator set;
    std::vector<PropertiesCircleGeneratorOptions> sets;
    for (int sketch = 0; sketch <= 1; ++sketch) {
        // ask is a pair of bits: bit 0 asks for the centre and bit 1 for the radius. Leaving out
        // the case with no sketch and nothing asked gives 7 combinations, each in both equation
        // forms, so 14 sets before the out-of-range one.
        for (int ask = 0; ask < 4; ++ask) {
            if (!sketch && ask == 0)
                continue;
            for (int form = 0; form <= 1; ++form)
                sets.push_back(PropertiesCircleGeneratorOptions{(ask + form) % 2, form, ask == 2 && form,
                                                                sketch && ask != 1, sketch, ask & 1, ask >> 1,
                                                                sketch && form});
        }
    }
    // Values out of range with nothing to do; the adjusted options read back below are what the
    // checks follow.
    sets.push_back(PropertiesCircleGeneratorOptions{7, -3, 4, 9, 0, 0, 0, 5});
    for (const PropertiesCircleGeneratorOptions& options : sets) {
        set.m_options = options;
        set.transferOptionsToDialog();
        const PropertiesCircleGeneratorOptions o = set.m_options;
        int general = 0;
        for (unsigned seed = 1; seed <= 20; ++seed) {
            vnSrand(seed * 104729 + unsigned(o.sketchGraph * 8 + o.identifyCenter * 4 + o.identifyRadius * 2 +
                                             o.equationForm));
            std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
            SCOPED_TRACE(testing::Message()
                         << "seed " << seed << " options " << o.questionType << o.equationForm
                         << o.centerAtOrigin << o.provideGraph << o.sketchGraph << o.identifyCenter
                         << o.identifyRadius << o.markCenter);
            ASSERT_NE(q, nullptr);
            const int* id = q->getID();
            EXPECT_EQ(id[0], 412);
            EXPECT_EQ(q->getType(), o.questionType == 1 ? 8 : 9);
            EXPECT_FALSE(q->containsIllegalExpression());

            const MMathList shown = q->getQuestion();
            ASSERT_EQ(shown.count(), 1);
            const auto* equation = static_cast<const MEquation*>(shown[0]->getObject());
            ASSERT_EQ(shown[0]->getType(), MMathObject::equationType);
            const ReadCircle c = readCircle(*equation);
            ASSERT_GT(c.r, 0);
            // m_givenForm is 0 when the question shows standard form, so this counts the questions
            // of the set that show the general form.
            general += set.m_givenForm;
            if (set.m_givenForm == 0) {
                // Standard form: unit squares on the left, the radius squared alone on the right.
                double rr = 0;
                // Evaluated with no variable given, so it succeeds only if the right side is a
                // plain number.
                EXPECT_TRUE(equation->m_right.asDecimal(rr, 0, 0));
                EXPECT_NEAR(rr, c.r * c.r, 1e-9);
                EXPECT_NEAR(c.a, 1, 1e-9);
            }
            MExpression a, d, cc, e, f;
            set.m_circle.getCoefficients(a, d, cc, e, f);
            if (o.equationForm == 1) {
                EXPECT_LE(set.m_circle.getLargestAbsoluteValueCoefficient(), 800);
            }
            if (o.centerAtOrigin) {
                EXPECT_NEAR(c.h, 0, 1e-9);
                EXPECT_NEAR(c.k, 0, 1e-9);
            }
            // With the sketch alone, or with the radius only, the centre must be a whole point no
            // more than 4 from each axis. Together with the limit of 7 on the plane, a centre at 4
            // allows a radius of up to 3.
            if (o.sketchGraph && !o.identifyCenter && !o.centerAtOrigin) {
                EXPECT_NEAR(c.h, std::round(c.h), 1e-9);
                EXPECT_NEAR(c.k, std::round(c.k), 1e-9);
                EXPECT_LE(std::fabs(c.h), 4);
                EXPECT_LE(std::fabs(c.k), 4);
            }

            MMathList answer;
            q->getAnswer(answer);
            if (o.sketchGraph) {
                MShape* plane = listShape(answer);
                ASSERT_NE(plane, nullptr);
                expectPlaneShows(*plane, 1872, o, c);
                // The plane's own numbers are labels too, so the property label is picked out by
                // its anchor: 936 is half the plane's 1872, and 1140 lies 204 beyond its right
                // edge.
                const auto labels = plane->findElementsByType<MLabel>();
                if (o.identifyCenter || o.identifyRadius) {
                    const MLabel* found = nullptr;
                    for (const MLabel* label : labels) {
                        if (label->m_anchor == MPoint(1140, 936))
                            found = label;
                    }
                    ASSERT_NE(found, nullptr);
                    expectProperties(found->m_content, o, c);
                }
            } else {
                expectProperties(answer, o, c);
            }
            EXPECT_EQ(q->getWorkShape() != nullptr, o.sketchGraph && o.provideGraph);
            EXPECT_EQ(q->getAnswerShape() != nullptr, o.sketchGraph && o.provideGraph);
            // Without a sketch each asked property gets 700, so both get 1400. With a sketch, 480
            // is enough when the plane is provided, and 2400 is left when the student has to draw
            // it.
            const int space =
                !o.sketchGraph ? 700 * (o.identifyCenter + o.identifyRadius) : (o.provideGraph ? 480 : 2400);
            EXPECT_EQ(q->getSpaceTrailing(), space);

            // Five distinct choices, only the answer marked; sketched wrong circles fit the plane.
            const auto choices = shownChoices(*q, 5);
            ASSERT_EQ(choices.size(), 5u);
            // Compares each choice with the ones after it, 10 pairs for five choices.
            for (size_t i = 0; i < choices.size(); ++i) {
                for (size_t j = i + 1; j < choices.size(); ++j)
                    EXPECT_FALSE(choices[i] == choices[j]) << i << " " << j;
                if (o.sketchGraph) {
                    MShape* plane = listShape(choices[i]);
                    ASSERT_NE(plane, nullptr);
                    const auto curves = plane->findElementsByType<MSimpleEllipse>();
                    ASSERT_EQ(curves.size(), 1);
                    const CRect box = curves[0]->getOutputRect(CPoint(0, 0));
                    // The limit is 7 units of 117 twips, 819, with 15 to spare; the plane's edge
                    // is at 936. Wrong circles must keep to it as well, or a choice could be ruled
                    // out by its drawing alone.
                    EXPECT_GE(box.left, -7 * 117 - 15);
                    EXPECT_LE(box.right, 7 * 117 + 15);
                }
            }
            ASSERT_GE(q->getAnswerIndex(), 0);
            EXPECT_TRUE(choices[size_t(q->getAnswerIndex())] == answer);
        }
        // Allowing any form must give the general form in more than half of the 20 questions;
        // standard form must never give it.
        if (o.equationForm == 1) {
            EXPECT_GE(general, 11);
        } else {
            EXPECT_EQ(general, 0);
        }
    }
}

namespace {

// Whether a white ground is drawn after the first ellipse of the figure, where it would cut the curve.
bool groundOverCircle(const MShape& figure)
{
    // Elements are gone through in drawing order, and curve stays on once the circle has been met.
    // Grounds before it are harmless because the circle is drawn over them. A figure without an
    // ellipse gives false.
    bool curve = false;
    for (int i = 0; i < figure.count(); ++i) {
        const MRidorevaElement* child = figure.getElement(i);
        if (!child)
            continue;
        // The circle may sit inside a nested shape instead of directly in the figure, so shapes
        // are searched too.
        if (const auto* shape = dynamic_cast<const MShape*>(child);
            shape && !shape->findElementsByType<MSimpleEllipse>().isEmpty())
            curve = true;
        curve = curve || dynamic_cast<const MSimpleEllipse*>(child);
        if (curve && isPaperGround(*child))
            return true;
    }
    return false;
}

int planeNumbersIn(const MShape& figure)
{
    // Numbers of the axes are recognised by "x = " or "y = " in the element's name, not by their
    // text, so digits in a property label aren't counted. Find gives -1 when the text is absent
    // and 0 when the name starts with it.
    int count = 0;
    for (const MLabel* label : figure.findElementsByType<MLabel>())
        count += label->getName().Find("x = ") >= 0 || label->getName().Find("y = ") >= 0 ? 1 : 0;
    return count;
}

} // namespace

// A sketched circle is never cut by a number's ground: a number it would run through moves across its axis
// where that side is clear, on the answer's plane and over the work plane of the key, and goes where the
// circle crosses the axis at the number itself: no number is struck through.
TEST(MPropertiesCircleGenerator, SketchedCirclesMoveTheNumbersTheyCrossAndStayWhole)
{
    MPropertiesCircleGenerator set;
    const struct
    {
        const char* name;
        // The squared radius is 16, so both circles have radius 4. The second crosses the x axis
        // where (x + 1)^2 = 7, at about -3.65 and 1.65, beside the numbers -4 and 2 but not at
        // them, so both can move across the axis.
        int centreX, centreY, squaredRadius;
        // Texts of the numbers the circle strikes, in string order, where "-4" comes before "4".
        QStringList under;
        // How many of them go, with no clear place across the axis.
        int gone;
    } rows[] = {
        {"through 4 on both axes", 0, 0, 16, {"-4", "-4", "4", "4"}, 4},
        {"beside -4 and 2 of x, crossing its axis between the ticks", -1, -3, 16, {"-4", "2"}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph plane(-8, 8, -8, 8, 1872, 1872, 1, 1, 1, 1, CString(), 1, 1, 0);
        // The baseline: before a circle is drawn no number counts as struck, so the ones found
        // later are due to the circle.
        EXPECT_TRUE(tickNumbersUnderInk(plane, plane).isEmpty())
            << "the axes and gridlines carry the numbers";
        MConicCircle(MOrderedPair(MExpression(row.centreX), MExpression(row.centreY)),
                     MExpression(row.squaredRadius))
            .drawOnGraph(&plane);
        // Looks at the plane afresh on each call, so the same lambda serves before and after the
        // move. Sorting makes the comparison independent of the order in which the numbers were
        // drawn.
        const auto texts = [&plane] {
            QStringList found;
            for (const MLabel* number : tickNumbersUnderInk(plane, plane))
                found.append(listText(number->m_content));
            found.sort();
            return found;
        };
        EXPECT_EQ(texts(), row.under);
        const int numbers = planeNumbersIn(plane);
        // The result counts the numbers dealt with, whether moved or removed: the first circle
        // gives 4 although none of its numbers finds a new place.
        EXPECT_EQ(plane.moveTickNumbersOffInk(plane), int(row.under.size()));
        EXPECT_EQ(texts(), QStringList());
        // A moved number is still on the plane; only the ones with no clear place lower the count.
        EXPECT_EQ(planeNumbersIn(plane), numbers - row.gone);
        EXPECT_FALSE(groundOverCircle(plane));
    }
    int moved = 0;
    for (int questionType = 0; questionType <= 1; ++questionType) {
        for (int atOrigin = 0; atOrigin <= 1; ++atOrigin) {
            for (int provide = 0; provide <= 1; ++provide) {
                set.m_options =
                    PropertiesCircleGeneratorOptions{questionType, 0, atOrigin, provide, 1, 1, 1, 1};
                set.transferOptionsToDialog();
                for (unsigned seed = 1; seed <= 30; ++seed) {
                    SCOPED_TRACE(testing::Message() << "seed " << seed << " type " << questionType
                                                    << " origin " << atOrigin << " work plane " << provide);
                    // The three flags add a number from 0 to 7, so each combination draws its own
                    // sequence: seed 1 with multiple choice and a work plane gives 7919 + 5.
                    vnSrand(seed * 7919 + unsigned(questionType * 4 + atOrigin * 2 + provide));
                    std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
                    ASSERT_NE(q, nullptr);
                    // Covers the wrong choices as well as the answer, since each is a plane with
                    // its own circle.
                    for (const MMathList& choice : shownChoices(*q, 5)) {
                        MShape* plane = listShape(choice);
                        ASSERT_NE(plane, nullptr);
                        EXPECT_FALSE(groundOverCircle(*plane)) << "a plane of the choices";
                        for (const MLabel* number : tickNumbersUnderInk(*plane, *plane))
                            ADD_FAILURE()
                                << "a plane of the choices strikes " << std::string(number->getName());
                    }
                    if (provide) {
                        auto* work = dynamic_cast<MRidorevaGraph*>(q->getWorkShape());
                        auto* overlay = dynamic_cast<MShape*>(q->getAnswerShape());
                        ASSERT_TRUE(work && overlay);
                        EXPECT_FALSE(groundOverCircle(*overlay)) << "the key's circle over the work plane";
                        moved += planeNumbersIn(*overlay);
                        // Puts the overlay's elements on a copy of the work plane, as the key
                        // shows them together. The work plane still holds its original numbers, so
                        // the check passes only if the ones under the circle are properly hidden
                        // by the overlay's boxes.
                        MRidorevaGraph key(*work);
                        key.copyElementsFrom(*overlay);
                        for (const MLabel* number : tickNumbersUnderInk(key, key))
                            ADD_FAILURE() << "the key strikes " << std::string(number->getName());
                    }
                }
            }
        }
    }
    // Without this the checks could pass on circles that never come near a number. The count comes
    // from the 120 questions with a work plane.
    EXPECT_GT(moved, 20) << "circles beside numbers are common";
}

TEST(MPropertiesCircleOptions, RulesPresetsAndForm)
{
    MPropertiesCircleGenerator set;
    MPropertiesCircleOptions& dialog = *set.getDialog();
    dialog.m_quantity = 5;
    dialog.openHeadless();
    EXPECT_EQ(dialog.windowTitle(), "Properties of Circles");
    const auto box = [&](const char* name) { return dialog.findChild<QCheckBox*>(name); };
    for (const char* name : {"IDC_SKETCH", "IDC_CENTER", "IDC_RADIUS", "IDC_PROVIDEGAPH", "IDC_MARKCENTER"})
        EXPECT_TRUE(box(name)->isChecked()) << name;
    EXPECT_FALSE(box("IDC_ORIGIN")->isChecked());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("IDC_STANDARD")->isChecked());

    // With the sketch off, the two graph options have no meaning and must be both unchecked and
    // disabled.
    box("IDC_SKETCH")->click();
    EXPECT_FALSE(box("IDC_PROVIDEGAPH")->isChecked());
    EXPECT_FALSE(box("IDC_PROVIDEGAPH")->isEnabled());
    EXPECT_FALSE(box("IDC_MARKCENTER")->isChecked());
    EXPECT_FALSE(box("IDC_MARKCENTER")->isEnabled());
    // The centre can go while the radius is still asked; unchecking the radius next would leave
    // nothing to do.
    box("IDC_CENTER")->click();
    box("IDC_RADIUS")->click();
    // The last one unchecked turns Sketch on again; the graph boxes come back enabled, unchecked.
    EXPECT_TRUE(box("IDC_SKETCH")->isChecked());
    EXPECT_EQ(dialog.m_options.sketchGraph, 1);
    EXPECT_TRUE(box("IDC_PROVIDEGAPH")->isEnabled());
    // Here the options were already cleared when the sketch was turned off, so turning it on again
    // doesn't bring them back. In the archive test they are still set when the rule applies, and
    // so they survive.
    EXPECT_FALSE(box("IDC_PROVIDEGAPH")->isChecked());

    dialog.findChild<QRadioButton*>("multipleChoice")->click();
    // Medium runs after hard, which leaves equationForm at 1, so it passes only if it writes that
    // field itself. Likewise hard has to clear the centre at the origin set by easy.
    const struct
    {
        const char* name;
        void (MPropertiesCircleOptions::*click)();
        PropertiesCircleGeneratorOptions expected;
    } rows[] = {
        {"easy", &MPropertiesCircleOptions::onEasyClicked, {1, 0, 1, 1, 1, 0, 0, 1}},
        {"hard", &MPropertiesCircleOptions::onHardClicked, {1, 1, 0, 1, 1, 1, 1, 1}},
        {"medium", &MPropertiesCircleOptions::onMediumClicked, {1, 0, 0, 1, 1, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        (dialog.*row.click)();
        const int* got = &dialog.m_options.questionType;
        const int* want = &row.expected.questionType;
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(got[i], want[i]) << i;
        EXPECT_EQ(dialog.m_quantity, 5);
        // The presets all include a sketch, so the box must be usable again after each of them.
        EXPECT_TRUE(box("IDC_MARKCENTER")->isEnabled());
    }

    // These are the object names in the form and must be spelled exactly as they are there; the
    // lookups above use the same names, and findChild returns null for one that doesn't exist.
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
                               "groupBox_Given_Equation",
                               "IDC_STANDARD",
                               "IDC_ANY",
                               "IDC_ORIGIN",
                               "groupBox_Student_has_to",
                               "IDC_SKETCH",
                               "label_4",
                               "IDC_CENTER",
                               "IDC_RADIUS",
                               "line",
                               "IDC_PROVIDEGAPH",
                               "IDC_MARKCENTER",
                               "directions"};
    vn::topicform::expectForm<Ui_MPropertiesCircleOptions>("MPropertiesCircleOptions",
                                                           "Properties of Circles", nodes,
                                                           [] { return new MPropertiesCircleOptions; });
}

TEST(MPropertiesCircleGenerator, WorkerCopyAndSampleSheets)
{
    MPropertiesCircleGenerator set;
    set.m_options = PropertiesCircleGeneratorOptions{1, 1, 0, 1, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    std::unique_ptr<MPropertiesCircleGenerator> copy(
        static_cast<MPropertiesCircleGenerator*>(copyObject(&set)));
    ASSERT_NE(copy, nullptr);
    // Equal ids from equal seeds show that the copy took over the options and generates without
    // the original.
    EXPECT_EQ(questionIdsFromSeeds(set, 6, false), questionIdsFromSeeds(*copy, 6, true));

    // Covers the layouts that differ: sketch with both properties in either form, sketch alone at
    // the origin, both properties without a sketch, and the bare radius.
    const PropertiesCircleGeneratorOptions sheets[] = {{0, 0, 0, 1, 1, 1, 1, 1},
                                                       {1, 1, 0, 1, 1, 1, 1, 1},
                                                       {0, 0, 1, 1, 1, 0, 0, 1},
                                                       {0, 1, 0, 0, 0, 1, 1, 0},
                                                       {1, 0, 0, 0, 0, 0, 1, 0}};
    for (int k = 0; k < 5; ++k) {
        auto* made = new MPropertiesCircleGenerator;
        made->m_options = sheets[k];
        made->transferOptionsToDialog();
        made->setDirectionsAndDescription(nullptr);
        EXPECT_FALSE(renderTopicSampleSheet(made, 1, 29, 4, QStringLiteral("properties-circle-%1-key").arg(k))
                         .isNull());
    }
}

namespace {

// Admits the blended pixels at the edge of a red line only while red clearly prevails: red mixed
// evenly with white has green and blue near 128 and is not counted.
bool circleRed(QRgb pixel)
{
    return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

// Leaves a little room below 255 for blending, but a pixel with a visible tint or grey is not
// paper.
bool paperWhite(QRgb pixel)
{
    return qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235;
}

// Where a recorded text call's box (its advance and the font's height) lands on the device.
QRect drawnTextBox(const RecordingSink::Call& call)
{
    // The font's rectangle is relative to the start of the baseline, so it is first moved to the
    // point of the call and then mapped to the device. toAlignedRect rounds outwards, so no partly
    // covered pixel is lost.
    const QRectF ink = QFontMetricsF(call.font).boundingRect(call.text).translated(call.point);
    return call.transform.mapRect(ink).toAlignedRect();
}

} // namespace

// Shown in context, the answer's circle lies whole over the work plane, and every number of the plane stands
// on the paper's white, the numbers the circle would cross moved across their axis in the answer's colour.
TEST(MPropertiesCircleGenerator, AnswerShownInContextKeepsItsNumbersOnThePaperAndItsCircleWhole)
{
    constexpr unsigned seedBase = 4100;
    MPropertiesCircleGenerator set;
    set.m_options = PropertiesCircleGeneratorOptions{0, 0, 0, 1, 1, 1, 1, 1};
    set.transferOptionsToDialog();
    int checked = 0;
    // Stops after three suitable answers, because each one is drawn twice and searched pixel by
    // pixel; 300 seeds is the limit if they are rare.
    for (unsigned seed = seedBase; seed < seedBase + 300 && checked < 3; ++seed) {
        vnSrand(seed);
        std::unique_ptr<MExpQuestion> q(static_cast<MExpQuestion*>(set.generate()));
        ASSERT_NE(q, nullptr);
        auto* overlay = dynamic_cast<MShape*>(q->getAnswerShape());
        ASSERT_NE(overlay, nullptr);
        // Only an answer whose circle crossed a number it could leave.
        const QList<MLabel*> labels = overlay->findElementsByType<MLabel>();
        // Numbers in the overlay are there because they were moved, so an overlay without one has
        // nothing for this test to look at.
        if (std::none_of(labels.begin(), labels.end(), [](const MLabel* label) {
                return label->getName().Find("x = ") >= 0 || label->getName().Find("y = ") >= 0;
            }))
            continue;
        ++checked;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Set before both drawings, so the recording and the picture show the same question with
        // its answer.
        q->m_answersShown = 1;
        q->resetSizeData();
        RecordingSink sink;
        QTransform recordedAt;
        {
            // The first drawing goes to a recorder that keeps each call with its pen, font and
            // transform. It tells where things were drawn; the picture below tells what can still
            // be seen of them.
            VnPainter painter(&sink, 2000, 2000);
            prepareOutputPD(&painter, 0, 3.0);
            recordedAt = painter.combinedTransform();
            CPoint at(0, 0);
            q->DCOutputQuestion(&painter, at, 0, 1, 0);
        }
        QImage image(2000, 2000, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            VnPainter painter(&image);
            prepareOutputPD(&painter, 0, 3.0);
            // Positions from the recording are used as pixel positions in the image, which holds
            // only if both painters map coordinates alike.
            ASSERT_EQ(painter.combinedTransform(), recordedAt) << "the picture is not drawn as recorded";
            CPoint at(0, 0);
            q->DCOutputQuestion(&painter, at, 0, 1, 0);
        }
        // The plane's grid bounds the numbers; the equation's digits stand above it.
        QRectF grid;
        // Lines neither black nor in the circle's red are taken as the grid, and their boxes are
        // joined into one rectangle on the device.
        for (const auto& call : sink.calls) {
            if (call.name == QLatin1String("drawLine") && call.pen.color() != QColor(Qt::black) &&
                !circleRed(call.pen.color().rgb()))
                grid |= call.transform.map(call.points).boundingRect();
        }
        ASSERT_FALSE(grid.isEmpty());
        // A number is drawn a run at a time: its sign, then its digits.
        const QRegularExpression number(QStringLiteral("^([\u2212-]|[0-9]+)$"));
        // Runs are counted rather than whole numbers, so a negative number adds two: one for its
        // sign and one for its digits.
        int numbers = 0;
        int redNumbers = 0;
        for (const auto& call : sink.calls) {
            if (call.name != QLatin1String("drawTextPoint") || !number.match(call.text.trimmed()).hasMatch())
                continue;
            const QRect box = drawnTextBox(call);
            // Keeps only text centred on the grid, give or take 4 pixels, which leaves out digits
            // of the equation and of the property label.
            if (!grid.adjusted(-4, -4, 4, 4).contains(box.center()))
                continue;
            ++numbers;
            redNumbers += circleRed(call.pen.color().rgb()) ? 1 : 0;
            int white = 0;
            int all = 0;
            // bottom() and right() of a QRect are its last row and column, so both loops include
            // them.
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    ++all;
                    white += paperWhite(image.pixel(x, y)) ? 1 : 0;
                }
            }
            // More than three tenths of the box must be white: of 200 pixels, 61 pass and 60 do
            // not. The glyph's own ink takes up part of the box, so a full white count can't be
            // asked for.
            EXPECT_GT(white * 10, all * 3)
                << "the number " << call.text.toStdString() << " at " << box.x() << ", " << box.y()
                << " stands on no paper (" << white << " of " << all << " pixels white)";
        }
        EXPECT_GE(numbers, 16) << "the plane's numbers were not found";
        EXPECT_GE(redNumbers, 1) << "no number of the answer's colour";
        // The circle, followed along its drawn path: ink of the answer's colour beside every point.
        int paths = 0;
        for (const auto& call : sink.calls) {
            if (call.name != QLatin1String("strokePath") || !circleRed(call.pen.color().rgb()) ||
                call.path.length() <= 0)
                continue;
            const QPainterPath path = call.transform.map(call.path);
            // Small red paths are not the circle, and following them would say nothing about gaps.
            if (path.boundingRect().width() < 20)
                continue;
            ++paths;
            int gaps = 0;
            // Takes 720 evenly spread points, about one for each half degree. A white box lying
            // over the curve would leave some of them without red ink.
            for (int i = 0; i < 720; ++i) {
                const QPoint p = path.pointAtPercent(i / 720.0).toPoint();
                bool inked = false;
                // The neighbouring pixels are accepted too, as rounding to whole pixels can land
                // just beside the line. valid is tested first so that no pixel outside the image
                // is read.
                for (int dy = -1; dy <= 1 && !inked; ++dy) {
                    for (int dx = -1; dx <= 1 && !inked; ++dx)
                        inked = image.valid(p.x() + dx, p.y() + dy) &&
                                circleRed(image.pixel(p.x() + dx, p.y() + dy));
                }
                gaps += inked ? 0 : 1;
            }
            EXPECT_EQ(gaps, 0) << "points of the circle not drawn";
        }
        EXPECT_GE(paths, 1) << "the circle was not found";
    }
    // If no seed gave a suitable answer, the loop above would have checked nothing and still
    // passed.
    EXPECT_GE(checked, 1) << "no answer's circle crossed a number it could leave";
}
