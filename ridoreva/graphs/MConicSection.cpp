/*
 * Holds the six coefficients of Ax² + Dx + Cy² + Ey + F + Bxy = 0 and what follows from them for
 * conics in general: equations in several layouts, rotation, drawing and storage. The coefficient
 * constructor and rotate pass their values through reduceCoefficients, which clears denominators
 * and common factors without changing the curve. B is 0 until a rotation or a stored record
 * supplies it, and some of the methods leave it out. The drawing overloads build a graph here and
 * leave the curve itself to the overload that takes a graph. The functions at the end are helpers
 * for derived conics and random creators.
 */
#include "ridoreva/graphs/MConicSection.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"
#include "problemkit/MKitExpressions.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Version 2 added the xy coefficient; Serialize still reads older records and sets it to 0.
constexpr unsigned conicSectionRecordVersion = 2;

// The value of a coefficient, 0 when it has none.
double conicSectionValueOrZero(const MExpression& e)
{
    double v = 0;
    return e.asDecimal(v, 0, 0) ? v : 0;
}

void conicSectionSimplifyAll(MExpression* coefficients[6])
{
    for (int i = 0; i < 6; ++i)
        coefficients[i]->simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
}

} // namespace

MConicSection::MConicSection()
{
    resetAll();
}

MConicSection::MConicSection(const MExpression& a, const MExpression& d, const MExpression& c,
                             const MExpression& e, const MExpression& f)
    : m_a(a)
    , m_d(d)
    , m_c(c)
    , m_e(e)
    , m_f(f)
    , m_b(0)
{
    // Makes proportional inputs equal: 2, 0, 2, 0, -8 is stored as 1, 0, 1, 0, -4.
    simplify();
}

MConicSection::~MConicSection() = default;

// Clears the six coefficients and nothing else; values cached by a derived class, such as the
// circle's radius, are not touched.
void MConicSection::resetAll()
{
    m_a = MExpression(0);
    m_d = MExpression(0);
    m_c = MExpression(0);
    m_e = MExpression(0);
    m_f = MExpression(0);
    m_b = MExpression(0);
}

// Works in place and scales the six values by the same factor, so the equation keeps its
// solutions. B must be passed along with the others, or an xy term would end up on a different
// scale.
void reduceCoefficients(MExpression& a, MExpression& d, MExpression& c, MExpression& e, MExpression& f,
                        MExpression& b)
{
    MExpression* all[6] = {&a, &d, &c, &e, &f, &b};
    // Must come first: the test for ETQUOTIENT below looks at the form of each coefficient, not at
    // its value.
    conicSectionSimplifyAll(all);

    MExpression lcd(1);
    for (MExpression* coefficient : all) {
        if (coefficient->getType() != ETQUOTIENT)
            continue;
        MExpression numerator;
        MExpression denominator;
        coefficient->separateQuotient(numerator, denominator);
        // Collects one multiplier for all denominators: 1/2 and 1/3 give 6, which turns them into
        // 3 and 2.
        lcd = LCM(lcd, denominator);
    }
    // A zero or illegal multiplier would wipe the conic.
    if (lcd != g_ExpNum_1 && lcd != g_ExpNum_0 && lcd.isValid()) {
        for (MExpression* coefficient : all)
            *coefficient *= lcd;
        conicSectionSimplifyAll(all);
    }

    MExpression common(1);
    // The common factor starts from A and skips zero coefficients. With A = 0 no factor is taken
    // out, so 2y² - 4x = 0 stays as it is.
    if (a != g_ExpNum_0) {
        common = a;
        for (int i = 1; i < 6; ++i) {
            if (*all[i] != g_ExpNum_0)
                common = GCF(*all[i], common);
        }
    }
    if (common != g_ExpNum_1 && common != g_ExpNum_0 && common.isValid()) {
        for (MExpression* coefficient : all)
            *coefficient /= common;
        conicSectionSimplifyAll(all);
    }
}

void MConicSection::simplify()
{
    reduceCoefficients(m_a, m_d, m_c, m_e, m_f, m_b);
}

// B is not handed out, so after a rotation these five do not describe the whole conic.
void MConicSection::getCoefficients(MExpression& a, MExpression& d, MExpression& c, MExpression& e,
                                    MExpression& f) const
{
    a = m_a;
    d = m_d;
    c = m_c;
    e = m_e;
    f = m_f;
}

// Leaves B out, and a coefficient without a numeric value counts as 0.
double MConicSection::getLargestAbsoluteValueCoefficient() const
{
    double largest = 0;
    for (const MExpression* coefficient : {&m_a, &m_d, &m_c, &m_e, &m_f})
        largest = std::max(largest, std::fabs(conicSectionValueOrZero(*coefficient)));
    return largest;
}

