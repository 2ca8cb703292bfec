/*
 * Writes numbers as expressions in a variable that are worth them at a given value of that
 * variable. The integer createBinomialWithValue draws the coefficients; the version for
 * expressions splits its numbers into numerators and denominators and has the helper build on the
 * integer one. The assembleAlgebraicParts overloads pack their arguments into an Assembly, and
 * assemble redraws the parts until the test expression is no plain number.
 * createExpressionWithGivenValue stands apart, since it can also pick what the variable is worth.
 * The last function hands the binomial and assembly functions to the measurement kit as callbacks.
 */
#include "problemkit/MAlgebraicParts.h"

#include "problemkit/MChoices.h"
#include "problemkit/MRandomVariables.h"

#include "core/VnRandom.h"
#include "document/MMeasurementKit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

constexpr int quotientOfSums = 600;
constexpr int sumOfQuotients = 603;
constexpr int assemblyAttempts = 10;
constexpr int redrawCap = 200;

// vnRand mod (2 range + 1) - range, drawn again while 0; -range without a draw for a range of 0 or less.
// At the cap (no real run gets there) range itself.
int nonzeroDrawWithin(int range)
{
    if (range <= 0)
        return -range;
    for (int i = 0; i < redrawCap; ++i) {
        const long long d = vnRand() % (2LL * range + 1) - range;
        if (d != 0)
            return int(d);
    }
    return range;
}

MExpression simplified(MExpression e, int mode = quotientOfSums)
{
    e.realSimplifyExpression(mode, nullptr);
    return e;
}

// The number as a one-term expression; values beyond the 32-bit range stay exact in 64 bits.
MExpression numberExpression(long long value)
{
    return MExpression(long(value));
}

// What one assembly works on. The references and the relation pointer name parameters or locals of
// the calling overload, so an Assembly must not outlive that call. parts points at the caller's
// outputs, in the order of values; givens holds part numbers counted from 1.
struct Assembly
{
    const MExpression& variable;
    const MExpression& variableValue;
    std::vector<MExpression> values;
    std::vector<MExpression*> parts;
    std::vector<int> givens;
    const MExpression* relation;
};

// The square root of the largest absolute value, rounded up and at least 3: values 50 and 90 give
// 9.49, so 10. A single value without a decimal makes the result 10.
int derivedSpread(const std::vector<MExpression>& values)
{
    double largestRoot = 0;
    for (const MExpression& value : values) {
        double decimal = 0;
        if (!value.asDecimal(decimal, 0, 0))
            return 10;
        largestRoot = std::max(largestRoot, std::sqrt(std::fabs(decimal)));
    }
    return std::max(3, int(std::ceil(largestRoot)));
}

// Loses the variable when the two parts stand in the ratio of their values, and a proportion built
// from them could then not be solved. For values 6 and 4, the parts 3x and 2x give 12x - 12x = 0,
// while 2x + 2 and 2x give 8 - 4x.
MExpression crossDifference(const Assembly& a, int i, int j)
{
    return simplified(*a.parts[std::size_t(i)] * a.values[std::size_t(j)] -
                      *a.parts[std::size_t(j)] * a.values[std::size_t(i)]);
}

MExpression testExpression(const Assembly& a)
{
    if (a.parts.size() == 1)
        return *a.parts[0];
    // The relation 0 itself asks for the proportion test; a relation that merely simplifies to 0 does not.
    if (a.relation->getType() == ETTERM && a.relation->isValue(0)) {
        MExpression t = crossDifference(a, 0, 1);
        // The first pair that comes out numeric ends the search, so the result holds the variable
        // only if all three pairs do. A fourth part is not compared.
        if (a.parts.size() >= 3 && !t.isNumeric()) {
            t = crossDifference(a, 2, 1);
            if (!t.isNumeric())
                t = crossDifference(a, 0, 2);
        }
        return t;
    }
    MExpression t = *a.relation;
    static const char letters[] = {'A', 'B', 'C', 'D'};
    for (std::size_t i = 0; i < a.parts.size(); ++i)
        t.substitute(letters[i], *a.parts[i], 0);
    return simplified(t);
}

