// Symbolic derivatives in place, with the typical wrong answers that derivative questions offer as
// choices. Results are built from copies with the operators and minimal builders and left unsimplified.

#include "math/engine/MExpression.h"

#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MVariableList.h"

#include <memory>

namespace {

// Both bounds are included.
bool inRange(int mode, int low, int high)
{
    return mode >= low && mode <= high;
}

MExpression randomInteger(int low, int high, int nonZero)
{
    return MExpression(static_cast<long>(getRandom(low, high, nonZero)));
}

// The derivative of a copy of e.
MExpression derivativeOf(const MExpression& e, char letter, int mode)
{
    // The return code is dropped, so an unsupported part comes back as a destroyed tree inside the
    // result. The letter is already resolved here: realDifferentiate replaces 0 before it calls a
    // rule, otherwise each part could pick a variable of its own.
    MExpression copy(e);
    copy.realDifferentiate(letter, mode);
    return copy;
}

bool isZero(const MExpression& e)
{
    return e == g_ExpNum_0;
}

bool isOne(const MExpression& e)
{
    return e == g_ExpNum_1;
}

bool isE(const MExpression& e)
{
    return e == g_ExpVar_e;
}

MExpression squared(const MExpression& e)
{
    // The overloaded ^ keeps its low C++ precedence, below + and *, so a power inside a larger
    // formula needs its own parentheses.
    return e ^ MExpression(2L);
}

// The node becomes result (built from copies), keeping its own trigonometric unit so that the functions of
// the derivative are read in the unit of the function differentiated.
void become(MExpression& node, MExpression& result)
{
    // Read before the node is overwritten.
    const int units = node.trigUnits;
    result.setTrigUnits(units);
    node.becomeExpression(&result);
    node.markRewritten();
}

// Whether a part of a logarithm varies: it holds any variable at all (e and pi not counted).
bool hasVariables(const MExpression& e)
{
    return e.countVars(1, 1) > 0;
}

MExpression absoluteValue(const MExpression& e)
{
    return MExpression(ETABS, new MExpression(e));
}

} // namespace

int MExpression::differentiate(char letter, int mode, int)
{
    return realDifferentiate(letter, mode);
}

// Dispatches on the node type; the rules call back into it for their parts. Mode 0 gives the true
// derivative, other modes select wrong answers: 101-199 act in quotients, 201-299 in products,
// 301-399 mainly in powers, roots, logarithms and trigonometric functions. Returns 0 when the
// letter is unusable (node unchanged) or the type unsupported (node destroyed). A 1 says only that
// a rule was called, not that the result is legal.
int MExpression::realDifferentiate(char letter, int mode)
{
    if (letter == 0) {
        MVariableList list;
        helpCountVarsFast(list);
        int count = 0;
        // The array returned by getVarsEx is owned here and released on every path.
        std::unique_ptr<MVar[]> vars(list.getVarsEx(count, 1, 1, 0));
        // Detection needs exactly one variable, so a plain constant such as 5 with letter 0
        // returns 0 instead of becoming 0.
        if (!vars || count != 1)
            return 0;
        letter = vars[0].getLetter();
    }
    // These letters stand for constants, so nothing can be differentiated by them.
    if (letter == 'e' || letter == 'i')
        return 0;
    switch (type) {
    case ETSUM:
        diffAddition(letter, mode);
        return 1;
    case ETPRODUCT:
        diffMultiplication(letter, mode);
        return 1;
    case ETQUOTIENT:
        diffDivision(letter, mode);
        return 1;
    case ETPOWER:
        diffExponent(letter, mode);
        return 1;
    case ETTERM:
        diffTerm(letter, mode);
        return 1;
    case ETROOT:
        diffRoot(letter, mode);
        return 1;
    case ETLOG:
        diffLog(letter, mode);
        return 1;
    case ETLEIBNIZ:
        diffLeibniz(letter);
        return 1;
    default:
        break;
    }
    if (isTrigFunction() || isInverseTrigFunction()) {
        diffTrigFunction(letter, mode);
        return 1;
    }
    destroyTree();
    return 0;
}

