/*
 * Keeps an axis-aligned ellipse in two forms: the coefficients inherited from the base, and a
 * cache, m_axes, of the centre, the semi-axes and their squares. Built from coefficients, it fills
 * the cache on demand; built from a centre and semi-axes, it fills the cache first and derives the
 * coefficients. Here a belongs to x and b to y, whichever is longer, and the major-axis queries
 * choose between them by comparing the squares. Cached values hold as long as the coefficients
 * stay the same, so whatever replaces those must also reset the cache. Drawing turns the exact
 * values into doubles and hands them to the base helpers.
 */
#include "ridoreva/graphs/MEllipse.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MEquation.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MSorts.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MEllipse, MConicSection, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned ellipseRecordVersion = 1;

MExpression ellipseSimplified(const MExpression& e)
{
    return simplifiedIn(e, SIQUOTIENTOFSUMS);
}

// With a fallback of 0, an expression that has no numeric value compares as zero instead of
// stopping the caller.
double ellipseValueOr(const MExpression& e, double fallback)
{
    double v = 0;
    return e.asDecimal(v, 0, 0) ? v : fallback;
}

// (letter + shift)^2 as built, or letter^2 for no shift; divided by the denominator unless it is 1.
MExpression ellipseStandardPart(const char* letter, const MExpression& shift, const MExpression& denominator)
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

MEllipse::MEllipse() = default;

MEllipse::MEllipse(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                   const MExpression& f)
    : MConicSection(a, d, c, e, f)
{
}

MEllipse::MEllipse(const MOrderedPair& centre, MExpression a, MExpression b)
{
    // The cache of a new object is still empty, so no reset is asked for. The result is not
    // reported here; isValid gives it afterwards.
    createEllipse(centre, a, b, 0);
}

MEllipse::~MEllipse() = default;

void MEllipse::Serialize(CArchive& ar)
{
    // Cleared before reading, so a failed read leaves no stale cache either.
    if (!ar.IsStoring())
        resetOptimizations();
    // The cache is not part of the record; after loading, the getters work it out again from the
    // coefficients.
    serializeWithVersion(ar, ellipseRecordVersion);
}

void MEllipse::resetOptimizations()
{
    m_axes.reset();
}

// Pass a nonzero reset when the object already described another ellipse; with 0, a cached focal
// distance from before stays in use.
int MEllipse::createEllipse(const MOrderedPair& centre, const MExpression& a, const MExpression& b, int reset)
{
    if (reset)
        resetOptimizations();
    const int valid = createEllipse2(centre, a * a, b * b, 0);
    // A negative semi-axis gives the same ellipse; its cache is then computed as the positive root.
    m_axes.a = ellipseSimplified(a);
    m_axes.b = ellipseSimplified(b);
    // For a = -3 the flag stays false while the square is 9, so getA later takes the root and
    // returns 3.
    m_axes.aKnown = ellipseValueOr(m_axes.a, 0) > 0;
    m_axes.bKnown = ellipseValueOr(m_axes.b, 0) > 0;
    if (!valid)
        m_axes.forgetGivenValues(true, false);
    return valid;
}

// Multiplying (x-h)^2/a^2 + (y-k)^2/b^2 = 1 by a^2 b^2 gives A = b^2, C = a^2, D = -2hb^2, E =
// -2ka^2 and F = b^2 h^2 + a^2 k^2 - a^2 b^2. Centre (1, 2) with squares 9 and 4 gives 4x^2 - 8x +
// 9y^2 - 36y + 4 = 0.
int MEllipse::createEllipse2(const MOrderedPair& centre, const MExpression& aSquared,
                             const MExpression& bSquared, int reset)
{
    if (reset)
        resetOptimizations();
    m_axes.aSquared = ellipseSimplified(aSquared);
    m_axes.bSquared = ellipseSimplified(bSquared);
    const MExpression h = ellipseSimplified(centre.m_x);
    const MExpression k = ellipseSimplified(centre.m_y);
    m_axes.center = MOrderedPair(h, k);
    m_axes.aSquaredKnown = 1;
    m_axes.bSquaredKnown = 1;
    m_axes.centerKnown = 1;
    const MExpression minusTwo(-2);
    m_a = m_axes.bSquared;
    m_d = (minusTwo * h) * m_axes.bSquared;
    m_c = m_axes.aSquared;
    m_e = (minusTwo * m_axes.aSquared) * k;
    m_f = (m_axes.bSquared * h) * h - m_axes.aSquared * m_axes.bSquared + (k * k) * m_axes.aSquared;
    // Reducing scales the coefficients but not the cached squares. Both still agree, because a
    // common factor cancels in the formulas of getASquared and getBSquared.
    simplify();
    const int valid = isValid();
    if (!valid)
        m_axes.forgetGivenValues(false, true);
    return valid;
}

