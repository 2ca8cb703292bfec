/*
 * Draws random linear equations A = B in one variable, retrying under caps until a draw meets the
 * size and form rules. An ordinary equation usually gets its solution planted: a value x0 is drawn
 * and B is made equal to A's value there. Where both sides of a two-distribution equation are
 * drawn freely, the equation is solved and its solution checked instead. The difference A - B then
 * decides the case: without the variable it has no solution or holds for all numbers, which is
 * wanted only in special cases. A and B may hold a discarded draw when a builder returns false.
 */
#include "topics/algebra-review/MMultiStepEquationBuilders.h"

#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MRandomExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "problemkit/MPolynomialPieces.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MSimplificationProblems.h"

#include <cmath>

namespace {

// Caps on the "repeat until" loops: each try is cheap and succeeds often, so reaching one means the
// options leave too little room; the builder then reports failure and generation draws anew.
constexpr int maxBuilderEquationAttempts = 300;
constexpr int maxBuilderValueDraws = 50;
constexpr int maxBuilderSpecialPasses = 400;
constexpr int maxBuilderSpecialAttempts = 40;
constexpr int maxBuilderOneSideDraws = 3000;
constexpr int builderSignatureMark = 765432;

// Works on its own copy, so the caller's expression keeps the form in which it was drawn.
MExpression builderSimplified(MExpression e, int mode = SIQUOTIENTOFSUMS)
{
    e.simplifyExpression(mode, nullptr, 0);
    return e;
}

MExpression builderValueAt(const MExpression& e, const MExpression& x0)
{
    return builderSimplified(e.evaluateAt(x0));
}

// The value truncated toward zero is at most m in size; false for no value.
bool builderWithin(const MExpression& e, double m)
{
    double v = 0;
    if (!e.evaluateAt(0.0, v, 0) || !std::isfinite(v))
        return false;
    // With m = 10 a value of 10.9 passes, because it truncates to 10, and 11 does not.
    return std::fabs(std::trunc(v)) <= m;
}

// Not the negation of builderWithin: both are false when the expression has no finite value.
bool builderBeyond(const MExpression& e, double m)
{
    double v = 0;
    if (!e.evaluateAt(0.0, v, 0) || !std::isfinite(v))
        return false;
    return std::fabs(std::trunc(v)) > m;
}

bool builderDegreeZero(const MExpression& e)
{
    return e.getDegree(0, 0) == 0;
}

MExpression builderRandomNumber(int r, int kind, int nonZero)
{
    return getRandom(-r, r, kind, nonZero, 0, 0, 0);
}

// The tables own the copies they point to, so their contents must be deleted here before the table
// goes out of scope.
void builderReleaseAll(QHash<long, MExpression*>& table)
{
    qDeleteAll(table);
    table.clear();
}

// Solving A = B gives what the special case was built for.
bool builderSolvesAsSpecial(const MExpression& A, const MExpression& B, bool noSolution)
{
    MSolutionSet solutions;
    if (!MEquation(A, B).solve(solutions, nullptr, 1))
        return false;
    return noSolution ? solutions.isNoSolution() : solutions.getMeaning() == MSolutionSet::allReals;
}

// The identity of a special two-sided equation: both signatures in order, the rest a fixed mark.
void builderSignatureIds(const MExpression& A, const MExpression& B, int* ids)
{
    ids[0] = static_cast<int>(A.getSignature());
    ids[1] = static_cast<int>(B.getSignature());
    for (int i = 2; i < 6; ++i)
        ids[i] = builderSignatureMark;
    if (ids[0] > ids[1])
        std::swap(ids[0], ids[1]);
}

} // namespace

