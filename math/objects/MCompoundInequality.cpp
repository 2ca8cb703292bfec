#include "math/objects/MCompoundInequality.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/objects/MExpressionPartsObject.h"

namespace {

constexpr unsigned compoundRecordVersion = 1;

} // namespace

MCompoundInequality::MCompoundInequality(CString text)
{
    MExpressionPartsObject::NestingGuard guard;
    if (guard.pastLimit())
        return;
    for (const auto& [word, junction] :
         {std::pair<const char*, int>{" and ", conjunction}, {" or ", disjunction}}) {
        const int at = MExpressionPartsObject::findWord(text, word, 0);
        if (at > 0) {
            m_first = MInequality(static_cast<const char*>(text.Left(at)));
            m_second = MInequality(static_cast<const char*>(text.Mid(at + CString(word).GetLength())));
            m_junction = junction;
            return;
        }
    }
    int firstRelation = 0;
    int firstLength = 0;
    const int first = MInequality::findRelation(text, 1, firstRelation, firstLength);
    if (first < 0)
        return;
    int secondRelation = 0;
    int secondLength = 0;
    const int second = MInequality::findRelation(text, first + firstLength, secondRelation, secondLength);
    if (second < 0 || second == first + firstLength || second + secondLength >= text.GetLength())
        return;
    const MExpression left(static_cast<const char*>(text.Left(first)));
    const MExpression middle(
        static_cast<const char*>(text.Mid(first + firstLength, second - first - firstLength)));
    const MExpression right(static_cast<const char*>(text.Mid(second + secondLength)));
    m_first = MInequality(left, firstRelation, middle);
    m_second = MInequality(middle, secondRelation, right);
    m_junction = conjunction;
}

bool MCompoundInequality::isValid() const
{
    return m_junction != invalid && m_first.isValid() && m_second.isValid();
}

bool MCompoundInequality::containsIllegalExpression() const
{
    return m_first.containsIllegalExpression() || m_second.containsIllegalExpression();
}

CString MCompoundInequality::getManualEditFormat()
{
    return "[" + print() + "]";
}

CString MCompoundInequality::print() const
{
    return m_first.print() + (m_junction == disjunction ? " or " : " and ") + m_second.print();
}

bool MCompoundInequality::operator==(const MCompoundInequality& other) const
{
    if (m_junction != other.m_junction)
        return false;
    return (m_first == other.m_first && m_second == other.m_second) ||
           (m_first == other.m_second && m_second == other.m_first);
}

int MCompoundInequality::getSignature() const
{
    // Symmetric, as the comparison is.
    return int(unsigned(m_first.getSignature()) + unsigned(m_second.getSignature()) + unsigned(m_junction));
}

bool MCompoundInequality::containsExpressionType(int kind) const
{
    return m_first.containsType(kind) || m_second.containsType(kind);
}

bool MCompoundInequality::getMaxValue(double& out) const
{
    double a = 0;
    double b = 0;
    if (!m_first.getMaxValue(a) || !m_second.getMaxValue(b))
        return false;
    out = a > b ? a : b;
    return true;
}

void MCompoundInequality::resetSizeData()
{
    m_first.resetSizeData();
    m_second.resetSizeData();
}

QList<MExpression*> MCompoundInequality::collectExpressions() const
{
    return m_first.collectExpressions() + m_second.collectExpressions();
}

void MCompoundInequality::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << compoundRecordVersion << static_cast<unsigned>(m_junction) << m_first << m_second;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > compoundRecordVersion)
        throwLoadingFutureVersionException();
    unsigned junction = 0;
    ar >> junction >> m_first >> m_second;
    m_junction = junction <= disjunction ? int(junction) : invalid;
}
