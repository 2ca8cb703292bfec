/*
 * Takes roots of terms, tests and distributes powers, factors coefficients into primes, divides
 * out powers of a base and differentiates. The coefficient and the variables are treated
 * separately and joined again at the end, as an MExpression tree where one term cannot hold the
 * result. Prime factoring is shared by the false conjugate and the factorization, and both take
 * another form for coefficients it cannot handle. Methods that change a term in place also reset
 * its status and size data.
 */
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MCheckedArithmetic.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/MTerm.h"

#include <climits>
#include <cmath>

namespace {

// Beyond 32 bits trial division by primes could run for minutes, so such coefficients take the exact
// unexpanded forms instead.
const long kFactorLimit = INT_MAX;
// More copies than this of one factor would only bloat the tree; the power node says the same.
const long kMaxCopies = 64;
const int kQuotientOfSums = 600;

bool isRealOne(const MNumber& n)
{
    return n.isReal() && n.getType() == MNumber::Integer && static_cast<double>(n) == 1.0;
}

// |c| as a long when c is a real integer no larger than the factoring limit.
bool factorableMagnitude(const MNumber& c, long& magnitude)
{
    MNumber copy(c);
    long value = 0;
    // The range test comes before the negation, so -value cannot overflow. On false, magnitude
    // keeps its old value.
    if (!copy.asLong(value) || value < -kFactorLimit || value > kFactorLimit)
        return false;
    magnitude = value < 0 ? -value : value;
    return true;
}

// The multiplicity of p in n, dividing it out of n.
long divideOut(long& n, long p)
{
    // n must not be 0, since 0 % p is 0 and the loop would not end. For n = 72 and p = 2 it
    // returns 3 and leaves n = 9.
    long m = 0;
    while (n % p == 0) {
        n /= p;
        ++m;
    }
    return m;
}

// Calls take(p, m) for each prime p of n > 0 with its multiplicity m, ascending; false as soon as take is.
template <typename Take>
bool forEachPrimePower(long n, Take take)
{
    // For n = 14, 2 is divided out and leaves 7; at p = 3 the test 3 > 7 / 3 holds, so p jumps to
    // 7 and the loop ends. For n = 1, take is not called and the result is true.
    for (long p = getNextPrime(1); n > 1; p = getNextPrime(p)) {
        // Past the square root what remains is prime.
        if (p > n / p)
            p = n;
        const long m = divideOut(n, p);
        if (m > 0 && !take(p, m))
            return false;
    }
    return true;
}

MVar withPower(const MVar& v, long power)
{
    MVar copy(v);
    copy.setPower(power);
    return copy;
}

// The factor appended to a product under construction; the first one starts it.
void appendFactor(MExpression& product, bool& started, bool negative, const MExpression& factor)
{
    // The sign goes in with the first factor and is ignored afterwards, so callers can pass the
    // same flag every time.
    if (!started) {
        product = negative ? g_ExpNum_Neg_1 * factor : factor;
        started = true;
    } else {
        product *= factor;
    }
}

void appendPowerFactor(MExpression& product, bool& started, bool negative, const MExpression& base,
                       long multiplicity, int useExponents)
{
    // A multiplicity below 1, as in x^-2, needs the power node, since the loop would append
    // nothing. With useExponents 12 gives 2^2 * 3, without it 2 * 2 * 3.
    if (multiplicity < 1 || multiplicity > kMaxCopies || (useExponents && multiplicity > 1)) {
        appendFactor(product, started, negative, base ^ MExpression(multiplicity));
        return;
    }
    for (long k = 0; k < multiplicity; ++k)
        appendFactor(product, started, negative, base);
}

} // namespace