int assemble(Assembly a, int spread)
{
    if (spread <= 1)
        spread = derivedSpread(a.values);
    for (int attempt = 1;; ++attempt) {
        for (std::size_t i = 0; i < a.parts.size(); ++i) {
            // Selectors count from 1 while i counts from 0, which leaves 0 free to mean that no
            // part is kept.
            const bool given = std::find(a.givens.begin(), a.givens.end(), int(i + 1)) != a.givens.end();
            *a.parts[i] = given
                              ? a.values[i]
                              : createBinomialWithValue(a.variable, a.variableValue, a.values[i], spread, 1);
        }
        // The tenth filling is handed back without a test: nine are tested, and 0 says that none
        // of them kept the variable.
        if (attempt == assemblyAttempts)
            return 0;
        if (!testExpression(a).isNumeric())
            return 1;
    }
}

} // namespace

MExpression createBinomialWithValue(const MExpression& variable, int variableValue, int value, int spread,
                                    int& coefficient, int& constant, int positiveCoefficient)
{
    // Truncates toward zero; a variable value of 0 and a quotient of 0 both use 1. For 20 at x = 3
    // with spread 16, q is 6 and half is 2, so k comes from 4 to 8; k = 5 leaves c = 20 - 15 = 5,
    // giving 5x + 5.
    long long q = variableValue != 0 ? (long long)value / variableValue : 1;
    if (q == 0)
        q = 1;
    const long long half = spread / 8;
    long long low = q - half;
    if (low <= 0 && positiveCoefficient)
        low = 1;
    const long long high = q + half;
    long long k = low;
    // Two or more whole numbers in a row include one that is not 0, so the loop ends. When low is
    // not below high, as for a spread of 0 to 7, low is taken without a draw.
    if (low < high) {
        do
            k = low + vnRand() % (high - low + 1);
        while (k == 0);
    }
    // c takes up whatever k leaves, so the binomial meets the value for any k drawn.
    const long long c = (long long)value - (long long)variableValue * k;
    coefficient = int(k);
    constant = int(c);
    const MExpression product = numberExpression(k) * variable;
    const bool termFirst = vnRand() % 100 < (k > 0 ? 90 : 95);
    return simplified(termFirst ? product + numberExpression(c) : numberExpression(c) + product);
}

MExpression createBinomialWithValue(const MExpression& variable, int variableValue, int value, int spread,
                                    int positiveCoefficient)
{
    int coefficient = 0;
    int constant = 0;
    return createBinomialWithValue(variable, variableValue, value, spread, coefficient, constant,
                                   positiveCoefficient);
}

MExpression createBinomialWithValue(const MExpression& variable, MExpression variableValue, MExpression value,
                                    int spread, int& coefficient, int& constant, int positiveCoefficient)
{
    variableValue = simplified(variableValue);
    value = simplified(value);
    if (!variableValue.decimalToFraction() || !value.decimalToFraction())
        return MExpression(0);
    MExpression variableNumerator;
    MExpression variableDenominator;
    MExpression valueNumerator;
    MExpression valueDenominator;
    variableValue.separateQuotient(variableNumerator, variableDenominator);
    value.separateQuotient(valueNumerator, valueDenominator);
    return createBinomialWithValueHelper(variable, variableNumerator, variableDenominator, valueNumerator,
                                         valueDenominator, spread, coefficient, constant,
                                         positiveCoefficient);
}

MExpression createBinomialWithValue(const MExpression& variable, MExpression variableValue, MExpression value,
                                    int spread, int positiveCoefficient)
{
    int coefficient = 0;
    int constant = 0;
    return createBinomialWithValue(variable, variableValue, value, spread, coefficient, constant,
                                   positiveCoefficient);
}

