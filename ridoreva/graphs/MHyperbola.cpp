/*
 * Models a hyperbola as a x^2 + d x + c y^2 + e y + f = 0 and derives its centre, axes, foci,
 * asymptotes and standard form from those coefficients. It is built either from the coefficients
 * or from a centre and axis lengths, which are expanded into coefficients. Derived values are
 * computed on first request and kept in m_axes, so a change to the coefficients must be followed
 * by resetOptimizations. Throughout, a belongs to x and b to y, even when the curve opens up and
 * down; the methods pick the transverse one through opensLeftRight.
 */
#include "ridoreva/graphs/MHyperbola.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MEquation.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MSorts.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MHyperbola, MConicSection, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned hyperbolaRecordVersion = 1;

MExpression hyperbolaSimplified(const MExpression& e, int mode = SIQUOTIENTOFSUMS)
{
    return simplifiedIn(e, mode);
}

double hyperbolaValueOr(const MExpression& e, double fallback)
{
    // The fallback covers expressions without a decimal value, such as one that still contains a
    // letter.
    double v = 0;
    return e.asDecimal(v, 0, 0) ? v : fallback;
}

// (letter + shift)^2, or letter^2 without a shift; divided by the denominator unless it is 1.
MExpression hyperbolaStandardPart(const char* letter, const MExpression& shift,
                                  const MExpression& denominator)
{
    MExpression part =
        shift == g_ExpNum_0
            ? MExpression(ETPOWER, new MExpression(letter), new MExpression(2))
            : MExpression(ETPOWER, new MExpression(MExpression(letter) + shift), new MExpression(2));
    if (denominator == g_ExpNum_1)
        return part;
    return part / denominator;
}

} // namespace

MHyperbola::MHyperbola() = default;

MHyperbola::MHyperbola(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                       const MExpression& f)
    : MConicSection(a, d, c, e, f)
{
    // Done only for given coefficients; createHyperbola2 already writes them with the signs wanted
    // here.
    normaliseSigns();
}

MHyperbola::MHyperbola(const MOrderedPair& centre, MExpression a, MExpression b, int leftRight)
{
    // A constructor cannot return the validity result, so callers find out through isValid. No
    // reset is needed on a new object.
    createHyperbola(centre, a, b, leftRight, 0);
}

MHyperbola::~MHyperbola() = default;

void MHyperbola::Serialize(CArchive& ar)
{
    // Cleared before reading, so a failed read leaves no stale cache either.
    if (!ar.IsStoring())
        resetOptimizations();
    serializeWithVersion(ar, hyperbolaRecordVersion);
}

void MHyperbola::resetOptimizations()
{
    m_axes.reset();
}

void MHyperbola::normaliseSigns()
{
    if (!isValid())
        return;
    const double c = hyperbolaValueOr(m_c, 0);
    const bool leftRight = opensLeftRight();
    // Makes the square of the variable along the opening direction positive. For -4x^2 + 9y^2 + 36
    // = 0 the curve opens left/right and c is 9, so it becomes 4x^2 - 9y^2 - 36 = 0. Negating all
    // five coefficients leaves the curve unchanged.
    if ((leftRight && c > 0) || (!leftRight && c < 0)) {
        for (MExpression* coefficient : {&m_a, &m_d, &m_c, &m_e, &m_f})
            *coefficient = -*coefficient;
        simplify();
        resetOptimizations();
    }
}

int MHyperbola::createHyperbola(const MOrderedPair& centre, MExpression a, MExpression b, int leftRight,
                                int reset)
{
    // With reset 0 earlier cached values, such as c, stay in place. That suits a new object or one
    // the caller has just reset.
    if (reset)
        resetOptimizations();
    // Keeps the given lengths, so getA and getB can return them without taking a root of the
    // squares.
    m_axes.a = hyperbolaSimplified(a);
    m_axes.b = hyperbolaSimplified(b);
    m_axes.center = MOrderedPair(hyperbolaSimplified(centre.m_x), hyperbolaSimplified(centre.m_y));
    m_axes.aKnown = 1;
    m_axes.bKnown = 1;
    m_axes.centerKnown = 1;
    // The final 0 matters: a reset inside createHyperbola2 would discard the a and b just stored.
    const int valid = createHyperbola2(centre, a * a, b * b, leftRight, 0);
    if (!valid)
        m_axes.forgetGivenValues(true, false);
    return valid;
}

