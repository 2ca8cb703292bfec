/*
 * Implements a term as a coefficient times a list of variables with powers. The status says
 * whether the term counts as simplified, and simplify returns at once when it does, so code that
 * changes the value has to consider it. A measured size is cached beside the value, and sizeValid
 * is cleared when a change would make it stale. Many const queries simplify a copy and leave the
 * stored form alone, whereas isNonNegative simplifies the term itself.
 */
#include "math/engine/MTerm.h"

#include "core/CArchive.h"
#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

const MTerm g_TermNum_0(0L);
const MTerm g_TermNum_1(1L);
const MTerm g_TermNum_Neg_1(-1L);
// The imaginary unit is held in the coefficient, not as a letter; the single-letter constructor
// refuses 'i'.
const MTerm g_TermVar_i(MNumber(1L, 1));
const MTerm g_TermVar_e('e', 1);

MTerm::MTerm(long n)
    : coef(n, 0)
{
}

MTerm::MTerm(const MNumber& c)
    : coef(c)
    , status(c.getType() == MNumber::Integer ? TSSIMPLIFIED : TSUNSIMPLIFIED)
{
}

MTerm::MTerm(const MVar& v)
    : coef(1L, 0)
    , status(TSUNSIMPLIFIED)
{
    vars.append(v);
}

MTerm::MTerm(const MNumber& c, const MVar& v)
    : coef(c)
{
    vars.append(v);
    // Marked simplified only when simplify would have nothing to do: 3x^2 qualifies, while a
    // letter i, a subscript, a power of zero or below, or a coefficient that is no integer does
    // not.
    const bool plain =
        c.getType() == MNumber::Integer && v.getLetter() != 'i' && !v.getSubscript() && v.getPower() > 0;
    status = plain ? TSSIMPLIFIED : TSUNSIMPLIFIED;
}

MTerm::MTerm(int code, int power, long c)
    : coef(MVar::isSpecialVariable(static_cast<char>(code)) ? c : 0L, 0)
{
    if (MVar::isSpecialVariable(static_cast<char>(code)))
        vars.append(MVar(static_cast<char>(code), power, nullptr));
}

MTerm::MTerm(char letter, int power)
    : coef(isAsciiLetter(letter) && letter != 'i' ? 1L : 0L, 0)
{
    if (isAsciiLetter(letter) && letter != 'i')
        vars.append(MVar(letter, power, nullptr));
}

MTerm::MTerm(const MNumber& c, int imaginary, const char* letters)
    : coef(c)
    , status(TSUNSIMPLIFIED)
{
    if (imaginary)
        coef.makeImaginary();
    // Reading stops at the first character that is not an ASCII letter, and null adds nothing. A
    // letter i is accepted here and moves into the coefficient when the term is simplified.
    for (const char* p = letters; p && isAsciiLetter(*p); ++p)
        vars.append(MVar(*p, 1, nullptr));
}

MTerm::MTerm(const char* text)
    : coef(0L, 0)
{
    // Text that does not parse leaves the term 0, not a half-read value.
    if (!parse(text))
        makeDefaultTerm();
}

MTerm& MTerm::operator=(MTerm&& other) noexcept
{
    if (this != &other) {
        coef = other.coef;
        vars = std::move(other.vars);
        status = other.status;
        sizeValid = other.sizeValid;
        cachedSize = other.cachedSize;
    }
    return *this;
}

void MTerm::makeDefaultTerm()
{
    coef = MNumber(0L, 0);
    vars.emptyList();
    status = TSSIMPLIFIED;
    sizeValid = 0;
}

void MTerm::setStatus(int simplified)
{
    status = simplified ? TSSIMPLIFIED : TSUNSIMPLIFIED;
}

void MTerm::simplify(int mode)
{
    if (status == TSSIMPLIFIED)
        return;
    // Zero swallows the variables: 0x^2 becomes plain 0. The coefficient is rebuilt too, so that
    // an imaginary zero becomes a real one.
    if (coef.isZero()) {
        coef = MNumber(0L, 0);
        vars.emptyList();
    }
    // Powers of i belong in the coefficient.
    long powerOfI = 0;
    for (int k = 0; k < vars.count(); ++k) {
        if (vars.at(k).getLetter() == 'i' && !vars.at(k).getSubscript())
            powerOfI += vars.at(k).getPower();
    }
    if (powerOfI > 0) {
        const MNumber i(1L, 1);
        // Powers of i repeat every four: 2i^7 has 7 % 4 = 3, so the coefficient 2 becomes -2i.
        switch (powerOfI % 4) {
        case 1:
            coef *= i;
            break;
        case 2:
            coef = -coef;
            break;
        case 3:
            coef = (-coef) * i;
            break;
        default:
            break;
        }
        // The letter must go once its power is in the coefficient, or it would count twice.
        vars.deleteVar('i');
    }
    coef.simplify();
    vars.simplify(mode);
    status = TSSIMPLIFIED;
    sizeValid = 0;
}