// Builds a binomial for the numerators alone, then works the denominators in. For 5/4 at x = 3/2
// it draws one worth 5 at 3, say 2x - 1; dividing by 4 and putting 2x for x gives (4x - 1) / 4,
// which is 5/4 at 3/2. coefficient and constant stay those of the first binomial, here 2 and -1.
MExpression createBinomialWithValueHelper(const MExpression& variable, MExpression variableNumerator,
                                          MExpression variableDenominator, MExpression valueNumerator,
                                          MExpression valueDenominator, int spread, int& coefficient,
                                          int& constant, int positiveCoefficient)
{
    long a = 0;
    long b = 0;
    // Numerators beyond the int range have no binomial of int coefficients.
    if (!variableNumerator.isInteger(a) || !valueNumerator.isInteger(b) || a != int(a) || b != int(b))
        return MExpression(0);
    MExpression r =
        createBinomialWithValue(variable, int(a), int(b), spread, coefficient, constant, positiveCoefficient);
    if (!valueDenominator.isValue(1))
        r = r / valueDenominator;
    if (!variableDenominator.isValue(1)) {
        r.substitute(variable, variable * variableDenominator);
        r = simplified(r);
    }
    // Of 100 draws 65 keep a quotient of sums; the other 35 become a sum of quotients with the
    // fractions made into coefficients.
    if (vnRand() % 100 <= 64)
        return simplified(r);
    r = simplified(r, sumOfQuotients);
    r.makeFractionsIntoCoefficients(0);
    return r;
}

int assembleAlgebraicParts(MExpression variable, MExpression variableValue, MExpression value,
                           MExpression& part, int spread)
{
    // A single part is its own test expression, so this relation is not read; it only gives the
    // Assembly's pointer something to name.
    const MExpression noRelation(0);
    return assemble({variable, variableValue, {value}, {&part}, {}, &noRelation}, spread);
}

int assembleAlgebraicParts(MExpression variable, MExpression variableValue, MExpression value1,
                           MExpression value2, MExpression& part1, MExpression& part2, int spread,
                           MExpression relation, int given)
{
    return assemble({variable, variableValue, {value1, value2}, {&part1, &part2}, {given}, &relation},
                    spread);
}

int assembleAlgebraicParts(MExpression variable, MExpression variableValue, MExpression value1,
                           MExpression value2, MExpression value3, MExpression& part1, MExpression& part2,
                           MExpression& part3, int spread, MExpression relation, int given, int given2)
{
    return assemble({variable,
                     variableValue,
                     {value1, value2, value3},
                     {&part1, &part2, &part3},
                     {given, given2},
                     &relation},
                    spread);
}

int assembleAlgebraicParts(MExpression variable, MExpression variableValue, MExpression value1,
                           MExpression value2, MExpression value3, MExpression value4, MExpression& part1,
                           MExpression& part2, MExpression& part3, MExpression& part4, int spread,
                           MExpression relation, int given, int given2, int given3)
{
    return assemble({variable,
                     variableValue,
                     {value1, value2, value3, value4},
                     {&part1, &part2, &part3, &part4},
                     {given, given2, given3},
                     &relation},
                    spread);
}