// Differentiates each addend in place with the same mode, so a wrong answer mode reaches every
// addend that knows it.
void MExpression::diffAddition(char letter, int mode)
{
    if (type != ETSUM)
        return;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->realDifferentiate(letter, mode);
    }
    markRewritten();
    // Repeats until no zero addend is reported: x^2 + 3x + 5 becomes 2x + 3 + 0 and then 2x + 3.
    while (checkForZeroChild()) {
    }
    // A sum must not stay behind with a single addend: x + 5 ends as the constant 1, not as a sum.
    if (children.count() == 1)
        becomeChild(0);
}

void MExpression::diffTerm(char letter, int mode)
{
    if (type != ETTERM)
        return;
    term.differentiate(letter, mode);
    markRewritten();
}

// Applies the rule for two factors, u being the first and v the product of the rest. Longer
// products recurse through the derivative of v: for x sin(x) ln(x), u = x and v = sin(x) ln(x),
// which is split again. A missing factor leaves the node unchanged.
void MExpression::diffMultiplication(char letter, int mode)
{
    if (type != ETPRODUCT || children.count() == 0)
        return;
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i])
            return;
    }
    MExpression u(*children[0]);
    MExpression v;
    if (children.count() == 1) {
        v = MExpression(1L);
    } else if (children.count() == 2) {
        v = *children[1];
    } else {
        // The copy is still a product once its first factor is removed, because at least two
        // remain.
        v = *this;
        v.children.deleteAt(0);
        v.markRewritten();
    }
    MExpression du;
    MExpression dv;
    // These modes put the mistake inside the factors. A factor without the letter is set to 0
    // directly, since a wrong answer rule could give it a nonzero derivative.
    if (inRange(mode, 301, 399)) {
        du = u.countVarAppearances(letter) == 0 ? g_ExpNum_0 : derivativeOf(u, letter, mode);
        dv = v.countVarAppearances(letter) == 0 ? g_ExpNum_0 : derivativeOf(v, letter, mode);
    } else {
        // The 201-299 mistakes concern this product alone, so its factors are differentiated
        // correctly; only 601-699 is handed down.
        const int passed = inRange(mode, 601, 699) ? mode : 0;
        du = derivativeOf(u, letter, passed);
        dv = derivativeOf(v, letter, passed);
    }
    MExpression result;
    // With u = x^2 and v = sin(x), mode 202 keeps only x^2 cos(x), 203 gives 2x + cos(x), and 204
    // keeps only 2x sin(x).
    switch (mode) {
    case 201:
        result = minimalAdd(minimalMultiply(du, dv), minimalMultiply(du, dv));
        break;
    case 202:
        result = minimalMultiply(u, dv);
        break;
    case 203:
        result = minimalAdd(du, dv);
        break;
    case 204:
        result = minimalMultiply(du, v);
        break;
    case 205:
        result = MExpression(5L);
        break;
    case 206:
        result = MExpression(6L);
        break;
    default:
        // Modes 301-306 take the else branch: the product rule itself is right there, and the
        // mistake is already in du or dv.
        if (inRange(mode, 207, 299) || inRange(mode, 307, 399))
            result = randomInteger(-10, 10, 0);
        else
            result = minimalAdd(minimalMultiply(u, dv), minimalMultiply(v, du));
        break;
    }
    become(*this, result);
}

