#include "math/objects/MSolutionSet.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/objects/MBinaryRelation.h"

#include <algorithm>

namespace {

constexpr unsigned solutionSetRecordVersion = 1;

} // namespace

bool MSolutionSet::getNumber(int i, MExpression& out) const
{
    if (i < 0 || i >= count())
        return false;
    out = m_solutions[std::size_t(i)];
    return true;
}

void MSolutionSet::resetAll()
{
    m_solutions.clear();
    m_meaning = listed;
}

MSolutionSet& MSolutionSet::operator+=(const MSolutionSet& other)
{
    if (this == &other)
        return *this;
    for (const MExpression& s : other.m_solutions) {
        if (std::find(m_solutions.begin(), m_solutions.end(), s) == m_solutions.end())
            m_solutions.push_back(s);
    }
    return *this;
}

bool MSolutionSet::operator==(const MSolutionSet& other) const
{
    if (m_meaning != other.m_meaning || m_solutions.size() != other.m_solutions.size())
        return false;
    // Order does not matter in a set.
    return std::all_of(m_solutions.begin(), m_solutions.end(), [&other](const MExpression& s) {
        return std::find(other.m_solutions.begin(), other.m_solutions.end(), s) != other.m_solutions.end();
    });
}

int MSolutionSet::getSignature() const
{
    unsigned value = unsigned(m_meaning);
    for (const MExpression& s : m_solutions)
        value += unsigned(expressionSignature(s));
    return int(value);
}

bool MSolutionSet::containsIllegalExpression() const
{
    return std::any_of(m_solutions.begin(), m_solutions.end(),
                       [](const MExpression& s) { return !s.isCompletelyValid(); });
}

bool MSolutionSet::containsExpressionType(int kind) const
{
    return std::any_of(m_solutions.begin(), m_solutions.end(),
                       [kind](const MExpression& s) { return s.containsType(kind); });
}

bool MSolutionSet::getMaxValue(double& out) const
{
    if (m_solutions.empty())
        return false;
    double best = 0;
    for (std::size_t i = 0; i < m_solutions.size(); ++i) {
        double value = 0;
        if (!m_solutions[i].getMaxValue(value))
            return false;
        best = i == 0 ? value : std::max(best, value);
    }
    out = best;
    return true;
}

void MSolutionSet::resetSizeData()
{
    for (MExpression& s : m_solutions)
        s.resetSizeData();
}

QList<MExpression*> MSolutionSet::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const MExpression& s : m_solutions)
        expressions.append(const_cast<MExpression*>(&s));
    return expressions;
}

CString MSolutionSet::print() const
{
    if (m_meaning == allReals)
        return "All real numbers";
    if (m_meaning == listed && m_solutions.empty())
        return m_noSolutionText;
    CString text = m_meaning == allRealsExcept ? "All reals except " : "";
    for (std::size_t i = 0; i < m_solutions.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += m_solutions[i].print();
    }
    return text;
}

CString MSolutionSet::getManualEditFormat()
{
    return print();
}

CString MSolutionSet::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    if (m_meaning != listed || m_solutions.empty())
        return CString();
    CString text;
    for (std::size_t i = 0; i < m_solutions.size(); ++i) {
        if (!m_solutions[i].canGetForMathJax(type))
            return CString();
        if (i > 0)
            text += ", ";
        text += m_solutions[i].getForMathJaxInsideMathOnly(type);
    }
    return text;
}

void MSolutionSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << solutionSetRecordVersion << static_cast<long>(m_meaning) << m_noSolutionText
           << static_cast<unsigned>(m_solutions.size());
        for (MExpression& s : m_solutions)
            ar << s;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > solutionSetRecordVersion)
        throwLoadingFutureVersionException();
    long meaning = listed;
    unsigned count = 0;
    ar >> meaning >> m_noSolutionText >> count;
    m_meaning = meaning >= listed && meaning <= allReals ? int(meaning) : listed;
    m_solutions.clear();
    for (unsigned i = 0; i < count && !ar.HasRunOut(); ++i) {
        MExpression s;
        ar >> s;
        if (!ar.HasRunOut())
            m_solutions.push_back(std::move(s));
    }
}

CArchive& operator<<(CArchive& ar, MSolutionSet& set)
{
    set.Serialize(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MSolutionSet& set)
{
    set.Serialize(ar);
    return ar;
}
