/*
 * Checks the questions, answers and wrong choices that are written for measures of angles,
 * segments and arcs. A test fills a MeasurementTopic with measures, which are then named by their
 * index in order of adding, and compares the printed text of the lists that the writers fill. The
 * wording is picked at random between two forms, so tests that look at it accept or count both.
 * Algebraic questions and wrong choices are built by functions in the shared measurement kit,
 * which tests replace through KitScope.
 */
#include "document/MMeasurementGenerator.h"

#include "core/VnRandom.h"
#include "document/MMeasurementKit.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The base class is abstract; these empty overrides make it usable, as the tests call the writers
// directly.
class MeasurementTopic : public MMeasurementGenerator
{
public:
    MQuestion* generate() override { return nullptr; }
    void transferOptionsToDialog() override {}
    void transferOptionsToGenerator() override {}
};

// An angle of the geometry layer, as far as the measures need one.
struct TestAngle
{
    double measure;
    double getMeasure() const { return measure; }
};

// Installs a kit for the life of the scope and puts the program's back.
class KitScope
{
public:
    // m_saved takes its copy while members are initialised, so before the new kit goes in.
    explicit KitScope(const MMeasurementKit& kit)
        : m_saved(measurementKit())
    {
        setMeasurementKit(kit);
    }
    // Runs also when an ASSERT leaves the test early, so the replaced kit does not reach the next
    // test.
    ~KitScope() { setMeasurementKit(m_saved); }

private:
    MMeasurementKit m_saved;
};

std::string text(const MMathList& list)
{
    return std::string(list.print());
}

TEST(MMeasurementGenerator, OneGivenAngleInBothForms)
{
    int formA = 0;
    int formB = 0;
    // One call shows one wording only. Sixty seeds let both turn up, and each must come more than
    // 15 times, which allows for an uneven split but not for a form that is rarely chosen.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        MeasurementTopic topic;
        topic.addMeasure("ABC", MExpression(65), MMeasureKind::angleDegrees, "");
        // 40.3 is rounded to a multiple of 1 and appears as 40.
        topic.addMeasureAngle("ABD", TestAngle{40.3}, nullptr, 1, "");
        MMathList question;
        MMathList answer;
        MMeasurementData given;
        topic.writeNumericQuestion(question, answer, 0, 1, &given, 100000);
        const std::string written = text(question);
        if (written == "Find m\u2220ABC if m\u2220ABD = 40\u00B0.")
            ++formA;
        else if (written == "m\u2220ABD = 40\u00B0.  Find m\u2220ABC.")
            ++formB;
        else
            ADD_FAILURE() << written;
        EXPECT_EQ(text(answer), "65\u00B0");
        EXPECT_EQ(given.m_name, "ABD");
    }
    EXPECT_GT(formA, 15);
    EXPECT_GT(formB, 15);
}