// Packs the coefficients into three numbers: A = 1, D = -6 gives 99400, C = 1, E = 4 gives 100400
// and F = -12 gives -12000. B has no part in it, and different pairs can share a number, as A = 1,
// D = 0 and A = 0, D = 1000 do, so equal signatures do not prove equal conics.
void MConicSection::getSignature(int& s1, int& s2, int& s3)
{
    // roundToInt saturates, so huge coefficients clamp instead of wrapping.
    s1 = roundToInt(100000 * conicSectionValueOrZero(m_a) + 100 * conicSectionValueOrZero(m_d));
    s2 = roundToInt(100000 * conicSectionValueOrZero(m_c) + 100 * conicSectionValueOrZero(m_e));
    s3 = roundToInt(1000 * conicSectionValueOrZero(m_f));
}

// B² - 4AC is negative for an ellipse or circle, 0 for a parabola and positive for a hyperbola; x²
// + y² - 4 = 0 gives -4.
MExpression MConicSection::getDescriminant() const
{
    // With an xy term (after a rotation) -4AC alone would misclassify the conic.
    return simplifiedIn(m_b * m_b - MExpression(4) * m_a * m_c, SIQUOTIENTOFSUMS);
}

bool MConicSection::rotate(double angleDegrees)
{
    MExpression c;
    MExpression s;
    // Both ratios must be exact; otherwise it returns before any member has changed.
    if (!getExactTrigRatioValue(1, c, angleDegrees, 1) || !getExactTrigRatioValue(0, s, angleDegrees, 1))
        return false;
    const MExpression two(2);
    // The new equation is the old one with x replaced by xc - ys and y by xs + yc. The results go
    // to locals because the later formulas still need the old members. For xy - 1 = 0 at 45
    // degrees they are A = 1/2, C = -1/2, B = 0, F = -1, reduced to x² - y² - 2 = 0.
    MExpression a = m_a * c * c + m_c * s * s + m_b * c * s;
    MExpression d = m_d * c + m_e * s;
    MExpression cc = m_a * s * s + m_c * c * c - m_b * c * s;
    MExpression e = m_e * c - m_d * s;
    // Rotation leaves F alone, but the reduction may scale it with the rest, so it needs a copy
    // too.
    MExpression f = m_f;
    MExpression b = m_b * c * c - m_b * s * s - two * m_a * c * s + two * m_c * c * s;
    reduceCoefficients(a, d, cc, e, f, b);
    m_a = a;
    m_d = d;
    m_c = cc;
    m_e = e;
    m_f = f;
    m_b = b;
    return true;
}

MEquation MConicSection::getGeneralConicEquation() const
{
    const MExpression x("x");
    const MExpression y("y");
    MExpression sum = m_a * x * x + m_c * y * y + m_d * x + m_e * y + m_f + m_b * x * y;
    sum.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    sum.makeFractionsIntoCoefficients(0);
    return MEquation(sum, MExpression(0));
}

MEquation MConicSection::getGroupedConicEquation() const
{
    const MExpression x("x");
    const MExpression y("y");
    // Adds the x terms side by side and then the y terms, the grouping used for completing the
    // square; the general form puts both squares first.
    MExpression sum = m_a * x * x + m_d * x + m_c * y * y + m_e * y + m_f + m_b * x * y;
    sum.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    sum.makeFractionsIntoCoefficients(0);
    return MEquation(sum, MExpression(0));
}

MEquation MConicSection::getPrecalcGeneralConicEquation(int useUV) const
{
    const char first = useUV ? 'u' : 'x';
    const char second = useUV ? 'v' : 'y';
    const MExpression firstSquared{MTerm(first, 2)};
    const MExpression secondSquared{MTerm(second, 2)};
    const MExpression mixed(useUV ? "uv" : "xy");
    const MExpression firstLetter{MTerm(first, 1)};
    const MExpression secondLetter{MTerm(second, 1)};
    // Built from the last term to the first, each new term going in front: the sum reads A, B, C,
    // D, E, F.
    MExpression sum = minimalAdd(minimalMultiply(m_e, secondLetter), m_f);
    sum = minimalAdd(minimalMultiply(m_d, firstLetter), sum);
    sum = minimalAdd(minimalMultiply(m_c, secondSquared), sum);
    sum = minimalAdd(minimalMultiply(m_b, mixed), sum);
    sum = minimalAdd(minimalMultiply(m_a, firstSquared), sum);
    sum.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    return MEquation(sum, MExpression(0));
}