int MHyperbola::createHyperbola2(const MOrderedPair& centre, MExpression aSquared, MExpression bSquared,
                                 int leftRight, int reset)
{
    if (reset)
        resetOptimizations();
    const MExpression h = hyperbolaSimplified(centre.m_x);
    const MExpression k = hyperbolaSimplified(centre.m_y);
    m_axes.aSquared = hyperbolaSimplified(aSquared);
    m_axes.bSquared = hyperbolaSimplified(bSquared);
    m_axes.center = MOrderedPair(h, k);
    m_axes.aSquaredKnown = 1;
    m_axes.bSquaredKnown = 1;
    m_axes.centerKnown = 1;
    const MExpression two(2);
    // Expands b^2 (x - h)^2 - a^2 (y - k)^2 = a^2 b^2, or its counterpart with the two squares'
    // signs swapped. For a^2 = 9, b^2 = 4 and centre (1, 0), opening left/right, the coefficients
    // are 4, -8, -9, 0 and 4 - 36 = -32.
    if (leftRight) {
        m_a = bSquared;
        m_d = (-two * h) * bSquared;
        m_c = -aSquared;
        m_e = (two * aSquared) * k;
        m_f = (bSquared * h) * h - aSquared * bSquared - (k * k) * aSquared;
    } else {
        m_a = -bSquared;
        m_d = (two * h) * bSquared;
        m_c = aSquared;
        m_e = (-two * aSquared) * k;
        m_f = ((-bSquared) * h) * h - aSquared * bSquared + (k * k) * aSquared;
    }
    simplify();
    const int valid = isValid();
    if (!valid)
        m_axes.forgetGivenValues(false, true);
    return valid;
}

MExpression MHyperbola::axisNumerator() const
{
    // Comes from completing both squares. Divided by 4a^2c it gives a^2 with a sign, and divided
    // by 4ac^2 it gives b^2 with the opposite sign.
    return m_d * m_d * m_c + m_a * m_e * m_e - MExpression(4) * m_a * m_c * m_f;
}

int MHyperbola::isValid()
{
    if (m_a == g_ExpNum_0 || m_c == g_ExpNum_0)
        return 0;
    double a = 0;
    double c = 0;
    // The squares need opposite signs, otherwise the equation is no hyperbola. Coefficients
    // without a decimal value also count as invalid, since their signs cannot be compared.
    if (!m_a.asDecimal(a, 0, 0) || !m_c.asDecimal(c, 0, 0) || haveSameSign(a, c))
        return 0;
    double value = 0;
    // A zero here means the curve degenerates into two crossing lines, as x^2 - y^2 = 0 does. A
    // known a^2 can stand in for the numerator because, with a and c nonzero, both vanish
    // together.
    const MExpression tested = m_axes.aSquaredKnown ? m_axes.aSquared : axisNumerator();
    if (!tested.asDecimal(value, 0, 0))
        return 0;
    return !areEqual(value, 0, 4);
}

int MHyperbola::opensLeftRight()
{
    if (!isValid())
        return 0;
    const MExpression four(4);
    double v = 0;
    // The sign decides the direction: 4x^2 - 9y^2 - 36 = 0 gives -5184 / -576 = 9, which is
    // positive, so it opens left/right.
    return (axisNumerator() / (((four * m_a) * m_a) * m_c)).asDecimal(v, 0, 0) && v > 0;
}

int MHyperbola::opensUpDown()
{
    // An invalid hyperbola also yields 1, because opensLeftRight then returns 0. Test isValid
    // first where that matters.
    return 1 - opensLeftRight();
}

CString MHyperbola::getDirectionOfOpening()
{
    if (!isValid())
        return "Error 6691";
    return opensLeftRight() ? "left/right" : "up/down";
}

CString MHyperbola::getOrientationOfTransverseAxis()
{
    if (!isValid())
        return "Error 6692";
    return opensLeftRight() ? "horizontal" : "vertical";
}