// Splits the nth root of this term into a factor outside the root and a rest inside it. With n =
// 3, x^7 has q = 2 and r = 1, so x^2 goes outside and x stays inside. For n below 2 both outputs
// keep what they held.
void MTerm::reduceRoot(int n, MExpression& outside, MExpression& inside,
                       MSimplificationOptions* options) const
{
    if (n < 2)
        return;
    MNumber c(coef);
    c.makeReal();
    const bool negative = c.hasNegativeRealValue();
    if (negative)
        c.changeSign();
    MNumber out;
    MNumber in;
    c.reduceRoot(n, out, in);
    if (isImaginary())
        in.makeImaginary();
    outside = MExpression(MTerm(out));
    inside = MExpression(MTerm(in));
    // The sign leaves a square root as i and an odd root as -1; for other even roots the -1 stays
    // inside.
    if (negative) {
        if (n == 2)
            outside *= MExpression("i");
        else if (n % 2 == 0)
            inside *= g_ExpNum_Neg_1;
        else
            outside *= g_ExpNum_Neg_1;
    }
    const bool absolute = !options || options->absOnEvenRoots != 0;
    for (int j = 0; j < vars.count(); ++j) {
        const MVar& v = vars.at(j);
        const long q = v.getPower() / n;
        const long r = v.getPower() % n;
        if (q > 0) {
            MExpression factor(MTerm(withPower(v, q)));
            // The square root of x^2 is |x|, while that of x^4 is x^2, which needs no bars. Null
            // options count as asking for the absolute value.
            if (n % 2 == 0 && q % 2 != 0 && absolute)
                factor = MExpression(ETABS, new MExpression(factor));
            outside *= factor;
        }
        if (r > 0)
            inside *= MExpression(MTerm(withPower(v, r)));
    }
}

bool MTerm::canReduceRoot(int n) const
{
    if (n < 2)
        return false;
    MVariableList copy(vars);
    return coef.canReduceRoot(n) || copy.canReduceRoot(n);
}

// Takes the root of the variables; out gets the coefficient 1 whatever this term's coefficient is.
// out is cleared first, so it must not be this term itself.
bool MTerm::getRoot(int n, MTerm& out) const
{
    out.coef = MNumber(1L, 0);
    out.vars.emptyList();
    out.setStatus(0);
    out.resetSizeData();
    if (n < 1)
        return false;
    return vars.getRoot(n, out.vars);
}

// Finds the k for which this term is base^k. The variables must all give the same ratio of powers:
// x^6y^3 against x^2y gives 6/2 = 3/1 = 3. Coefficients other than 1 must agree with that k
// through their logarithms, as 8 and 2 do: log 8 / log 2 = 3.
bool MTerm::isPowerOf(const MTerm& base, MExpression& exponent) const
{
    if (isImaginary() || base.isImaginary() || vars.count() != base.vars.count())
        return false;
    MNumber k(1L, 0);
    for (int j = 0; j < base.vars.count(); ++j) {
        const long b = base.vars.at(j).getPower();
        int position = -1;
        const long d = vars.hasVarUnsimplified(base.vars.at(j), position) ? vars.at(position).getPower() : 0;
        if (b == 0 || d == 0)
            return false;
        MNumber ratio(d, b, 0, 0);
        ratio.simplify();
        if (j == 0)
            k = ratio;
        else if (!(ratio == k))
            return false;
    }
    const bool oneHere = isRealOne(coef);
    const bool oneThere = isRealOne(base.coef);
    if (oneHere != oneThere)
        return false;
    if (!oneHere) {
        const double ratio = std::log(static_cast<double>(coef)) / std::log(static_cast<double>(base.coef));
        // The logarithm of a negative coefficient is NaN, which the finite test turns into a
        // refusal.
        if (!isFinite(ratio) || !areEqual(ratio, k.asDecimal(), 4))
            return false;
    }
    k.simplify();
    exponent = MExpression(MTerm(k));
    exponent.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return true;
}

// Builds the factor that makes this term a perfect nth power. For 12 = 2^2 * 3 and n = 3, one more
// 2 and two more 3s are needed, so d = 18 and 12 * 18 = 216 = 6^3. If the coefficient is imaginary
// or cannot be factored, or d overflows, the result is the nth root of this term to the power n -
// 1.
MExpression MTerm::computeFalseConjugate(int n) const
{
    if (n < 2)
        return MExpression(1);
    const MExpression rootForm = root(MExpression(n), MExpression(*this) ^ MExpression(n - 1));
    long rest = 0;
    if (isImaginary() || !factorableMagnitude(coef, rest))
        return rootForm;
    long d = 1;
    const bool fits = forEachPrimePower(rest, [&](long p, long m) {
        for (long j = 0; j < n - m % n; ++j) {
            if (!vn::checked::multiply(d, p, d))
                return false;
        }
        return true;
    });
    if (!fits)
        return rootForm;
    MTerm result;
    result.coef = MNumber(d, 0);
    result.vars = vars.computeFalseConjugate(n);
    result.setStatus(0);
    result.simplify(kQuotientOfSums);
    return MExpression(result);
}

