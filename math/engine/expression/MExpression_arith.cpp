/*
 * Builds expression nodes through arithmetic operators, evaluates a tree to a double, and finds
 * the like parts that two exponents share. The operators copy their operands and compute nothing,
 * so x + 0 stays a sum unless the caller uses the minimal forms. asDecimal walks the tree
 * recursively and passes operand values to helpers such as powerValue; a helper's false travels up
 * and leaves the whole tree without a value. hasVariableCommonExponent relies on minByLikeParts,
 * which simplifies its own copies before matching them summand by summand and weighs the
 * coefficients with asDecimal.
 */
#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MVariableList.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;
// The simplification mode that writes a sum of quotients.
constexpr int sumOfQuotientsMode = 603;

double toDegrees(double radians)
{
    return radians * 180.0 / pi;
}

bool nearZero(double x)
{
    return areEqual(x, 0.0, 4);
}

// An operand is compared with 0 or 1 only when it has no variables.
bool isConstant(const MExpression& e, const MExpression& value)
{
    return !e.hasAnyVars(0) && e == value;
}

MExpression simplifiedTerm(long value)
{
    MExpression e(value);
    e.status = ESSIMPLIFIED;
    return e;
}

// Refuses 0^0 and a negative power of 0. A negative exponent is turned into a positive one of the
// reciprocal first, so the odd-root branch sees only x > 0: (-8)^(-2/3) becomes (-0.125)^(2/3),
// with p = 2 and q = 3, and gives (-0.5)^2 = 0.25.
bool powerValue(double b, double x, double& out)
{
    if (nearZero(b) && nearZero(x))
        return false;
    if (areEqual(x, 1.0, 4)) {
        out = b;
        return true;
    }
    if (x < 0) {
        if (nearZero(b))
            return false;
        b = 1.0 / b;
        x = -x;
    }
    long p = 0;
    long q = 0;
    if (b < 0 && decimalToFraction(x, p, q) && q % 2 != 0 && q >= 2 && q <= 99) {
        // The real odd root, so that (-8)^(2/3) is 4 rather than not a number.
        out = std::pow(-std::pow(-b, 1.0 / static_cast<double>(q)), static_cast<double>(p));
        return true;
    }
    // A negative base with a whole exponent gets its real power here. With a fractional exponent
    // that missed the branch above, std::pow yields NaN, which the isFinite test in asDecimal
    // turns into no value.
    out = std::pow(b, x);
    return true;
}

// The index n comes before the radicand r, in the order of the node's children. The index must be
// positive, and a negative radicand also needs a whole, odd index: n = 3 and r = -8 give
// -(8^(1/3)) = -2, while n = 2 has no real value.
bool rootValue(double n, double r, double& out)
{
    if (nearZero(n) || n < 0)
        return false;
    if (r < 0) {
        if (!::isInteger(n, 400) || roundToInt(n) % 2 == 0)
            return false;
        out = -std::pow(-r, 1.0 / n);
        return true;
    }
    out = std::pow(r, 1.0 / n);
    return true;
}

bool trigValue(int type, double a, bool degrees, double& out)
{
    if (degrees)
        a = a * pi / 180.0;
    const double s = std::sin(a);
    const double c = std::cos(a);
    switch (type) {
    case ETSIN:
        out = s;
        return true;
    case ETCOS:
        out = c;
        return true;
    case ETTAN:
    case ETSEC:
        // The cosine of a rounded pi / 2 is a tiny number rather than 0, so an exact test would
        // let tan 90° through as a huge value.
        if (nearZero(c))
            return false;
        out = type == ETTAN ? s / c : 1.0 / c;
        return true;
    case ETCSC:
    case ETCOT:
        if (nearZero(s))
            return false;
        out = type == ETCSC ? 1.0 / s : c / s;
        return true;
    default:
        return false;
    }
}