CString MHyperbola::getOrientationOfConjugateAxis()
{
    if (!isValid())
        return "Error 6693";
    return opensLeftRight() ? "vertical" : "horizontal";
}

MExpression MHyperbola::getASquared()
{
    if (!m_axes.aSquaredKnown) {
        const MExpression four(4);
        // The quotient is negative for a curve opening up and down, so it is negated to keep a^2
        // positive.
        MExpression value = axisNumerator() / (((four * m_a) * m_a) * m_c);
        if (!opensLeftRight())
            value = -value;
        m_axes.aSquared = hyperbolaSimplified(value);
        m_axes.aSquaredKnown = 1;
    }
    return m_axes.aSquared;
}

MExpression MHyperbola::getBSquared()
{
    if (!m_axes.bSquaredKnown) {
        const MExpression four(4);
        // Here the sign is the other way round: 4x^2 - 9y^2 - 36 = 0 gives -5184 / 1296 = -4,
        // negated to b^2 = 4.
        MExpression value = axisNumerator() / (((four * m_a) * m_c) * m_c);
        if (opensLeftRight())
            value = -value;
        m_axes.bSquared = hyperbolaSimplified(value);
        m_axes.bSquaredKnown = 1;
    }
    return m_axes.bSquared;
}

MExpression MHyperbola::getA()
{
    if (!m_axes.aKnown) {
        m_axes.a = hyperbolaSimplified(root(MExpression(2), getASquared()));
        m_axes.aKnown = 1;
    }
    return m_axes.a;
}

MExpression MHyperbola::getB()
{
    if (!m_axes.bKnown) {
        m_axes.b = hyperbolaSimplified(root(MExpression(2), getBSquared()));
        m_axes.bKnown = 1;
    }
    return m_axes.b;
}

MExpression MHyperbola::getC()
{
    if (!m_axes.cKnown) {
        // For a hyperbola c^2 is the sum of the squares, in either orientation: a^2 = 9 and b^2 =
        // 16 give c = 5.
        m_axes.c = hyperbolaSimplified(root(MExpression(2), getASquared() + getBSquared()));
        m_axes.cKnown = 1;
    }
    return m_axes.c;
}

MOrderedPair MHyperbola::getCenter()
{
    if (m_axes.centerKnown)
        return m_axes.center;
    // Validity guarantees nonzero a and c for the divisions below. The default pair returned for
    // an invalid curve is not cached.
    if (!isValid())
        return MOrderedPair();
    const MExpression two(2);
    // The centre is where both completed squares vanish: 4x^2 - 8x gives h = 8 / 8 = 1.
    m_axes.center =
        MOrderedPair(hyperbolaSimplified((-m_d) / (two * m_a)), hyperbolaSimplified((-m_e) / (two * m_c)));
    m_axes.centerKnown = 1;
    return m_axes.center;
}

void MHyperbola::getVertices(MOrderedPair& v1, MOrderedPair& v2)
{
    // Leaves both arguments as the caller passed them when the curve is invalid; getFoci and
    // getEndpointsOfConjugateAxis do the same.
    if (!isValid())
        return;
    const bool leftRight = opensLeftRight();
    pairAroundPoint(getCenter(), leftRight, leftRight ? getA() : getB(), v1, v2);
}

void MHyperbola::getEndpointsOfConjugateAxis(MOrderedPair& p1, MOrderedPair& p2)
{
    if (!isValid())
        return;
    const bool leftRight = opensLeftRight();
    // The conjugate axis is perpendicular to the opening direction, so both the direction and the
    // chosen length are the reverse of those in getVertices.
    pairAroundPoint(getCenter(), !leftRight, leftRight ? getB() : getA(), p1, p2);
    // All four coordinates simplified, the centre's too.
    p1 = MOrderedPair(hyperbolaSimplified(p1.m_x), hyperbolaSimplified(p1.m_y));
    p2 = MOrderedPair(hyperbolaSimplified(p2.m_x), hyperbolaSimplified(p2.m_y));
}

