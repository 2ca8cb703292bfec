/*
 * Finds the real common points of two relations of the form a x^2 + d x + c y^2 + e y + f = 0,
 * with the coefficients passed in the order a, d, c, e, f. The main solver simplifies them and
 * picks either an elimination, which leaves an equation in one unknown or a line, or a
 * substitution of one relation into the other. Values found by elimination are put back into both
 * relations and the resulting point sets intersected. The solvers return 1 when the system was
 * handled, even without common points, and 0 when it could not be.
 */
#include "ridoreva/graphs/MQuadraticSystems.h"

#include "core/VnLog.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MEquation.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MOrderedPair.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MKitExpressions.h"
#include "ridoreva/graphs/MConicSection.h"
#include "ridoreva/graphs/MLinearEquation.h"

namespace {

MExpression quadraticSystemSimplified(const MExpression& e)
{
    return simplifiedIn(e, SIQUOTIENTOFSUMS);
}

void quadraticSystemAddPoint(MMathSet& set, const MExpression& x, const MExpression& y)
{
    set.addObject(MMathObject(MOrderedPair(x, y)));
}

// The real solutions left when the combination that removes the square s (s1 of the first relation, s2
// of the second) and, with it, the proportional linear part leaves p t^2 + q t + f in the other unknown t.
MSolutionSet quadraticSystemCombined(const MExpression& s1, const MExpression& s2, const MExpression& p1,
                                     const MExpression& p2, const MExpression& q1, const MExpression& q2,
                                     const MExpression& f1, const MExpression& f2)
{
    // Both s1 and s2 must be nonzero, since they divide. For 2 and 3 the multiple is 6, so the
    // factors are 3 and -2 and the squares cancel as 6 - 6. Linear terms in the same ratio, say 4
    // and 6, cancel as 12 - 12.
    const MExpression l = LCM(s1, s2);
    const MExpression m1 = l / s1;
    const MExpression m2 = -l / s2;
    return solveLinearOrQuadraticForRealSolutions(quadraticSystemSimplified(m1 * p1 + m2 * p2),
                                                  quadraticSystemSimplified(m1 * q1 + m2 * q2),
                                                  quadraticSystemSimplified(m1 * f1 + m2 * f2));
}

// The points of each relation at the known values of x (valueIsX) or y; the result becomes the common ones.
int quadraticSystemGiven(MMathSet& result, const MSolutionSet& values, bool valueIsX, const MExpression& a1,
                         const MExpression& d1, const MExpression& c1, const MExpression& e1,
                         const MExpression& f1, const MExpression& a2, const MExpression& d2,
                         const MExpression& c2, const MExpression& e2, const MExpression& f2)
{
    // Each value may give points on one relation that the other lacks, so the two sets are built
    // separately and only shared points kept. For x^2 + y^2 = 25 and x^2 - y - 5 = 0 the values
    // are y = 4 and y = -5, and the common points are (3, 4), (-3, 4) and (0, -5).
    MMathSet first;
    MMathSet second;
    for (int i = 0; i < values.count(); ++i) {
        MExpression v;
        if (!values.getNumber(i, v))
            continue;
        if (valueIsX) {
            helpSolveSOQRBacksubstitueOnce(first, 1, v, a1, d1, c1, e1, f1);
            helpSolveSOQRBacksubstitueOnce(second, 1, v, a2, d2, c2, e2, f2);
        } else {
            // With y known the coefficient pairs trade places: c and e belong to the known value,
            // a and d to the unknown still to be solved.
            helpSolveSOQRBacksubstitueOnce(first, 0, v, c1, e1, a1, d1, f1);
            helpSolveSOQRBacksubstitueOnce(second, 0, v, c2, e2, a2, d2, f2);
        }
    }
    result = intersect(first, second);
    return 1;
}

// The first relation, linear in one unknown (x when solveForX, else y): linear times it plus square times
// the other squared plus otherLinear times the other plus constant. Solved for that unknown and put into
// the second relation, whose solutions in the other unknown give the points.
int quadraticSystemSubstitute(MMathSet& result, bool solveForX, const MExpression& linear,
                              const MExpression& square, const MExpression& otherLinear,
                              const MExpression& constant, const MExpression& a2, const MExpression& d2,
                              const MExpression& c2, const MExpression& e2, const MExpression& f2)
{
    // The relation is divided by this coefficient below, so zero has to be turned away first.
    if (linear == g_ExpNum_0) {
        // Logged, never shown: the solver runs on generation threads too.
        vnLog(MLogWarning, solveForX ? "No x terms at all!" : "No y terms at all!");
        return 0;
    }
    // Used twice: first with the bare variable to build the substituted equation, later with each
    // solution to get the matching coordinate. For 2x + y^2 - 6 = 0 it gives x = (6 - y^2)/2, so y
    // = 2 yields x = 1.
    auto solved = [&](const MExpression& other) {
        return quadraticSystemSimplified((-constant - otherLinear * other - square * other * other) / linear);
    };
    const MExpression other(solveForX ? "y" : "x");
    const MExpression unknown = solved(other);
    const MExpression& x = solveForX ? unknown : other;
    const MExpression& y = solveForX ? other : unknown;
    // The solved unknown may itself be quadratic, and squaring it can raise the degree to four.
    // That is why the general equation solver is used here instead of the quadratic helper.
    const MEquation substituted(a2 * x * x + d2 * x + c2 * y * y + e2 * y + f2, MExpression(0));
    MSolutionSet values;
    // Without a plain list of values there are no separate points to collect, so the system is
    // reported as not handled.
    if (!substituted.solve(values, nullptr, 1) || values.getMeaning() != MSolutionSet::listed)
        return 0;
    // No solutions is a valid answer, and result is left as the caller passed it.
    if (values.count() == 0)
        return 1;
    result.removeAll();
    for (int i = 0; i < values.count(); ++i) {
        MExpression value;
        if (!values.getNumber(i, value) || value.isImaginary())
            continue;
        const MExpression otherValue = quadraticSystemSimplified(value);
        // The point satisfies the first relation because this coordinate is computed from it, and
        // the second because the value solves the substituted equation. No intersection is needed
        // here.
        const MExpression unknownValue = solved(otherValue);
        if (solveForX)
            quadraticSystemAddPoint(result, unknownValue, otherValue);
        else
            quadraticSystemAddPoint(result, otherValue, unknownValue);
    }
    return 1;
}

// The line v x + u y + t = 0 against one relation, into a fresh set; the line given as the relation
// without x^2 when it has an x term, else without y^2.
int quadraticSystemLineAgainst(MMathSet& into, const MExpression& v, const MExpression& u,
                               const MExpression& t, const MExpression& a, const MExpression& d,
                               const MExpression& c, const MExpression& e, const MExpression& f)
{
    // The line becomes a relation whose square coefficient is zero. The caller has ruled out v and
    // u both being zero, so when v is zero the line can be solved for y.
    const MExpression zero(0);
    if (v != g_ExpNum_0)
        return helpSolveSOQRNoXSquared(into, v, zero, u, t, a, d, c, e, f);
    return helpSolveSOQRNoYSquared(into, zero, v, u, t, a, d, c, e, f);
}

} // namespace

