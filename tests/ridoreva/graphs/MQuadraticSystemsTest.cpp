/*
 * Solves pairs of quadratic relations, or a circle and a line, and compares the common points with
 * exact values. Each solver call fills a set and returns whether its method applied, so 1 with an
 * empty set means no points were found, while 0 means the pair was not handled. Fixed tables cover
 * the special cases through pointsOf and holds, which ignore the order of the points. The random
 * test needs no expected points: it puts each result back into both relations and asks for exactly
 * 0.
 */
#include "ridoreva/graphs/MQuadraticSystems.h"

#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/graphs/ConicTestSupport.h"
#include "ridoreva/graphs/MConicCircle.h"
#include "ridoreva/graphs/MEllipse.h"
#include "ridoreva/graphs/MHyperbola.h"
#include "ridoreva/graphs/MLinearEquation.h"
#include "ridoreva/graphs/MParabola.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Coefficients of ax^2 + dx + cy^2 + ey + f = 0, in the order the solver takes them. There is no
// xy term.
struct Relation
{
    long a, d, c, e, f;
};

std::vector<MOrderedPair> pointsOf(const MMathSet& set)
{
    std::vector<MOrderedPair> points;
    for (int i = 0; i < set.count(); ++i) {
        MMathObject* member = set.getObject(i);
        EXPECT_EQ(member->getType(), MMathObject::orderedPairType);
        // The cast is valid only after the type check. A member of another type is reported as a
        // failure and skipped, so the rest can still be examined.
        if (member->getType() == MMathObject::orderedPairType)
            points.push_back(*static_cast<MOrderedPair*>(member->getObject()));
    }
    return points;
}

bool holds(const std::vector<MOrderedPair>& points, const char* x, const char* y)
{
    for (const MOrderedPair& p : points) {
        if (p.m_x == MExpression(x) && p.m_y == MExpression(y))
            return true;
    }
    return false;
}

// The relation's left side at the point, simplified: 0 exactly when the point is on it.
MExpression relationAt(const MExpression (&r)[5], const MOrderedPair& p)
{
    MExpression sum = r[0] * p.m_x * p.m_x + r[1] * p.m_x + r[2] * p.m_y * p.m_y + r[3] * p.m_y + r[4];
    // Without simplifying, a sum with radicals or fractions could be worth 0 and still not compare
    // equal to 0.
    sum.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return sum;
}

int solveRelations(MMathSet& set, const Relation& first, const Relation& second)
{
    return solveSystemOfQuadraticRelations(
        set, MExpression(first.a), MExpression(first.d), MExpression(first.c), MExpression(first.e),
        MExpression(first.f), MExpression(second.a), MExpression(second.d), MExpression(second.c),
        MExpression(second.e), MExpression(second.f));
}

// No window may open while solving: a modal box would stop batch generation, a widget off the GUI thread
// would crash.
int topLevelWindows()
{
    // topLevelWidgets() needs an application object. Without one the count is 0 before and after,
    // so the comparison still holds.
    return QApplication::instance() ? int(QApplication::topLevelWidgets().size()) : 0;
}

} // namespace

TEST(QuadraticSystems, CircleAndLines)
{
    const int windows = topLevelWindows();
    MConicCircle circle(MExpression(1), MExpression(0), MExpression(1), MExpression(0), MExpression(-25));
    struct Row
    {
        const char* name;
        long p, q, s;
        int handled;
        std::vector<std::pair<const char*, const char*>> points;
    };
    // Substituting y = 7 - x into x^2 + y^2 = 25 leaves x = 3 or x = 4. The line x + y = 20 runs
    // about 14.1 from the centre, beyond the radius 5, so it counts as handled with no points.
    const Row rows[] = {
        {"x + y = 7", 1, 1, 7, 1, {{"4", "3"}, {"3", "4"}}},
        {"x = 3", 1, 0, 3, 1, {{"3", "4"}, {"3", "-4"}}},
        {"x + y = 20 misses", 1, 1, 20, 1, {}},
        // The line lacks an x term where the solver needs one: not handled, logged, no window.
        {"y = 3", 0, 1, 3, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMathSet set;
        EXPECT_EQ(solveSystemOfQuadraticRelations(set, circle, MLinearEquation(row.p, row.q, row.s, 0)),
                  row.handled);
        const std::vector<MOrderedPair> points = pointsOf(set);
        // Equal counts together with finding each expected point rule out extra points as well as
        // missing ones.
        ASSERT_EQ(points.size(), row.points.size());
        for (const auto& expected : row.points)
            EXPECT_TRUE(holds(points, expected.first, expected.second))
                << expected.first << ", " << expected.second;
    }
    EXPECT_EQ(topLevelWindows(), windows);
}

TEST(QuadraticSystems, TwoRelations)
{
    struct Row
    {
        const char* name;
        Relation first, second;
        int handled;
        std::vector<std::pair<const char*, const char*>> points;
    };
    // Subtracting the tangent circles gives 2x = 10, so x = 5 and y = 0. For the proportional
    // squares, half the second relation taken from the first leaves x + y = 7, hence (4, 3) and
    // (3, 4). For the parabola, y = x^2 gives y^2 + y - 2 = 0, whose root -2 has no real x. The
    // same circle given twice shares all its points, yet the set stays empty.
    const Row rows[] = {
        {"tangent circles", {1, 0, 1, 0, -25}, {1, -2, 1, 0, -15}, 1, {{"5", "0"}}},
        {"lines y = +-2 and a circle",
         {0, 0, 1, 0, -4},
         {1, 0, 1, 0, -25},
         1,
         {{"sqrt(21)", "2"}, {"sqrt(21)", "-2"}, {"-sqrt(21)", "2"}, {"-sqrt(21)", "-2"}}},
        {"concentric circles", {1, 0, 1, 0, -1}, {1, 0, 1, 0, -4}, 1, {}},
        {"one circle twice", {1, 0, 1, 0, -1}, {1, 0, 1, 0, -1}, 1, {}},
        {"no case applies", {1, 1, 2, 0, -5}, {2, 0, -1, 1, -3}, 0, {}},
        {"squares proportional", {1, 0, 1, 0, -25}, {2, -2, 2, -2, -36}, 1, {{"4", "3"}, {"3", "4"}}},
        {"parabola and circle", {1, 0, 0, -1, 0}, {1, 0, 1, 0, -2}, 1, {{"1", "1"}, {"-1", "1"}}},
        {"parallel squares leave no line", {1, 0, 4, 0, -4}, {2, 0, 8, 0, -1}, 1, {}},
    };
    const int windows = topLevelWindows();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMathSet set;
        EXPECT_EQ(solveRelations(set, row.first, row.second), row.handled);
        const std::vector<MOrderedPair> points = pointsOf(set);
        ASSERT_EQ(points.size(), row.points.size());
        for (const auto& expected : row.points)
            EXPECT_TRUE(holds(points, expected.first, expected.second))
                << expected.first << ", " << expected.second;
    }
    // y^2 - 4 with x^2 + y^2 + y - 25: the first relation has no x term for the case that applies.
    MMathSet set;
    // A point already in the set shows that a pair that is not handled leaves the caller's set
    // alone.
    set.addObject(MMathObject(pairOf("9", "9")));
    EXPECT_EQ(solveRelations(set, {0, 0, 1, 0, -4}, {1, 0, 1, 1, -25}), 0);
    EXPECT_EQ(set.count(), 1);
    EXPECT_EQ(topLevelWindows(), windows);
}

