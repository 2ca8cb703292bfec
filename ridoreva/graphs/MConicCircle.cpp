/*
 * Treats a circle as the conic a x^2 + d x + c y^2 + e y + f = 0 with equal square coefficients,
 * and derives its exact centre, radius, equations, points and drawing. The coefficients are the
 * stored truth; centre, radius and squared radius are caches filled on demand, or by
 * createCircle2, and must be dropped whenever the coefficients change. Most queries ask isValid
 * first and then read the caches. Building from three points and translating both end in
 * createCircle2, and the drawing methods switch to decimals through numericCenterAndRadius.
 */
#include "ridoreva/graphs/MConicCircle.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MEquation.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MQuadratics.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <algorithm>
#include <cmath>
#include <iterator>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConicCircle, MConicSection, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned conicCircleRecordVersion = 1;

MExpression conicCircleSimplified(const MExpression& e)
{
    return simplifiedIn(e, SIQUOTIENTOFSUMS);
}

// (x + shift)^2 with the sum left as built, or x^2 when the shift is 0.
MExpression conicCircleSquaredPart(const char* letter, const MExpression& shift)
{
    // A zero shift is singled out so that the equation shows x^2 and not (x + 0)^2.
    if (shift == g_ExpNum_0)
        return MExpression(ETPOWER, new MExpression(letter), new MExpression(2));
    return MExpression(ETPOWER, new MExpression(MExpression(letter) + shift), new MExpression(2));
}

// The standard angles from which points on a circle are taken.
constexpr int conicCircleAngles[16] = {0, 30, 45, 60, 90, 120, 135, 150, 180, 210, 225, 240, 270, 300, 315, 330};

// The exact ratio at the angle, or its decimal value for an angle without an exact form.
MExpression conicCircleRatio(int ratio, int angle)
{
    // Ratio 1 is the cosine and anything else here the sine. At 60 degrees the cosine stays the
    // exact 1/2, whereas an angle such as 20 degrees may end as a decimal.
    MExpression value;
    if (getExactTrigRatioValue(ratio, value, angle, 1))
        return value;
    const double radians = angle * vnPi / 180;
    return MExpression(ratio == 1 ? std::cos(radians) : std::sin(radians));
}

} // namespace

MConicCircle::MConicCircle() = default;

MConicCircle::MConicCircle(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                           const MExpression& f)
    : MConicSection(a, d, c, e, f)
{
}

MConicCircle::MConicCircle(const MOrderedPair& centre, const MExpression& radiusSquared)
{
    createCircle2(centre, radiusSquared);
}

MConicCircle::MConicCircle(const MConicCircle& other)
    : MConicSection(other)
{
    *this = other;
}

MConicCircle& MConicCircle::operator=(const MConicCircle& other)
{
    if (this == &other)
        return *this;
    // The coefficients are copied together with the cache flags, so caches and coefficients still
    // agree afterwards.
    MConicSection::operator=(other);
    m_radiusKnown = other.m_radiusKnown;
    m_radiusSquaredKnown = other.m_radiusSquaredKnown;
    m_centerKnown = other.m_centerKnown;
    if (m_radiusKnown)
        m_radius = other.m_radius;
    if (m_radiusSquaredKnown)
        m_radiusSquared = other.m_radiusSquared;
    if (m_centerKnown)
        m_center = other.m_center;
    return *this;
}

MConicCircle::~MConicCircle() = default;

void MConicCircle::Serialize(CArchive& ar)
{
    // Cleared before reading, so a failed read leaves no stale cache either.
    if (!ar.IsStoring())
        resetOptimizations();
    serializeWithVersion(ar, conicCircleRecordVersion);
}

void MConicCircle::resetOptimizations()
{
    // Lowering the flags is enough: the old expressions stay but are computed afresh before their
    // next use.
    m_radiusKnown = 0;
    m_radiusSquaredKnown = 0;
    m_centerKnown = 0;
}