void simplifyAll(int mode, MExpression& e1, MExpression& e2, MExpression& e3, MExpression& e4,
                 MExpression& e5)
{
    for (MExpression* e : {&e1, &e2, &e3, &e4, &e5})
        e->simplifyExpression(mode, nullptr, 0);
}

void simplifyAll(int mode, MExpression& e1, MExpression& e2, MExpression& e3, MExpression& e4,
                 MExpression& e5, MExpression& e6, MExpression& e7, MExpression& e8, MExpression& e9,
                 MExpression& e10)
{
    simplifyAll(mode, e1, e2, e3, e4, e5);
    simplifyAll(mode, e6, e7, e8, e9, e10);
}

// Handles a = 0 as a linear equation. If b is zero too the result is empty whatever c is, so an
// identity isn't told apart from a contradiction.
MSolutionSet solveLinearOrQuadraticForRealSolutions(const MExpression& a, const MExpression& b,
                                                    const MExpression& c)
{
    MSolutionSet solutions;
    if (a == g_ExpNum_0) {
        if (b != g_ExpNum_0)
            solutions.append(quadraticSystemSimplified(-c / b), 1);
        return solutions;
    }
    // For a = 1, b = -2, c = -3 this is 4 + 12 = 16, and the roots are 3 and -1. The decimal value
    // serves only to find the sign; the roots are built from the expression itself.
    const MExpression delta = quadraticSystemSimplified(b * b - MExpression(4) * a * c);
    double value = 0;
    // A discriminant without a number has no sign to decide by: no real solution is claimed.
    if (!delta.asDecimal(value, 0, 0) || value < 0)
        return solutions;
    const MExpression twoA = MExpression(2) * a;
    const MExpression rootOfDelta = root(MExpression(2), delta);
    solutions.append(quadraticSystemSimplified((-b + rootOfDelta) / twoA), 1);
    // A zero discriminant makes both formulas equal, so the second root is added only when it
    // differs.
    if (delta != g_ExpNum_0)
        solutions.append(quadraticSystemSimplified((-b - rootOfDelta) / twoA), 1);
    return solutions;
}

