/*
 * Builds a parabola from a vertex, intercepts, a quadratic or points, and reads its features and
 * printed equations back out of A x^2 + C y^2 + D x + E y + F = 0. The builders write these
 * coefficients and the getters work from them. A feature that depends on the orientation asks
 * opensUpDown and then uses A, D, E or the mirrored set C, E, D. getVertex and
 * getFocusVertexDistance feed the focus and the directrix, and getVertex also feeds the axis and
 * the vertex and transformational forms.
 */
#include "ridoreva/graphs/MParabola.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MNumber.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MQuadratics.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/graphs/MNumericMatrix.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MParabola, MConicSection, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned parabolaRecordVersion = 1;

MExpression parabolaSimplified(const MExpression& e, int mode = SIQUOTIENTOFSUMS)
{
    return simplifiedIn(e, mode);
}

// An expression without a decimal value counts as 0, so the double methods below cannot tell a
// failed conversion from a true 0.
double parabolaValue(const MExpression& e)
{
    double v = 0;
    return e.asDecimal(v, 0, 0) ? v : 0;
}

// Written in mode 603 with fractions as coefficients, as the printed forms want.
MExpression parabolaWritten(MExpression e)
{
    e.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    e.makeFractionsIntoCoefficients(0);
    return e;
}

MExpression parabolaSquare(const MExpression& base)
{
    return MExpression(ETPOWER, new MExpression(base), new MExpression(2));
}

} // namespace

MParabola::MParabola() = default;

// C stands third, after D, so the order is not alphabetical. This constructor itself calls neither
// resetAll nor simplify, unlike the ones that go through a builder.
MParabola::MParabola(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                     const MExpression& f)
    : MConicSection(a, d, c, e, f)
{
}

// The 0 of a failed build is dropped here; where the result matters, call createParabola directly.
MParabola::MParabola(const MOrderedPair& vertex, MExpression a, int vertical)
{
    createParabola(vertex, a, vertical);
}

MParabola::MParabola(MPoint vertex, MExpression a, int vertical)
{
    createParabola(MOrderedPair(MExpression(MNumber(vertex.x, 0)), MExpression(MNumber(vertex.y, 0))), a,
                   vertical);
}

MParabola::MParabola(const MExpression& r1, const MExpression& r2, const MExpression& a, int vertical)
{
    createParabola(r1, r2, a, vertical);
}

MParabola::MParabola(long r1, long r2, const MExpression& a, int vertical)
{
    createParabola(r1, r2, a, vertical);
}

MParabola::MParabola(MExpression quadratic)
{
    createParabola(quadratic);
}

MParabola::~MParabola() = default;

void MParabola::Serialize(CArchive& ar)
{
    serializeWithVersion(ar, parabolaRecordVersion);
}

// E and D are not looked at, so a true result does not promise that the divisions by them in the
// features are defined. numericShape tests that separately.
int MParabola::isValid()
{
    return m_a != g_ExpNum_0 || m_c != g_ExpNum_0;
}

MExpression MParabola::getEccentricity()
{
    return MExpression(1);
}

MEquation MParabola::getTypicalEquation()
{
    return getVertexForm();
}

int MParabola::createParabola(const MOrderedPair& vertex, MExpression a, int vertical)
{
    // The reset comes before the test of a, so a rejected call still loses the earlier parabola.
    resetAll();
    if (a == g_ExpNum_0)
        return 0;
    const MExpression& h = vertex.m_x;
    const MExpression& k = vertex.m_y;
    // Moving y = a(x - h)^2 + k to one side gives -a x^2 + 2ah x + y - ah^2 - k = 0, hence E = 1
    // before simplify. Vertex (1, 2) with a = 3 gives A = -3, D = 6, F = -5. The other branch
    // swaps the roles of x and y.
    if (vertical) {
        m_a = -a;
        m_d = MExpression(2) * a * h;
        m_e = MExpression(1);
        m_f = (-a) * h * h - k;
    } else {
        m_d = MExpression(1);
        m_c = -a;
        m_e = MExpression(2) * a * k;
        m_f = (-a) * k * k - h;
    }
    simplify();
    return isValid();
}

