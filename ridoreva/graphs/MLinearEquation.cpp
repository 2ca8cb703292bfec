/*
 * Stores a line Ax + By = C as three whole coefficients, builds it from numbers, expressions,
 * points or a slope, and turns it into equations, intercepts and random exercises. Constructors
 * given expressions go through the three-expression standardize, which clears fractions, fills the
 * members and ends in the plain standardize; the lattice helpers pass whole numbers straight to
 * the coefficient constructor. The getters build fresh expressions from the coefficients, with an
 * invalid slope standing for a vertical line. The random builders cap their redraws and then
 * settle for a fixed or last-made result, so their loops end.
 */
#include "ridoreva/graphs/MLinearEquation.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLinearEquation, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned linearEquationRecordVersion = 1;
// Random draws that keep failing mean the arguments leave (almost) no choice; a fixed answer follows.
constexpr int maxRedraws = 1000;
constexpr int maxVariantAttempts = 1000;
constexpr int maxSystemAttempts = 500;

// Negation that wraps instead of overflowing: only LONG_MIN, which no drawn line holds, maps to itself.
long negated(long v)
{
    return static_cast<long>(0ul - static_cast<unsigned long>(v));
}

// Taking the expression by value gives simplifyExpression a copy to change in place; the caller's
// expression stays as it was.
MExpression simplified(MExpression e, int mode = SIQUOTIENTOFSUMS)
{
    e.simplifyExpression(mode, nullptr, 0);
    return e;
}

MExpression number(long v)
{
    return MExpression(v);
}

bool isRationalConstant(const MExpression& e)
{
    MExpression copy(e);
    return copy.isValid() && copy.isNumeric() && copy.isRational(0);
}

MOrderedPair latticePoint(int x, int y)
{
    return MOrderedPair(number(x), number(y));
}

// The line through two lattice points as the point constructor makes it, without the expression engine:
// random systems draw many.
MLinearEquation latticeLine(long x1, long y1, long x2, long y2)
{
    if (x1 == x2)
        return MLinearEquation(1, 0, x1, 1);
    // Handled apart because standardize only turns the sign of A: (0, 4) and (3, 4) would give -3y
    // = -12 and stay at -y = -4, where this gives y = 4.
    if (y1 == y2)
        return MLinearEquation(0, 1, y1, 1);
    const long a = y2 - y1;
    const long b = x1 - x2;
    // Putting the first point into ax + by gives C: (1, 2) and (3, 6) make a = 4, b = -2, C = 4 -
    // 4 = 0, reduced to 2x - y = 0.
    return MLinearEquation(a, b, a * x1 + b * y1, 1);
}

// The parallel through the point; a horizontal line keeps B = 1 as the slope constructor gives it.
MLinearEquation parallelThrough(const MLinearEquation& line, long x, long y)
{
    // A and B carry the direction, so only C is new: the parallel to 2x + y = 3 through (1, 4) has
    // C = 2 + 4 = 6.
    return MLinearEquation(line.m_a, line.m_b, line.m_a * x + line.m_b * y, 1);
}

// A whole number from -range to range that differs from avoid; a neighbour of avoid when the draws fail.
int drawOther(int range, int avoid)
{
    for (int draw = 0; draw < maxRedraws; ++draw) {
        const int r = getRandom(-range, range);
        if (r != avoid)
            return r;
    }
    // Stays within the range as long as range is at least 1: for avoid = range the step goes down,
    // otherwise up.
    return avoid < range ? avoid + 1 : avoid - 1;
}

} // namespace

MLinearEquation::MLinearEquation() = default;

MLinearEquation::MLinearEquation(long a, long b, long c, int standardizeNow)
    : m_a(a)
    , m_b(b)
    , m_c(c)
{
    // MLinearInequality passes 0 here and calls standardize itself, because a constructor cannot
    // report that the signs were turned.
    if (standardizeNow)
        standardize();
}

MLinearEquation::MLinearEquation(const MExpression& a, const MExpression& b, const MExpression& c)
{
    standardize(a, b, c);
}

MLinearEquation::MLinearEquation(const MExpression& lhs)
{
    MExpression a;
    MExpression b;
    MExpression k;
    // The constant term is on the left side of lhs = 0, so it changes sign on its way to C: 2x +
    // 3y - 6 gives A = 2, B = 3, C = 6.
    if (lhs.getSumOfTerms(MExpression("x"), a) && lhs.getSumOfTerms(MExpression("y"), b) &&
        lhs.getSumOfTerms(number(1), k))
        standardize(a, b, -k);
}