// Puts the known v into p v^2 + q v + g w^2 + h w + f = 0 and solves for w. Points are added to
// the set without clearing it, which lets the caller gather them over several values.
int helpSolveSOQRBacksubstitueOnce(MMathSet& into, int valueIsX, const MExpression& v, const MExpression& p,
                                   const MExpression& q, const MExpression& g, const MExpression& h,
                                   const MExpression& f)
{
    // The terms in v become the constant of the equation in w. On x^2 + y^2 - 25 = 0 with v = 3 it
    // is -16, and w is 4 or -4.
    const MExpression k = quadraticSystemSimplified(f + (p * v) * v + q * v);
    const MSolutionSet ws = solveLinearOrQuadraticForRealSolutions(g, h, k);
    for (int i = 0; i < ws.count(); ++i) {
        MExpression w;
        if (!ws.getNumber(i, w))
            continue;
        // The flag decides only which coordinate v fills; the points are stored as (x, y) either
        // way.
        if (valueIsX)
            quadraticSystemAddPoint(into, v, w);
        else
            quadraticSystemAddPoint(into, w, v);
    }
    return 1;
}

int helpSolveSOQRGivenY(MMathSet& result, MSolutionSet& ys, MExpression a1, MExpression d1, MExpression c1,
                        MExpression e1, MExpression f1, MExpression a2, MExpression d2, MExpression c2,
                        MExpression e2, MExpression f2)
{
    return quadraticSystemGiven(result, ys, false, a1, d1, c1, e1, f1, a2, d2, c2, e2, f2);
}

int helpSolveSOQRGivenX(MMathSet& result, MSolutionSet& xs, MExpression a1, MExpression d1, MExpression c1,
                        MExpression e1, MExpression f1, MExpression a2, MExpression d2, MExpression c2,
                        MExpression e2, MExpression f2)
{
    return quadraticSystemGiven(result, xs, true, a1, d1, c1, e1, f1, a2, d2, c2, e2, f2);
}

// Needs a1 and a2 nonzero and d1, d2 in the same ratio as them. One combination then removes both
// x^2 and x, and an equation in y alone remains.
int helpSolveSOQRAllXEliminate(MMathSet& result, MExpression a1, MExpression d1, MExpression c1,
                               MExpression e1, MExpression f1, MExpression a2, MExpression d2, MExpression c2,
                               MExpression e2, MExpression f2)
{
    MSolutionSet ys = quadraticSystemCombined(a1, a2, c1, c2, e1, e2, f1, f2);
    // Without values for y there is nothing to put back; result stays untouched and the call still
    // counts as handled.
    if (ys.count() > 0)
        helpSolveSOQRGivenY(result, ys, a1, d1, c1, e1, f1, a2, d2, c2, e2, f2);
    return 1;
}

// The mirror case: c1 and c2 must be nonzero with e1, e2 in their ratio, so y disappears and the
// equation left is in x.
int helpSolveSOQRAllYEliminate(MMathSet& result, MExpression a1, MExpression d1, MExpression c1,
                               MExpression e1, MExpression f1, MExpression a2, MExpression d2, MExpression c2,
                               MExpression e2, MExpression f2)
{
    MSolutionSet xs = quadraticSystemCombined(c1, c2, a1, a2, d1, d2, f1, f2);
    if (xs.count() > 0)
        helpSolveSOQRGivenX(result, xs, a1, d1, c1, e1, f1, a2, d2, c2, e2, f2);
    return 1;
}

// Needs all squares present and in one ratio, so that cancelling x^2 also cancels y^2 and leaves
// the line v x + u y + t = 0.
int helpSolveSOQRSquaresEliminate(MMathSet& result, MExpression a1, MExpression d1, MExpression c1,
                                  MExpression e1, MExpression f1, MExpression a2, MExpression d2,
                                  MExpression c2, MExpression e2, MExpression f2)
{
    const MExpression l = LCM(a1, a2);
    const MExpression m1 = l / a1;
    const MExpression m2 = -l / a2;
    // For x^2 + y^2 - 25 = 0 and x^2 - 8x + y^2 + 7 = 0 the factors are 1 and -1, giving v = 8, u
    // = 0 and t = -32. The line is x = 4, which meets both circles at y = 3 and y = -3.
    const MExpression v = quadraticSystemSimplified(m1 * d1 + m2 * d2);
    const MExpression u = quadraticSystemSimplified(m1 * e1 + m2 * e2);
    const MExpression t = quadraticSystemSimplified(m1 * f1 + m2 * f2);
    // No line left: the relations share no point (t not 0) or coincide.
    if (v == g_ExpNum_0 && u == g_ExpNum_0)
        return 1;
    MMathSet first;
    MMathSet second;
    // The line is solved against each relation in turn; if either attempt can't be handled, the
    // whole system is reported as unhandled.
    if (!quadraticSystemLineAgainst(first, v, u, t, a1, d1, c1, e1, f1) ||
        !quadraticSystemLineAgainst(second, v, u, t, a2, d2, c2, e2, f2))
        return 0;
    result = intersect(first, second);
    return 1;
}