bool inverseTrigValue(int type, double x, bool degrees, double& out)
{
    switch (type) {
    case ETASIN:
    case ETACOS:
        if (x < -1 || x > 1)
            return false;
        out = type == ETASIN ? std::asin(x) : std::acos(x);
        break;
    case ETATAN:
        out = std::atan(x);
        break;
    case ETASEC:
    case ETACSC:
        if (x > -1 && x < 1)
            return false;
        out = type == ETASEC ? std::acos(1.0 / x) : std::asin(1.0 / x);
        break;
    case ETACOT:
        // Using 90° minus the arctangent keeps the result between 0° and 180°: x = -1 gives 90 -
        // (-45) = 135. The units are already settled here, so this case returns before the shared
        // conversion below, which would convert degrees a second time.
        out = degrees ? 90.0 - toDegrees(std::atan(x)) : pi / 2 - std::atan(x);
        return true;
    default:
        return false;
    }
    if (degrees)
        out = toDegrees(out);
    return true;
}

// Both arguments must be whole numbers; results below 1 (overflow included) have no value.
bool countingValue(int type, double n, double r, double& out)
{
    if (!isLong(n, 400) || !isLong(r, 400))
        return false;
    const long whole = type == ETPERMUTATION ? numberPermutations(roundToLong(n), roundToLong(r))
                                             : numberCombinations(roundToLong(n), roundToLong(r));
    if (whole < 1)
        return false;
    out = static_cast<double>(whole);
    return true;
}

// The length of a 2-D or 3-D vector leaf from the values of its components.
bool magnitudeValue(const MExpression& e, char letter, double value, double& out)
{
    const MExpVectorBase* vector = nullptr;
    if (e.type == ETVECTOR2D)
        vector = e.vector2D;
    else if (e.type == ETVECTOR3D)
        vector = e.vector3D;
    // Catches both a node that is not a vector and a vector node whose object is absent.
    if (!vector)
        return false;
    double squares = 0;
    for (int i = 0; i < vector->getDimension(); ++i) {
        const MExpression* component = vector->getComponent(i);
        double x = 0;
        if (!component || !component->asDecimal(x, letter, value))
            return false;
        squares += x * x;
    }
    out = std::sqrt(squares);
    return true;
}

} // namespace

// The new node gets heap copies of both operands, so neither argument changes and a + a is fine.
// Nothing is combined: 2 + 3 is a sum node with two terms.
MExpression operator+(const MExpression& a, const MExpression& b)
{
    return MExpression(ETSUM, new MExpression(a), new MExpression(b));
}

// There is no negation node: -a is the product of -1 and a, and subtraction below is a sum with
// that product. Code that looks for differences has to look for this shape.
MExpression operator-(const MExpression& a)
{
    auto* minusOne = new MExpression(-1L);
    return MExpression(ETPRODUCT, minusOne, new MExpression(a));
}

MExpression operator-(const MExpression& a, const MExpression& b)
{
    return MExpression(ETSUM, new MExpression(a), new MExpression(-b));
}

MExpression operator*(const MExpression& a, const MExpression& b)
{
    return MExpression(ETPRODUCT, new MExpression(a), new MExpression(b));
}

MExpression operator/(const MExpression& a, const MExpression& b)
{
    return MExpression(ETQUOTIENT, new MExpression(a), new MExpression(b));
}

// In C++ ^ binds more loosely than + and ==, so a ^ b + c means a ^ (b + c); parenthesize powers
// in larger formulas.
MExpression operator^(const MExpression& a, const MExpression& b)
{
    return MExpression(ETPOWER, new MExpression(a), new MExpression(b));
}

// The whole sum is built from copies before this node is replaced, so b may be this node or one of
// its children. The operators for -, / and ^ work the same way.
MExpression& MExpression::operator+=(const MExpression& b)
{
    MExpression sum = *this + b;
    becomeExpression(&sum);
    return *this;
}

MExpression& MExpression::operator-=(const MExpression& b)
{
    MExpression difference = *this - b;
    becomeExpression(&difference);
    return *this;
}

MExpression& MExpression::operator/=(const MExpression& b)
{
    MExpression quotient = *this / b;
    becomeExpression(&quotient);
    return *this;
}

MExpression& MExpression::operator^=(const MExpression& b)
{
    MExpression power = *this ^ b;
    becomeExpression(&power);
    return *this;
}

