/*
 * Checks how angles, segments, arcs and other measures are laid out as lists of math objects with
 * names, equals signs, values and units. Most tests turn a list into readable strings with
 * objectsOf and compare it with a table row, so the expected layout shows object by object. The
 * NamedMeasures tests also need the notation writers installed first and the shared settings
 * cleared afterwards, which their fixture does around each test.
 */
#include "problemkit/MMeasureFormatting.h"

#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "problemkit/MNotationWriters.h"
#include "ridoreva/elements/MExpressionLabels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::string str(const CString& s)
{
    // Passes the length along, so the copy takes the whole string and does not stop at a null
    // inside it.
    return std::string(static_cast<const char*>(s), std::size_t(s.GetLength()));
}

// Each object of the list as it prints, figures by their edit text.
std::vector<std::string> objectsOf(const MMathList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.count(); ++i) {
        MMathObject* object = list[i];
        // Figures are tried first, then styled runs, and plain printing is the fallback. Braces
        // mark a figure and angle brackets a run, so a styled " = " reads "< = >" and cannot be
        // mistaken for plain text.
        if (MMathFigure* figure = object->getFigure())
            texts.push_back("{" + str(figure->getSpecialManualEditFormat()) + "}");
        else if (const MFancyText* run = object->getFancyText())
            texts.push_back("<" + str(run->m_text) + ">");
        else
            texts.push_back(str(object->print()));
    }
    return texts;
}

using Texts = std::vector<std::string>;
// The degree sign as its two UTF-8 bytes, spelled out so that the test does not depend on the
// encoding of the source file.
const std::string deg = "\xC2\xB0";

// Kept at namespace scope so that a lambda without captures can read it. The NamedMeasures fixture
// sets it back to false.
bool exportFlag = false;

TEST(MeasureFormatting, ClassifyAngleByWholeDegrees)
{
    // The rows sit on both sides of each limit. Right and straight match exactly 90 and 180, while
    // 0, negative values and anything from 181 up give the error text.
    const struct
    {
        long degrees;
        const char* word;
    } rows[] = {{0, "Error 773"}, {-5, "Error 773"}, {1, "acute"},     {89, "acute"},
                {90, "right"},    {91, "obtuse"},    {179, "obtuse"},  {180, "straight"},
                {181, "Error 773"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.degrees);
        EXPECT_EQ(str(classifyAngle(row.degrees)), row.word);
    }
}