// The result depends on which parts contain the letter. A quotient with a missing part is left
// unchanged.
void MExpression::diffDivision(char letter, int mode)
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[0] || !children[1])
        return;
    const MExpression n(*children[0]);
    const MExpression d(*children[1]);
    const bool numeratorVaries = n.hasVarUnsimplified(letter);
    const bool denominatorVaries = d.hasVarUnsimplified(letter);
    MExpression result;
    // Neither part varies, so the derivative is 0, unless a wrong answer is wanted or the
    // denominator is 0, in which case the node is destroyed rather than given a derivative.
    if (!numeratorVaries && !denominatorVaries) {
        if (inRange(mode, 101, 199) || inRange(mode, 301, 399)) {
            result = randomInteger(-10, 10, 0);
        } else if (isZero(d)) {
            destroyTree();
            return;
        } else {
            result = MExpression(0L);
        }
        become(*this, result);
        return;
    }
    // On success the helper has rewritten this node, so n and d no longer describe it. The
    // dispatch starts again because the node may now have another type.
    if (denominatorVaries && helpDiffDivisionByMovingVarToNumerator(letter)) {
        realDifferentiate(letter, mode);
        return;
    }
    const bool generalBranch = numeratorVaries && denominatorVaries;
    const int onePartMode = inRange(mode, 301, 399) || inRange(mode, 601, 699) ? mode : 0;
    // When both parts vary, only modes 601-699 reach them; when one varies, 301-399 does too. Mode
    // 302 thus changes the derivative of the sine in sin(x)/5 but not in sin(x)/x.
    const int passed = generalBranch ? (inRange(mode, 601, 699) ? mode : 0) : onePartMode;
    const MExpression dn = numeratorVaries ? derivativeOf(n, letter, passed) : MExpression(0L);
    const MExpression dd = denominatorVaries ? derivativeOf(d, letter, passed) : MExpression(0L);
    // The numerator of the quotient rule, d n' - n d'. Modes 101 to 103 keep it and go wrong in
    // the denominator: n^2, none at all, or d instead of d^2.
    const MExpression difference = minimalSubtract(minimalMultiply(d, dn), minimalMultiply(n, dd));
    switch (mode) {
    case 101:
        result = minimalDivide(difference, squared(n));
        break;
    case 102:
        result = difference;
        break;
    case 103:
        result = minimalDivide(difference, d);
        break;
    case 104:
        // With a constant numerator dn is 0, so the order is turned round and dd appears without a
        // minus sign.
        result =
            minimalDivide(numeratorVaries ? minimalSubtract(dn, dd) : minimalSubtract(dd, dn), squared(d));
        break;
    default:
        if (inRange(mode, 105, 199) || inRange(mode, 307, 399) || inRange(mode, 606, 699)) {
            // The result is not simplified afterwards, so the branches below leave out factors of
            // 1 and signs that would otherwise be printed. n = 3 and d = x + 1 have dd = 1 and
            // give (-3)/(x + 1)^2 rather than ((-3) * 1)/(x + 1)^2.
            result = randomInteger(-10, 10, 0);
        } else if (!denominatorVaries) {
            result = dn / d;
        } else if (!numeratorVaries) {
            if (isOne(n))
                result = (-dd) / squared(d);
            else if (n == g_ExpNum_Neg_1)
                result = dd / squared(d);
            else if (isOne(dd))
                result = (-n) / squared(d);
            else
                result = ((-n) * dd) / squared(d);
        } else if (isOne(dn)) {
            result = (d - n * dd) / squared(d);
        } else if (isOne(dd)) {
            result = (d * dn - n) / squared(d);
        } else if (dd == g_ExpNum_Neg_1) {
            result = (d * dn + n) / squared(d);
        } else {
            result = (d * dn - n * dd) / squared(d);
        }
        break;
    }
    become(*this, result);
}