int MParabola::createParabola(const MExpression& r1, const MExpression& r2, const MExpression& a,
                              int vertical)
{
    resetAll();
    if (a == g_ExpNum_0)
        return 0;
    // From y = a(x - r1)(x - r2) multiplied out: r1 = 1, r2 = 3, a = 2 gives A = -2, D = 8, E = 1,
    // F = -6, which is y = 2x^2 - 8x + 6. F is the same for both orientations and so is set once
    // below.
    if (vertical) {
        m_a = -a;
        m_d = a * (r1 + r2);
        m_e = MExpression(1);
    } else {
        m_c = -a;
        m_d = MExpression(1);
        m_e = a * (r1 + r2);
    }
    m_f = (-a) * r1 * r2;
    simplify();
    return isValid();
}

int MParabola::createParabola(long r1, long r2, const MExpression& a, int vertical)
{
    return createParabola(MExpression(r1), MExpression(r2), a, vertical);
}

int MParabola::createParabola(MExpression quadratic)
{
    resetAll();
    quadratic.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    const bool inX = quadratic.hasVar('x');
    if (!quadratic.isPolynomial() || quadratic.getDegree(0, 0) != 2 || quadratic.countVars(1, 1) != 1 ||
        !(inX || quadratic.hasVar('y')))
        return 0;
    // The coefficients from the values at 0, 1 and -1: a single quotient such as x^2/10 is no sum of
    // terms, and the sum-of-terms reading would take the whole quotient for the coefficient.
    const char letter = inX ? 'x' : 'y';
    // Works on a copy, because substitute changes the expression it is called on and quadratic is
    // needed for all three values.
    auto at = [&quadratic, letter](int value) {
        MExpression e = quadratic;
        e.substitute(letter, MExpression(value), 0);
        return parabolaSimplified(e);
    };
    const MExpression c0 = at(0);
    const MExpression plusOne = at(1);
    const MExpression minusOne = at(-1);
    const MExpression two(2);
    // For c2 t^2 + c1 t + c0 the values at 1 and -1 add up to 2(c2 + c0) and differ by 2 c1. With
    // 2x^2 + 3x + 1 the values at 0, 1 and -1 are 1, 6 and 0, so c2 = 3 - 1 = 2 and c1 = 3.
    const MExpression c2 = parabolaSimplified((plusOne + minusOne) / two - c0);
    const MExpression c1 = parabolaSimplified((plusOne - minusOne) / two);
    if (inX) {
        m_a = -c2;
        m_d = -c1;
        m_e = MExpression(1);
    } else {
        m_d = MExpression(1);
        m_c = -c2;
        m_e = -c1;
    }
    m_f = -c0;
    simplify();
    return isValid();
}

int MParabola::createParabola(const MPoint& p1, const MPoint& p2, const MPoint& p3)
{
    const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y;
    // Cramer's rule for a, b and c: each numerator below is this determinant with one column
    // replaced by the y values. Points (0, 1), (1, 2), (2, 5) give delta = -2 and numerators -2,
    // 0, -2, so y = x^2 + 1.
    const double delta = MNumericMatrix::det(x1 * x1, x1, 1, x2 * x2, x2, 1, x3 * x3, x3, 1);
    if (areEqual(delta, 0, 4))
        return 0;
    const double a = MNumericMatrix::det(y1, x1, 1, y2, x2, 1, y3, x3, 1) / delta;
    const double b = MNumericMatrix::det(x1 * x1, y1, 1, x2 * x2, y2, 1, x3 * x3, y3, 1) / delta;
    const double c = MNumericMatrix::det(x1 * x1, x1, y1, x2 * x2, x2, y2, x3 * x3, x3, y3) / delta;
    m_a = MExpression(a);
    m_d = MExpression(b);
    m_c = MExpression(0);
    m_e = MExpression(-1);
    m_f = MExpression(c);
    return 1;
}

int MParabola::createParabola(const MPoint& vertex, const MPoint& point)
{
    // Vertex (1, 0) and point (3, 8) give the mirror point (-1, 8). A point straight above or
    // below the vertex is its own mirror image, so two x values agree and the build returns 0.
    return createParabola(vertex, point, MPoint(2 * vertex.x - point.x, point.y));
}

