/*
 * Checks which kind of conic createConicSection makes, either from five coefficients or from the
 * left side of an equation set to 0. Each result is reduced to its name, or to "null" when no
 * conic is made, so one comparison covers every outcome. The random test goes the other way: it
 * draws a known kind, takes its coefficients or equation, and expects the same kind back.
 */
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "ridoreva/graphs/ConicTestSupport.h"
#include "ridoreva/graphs/MConicCircle.h"
#include "ridoreva/graphs/MConicSection.h"
#include "ridoreva/graphs/MEllipse.h"
#include "ridoreva/graphs/MHyperbola.h"
#include "ridoreva/graphs/MParabola.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// "Parabola", "Circle" ... or "null".
std::string kindOf(MConicSection* made)
{
    // Takes ownership, so the conic is deleted on return and callers may pass a newly made one
    // directly.
    std::unique_ptr<MConicSection> conic(made);
    return conic ? text(conic->getConicSectionName()) : std::string("null");
}

std::string kindOfCoefficients(long a, long d, long c, long e, long f)
{
    return kindOf(
        createConicSection(MExpression(a), MExpression(d), MExpression(c), MExpression(e), MExpression(f)));
}

// B^2 - 4AC as a number: 0 for a parabola, negative for an ellipse or circle, positive for a hyperbola.
double discriminantOf(const MConicSection& conic)
{
    // Starts at 0, the parabola's value, so the EXPECT on asDecimal is what reveals a failed
    // conversion.
    double value = 0;
    EXPECT_TRUE(conic.getDescriminant().asDecimal(value, 0, 0));
    return value;
}

// The conic made again from the coefficients of one already made.
std::string kindAgain(const MConicSection& conic)
{
    // B is not among these five values, so the round trip suits only conics without an xy term.
    MExpression a, d, c, e, f;
    conic.getCoefficients(a, d, c, e, f);
    return kindOf(createConicSection(a, d, c, e, f));
}

} // namespace

TEST(ConicClassification, CoefficientsDecideTheKind)
{
    struct Row
    {
        const char* name;
        long a, d, c, e, f;
        const char* kind;
    };
    // The "null" rows have no curve of a known kind: x^2 - y^2 = 0 splits into the lines y = x and
    // y = -x, and x^2 + y^2 + 1 = 0 has no real points.
    const Row rows[] = {
        {"no square", 0, 1, 0, 1, 1, "null"},       {"parabola", 0, 4, 2, 0, 6, "Parabola"},
        {"circle", 1, -4, 1, 6, -12, "Circle"},     {"imaginary circle", 1, 0, 1, 0, 1, "null"},
        {"ellipse", 1, 0, 4, 0, -4, "Ellipse"},     {"hyperbola", 1, 0, -4, 0, -4, "Hyperbola"},
        {"crossing lines", 1, 0, -1, 0, 0, "null"}, {"imaginary ellipse", 1, 0, 4, 0, 4, "null"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(kindOfCoefficients(row.a, row.d, row.c, row.e, row.f), row.kind);
    }
    std::unique_ptr<MConicSection> made(createConicSection(MExpression(2), MExpression(-8), MExpression(2),
                                                           MExpression(12), MExpression(-24)));
    ASSERT_TRUE(made);
    // made keeps the ownership; the cast only checks that the object is a circle by type and not
    // just by name.
    auto* circle = dynamic_cast<MConicCircle*>(made.get());
    ASSERT_TRUE(circle);
    // The common factor 2 is taken out: 2, -8, 2, 12, -24 becomes 1, -4, 1, 6, -12.
    expectCoefficients(*circle, {1, -4, 1, 6, -12, 0});
}

TEST(ConicClassification, LeftSideOfAnEquation)
{
    struct Row
    {
        const char* lhs;
        const char* kind;
    };
    // Refused are an xy term, a power above 2, a variable in a denominator, and x^2 alone, which
    // has no y.
    const Row rows[] = {
        {"x^2+y^2-4x+6y-12", "Circle"}, {"x^2+4y^2-4", "Ellipse"}, {"x^2-4y^2-4", "Hyperbola"},
        {"2y^2+4x+6", "Parabola"},      {"x^2+x*y+y^2-1", "null"}, {"x^2", "null"},
        {"x^3+y^2-1", "null"},          {"x^2+y^2+1", "null"},     {"x^2+y^2-1/x", "null"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lhs);
        EXPECT_EQ(kindOf(createConicSection(MExpression(row.lhs))), row.kind);
    }
}

TEST(ConicClassification, RandomConicsClassifyBackToTheirKind)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        // The parity of the seed switches one option, so both settings get 20 draws each.
        MParabola parabola = createRandomParabola(8, 50, 0, seed % 2, 1, 0);
        EXPECT_EQ(kindAgain(parabola), "Parabola");
        // Exact comparison works here, because a parabola without an xy term has A or C equal to 0
        // and the product is exactly 0.
        EXPECT_EQ(discriminantOf(parabola), 0);
        MHyperbola hyperbola = createRandomHyperbola(10, 50, 0, 0, 0, seed % 3 == 0);
        EXPECT_EQ(kindAgain(hyperbola), "Hyperbola");
        EXPECT_GT(discriminantOf(hyperbola), 0);
        MEllipse ellipse = createRandomEllipse(10, 50, 0, 0, 0, 0);
        EXPECT_EQ(kindAgain(ellipse), "Ellipse");
        EXPECT_LT(discriminantOf(ellipse), 0);

        // The general equation's left side leads to the same kind.
        EXPECT_EQ(kindOf(createConicSection(hyperbola.getGeneralConicEquation().m_left)), "Hyperbola");
        // This path has to find the coefficients in an expression again, where kindAgain hands
        // them over directly.
        EXPECT_EQ(kindOf(createConicSection(parabola.getGeneralConicEquation().m_left)), "Parabola");
    }
}