// Chooses between the power rule (constant exponent), the exponential rule (constant base) and the
// general rule for a base and exponent that both vary. b, e and power are copies, so they stay
// valid until become replaces the node.
void MExpression::diffExponent(char letter, int mode)
{
    if (type != ETPOWER || children.count() != 2 || !children[0] || !children[1])
        return;
    const MExpression b(*children[0]);
    const MExpression e(*children[1]);
    // A part without the letter has derivative 0, however its derivative would print.
    const MExpression db = b.hasVarUnsimplified(letter)
                               ? derivativeOf(b, letter, inRange(mode, 601, 699) ? mode : 0)
                               : g_ExpNum_0;
    const MExpression de = e.hasVarUnsimplified(letter) ? derivativeOf(e, letter, 0) : g_ExpNum_0;
    // The lowered exponent is simplified at once, so that x^3 leads to 3x^2 and not to 3x^(3 - 1).
    MExpression s = e + MExpression(-1L);
    s.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    // Decided by the derivative of the exponent, not by the presence of the letter: an exponent
    // whose derivative comes out as 0 also takes the power rule.
    const bool constantExponent = isZero(de);
    const bool baseIsE = isE(b);
    const MExpression power = b ^ e;
    MExpression result;
    // Tested first, so these modes give a number whatever the exponent is.
    if (inRange(mode, 307, 399)) {
        result = randomInteger(-10, 10, 0);
    } else if (constantExponent) {
        // For sin(x)^3 the true result is 3 sin(x)^2 cos(x). Mode 301 keeps the exponent 3, 302
        // multiplies by the base instead of its power, 303 drops the factor 3, 304 uses 2 in its
        // place, 305 forgets the chain factor cos(x), and 306 returns cos(x) alone.
        switch (mode) {
        case 301:
            result = minimalMultiply(minimalMultiply(e, power), db);
            break;
        case 302:
            result = minimalMultiply(minimalMultiply(e, db), b);
            break;
        case 303:
            result = minimalMultiply(minimalExponent(b, s), db);
            break;
        case 304:
            result = minimalMultiply(minimalMultiply(s, minimalExponent(b, s)), db);
            break;
        case 305:
            result = minimalMultiply(e, minimalExponent(b, s));
            break;
        case 306:
            result = db;
            break;
        default:
            result = minimalMultiply(minimalMultiply(e, minimalExponent(b, s)), db);
            break;
        }
    } else {
        const MExpression lnB = ln(b);
        // B^E ln(B) E' (without ln(B) when B is e): the true derivative for a constant base.
        const MExpression constantBaseRule = baseIsE ? power * de : power * lnB * de;
        // For 2^(3x), whose derivative is 2^(3x) ln(2) * 3, mode 301 forgets the factor 3 and 302
        // returns only that factor. Modes 303 and 304 lower the exponent as the power rule would;
        // 304 also multiplies by the exponent instead of its derivative.
        switch (mode) {
        case 301:
            result = baseIsE ? power : power * lnB;
            break;
        case 302:
            result = de;
            break;
        case 303:
            result = baseIsE ? (g_ExpVar_e ^ s) * de : (b ^ (s * lnB)) * de;
            break;
        case 304:
            result = baseIsE ? (g_ExpVar_e ^ s) * e : (b ^ (s * lnB)) * e;
            break;
        case 305:
        case 306:
            result = constantBaseRule;
            break;
        default:
            // The general case is logarithmic differentiation, b^e (e' ln(b) + e b'/b). For x^x it
            // gives x^x (ln(x) + x/x), with the unit factors left out because db is 1. A base e
            // has db = 0 and never gets that far.
            if (isZero(db))
                result = constantBaseRule;
            else if (isOne(db))
                result = power * (de * lnB + e / b);
            else
                result = power * (de * lnB + (e * db) / b);
            break;
        }
    }
    become(*this, result);
}

// Rewrites the root as a power and leaves the work to diffExponent. Child 0 is the index, child 1
// the radicand.
void MExpression::diffRoot(char letter, int mode)
{
    if (type != ETROOT || children.count() != 2 || !children[0] || !children[1])
        return;
    const MExpression index(*children[0]);
    MExpression radicand(*children[1]);
    // A constant root is settled here for mode 0 and for 306-399; other modes go on to the power
    // rule like a varying root.
    if (!index.hasVarUnsimplified(letter) && !radicand.hasVarUnsimplified(letter)) {
        MExpression result;
        if (mode == 0)
            result = MExpression(0L);
        else if (inRange(mode, 306, 399))
            result = randomInteger(-10, 10, 0);
        if (mode == 0 || inRange(mode, 306, 399)) {
            become(*this, result);
            return;
        }
    }
    // q is the exponent already on the radicand, 1 if there is none. The cube root of x^2 has q =
    // 2 and index 3, so it becomes x^(2/3).
    MExpression q(1L);
    if (radicand.type == ETPOWER && radicand.children.count() == 2 && radicand.children[0] &&
        radicand.children[1]) {
        // The exponent is copied first, because becomeChild then reduces the radicand to its base.
        q = *radicand.children[1];
        radicand.becomeChild(0);
    } else if (radicand.type == ETTERM) {
        radicand.term.pickOffExponent(q);
    }
    MExpression exponent = q / index;
    exponent.cursorySimplify();
    MExpression power = radicand ^ exponent;
    power.cursorySimplify();
    become(*this, power);
    // Simplifying can turn the power into another type, for instance when the exponent reduces to
    // 1, so only a node that is still a power goes straight to diffExponent.
    if (type == ETPOWER)
        diffExponent(letter, mode);
    else
        realDifferentiate(letter, mode);
}

