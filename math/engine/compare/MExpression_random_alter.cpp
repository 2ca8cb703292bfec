/*
 * Turns an expression into a random variant of itself by flipping signs or shifting coefficients
 * in place, and swaps two numeric expressions while each position keeps its sign. The random
 * methods recurse to the terms, where each term makes its own chance draw. The percent version
 * only works out a range and hands it to randomlyAlterValues.
 */
#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionCompare.h"
#include "math/objects/MMatrix.h"

#include <climits>
#include <cmath>
#include <utility>

namespace {

// The largest range whose draw from -range to range keeps high - low + 1 within an int.
const long long largestDrawRange = (INT_MAX - 1) / 2;

// A range of 0 or less gives 0, so the draw can only return 0 and the value stays.
int clampedDrawRange(long long range)
{
    if (range <= 0)
        return 0;
    return int(range < largestDrawRange ? range : largestDrawRange);
}

// The value of a tree without variables (e and pi allowed); false otherwise.
bool numericValueOf(const MExpression& e, double& value)
{
    return e.isValid() && e.countVars(1, 1) == 0 && e.asDecimal(value, 0, 0.0) && std::isfinite(value);
}

} // namespace

void MExpression::randomlyChangeSigns(int chance)
{
    markRewritten();
    switch (type) {
    case ETTERM:
        if (meetsChance(chance)) {
            term *= MTerm(-1);
            term.simplify(SIMINIMIZE);
        }
        return;
    case ETMATRIX:
        if (matrix)
            *matrix = matrix->randomlyChangeSigns(chance);
        return;
    // Nothing under a root changes sign, so a square root of 4 cannot become one of -4.
    case ETROOT:
        return;
    // Only the base is touched; the exponent keeps its sign.
    case ETPOWER:
        if (children.count() > 0)
            children[0]->randomlyChangeSigns(chance);
        return;
    default:
        for (int j = 0; j < children.count(); ++j)
            children[j]->randomlyChangeSigns(chance);
    }
}

void MExpression::randomlyAlterValues(int range, int chance, int nonNegative, int keepLogBases)
{
    markRewritten();
    switch (type) {
    case ETTERM: {
        if (!meetsChance(chance))
            return;
        const double x = term.getCoef().asDecimal();
        double d = 0;
        // Whole coefficients move by whole steps, others by tenths: with range 3, 2.5 moves by
        // -3.0 to 3.0. The product 10LL * range is formed in 64 bits, so it cannot overflow before
        // it is clamped.
        if (::isInteger(x, 400))
            d = getRandom(-clampedDrawRange(range), clampedDrawRange(range), 0);
        else
            d = getRandom(-clampedDrawRange(10LL * range), clampedDrawRange(10LL * range), 0) / 10.0;
        double y = x + d;
        // A coefficient of 3 with a draw of -4 gives -1, which becomes 1 here.
        if (nonNegative)
            y = std::fabs(y);
        term.setCoef(MNumber(y, 0));
        term.simplify(SIMINIMIZE);
        return;
    }
    case ETMATRIX:
        if (matrix)
            *matrix = matrix->randomlyAlterValues(range, chance, nonNegative);
        return;
    case ETPOWER:
        if (children.count() > 0)
            children[0]->randomlyAlterValues(range, chance, nonNegative, keepLogBases);
        return;
    case ETROOT:
        // The index never changes and the radicand never goes below 0.
        if (children.count() > 1)
            children[1]->randomlyAlterValues(range, chance, 1, keepLogBases);
        return;
    // Child 0 is the base, so keeping bases means starting at child 1.
    case ETLOG:
        for (int j = keepLogBases ? 1 : 0; j < children.count(); ++j)
            children[j]->randomlyAlterValues(range, chance, nonNegative, keepLogBases);
        return;
    default:
        for (int j = 0; j < children.count(); ++j)
            children[j]->randomlyAlterValues(range, chance, nonNegative, keepLogBases);
    }
}

// The range comes from the whole tree's value and then applies to each term. For a value of 240, 5
// percent gives 12; for 20 it gives 1, and a minRange of 3 stays. A tree with variables uses
// minRange.
void MExpression::randomlyAlterValuesByPercent(int percent, int minRange, int chance, int nonNegative)
{
    int range = minRange;
    double v = 0;
    if (numericValueOf(*this, v)) {
        const double scaled = std::fabs(double(percent) * v / 100.0);
        const int r = scaled < double(largestDrawRange) ? roundToInt(scaled) : int(largestDrawRange);
        if (r >= minRange)
            range = r;
    }
    randomlyAlterValues(range, chance, nonNegative, 0);
}

bool swapAbsoluteValuesKeepSigns(MExpression& a, MExpression& b, int mode)
{
    // Both values are read before anything moves, so a false return leaves a and b untouched.
    double va = 0, vb = 0;
    if (!numericValueOf(a, va) || !numericValueOf(b, vb))
        return false;
    std::swap(a, b);
    if (areEqual(va, 0, 4) || areEqual(vb, 0, 4))
        return true;
    // From 3 and -5 the swap gives -5 and 3, and negating both gives 5 and -3. With equal signs
    // the swap alone is enough.
    if ((va < 0) != (vb < 0)) {
        a *= MExpression(-1);
        b *= MExpression(-1);
        a.realSimplifyExpression(mode, nullptr);
        b.realSimplifyExpression(mode, nullptr);
    }
    return true;
}
