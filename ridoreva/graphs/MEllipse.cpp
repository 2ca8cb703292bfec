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

double ellipseValueOr(const MExpression& e, double fallback)
{
    double v = 0;
    return e.asDecimal(v, 0, 0) ? v : fallback;
}

// (letter + shift)^2 as built, or letter^2 for no shift; divided by the denominator unless it is 1.
MExpression ellipseStandardPart(const char* letter, const MExpression& shift, const MExpression& denominator)
{
    MExpression part = shift == g_ExpNum_0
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
    createEllipse(centre, a, b, 0);
}

MEllipse::MEllipse(const MEllipse& other)
    : MConicSection(other)
{
    *this = other;
}

MEllipse& MEllipse::operator=(const MEllipse& other)
{
    if (this == &other)
        return *this;
    MConicSection::operator=(other);
    m_aKnown = other.m_aKnown;
    m_aSquaredKnown = other.m_aSquaredKnown;
    m_bKnown = other.m_bKnown;
    m_bSquaredKnown = other.m_bSquaredKnown;
    m_cKnown = other.m_cKnown;
    m_centerKnown = other.m_centerKnown;
    if (m_aKnown)
        m_aValue = other.m_aValue;
    if (m_aSquaredKnown)
        m_aSquared = other.m_aSquared;
    if (m_bKnown)
        m_bValue = other.m_bValue;
    if (m_bSquaredKnown)
        m_bSquared = other.m_bSquared;
    if (m_cKnown)
        m_cValue = other.m_cValue;
    if (m_centerKnown)
        m_center = other.m_center;
    return *this;
}

MEllipse::~MEllipse() = default;

void MEllipse::Serialize(CArchive& ar)
{
    // Cleared before reading, so a failed read leaves no stale cache either.
    if (!ar.IsStoring())
        resetOptimizations();
    serializeWithVersion(ar, ellipseRecordVersion);
}

void MEllipse::resetOptimizations()
{
    m_aKnown = 0;
    m_aSquaredKnown = 0;
    m_bKnown = 0;
    m_bSquaredKnown = 0;
    m_cKnown = 0;
    m_centerKnown = 0;
}

void MEllipse::forgetGivenValues(bool axes, bool squares)
{
    if (axes) {
        m_aKnown = 0;
        m_bKnown = 0;
    }
    if (squares) {
        m_aSquaredKnown = 0;
        m_bSquaredKnown = 0;
    }
    m_centerKnown = 0;
}

int MEllipse::createEllipse(const MOrderedPair& centre, const MExpression& a, const MExpression& b, int reset)
{
    if (reset)
        resetOptimizations();
    const int valid = createEllipse2(centre, a * a, b * b, 0);
    // A negative semi-axis gives the same ellipse; its cache is then computed as the positive root.
    m_aValue = ellipseSimplified(a);
    m_bValue = ellipseSimplified(b);
    m_aKnown = ellipseValueOr(m_aValue, 0) > 0;
    m_bKnown = ellipseValueOr(m_bValue, 0) > 0;
    if (!valid)
        forgetGivenValues(true, false);
    return valid;
}

int MEllipse::createEllipse2(const MOrderedPair& centre, const MExpression& aSquared, const MExpression& bSquared,
                             int reset)
{
    if (reset)
        resetOptimizations();
    m_aSquared = ellipseSimplified(aSquared);
    m_bSquared = ellipseSimplified(bSquared);
    const MExpression h = ellipseSimplified(centre.m_x);
    const MExpression k = ellipseSimplified(centre.m_y);
    m_center = MOrderedPair(h, k);
    m_aSquaredKnown = 1;
    m_bSquaredKnown = 1;
    m_centerKnown = 1;
    const MExpression minusTwo(-2);
    m_a = m_bSquared;
    m_d = (minusTwo * h) * m_bSquared;
    m_c = m_aSquared;
    m_e = (minusTwo * m_aSquared) * k;
    m_f = (m_bSquared * h) * h - m_aSquared * m_bSquared + (k * k) * m_aSquared;
    simplify();
    const int valid = isValid();
    if (!valid)
        forgetGivenValues(false, true);
    return valid;
}

int MEllipse::isValid()
{
    if (m_a == g_ExpNum_0 || m_c == g_ExpNum_0)
        return 0;
    double a = 0;
    double c = 0;
    if (!m_a.asDecimal(a, 0, 0) || !m_c.asDecimal(c, 0, 0) || !haveSameSign(a, c))
        return 0;
    double aSquared = 0;
    return getASquared().asDecimal(aSquared, 0, 0) && aSquared > 0;
}