MTerm MTerm::simplifiedCopy() const
{
    MTerm copy(*this);
    copy.simplify(SIMINIMIZE);
    return copy;
}

bool MTerm::isIdenticalTo(const MTerm& b) const
{
    // Compares the stored state, not the value: the same product differs here if only one side is
    // marked simplified. Cached sizes matter only when valid.
    return status == b.status && sizeValid == b.sizeValid && (!sizeValid || cachedSize == b.cachedSize) &&
           coef.isIdenticalTo(b.coef) && vars.isIdenticalTo(b.vars);
}

bool MTerm::equalsSimplified(const MTerm& b) const
{
    return simplifiedCopy() == b.simplifiedCopy();
}

void MTerm::setCoef(const MNumber& c)
{
    coef = c;
    status = TSUNSIMPLIFIED;
    sizeValid = 0;
}

void MTerm::makeNumInCoefOne()
{
    const bool imaginary = coef.isImaginary();
    // Keeps the kind of the coefficient but not its sign: 5 and -5 become 1, 5i becomes i.
    coef = MNumber(1L, imaginary ? 1 : 0);
    sizeValid = 0;
}

void MTerm::eliminateAllButRealCoef()
{
    coef.makeReal();
    vars.emptyList();
    status = TSUNSIMPLIFIED;
    sizeValid = 0;
}

bool MTerm::isImaginary() const
{
    // Before simplifying, an i may still be among the variables, where the coefficient does not
    // show it.
    return status == TSSIMPLIFIED ? coef.isImaginary() : simplifiedCopy().coef.isImaginary();
}

bool MTerm::isNonNegative()
{
    simplify(SIMINIMIZE);
    return coef.hasNonnegativeRealValue() && vars.isNonNegative();
}

bool MTerm::isNumber(int piIsNumber, int eIsNumber) const
{
    // The list takes the flag for e first, the reverse of this method's parameters.
    return vars.count(eIsNumber, piIsNumber) == 0;
}

int MTerm::countVars(int skipE, int skipPi) const
{
    return vars.count(skipE, skipPi);
}

bool MTerm::hasAnyVars(int imaginaryCounts) const
{
    return vars.count() > 0 || (imaginaryCounts && coef.isImaginary());
}

bool MTerm::hasVarUnsimplified(char letter) const
{
    return vars.hasVarUnsimplified(letter);
}

bool MTerm::isValueUnsimplified(long n) const
{
    return vars.count() == 0 && coef.isValueUnsimplified(n);
}

bool MTerm::isInteger() const
{
    long value = 0;
    return isInteger(value);
}

bool MTerm::isInteger(long& value) const
{
    MNumber copy(coef);
    // With variables present the conversion is not tried, and value stays as the caller set it.
    return vars.count() == 0 && copy.asLong(value);
}

bool MTerm::isRational(int allowPiAndE) const
{
    MTerm copy = simplifiedCopy();
    if (copy.coef.isImaginary())
        return false;
    if (allowPiAndE)
        return true;
    return copy.getPower(MVar::PI) <= 0 && copy.getPower('e') <= 0;
}

int MTerm::getDegree(int skipE) const
{
    return vars.getDegree(skipE);
}

long MTerm::getPower(char letter)
{
    // The variable only carries the letter to look up; its power of 0 is a placeholder.
    MVar v(letter, 0, nullptr);
    return vars.getPower(v);
}

bool MTerm::setPower(char letter, int power)
{
    const bool done = vars.setPower(letter, power);
    if (done)
        sizeValid = 0;
    return done;
}

bool MTerm::setPower(MVar& v)
{
    // Cleared even if the list reports failure, unlike in the overload taking a letter.
    sizeValid = 0;
    return vars.setPower(v);
}

bool MTerm::deleteVar(char letter)
{
    const bool removed = vars.deleteVar(letter);
    if (removed)
        sizeValid = 0;
    return removed;
}

char MTerm::getMaxPower(int flag) const
{
    return vars.getMaxPower(flag).getLetter();
}

bool MTerm::getMaxPowerEx(MVar& out, int flag) const
{
    MVar v = vars.getMaxPower(flag);
    // Without a positive power out is left untouched.
    if (v.getPower() <= 0)
        return false;
    out = v;
    return true;
}

int MTerm::getVars(int& count, char* letters)
{
    return vars.getVars(count, letters, 0, 0);
}