int MEllipse::isValid()
{
    // Zero is excluded first because getASquared divides by both coefficients.
    if (m_a == g_ExpNum_0 || m_c == g_ExpNum_0)
        return 0;
    double a = 0;
    double c = 0;
    if (!m_a.asDecimal(a, 0, 0) || !m_c.asDecimal(c, 0, 0) || !haveSameSign(a, c))
        return 0;
    double aSquared = 0;
    // Testing one square is enough: b^2 equals a^2 times A/C, and that ratio is positive once the
    // signs agree.
    return getASquared().asDecimal(aSquared, 0, 0) && aSquared > 0;
}

// D^2 C + A E^2 - 4ACF, the numerator of both squared semi-axes.
MExpression MEllipse::squaredAxisNumerator() const
{
    return m_d * m_d * m_c + m_a * m_e * m_e - MExpression(4) * m_a * m_c * m_f;
}

// This is the result of completing both squares. For 4x^2 - 8x + 9y^2 - 36y + 4 = 0 the numerator
// is 5184; divided by 4*16*9 = 576 it gives 9, and in getBSquared, divided by 4*4*81 = 1296, it
// gives 4. Neither getter checks validity, so A and C must be nonzero.
MExpression MEllipse::getASquared()
{
    if (!m_axes.aSquaredKnown) {
        m_axes.aSquared = ellipseSimplified(squaredAxisNumerator() / (MExpression(4) * m_a * m_a * m_c));
        m_axes.aSquaredKnown = 1;
    }
    return m_axes.aSquared;
}

MExpression MEllipse::getBSquared()
{
    if (!m_axes.bSquaredKnown) {
        m_axes.bSquared = ellipseSimplified(squaredAxisNumerator() / (MExpression(4) * m_a * m_c * m_c));
        m_axes.bSquaredKnown = 1;
    }
    return m_axes.bSquared;
}

MExpression MEllipse::getA()
{
    if (!m_axes.aKnown) {
        m_axes.a = ellipseSimplified(sqrt(getASquared()));
        m_axes.aKnown = 1;
    }
    return m_axes.a;
}

MExpression MEllipse::getB()
{
    if (!m_axes.bKnown) {
        m_axes.b = ellipseSimplified(sqrt(getBSquared()));
        m_axes.bKnown = 1;
    }
    return m_axes.b;
}

bool MEllipse::majorAxisIsHorizontal()
{
    // Equal squares count as vertical, so a circular shape gets a definite answer too.
    return ellipseValueOr(getASquared(), 0) > ellipseValueOr(getBSquared(), 0);
}

MExpression MEllipse::getC()
{
    if (!m_axes.cKnown) {
        // The smaller square is taken from the larger to keep the root real: 9 and 4 give the
        // square root of 5.
        const MExpression difference =
            majorAxisIsHorizontal() ? getASquared() - getBSquared() : getBSquared() - getASquared();
        m_axes.c = ellipseSimplified(sqrt(difference));
        m_axes.cKnown = 1;
    }
    return m_axes.c;
}

MOrderedPair MEllipse::getCenter()
{
    if (m_axes.centerKnown)
        return m_axes.center;
    // An invalid ellipse yields a default pair and caches nothing, so the centre is computed
    // properly once the coefficients are valid.
    if (!isValid())
        return MOrderedPair();
    const MExpression two(2);
    m_axes.center =
        MOrderedPair(ellipseSimplified(-m_d / (two * m_a)), ellipseSimplified(-m_e / (two * m_c)));
    m_axes.centerKnown = 1;
    return m_axes.center;
}

CString MEllipse::getOrientationOfMajorAxis()
{
    if (!isValid())
        return "Invalid Ellipse";
    return majorAxisIsHorizontal() ? "horizontal" : "vertical";
}

CString MEllipse::getOrientationOfMinorAxis()
{
    if (!isValid())
        return "Invalid Ellipse";
    return majorAxisIsHorizontal() ? "vertical" : "horizontal";
}

MExpression MEllipse::getLengthOfMajorAxis()
{
    if (!isValid())
        return MExpression(0);
    return ellipseSimplified(MExpression(2) * (majorAxisIsHorizontal() ? getA() : getB()));
}

MExpression MEllipse::getLengthOfMinorAxis()
{
    if (!isValid())
        return MExpression(0);
    return ellipseSimplified(MExpression(2) * (majorAxisIsHorizontal() ? getB() : getA()));
}

// Vertices lie along the major axis: centre (1, 2) with a = 3 and b = 2 gives (-2, 2) and (4, 2).
// An invalid ellipse leaves both arguments untouched, as in getCovertices and getFoci.
void MEllipse::getVertices(MOrderedPair& v1, MOrderedPair& v2)
{
    if (!isValid())
        return;
    const bool horizontal = majorAxisIsHorizontal();
    pairAroundPoint(getCenter(), horizontal, horizontal ? getA() : getB(), v1, v2);
}