// Unlike the other compound operators, this extends an existing product in place: (x * y) *= z has
// three children, not a product within a product. Any other node is moved into the first child of
// a new product.
MExpression& MExpression::operator*=(const MExpression& b)
{
    // Copied first: b may be this node or one of its descendants.
    auto* factor = new MExpression(b);
    if (type != ETPRODUCT) {
        auto* first = new MExpression(std::move(*this));
        children.emptyList();
        type = ETPRODUCT;
        // The options are copied back from the moved node, so the new outer node keeps the same
        // notation and angle units as the expression it wraps.
        divisionStyle = first->divisionStyle;
        multiplicationSign = first->multiplicationSign;
        negativeParens = first->negativeParens;
        imaginaryParens = first->imaginaryParens;
        trigUnits = first->trigUnits;
        children.append(first);
    }
    children.append(factor);
    markRewritten();
    return *this;
}

MExpression root(const MExpression& index, const MExpression& radicand)
{
    return MExpression(ETROOT, new MExpression(index), new MExpression(radicand));
}

// The base is the first child and the argument the second; asDecimal depends on this order when it
// divides ln(argument) by ln(base), so log(2, 8) evaluates to 3.
MExpression log(const MExpression& base, const MExpression& argument)
{
    return MExpression(ETLOG, new MExpression(base), new MExpression(argument));
}

MExpression sqrt(const MExpression& radicand)
{
    return root(MExpression(2), radicand);
}

MExpression ln(const MExpression& x)
{
    return log(MExpression("e"), x);
}

// Drops only an operand that is a constant 0: x + 0 returns x, but 2 + 3 still becomes a sum node.
MExpression minimalAdd(const MExpression& a, const MExpression& b)
{
    const bool aZero = isConstant(a, g_ExpNum_0);
    const bool bZero = isConstant(b, g_ExpNum_0);
    if (aZero && bZero)
        return simplifiedTerm(0);
    if (aZero)
        return b;
    if (bZero)
        return a;
    return a + b;
}

MExpression minimalSubtract(const MExpression& a, const MExpression& b)
{
    const bool aZero = isConstant(a, g_ExpNum_0);
    const bool bZero = isConstant(b, g_ExpNum_0);
    if (aZero && bZero)
        return simplifiedTerm(0);
    if (aZero)
        return -b;
    if (bZero)
        return a;
    return a - b;
}

MExpression minimalMultiply(const MExpression& a, const MExpression& b)
{
    // Zero is tested before one, and the other operand is not examined, so 0 times a quotient
    // without a value still gives 0.
    if (isConstant(a, g_ExpNum_0) || isConstant(b, g_ExpNum_0))
        return simplifiedTerm(0);
    const bool aOne = isConstant(a, g_ExpNum_1);
    const bool bOne = isConstant(b, g_ExpNum_1);
    if (aOne && bOne)
        return simplifiedTerm(1);
    if (aOne)
        return b;
    if (bOne)
        return a;
    return a * b;
}

// Only a divisor of 1 is removed. 0 / b stays a quotient, so asDecimal can still refuse it when b
// is near 0.
MExpression minimalDivide(const MExpression& a, const MExpression& b)
{
    return isConstant(b, g_ExpNum_1) ? a : a / b;
}

// Neither a^0 nor 1^b is shortened, so 0^0 is kept as a power, which powerValue refuses.
MExpression minimalExponent(const MExpression& a, const MExpression& b)
{
    return isConstant(b, g_ExpNum_1) ? a : a ^ b;
}