// Child 0 is the base, child 1 the argument. The formulas follow from log_b(a) = ln(a)/ln(b), so a
// varying base is handled as well.
void MExpression::diffLog(char letter, int mode)
{
    if (type != ETLOG || children.count() != 2 || !children[0] || !children[1])
        return;
    const MExpression b(*children[0]);
    const MExpression a(*children[1]);
    // Any variable counts here, not just the letter. ln(y) differentiated by x is therefore
    // treated as varying, and the 0 comes from da.
    const bool baseVaries = hasVariables(b);
    const bool argumentVaries = hasVariables(a);
    const MExpression db = baseVaries ? derivativeOf(b, letter, 0) : MExpression(0L);
    const MExpression da = argumentVaries ? derivativeOf(a, letter, 0) : MExpression(0L);
    MExpression result;
    // Wrong answers have formulas only for modes 301-304 with a constant base. Every other nonzero
    // mode gives a number, including modes meant for products or quotients.
    if (mode != 0 && !(argumentVaries && !baseVaries && inRange(mode, 301, 304))) {
        result = randomInteger(1, 10, 0);
    } else if (baseVaries == argumentVaries) {
        // The quotient rule applied to ln(a)/ln(b). It also serves when neither part varies; da
        // and db are then 0.
        result = ((da * ln(b)) / a - (db * ln(a)) / b) / squared(ln(b));
    } else if (baseVaries) {
        // Only the base varies: log_x(5) gives -ln(5)/(x ln(x)^2).
        result = ((-db) * ln(a)) / (b * squared(ln(b)));
    } else {
        const bool baseIsE = isE(b);
        // For log_2(3x) the true result is (1/(3x ln(2))) * 3. Mode 301 gives ln(2)/3, 302 gives
        // 3x, 303 gives ln(2)/(3x), and 304 gives just 3. With base e the factor ln(b) is left
        // out, as it would be 1.
        switch (mode) {
        case 301:
            result = baseIsE ? MExpression(1L) / da : ln(b) / da;
            break;
        case 302:
            result = a;
            break;
        case 303:
            result = baseIsE ? MExpression(1L) / a : ln(b) / a;
            break;
        case 304:
            result = da;
            break;
        default:
            result = baseIsE ? (MExpression(1L) / a) * da : (MExpression(1L) / (a * ln(b))) * da;
            break;
        }
    }
    become(*this, result);
}

namespace {

// The true derivative of a trigonometric or inverse trigonometric function of u, before the factor u'.
MExpression trigDerivative(int kind, const MExpression& u)
{
    const MExpression one(1L);
    const MExpression minusOne(-1L);
    const MExpression uSquared = squared(u);
    switch (kind) {
    case ETSIN:
        return cos(u);
    case ETCOS:
        return -sin(u);
    case ETTAN:
        return squared(sec(u));
    case ETCOT:
        return -squared(csc(u));
    case ETSEC:
        return sec(u) * tan(u);
    case ETCSC:
        return (-csc(u)) * cot(u);
    case ETASIN:
        return one / sqrt(one + (-uSquared));
    case ETACOS:
        return minusOne / sqrt(one + (-uSquared));
    case ETATAN:
        return one / (uSquared + one);
    case ETASEC:
        // The absolute value keeps the slope of arcsec positive on both branches: at u = -2 it is
        // 1/(2 sqrt(3)), not its negative. Arccsc uses the same form with the sign reversed.
        return one / (absoluteValue(u) * sqrt(uSquared + minusOne));
    case ETACSC:
        return minusOne / (absoluteValue(u) * sqrt(uSquared + minusOne));
    // Catches every remaining kind, so callers must pass only trigonometric or inverse
    // trigonometric kinds.
    default: // arccot
        return minusOne / (uSquared + one);
    }
}

// Wrong answers 301-305 in place of the true derivative, before the factor u'.
MExpression trigWrongDerivative(int kind, int mode, const MExpression& u)
{
    const MExpression one(1L);
    const MExpression uSquared = squared(u);
    const bool inverse = kind == ETASIN || kind == ETACOS || kind == ETATAN || kind == ETASEC ||
                         kind == ETACSC || kind == ETACOT;
    // The inverse tables have four entries, for modes 301 to 304. Mode 305 would index past their
    // end; diffTrigFunction answers it with a number before calling here.
    if (inverse) {
        // Arccos, arccsc and arccot have the negated derivative of their partner, so each pair
        // shares one table and differs by this sign.
        const MExpression sign = kind == ETACOS || kind == ETACSC || kind == ETACOT ? MExpression(-1L) : one;
        switch (kind) {
        case ETASIN:
        case ETACOS: {
            // The first entry differentiates sin or cos as if the function were not an inverse;
            // the others spoil the true formula by losing the root, a square or the 1.
            const MExpression table[] = {kind == ETASIN ? cos(u) : -sin(u), sign / (one + (-uSquared)),
                                         sign / sqrt(one + (-u)), sign / sqrt(uSquared)};
            return table[mode - 301];
        }
        case ETATAN:
        case ETACOT: {
            const MExpression table[] = {kind == ETATAN ? squared(sec(u)) : -squared(sin(u)),
                                         sign / sqrt(uSquared + one), sign / (u + one), sign / uSquared};
            return table[mode - 301];
        }
        default: {
            const MExpression abs = absoluteValue(u);
            const MExpression table[] = {kind == ETASEC ? asec(u) * cot(u) : -(acsc(u) * tan(u)),
                                         sign / (abs * (uSquared + MExpression(-1L))),
                                         sign / (abs * sqrt(u + MExpression(-1L))),
                                         sign / (abs * sqrt(uSquared))};
            return table[mode - 301];
        }
        }
    }
    switch (kind) {
    case ETSIN: {
        // Entries 303 and 304 are the same on purpose in this and the following tables: the caller
        // leaves out u' for 304. For sin(3x), mode 303 gives -cos(3x) * 3 and 304 gives -cos(3x).
        const MExpression table[] = {sec(u), tan(u), -cos(u), -cos(u), cot(u)};
        return table[mode - 301];
    }
    case ETCOS: {
        const MExpression table[] = {-csc(u), -cot(u), sin(u), sin(u), -sec(u)};
        return table[mode - 301];
    }
    case ETTAN: {
        const MExpression table[] = {squared(cos(u)), squared(sin(u)), -squared(sec(u)), -squared(sec(u)),
                                     squared(tan(u))};
        return table[mode - 301];
    }
    case ETCOT: {
        const MExpression table[] = {-squared(sin(u)), -squared(cos(u)), squared(csc(u)), squared(csc(u)),
                                     -squared(cot(u))};
        return table[mode - 301];
    }
    case ETSEC: {
        const MExpression table[] = {sec(u) * cot(u), sec(u) * sec(u), -(sec(u) * tan(u)), -(sec(u) * tan(u)),
                                     sec(u) * sin(u)};
        return table[mode - 301];
    }
    default: { // csc
        const MExpression table[] = {-(csc(u) * tan(u)), -(csc(u) * csc(u)), csc(u) * cot(u), csc(u) * cot(u),
                                     -(csc(u) * cos(u))};
        return table[mode - 301];
    }
    }
}

} // namespace