int MConicCircle::isValid()
{
    // This test must come first, since the squared radius is divided by the square of m_a. Below
    // it, a squared radius of 0 (a single point), a negative one (no curve) and one without a
    // decimal value all count as invalid.
    if (m_a != m_c || m_a == g_ExpNum_0)
        return 0;
    double r2 = 0;
    return getRadiusSquared().asDecimal(r2, 0, 0) && r2 > 0;
}

MExpression MConicCircle::getRadiusSquared()
{
    if (!m_radiusSquaredKnown) {
        const MExpression four(4);
        // Comes from completing the square. For x^2 + y^2 - 4x + 6y - 12 = 0 it is (16 + 36 + 48)
        // / 4 = 25. There is no check of m_a here, so callers should have asked isValid.
        m_radiusSquared = conicCircleSimplified((m_d * m_d + m_e * m_e - four * m_a * m_f) / (four * m_a * m_a));
        m_radiusSquaredKnown = 1;
    }
    return m_radiusSquared;
}

MExpression MConicCircle::getRadius()
{
    if (!m_radiusKnown) {
        // Built on the cached square, so the two caches have to be dropped together.
        m_radius = conicCircleSimplified(sqrt(getRadiusSquared()));
        m_radiusKnown = 1;
    }
    return m_radius;
}

MOrderedPair MConicCircle::getCenter()
{
    if (m_centerKnown)
        return m_center;
    // An invalid circle yields a default pair that is not cached, so a later valid set of
    // coefficients is not masked by it.
    if (!isValid())
        return MOrderedPair();
    const MExpression twoA = MExpression(2) * m_a;
    // With d = -4, e = 6 and a = 1 the centre is (2, -3).
    m_center = MOrderedPair(conicCircleSimplified(-m_d / twoA), conicCircleSimplified(-m_e / twoA));
    m_centerKnown = 1;
    return m_center;
}

bool MConicCircle::numericCenterAndRadius(double& h, double& k, double& r)
{
    if (!isValid())
        return false;
    const MOrderedPair centre = getCenter();
    // The conversions stop at the first failure, so h and k may already be written when the answer
    // is false. Use the three numbers only after true.
    return centre.m_x.asDecimal(h, 0, 0) && centre.m_y.asDecimal(k, 0, 0) && getRadius().asDecimal(r, 0, 0);
}

void MConicCircle::createCircle2(const MOrderedPair& centre, const MExpression& radiusSquared)
{
    resetOptimizations();
    const MExpression h = conicCircleSimplified(centre.m_x);
    const MExpression k = conicCircleSimplified(centre.m_y);
    // Centre and squared radius are known exactly at this point, so they go straight into the
    // caches; the radius itself is left for getRadius to take the root when needed.
    m_radiusSquared = conicCircleSimplified(radiusSquared);
    m_center = MOrderedPair(h, k);
    m_radiusSquaredKnown = 1;
    m_centerKnown = 1;
    const MExpression minusTwo(-2);
    // Expands (x - h)^2 + (y - k)^2 = r^2. Centre (2, -3) and squared radius 25 give d = -4, e = 6
    // and f = 4 + 9 - 25 = -12, which getCenter and getRadiusSquared turn back into the same
    // values.
    m_a = MExpression(1);
    m_d = minusTwo * h;
    m_c = MExpression(1);
    m_e = minusTwo * k;
    m_f = h * h + k * k - m_radiusSquared;
    simplify();
}

