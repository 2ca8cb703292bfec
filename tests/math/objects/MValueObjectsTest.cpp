/*
 * Runs the value objects through the same round of checks: read typed text, print it in plain and
 * edit form, compare, copy, and store. The roundTrip and fuzzReader templates drive Serialize for
 * the archive cases, the first with intact bytes and the second with damaged ones. The last test
 * feeds cut and random texts to several parsers and prints whatever comes out, valid or not.
 * Equality is a weak check for some types, since an object without its parts can equal a complete
 * one.
 */
#include "math/objects/MEquation.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

#include "core/MArchiveException.h"
#include "math/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Reads into a default-built object, so whatever the caller compares came from the record alone.
// The parameter is not const because the same Serialize serves both storing and loading.
template <typename Object>
Object roundTrip(Object& object)
{
    const QByteArray bytes = storeBytes([&](CArchive& ar) { object.Serialize(ar); });
    Object back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    return back;
}

// Damaged records give an object or an archive exception, nothing else.
template <typename Object>
void fuzzReader(Object& valid, unsigned seed)
{
    const QByteArray bytes = storeBytes([&](CArchive& ar) { valid.Serialize(ar); });
    // One generator runs through all rounds, so each round draws fresh damage while the fixed seed
    // lets a failing round be repeated.
    std::mt19937 random(seed);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // A new target each round keeps the remains of one damaged reading from influencing the
        // next.
        Object target;
        try {
            loadBytes(damagedCopy(bytes, random), [&](CArchive& ar) { target.Serialize(ar); });
        } catch (const MArchiveException&) {
        }
    }
}

} // namespace