void MEllipse::getCovertices(MOrderedPair& v1, MOrderedPair& v2)
{
    if (!isValid())
        return;
    const bool horizontal = majorAxisIsHorizontal();
    // The direction is flipped to the minor axis, so the same ellipse gives (1, 0) and (1, 4).
    pairAroundPoint(getCenter(), !horizontal, horizontal ? getB() : getA(), v1, v2);
}

void MEllipse::getFoci(MOrderedPair& f1, MOrderedPair& f2)
{
    if (!isValid())
        return;
    pairAroundPoint(getCenter(), majorAxisIsHorizontal(), getC(), f1, f2);
}

MExpression MEllipse::getLengthOfLatusRectum()
{
    if (!isValid())
        return MExpression(-1);
    const bool horizontal = majorAxisIsHorizontal();
    return conicLatusRectum(horizontal ? getA() : getB(), horizontal ? getBSquared() : getASquared());
}

MExpression MEllipse::getEccentricity()
{
    if (!isValid())
        return MExpression(-1);
    return conicEccentricity(getC(), majorAxisIsHorizontal() ? getA() : getB());
}

MEquation MEllipse::getStandardForm()
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair centre = getCenter();
    // The centre is negated because the helper adds its shift: centre (1, 2) gives (x - 1)^2/9 +
    // (y - 2)^2/4.
    const MExpression left = ellipseStandardPart("x", ellipseSimplified(-centre.m_x), getASquared()) +
                             ellipseStandardPart("y", ellipseSimplified(-centre.m_y), getBSquared());
    return MEquation(left, MExpression(1));
}

MEquation MEllipse::getTypicalEquation()
{
    return getStandardForm();
}

MExpression MEllipse::getWidth()
{
    return ellipseSimplified(MExpression(2) * getA());
}

MExpression MEllipse::getHeight()
{
    return ellipseSimplified(MExpression(2) * getB());
}

// Unlike getA, this follows the major axis: with a = 2 along x and b = 3 along y, getA gives 2 and
// this gives 3.
MExpression MEllipse::getAConstant()
{
    return majorAxisIsHorizontal() ? getA() : getB();
}

MExpression MEllipse::getBConstant()
{
    return majorAxisIsHorizontal() ? getB() : getA();
}

MExpression MEllipse::getCConstantSquared()
{
    const MExpression c = getC();
    return ellipseSimplified(c * c);
}

bool MEllipse::numericBox(double& h, double& k, double& a, double& b)
{
    if (!isValid())
        return false;
    const MOrderedPair centre = getCenter();
    // The conversions stop at the first failure, so on false some outputs may already be set and
    // must not be used.
    return centre.m_x.asDecimal(h, 0, 0) && centre.m_y.asDecimal(k, 0, 0) && getA().asDecimal(a, 0, 0) &&
           getB().asDecimal(b, 0, 0);
}

int MEllipse::willFitOnGraph(int n)
{
    double h = 0;
    double k = 0;
    double a = 0;
    double b = 0;
    return numericBox(h, k, a, b) && boxFitsWindow(h, k, a, b, n);
}

MRidorevaGraph* MEllipse::drawOnGraph(double size)
{
    double h = 0;
    double k = 0;
    double a = 0;
    double b = 0;
    if (!numericBox(h, k, a, b))
        return nullptr;
    return drawAroundBox(h, k, a, b, size);
}

MShape* MEllipse::drawOnGraph(MRidorevaGraph* graph)
{
    double h = 0;
    double k = 0;
    double a = 0;
    double b = 0;
    if (!graph || !numericBox(h, k, a, b))
        return nullptr;
    return addEllipseCurve(graph, h, k, a, b);
}

void MEllipse::addCenterToGraph(MRidorevaGraph* graph, int, unsigned int colour)
{
    if (graph && isValid())
        addDot(graph, getCenter(), colour);
}

// Validity is checked before the getter runs, since on an invalid ellipse the getter would leave
// both pairs at their defaults. The dots are added independently: a point without a numeric value
// is skipped while the other still appears.
void MEllipse::addPairToGraph(MRidorevaGraph* graph, PairGetter getter, unsigned int colour)
{
    if (!graph || !isValid())
        return;
    MOrderedPair p1;
    MOrderedPair p2;
    (this->*getter)(p1, p2);
    addDot(graph, p1, colour);
    addDot(graph, p2, colour);
}

void MEllipse::addVerticesToGraph(MRidorevaGraph* graph, int, unsigned int colour)
{
    addPairToGraph(graph, &MEllipse::getVertices, colour);
}

void MEllipse::addCoverticesToGraph(MRidorevaGraph* graph, int, unsigned int colour)
{
    addPairToGraph(graph, &MEllipse::getCovertices, colour);
}

void MEllipse::addFociToGraph(MRidorevaGraph* graph, int, unsigned int colour)
{
    addPairToGraph(graph, &MEllipse::getFoci, colour);
}