void MHyperbola::getFoci(MOrderedPair& f1, MOrderedPair& f2)
{
    if (!isValid())
        return;
    pairAroundPoint(getCenter(), opensLeftRight(), getC(), f1, f2);
}

MExpression MHyperbola::getLengthOfTransverseAxis()
{
    if (!isValid())
        return MExpression(0);
    return hyperbolaSimplified(MExpression(2) * (opensLeftRight() ? getA() : getB()));
}

MExpression MHyperbola::getLengthOfConjugateAxis()
{
    if (!isValid())
        return MExpression(0);
    return hyperbolaSimplified(MExpression(2) * (opensLeftRight() ? getB() : getA()));
}

MExpression MHyperbola::getDifferenceInDistanceToTheFoci()
{
    // The distances from a point of the curve to the two foci differ by exactly the transverse
    // axis.
    return getLengthOfTransverseAxis();
}

MExpression MHyperbola::getLengthOfLatusRectum()
{
    if (!isValid())
        return MExpression(-1);
    const bool leftRight = opensLeftRight();
    // Passes the transverse half-length and the square of the other one. An invalid curve gives -1
    // here and in getEccentricity, not the 0 of the axis lengths.
    return conicLatusRectum(leftRight ? getA() : getB(), leftRight ? getBSquared() : getASquared());
}

MExpression MHyperbola::getEccentricity()
{
    if (!isValid())
        return MExpression(-1);
    return conicEccentricity(getC(), opensLeftRight() ? getA() : getB());
}

MExpression MHyperbola::getWidthOfCentralRectangle()
{
    // No orientation test is needed, since a is the horizontal half-length in both cases.
    return hyperbolaSimplified(MExpression(2) * getA(), SIMINIMIZE);
}

MExpression MHyperbola::getHeightOfCentralRectangle()
{
    return hyperbolaSimplified(MExpression(2) * getB(), SIMINIMIZE);
}

MExpression MHyperbola::getPerimeterOfCentralRectangle()
{
    return hyperbolaSimplified(MExpression(4) * (getA() + getB()));
}

void MHyperbola::getAsymptotes(MEquation& first, MEquation& second)
{
    if (!isValid())
        return;
    // The slope is b / a for both orientations, because b is vertical and a horizontal. With a =
    // 3, b = 2 and centre (1, 0) the lines are y = 2/3 (x - 1) and y = -2/3 (x - 1).
    const MExpression m = getB() / getA();
    const MOrderedPair centre = getCenter();
    const MExpression x("x");
    auto written = [&](const MExpression& slope) {
        MExpression right = slope * (x - centre.m_x) + centre.m_y;
        right.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
        right.orderByDegree();
        right.makeFractionsIntoCoefficients(0);
        return MEquation(MExpression("y"), right);
    };
    first = written(m);
    second = written(-m);
}

MEquation MHyperbola::getStandardForm()
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair centre = getCenter();
    // The shift is the negated centre, since the helper writes letter + shift. a^2 stays under x
    // and b^2 under y; the orientation only changes which part is subtracted.
    const MExpression xPart = hyperbolaStandardPart("x", hyperbolaSimplified(-centre.m_x), getASquared());
    const MExpression yPart = hyperbolaStandardPart("y", hyperbolaSimplified(-centre.m_y), getBSquared());
    return MEquation(opensLeftRight() ? xPart - yPart : yPart - xPart, MExpression(1));
}

MEquation MHyperbola::getTypicalEquation()
{
    return getStandardForm();
}

void MHyperbola::getSignature(int& s1, int& s2, int& s3)
{
    const MOrderedPair centre = getCenter();
    // For a^2 = 9, b^2 = 4 and centre (1, 0), opening left/right, the results are 90040, 1000 and
    // 1. Different curves can share a signature: a^2 = 1 with b^2 = 1004 gives the same s1 as a^2
    // = 2 with b^2 = 4.
    s1 = roundToInt(10000 * hyperbolaValueOr(getASquared(), 0) + 10 * hyperbolaValueOr(getBSquared(), 0));
    s2 = roundToInt(1000 * hyperbolaValueOr(centre.m_x, 0) + 10 * hyperbolaValueOr(centre.m_y, 0));
    s3 = opensLeftRight();
}