TEST(MMeasurementGenerator, GivenPartsJoinWithAndAndCommas)
{
    const struct
    {
        const char* name;
        int count;
        const char* expected;
    } rows[] = {
        {"two", 2, "AB = 5 and BC = 7."},
        {"three", 3, "AB = 5, BC = 7, and CD = 2."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MeasurementTopic topic;
        topic.addMeasure("AD", MExpression(14), MMeasureKind::segment, "cm");
        topic.addMeasure("AB", MExpression(5), MMeasureKind::segment, "cm");
        topic.addMeasure("BC", MExpression(7), MMeasureKind::segment, "cm");
        topic.addMeasure("CD", MExpression(2), MMeasureKind::segment, "cm");
        // The array belongs to the caller and is freed with delete[] below; the measures
        // themselves stay with the topic, which goes on using them.
        MMeasurementData** all = topic.loadMeasuresIntoArray();
        const int find[] = {0};
        // Form B without shuffling shows the given part in order.
        bool seenB = false;
        for (unsigned seed = 1; seed <= 40 && !seenB; ++seed) {
            vnSrand(seed);
            // all + 1 skips AD, the measure asked for, so two given parts are AB and BC and three
            // add CD.
            const std::string written =
                text(topic.composeQuestion(find, 0, all + 1, row.count, 100000, 0, MExpression("x")));
            if (written.rfind("Find", 0) == 0) {
                EXPECT_EQ(written, std::string("Find AD if ") + row.expected);
            } else {
                EXPECT_EQ(written, std::string(row.expected) + "  Find AD.");
                seenB = true;
            }
        }
        // Without this, a run that gave only the "Find" wording would pass with the other never
        // checked.
        EXPECT_TRUE(seenB);
        delete[] all;

        MMathList question;
        MMathList answer;
        topic.writeNumericQuestion(question, answer, 0, 1, 2, nullptr, 100000);
        EXPECT_EQ(text(answer), "14 cm");
        // Segment units go into the answer only.
        EXPECT_EQ(std::string(text(question)).find("cm"), std::string::npos);
    }
}

TEST(MMeasurementGenerator, MeasuresWriteTheirKind)
{
    // The degree sign follows a plain number only: 40 gets one, 3x + 4 does not. Segment units
    // appear in the measurement but not beside the name, while arc length shows them in both. An
    // unknown kind gives an error text in place of the name and leaves the value bare.
    const struct
    {
        const char* name;
        int kind;
        const char* value;
        const char* units;
        const char* nameAndValue;
        const char* measurement;
    } rows[] = {
        {"angle in degrees", 1, "40", "", "m\u2220ABC = 40\u00B0", "40\u00B0"},
        {"algebraic angle", 1, "3x+4", "", "m\u2220ABC = 3x + 4", "3x + 4"},
        {"angle without degrees", 2, "40", "", "m\u2220ABC = 40", "40"},
        {"segment", 3, "5", "cm", "ABC = 5", "5 cm"},
        {"arc in degrees", 4, "80", "", "mABC = 80\u00B0", "80\u00B0"},
        {"arc", 5, "80", "", "mABC = 80", "80"},
        {"arc length", 6, "12", "in.", "lABC = 12 in.", "12 in."},
        {"unknown kind", 9, "1", "", "Error 22831.3", "1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MMeasurementData measure("ABC", MExpression(row.value), row.kind, row.units);
        EXPECT_EQ(text(measure.getMeasureNameAndMeasurement()), row.nameAndValue);
        EXPECT_EQ(text(measure.getMeasurement()), row.measurement);
    }
    EXPECT_EQ(text(MMeasurementData("AB", MExpression(1), 7, "").getMeasureName()), "Error 22831.1");
    MMeasurementData copy = MMeasurementData("AB", MExpression(1), 3, "cm");
    EXPECT_EQ(copy.m_units, "cm");
}

TEST(MMeasurementGenerator, WritersRefuseUnknownMeasures)
{
    MeasurementTopic topic;
    topic.addMeasure("AB", MExpression(5), MMeasureKind::segment, "");
    topic.addMeasure("BC", MExpression(7), MMeasureKind::segment, "");
    // Both lists start with a text of their own, so a refused call that cleared or filled one
    // would show.
    MMathList question(MMathObject("kept"));
    MMathList answer(MMathObject("kept"));
    // The two measures have indexes 0 and 1. 2 is one past the end, and negative indexes must be
    // caught as well, for the measure asked for and for the given one.
    topic.writeNumericQuestion(question, answer, 2, 1, nullptr, 10000);
    topic.writeNumericQuestion(question, answer, 0, 2, nullptr, 10000);
    topic.writeNumericQuestion(question, answer, -1, 1, nullptr, 10000);
    topic.writeNumericQuestion(question, answer, 0, -3, nullptr, 10000);
    EXPECT_EQ(text(question), "kept");
    const int five[] = {0, 1, 0, 1, 0};
    EXPECT_FALSE(topic.writeAlgebraicTwoStepQuestion(question, answer, 0, MExpression("x"), MExpression(2),
                                                     10, five, 5, nullptr, 10000, MExpression(0), -1, -1));
    EXPECT_FALSE(topic.writeAlgebraicTwoStepQuestion(question, answer, -2, MExpression("x"), MExpression(2),
                                                     10, 0, nullptr, 10000));
    // Without the kit's builders nothing algebraic is written.
    EXPECT_EQ(topic.writeAlgebraicQuestion(question, answer, MExpression("x"), MExpression(2), 10, 0, nullptr,
                                           10000, MExpression(0)),
              0);
    EXPECT_EQ(text(answer), "kept");
    EXPECT_TRUE(topic.knowEnoughMeasures(1, five + 1, 1));
    EXPECT_FALSE(topic.knowEnoughMeasures(2, five, 1));
    topic.resetQuestionData();
    EXPECT_EQ(topic.countMeasures(), 0);
    // An empty topic gives null rather than an empty array.
    EXPECT_EQ(topic.loadMeasuresIntoArray(), nullptr);
}

TEST(MMeasurementGenerator, AlgebraicQuestionsThroughTheKit)
{
    MMeasurementKit kit = measurementKit();
    // x + (target - value): worth the target at the value.
    kit.createBinomialWithValue = [](const MExpression&, MExpression value, MExpression target, int, int) {
        long v = 0;
        long t = 0;
        // isInteger also writes the number into its argument. With value 30 and target 40 the
        // result is x+10.
        value.isInteger(v);
        target.isInteger(t);
        return MExpression((std::string("x+") + std::to_string(t - v)).c_str());
    };
    kit.assembleAlgebraicParts = [](const MExpression&, const MExpression&, int count, const MExpression*,
                                    MExpression* results, int, const MExpression&, const int*) {
        // Gives x+0, x+1 and so on, so each result tells its position. Three measures are reported
        // as a failure even though the results are filled.
        for (int i = 0; i < count; ++i)
            results[i] = MExpression((std::string("x+") + std::to_string(i)).c_str());
        return count != 3;
    };
    KitScope scope(kit);

    MeasurementTopic topic;
    topic.addMeasure("ABC", MExpression(90), MMeasureKind::angleDegrees, "");
    topic.addMeasure("ABD", MExpression(40), MMeasureKind::angleDegrees, "");
    topic.addMeasure("DBC", MExpression(50), MMeasureKind::angleDegrees, "");
    topic.addMeasure("XYZ", MExpression(10), MMeasureKind::angleDegrees, "");
    MMathList question;
    MMathList answer;
    MMeasurementData out[2];
    vnSrand(5);
    // Measure 1 is ABD, 40, and x is 30, so the kit's binomial is x + 10 and the answer is 30.
    ASSERT_EQ(topic.writeAlgebraicQuestion(question, answer, MExpression("x"), MExpression(30), 10, 1, out,
                                           100000, MExpression(0)),
              1);
    EXPECT_EQ(text(answer), "30");
    EXPECT_EQ(text(out[0].getMeasurement()), "x + 10");
    const std::string written = text(question);
    EXPECT_TRUE(written == "Find x if m\u2220ABD = x + 10." || written == "m\u2220ABD = x + 10.  Find x.")
        << written;

    // x is found from measures 1 and 2 first, then measure 0 from x. The answer is therefore 90
    // with its degree sign and not the 30 of x. out needs room for both given measures.
    ASSERT_TRUE(topic.writeAlgebraicTwoStepQuestion(question, answer, 0, MExpression("x"), MExpression(30),
                                                    10, 1, 2, out, 100000, MExpression("x"), 1));
    EXPECT_EQ(text(answer), "90\u00B0");
    EXPECT_EQ(text(out[1].getMeasurement()), "x + 1");
    // The kit cannot keep the variable in the relation for three measures.
    MMathList before = question;
    // The refused call must leave the earlier question in place, not a half-written one.
    EXPECT_FALSE(topic.writeAlgebraicTwoStepQuestion(question, answer, 0, MExpression("x"), MExpression(30),
                                                     10, 1, 2, 3, nullptr, 100000, MExpression("x"), 1));
    EXPECT_TRUE(question == before);
}

TEST(MMeasurementGenerator, WrongChoicesLookLikeTheMeasure)
{
    MMeasurementKit kit = measurementKit();
    // Ignores every argument but the answer and adds 0.5, so 40 must come back as 40.5 with the
    // measure's own degree sign.
    kit.createGenericChoice = [](double answer, double, double, double, double, int, double, int) {
        return answer + 0.5;
    };
    KitScope scope(kit);
    MMeasurementData measure("ABC", MExpression(40), MMeasureKind::angleDegrees, "");
    MMathList choice;
    ASSERT_TRUE(measure.createGenericChoice(choice, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(text(choice), "40.5\u00B0");
    // Making a choice must not alter the measure it starts from.
    EXPECT_EQ(text(measure.getMeasurement()), "40\u00B0");

    MMeasurementData algebraic("ABC", MExpression("x+1"), MMeasureKind::angleDegrees, "");
    // x + 1 has no number to vary, so the call reports failure.
    EXPECT_FALSE(algebraic.createGenericChoice(choice, 0, 0, 0, 0, 0, 0, 0));

    MeasurementTopic topic;
    // Rounded to the nearest multiple of 5: 37.4 lies 2.4 above 35 and 2.6 below 40.
    topic.addMeasureAngleDegrees("ABC", 37.4, nullptr, 5, "");
    EXPECT_EQ(text(topic.getMeasure(0).getMeasurement()), "35\u00B0");
    EXPECT_EQ(text(topic.getMeasure(0).getMeasurementForLabel(-12)), "35\u00B0");
}

// A value of x is a wrong choice a student keeps only where every measure shown in x stays above 0.
TEST(MMeasurementGenerator, MeasuresStayPositiveAtAValueOfTheVariable)
{
    const MMeasurementData shown[] = {
        {"ABC", MExpression("3x-6"), MMeasureKind::angleDegrees, ""},
        {"ABD", MExpression("40-2x"), MMeasureKind::angleDegrees, ""},
        {"DBC", MExpression(25), MMeasureKind::angleDegrees, ""},
    };
    struct Row
    {
        const char* name;
        double x;
        bool positive;
    };
    // 3x - 6 is 0 at x = 2 and 40 - 2x is 0 at x = 20, so x must lie strictly between. At 5 they
    // give 9 and 30; at 21 the second gives -2 although the first is 57. The constant 25 is
    // positive for any x.
    const Row rows[] = {
        {"every measure above 0", 5, true},
        {"a measure of 0", 2, false},
        {"a negative measure", -1, false},
        {"the other measure negative", 21, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(measuresStayPositive(shown, 3, 'x', row.x), row.positive);
    }
    // With no array nothing is shown in x, so the count of 3 must not be followed and the result
    // is true.
    EXPECT_TRUE(measuresStayPositive(nullptr, 3, 'x', -5));
}

} // namespace