// Builds an expression in the variable whose value at x0 is `target`: a variable part is drawn,
// then the constant h that makes up the difference is added. For target 7, x0 = 2 and a drawn 3x,
// h is 7 - 6 = 1 and the result is 3x + 1. False when 11 draws gave no h within spread * r, and
// `out` is then the last rejected draw.
bool createDistProblemWithValue(MExpression& out, int r, int kind, const MExpression& variable, int /*mode*/,
                                MExpression x0, MExpression target, int* ids, int spread, int forceMonomial)
{
    const double limit = double(spread) * r;
    MExpression h;
    bool found = false;
    for (int attempt = 0; attempt < 11 && !found; ++attempt) {
        if (forceMonomial || meetsChance(70)) {
            const MExpression c = getRandEx(-r, r, kind, ids[0], 1, 0, 0, 0);
            out = builderSimplified(c * variable);
            out.makeFractionsIntoCoefficients(0);
        } else {
            out = createLikeTermProblem(variable, r, kind, ids, 1);
        }
        h = builderSimplified(target - out.evaluateAt(x0));
        found = builderWithin(h, limit);
    }
    if (!found)
        return false;
    // A difference of 0 adds no term. Otherwise the constant is put in front in 70 of 100 cases,
    // so that its place varies.
    if (!h.isValue(0))
        out = meetsChance(70) ? h + out : out + h;
    out.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    return true;
}

bool createNoDistEquation(const MExpression& variable, int r, int kind, int bothSides, int special, MExpression& A,
                          MExpression& B, int* ids)
{
    // Both choices are made once, before the loop. Drawn anew on each try, the special cases would
    // come out rarer than intended, since they are rejected more often.
    const bool specialCase = special && meetsChance(10);
    const bool noSolution = meetsChance(50);
    for (int attempt = 0; attempt < maxBuilderEquationAttempts; ++attempt) {
        bool drawn = false;
        if (bothSides) {
            A = meetsChance(60) ? getVariedBinomial(variable, r, kind, ids[0], ids[1], 35)
                                : createLikeTermProblem(variable, r, kind, ids, 1);
            // The ids of B are collected apart from those of A, because both calls write from slot
            // 0; they then go to slots 3 to 5.
            int local[6] = {0, 0, 0, 0, 0, 0};
            for (int draw = 0; draw < maxBuilderValueDraws && !drawn; ++draw) {
                const MExpression x0 = builderRandomNumber(r, kind, 0);
                drawn = createDistProblemWithValue(B, r, kind, variable, 0, x0, builderValueAt(A, x0), local, 2, 0);
            }
            for (int i = 0; i < 3; ++i)
                ids[3 + i] = local[i];
        } else {
            A = createLikeTermProblem(variable, r, kind, ids, 1);
            // New values of x0 are tried against the same A before the whole equation is drawn
            // again.
            for (int draw = 0; draw < maxBuilderValueDraws && !drawn; ++draw) {
                const MExpression x0 = getRandEx(-r, r, kind, ids[4], 0, 0, 0, 0);
                B = builderValueAt(A, x0);
                drawn = builderWithin(B, 3.0 * r);
            }
        }
        if (!drawn)
            continue;
        const MExpression D = builderSimplified(A - B);
        const bool noVariable = !D.hasAnyVars(0);
        bool rejected = false;
        // B agrees with A at x0, so a difference without the variable normally comes out as 0. The
        // no-solution case therefore has to shift B by a nonzero number.
        if (noVariable && specialCase) {
            if (noSolution) {
                if (D.isValueUnsimplified(0))
                    B = builderSimplified(B + builderRandomNumber(r, kind, 1), SIBASICSIMPLIFY);
            } else {
                // Adding D = A - B makes B equal in value to A: for A = 2x + 5 and B = 2x + 3, D
                // is 2 and B becomes 2x + 5.
                if (!D.isValueUnsimplified(0))
                    B = builderSimplified(B + D, SIBASICSIMPLIFY);
                // Two sides with exactly the same tree would show the same text left and right, so
                // such a pair is drawn again.
                rejected = A.treeEqualExact(B);
            }
        }
        // An ordinary equation must keep the variable in A - B and a special one must have lost
        // it; any mismatch is drawn again.
        if (!rejected && noVariable == specialCase)
            return true;
    }
    return false;
}