// Raises the factors to e one by one: 3x^2 y becomes 3^e * x^(2e) * y^e, and the i of an imaginary
// coefficient gets a power of its own.
MExpression MTerm::distributeExponent(const MExpression& e, bool absOfEvenPowers) const
{
    MExpression result(1);
    MNumber real(coef);
    real.makeReal();
    if (!isRealOne(real))
        result = MExpression(MTerm(real)) ^ e;
    if (isImaginary())
        result = result * (MExpression("i") ^ e);
    for (int j = 0; j < vars.count(); ++j) {
        const MVar& v = vars.at(j);
        MExpression base(MTerm(withPower(v, 1)));
        // With e = 1/2, x^2 becomes |x|^(2 * 1/2) = |x|; without the bars a negative x would give
        // a negative root.
        if (absOfEvenPowers && v.getPower() % 2 == 0)
            base = MExpression(ETABS, new MExpression(std::move(base)));
        result *= base ^ (MExpression(v.getPower()) * e);
    }
    return result;
}

MExpression MTerm::getPrimePowerFactorization(int useExponents) const
{
    long rest = 0;
    if (isImaginary() || !factorableMagnitude(coef, rest) || rest == 0)
        return MExpression(*this);
    const bool negative = coef.hasNegativeRealValue();
    MExpression product;
    bool started = false;
    forEachPrimePower(rest, [&](long p, long m) {
        appendPowerFactor(product, started, negative, MExpression(p), m, useExponents);
        return true;
    });
    // A coefficient of -1 has no primes, so its sign is still pending here and joins the first
    // variable.
    for (int j = 0; j < vars.count(); ++j) {
        const MVar& v = vars.at(j);
        appendPowerFactor(product, started, negative, MExpression(MTerm(withPower(v, 1))), v.getPower(),
                          useExponents);
    }
    // 1 and -1 have no factor to show.
    return started ? product : MExpression(*this);
}

// Takes a power of base out of value and returns the exponent. With 72x^3 and 2x, the variable
// allows 3 and 72 = 2^3 * 9 allows 3, so value becomes 9 and the result is 3. When the result is
// 0, value has been simplified but not divided.
int MTerm::doTermLog(MTerm& value, MTerm base)
{
    value.simplify(604);
    base.simplify(604);
    const int baseCount = base.vars.count();
    const int valueCount = value.vars.count();
    if (baseCount > 0 && valueCount == 0)
        return 0;
    const long unbounded = -1;
    long a = unbounded;
    for (int j = 0; j < baseCount; ++j) {
        int position = -1;
        if (!value.vars.hasVarUnsimplified(base.vars.at(j), position))
            return 0;
        const long b = base.vars.at(j).getPower();
        const long quotient = b == 0 ? 0 : value.vars.at(position).getPower() / b;
        if (quotient == 0)
            return 0;
        if (a == unbounded || quotient < a)
            a = quotient;
    }
    const MNumber c = value.coef;
    const MNumber cb = base.coef;
    long count = 0;
    const auto capped = [&](long n) { return a != unbounded && a < n ? a : n; };
    if (c.getType() == MNumber::Integer && cb.getType() == MNumber::Integer) {
        const double d = std::fabs(static_cast<double>(c));
        const double g = std::fabs(static_cast<double>(cb));
        if (d < g)
            return 0;
        // Dividing by 1 could go on forever, so a base coefficient of size 0 or 1 sets no limit,
        // and the variables have to.
        if (g < 2) {
            if (a == unbounded)
                return 0;
            count = a;
        } else {
            MNumber realC(c);
            realC.makeReal();
            long rest = 0;
            realC.asLong(rest);
            const long divisor = static_cast<long>(g);
            while (rest != 0 && rest % divisor == 0) {
                rest /= divisor;
                ++count;
            }
            count = capped(count);
        }
    } else if (c.getType() == MNumber::Decimal && cb.getType() == MNumber::Decimal) {
        const double w = std::fabs(static_cast<double>(c));
        const double v = std::fabs(static_cast<double>(cb));
        if (areEqual(w, v, 4)) {
            count = capped(1);
        } else if (areEqual(w, v * v, 4)) {
            count = capped(2);
        } else if (areEqual(w, v * v * v, 4)) {
            count = capped(3);
        } else {
            const double r = std::log(w) / std::log(v);
            if (!isFinite(r) || !::isInteger(r, 400))
                return 0;
            const long n = roundToInt(r);
            if (n == 0 || (n < 0 && a == unbounded))
                return 0;
            count = (n == -1 || (a != unbounded && a < n)) ? a : n;
        }
    } else {
        if (a == unbounded)
            return 0;
        count = a;
    }
    if (count == 0)
        return 0;

    long k = count;
    MNumber newCoef = c;
    // i^4 = 1, so with a real value and an imaginary base a multiple of 4 keeps the coefficient
    // real: a count of 6 is cut to 4, and a count of 3 gives up.
    if (c.isReal() && cb.isImaginary()) {
        k = count / 4 * 4;
        if (k < 4)
            return 0;
    } else if (c.isImaginary() && cb.isImaginary()) {
        // One more than a multiple of 4 cancels the single i of the value: a count of 6 becomes 5,
        // and i / i^5 = 1.
        k = (count - 1) / 4 * 4 + 1;
        newCoef.makeReal();
    }
    const double quotient =
        static_cast<double>(c) / std::pow(static_cast<double>(cb), static_cast<double>(k));
    // A power too large for a double would leave no meaningful coefficient.
    if (!isFinite(quotient))
        return 0;
    // The count is returned as an int and the reduced powers must fit, or nothing changes.
    if (k > INT_MAX || k < INT_MIN)
        return 0;
    // The powers are lowered on a copy, so an overflow halfway returns without having changed
    // value.
    MVariableList reduced(value.vars);
    for (int j = 0; j < baseCount; ++j) {
        // The position is looked up anew for each variable, because setPower drops one that
        // reaches power 0 and shifts those behind it.
        int position = -1;
        reduced.hasVarUnsimplified(base.vars.at(j), position);
        const MVar& v = reduced.at(position);
        long removed = 0;
        long power = 0;
        if (__builtin_mul_overflow(base.vars.at(j).getPower(), k, &removed) ||
            __builtin_sub_overflow(v.getPower(), removed, &power))
            return 0;
        MVar lowered = withPower(v, power);
        reduced.setPower(lowered);
    }
    value.vars = reduced;
    value.coef = MNumber(quotient, newCoef.isImaginary() ? 1 : 0);
    value.setStatus(0);
    value.resetSizeData();
    value.simplify(604);
    return static_cast<int>(k);
}