// D^2 C + A E^2 - 4ACF, the numerator of both squared semi-axes.
MExpression MEllipse::squaredAxisNumerator() const
{
    return m_d * m_d * m_c + m_a * m_e * m_e - MExpression(4) * m_a * m_c * m_f;
}

MExpression MEllipse::getASquared()
{
    if (!m_aSquaredKnown) {
        m_aSquared = ellipseSimplified(squaredAxisNumerator() / (MExpression(4) * m_a * m_a * m_c));
        m_aSquaredKnown = 1;
    }
    return m_aSquared;
}

MExpression MEllipse::getBSquared()
{
    if (!m_bSquaredKnown) {
        m_bSquared = ellipseSimplified(squaredAxisNumerator() / (MExpression(4) * m_a * m_c * m_c));
        m_bSquaredKnown = 1;
    }
    return m_bSquared;
}

MExpression MEllipse::getA()
{
    if (!m_aKnown) {
        m_aValue = ellipseSimplified(sqrt(getASquared()));
        m_aKnown = 1;
    }
    return m_aValue;
}

MExpression MEllipse::getB()
{
    if (!m_bKnown) {
        m_bValue = ellipseSimplified(sqrt(getBSquared()));
        m_bKnown = 1;
    }
    return m_bValue;
}

bool MEllipse::majorAxisIsHorizontal()
{
    return ellipseValueOr(getASquared(), 0) > ellipseValueOr(getBSquared(), 0);
}

MExpression MEllipse::getC()
{
    if (!m_cKnown) {
        const MExpression difference =
            majorAxisIsHorizontal() ? getASquared() - getBSquared() : getBSquared() - getASquared();
        m_cValue = ellipseSimplified(sqrt(difference));
        m_cKnown = 1;
    }
    return m_cValue;
}

MOrderedPair MEllipse::getCenter()
{
    if (m_centerKnown)
        return m_center;
    if (!isValid())
        return MOrderedPair();
    const MExpression two(2);
    m_center = MOrderedPair(ellipseSimplified(-m_d / (two * m_a)), ellipseSimplified(-m_e / (two * m_c)));
    m_centerKnown = 1;
    return m_center;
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

void MEllipse::pairAroundCenter(bool alongX, const MExpression& distance, MOrderedPair& p1, MOrderedPair& p2)
{
    const MOrderedPair centre = getCenter();
    if (alongX) {
        p1 = MOrderedPair(ellipseSimplified(centre.m_x + distance), centre.m_y);
        p2 = MOrderedPair(ellipseSimplified(centre.m_x - distance), centre.m_y);
    } else {
        p1 = MOrderedPair(centre.m_x, ellipseSimplified(centre.m_y + distance));
        p2 = MOrderedPair(centre.m_x, ellipseSimplified(centre.m_y - distance));
    }
}

void MEllipse::getVertices(MOrderedPair& v1, MOrderedPair& v2)
{
    if (!isValid())
        return;
    const bool horizontal = majorAxisIsHorizontal();
    pairAroundCenter(horizontal, horizontal ? getA() : getB(), v1, v2);
}

void MEllipse::getCovertices(MOrderedPair& v1, MOrderedPair& v2)
{
    if (!isValid())
        return;
    const bool horizontal = majorAxisIsHorizontal();
    pairAroundCenter(!horizontal, horizontal ? getB() : getA(), v1, v2);
}

void MEllipse::getFoci(MOrderedPair& f1, MOrderedPair& f2)
{
    if (!isValid())
        return;
    pairAroundCenter(majorAxisIsHorizontal(), getC(), f1, f2);
}

MExpression MEllipse::getLengthOfLatusRectum()
{
    if (!isValid())
        return MExpression(-1);
    const MExpression two(2);
    if (majorAxisIsHorizontal())
        return ellipseSimplified(two * getBSquared() / getA());
    return ellipseSimplified(two * getASquared() / getB());
}

MExpression MEllipse::getEccentricity()
{
    if (!isValid())
        return MExpression(-1);
    return ellipseSimplified(getC() / (majorAxisIsHorizontal() ? getA() : getB()));
}

MEquation MEllipse::getStandardForm()
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair centre = getCenter();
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