bool createOneDistEquation(const MExpression& variable, int r, int kind, int bothSides, int special,
                           MExpression& A, MExpression& B, int* ids)
{
    for (int attempt = 0; attempt < maxBuilderEquationAttempts; ++attempt) {
        A = createDistProblem(variable, meetsChance(60) ? 1 : 2, r, ids, kind, 0, 0, 1);
        bool drawn = false;
        if (bothSides) {
            int local[6] = {0, 0, 0, 0, 0, 0};
            for (int draw = 0; draw < 20 && !drawn; ++draw) {
                const MExpression x0 = getRand(-r, r, kind, 0, 0, 0, 0);
                // The right side is held to one variable term plus a constant of size up to 5r.
                // Only local[0] is filled that way, so ids[5] stays 0.
                drawn = createDistProblemWithValue(B, r, kind, variable, 0, x0, builderValueAt(A, x0), local, 5, 1);
            }
            if (!drawn)
                continue;
            ids[4] = local[0];
            ids[5] = local[1];
        } else {
            for (int draw = 0; draw < 20 && !drawn; ++draw) {
                const MExpression x0 = getRand(-r, r, kind, 0, 0, 0, 0);
                B = A.evaluateAt(x0);
                drawn = builderBeyond(builderSimplified(B), 10.0 * r);
            }
            if (!drawn)
                continue;
            B = builderSimplified(B);
        }
        const MExpression D = builderSimplified(A - B);
        // With `special` set, either kind of equation is accepted. If the variable cancels, half
        // of the draws get a shifted B and so no solution, the others keep equal sides.
        if (special) {
            if (builderDegreeZero(D) && meetsChance(50))
                B = builderSimplified(B + getRand(-r, r, kind, 1, 0, 0, 0));
            return true;
        }
        if (!builderDegreeZero(D))
            return true;
    }
    return false;
}

// With `special` set, 10 of 100 calls go to the special builder. The rest must give an ordinary
// equation, so a pair whose variable cancels is refused even then.
bool createTwoDistEquation(const MExpression& variable, int r, int kind, int bothSides, int special,
                           MExpression& A, MExpression& B, int* ids)
{
    if (special && meetsChance(10))
        return createTwoDistEquationSpecialCase(variable, r, kind, bothSides, A, B, ids);
    for (int attempt = 0; attempt < maxBuilderEquationAttempts; ++attempt) {
        if (bothSides) {
            int m = 0;
            if (meetsChance(80)) {
                A = createDistProblem(variable, meetsChance(60) ? 1 : 2, r, ids, kind, 0, 0, 1);
                m = getRandom(1, 2);
            } else {
                // The largest left side, type 3, leaves m at 0 for the right side; the special
                // builder pairs its sides the same way.
                A = createDistProblem(variable, 3, r, ids, kind, 0, 0, 1);
            }
            int local[6] = {0, 0, 0, 0, 0, 0};
            B = createDistProblem(variable, m, r, local, kind, 0, 0, 1);
            ids[4] = local[0];
            ids[5] = local[1];
            // Both sides were drawn independently, so the solution is not known in advance and has
            // to be worked out before it can be judged.
            MSolutionSet solutions;
            builderSimplified(A - B).solveDegree1(solutions);
            MExpression s(1L);
            if (solutions.getMeaning() == MSolutionSet::listed && solutions.getNumber(0, s))
                s = builderSimplified(s);
            else
                s = MExpression(1L);
            if (kind == 3 && s.getType() != ETTERM)
                continue;
            if (!builderWithin(s, 2.0 * r))
                continue;
            // For kind 1 a solution of 2.125 passes and 2.0625 does not.
            if (kind == 1 && s.maxNumDecimalPlaces() > 3)
                continue;
        } else {
            A = createDistProblem(variable, 3, r, ids, kind, 0, 0, 1);
            bool drawn = false;
            for (int draw = 0; draw < 49 && !drawn; ++draw) {
                const MExpression x0 = builderRandomNumber(r, kind, 0);
                B = A.evaluateAt(x0);
                drawn = builderWithin(builderSimplified(B), 10.0 * r);
            }
            if (!drawn)
                continue;
            B = builderSimplified(B);
        }
        if (!builderDegreeZero(builderSimplified(A - B)))
            return true;
    }
    return false;
}