// The given value stands in for the letter throughout the tree. Use out only when the result is
// true, because several cases write to it even when they fail.
bool MExpression::asDecimal(double& out, char letter, double value) const
{
    double first = 0;
    double second = 0;
    const MExpression* a = children[0];
    const MExpression* b = children[1];
    const bool degrees = trigUnits == TUDEGREES;
    bool defined = false;
    switch (type) {
    case ETSUM:
    case ETPRODUCT:
        // Starting from the neutral element makes a sum without children 0 and a product without
        // children 1; both count as defined.
        out = type == ETSUM ? 0.0 : 1.0;
        for (int i = 0; i < children.count(); ++i) {
            if (!children[i] || !children[i]->asDecimal(first, letter, value))
                return false;
            out = type == ETSUM ? out + first : out * first;
        }
        defined = true;
        break;
    case ETQUOTIENT:
        defined = a && b && a->asDecimal(first, letter, value) && b->asDecimal(second, letter, value) &&
                  !nearZero(second);
        out = defined ? first / second : 0.0;
        break;
    case ETPOWER:
        defined = a && b && a->asDecimal(first, letter, value) && b->asDecimal(second, letter, value) &&
                  powerValue(first, second, out);
        break;
    case ETTERM:
        defined = term.asDecimal(out, letter, value);
        break;
    case ETABS:
        defined = a && a->asDecimal(first, letter, value);
        out = std::fabs(first);
        break;
    case ETROOT:
        defined = a && b && a->asDecimal(first, letter, value) && b->asDecimal(second, letter, value) &&
                  rootValue(first, second, out);
        break;
    case ETLOG:
        // A base of 1 is excluded because its logarithm is 0 and would be the divisor below.
        defined = a && b && a->asDecimal(first, letter, value) && b->asDecimal(second, letter, value) &&
                  first > 0 && !areEqual(first, 1.0, 4) && second > 0;
        out = defined ? std::log(second) / std::log(first) : 0.0;
        break;
    case ETGREATESTINTEGER:
        defined = a && a->asDecimal(first, letter, value);
        // floor rounds toward minus infinity, so -2.5 gives -3; a value that isInteger accepts is
        // kept unrounded.
        out = ::isInteger(first, 400) ? first : std::floor(first);
        break;
    case ETFACTORIAL: {
        defined = a && a->asDecimal(first, letter, value) && isLong(first, 400);
        const long whole = defined ? factorialInt(roundToLong(first)) : 0;
        defined = defined && whole >= 1;
        out = static_cast<double>(whole);
        break;
    }
    case ETPERMUTATION:
    case ETCOMBINATION:
        defined = a && b && a->asDecimal(first, letter, value) && b->asDecimal(second, letter, value) &&
                  countingValue(type, first, second, out);
        break;
    case ETNORM:
        // The child itself is passed on, not its number, since a vector has no decimal value in
        // this function.
        defined = a && magnitudeValue(*a, letter, value, out);
        break;
    case ETSIN:
    case ETCOS:
    case ETTAN:
    case ETSEC:
    case ETCSC:
    case ETCOT:
        defined = a && a->asDecimal(first, letter, value) && trigValue(type, first, degrees, out);
        break;
    case ETASIN:
    case ETACOS:
    case ETATAN:
    case ETASEC:
    case ETACSC:
    case ETACOT:
        defined = a && a->asDecimal(first, letter, value) && inverseTrigValue(type, first, degrees, out);
        break;
    case ETEVALUATION:
        defined = evaluation && evaluation->asDecimal(out, letter, value);
        break;
    default:
        // Limits, compositions, derivatives, the other value objects and illegal nodes have no number.
        break;
    }
    // Callers place points and compare with the result: a value that is not finite is no value.
    return defined && isFinite(out);
}

// Sets the coefficient of each term to 1, going down through products and quotients only; 6x / 4y
// is left as x / y. Sums, powers and functions are not entered, so numbers inside them still count
// in areLikeParts. The imaginary flag is kept, so that a real and an imaginary term do not become
// alike.
void MExpression::eliminateAllTopLevelCoefficients()
{
    if (type == ETTERM) {
        const bool imaginary = term.getCoef().isImaginary();
        term.setCoef(MNumber(1L, imaginary ? 1 : 0));
        markRewritten();
    } else if (type == ETPRODUCT || type == ETQUOTIENT) {
        for (int i = 0; i < children.count(); ++i) {
            if (children[i])
                children[i]->eliminateAllTopLevelCoefficients();
        }
    }
}

