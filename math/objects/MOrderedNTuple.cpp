#include "math/objects/MOrderedNTuple.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/objects/MBinaryRelation.h"
#include "math/objects/MOrderedPair.h"

#include <algorithm>

namespace {

constexpr unsigned tupleRecordVersion = 1;

} // namespace

MOrderedNTuple::~MOrderedNTuple() = default;

void MOrderedNTuple::setSize(int n)
{
    m_coordinates.assign(std::size_t(std::max(n, 0)), MExpression(0L));
}

bool MOrderedNTuple::setCoordinate(int i, const MExpression& value)
{
    if (i < 0 || i >= size())
        return false;
    m_coordinates[std::size_t(i)] = value;
    return true;
}

const MExpression* MOrderedNTuple::getCoordinate(int i) const
{
    return i >= 0 && i < size() ? &m_coordinates[std::size_t(i)] : nullptr;
}

bool MOrderedNTuple::convertToOrderedPair(MOrderedPair& out) const
{
    if (size() != 2)
        return false;
    out = MOrderedPair(m_coordinates[0], m_coordinates[1]);
    return true;
}

bool MOrderedNTuple::operator==(const MOrderedNTuple& other) const
{
    return m_coordinates == other.m_coordinates;
}

int MOrderedNTuple::getSignature() const
{
    unsigned value = unsigned(size());
    for (const MExpression& c : m_coordinates)
        value = value * 3u + unsigned(expressionSignature(c));
    return int(value);
}

bool MOrderedNTuple::containsIllegalExpression() const
{
    return std::any_of(m_coordinates.begin(), m_coordinates.end(),
                       [](const MExpression& c) { return !c.isCompletelyValid(); });
}

bool MOrderedNTuple::containsExpressionType(int kind) const
{
    return std::any_of(m_coordinates.begin(), m_coordinates.end(),
                       [kind](const MExpression& c) { return c.containsType(kind); });
}

bool MOrderedNTuple::getMaxValue(double& out) const
{
    if (m_coordinates.empty())
        return false;
    double best = 0;
    for (std::size_t i = 0; i < m_coordinates.size(); ++i) {
        double value = 0;
        if (!m_coordinates[i].getMaxValue(value))
            return false;
        best = i == 0 ? value : std::max(best, value);
    }
    out = best;
    return true;
}

void MOrderedNTuple::resetSizeData()
{
    for (MExpression& c : m_coordinates)
        c.resetSizeData();
}

QList<MExpression*> MOrderedNTuple::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const MExpression& c : m_coordinates)
        expressions.append(const_cast<MExpression*>(&c));
    return expressions;
}

CString MOrderedNTuple::print() const
{
    CString text = "(";
    for (std::size_t i = 0; i < m_coordinates.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += m_coordinates[i].print();
    }
    return text + ")";
}

CString MOrderedNTuple::getManualEditFormat()
{
    CString text = "[(";
    for (std::size_t i = 0; i < m_coordinates.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += m_coordinates[i].getManualEditFormat(0, 0);
    }
    return text + ")]";
}

void MOrderedNTuple::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << tupleRecordVersion << static_cast<unsigned>(m_coordinates.size());
        for (MExpression& c : m_coordinates)
            ar << c;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > tupleRecordVersion)
        throwLoadingFutureVersionException();
    unsigned count = 0;
    ar >> count;
    // The count never sizes an allocation: hostile records end where their data does.
    m_coordinates.clear();
    for (unsigned i = 0; i < count && !ar.HasRunOut(); ++i) {
        MExpression c;
        ar >> c;
        if (ar.HasRunOut())
            break;
        m_coordinates.push_back(std::move(c));
    }
}

MOrderedPair::MOrderedPair()
{
    setSize(2);
}

MOrderedPair::MOrderedPair(const MExpression& x, const MExpression& y)
{
    m_coordinates = {x, y};
}

void MOrderedPair::Serialize(CArchive& ar)
{
    MOrderedNTuple::Serialize(ar);
    if (!ar.IsStoring())
        m_coordinates.resize(2, MExpression(0L));
}