MLinearEquation::MLinearEquation(const MExpression& slope, const MExpression& yIntercept)
{
    // y = mx + b is stored as -mx + y = b. Slope 2/3 with intercept 1 becomes -2x + 3y = 3 once
    // the fraction is cleared, then 2x - 3y = -3. An undefined slope ignores the intercept.
    const MExpression m = simplified(slope);
    if (m.isValid())
        standardize(-m, number(1), yIntercept);
    else
        standardize(number(1), number(0), number(0));
}

MLinearEquation::MLinearEquation(const MOrderedPair& point, const MExpression& slope)
{
    // C is y0 - m x0, the value of -mx + y at the point: slope 2 through (1, 5) gives -2x + y = 3,
    // stored as 2x - y = -3.
    const MExpression m = simplified(slope);
    if (m.isValid())
        standardize(-m, number(1), point.m_y - m * point.m_x);
    else
        standardize(number(1), number(0), point.m_x);
}

MLinearEquation::MLinearEquation(const MOrderedPair& p1, const MOrderedPair& p2)
{
    // Equal x coordinates divide by zero, and the invalid quotient selects the vertical line
    // below.
    const MExpression m = simplified((p2.m_y - p1.m_y) / (p2.m_x - p1.m_x));
    if (m.isValid())
        standardize(-m, number(1), p1.m_y - m * p1.m_x);
    else
        standardize(number(1), number(0), p1.m_x);
}

MLinearEquation::MLinearEquation(const MLinearEquation& other)
    : CObject()
    , m_a(other.m_a)
    , m_b(other.m_b)
    , m_c(other.m_c)
{
}

MLinearEquation& MLinearEquation::operator=(const MLinearEquation& other)
{
    m_a = other.m_a;
    m_b = other.m_b;
    m_c = other.m_c;
    return *this;
}

MLinearEquation::~MLinearEquation() = default;

// Gives the coefficients the form operator== compares: -2x + 4y = 6 becomes x - 2y = -3 and true
// is returned. Only the sign change is reported, because dividing by a positive factor leaves the
// relation of an inequality alone.
bool MLinearEquation::standardize()
{
    // The factor keeps its sign where it is a lone coefficient, so -4x = 0 and -6y = 0 stay undivided.
    long factor = 0;
    if (m_a != 0) {
        // Zeros are kept out of GCF in each branch, so 2x + 4y = 0 still finds its factor 2.
        if (m_b != 0 && m_c != 0)
            factor = GCF(m_a, GCF(m_b, m_c));
        else if (m_b != 0)
            factor = GCF(m_a, m_b);
        else if (m_c != 0)
            factor = GCF(m_a, m_c);
        else
            factor = m_a;
    } else {
        factor = m_c != 0 ? GCF(m_b, m_c) : m_b;
    }
    if (factor >= 2) {
        m_a /= factor;
        m_b /= factor;
        m_c /= factor;
    }
    // With A = 0 the sign of B stays as it is: -y = 5 is not turned into y = -5 here, but in
    // lowestTerms.
    if (m_a >= 0)
        return false;
    m_a = negated(m_a);
    m_b = negated(m_b);
    m_c = negated(m_c);
    return true;
}

void MLinearEquation::standardize(const MExpression& a, const MExpression& b, const MExpression& c)
{
    // Returning early leaves the members untouched; in the constructors they still hold their zero
    // defaults.
    if (!isRationalConstant(a) || !isRationalConstant(b) || !isRationalConstant(c))
        return;
    MExpression parts[3] = {simplified(a), simplified(b), simplified(c)};
    MExpression multiplier = number(1);
    // The denominators are multiplied together without looking for the least common one. For 1/2,
    // 1/4 and 3 the multiplier is 8, giving 4, 2 and 24; the closing standardize divides out the
    // spare 2 and leaves 2x + y = 12.
    for (MExpression& part : parts) {
        MExpression denominator;
        if (part.getType() == ETQUOTIENT && part.getDenominator(denominator))
            multiplier = multiplier * denominator;
    }
    multiplier = simplified(multiplier);
    long values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // A whole number beyond 64 bits leaves the default line.
        if (!simplified(parts[i] * multiplier).isInteger(values[i]))
            return;
    }
    // The members are set only after all three conversions have succeeded, so a failure cannot
    // leave a mix of old and new coefficients.
    m_a = values[0];
    m_b = values[1];
    m_c = values[2];
    standardize();
}