TEST(MeasureFormatting, AngleMeasuresAsTextAndLists)
{
    // The second argument decides whether the degree sign is added; the number itself prints the
    // same either way.
    EXPECT_EQ(str(formatAngleMeasure(12.5, 1)), "12.5" + deg);
    EXPECT_EQ(str(formatAngleMeasure(7, 0)), "7");
    EXPECT_EQ(str(formatAngleMeasure(120L, 1)), "120" + deg);

    const struct
    {
        const char* name;
        MMathList list;
        Texts objects;
        int expressionType;
    } rows[] = {
        {"nearly whole", formatAngleMeasureExp(35.0000000000001, 1, 12), {"35", deg}, 0},
        {"decimal", formatAngleMeasureExp(35.5, 1, 12), {"35.5", deg}, 0},
        {"negative half", formatAngleMeasureExp(-0.5, 0, 12), {"-0.5"}, 0},
        {"int at 12 points", formatAngleMeasureExp(40, 1), {"40", deg}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(objectsOf(row.list), row.objects);
        // A size of 12 points reads back as 240, twenty units to the point. The int row passes no
        // size and still has to come out at 240.
        for (int i = 0; i < row.list.count(); ++i)
            EXPECT_EQ(row.list[i]->getBaseFontSize(), 240);
    }
    // Looks at the expression behind the text: a value within rounding error of 35 must be stored
    // as the integer 35, not as a decimal that happens to print that way.
    long whole = 0;
    EXPECT_TRUE(formatAngleMeasureExp(35.0000000000001, 1, 12)[0]->extractExpression().isInteger(whole));
    EXPECT_EQ(whole, 35);
    EXPECT_FALSE(formatAngleMeasureExp(35.5, 1, 12)[0]->extractExpression().isInteger());

    // Huge and non-finite values are not whole numbers and never convert out of range.
    EXPECT_EQ(formatAngleMeasureExp(1e300, 0, 12).count(), 1);
    EXPECT_EQ(formatAngleMeasureExp(-1e19, 1, 12).count(), 2);

    const MMathList expression = formatAngleMeasureExp(MExpression("x+1"), 1);
    ASSERT_EQ(expression.count(), 2);
    EXPECT_EQ(expression[1]->print(), CString(deg.c_str()));
    // Given an expression and no size, the formatter leaves the size alone, unlike the int form
    // above, which sets 12 points.
    const MMathList unsized = formatAngleMeasureExp(MExpression(35), 1);
    EXPECT_NE(unsized[0]->getBaseFontSize(), 240);
}

TEST(MeasureFormatting, ConvertsBetweenDegreesAndRadians)
{
    // The second argument says whether the input is in degrees and the third whether the output
    // is. Here 30 degrees become 30 * pi / 180 = pi/6, kept exact and without a degree sign.
    const MMathList radians = convertAndFormatAngleMeasure(30, 1, 0);
    ASSERT_EQ(radians.count(), 1);
    EXPECT_TRUE(radians[0]->extractExpression() == MExpression("pi/6"));
    EXPECT_TRUE(convertAndFormatAngleMeasure(30.0, 1, 0)[0]->extractExpression() == MExpression("pi/6"));
    EXPECT_EQ(objectsOf(convertAndFormatAngleMeasure(30, 1, 1)), (Texts{"30", deg}));
    // Going the other way, pi/4 radians times 180 / pi gives 45, and floating-point error must not
    // show in the result.
    EXPECT_EQ(objectsOf(convertAndFormatAngleMeasure(3.141592653589793 / 4, 0, 1)), (Texts{"45", deg}));
    EXPECT_EQ(objectsOf(convertAndFormatAngleMeasure(2L, 0, 0)), (Texts{"2"}));

    EXPECT_TRUE(convertAndFormatAngleMeasure(MExpression(60), 1, 0)[0]->extractExpression() ==
                MExpression("pi/3"));
    EXPECT_EQ(objectsOf(convertAndFormatAngleMeasure(MExpression("pi/2"), 0, 1)), (Texts{"90", deg}));
    const MMathList inDegrees = convertAndFormatAngleMeasure(MExpression(30), 1, 1);
    EXPECT_EQ(objectsOf(inDegrees), (Texts{"30", deg}));
    EXPECT_NE(inDegrees[0]->getBaseFontSize(), 240);
    // A variable cannot be converted between units, so the list comes back empty and callers must
    // check the count before taking the first object. With the same unit on both sides no
    // conversion is needed and x passes through.
    EXPECT_EQ(convertAndFormatAngleMeasure(MExpression("x"), 1, 0).count(), 0);
    EXPECT_EQ(convertAndFormatAngleMeasure(MExpression("x"), 0, 1).count(), 0);
    EXPECT_EQ(convertAndFormatAngleMeasure(MExpression("x"), 0, 0).count(), 1);
}

// Installs the notation writers before each test and clears the shared settings after it. The
// writers and the flag reader are global to the program, so leaving them set would let one test
// change the results of the next.
class NamedMeasures : public ::testing::Test
{
protected:
    void SetUp() override { installNotationWriters(); }
    void TearDown() override
    {
        // An empty set of writers undoes the installation, and the null reader drops the lambda a
        // test may have set.
        MMathList::setNotationWriters(MMathList::NotationWriters());
        setOnlineExportFlagReader(nullptr);
        exportFlag = false;
    }
};

TEST_F(NamedMeasures, NameEqualsValueWithUnits)
{
    // The equals sign as a styled run. The segment rows expect a plain " = " instead, so the two
    // kinds of layout are kept apart.
    const std::string eq = "< = >";
    // The lists are built here in the test body, after SetUp has installed the writers. A double
    // may join its degree sign in one object, "35" with the sign, while an expression gets
    // separate objects, with brackets if the last argument is 1. Arc measures put the degree sign
    // directly after the value; segments, arc lengths and general measurements put a blank before
    // it.
    const struct
    {
        const char* name;
        MMathList list;
        Texts objects;
    } rows[] = {
        {"angle, double", formatAngleNameWithMeasurement("ABC", 35.0, 1, 1),
         {"{[measure of angle ABC]}", eq, "35" + deg}},
        {"angle, letter", formatAngleNameWithMeasurement('B', 12.5, 0, 0), {"{[angle B]}", eq, "12.5"}},
        {"angle, expression bracketed", formatAngleNameWithMeasurement("ABC", MExpression(35), 1, 1),
         {"{[measure of angle ABC]}", eq, "(", "35", ")", deg}},
        {"angle, expression bare", formatAngleNameWithMeasurement("ABC", MExpression(35), 1, 0),
         {"{[measure of angle ABC]}", eq, "35"}},
        {"segment with units", formatSegmentMeasureWithMeasurement("AB", 4.5, "cm"),
         {"{[measure of segment AB]}", " = ", "4.5", " cm"}},
        {"segment without units", formatSegmentMeasureWithMeasurement("AB", 4.0, ""),
         {"{[measure of segment AB]}", " = ", "4"}},
        {"segment, degree with a blank", formatSegmentMeasureWithMeasurement("AB", 4.0, deg.c_str()),
         {"{[measure of segment AB]}", " = ", "4", " " + deg}},
        {"arc measure in degrees", formatArcMeasureWithMeasurement('A', 80.0, deg.c_str()),
         {"{[measure of arc A]}", eq, "80", deg}},
        {"arc measure in other units", formatArcMeasureWithMeasurement("AB", MExpression(2), "rad"),
         {"{[measure of arc AB]}", eq, "2", " rad"}},
        {"arc measure without units", formatArcMeasureWithMeasurement("AB", 80.0, ""),
         {"{[measure of arc AB]}", eq, "80"}},
        {"arc length, degree with a blank", formatArcLengthWithMeasurement('C', MExpression(3), deg.c_str()),
         {"{[length of arc C]}", eq, "3", " " + deg}},
        {"arc length", formatArcLengthWithMeasurement("AB", 2.5, "in."),
         {"{[length of arc AB]}", eq, "2.5", " in."}},
        {"measurement, letter", formatMeasurement('r', 3.0, "cm"), {"<r>", eq, "3 cm"}},
        {"measurement, degrees", formatMeasurement('x', 40.0, deg.c_str()), {"<x>", eq, "40 " + deg}},
        {"measurement, no units", formatMeasurement(MMathObject("d"), 0.25, ""), {"d", eq, "0.25"}},
        {"measurement, value only", formatMeasurement(MExpression(7), "ft"), {"7", " ft"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(objectsOf(row.list), row.objects);
    }
    // Without a value the list holds just the figure, with no equals sign or units after it.
    EXPECT_EQ(objectsOf(formatArcMeasure('A')), (Texts{"{[measure of arc A]}"}));
    EXPECT_EQ(objectsOf(formatArcLength("AB")), (Texts{"{[length of arc AB]}"}));
}

TEST_F(NamedMeasures, EqualsSignFollowsTheExportFlag)
{
    // Built before any reader is set, so it shows the default look. Index 0 is the name, 1 the
    // equals sign and 2 the value.
    const MMathList plain = formatMeasurement('x', 1.0, "");
    const MFancyText* run = plain[1]->getFancyText();
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->m_family, CString("Symbol"));
    EXPECT_EQ(run->m_pointSize, 12);
    EXPECT_EQ(run->m_flags, 0u);
    // The reader returns the flag's value at the moment of the call, so setting the flag
    // afterwards still affects the lists formatted below.
    setOnlineExportFlagReader([] { return exportFlag; });
    exportFlag = true;
    const MMathList arc = formatArcMeasureWithMeasurement("AB", 1.0, "");
    const MFancyText* exported = arc[1]->getFancyText();
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(exported->m_family, CString("Times New Roman"));
    const MMathList named = formatMeasurement('x', 1.0, "");
    // The export flag governs the name's font as well as that of the equals sign, and the letter
    // has to stay italic.
    const MFancyText* letter = named[0]->getFancyText();
    EXPECT_EQ(letter->m_family, CString("Times New Roman"));
    EXPECT_TRUE(letter->m_flags & MFancyText::italic);
}

// Values are rounded to a multiple of 1/1000. For 3/8 that is 375/1000 exactly, so an equation is
// written; 2/3 gives 666.67, rounded to 667, so the approximation sign and 0.667 are used. A
// percentage is scaled by 100 before rounding, which is why 1/3 shows 33.333 and not 33.3.
TEST(MeasureFormatting, ApproximatesOnlyWhereNeeded)
{
    const struct
    {
        const char* name;
        MExpression value;
        int percent;
        Texts objects;
        int firstType;
    } rows[] = {
        {"exact eighths", MExpression("3/8"), 0, {"3 / 8 = 0.375"}, MMathObject::equationType},
        {"thirds rounded", MExpression("1/3"), 0, {"1 / 3 ~= 0.333"}, MMathObject::approximationType},
        {"two thirds round up", MExpression("2/3"), 0, {"2 / 3 ~= 0.667"}, MMathObject::approximationType},
        {"negative rounds away", MExpression("-2/3"), 0, {"-2 / 3 ~= -0.667"}, MMathObject::approximationType},
        {"percent exact", MExpression("3/8"), 1, {"3 / 8 = 37.5", "%"}, MMathObject::equationType},
        {"percent rounded", MExpression("1/3"), 1, {"1 / 3 ~= 33.333", "%"}, MMathObject::approximationType},
        {"integer alone", MExpression(5), 0, {"5"}, MMathObject::expressionType},
        {"integer as percent", MExpression(5), 1, {"5 = 500", "%"}, MMathObject::equationType},
        {"variable", MExpression("x+1"), 0, {"Expression not numeric"}, MMathObject::textType},
        {"variable as percent", MExpression("x"), 1, {"Expression not numeric"}, MMathObject::textType},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const MMathList list = formatApproximatingAsNecessary(row.value, 1000, row.percent);
        EXPECT_EQ(objectsOf(list), row.objects);
        // Stops the test on an empty list, since the next line reads the first object.
        ASSERT_GE(list.count(), 1);
        // The type is checked besides the text because the error message must be a text object,
        // and a bare integer an expression with no equals sign.
        EXPECT_EQ(list[0]->getType(), row.firstType);
    }
    // A denominator below 1 rounds to whole numbers instead of dividing by zero.
    EXPECT_EQ(objectsOf(formatApproximatingAsNecessary(MExpression("7/2"), 0, 0)), (Texts{"7 / 2 ~= 4"}));
}

} // namespace