int MConicCircle::createCircle(const MOrderedPair& p1, const MOrderedPair& p2, const MOrderedPair& p3)
{
    // The old circle is gone before the points are examined, so a return of 0 does not leave the
    // former one in place.
    resetAll();
    resetOptimizations();
    const MExpression x1 = conicCircleSimplified(p1.m_x);
    const MExpression y1 = conicCircleSimplified(p1.m_y);
    const MExpression x2 = conicCircleSimplified(p2.m_x);
    const MExpression y2 = conicCircleSimplified(p2.m_y);
    const MExpression x3 = conicCircleSimplified(p3.m_x);
    const MExpression y3 = conicCircleSimplified(p3.m_y);
    const MExpression two(2);
    // The centre is equally far from the three points. Equating its squared distances to p1 and p2
    // cancels the squares and leaves the linear equation a h + b k = m; p1 and p3 likewise give c
    // h + d k = g.
    const MExpression a = conicCircleSimplified(two * (x1 - x2));
    const MExpression b = conicCircleSimplified(two * (y1 - y2));
    const MExpression m = conicCircleSimplified(x1 * x1 + y1 * y1 - x2 * x2 - y2 * y2);
    const MExpression c = conicCircleSimplified(two * (x1 - x3));
    const MExpression d = conicCircleSimplified(two * (y1 - y3));
    const MExpression g = conicCircleSimplified(x1 * x1 + y1 * y1 - x3 * x3 - y3 * y3);
    // The determinant of the two equations, which is 0 when the points lie on one line or two
    // coincide, as no single circle then exists.
    const MExpression w = conicCircleSimplified(a * d - c * b);
    if (w == g_ExpNum_0 || !w.isValid())
        return 0;
    // Cramer's rule. The points (0, 0), (2, 0), (0, 2) give a = -4, b = 0, m = -4, c = 0, d = -4,
    // g = -4 and w = 16, hence the centre (1, 1) and a squared radius of 2.
    const MOrderedPair centre(conicCircleSimplified((m * d - g * b) / w), conicCircleSimplified((a * g - c * m) / w));
    createCircle2(centre, conicCircleSimplified(distanceSquared(centre, MOrderedPair(x1, y1))));
    return 1;
}

bool MConicCircle::translate(MExpression dx, MExpression dy)
{
    if (!isValid())
        return false;
    const MOrderedPair centre = getCenter();
    // Rebuilding from the moved centre refreshes coefficients and caches in one step; the squared
    // radius is carried over unchanged.
    createCircle2(MOrderedPair(centre.m_x + dx, centre.m_y + dy), getRadiusSquared());
    return true;
}

MExpression MConicCircle::getDiameter()
{
    if (!isValid())
        return MExpression(0);
    return conicCircleSimplified(MExpression(2) * getRadius());
}

MExpression MConicCircle::getArea()
{
    if (!isValid())
        return MExpression(0);
    return conicCircleSimplified(MExpression("pi") * getRadiusSquared());
}

MExpression MConicCircle::getCircumference()
{
    if (!isValid())
        return MExpression(0);
    return conicCircleSimplified(MExpression(2) * MExpression("pi") * getRadius());
}

MEquation MConicCircle::getStandardForm()
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair centre = getCenter();
    // The shifts are the negated centre coordinates: centre (2, -3) gives the shifts -2 and 3.
    const MExpression left = conicCircleSquaredPart("x", conicCircleSimplified(-centre.m_x)) +
                             conicCircleSquaredPart("y", conicCircleSimplified(-centre.m_y));
    return MEquation(left, getRadiusSquared());
}

MEquation MConicCircle::getTypicalEquation()
{
    return getStandardForm();
}

CString MConicCircle::getQuadrantOfCenter()
{
    // The two error texts tell an invalid circle from one whose centre has no decimal value.
    if (!isValid())
        return "Error 1771";
    const MOrderedPair centre = getCenter();
    double h = 0;
    double k = 0;
    if (!centre.m_x.asDecimal(h, 0, 0) || !centre.m_y.asDecimal(k, 0, 0))
        return "Error 1772";
    // The axis cases are settled first, within a tolerance, so that a centre a rounding error away
    // from an axis is not given a quadrant. What reaches the final return has h > 0 and k < 0.
    const bool hZero = areEqual(h, 0, 4);
    const bool kZero = areEqual(k, 0, 4);
    if (hZero && kZero)
        return "at the origin";
    if (hZero)
        return "on the y-axis";
    if (kZero)
        return "on the x-axis";
    if (h > 0 && k > 0)
        return "in the first quadrant";
    if (h < 0 && k > 0)
        return "in the second quadrant";
    if (h < 0 && k < 0)
        return "in the third quadrant";
    return "in the fourth quadrant";
}