MEquation MConicSection::getRandomConicEquation() const
{
    const MExpression x("x");
    const MExpression y("y");
    const MExpression terms[5] = {
        simplifiedIn(m_a * x * x, SIQUOTIENTOFSUMS), simplifiedIn(m_d * x, SIQUOTIENTOFSUMS),
        simplifiedIn(m_c * y * y, SIQUOTIENTOFSUMS), simplifiedIn(m_e * y, SIQUOTIENTOFSUMS),
        simplifiedIn(m_f, SIQUOTIENTOFSUMS)};
    int order[5] = {0, 1, 2, 3, 4};
    // Terms go to either side in random order, negated on the right, so left minus right is still
    // the conic: x² + y² - 6x + 5 = 0 may become x² + 5 = 6x - y². B is not among the terms, so it
    // has to be 0. A side that receives nothing stays 0.
    scramble(order, 5);
    MExpression left(0);
    MExpression right(0);
    for (int index : order) {
        if (meetsChance(50))
            left = left + terms[index];
        else
            right = right + -terms[index];
    }
    left.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    right.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return MEquation(left, right);
}

MRidorevaGraph* MConicSection::drawOnGraph(int xMin, int xMax, int yMin, int yMax, double height,
                                           double width, int o1, int o2, int o3, int o4)
{
    auto* graph =
        new MRidorevaGraph(xMin, xMax, yMin, yMax, height, width, o1, o2, o3, o4, CString(), 1, 1, 0);
    // A refused drawing deletes the new graph and gives null; otherwise the caller owns the graph.
    if (!drawOnGraph(graph)) {
        delete graph;
        return nullptr;
    }
    return graph;
}

MRidorevaGraph* MConicSection::drawOnGraph(int n, double size)
{
    // INT_MIN has no positive counterpart in int, so -n would overflow; the bound raises it to
    // -INT_MAX.
    n = std::max(n, -INT_MAX);
    return drawOnGraph(-n, n, -n, n, size, size, 1, 1, 1, 1);
}

void MConicSection::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The order of the fields is the file format and must match the reads below.
        ar << conicSectionRecordVersion << m_a << m_d << m_c << m_e << m_f << m_b;
        return;
    }
    unsigned version = 0;
    ar >> version;
    // A newer record is refused before its coefficients are read, so the conic keeps its values.
    if (version > conicSectionRecordVersion)
        throwLoadingFutureVersionException();
    ar >> m_a >> m_d >> m_c >> m_e >> m_f;
    if (version >= 2)
        ar >> m_b;
    else
        m_b = MExpression(0);
}

// For derived classes that store a version of their own after the base record. The qualified call
// bypasses virtual dispatch; a plain Serialize would re-enter the derived override and recurse
// without end.
void MConicSection::serializeWithVersion(CArchive& ar, unsigned knownVersion)
{
    MConicSection::Serialize(ar);
    if (ar.IsStoring()) {
        ar << knownVersion;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > knownVersion)
        throwLoadingFutureVersionException();
}

// p1 gets the plus side, p2 the minus side: (2, 1) with distance 3 along x gives (5, 1) and (-1,
// 1). Neither output may be the same object as point, which is read again after p1 is written.
void MConicSection::pairAroundPoint(const MOrderedPair& point, bool alongX, const MExpression& distance,
                                    MOrderedPair& p1, MOrderedPair& p2)
{
    if (alongX) {
        p1 = MOrderedPair(simplifiedIn(point.m_x + distance, SIQUOTIENTOFSUMS), point.m_y);
        p2 = MOrderedPair(simplifiedIn(point.m_x - distance, SIQUOTIENTOFSUMS), point.m_y);
    } else {
        p1 = MOrderedPair(point.m_x, simplifiedIn(point.m_y + distance, SIQUOTIENTOFSUMS));
        p2 = MOrderedPair(point.m_x, simplifiedIn(point.m_y - distance, SIQUOTIENTOFSUMS));
    }
}

MExpression randomConicCentreCoordinate(int margin, bool whole)
{
    if (whole)
        return MExpression(getRand(-margin, margin));
    // Halves within the margin: 3 draws -6..6 and gives -3 to 3 in steps of 1/2.
    return simplifiedIn(MExpression(getRand(-2 * margin, 2 * margin)) / MExpression(2), SIQUOTIENTOFSUMS);
}

bool changedConicAxisLength(double value, MExpression& axis)
{
    const int ceiling = roundUp(value);
    // From 2 up the new length is smaller but at least 1; below that it grows by 1 or 2. For 4.3
    // the ceiling is 5 and the candidate 1 to 4.
    const int candidate = ceiling >= 2 ? ceiling - getRand(1, ceiling - 1) : ceiling + getRand(1, 2);
    // Too close to the old length, as 4 is to 4.3: axis is left untouched, and false lets the
    // caller draw again.
    if (std::fabs(candidate - value) < 1)
        return false;
    axis = MExpression(candidate);
    return true;
}