// Files a copy of the expression under its coefficient of `letter`, times 1000 and rounded, so
// that sides with the same coefficient can be found by key: 3(x + 2) gets 3000. The caller's
// expression is used up, ending as its own derivative. On false the key is 0, which is also the
// key of a real coefficient 0, so the result must be checked before the key is used.
bool createTwoDistEquationSpecialCaseHelper_addExpressionToHash(QHash<long, MExpression*>& table,
                                                                MExpression& expression, char letter, long& key)
{
    auto* copy = new MExpression(expression);
    expression.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    expression.differentiate(letter, 0, 0);
    double value = -99;
    const bool evaluated = expression.evaluateAt(0.0, value, letter);
    const double scaled = value * 1000.0;
    // Only a finite key that fits counts; anything else is a coefficient without a value.
    const bool fits = std::isfinite(scaled) && std::fabs(scaled) < 9.0e18;
    key = fits ? std::lround(scaled) : 0;
    if (!evaluated || !fits) {
        delete copy;
        return false;
    }
    // The first expression with a coefficient stays in the table. The result is still true, since
    // the key leads to a usable side.
    if (table.contains(key)) {
        delete copy;
        return true;
    }
    table.insert(key, copy);
    return true;
}

// Builds an equation whose variable cancels, with no solution or with all numbers as solutions,
// chosen once for the whole call. Two sides are found by collecting draws until a left and a right
// one share a coefficient. One side is found by drawing until the variable drops out, or by adding
// the term that cancels it.
bool createTwoDistEquationSpecialCase(const MExpression& variable, int r, int kind, int bothSides,
                                      MExpression& A, MExpression& B, int* ids)
{
    const bool noSolution = meetsChance(50);
    const char letter = variable.getVar();
    double limit = r;
    if (bothSides) {
        for (int attempt = 0; attempt < maxBuilderSpecialAttempts; ++attempt) {
            QHash<long, MExpression*> tableA;
            QHash<long, MExpression*> tableB;
            const int t = getRandWithDistribution(48, 32, 20) + 1;
            const int u = t == 3 ? 0 : getRandom(1, 2);
            MExpression sideA;
            MExpression sideB;
            MExpression D;
            bool done = false;
            for (int pass = 0; pass < maxBuilderSpecialPasses && !done; ++pass) {
                MExpression a = createDistProblem(variable, t, r, ids, kind, 0, 0, 1);
                long keyA = 0;
                const bool okA = createTwoDistEquationSpecialCaseHelper_addExpressionToHash(tableA, a, letter, keyA);
                MExpression b = createDistProblem(variable, u, r, ids, kind, 0, 0, 1);
                long keyB = 0;
                const bool okB = createTwoDistEquationSpecialCaseHelper_addExpressionToHash(tableB, b, letter, keyB);
                // Only a pair matched in this pass is weighed; a rejected pair is not tried again.
                bool matched = false;
                if (okA && okB) {
                    // A new side may match one from an earlier pass, so both directions are looked
                    // up. If pass 1 gave keys 3000 and 5000 and pass 2 gives 2000 and 3000, the
                    // new right side pairs with the left side of pass 1. The last keyA stands for
                    // no match and fails the next test.
                    const long key = tableA.contains(keyB) ? keyB : tableB.contains(keyA) ? keyA : keyA;
                    if (tableA.contains(key) && tableB.contains(key)) {
                        sideA = *tableA.value(key);
                        sideB = *tableB.value(key);
                        matched = true;
                    }
                }
                if (!matched)
                    continue;
                // Equal keys agree only to three decimals, 1/3 and 0.333 both giving 333, so the
                // real difference is still tested for the variable.
                D = builderSimplified(sideA - sideB);
                bool tooLarge = false;
                // Here D will be added to B, so a large one would spoil the numbers shown. Each
                // refusal raises the limit by 5%, from 10 to 10.5 to 11.025 for r = 10, and the
                // raised limit carries over to later attempts.
                if (builderDegreeZero(D) && !noSolution) {
                    double largest = 0;
                    if (D.getMaxValue(largest) && largest > limit) {
                        limit *= 1.05;
                        tooLarge = true;
                    }
                }
                done = builderDegreeZero(D) && !tooLarge;
            }
            // sideA and sideB are copies, so the tables can be emptied before the outcome is
            // looked at, on success and failure alike.
            builderReleaseAll(tableA);
            builderReleaseAll(tableB);
            if (!done)
                continue;
            A = sideA;
            B = sideB;
            if (noSolution) {
                if (D.isValueUnsimplified(0))
                    B = builderSimplified(B + builderRandomNumber(r, kind, 1), SIBASICSIMPLIFY);
            } else if (!D.isValueUnsimplified(0)) {
                B = builderSimplified(B + D, SIBASICSIMPLIFY);
            }
            // The matched sides may come from different passes, so the ids left by the last draws
            // need not describe them; the signatures replace them.
            builderSignatureIds(A, B, ids);
            if (builderSolvesAsSpecial(A, B, noSolution))
                return true;
        }
        return false;
    }

    // One side: the chance of forcing the variable out grows with every side drawn.
    double chance = 1.0;
    for (int attempt = 0; attempt < maxBuilderSpecialAttempts; ++attempt) {
        MExpression T;
        bool cancelled = false;
        for (int draw = 0; draw < maxBuilderOneSideDraws && !cancelled; ++draw) {
            A = createDistProblem(variable, 3, r, ids, kind, 0, 0, 1);
            // The chance creeps from 1 toward 100 and is not reset between attempts. As it is cut
            // to a whole number, it takes about a hundred draws to get from 1 to 2.
            chance += (100.0 - chance) / 10000.0;
            if (meetsChance(int(chance))) {
                // The derivative c is the coefficient of the variable, so adding -c times the
                // variable cancels it: a side worth 6x + 10 gets the term -6x. Coefficients above
                // the limit are passed over, but each one raises the limit by 10%.
                MExpression c(A);
                c.differentiate(letter, 0, 0);
                c = builderSimplified(c);
                double largest = 0;
                if (c.getMaxValue(largest) && largest <= limit) {
                    if (c.maxNumDecimalPlaces() <= 1) {
                        MExpression term = builderSimplified(-(c * variable));
                        term.makeFractionsIntoCoefficients(1);
                        A = builderSimplified(A + term, SIBASICSIMPLIFY);
                    }
                } else {
                    limit *= 1.1;
                }
            }
            // T is the test copy, fully simplified, while A keeps the longer form for the
            // question. Draws that cancel by themselves are accepted too.
            T = builderSimplified(A);
            cancelled = !T.hasAnyVars(0);
        }
        if (!cancelled)
            continue;
        if (noSolution) {
            B = builderRandomNumber(r, kind, 0);
            // With T = 12, B may be any drawn number but 12, since 12 = 12 would hold for every
            // value. If the redraws keep hitting T, a new left side is drawn.
            for (int draw = 0; draw < maxBuilderValueDraws && B == T; ++draw)
                B = builderRandomNumber(r, kind, 0);
            if (B == T)
                continue;
        } else {
            B = T;
        }
        // The finished equation is solved once more, and one that does not give the intended
        // outcome is dropped.
        if (builderSolvesAsSpecial(A, B, noSolution))
            return true;
    }
    return false;
}