int MParabola::opensUpDown()
{
    return m_c == g_ExpNum_0 && m_a != g_ExpNum_0;
}

int MParabola::opensLeftRight()
{
    return m_c != g_ExpNum_0 && m_a == g_ExpNum_0;
}

// Solved for y, the squared term has the coefficient -A/E, so its sign decides. The test of m_e
// must stay ahead of the division, which it guards by short circuit. A quotient with no decimal
// value counts as not opening up.
int MParabola::opensUp()
{
    double v = 0;
    return m_a != g_ExpNum_0 && m_e != g_ExpNum_0 && (-m_a / m_e).asDecimal(v, 0, 0) && v > 0;
}

int MParabola::opensDown()
{
    double v = 0;
    return m_a != g_ExpNum_0 && m_e != g_ExpNum_0 && (-m_a / m_e).asDecimal(v, 0, 0) && v < 0;
}

// The mirror of opensUp, with C and D in place of A and E.
int MParabola::opensRight()
{
    double v = 0;
    return m_c != g_ExpNum_0 && m_d != g_ExpNum_0 && (-m_c / m_d).asDecimal(v, 0, 0) && v > 0;
}

int MParabola::opensLeft()
{
    double v = 0;
    return m_c != g_ExpNum_0 && m_d != g_ExpNum_0 && (-m_c / m_d).asDecimal(v, 0, 0) && v < 0;
}

CString MParabola::getDirectionOfOpening()
{
    if (opensUp())
        return "Up";
    if (opensDown())
        return "Down";
    if (opensLeft())
        return "Left";
    if (opensRight())
        return "Right";
    return "Invalid Parabola";
}

MExpression MParabola::getLeadingCoefficient()
{
    if (!isValid())
        return MExpression(0);
    // Only the chosen branch is evaluated, so a vertical parabola does not divide by D, which is 0
    // for a curve such as y = x^2.
    return parabolaSimplified(opensUpDown() ? -m_a / m_e : -m_c / m_d);
}

MOrderedPair MParabola::getVertex()
{
    if (!isValid())
        return MOrderedPair();
    const MExpression two(2);
    const MExpression four(4);
    // The turning point is at x = -D/(2A); put into y = -(Ax^2 + Dx + F)/E it gives k = -F/E +
    // D^2/(4AE). A = -3, D = 6, E = 1, F = -5 leads to h = 1 and k = 5 - 3 = 2.
    if (opensUpDown())
        return MOrderedPair(parabolaSimplified(-m_d / (two * m_a)),
                            parabolaSimplified(-m_f / m_e + m_d * m_d / (four * m_a * m_e)));
    return MOrderedPair(parabolaSimplified(-m_f / m_d + m_e * m_e / (four * m_d * m_c)),
                        parabolaSimplified(-m_e / (two * m_c)));
}

MExpression MParabola::getFocusVertexDistance()
{
    if (!isValid())
        return MExpression(0);
    const MExpression four(4);
    // This is 1/(4a) with a = -A/E, so a = 1/8 gives 2. The sign follows the opening, which lets
    // getFocus add the distance and getDirectrix subtract it without asking for the direction.
    return parabolaSimplified(opensUpDown() ? -m_e / (four * m_a) : -m_d / (four * m_c));
}

MOrderedPair MParabola::getFocus()
{
    if (!isValid())
        return MOrderedPair();
    const MOrderedPair vertex = getVertex();
    const MExpression p = getFocusVertexDistance();
    if (opensUpDown())
        return MOrderedPair(vertex.m_x, parabolaSimplified(vertex.m_y + p));
    return MOrderedPair(parabolaSimplified(vertex.m_x + p), vertex.m_y);
}

MEquation MParabola::getAxisOfSymmetry()
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair vertex = getVertex();
    if (opensUpDown())
        return MEquation(MExpression("x"), vertex.m_x);
    return MEquation(MExpression("y"), vertex.m_y);
}

MEquation MParabola::getDirectrix()
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair vertex = getVertex();
    const MExpression p = getFocusVertexDistance();
    if (opensUpDown())
        return MEquation(MExpression("y"), parabolaSimplified(vertex.m_y - p));
    return MEquation(MExpression("x"), parabolaSimplified(vertex.m_x - p));
}

