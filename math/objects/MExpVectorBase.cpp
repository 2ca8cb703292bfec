/*
 * Implements what vectors of each dimension share, on top of a one-column matrix with one row per
 * component. Reading an archive refuses a column of the wrong size, and the binary operators of
 * the derived classes go through a common routine that clears its target first. Normalising takes
 * the magnitude once, then divides and simplifies the components. The text and query methods walk
 * the rows in order and allow for a row without an entry.
 */
#include "math/objects/MExpVectorBase.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"

namespace {

constexpr unsigned vectorVersion = 1;

} // namespace

MExpVectorBase::MExpVectorBase(int dimension)
    : m_dimension(dimension)
    , m_components(dimension, 1)
{
}

// Both bases are constructed afresh; the dimension and the components are what is taken from the
// other vector.
MExpVectorBase::MExpVectorBase(const MExpVectorBase& other)
    : CObject()
    , MPrintable()
    , m_dimension(other.m_dimension)
    , m_components(other.m_components)
{
}

MExpVectorBase& MExpVectorBase::operator=(const MExpVectorBase& other)
{
    if (this != &other) {
        // The dimension travels with the components, so assigning through the base class can
        // change the size of the target.
        m_dimension = other.m_dimension;
        m_components = other.m_components;
    }
    return *this;
}

MExpVectorBase::~MExpVectorBase() = default;

void MExpVectorBase::serializeComponents(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << vectorVersion;
        m_components.Serialize(ar);
        return;
    }
    unsigned version = 0;
    ar >> version;
    // Checked before the matrix is touched: a record of a later version throws while the old
    // components are still in place.
    if (version > vectorVersion)
        throwLoadingFutureVersionException();
    m_components.Serialize(ar);
    if (m_components.getRows() != m_dimension || m_components.getColumns() != 1) {
        // The column is put back to the right size before the exception is raised, so a caller
        // that catches it still holds a vector whose matrix matches its dimension.
        m_components = MMatrix(m_dimension, 1);
        MArchiveCreateObjectFailed().raise();
    }
}

CString MExpVectorBase::print() const
{
    CString text = "<";
    for (int i = 0; i < m_dimension; ++i) {
        // The separator depends on the index alone, so a missing component leaves its place empty
        // and the later ones keep their position.
        if (i > 0)
            text += ", ";
        if (const MExpression* component = getComponent(i))
            text += component->print();
    }
    return text + ">";
}

CString MExpVectorBase::getManualEditFormat() const
{
    CString text = "vector(";
    for (int i = 0; i < m_dimension; ++i) {
        if (i > 0)
            text += ", ";
        // Writing the typed text may cache sizes in the component; the vector itself is not changed.
        if (MExpression* component = const_cast<MMatrix&>(m_components).getEntry(i, 0))
            text += component->getManualEditFormat(0, 0);
    }
    return text + ")";
}

bool MExpVectorBase::containsTerm(const MTerm& t) const
{
    return m_components.containsTerm(t);
}

int MExpVectorBase::getSignature() const
{
    int s1 = 0, s2 = 0, s3 = 0;
    m_components.getSignature(s1, s2, s3);
    // Unsigned arithmetic makes overflow wrap, where signed overflow would be undefined. With
    // dimension 2 and the values 3, 1 and 2 the result is 6 - 17 + 74 = 63.
    return int(unsigned(s1) * unsigned(m_dimension) - 17u * unsigned(s2) + 37u * unsigned(s3));
}

bool MExpVectorBase::canBeSurroundedBySimpleTexParen() const
{
    for (int i = 0; i < m_dimension; ++i) {
        const MExpression* component = getComponent(i);
        // One missing or unsuitable component is enough to rule out the simple parentheses for the
        // whole vector.
        if (!component || !component->canBeSurroundedBySimpleTexParen())
            return false;
    }
    return true;
}

MExpVectorBase& MExpVectorBase::operator*=(const MExpression& factor)
{
    m_components = m_components * factor;
    return *this;
}

MExpVectorBase& MExpVectorBase::operator+=(const MExpVectorBase& other)
{
    MMatrix sum(m_dimension, 1);
    if (add(m_components, other.m_components, sum) && sum.getRows() == m_dimension)
        m_components = std::move(sum);
    else
        m_components = MMatrix(m_dimension, 1);
    return *this;
}

bool MExpVectorBase::combine(const MExpVectorBase& a, const MExpVectorBase& b, bool subtract,
                             MExpVectorBase& out)
{
    // The target is cleared before the operands are read, so it must not be one of them: its old
    // components would be lost. The early return below then leaves the zero vector.
    out.m_components = MMatrix(out.m_dimension, 1);
    // The matrices are compared as well as the dimensions, because components() hands out a
    // reference through which a matrix can be replaced.
    if (a.m_dimension != out.m_dimension || b.m_dimension != out.m_dimension ||
        !haveEqualDimensions(a.m_components, b.m_components))
        return false;
    for (int i = 0; i < out.m_dimension; ++i) {
        const MExpression* x = a.getComponent(i);
        const MExpression* y = b.getComponent(i);
        if (x && y)
            out.setComponent(i, subtract ? *x - *y : *x + *y);
    }
    return true;
}

void MExpVectorBase::divideByMagnitude()
{
    // Taken once, before any component changes; computed inside the loop it would mix divided and
    // undivided components. For (3, 4) it is the root of 9 + 16, so both are divided by 5.
    MExpression length = magnitude();
    length.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    for (int i = 0; i < m_dimension; ++i) {
        if (MExpression* component = m_components.getEntry(i, 0))
            *component /= length;
    }
    m_components.simplify(SIQUOTIENTOFSUMS);
}

MExpression MExpVectorBase::toLinearCombinationForm() const
{
    static const char units[] = {'i', 'j', 'k'};
    // Three slots whatever the dimension; the loop bound of 3 keeps the index inside both arrays.
    // Components 3, 0 and 1 give 3i + k.
    MExpression parts[3];
    for (int i = 0; i < m_dimension && i < 3; ++i) {
        if (const MExpression* component = getComponent(i))
            parts[i] = minimalMultiply(*component, vector(units[i]));
    }
    if (m_dimension == 3)
        return minimalAdd(parts[0], parts[1], parts[2]);
    // For a dimension other than 3 just the first two parts enter the sum.
    return minimalAdd(parts[0], parts[1]);
}