void MLinearEquation::setDefaultValues()
{
    m_a = m_b = m_c = 0;
}

bool MLinearEquation::operator==(const MLinearEquation& other) const
{
    if (m_a != other.m_a)
        return false;
    // A is known to be equal here, so m_a == 0 covers both lines. The comparison is by stored
    // coefficients: an unstandardised 2x = 4 differs from x = 2, which isSameLine treats as equal.
    return (m_b == other.m_b && m_c == other.m_c) || (m_a == 0 && m_b == 0 && other.m_b == 0);
}

MLinearEquation MLinearEquation::lowestTerms() const
{
    // GCF answers 1 beside a zero, so the zeros are left out of the factor.
    long factor = 0;
    for (long const value : {m_a, m_b, m_c}) {
        if (value != 0)
            factor = factor == 0 ? (value < 0 ? negated(value) : value) : GCF(factor, value);
    }
    // Passing 0 keeps the constructor from reducing or turning signs by its own rule. For -2y = 10
    // the factor is 2, the division gives -y = 5 and the turn below y = -5; three zeros leave
    // factor 0 and come back unchanged.
    MLinearEquation reduced(m_a, m_b, m_c, 0);
    if (factor >= 2) {
        reduced.m_a /= factor;
        reduced.m_b /= factor;
        reduced.m_c /= factor;
    }
    long const lead = reduced.m_a != 0 ? reduced.m_a : reduced.m_b;
    if (lead < 0) {
        reduced.m_a = negated(reduced.m_a);
        reduced.m_b = negated(reduced.m_b);
        reduced.m_c = negated(reduced.m_c);
    }
    return reduced;
}

// Constants count here even without an x or y term: 0 = 0 and 0 = 5 are equal for operator== but
// not for this method.
bool MLinearEquation::isSameLine(const MLinearEquation& other) const
{
    MLinearEquation const a = lowestTerms();
    MLinearEquation const b = other.lowestTerms();
    return a.m_a == b.m_a && a.m_b == b.m_b && a.m_c == b.m_c;
}

void MLinearEquation::getConstants(int& a, int& b, int& c) const
{
    // The members are long, so callers need coefficients that fit an int.
    a = int(m_a);
    b = int(m_b);
    c = int(m_c);
}

MExpression MLinearEquation::getSlope() const
{
    // B = 0 puts a zero in the denominator; callers test the result with isValid to recognise a
    // vertical line.
    return simplified(number(negated(m_a)) / number(m_b));
}

MExpression MLinearEquation::getXIntercept() const
{
    return simplified(number(m_c) / number(m_a));
}

MExpression MLinearEquation::getYIntercept() const
{
    return simplified(number(m_c) / number(m_b));
}

int MLinearEquation::getAngle() const
{
    // Tested first because the arctangent below divides by B. 0x + 0y = 0 also ends here and
    // answers 90.
    if (m_b == 0)
        return 90;
    if (m_a == 0)
        return 0;
    // The arctangent comes in radians. For 2x - y = 0 the slope is 2 and the angle 63.43, cut to
    // 63; slope -2 gives -63. Cutting towards zero keeps 90 for vertical lines alone.
    const double degrees = std::atan(-double(m_a) / double(m_b)) * 180.0 / M_PI;
    return int(std::trunc(degrees));
}

MEquation MLinearEquation::getStandardForm() const
{
    const MExpression left = simplified(number(m_a) * MExpression("x") + number(m_b) * MExpression("y"));
    return MEquation(left, number(m_c));
}

MEquation MLinearEquation::getSlopeInterceptForm(MExpression* variable) const
{
    const MExpression x = variable ? *variable : MExpression("x");
    const MExpression m = getSlope();
    // This must come before the y-intercept, which divides by the same zero B.
    if (!m.isValid())
        return MEquation(x, getXIntercept());
    const MExpression b = getYIntercept();
    if (m.isValue(0))
        return MEquation(MExpression("y"), b);
    if (b.isValue(0))
        return MEquation(MExpression("y"), m * x);
    return MEquation(MExpression("y"), m * x + b);
}

