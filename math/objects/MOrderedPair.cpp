/*
 * Holds two expressions as the point (x, y) and compares, prints, stores and randomly varies them,
 * with helpers that search or sort arrays of pairs. Equality compares the expressions themselves,
 * while quadrant naming and sorting go through decimal values from asDecimal, which a coordinate
 * may fail to give. The random methods differ in their target: randomlyAlter changes this pair,
 * randomlyAdjustPosition returns a new one. Both pass the coordinates they compute through the
 * same simplification.
 */
#include "math/objects/MOrderedPair.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"

#include <algorithm>
#include <cmath>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MOrderedPair, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned pairRecordVersion = 1;

// Takes its argument by value, so the in-place simplification never reaches the caller's
// expression.
MExpression simplifiedCoordinate(MExpression e)
{
    e.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return e;
}

} // namespace

MOrderedPair::MOrderedPair()
    : m_x(0L)
    , m_y(0L)
{
}

MOrderedPair::MOrderedPair(const MExpression& x, const MExpression& y)
    : m_x(x)
    , m_y(y)
{
}

MOrderedPair::MOrderedPair(const MOrderedPair& other)
    : CObject()
    , MPrintable()
    , m_x(other.m_x)
    , m_y(other.m_y)
{
}

MOrderedPair& MOrderedPair::operator=(const MOrderedPair& other)
{
    if (this != &other) {
        m_x = other.m_x;
        m_y = other.m_y;
    }
    return *this;
}

MOrderedPair::~MOrderedPair() = default;

bool MOrderedPair::operator==(const MOrderedPair& other) const
{
    return m_x == other.m_x && m_y == other.m_y;
}

int MOrderedPair::getSignature() const
{
    // The factor makes order count: signatures 2 and 3 give 13, 3 and 2 give 17.
    return int(m_x.getSignature() * 5u + m_y.getSignature());
}

CString MOrderedPair::print() const
{
    return "(" + m_x.print() + ", " + m_y.print() + ")";
}

CString MOrderedPair::getManualEditFormat()
{
    return "[(" + m_x.getManualEditFormat(0, 0) + ", " + m_y.getManualEditFormat(0, 0) + ")]";
}

bool MOrderedPair::canGetForMathJax(MMathJax::Type type)
{
    return m_x.canGetForMathJax(type) && m_y.canGetForMathJax(type);
}

CString MOrderedPair::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    const CString inner = MMathJax::concat(type, m_x.printToMathJax(type, 0, 0, 0, 0, 0), ",",
                                           m_y.printToMathJax(type, 0, 0, 0, 0, 0));
    if (type == MMathJax::AsciiMath)
        return MMathJax::concat(type, "(", inner, ")");
    if (canBeSurroundedBySimpleTexParen())
        return MMathJax::concat(type, "(", inner, ")");
    return MMathJax::concat(type, "\\left(", inner, "\\right)");
}

bool MOrderedPair::canBeSurroundedBySimpleTexParen() const
{
    return m_x.canBeSurroundedBySimpleTexParen() && m_y.canBeSurroundedBySimpleTexParen();
}

// The pointers lead to the members themselves, writable despite the const method, and last only as
// long as this pair.
QList<MExpression*> MOrderedPair::collectExpressions() const
{
    return {const_cast<MExpression*>(&m_x), const_cast<MExpression*>(&m_y)};
}

void MOrderedPair::resetSizeData()
{
    m_x.resetSizeData();
    m_y.resetSizeData();
}

bool MOrderedPair::containsIllegalExpression() const
{
    return !m_x.isCompletelyValid() || !m_y.isCompletelyValid();
}

bool MOrderedPair::containsExpressionType(int kind) const
{
    return m_x.containsType(kind) || m_y.containsType(kind);
}

bool MOrderedPair::getMaxValue(double& out) const
{
    double x = 0;
    double y = 0;
    // Both coordinates must have a largest value; otherwise out stays as it was.
    if (!m_x.getMaxValue(x) || !m_y.getMaxValue(y))
        return false;
    out = std::max(x, y);
    return true;
}