TEST(QuadraticSystems, SmallSolversOnTheirOwn)
{
    struct Row
    {
        const char* name;
        long a, b, c;
        std::vector<const char*> roots;
    };
    // Roots are compared by position, so the order matters: 3 before 2, and sqrt(2) before
    // -sqrt(2). A double root is listed once. The identity 0 = 0 gives an empty set, just like an
    // equation without solutions, so the caller cannot tell them apart by the result.
    const Row rows[] = {{"two roots", 1, -5, 6, {"3", "2"}},
                        {"one double root", 1, -4, 4, {"2"}},
                        {"none", 1, 0, 1, {}},
                        {"linear", 0, 2, -3, {"3/2"}},
                        {"nothing to solve", 0, 0, 1, {}},
                        {"identity", 0, 0, 0, {}},
                        {"radicals", 1, 0, -2, {"sqrt(2)", "-sqrt(2)"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MSolutionSet solutions = solveLinearOrQuadraticForRealSolutions(
            MExpression(row.a), MExpression(row.b), MExpression(row.c));
        ASSERT_EQ(solutions.count(), int(row.roots.size()));
        for (int i = 0; i < solutions.count(); ++i) {
            MExpression root;
            ASSERT_TRUE(solutions.getNumber(i, root));
            EXPECT_TRUE(root == MExpression(row.roots[i])) << conicText(root);
        }
    }
    // Ten values fill each parameter of simplifyAll, so one that is passed over would keep its
    // 2/4. Comparing the text catches that even where the two fractions have equal value.
    MExpression values[10];
    for (int i = 0; i < 10; ++i)
        values[i] = MExpression("2/4");
    simplifyAll(SIQUOTIENTOFSUMS, values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                values[7], values[8], values[9]);
    for (const MExpression& value : values)
        EXPECT_EQ(conicText(value), "1 / 2");
}

TEST(QuadraticSystems, EverySolverPointLiesOnBothRandomConics)
{
    int handled = 0;
    int points = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        MConicSection* pairs[3][2];
        MParabola parabola = createRandomParabola(6, 100, 0, 1, 0, 0);
        // The constant is minus the squared radius, from 1 to 30, so the circle is always real but
        // its radius is often irrational.
        MConicCircle circle(MExpression(1), MExpression(0), MExpression(1), MExpression(0),
                            MExpression(long(-getRand(1, 30))));
        MHyperbola hyperbola = createRandomHyperbola(8, 0, 1, 1, 0, 0);
        MEllipse ellipse = createRandomEllipse(8, 50, 1, 1, 0, 0);
        // The pairs point at the conics of this round, which live until the end of the loop body,
        // so nothing has to be deleted.
        pairs[0][0] = &parabola;
        pairs[0][1] = &circle;
        pairs[1][0] = &hyperbola;
        pairs[1][1] = &circle;
        pairs[2][0] = &ellipse;
        pairs[2][1] = &hyperbola;
        for (auto& pair : pairs) {
            MMathSet set;
            // Some random pairs fit no case of the solver and are skipped. Points from the handled
            // ones must satisfy both relations.
            if (!solveSystemOfQuadraticRelations(set, *pair[0], *pair[1]))
                continue;
            ++handled;
            MExpression first[5];
            MExpression second[5];
            pair[0]->getCoefficients(first[0], first[1], first[2], first[3], first[4]);
            pair[1]->getCoefficients(second[0], second[1], second[2], second[3], second[4]);
            for (const MOrderedPair& point : pointsOf(set)) {
                ++points;
                EXPECT_TRUE(relationAt(first, point) == g_ExpNum_0) << conicText(relationAt(first, point));
                EXPECT_TRUE(relationAt(second, point) == g_ExpNum_0) << conicText(relationAt(second, point));
            }
        }
    }
    // There are 30 * 3 = 90 pairs. These lower bounds make the test fail if the solver starts
    // refusing most of them or returns empty sets, which would otherwise pass unnoticed.
    EXPECT_GT(handled, 60);
    EXPECT_GT(points, 60);
}