MEquation MLinearEquation::getPointSlopeForm(const MOrderedPair& point) const
{
    const MExpression m = getSlope();
    const MExpression run = simplified(MExpression("x") - point.m_x, SISUMOFQUOTIENTS);
    // A vertical line has no rise to write, so it becomes 0 = x - x0.
    if (!m.isValid())
        return MEquation(number(0), run);
    const MExpression rise = simplified(MExpression("y") - point.m_y, SISUMOFQUOTIENTS);
    if (m.isValue(0))
        return MEquation(rise, number(0));
    return MEquation(rise, m.isValue(1) ? run : m * run);
}

MEquation MLinearEquation::getScrambledForm() const
{
    // The terms are those of Ax + By - C = 0. Since their sum is zero, negating, dividing or
    // multiplying all three by one non-zero number keeps the line the same.
    MExpression terms[3] = {number(m_a) * MExpression("x"), number(m_b) * MExpression("y"), number(negated(m_c))};
    if (meetsChance(40)) {
        for (MExpression& t : terms)
            t = -t;
    }
    long divisor = 0;
    // Dividing by one coefficient turns that term's number into 1; the others may become
    // fractions. The zero tests keep a missing term from being the divisor.
    if (meetsChance(7) && m_a != 0)
        divisor = m_a;
    else if (meetsChance(7) && m_b != 0)
        divisor = m_b;
    else if (meetsChance(7) && m_c != 0)
        divisor = m_c;
    if (divisor != 0) {
        for (MExpression& t : terms)
            t = t / number(divisor);
    }
    if (meetsChance(20)) {
        const long factor = getRandom(2, 3);
        for (MExpression& t : terms)
            t = t * number(factor);
    }
    for (int i = 0; i < 3; ++i) {
        terms[i] = simplified(terms[i]);
        if (i < 2)
            terms[i].makeFractionsIntoCoefficients(0);
    }
    // Picking the first term from three and then perhaps exchanging the other two makes all six
    // orders possible.
    const int first = getRandom(0, 2);
    if (first != 0)
        std::swap(terms[0], terms[first]);
    if (getRandom(1, 2) == 2)
        std::swap(terms[1], terms[2]);
    MExpression left = number(0);
    MExpression right = number(0);
    // A term that goes to the right side changes sign, which keeps the equation equivalent: 2x, 3y
    // and -6 with only 2x on the left give 2x = -3y + 6. A side that gets no term stays 0.
    for (const MExpression& t : terms) {
        if (meetsChance(50))
            left = left + t;
        else
            right = right + (-t);
    }
    left = simplified(left, SISUMOFQUOTIENTS);
    right = simplified(right, SISUMOFQUOTIENTS);
    left.makeFractionsIntoCoefficients(0);
    right.makeFractionsIntoCoefficients(0);
    return MEquation(left, right);
}