// The counterpart of the method above: terms keep their real coefficient, and other factors that
// contain variables become 1. In 2 * sin(x) * √3 the sine turns into 1 while √3 stays, leaving
// 2√3.
void MExpression::retainOnlyTopLevelCoefficients()
{
    if (type == ETTERM) {
        term.eliminateAllButRealCoef();
        markRewritten();
    } else if (type == ETPRODUCT || type == ETQUOTIENT) {
        for (int i = 0; i < children.count(); ++i) {
            if (children[i])
                children[i]->retainOnlyTopLevelCoefficients();
        }
    } else if (hasAnyVars(1)) {
        MExpression one(1L);
        becomeExpression(&one);
    }
}

namespace {

// The form of mode 603: a sum of quotients, so that like parts line up summand by summand.
void bringToSumOfQuotients(MExpression& e)
{
    const int units = e.trigUnits;
    e.simplifyExpression(sumOfQuotientsMode, nullptr, 0);
    e.setTrigUnits(units);
}

// The collected pointers lead into e, so e must outlive the list and stay unchanged while it is in
// use. An expression that is not a sum counts as a single part.
void collectParts(MExpression& e, std::vector<const MExpression*>& parts)
{
    if (e.type == ETSUM) {
        for (int i = 0; i < e.children.count(); ++i) {
            if (e.children[i])
                parts.push_back(e.children[i]);
        }
    } else {
        parts.push_back(&e);
    }
}

bool areLikeParts(const MExpression& p, const MExpression& q)
{
    MExpression left(p);
    MExpression right(q);
    left.eliminateAllTopLevelCoefficients();
    right.eliminateAllTopLevelCoefficients();
    // The elimination marks only the terms it changes, so the roots of both copies are marked here
    // before they are compared.
    left.markRewritten();
    right.markRewritten();
    return left == right;
}

bool coefficientValue(const MExpression& part, double& out)
{
    MExpression coefficient(part);
    coefficient.retainOnlyTopLevelCoefficients();
    // No letter is substituted, since only the numeric factor should be left: 3x / 4y has been
    // reduced to 3 / 4 and gives 0.75.
    return coefficient.asDecimal(out, 0, 0);
}

} // namespace

// Adds up, for each like pair, the part with the smaller coefficient: 2x + 3 and 5x + 1 give 2x +
// 1. Parts without a partner are left out. The result only says that a like pair was found; out
// stays untouched if no pair had coefficients with a numeric value.
bool minByLikeParts(MExpression a, MExpression b, MExpression& out)
{
    bringToSumOfQuotients(a);
    bringToSumOfQuotients(b);
    std::vector<const MExpression*> partsOfA;
    std::vector<const MExpression*> partsOfB;
    collectParts(a, partsOfA);
    collectParts(b, partsOfB);
    bool foundLike = false;
    bool started = false;
    for (const MExpression* p : partsOfA) {
        for (const MExpression* q : partsOfB) {
            if (!areLikeParts(*p, *q))
                continue;
            foundLike = true;
            double valueOfP = 0;
            double valueOfQ = 0;
            if (!coefficientValue(*p, valueOfP) || !coefficientValue(*q, valueOfQ))
                continue;
            // With equal coefficients the part of b is taken.
            const MExpression& smaller = valueOfQ > valueOfP ? *p : *q;
            if (started) {
                out += smaller;
            } else {
                out = smaller;
                started = true;
            }
        }
    }
    return foundLike;
}

// Looks for powers of equal bases, one from each list, whose exponents share a part with a
// variable. x^(2n) and x^n share n, so the result is true; x^3 and x^2 share only 2, and the
// search goes on.
bool hasVariableCommonExponent(MChildList& f, MChildList& g)
{
    for (int i = 0; i < f.count(); ++i) {
        const MExpression* left = f[i];
        if (!left || left->type != ETPOWER || left->children.count() < 2)
            continue;
        for (int j = 0; j < g.count(); ++j) {
            const MExpression* right = g[j];
            if (!right || right->type != ETPOWER || right->children.count() < 2 ||
                !(*left->children[0] == *right->children[0]))
                continue;
            MExpression common;
            if (!minByLikeParts(*left->children[1], *right->children[1], common))
                continue;
            MVariableList variables;
            common.helpCountVarsFast(variables);
            if (variables.count(0, 0) > 0)
                return true;
        }
    }
    return false;
}