// keepVariableValue matters to form 2 alone, which then reads variableValue as input; forms 0 and
// 1 overwrite it. In form 1 the sum is chosen in half the draws, and the rest go to a quotient or
// a product.
MExpression createExpressionWithGivenValue(const int& value, const MExpression& variable, const int& range,
                                           const int& form, long& variableValue, int& coefficient,
                                           int& constant, int keepVariableValue)
{
    if (form == 0) {
        variableValue = value;
        coefficient = 1;
        constant = 0;
        return variable;
    }
    if (form == 1) {
        if (vnRand() % 100 <= 49) {
            const int d = nonzeroDrawWithin(range);
            variableValue = long(value) - d;
            coefficient = 1;
            constant = d;
            return variable + MExpression(d);
        }
        constant = 0;
        // Values of -1, 0 and 1 take the quotient whatever is drawn, so no factor is asked of
        // them.
        const bool quotient = vnRand() % 100 < 50 || std::abs(long(value)) <= 1;
        if (quotient) {
            // k runs from 2 to range, or is 2 for a range below 3. With value 7 and k = 4 the
            // variable is worth 28, and the coefficient 10004 tells x / 4 from 4x.
            const int k = range < 3 ? 2 : 2 + vnRand() % (range - 1);
            variableValue = long(value) * k;
            coefficient = k + 10000;
            return variable / MExpression(k);
        }
        const int k = getRandFactor(value, 0);
        // k times this gives value back only if k divides it exactly: 12 with k = 3 gives 3x at x
        // = 4.
        variableValue = value / k;
        coefficient = k;
        return MExpression(k) * variable;
    }
    if (form != 2)
        return variable;

    long x0 = variableValue;
    if (!keepVariableValue) {
        // Half the draws shut out 0 and the other half allow it, so 0 can come up but less often
        // than its neighbours.
        if (range <= 0)
            x0 = -range;
        else if (vnRand() % 100 <= 49)
            x0 = nonzeroDrawWithin(range);
        else
            x0 = long(vnRand() % (2LL * range + 1) - range);
    }
    variableValue = x0;
    // Starting near the quotient keeps the constant small: for 17 at x = 5, e is 2, 3 or 4, and 3
    // gives 3x + 2.
    long long e = x0 != 0 ? value / x0 + (vnRand() % 3 - 1) : nonzeroDrawWithin(range);
    // An e of 0 would drop the variable, 1 would drop the multiplying step, and x0 * e equal to
    // value would leave no constant.
    const auto unusable = [&] { return e == 0 || e == 1 || x0 * e == value; };
    // With both at 0 the constant is 0 for any e, so a redraw on that ground would never end well.
    if (!(x0 == 0 && value == 0)) {
        for (int i = 0; i < redrawCap && unusable(); ++i)
            e = vnRand() % 6 - 2;
        // x0 * e equals the value for one e at most, so one of these serves.
        for (const int fallback : {2, 3, -2}) {
            if (!unusable())
                break;
            e = fallback;
        }
    }
    // The expression keeps the exact 64-bit constant; only the int output saturates for hostile ranges.
    const long long exactConstant = value - x0 * e;
    coefficient = int(e);
    constant = int(std::clamp<long long>(exactConstant, INT_MIN, INT_MAX));
    const MExpression term = MExpression(long(e)) * variable;
    const MExpression constantTerm = numberExpression(exactConstant);
    return e >= 0 ? term + constantTerm : constantTerm + term;
}

MExpression createExpressionWithGivenValue(const int& value, const MExpression& variable, const int& range,
                                           const int& form, long& variableValue, int keepVariableValue)
{
    int coefficient = 0;
    int constant = 0;
    return createExpressionWithGivenValue(value, variable, range, form, variableValue, coefficient, constant,
                                          keepVariableValue);
}

void installAlgebraicPartsInMeasurementKit()
{
    // The kit is read, changed and written back as a whole, which leaves its other entries as they
    // were.
    MMeasurementKit kit = measurementKit();
    kit.createBinomialWithValue = [](const MExpression& variable, MExpression value, MExpression target,
                                     int spread, int positiveCoefficient) {
        return createBinomialWithValue(variable, value, target, spread, positiveCoefficient);
    };
    // values and results must hold count entries, and keep one fewer. For one part neither
    // relation nor keep is read; a count outside 1 to 4 returns false and leaves results alone.
    kit.assembleAlgebraicParts = [](const MExpression& variable, const MExpression& value, int count,
                                    const MExpression* values, MExpression* results, int spread,
                                    const MExpression& relation, const int* keep) -> bool {
        switch (count) {
        case 1:
            return assembleAlgebraicParts(variable, value, values[0], results[0], spread) != 0;
        case 2:
            return assembleAlgebraicParts(variable, value, values[0], values[1], results[0], results[1], spread,
                                          relation, keep[0]) != 0;
        case 3:
            return assembleAlgebraicParts(variable, value, values[0], values[1], values[2], results[0],
                                          results[1], results[2], spread, relation, keep[0], keep[1]) != 0;
        case 4:
            return assembleAlgebraicParts(variable, value, values[0], values[1], values[2], values[3],
                                          results[0], results[1], results[2], results[3], spread, relation,
                                          keep[0], keep[1], keep[2]) != 0;
        default:
            return false;
        }
    };
    // Without it every measure's wrong choice is refused and the questions fall back to the smallest
    // values of their range, whatever the answer.
    kit.createGenericChoice = &createGenericChoice;
    setMeasurementKit(kit);
}