MVar* MTerm::getVarsEx(int& count, int keepPowers) const
{
    MVariableList simplified(vars);
    simplified.simplify(SIMINIMIZE);
    count = simplified.count();
    if (count == 0)
        return nullptr;
    // The caller owns this array and must release it with delete[]; a term without variables gives
    // null and a count of 0.
    auto* copies = new MVar[count];
    for (int k = 0; k < count && k < vars.count(); ++k) {
        copies[k] = vars.at(k);
        if (!keepPowers)
            copies[k].setPower(1);
    }
    return copies;
}

MTerm MTerm::getVarPart(int skipE, int skipPi) const
{
    MTerm part(*this);
    // Coefficient 1 leaves just the variables: 6xy gives xy.
    part.coef = MNumber(1L, 0);
    if (skipE)
        part.vars.deleteVar('e');
    if (skipPi)
        part.vars.deleteVar(MVar::PI);
    part.sizeValid = 0;
    return part;
}

MTerm MTerm::getNonVarPart(int skipPi, int skipE) const
{
    MTerm part(*this);
    MVariableList simplified(vars);
    MVar pi(MVar::PI, 0, nullptr);
    MVar e('e', 0, nullptr);
    const long piPower = simplified.getPower(pi);
    const long ePower = simplified.getPower(e);
    // Only positive powers of pi and e are put back beside the coefficient: with both flags 0, 3
    // pi^2 x gives 3 pi^2.
    part.vars.emptyList();
    if (!skipPi && piPower > 0)
        part.vars.append(MVar(MVar::PI, piPower, nullptr));
    if (!skipE && ePower > 0)
        part.vars.append(MVar('e', ePower, nullptr));
    part.sizeValid = 0;
    return part;
}

MTerm MTerm::getRadicalPart() const
{
    return MTerm(1L);
}

int MTerm::size() const
{
    // Counts factors, leaving out a coefficient of 1: 3xy has 3, xy has 2. A bare 1 still counts
    // as 1.
    const int n = vars.count() + (coef == MNumber(1L, 0) ? 0 : 1);
    return std::max(n, 1);
}

bool MTerm::getMaxValue(double& out) const
{
    const MVar highest = vars.getMaxPower(0);
    const double power = highest.getPower() > 0 ? static_cast<double>(highest.getPower()) : 0.0;
    // The larger of the highest power and the coefficient's magnitude: 2x^5 gives 5, -7x^3 gives
    // 7.
    out = std::max(power, std::fabs(coef.asDecimal()));
    return true;
}

bool MTerm::asDecimal(double& out, char letter, double x) const
{
    // Simplifying the copy below simplifies every subscript, nested ones too: refuse without it where a
    // letter is sure to stay.
    if (!letter && vars.keepsALetter())
        return false;
    MVariableList simplified(vars);
    MVar e('e', 0, nullptr);
    MVar pi(MVar::PI, 0, nullptr);
    const long ePower = simplified.getPower(e);
    const long piPower = simplified.getPower(pi);
    const double a = ePower != 0 ? std::exp(static_cast<double>(ePower)) : 1.0;
    const double b = piPower != 0 ? std::pow(3.141592653589793, static_cast<double>(piPower)) : 1.0;
    // An imaginary term has no real decimal value; out is not written on any refusal.
    if (isImaginary())
        return false;
    double d = 1.0;
    if (letter) {
        // The count passes over e and pi, which already have values; two other variables cannot
        // both be replaced by x.
        if (simplified.count(1, 1) > 1)
            return false;
        MVar v(letter, 0, nullptr);
        const long power = simplified.getPower(v);
        if (power != 0)
            d = std::pow(x, static_cast<double>(power));
    } else if (simplified.count(1, 1) > 0) {
        return false;
    }
    // For 2 pi x at x = 3 this is 3.14159 * (1 * 2) * 3, about 18.85.
    out = b * (a * coef.asDecimal()) * d;
    return true;
}

bool MTerm::containsExpressionType(int type) const
{
    return vars.containsExpressionType(type);
}

unsigned MTerm::getSignature() const
{
    // The variables' signature, rotated, becomes the exponent for the coefficient's signature, so
    // both parts shape the result.
    const unsigned exponent = static_cast<unsigned>(rightRotate(static_cast<int>(vars.getSignature()), 5));
    return powMod(static_cast<int>(coef.getSignature()), exponent, 4294967291u);
}

CArchive& operator<<(CArchive& ar, MTerm& t)
{
    // Reading must take the three parts in this same order. The cached size is not written.
    ar << t.coef << t.vars << static_cast<unsigned>(t.status);
    return ar;
}

CArchive& operator>>(CArchive& ar, MTerm& t)
{
    unsigned status = 0;
    ar >> t.coef >> t.vars >> status;
    t.status = static_cast<int>(status);
    // A box measured before belongs to the old value.
    t.sizeValid = 0;
    return ar;
}