bool MTerm::getGlobalExponent(MExpression& out) const
{
    if (!isRealOne(coef) || vars.count() != 1 || vars.at(0).getPower() == 1)
        return false;
    out = MExpression(vars.at(0).getPower());
    return true;
}

// Splits x^3 into the 3, written to out, and the x left in this term. It applies to a lone
// variable with coefficient 1 and a power other than 1.
bool MTerm::pickOffExponent(MExpression& out)
{
    if (!getGlobalExponent(out))
        return false;
    MVar single = withPower(vars.at(0), 1);
    vars.setPower(single);
    setStatus(0);
    sizeValid = 0;
    return true;
}

// Modes 301 to 399 give results other than the derivative. For 5x^3, 301 gives 15x^3, 302 gives
// 15x, 303 gives 5x^2 and 304 gives 10x^2; the rest of that range puts a random coefficient on the
// unchanged power. Modes outside it give 15x^2.
void MTerm::differentiate(char letter, int mode)
{
    const long p = getPower(letter);
    const bool wrong = mode >= 301 && mode <= 399;
    if (p == 0) {
        *this = wrong ? MTerm(static_cast<long>(getRand(-10, 10, 1))) : MTerm(0L);
        setStatus(1);
        sizeValid = 0;
        return;
    }
    MVar v(letter, p, nullptr);
    // p - 1 cannot wrap: the smallest long power has no derivative worth showing, so it stays.
    const long lowered = p == LONG_MIN ? p : p - 1;
    switch (mode) {
    case 301:
        coef *= MNumber(p, 0);
        break;
    case 302:
        coef *= MNumber(p, 0);
        v.setPower(1);
        break;
    case 303:
        v.setPower(lowered);
        break;
    case 304:
        coef *= MNumber(lowered, 0);
        v.setPower(lowered);
        break;
    default:
        if (wrong) {
            coef = MNumber(static_cast<long>(getRand(-10, 10, 1)), 0);
        } else {
            coef *= MNumber(p, 0);
            v.setPower(lowered);
        }
        break;
    }
    // setPower overwrites the stored power and drops the letter when the new one is 0, so 5x
    // becomes 5.
    vars.setPower(v);
    setStatus(0);
    sizeValid = 0;
    if (mode == 304)
        simplify(kQuotientOfSums);
}