MLinearEquation MLinearEquation::getVariant(int mode) const
{
    const bool axisLine = m_a == 0 || m_b == 0;
    // Flags of the common-mistake mode stay set from one attempt to the next.
    bool swapXY = false;
    bool randomX = false;
    bool negY = false;
    bool negC = false;
    bool swapXC = false;
    for (int attempt = 0; attempt < maxVariantAttempts; ++attempt) {
        bool negX = false;
        bool swapYC = false;
        bool multipleC = false;
        // Mode 0 draws the eight changes independently and repeats until at least one is set, so
        // several can combine.
        if (mode == 0) {
            bool any = false;
            for (int draw = 0; !any && draw < maxRedraws; ++draw) {
                swapXY = meetsChance(20);
                negX = meetsChance(50);
                negY = meetsChance(50);
                negC = meetsChance(50);
                swapXC = meetsChance(10);
                swapYC = meetsChance(10);
                multipleC = meetsChance(30);
                randomX = meetsChance(30);
                any = swapXY || negX || negY || negC || swapXC || swapYC || multipleC || randomX;
            }
        } else {
            // One of the three common mistakes, or none.
            const auto drawMistake = [&]() {
                if (meetsChance(30))
                    randomX = true;
                else if (meetsChance(47))
                    negY = negC = true;
                else if (meetsChance(80))
                    swapXC = negC = true;
            };
            // Exchanging the coefficients is offered only for axis-parallel lines, where it
            // mistakes x = 3 for y = 3.
            if (axisLine && meetsChance(50))
                swapXY = true;
            // On a later attempt the flags kept from before stop the loop below at once, so this
            // call is what can add a further mistake.
            drawMistake();
            for (int draw = 0; !(swapXY || randomX || negY || negC || swapXC) && draw < maxRedraws; ++draw) {
                swapXY = axisLine && meetsChance(50);
                drawMistake();
            }
            // Exchanging x and the constant comes with both signs changed.
            negX = swapXC;
        }
        // The order matters: signs first, then replaced values, then the exchanges. With swapXC
        // alone in the common-mistake mode, 2x + 3y = 6 goes through -2, 3, -6 to -6x + 3y = -2,
        // which is A and -C exchanged in Ax + By - C = 0, and is returned as 6x - 3y = 2.
        long x = negX ? negated(m_a) : m_a;
        long y = negY ? negated(m_b) : m_b;
        long c = negC ? negated(m_c) : m_c;
        // A multiple of the y coefficient makes C/B whole, so the y-intercept is an integer from
        // -5 to 5 unless a later exchange moves the values.
        if (multipleC)
            c = y * getRandom(-5, 5);
        if (randomX)
            x = getRandom(-5, 5, 1);
        if (swapXY)
            std::swap(x, y);
        if (swapXC)
            std::swap(x, c);
        if (swapYC)
            std::swap(y, c);
        // Without an x or a y term there is no line to show: y = 0 with swapYC would become 0 = 1,
        // so another attempt is made.
        if (x != 0 || y != 0)
            return MLinearEquation(x, y, c, 1);
    }
    // The mirror in the y-axis, or x = C for a line without an x term.
    return MLinearEquation(m_a != 0 ? negated(m_a) : 1, m_b, m_c, 1);
}

void MLinearEquation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << linearEquationRecordVersion << m_a << m_b << m_c;
        return;
    }
    unsigned version = 0;
    ar >> version;
    // The version is checked before any coefficient is read, because a newer record may be laid
    // out differently.
    if (version > linearEquationRecordVersion)
        throwLoadingFutureVersionException();
    ar >> m_a >> m_b >> m_c;
}

void swap(MLinearEquation& a, MLinearEquation& b)
{
    std::swap(a.m_a, b.m_a);
    std::swap(a.m_b, b.m_b);
    std::swap(a.m_c, b.m_c);
}

int angleBetween(const MLinearEquation& a, const MLinearEquation& b)
{
    // Of the two angles at the crossing the smaller one counts: 80 and -60 differ by 140, which
    // gives 40. Both inputs are whole degrees already, so the result can be about a degree off the
    // exact angle.
    const int d = std::abs(a.getAngle() - b.getAngle());
    return d <= 90 ? d : 180 - d;
}

MLinearEquation createRandomLine(MOrderedPair& p1, MOrderedPair& p2, int axisChance, int yIntercept, int range)
{
    range = std::max(range, 1);
    const bool axis = meetsChance(axisChance);
    int x1 = 0;
    int y1 = getRandom(-range, range);
    // Without yIntercept the first draw serves as x1 and y1 is drawn anew; with it, x1 stays 0.
    if (!yIntercept) {
        x1 = y1;
        y1 = getRandom(-range, range);
    }
    int x2 = x1;
    int y2 = y1;
    if (axis) {
        if (meetsChance(50)) {
            // With yIntercept x1 is still 0, and a vertical line through it could only be the
            // y-axis itself, so a new first point is drawn.
            if (yIntercept) {
                x1 = getRandom(-range, range);
                y1 = getRandom(-range, range);
            }
            x2 = x1;
            y2 = drawOther(range, y1);
        } else {
            x2 = drawOther(range, x1);
            y2 = y1;
        }
    } else {
        int draw = 0;
        // The second point starts as a copy of the first, so at least one draw is made. Both
        // coordinates must differ, or the line would be parallel to an axis.
        for (; draw < maxRedraws && (x2 == x1 || y2 == y1); ++draw) {
            x2 = getRandom(-range, range);
            y2 = getRandom(-range, range);
        }
        if (x2 == x1 || y2 == y1) {
            x2 = x1 < range ? x1 + 1 : x1 - 1;
            y2 = y1 < range ? y1 + 1 : y1 - 1;
        }
    }
    p1 = latticePoint(x1, y1);
    p2 = latticePoint(x2, y2);
    return latticeLine(x1, y1, x2, y2);
}

