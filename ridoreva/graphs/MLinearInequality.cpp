/*
 * Adds a relation code to a line, so that Ax + By rel C can be standardised, compared, stored and
 * written as an inequality. The coefficients and both equation forms come from the base class;
 * this code keeps the relation true to them by reversing it wherever the inequality is multiplied
 * or divided by a negative number.
 */
#include "ridoreva/graphs/MLinearInequality.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedPair.h"
#include "problemkit/MInequalityRelationCodes.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLinearInequality, MLinearEquation, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned linearInequalityRecordVersion = 1;

} // namespace

MLinearInequality::MLinearInequality() = default;

MLinearInequality::MLinearInequality(const MLinearEquation& line, int relation)
    : MLinearEquation(line)
    , m_relation(relation)
{
}

// The base gets 0 so that standardize runs here, where its result is seen: -2x + 4y < 6 becomes x
// - 2y > -3.
MLinearInequality::MLinearInequality(long a, long b, long c, int relation, int standardizeNow)
    : MLinearEquation(a, b, c, 0)
    , m_relation(relation)
{
    if (standardizeNow && standardize())
        m_relation = flipSymbol(m_relation);
}

void MLinearInequality::setDefaultValues()
{
    MLinearEquation::setDefaultValues();
    m_relation = MInequality::less;
}

bool MLinearInequality::operator==(const MLinearInequality& other) const
{
    return MLinearEquation::operator==(other) && m_relation == other.m_relation;
}

bool MLinearInequality::setIRCode(int relation)
{
    if (relation != MInequality::less && relation != MInequality::greater &&
        relation != MInequality::lessOrEqual && relation != MInequality::greaterOrEqual)
        return false;
    // Reached only for the four order codes; a refused code leaves the relation as it was.
    m_relation = relation;
    return true;
}

MInequality MLinearInequality::getStandardForm() const
{
    const MEquation line = MLinearEquation::getStandardForm();
    MInequality inequality(line.m_left, MInequality::less, line.m_right);
    // Assigned directly, so the stored code goes over unchanged, whatever it is.
    inequality.m_relation = m_relation;
    return inequality;
}

MInequality MLinearInequality::getSlopeInterceptForm() const
{
    // Null selects the variable x. For 2x - 3y < 6 the line is y = (2/3)x - 2, and as B is
    // negative the result is y > (2/3)x - 2.
    const MEquation line = MLinearEquation::getSlopeInterceptForm(nullptr);
    MInequality inequality(line.m_left, MInequality::less, line.m_right);
    // Solving for y divides by B.
    inequality.m_relation = m_b < 0 ? flipSymbol(m_relation) : m_relation;
    return inequality;
}

void MLinearInequality::Serialize(CArchive& ar)
{
    // The base record comes first, both storing and loading, and each of the two parts has its own
    // version number.
    MLinearEquation::Serialize(ar);
    if (ar.IsStoring()) {
        ar << linearInequalityRecordVersion << static_cast<unsigned>(m_relation);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > linearInequalityRecordVersion)
        throwLoadingFutureVersionException();
    unsigned relation = 0;
    ar >> relation;
    m_relation = int(relation);
}

int flipSymbol(int relation)
{
    // A code that has no reverse comes back unchanged, which is how codes other than the four
    // order relations are recognised.
    const int reversed = reverseRelationCode(relation);
    return reversed == relation ? int(MInequality::invalid) : reversed;
}

MLinearInequality createRandomInequality(MOrderedPair& p, MOrderedPair& q, int axisChance, int yIntercept,
                                         int range)
{
    const MLinearEquation line = createRandomLine(p, q, axisChance, yIntercept, range);
    // The line is already standardised, so the relation drawn here applies to its final
    // coefficients and needs no turning.
    return MLinearInequality(line, getRandInequalityRelationCode());
}

MLinearInequality createRandomInequality(int axisChance, int yIntercept, int range)
{
    MOrderedPair p;
    MOrderedPair q;
    return createRandomInequality(p, q, axisChance, yIntercept, range);
}