MExpression MParabola::getLengthOfLatusRectum()
{
    if (!isValid())
        return MExpression(0);
    // Equal to 1/|a|, four times the focus distance without its sign: 8 for a = 1/8.
    return parabolaSimplified(opensUpDown() ? abs(m_e / m_a) : abs(m_d / m_c));
}

MExpression MParabola::getInterceptOnParallelAxis()
{
    if (!isValid())
        return MExpression(0);
    // On the parallel axis the other variable is 0, which leaves Ey + F = 0 or Dx + F = 0.
    return parabolaSimplified(opensUpDown() ? -m_f / m_e : -m_f / m_d);
}

MExpression MParabola::getExtremeValue()
{
    if (!isValid())
        return MExpression(0);
    const MOrderedPair vertex = getVertex();
    return opensUpDown() ? vertex.m_y : vertex.m_x;
}

CString MParabola::nameTypeOfExtreme()
{
    if (!isValid())
        return "Error 703";
    if (opensUpDown())
        return opensUp() ? "Min" : "Max";
    return opensRight() ? "Min" : "Max";
}

int MParabola::getInterceptsOnPerpendicularAxis(MExpression& r1, MExpression& r2)
{
    if (!isValid())
        return 0;
    // The right side of the standard form holds one letter only, so setting it to 0 gives a
    // quadratic in x or in y alone.
    const MEquation toSolve(MExpression(0), getStandardForm().m_right);
    MSolutionSet solutions;
    if (!toSolve.solve(solutions, nullptr, 1) || solutions.count() == 0)
        return 0;
    MExpression first;
    // Only the first solution is tested for being imaginary. r1 is written after that test, so a
    // result of 0 leaves it as it was; r2 is to be used only with a result of 2.
    if (!solutions.getNumber(0, first) || first.isImaginary())
        return 0;
    r1 = first;
    if (solutions.count() >= 2 && solutions.getNumber(1, r2))
        return 2;
    return 1;
}

MEquation MParabola::getVertexForm()
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const bool vertical = opensUpDown();
    const MOrderedPair vertex = getVertex();
    const MExpression across = vertical ? vertex.m_x : vertex.m_y;
    const MExpression along = vertical ? vertex.m_y : vertex.m_x;
    const MExpression a = getLeadingCoefficient();
    const MExpression base = parabolaSimplified(MExpression(vertical ? "x" : "y") - across, SISUMOFQUOTIENTS);
    MExpression right = a != g_ExpNum_1 ? a * parabolaSquare(base) : parabolaSquare(base);
    // With across = 0 the base is the bare letter and needs no bracket, so the product is
    // rewritten as a plain term. This happens before along is added, which keeps along out of the
    // rewriting. Vertex (1, 2) with a = 3 skips it and gives y = 3(x - 1)^2 + 2.
    if (across == g_ExpNum_0)
        right = parabolaWritten(right);
    if (along != g_ExpNum_0)
        right = right + along;
    return MEquation(MExpression(vertical ? "y" : "x"), right);
}

MEquation MParabola::getFactoredForm()
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const bool vertical = opensUpDown();
    const MExpression letter(vertical ? "x" : "y");
    const MExpression& square = vertical ? m_a : m_c;
    const MExpression& linear = vertical ? m_d : m_e;
    const MExpression& over = vertical ? m_e : m_d;
    const bool negate = parabolaValue(vertical ? -m_a / m_e : -m_c / m_d) < 0;
    // For a negative leading coefficient l starts as the opposite of the right side, so the
    // simplification sees a positive square; the sign goes back on afterwards. For y = -x^2 + 4x -
    // 3, l starts as x^2 - 4x + 3.
    MExpression l = negate ? (square * letter * letter + linear * letter + m_f) / over
                           : ((-square) * letter * letter - linear * letter - m_f) / over;
    l = parabolaSimplified(l, SIQUOTIENTOFPRODUCTS);
    // Kept from before the sign is put back, because multiplying by -1 can change the type of l
    // and the last test below asks about the unsigned form.
    const MExpression g = l;
    if (negate)
        l = parabolaSimplified(MExpression(-1) * l, SIQUOTIENTOFPRODUCTS);
    bool expand = false;
    if (l.getType() == ETQUOTIENT) {
        MExpression numerator;
        MExpression denominator;
        l.separateQuotient(numerator, denominator);
        // A product, term or power over the denominator is already in factored shape, so the
        // division turns into a factor. A numerator of another kind did not factor and is written
        // out term by term.
        const int kind = numerator.getType();
        if (kind == ETPRODUCT || kind == ETTERM || kind == ETPOWER)
            l.makeDivisionIntoMultiplicationByInverse();
        else
            expand = true;
    } else if (g.getType() != ETPRODUCT && g.getType() != ETPOWER && negate && g.getType() != ETTERM) {
        // Reached for a negative leading coefficient when the unsigned form did not factor, as can
        // happen with y = -x^2 - 1. Writing it out spreads the sign over the terms.
        l = MExpression(-1) * g;
        expand = true;
    }
    if (expand)
        l = parabolaWritten(l);
    return MEquation(MExpression(vertical ? "y" : "x"), l);
}

