/*
 * Builds random expressions in a given variable from drawn numbers and binomials.
 * createDistProblem picks the form and relies on getDistPiece for products and on
 * createLikeTermProblem for sums, while getOneStepExpression stands apart. The draws share one
 * random sequence, so adding or moving a draw changes the problems that follow from it.
 */
#include "problemkit/MSimplificationProblems.h"

#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MRandomExpression.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MPolynomialPieces.h"

namespace {

// Redraws of a multiplier of 1 or -1 give up after this many and take 2.
const int kMostUnitRedraws = 1000;

MExpression nonZeroNumber(int range, int numberType, int excluded = 0)
{
    return getRand(-range, range, numberType, 1, excluded, 0, 0);
}

MExpression withCoefficients(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    e.makeFractionsIntoCoefficients(0);
    return e;
}

bool isUnit(const MExpression& e)
{
    double value = 0;
    return e.asDecimal(value, 0, 0) && (value == 1 || value == -1);
}

// Spreads one piece's numbers over three neighbouring slots, so the array must reach at least
// first + 2.
MExpression pieceInto(const MExpression& v, int range, int numberType, int variableFactor, int negativeFactor,
                      int factorFirst, int* values, int first)
{
    return getDistPiece(v, range, numberType, variableFactor, negativeFactor, factorFirst, values[first],
                        values[first + 1], values[first + 2]);
}

} // namespace

MExpression getDistPiece(const MExpression& v, int range, int numberType, int variableFactor,
                         int negativeFactor, int factorFirst, int& value1, int& value2, int& factorValue)
{
    const MExpression binomial = getVariedBinomial(v, range, numberType, value1, value2, 35);
    // The random draw is made only when variableFactor is set. A negativeFactor takes precedence
    // below, even when this comes out true.
    const bool withVariable = variableFactor && vnRand() % 100 < 40;
    MExpression factor;
    MExpression number;
    if (negativeFactor) {
        number = getRand(-range, -1, numberType, 0, 0, 0, 0);
        factor = number;
    } else if (!withVariable) {
        // 1 is excluded because 1 times a binomial leaves nothing to distribute. With v in the
        // factor 1 may stay, since v still has to be multiplied in.
        number = nonZeroNumber(range, numberType, 1);
        factor = number;
    } else {
        number = nonZeroNumber(range, numberType);
        factor = v * number;
    }
    // Only the number is reported, without the variable: a factor of 3v stores 3000.
    factorValue = valueTimes1000(number);
    factor = withCoefficients(factor);
    // A set factorFirst forces the factor in front; otherwise it stands there in about 65 % of the
    // draws.
    MExpression piece = factorFirst || vnRand() % 100 < 65 ? factor * binomial : binomial * factor;
    piece.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    return piece;
}

MExpression createDistProblem(const MExpression& v, int kind, int range, int* values, int numberType,
                              int variableFactor, int negativeFactor, int factorFirst)
{
    // This kind can fill slots 0 to 3, as two binomials are permitted.
    if (kind == 0)
        return createLikeTermProblem(v, range, numberType, values, 0);
    const MExpression piece =
        pieceInto(v, range, numberType, variableFactor, negativeFactor, factorFirst, values, 0);
    if (kind == 1)
        return piece;
    MExpression problem;
    if (kind == 2) {
        const MExpression number = nonZeroNumber(range, numberType);
        values[3] = valueTimes1000(number);
        MExpression term = number;
        // The term's power follows the piece so that the two have something to combine: beside 2(v
        // + 3) it is a plain number or a multiple of v, beside 2v(v + 3) a multiple of v or of v
        // squared.
        if (piece.getDegree(0, 0) != 1)
            term = vnRand() % 100 < 50 ? term * v : term * v * v;
        else if (vnRand() % 100 < 50)
            term = term * v;
        term = withCoefficients(term);
        problem = vnRand() % 100 < 50 ? term + piece : piece + term;
    } else {
        problem =
            piece + pieceInto(v, range, numberType, variableFactor, negativeFactor, factorFirst, values, 3);
    }
    problem.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    return problem;
}

MExpression createLikeTermProblem(const MExpression& v, int range, int numberType, int* values,
                                  int noTwoBinomials)
{
    MExpression problem;
    if (vnRand() % 100 < 50) {
        const MExpression c1 = nonZeroNumber(range, numberType);
        const MExpression c2 = nonZeroNumber(range, numberType);
        values[0] = valueTimes1000(c1);
        values[1] = valueTimes1000(c2);
        problem = withCoefficients(c1 * v) + withCoefficients(c2 * v);
    } else if (noTwoBinomials || vnRand() % 100 < 50) {
        // The half of the draws not taken above splits evenly between this form and two binomials,
        // or comes here entirely when noTwoBinomials is set.
        const MExpression binomial = getVariedBinomial(v, range, numberType, values[0], values[1], 35);
        const MExpression number = nonZeroNumber(range, numberType);
        values[2] = valueTimes1000(number);
        const MExpression term =
            vnRand() % 100 < 50 ? withCoefficients(number * v) : withCoefficients(number);
        problem = binomial + term;
    } else {
        // Drawing the first binomial in its own statement fixes the order of the draws, since the
        // operands of + may be evaluated either way round.
        const MExpression first = getVariedBinomial(v, range, numberType, values[0], values[1], 35);
        problem = first + getVariedBinomial(v, range, numberType, values[2], values[3], 35);
    }
    problem.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    return problem;
}

MExpression getOneStepExpression(const MExpression& v, int range, int numberType, int* values,
                                 int allowReverse)
{
    const int operation = vnRand() % 4;
    values[0] = operation;
    MExpression n;
    // Integers from -1 to 1 hold no multiplier or divisor that the loop below would accept, so 2
    // is taken at once.
    if (operation >= 2 && numberType == MNumber::Integer && range < 2) {
        n = MExpression(2);
    } else {
        n = nonZeroNumber(range, numberType);
        // Adding or subtracting 1 or -1 is accepted; only operations 2 and 3 redraw. Past the
        // limit n becomes 2, which ends the loop.
        for (int attempt = 0; operation >= 2 && isUnit(n); ++attempt)
            n = attempt < kMostUnitRedraws ? nonZeroNumber(range, numberType) : MExpression(2);
    }
    values[1] = valueTimes1000(n);
    switch (operation) {
    case 0:
        return vnRand() % 100 < 50 ? n + v : v + n;
    case 1:
        return simplifiedIn(allowReverse && vnRand() % 100 < 30 ? n - v : v - n, SIQUOTIENTOFSUMS);
    case 2:
        return withCoefficients(n * v);
    default: {
        const bool fraction = n.isAnyFraction();
        double value = 0;
        if (!fraction && n.asDecimal(value, 0, 0) && value < 0)
            n = -n;
        MExpression quotient = simplifiedIn(v / n, SIQUOTIENTOFSUMS);
        // Dividing by a fraction such as 2/3 is written as a coefficient, 3/2 times v.
        if (fraction)
            quotient.makeFractionsIntoCoefficients(0);
        return quotient;
    }
    }
}