MEquation MConicCircle::getVerticalTangentLine(int left)
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MExpression h = getCenter().m_x;
    const MExpression r = getRadius();
    // Vertical tangents touch at the ends of the horizontal diameter: centre (2, -3) and radius 5
    // give x = -3 on the left and x = 7 on the right.
    return MEquation(MExpression("x"), conicCircleSimplified(left ? h - r : h + r));
}

MEquation MConicCircle::getHorizontalTangentLine(int upper)
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MExpression k = getCenter().m_y;
    const MExpression r = getRadius();
    // The same circle has y = 2 as its upper tangent and y = -8 as its lower one.
    return MEquation(MExpression("y"), conicCircleSimplified(upper ? k + r : k - r));
}

int MConicCircle::getPointsOnCircle(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3, int angle1, int angle2,
                                    int angle3)
{
    if (!isValid())
        return 0;
    // A local copy is shuffled because the table is constant. The first three entries then serve
    // as distinct random angles.
    int angles[16];
    std::copy(std::begin(conicCircleAngles), std::end(conicCircleAngles), angles);
    scramble(angles, 16);
    const int given[3] = {angle1, angle2, angle3};
    for (int i = 0; i < 3; ++i) {
        // A negative argument, such as -1, keeps the random angle; 0 is a real angle and is taken
        // as given.
        if (given[i] >= 0)
            angles[i] = given[i];
    }
    const MOrderedPair centre = getCenter();
    const MExpression r = getRadius();
    MOrderedPair* outputs[3] = {&p1, &p2, &p3};
    // Cosine moves x and sine moves y, each scaled by the radius: with centre (2, -3), radius 5
    // and 90 degrees the point is (2, 2).
    for (int i = 0; i < 3; ++i) {
        *outputs[i] = MOrderedPair(conicCircleSimplified(centre.m_x + conicCircleRatio(1, angles[i]) * r),
                                   conicCircleSimplified(centre.m_y + conicCircleRatio(0, angles[i]) * r));
    }
    return 1;
}

MOrderedPair MConicCircle::getPointOnCircle()
{
    MOrderedPair point;
    MOrderedPair second;
    MOrderedPair third;
    // The result is not checked, so an invalid circle gives the default pair.
    getPointsOnCircle(point, second, third, -1, -1, -1);
    return point;
}

int MConicCircle::getEndpointsOfDiameter(MOrderedPair& e1, MOrderedPair& e2)
{
    if (!isValid())
        return 0;
    static constexpr int firstAngles[4] = {0, 30, 45, 60};
    // getRand counts from 1, hence the - 1 for the index. The opposite end is half a turn on, 30
    // becoming 210, which is again one of the standard angles.
    const int angle = firstAngles[getRand(1, 4) - 1];
    MOrderedPair scratch;
    return getPointsOnCircle(e1, e2, scratch, angle, angle + 180, -1);
}

int MConicCircle::willFitOnGraph(int n)
{
    double h = 0;
    double k = 0;
    double r = 0;
    // The bounding box reaches r both ways from the centre, so r is passed twice.
    return numericCenterAndRadius(h, k, r) && boxFitsWindow(h, k, r, r, n);
}

MShape* MConicCircle::drawOnGraph(MRidorevaGraph* graph)
{
    double h = 0;
    double k = 0;
    double r = 0;
    if (!graph || !numericCenterAndRadius(h, k, r))
        return nullptr;
    // A circle is drawn as an ellipse whose semi-axes are equal.
    return addEllipseCurve(graph, h, k, r, r);
}

MRidorevaGraph* MConicCircle::drawOnGraph(double size)
{
    double h = 0;
    double k = 0;
    double r = 0;
    if (!numericCenterAndRadius(h, k, r))
        return nullptr;
    return drawAroundBox(h, k, r, r, size);
}

MPointElement* MConicCircle::addCenterToGraph(MRidorevaGraph* graph, unsigned int colour)
{
    double h = 0;
    double k = 0;
    double r = 0;
    if (!graph || !numericCenterAndRadius(h, k, r))
        return nullptr;
    // The dot can come back null and is then returned without being coloured.
    MPointElement* dot = graph->addGraphElement(MPoint(h, k));
    if (dot)
        dot->m_style.setColor(int(colour), 255);
    return dot;
}