int helpSolveSOQRNoXSquared(MMathSet& result, MExpression d1, MExpression c1, MExpression e1, MExpression f1,
                            MExpression a2, MExpression d2, MExpression c2, MExpression e2, MExpression f2)
{
    return quadraticSystemSubstitute(result, true, d1, c1, e1, f1, a2, d2, c2, e2, f2);
}

// Here y is the unknown solved for, so e1 is passed as the linear coefficient, and a1 and d1 as
// the square and linear terms in x.
int helpSolveSOQRNoYSquared(MMathSet& result, MExpression a1, MExpression d1, MExpression e1, MExpression f1,
                            MExpression a2, MExpression d2, MExpression c2, MExpression e2, MExpression f2)
{
    return quadraticSystemSubstitute(result, false, e1, a1, d1, f1, a2, d2, c2, e2, f2);
}

// Tries the methods in a fixed order, eliminations before substitutions, since those stay at
// degree two while a substitution can reach four. Pass an empty result set: some paths without
// common points leave it unchanged.
int solveSystemOfQuadraticRelations(MMathSet& result, MExpression a1, MExpression d1, MExpression c1,
                                    MExpression e1, MExpression f1, MExpression a2, MExpression d2,
                                    MExpression c2, MExpression e2, MExpression f2)
{
    // Simplifying comes before the zero and ratio tests that choose the method. The coefficients
    // are copies, so the caller's expressions don't change.
    simplifyAll(SIQUOTIENTOFSUMS, a1, d1, c1, e1, f1, a2, d2, c2, e2, f2);
    const bool noA1 = a1 == g_ExpNum_0;
    const bool noA2 = a2 == g_ExpNum_0;
    const bool noC1 = c1 == g_ExpNum_0;
    const bool noC2 = c2 == g_ExpNum_0;
    // Cross-multiplying compares the ratios without dividing by a coefficient that may be zero. It
    // also holds when d1 and d2 are both zero, as for two curves without x terms. The nonzero
    // checks protect the divisions in the elimination.
    if (!noA1 && !noA2 && a1 * d2 == a2 * d1)
        return helpSolveSOQRAllXEliminate(result, a1, d1, c1, e1, f1, a2, d2, c2, e2, f2);
    if (!noC1 && !noC2 && c1 * e2 == c2 * e1)
        return helpSolveSOQRAllYEliminate(result, a1, d1, c1, e1, f1, a2, d2, c2, e2, f2);
    if (!noA1 && !noA2 && !noC1 && !noC2 && a1 * c2 == a2 * c1)
        return helpSolveSOQRSquaresEliminate(result, a1, d1, c1, e1, f1, a2, d2, c2, e2, f2);
    if (noA1)
        return helpSolveSOQRNoXSquared(result, d1, c1, e1, f1, a2, d2, c2, e2, f2);
    // The relation without x^2 has to come first, so the two change places here; the same happens
    // for y^2 below. Swapping doesn't alter the common points.
    if (noA2)
        return helpSolveSOQRNoXSquared(result, d2, c2, e2, f2, a1, d1, c1, e1, f1);
    if (noC1)
        return helpSolveSOQRNoYSquared(result, a1, d1, e1, f1, a2, d2, c2, e2, f2);
    if (noC2)
        return helpSolveSOQRNoYSquared(result, a2, d2, e2, f2, a1, d1, c1, e1, f1);
    // Arrives here only with all four square coefficients nonzero and none of the ratio tests met,
    // a case none of the methods above covers.
    return 0;
}

int solveSystemOfQuadraticRelations(MMathSet& result, const MConicSection& first, const MConicSection& second)
{
    MExpression a1, d1, c1, e1, f1, a2, d2, c2, e2, f2;
    first.getCoefficients(a1, d1, c1, e1, f1);
    second.getCoefficients(a2, d2, c2, e2, f2);
    return solveSystemOfQuadraticRelations(result, a1, d1, c1, e1, f1, a2, d2, c2, e2, f2);
}

int solveSystemOfQuadraticRelations(MMathSet& result, const MConicSection& conic, const MLinearEquation& line)
{
    MExpression a1, d1, c1, e1, f1;
    conic.getCoefficients(a1, d1, c1, e1, f1);
    int p = 0;
    int q = 0;
    int s = 0;
    line.getConstants(p, q, s);
    // The line p x + q y = s is passed as a relation without squares, with s moved to the left,
    // hence its minus sign. 2x + 3y = 6 becomes the coefficients 0, 2, 0, 3, -6.
    return solveSystemOfQuadraticRelations(result, a1, d1, c1, e1, f1, MExpression(0), MExpression(long(p)),
                                           MExpression(0), MExpression(long(q)), MExpression(-long(s)));
}
