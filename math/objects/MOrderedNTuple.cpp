/*
 * Keeps a list of expressions as the coordinates of one tuple and compares, measures, prints and
 * stores them. The constructors with arguments go through setCoordinates, and everything else
 * works on the same vector, whose length is the tuple's size. Indices are 0-based and checked, and
 * the getters that report success through a bool write their out argument only when they return
 * true. Queries over the whole tuple ask each coordinate in turn, so the empty tuple needs its own
 * answer in some of them.
 */
#include "math/objects/MOrderedNTuple.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "math/objects/MOrderedPair.h"

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MOrderedNTuple, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

// Written at the head of each record; loading turns away a higher number.
constexpr unsigned tupleRecordVersion = 1;

} // namespace

MOrderedNTuple::MOrderedNTuple(const MExpression& a)
{
    setCoordinates(a);
}

MOrderedNTuple::MOrderedNTuple(const MExpression& a, const MExpression& b)
{
    setCoordinates(a, b);
}

MOrderedNTuple::MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c)
{
    setCoordinates(a, b, c);
}

MOrderedNTuple::MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c,
                               const MExpression& d)
{
    setCoordinates(a, b, c, d);
}

// Only the coordinates are copied; both bases start out default constructed.
MOrderedNTuple::MOrderedNTuple(const MOrderedNTuple& other)
    : CObject()
    , MPrintable()
    , m_coordinates(other.m_coordinates)
{
}

MOrderedNTuple& MOrderedNTuple::operator=(const MOrderedNTuple& other)
{
    if (this != &other)
        m_coordinates = other.m_coordinates;
    return *this;
}

MOrderedNTuple::~MOrderedNTuple() = default;

// In each overload the braced list holds copies made before the old coordinates are dropped, so
// the arguments may refer to coordinates of this same tuple.
void MOrderedNTuple::setCoordinates(const MExpression& a)
{
    m_coordinates = {a};
}

void MOrderedNTuple::setCoordinates(const MExpression& a, const MExpression& b)
{
    m_coordinates = {a, b};
}

void MOrderedNTuple::setCoordinates(const MExpression& a, const MExpression& b, const MExpression& c)
{
    m_coordinates = {a, b, c};
}

void MOrderedNTuple::setCoordinates(const MExpression& a, const MExpression& b, const MExpression& c,
                                    const MExpression& d)
{
    m_coordinates = {a, b, c, d};
}

void MOrderedNTuple::setSize(int n)
{
    // The clamp has to come before the cast, since -1 as a size_t would be a huge count. Earlier
    // coordinates are not kept, even when the size stays the same.
    m_coordinates.assign(std::size_t(std::max(n, 0)), MExpression(0L));
}

bool MOrderedNTuple::setCoordinate(int i, const MExpression& value)
{
    if (i < 0 || i >= size())
        return false;
    m_coordinates[std::size_t(i)] = value;
    return true;
}

bool MOrderedNTuple::getCoordinate(int i, MExpression& out) const
{
    if (i < 0 || i >= size())
        return false;
    out = m_coordinates[std::size_t(i)];
    return true;
}

MExpression MOrderedNTuple::getCoordinate(int i) const
{
    MExpression out(0L);
    // The result can be ignored: for a bad index the other overload leaves out alone, and it still
    // holds 0.
    getCoordinate(i, out);
    return out;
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

// Order matters: signatures 5 and 7 give 7 - 3 * 5 = -8, while 7 and 5 give 5 - 3 * 7 = -16. The
// sum runs in unsigned arithmetic, so large values wrap instead of overflowing. An empty tuple
// gives 0.
int MOrderedNTuple::getSignature() const
{
    unsigned value = 0;
    for (const MExpression& c : m_coordinates)
        value = c.getSignature() - 3u * value;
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
    // There is no largest value without coordinates, and a single coordinate that cannot report
    // one fails the whole call.
    if (m_coordinates.empty())
        return false;
    double best = 0;
    for (std::size_t i = 0; i < m_coordinates.size(); ++i) {
        double value = 0;
        if (!m_coordinates[i].getMaxValue(value))
            return false;
        // The first value seeds best, so -5 and -2 give -2 and not the initial 0.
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

bool MOrderedNTuple::canBeSurroundedBySimpleTexParen() const
{
    return std::all_of(m_coordinates.begin(), m_coordinates.end(),
                       [](const MExpression& c) { return c.canBeSurroundedBySimpleTexParen(); });
}

// The pointers lead to the stored coordinates themselves, writable despite the const method. They
// go stale when the vector is resized, cleared or reloaded.
QList<MExpression*> MOrderedNTuple::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const MExpression& c : m_coordinates)
        expressions.append(const_cast<MExpression*>(&c));
    return expressions;
}

CString MOrderedNTuple::print() const
{
    if (m_coordinates.empty())
        return "(Empty n-tuple)";
    CString text = "(";
    for (std::size_t i = 0; i < m_coordinates.size(); ++i)
        text += (i > 0 ? ", " : "") + m_coordinates[i].print();
    return text + ")";
}

CString MOrderedNTuple::getManualEditFormat() const
{
    return "[" + print() + "]";
}

bool MOrderedNTuple::canGetForMathJax(MMathJax::Type type)
{
    // all_of is true for an empty range, so emptiness is ruled out separately.
    return !m_coordinates.empty() && std::all_of(m_coordinates.begin(), m_coordinates.end(),
                                                 [type](MExpression& c) { return c.canGetForMathJax(type); });
}

CString MOrderedNTuple::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    CString text;
    for (std::size_t i = 0; i < m_coordinates.size(); ++i) {
        if (i > 0)
            text = MMathJax::concat(type, text, ",");
        text = MMathJax::concat(type, text, m_coordinates[i].getForMathJaxInsideMathOnly(type));
    }
    // AsciiMath is settled first so that the TeX commands \left and \right, which stretch
    // parentheses to the height of their content, go only to the other types.
    if (type == MMathJax::AsciiMath)
        return MMathJax::concat(type, "(", text, ")");
    if (!canBeSurroundedBySimpleTexParen())
        return MMathJax::concat(type, "\\left(", text, "\\right)");
    return MMathJax::concat(type, "(", text, ")");
}

void MOrderedNTuple::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Loading reads in this same order: version, count, then the coordinates.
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
        // Tested again after the read, so a coordinate that ran the archive out is dropped and not
        // stored half read.
        if (ar.HasRunOut())
            break;
        m_coordinates.push_back(std::move(c));
    }
}