// Applies the chain rule: an outer derivative in u, true or wrong, times u'. Modes outside 301-399
// give the true derivative. A node without exactly one argument is left unchanged.
void MExpression::diffTrigFunction(char letter, int mode)
{
    if (!(isTrigFunction() || isInverseTrigFunction()) || children.count() != 1 || !children[0])
        return;
    const MExpression u(*children[0]);
    const bool inverse = isInverseTrigFunction();
    MExpression result;
    if (inRange(mode, 306, 399) || (inverse && mode == 305)) {
        result = randomInteger(-10, 10, 0);
    } else {
        // The argument is differentiated correctly even for a wrong answer, so the mistake stays
        // in the outer function.
        const MExpression du = derivativeOf(u, letter, 0);
        const MExpression outer =
            inRange(mode, 301, 305) ? trigWrongDerivative(type, mode, u) : trigDerivative(type, u);
        // The wrong answer 304 leaves out the chain factor u'.
        result = mode == 304 ? outer : outer * du;
    }
    become(*this, result);
}

// Differentiating d^n f/dx^n once more by the same variable only raises the order, child 0; f
// itself is not touched. If child 2 is not exactly the plain variable named by letter, the node
// stays as it is.
void MExpression::diffLeibniz(char letter)
{
    if (type != ETLEIBNIZ || children.count() < 3 || !children[0] || !children[2])
        return;
    if (!(*children[2] == MExpression(MTerm(letter, 1))))
        return;
    // The new order is built apart from the child it reads, which is replaced only afterwards.
    MExpression order = *children[0] + MExpression(1L);
    children[0]->becomeExpression(&order);
}

// Counts the terms that contain the letter, not its powers: a term 3x^2 counts once, and a product
// of x and sin(x) counts two. diffMultiplication only asks whether the count is 0.
int MExpression::countVarAppearances(char letter) const
{
    if (type == ETTERM)
        return term.hasVarUnsimplified(letter) ? 1 : 0;
    int count = 0;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            count += children[i]->countVarAppearances(letter);
    }
    return count;
}