MEquation MParabola::getStandardForm()
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    if (opensUpDown()) {
        const MExpression x("x");
        return MEquation(MExpression("y"), parabolaWritten(((-m_a) * x * x - m_d * x - m_f) / m_e));
    }
    const MExpression y("y");
    return MEquation(MExpression("x"), parabolaWritten(((-m_c) * y * y - m_e * y - m_f) / m_d));
}

MEquation MParabola::getTransformationalForm()
{
    if (!isValid())
        return MEquation(MExpression(0), MExpression(0));
    const MOrderedPair vertex = getVertex();
    const MExpression x("x");
    const MExpression y("y");
    MExpression yPart = parabolaWritten(vertex.m_y == g_ExpNum_0 ? y : y - vertex.m_y);
    MExpression xPart = parabolaWritten(vertex.m_x == g_ExpNum_0 ? x : x - vertex.m_x);
    if (opensUpDown()) {
        // Dividing y - k = a(x - h)^2 by a puts 1/a = -E/A before the linear side. Vertex (1, 2)
        // with a = 1/8 gives 8(y - 2) = (x - 1)^2.
        const MExpression m = parabolaSimplified(-m_e / m_a);
        if (m != g_ExpNum_1)
            yPart = m * yPart;
        return MEquation(yPart, parabolaSquare(xPart));
    }
    const MExpression m = parabolaSimplified(-m_d / m_c);
    if (m != g_ExpNum_1)
        xPart = m * xPart;
    return MEquation(xPart, parabolaSquare(yPart));
}

// C is left out of the sum, so the value lies on the curve only for a vertical parabola;
// computeXValue leaves out A in the same way.
double MParabola::computeYValue(double x)
{
    return -(parabolaValue(m_a) * x * x + parabolaValue(m_d) * x + parabolaValue(m_f)) / parabolaValue(m_e);
}

double MParabola::computeXValue(double y)
{
    return -(parabolaValue(m_c) * y * y + parabolaValue(m_e) * y + parabolaValue(m_f)) / parabolaValue(m_d);
}

MExpression MParabola::computeYValue(MExpression x)
{
    return parabolaSimplified((m_a * x * x + m_d * x + m_f) / (-m_e));
}

MExpression MParabola::computeXValue(MExpression y)
{
    return parabolaSimplified((m_c * y * y + m_e * y + m_f) / (-m_d));
}

int MParabola::calculateXValues(double y, double& x1, double& x2)
{
    if (!isValid())
        return 0;
    // With y fixed, Ey + F is the constant term of a quadratic in x. For y = x^2 held as A = -1, E
    // = 1, the height 4 gives -x^2 + 4 = 0, so x is -2 or 2.
    return solveQuadratic(x1, x2, parabolaValue(m_a), parabolaValue(m_d),
                          parabolaValue(m_e) * y + parabolaValue(m_f));
}

int MParabola::calculateYValues(double x, double& y1, double& y2)
{
    if (!isValid())
        return 0;
    return solveQuadratic(y1, y2, parabolaValue(m_c), parabolaValue(m_e),
                          parabolaValue(m_d) * x + parabolaValue(m_f));
}