TEST(MMatrix, Text)
{
    struct Row
    {
        const char* name;
        const char* typed;
        int rows;
        int columns;
        // Null marks a text that must be refused; such a matrix also reports 0 rows and 0 columns.
        const char* printed;
    };
    const Row rows[] = {
        {"two by two", "[[1, 2], [3, 4]]", 2, 2, "[[1, 2], [3, 4]]"},
        {"spaces ignored", " [ [ x + 1 ,2 ] ] ", 1, 2, "[[x + 1, 2]]"},
        {"one column", "[[a], [b], [c]]", 3, 1, "[[a], [b], [c]]"},
        {"ragged", "[[1, 2], [3]]", 0, 0, nullptr},
        {"empty entry", "[[1, ], [3, 4]]", 0, 0, nullptr},
        {"not bracketed", "1, 2", 0, 0, nullptr},
        {"two blocks", "[[1]] + [[2]]", 0, 0, nullptr},
        {"empty", "", 0, 0, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MMatrix m(row.typed);
        EXPECT_EQ(m.isValid(), row.printed != nullptr);
        EXPECT_EQ(m.getRows(), row.rows);
        EXPECT_EQ(m.getColumns(), row.columns);
        if (row.printed) {
            EXPECT_EQ(text(m.print()), row.printed);
        }
    }
    MMatrix determinant("[[1, 2], [3, 4]]");
    determinant.setDeterminant(true);
    EXPECT_EQ(text(determinant.print()), "det([[1, 2], [3, 4]])");
}

TEST(MMatrix, DeeplyNestedTextIsRefused)
{
    std::string typed;
    // Each pass adds two brackets, so the entry sits 800 levels deep. The closing loop balances
    // them exactly, which leaves depth, not a missing bracket, as the reason to refuse.
    for (int i = 0; i < 400; ++i)
        typed += "[[";
    typed += "1";
    for (int i = 0; i < 400; ++i)
        typed += "]]";
    const MMatrix m(typed.c_str());
    // The parser reads a bracketed entry that no value object accepts as an unparsed node.
    EXPECT_TRUE(!m.isValid() || m.containsExpressionType(ETUNPARSED));
}

TEST(MMatrix, CopiesAreIndependentAndCompare)
{
    MMatrix a("[[1, 2], [3, 4]]");
    MMatrix b = a;
    EXPECT_TRUE(a == b);
    // Changing b must not reach a: entry (0,0) of a still prints 1, so the copy has entries of its
    // own.
    b.setEntry(0, 0, MExpression(9));
    EXPECT_FALSE(a == b);
    EXPECT_EQ(text(a.getEntry(0, 0)->print()), "1");
    // Row 2 lies just past the last index, 1. Reading out of range gives null and writing out of
    // range gives false.
    EXPECT_EQ(a.getEntry(2, 0), nullptr);
    EXPECT_FALSE(a.setEntry(-1, 0, MExpression(1)));
    MMatrix c = a;
    // The determinant flag takes part in equality even when all entries agree.
    c.setDeterminant(true);
    EXPECT_FALSE(a == c);
}

TEST(MMatrix, QueriesOverEntries)
{
    MMatrix m("[[x^3, 2], [sin(x), -7]]");
    ASSERT_TRUE(m.isValid());
    EXPECT_TRUE(m.isCompletelyValid());
    double largest = 0;
    EXPECT_TRUE(m.getMaxValue(largest));
    // The maximum goes by magnitude: -7 counts as 7 and beats the entry 2.
    EXPECT_EQ(largest, 7);
    m.setOutputOption(TURADIANS);
    // An option set on the matrix is passed down to its entries, as the units of entry (0,0) show.
    EXPECT_EQ(m.getEntry(0, 0)->trigUnits, TURADIANS);
    EXPECT_FALSE(MMatrix().isCompletelyValid());
}

TEST(MMatrix, ArchiveRoundTripAndHostileRecords)
{
    MMatrix m("[[1, x], [y^2, 4]]");
    m.setDeterminant(true);
    MMatrix back = roundTrip(m);
    EXPECT_TRUE(back == m);
    EXPECT_TRUE(back.isDeterminant());

    // A size far beyond any worksheet is refused before anything is allocated.
    const QByteArray huge = storeBytes([](CArchive& ar) { ar << 2u << 100000u << 100000u << 0u; });
    MMatrix target;
    EXPECT_THROW(loadBytes(huge, [&](CArchive& ar) { target.Serialize(ar); }), MArchiveException);
    fuzzReader(m, 11);
}

TEST(MSummation, TextAndPrint)
{
    const MSummation s("[sum from [n = 1] to [10] of [2n + 1]]");
    ASSERT_TRUE(s.isValid());
    EXPECT_EQ(text(s.getLowerLimit()->m_left.print()), "n");
    EXPECT_EQ(text(s.getLowerLimit()->m_right.print()), "1");
    EXPECT_EQ(text(s.getUpperLimit()->print()), "10");
    EXPECT_EQ(text(s.getFormula()->print()), "2n + 1");
    // The edit form pads the upper limit and the body with spaces but not the lower limit. The
    // exact spacing is fixed here, and the next check needs the text to parse back to the same
    // sum.
    EXPECT_EQ(text(s.getManualEditFormat()), "[sum from [n = 1] to [ 10 ] of [ 2n + 1 ]]");
    EXPECT_TRUE(MSummation(static_cast<const char*>(s.getManualEditFormat())) == s);

    // In turn: a lower limit without an equals sign, no lower limit, no body, and no text.
    for (const char* bad :
         {"sum from [n] to [10] of [n]", "sum to [3] of [n]", "[sum from [n = 1] to [10]]", ""}) {
        SCOPED_TRACE(bad);
        const MSummation invalid(bad);
        EXPECT_FALSE(invalid.isValid());
        EXPECT_EQ(text(invalid.print()), "Invalid Summation");
        // Because of this rule a passing == says little until both sides are known to be valid,
        // which is why isValid is checked next to it elsewhere.
        EXPECT_TRUE(invalid == s) << "an incomplete summation equals any other";
    }
}

TEST(MSummation, CopyAndArchive)
{
    MSummation s(MEquation(MExpression("k"), MExpression(0)), MExpression("n"), MExpression("k^2"));
    MSummation copy = s;
    EXPECT_TRUE(copy == s);
    // Different addresses show that the copy holds its own formula instead of sharing the one in
    // s.
    EXPECT_NE(copy.getFormula(), s.getFormula());
    MSummation back = roundTrip(s);
    EXPECT_TRUE(back.isValid());
    EXPECT_TRUE(back == s);
    // Just the start value differs, 1 against 0, so this shows that the lower limit is compared
    // too.
    MSummation other(MEquation(MExpression("k"), MExpression(1)), MExpression("n"), MExpression("k^2"));
    EXPECT_FALSE(other == s);
    fuzzReader(s, 12);
}

TEST(MEvaluation, TextStylesAndEditForm)
{
    // Bounds are math lists: math in them stands in brackets of its own.
    const MEvaluation at("eval [x^2] at [[3]]");
    ASSERT_TRUE(at.isValid());
    EXPECT_EQ(at.getStyle(), MEvaluation::atPoint);
    // The number of arguments carries the style: body and point for an evaluation at a point, body
    // and two bounds for one between bounds.
    EXPECT_EQ(text(at.getManualEditFormat()), "eval((x) ^ 2, 3)");

    const MEvaluation between("[eval [x^2] from [[1]] to [[a]]]");
    ASSERT_TRUE(between.isValid());
    EXPECT_EQ(between.getStyle(), MEvaluation::betweenBounds);
    EXPECT_EQ(text(between.getManualEditFormat()), "eval((x) ^ 2, 1, a)");
    EXPECT_EQ(text(MEvaluation("eval [x^2] from [1] to [a]").getManualEditFormat()),
              "[eval [ (x) ^ 2 ] from [1] to [a]]") << "plain bounds are text";
    EXPECT_FALSE(at == between);

    // A third expression is taken as the upper bound and by itself gives the between-bounds style.
    const MEvaluation built(MExpression("x"), MExpression(1), MExpression(2));
    EXPECT_EQ(built.getStyle(), MEvaluation::betweenBounds);
    const MEvaluation point(MExpression("x"), MExpression(1), MEvaluation::atPoint);
    EXPECT_TRUE(MEvaluation("eval [x] from [1]").isValid()) << "a from-to evaluation needs no upper bound";
    EXPECT_TRUE(MEvaluation("Evaluate [x] at [1]").isValid());
    // "at" names a single point and takes no "to", whereas "from" may stand without one.
    EXPECT_FALSE(MEvaluation("eval [x] at [1] to [2]").isValid());
    // An evaluation without parts equals a complete one, so == alone does not prove that a reading
    // filled the object.
    EXPECT_TRUE(MEvaluation() == built);

    // roundTrip and fuzzReader take a non-const reference, and built is const.
    MEvaluation copy = built;
    MEvaluation back = roundTrip(copy);
    EXPECT_TRUE(back == built);
    EXPECT_EQ(back.getStyle(), MEvaluation::betweenBounds);
    fuzzReader(copy, 13);
}

TEST(MIntegral, TextFormsAndVariable)
{
    struct Row
    {
        const char* name;
        const char* typed;
        const char* edit;
    };
    // In the short form the variable is left out where the body leads to it, as in x^2 or 3t, and
    // written where it does not, as in xy or 5. Two arguments therefore mean body and variable,
    // three mean body and limits, and four mean all parts. A lower limit without an upper one
    // falls back to the long bracketed form.
    const Row rows[] = {
        {"indefinite", "integral of [x^2]", "integral((x) ^ 2)"},
        {"in t", "integral of [3t]", "integral(3t)"},
        {"explicit variable", "integral of [xy] with respect to [y]", "integral(xy, y)"},
        {"definite", "[integral of [x] from [[0]] to [[1]]]", "integral(x, 0, 1)"},
        {"all parts", "integral of [xy] with respect to [y] from [[0]] to [[2]]", "integral(xy, y, 0, 2)"},
        {"constant gets x", "integral of [5]", "integral(5, x)"},
        {"from without to", "integral of [x] from [[0]]", "[Integral of [ x ] from [[ 0 ]]]"},
        {"not an integral", "integrate [x]", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MIntegral integral(row.typed);
        EXPECT_EQ(integral.isValid(), row.edit != nullptr);
        if (row.edit) {
            EXPECT_EQ(text(integral.getManualEditFormat()), row.edit);
        }
    }
    // An integral built from an expression picks its variable as the parser does: the letter of
    // the body, or x for a constant.
    EXPECT_EQ(text(MIntegral(MExpression(5)).getVariable()->print()), "x");
    EXPECT_EQ(text(MIntegral(MExpression("3t")).getVariable()->print()), "t");
    EXPECT_EQ(text(MIntegral().print()), "Invalid integral (AM77)");
}

TEST(MIntegral, SetTakesOwnershipAndArchive)
{
    MIntegral integral;
    // The integral takes over both allocated expressions, so the caller must not delete them.
    integral.set(new MExpression("x^2"), new MExpression("x"));
    EXPECT_TRUE(integral.isValid());
    EXPECT_EQ(integral.getLowerLimit(), nullptr);
    MIntegral definite(MExpression("x"), MExpression(0), MExpression(1));
    EXPECT_NE(definite.getUpperLimit(), nullptr);
    EXPECT_FALSE(definite == integral);
    MIntegral back = roundTrip(definite);
    EXPECT_TRUE(back == definite);
    EXPECT_TRUE(back.treeEqualExact(definite));
    fuzzReader(definite, 14);
}

TEST(MVectorVar, NamesAndEquality)
{
    MVectorVar v;
    EXPECT_TRUE(v.isValid()) << "the default is the letter 0";
    EXPECT_TRUE(v.parse("v"));
    EXPECT_EQ(text(v.getManualEditFormat()), "vector(v)");
    MVectorVar named("AB");
    EXPECT_TRUE(named.isValid());
    EXPECT_EQ(text(named.print()), "AB");
    EXPECT_FALSE(named == v);
    EXPECT_TRUE(MVectorVar('v', nullptr) == v);
    // A coefficient or an empty text is refused, and the refusal has to come before any member is
    // changed: v is still printed below.
    EXPECT_FALSE(v.parse("2v"));
    EXPECT_FALSE(v.parse(""));
    EXPECT_EQ(text(v.print()), "v") << "a refused text leaves the vector unchanged";
    EXPECT_FALSE(v.hasSubscript());

    MVectorVar back = roundTrip(named);
    EXPECT_TRUE(back == named);
    fuzzReader(named, 15);
}

TEST(MExpVector, ComponentsPrintAndArchive)
{
    MExpVector2D plane(MExpression(1), MExpression("x"));
    EXPECT_EQ(text(plane.print()), "<1, x>");
    EXPECT_EQ(plane.getDimension(), 2);
    MExpVector3D space(MExpression(1), MExpression(2), MExpression(3));
    EXPECT_EQ(text(space.getManualEditFormat()), "vector(1, 2, 3)");
    EXPECT_TRUE(MExpVector2D(MExpression(1), MExpression("x")) == plane);
    EXPECT_FALSE(MExpVector2D(MExpression(1), MExpression("y")) == plane);
    // A default vector is filled with zeros and is valid, unlike a default matrix, which has no
    // entries.
    EXPECT_TRUE(MExpVector2D().isValid());
    EXPECT_EQ(text(MExpVector3D().print()), "<0, 0, 0>");

    MExpVector3D back = roundTrip(space);
    EXPECT_TRUE(back == space);
    // A stored 3-D vector cannot be read as a 2-D one.
    const QByteArray bytes = storeBytes([&](CArchive& ar) { space.Serialize(ar); });
    MExpVector2D wrong;
    EXPECT_THROW(loadBytes(bytes, [&](CArchive& ar) { wrong.Serialize(ar); }), MArchiveException);
    // After the failed reading the vector still has two component rows, so the three-row record
    // did not replace its contents.
    EXPECT_EQ(wrong.getComponents().getRows(), 2);
    fuzzReader(space, 16);
}

TEST(MValueObjects, RandomAndTruncatedTexts)
{
    const char* const valid[] = {"[[1, 2], [3, 4]]", "[sum from [n = 1] to [10] of [2n + 1]]",
                                 "eval [x^2] from [1] to [a]",
                                 "integral of [xy] with respect to [y] from [0] to [2]"};
    const char alphabet[] = "[](),= 0123456789xyn+-*/^sumfromtoevalintegralofatwithrespect";
    std::mt19937 random(77);
    for (int round = 0; round < 400; ++round) {
        std::string typed;
        if (round % 2 == 0) {
            typed = valid[random() % 4];
            // The remainder by size + 1 gives lengths from 0 to the full text, so both the empty
            // and the uncut text can occur.
            typed.resize(random() % (typed.size() + 1));
        } else {
            for (int i = static_cast<int>(random() % 60); i > 0; --i)
                typed += alphabet[random() % (sizeof alphabet - 1)];
        }
        SCOPED_TRACE(typed);
        const MMatrix matrix(typed.c_str());
        const MSummation summation(typed.c_str());
        const MEvaluation evaluation(typed.c_str());
        const MIntegral integral(typed.c_str());
        MVectorVar vector;
        // The result is ignored on purpose of the test: a refused text leaves the default letter,
        // which must print as well.
        vector.parse(typed.c_str());
        // Whatever was accepted prints and copies.
        (void)MMatrix(matrix).print();
        (void)MSummation(summation).print();
        (void)MEvaluation(evaluation).print();
        (void)MIntegral(integral).print();
        (void)vector.print();
    }
}