MLinearEquation createRandomLine(int axisChance, int yIntercept, int range)
{
    MOrderedPair p1;
    MOrderedPair p2;
    return createRandomLine(p1, p2, axisChance, yIntercept, range);
}

MExpression getRandSlope(int specialChance)
{
    if (!meetsChance(specialChance))
        return simplified(number(getRandom(-5, 5, 1)) / number(getRandom(-5, 5, 1)));
    // 1/0 is an invalid expression on purpose: the slope constructors read it as a vertical line.
    if (meetsChance(50))
        return simplified(number(1) / number(0));
    return number(0);
}

void createSystemOfEquations(MLinearEquation& line1, MLinearEquation& line2, int& kind, MOrderedPair& solution,
                             int noSolutionChance, int sameLineChance, int axisChance, int yIntercept, int range,
                             int leastAngle)
{
    // Draws run from 1 - range to range - 1 without zero. With yIntercept both points lie on the
    // y-axis and need heights that differ from each other and from sy; range 2 offers only -1 and
    // 1, range 3 offers four values.
    range = std::max(range, yIntercept ? 3 : 2);
    leastAngle = std::clamp(leastAngle, 0, 90);
    const auto draw = [range]() { return getRandom(1 - range, range - 1, 1); };
    // With yIntercept the solution must be off the y-axis, otherwise both lines through it would
    // be that axis.
    const int sx = yIntercept ? draw() : getRandom(1 - range, range - 1);
    const int sy = draw();
    solution = latticePoint(sx, sy);
    // Both kinds are decided once, before the attempts, so retries do not shift the chances. When
    // both come up, no solution wins.
    const bool noSolution = meetsChance(noSolutionChance);
    const bool sameLine = meetsChance(sameLineChance);
    // Until an attempt succeeds: two lines that meet at the solution.
    line1 = latticeLine(sx, sy, sx, sy + 1);
    line2 = latticeLine(sx, sy, sx + 1, sy);
    kind = systemOneSolution;

    for (int attempt = 0; attempt < maxSystemAttempts; ++attempt) {
        int px = 0;
        int py = 0;
        int qx = 0;
        int qy = 0;
        const auto drawPoints = [&]() {
            for (int redraw = 0; redraw < maxRedraws; ++redraw) {
                if (yIntercept) {
                    px = qx = 0;
                    py = draw();
                    qy = draw();
                } else {
                    px = draw();
                    py = draw();
                    qx = draw();
                    qy = draw();
                }
                // P and Q must be distinct, and neither may be level with the solution, so
                // horizontal lines come only from the axis step below.
                if ((px != qx || py != qy) && py != sy && qy != sy)
                    return true;
            }
            return false;
        };
        if (!drawPoints())
            continue;
        const bool axis = meetsChance(axisChance);

        if (noSolution) {
            line1 = latticeLine(px, py, sx, sy);
            kind = systemNoSolution;
            // A Q on line 1 would make the parallel the same line; the last attempt shifts it instead.
            if (line1.m_a * qx + line1.m_b * qy != line1.m_c) {
                line2 = parallelThrough(line1, qx, qy);
                return;
            }
            // Same A and B with C one higher is a parallel that cannot coincide; 0 keeps the
            // coefficients as they are.
            line2 = MLinearEquation(line1.m_a, line1.m_b, line1.m_c + 1, 0);
            continue;
        }
        if (sameLine) {
            line1 = latticeLine(px, py, sx, sy);
            line2 = line1;
            kind = systemSameLine;
            return;
        }
        if (axis) {
            int& movedX = meetsChance(50) ? px : qx;
            // Comparing addresses picks the y that belongs to the same point as movedX. That point
            // then lies directly above the solution or directly to its right, which makes its line
            // vertical or horizontal.
            int& movedY = &movedX == &px ? py : qy;
            const bool vertical = meetsChance(50);
            movedX = vertical ? sx : sx + 1;
            movedY = vertical ? sy + 1 : sy;
        }
        line1 = latticeLine(px, py, sx, sy);
        line2 = latticeLine(qx, qy, sx, sy);
        // P, Q and the solution in a row give one line, never a system with one solution.
        kind = line1 == line2 ? systemSameLine : systemOneSolution;
        // After the last attempt the lines and kind of that attempt stay in place, even if the
        // angle is below leastAngle.
        if (kind == systemOneSolution && angleBetween(line1, line2) >= leastAngle)
            return;
    }
}