void MOrderedPair::randomlyAlter(int range)
{
    const MExpression zero(0L);
    // One pass may apply several changes or none, and passes repeat until one has been applied.
    // Each test sees the coordinates as the earlier steps left them: if (3, 0) is swapped to (0,
    // 3), negating x is then ruled out.
    for (bool applied = false; !applied;) {
        if (meetsChance(25) && m_x != m_y) {
            std::swap(m_x, m_y);
            applied = true;
        }
        // Negating 0 would change nothing yet count as applied, just as swapping equal coordinates
        // would. For (0, 0) only the shifts below can end the loop.
        if (meetsChance(20) && m_x != zero) {
            m_x = simplifiedCoordinate(-m_x);
            applied = true;
        }
        if (meetsChance(20) && m_y != zero) {
            m_y = simplifiedCoordinate(-m_y);
            applied = true;
        }
        if (meetsChance(15)) {
            m_x = simplifiedCoordinate(m_x + MExpression(long(getRand(-range, range, 1))));
            applied = true;
        }
        if (meetsChance(15)) {
            m_y = simplifiedCoordinate(m_y + MExpression(long(getRand(-range, range, 1))));
            applied = true;
        }
    }
}

MOrderedPair MOrderedPair::randomlyAdjustPosition(double distance, const MExpression& unit) const
{
    double u = 1;
    // A unit without a usable decimal value counts as 1 here, which avoids dividing by zero. u
    // serves only to count steps; the shift itself multiplies the unit expression.
    if (!unit.asDecimal(u, 0, 0) || areEqual(u, 0, 4) || !std::isfinite(u))
        u = 1;
    u = std::fabs(u);
    const double steps = std::fabs(distance) / u;
    const int k = std::isfinite(steps) ? roundToInt(steps) : 1;
    // At least 1, because with n = 0 both draws would be 0 and the loop below would never end.
    // Distance 6 and unit -2 give 3 steps, so a and b come from -3 to 3; a = 0 and b = -2 then
    // move the point to (x, y + 4).
    const int n = k >= 2 ? k : 1;
    int a = 0;
    int b = 0;
    // One zero is accepted and moves the point along a single axis; only two zeros are drawn
    // again.
    while (a == 0 && b == 0) {
        a = getRand(-n, n, 0);
        b = getRand(-n, n, 0);
    }
    return MOrderedPair(simplifiedCoordinate(m_x + unit * MExpression(long(a))),
                        simplifiedCoordinate(m_y + unit * MExpression(long(b))));
}

CString MOrderedPair::nameQuadrantOrAxis() const
{
    double x = 0;
    double y = 0;
    if (!m_x.asDecimal(x, 0, 0) || !m_y.asDecimal(y, 0, 0))
        return CString();
    // The zero tests precede the sign tests, so a value that areEqual takes for 0 puts the point
    // on an axis, whatever its sign. x = 0, y = 5 gives "y-axis"; x = -2, y = 3 gives "II".
    const bool xZero = areEqual(x, 0, 4);
    const bool yZero = areEqual(y, 0, 4);
    if (xZero && yZero)
        return "origin";
    if (xZero)
        return "y-axis";
    if (yZero)
        return "x-axis";
    if (x > 0 && y > 0)
        return "I";
    if (x < 0 && y > 0)
        return "II";
    if (x < 0 && y < 0)
        return "III";
    if (x > 0 && y < 0)
        return "IV";
    // Left for values that fail all four sign tests, such as a NaN.
    return CString();
}

void MOrderedPair::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << pairRecordVersion << m_x << m_y;
        return;
    }
    unsigned version = 0;
    ar >> version;
    // Checked before either coordinate is read, since the layout of a later version is unknown
    // here.
    if (version > pairRecordVersion)
        throwLoadingFutureVersionException();
    ar >> m_x >> m_y;
}

// Compares each pair with those after it, so the work grows with the square of count; a count of 0
// or 1 gives false without reading an element.
bool hasDuplicates(const MOrderedPair* pairs, int count)
{
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (pairs[i] == pairs[j])
                return true;
        }
    }
    return false;
}

bool hasDuplicateXValues(const MOrderedPair* pairs, int count)
{
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // y plays no part: (1, 2) and (1, 5) count as duplicates here but not in
            // hasDuplicates.
            if (pairs[i].m_x == pairs[j].m_x)
                return true;
        }
    }
    return false;
}

void sortArrayOfOrderedPairs(MOrderedPair* pairs, int count)
{
    // A coordinate without a value sorts as 0.
    auto valueOf = [](const MOrderedPair& p) {
        double value = 0;
        return p.m_x.asDecimal(value, 0, 0) ? value : 0.0;
    };
    // After each outer pass position i holds the smallest remaining x: 3, 1, 2 becomes 1, 3, 2 and
    // then 1, 2, 3. Equal values can change places: with x values 2, 2, 1 the first exchange sends
    // the first pair behind the second.
    for (int i = 0; i + 1 < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (valueOf(pairs[i]) > valueOf(pairs[j]))
                std::swap(pairs[i], pairs[j]);
        }
    }
}
