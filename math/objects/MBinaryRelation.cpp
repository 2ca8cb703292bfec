#include "math/objects/MBinaryRelation.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnText.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"

#include <algorithm>

namespace {

constexpr unsigned relationRecordVersion = 1;

} // namespace

MBinaryRelation::MBinaryRelation()
    : m_left(0L)
    , m_right(0L)
{
}

MBinaryRelation::MBinaryRelation(const MExpression& left, const MExpression& right)
    : m_left(left)
    , m_right(right)
{
}

MBinaryRelation::~MBinaryRelation() = default;

QString MBinaryRelation::relationSymbol() const
{
    return QString(relationText());
}

int MBinaryRelation::getSignature() const
{
    return int(m_left.getSignature() * 7u + m_right.getSignature());
}

int MBinaryRelation::countVars(int skipE, int skipPi) const
{
    return (m_left + m_right).countVars(skipE, skipPi);
}

int MBinaryRelation::getVars(int& count, char* letters, int skipE, int skipPi) const
{
    return (m_left + m_right).getVars(count, letters, skipE, skipPi);
}

bool MBinaryRelation::hasVar(char letter) const
{
    return m_left.hasVar(letter) || m_right.hasVar(letter);
}

void MBinaryRelation::substitute(char letter, const MExpression& value, int bare)
{
    m_left.substitute(letter, value, bare);
    m_right.substitute(letter, value, bare);
}

void MBinaryRelation::setTrigUnits(int units)
{
    m_left.setTrigUnits(units);
    m_right.setTrigUnits(units);
}

bool MBinaryRelation::containsTerm(const MTerm& term) const
{
    return m_left.containsTerm(term) || m_right.containsTerm(term);
}

bool MBinaryRelation::canBeSurroundedBySimpleTexParen() const
{
    return m_left.canBeSurroundedBySimpleTexParen() && m_right.canBeSurroundedBySimpleTexParen();
}

int MBinaryRelation::maxNumDecimalPlaces() const
{
    return std::max(m_left.maxNumDecimalPlaces(), m_right.maxNumDecimalPlaces());
}

bool MBinaryRelation::canGetForMathJax(MMathJax::Type type)
{
    return m_left.canGetForMathJax(type) && m_right.canGetForMathJax(type);
}

CString MBinaryRelation::getForMathJaxInsideMathOnly(MMathJax::Type)
{
    return CString();
}

bool MBinaryRelation::containsIllegalExpression() const
{
    return !m_left.isCompletelyValid() || !m_right.isCompletelyValid();
}

bool MBinaryRelation::containsType(int kind) const
{
    return m_left.containsType(kind) || m_right.containsType(kind);
}

bool MBinaryRelation::getMaxValue(double& out) const
{
    double left = 0;
    double right = 0;
    if (!m_left.getMaxValue(left) || !m_right.getMaxValue(right))
        return false;
    out = std::max(left, right);
    return true;
}

void MBinaryRelation::resetSizeData()
{
    m_left.resetSizeData();
    m_right.resetSizeData();
}

void MBinaryRelation::simplify(int mode, MSimplificationOptions* options)
{
    m_left.simplifyExpression(mode, options, 0);
    m_right.simplifyExpression(mode, options, 0);
}

QList<MExpression*> MBinaryRelation::collectExpressions() const
{
    return {const_cast<MExpression*>(&m_left), const_cast<MExpression*>(&m_right)};
}

bool MBinaryRelation::sidesEqual(const MBinaryRelation& other) const
{
    return m_left == other.m_left && m_right == other.m_right;
}

CString MBinaryRelation::print() const
{
    return m_left.print() + " " + relationText() + " " + m_right.print();
}

CString MBinaryRelation::getManualEditFormat()
{
    return "[" + m_left.getManualEditFormat(0, 0) + " " + relationText() + " " +
           m_right.getManualEditFormat(0, 0) + "]";
}

void MBinaryRelation::serializeSides(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << relationRecordVersion << m_left << m_right;
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > relationRecordVersion)
        throwLoadingFutureVersionException();
    ar >> m_left >> m_right;
}

CArchive& operator<<(CArchive& ar, MEquation& equation)
{
    equation.serializeSides(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MEquation& equation)
{
    equation.serializeSides(ar);
    return ar;
}

namespace {

constexpr unsigned approximationRecordVersion = 1;

} // namespace

MApproximation::MApproximation(const char* text)
{
    CString typed(text ? text : "");
    int marker = typed.Find("~=");
    if (marker > 0) {
        typed.Delete(marker);
    } else {
        marker = typed.Find("=~");
        if (marker <= 0)
            return;
        typed.Delete(marker + 1);
    }
    const MEquation equation(static_cast<const char*>(typed));
    m_left = equation.m_left;
    m_right = equation.m_right;
}

int MApproximation::getSignature() const
{
    const int left = int(m_left.getSignature());
    const int right = int(m_right.getSignature());
    return int(unsigned(std::min(left, right)) * 91u + unsigned(std::max(left, right)));
}

CString MApproximation::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return MMathJax::concat(type, m_left.printToMathJax(type, 0, 0, 0, 0, 0),
                            type == MMathJax::TeX ? "\\approx" : "~~",
                            m_right.printToMathJax(type, 0, 0, 0, 0, 0));
}

CArchive& operator<<(CArchive& ar, MApproximation& approximation)
{
    ar << approximationRecordVersion;
    approximation.serializeSides(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MApproximation& approximation)
{
    unsigned version = 0;
    ar >> version;
    if (version > approximationRecordVersion)
        throwLoadingFutureVersionException();
    approximation.serializeSides(ar);
    return ar;
}

QString MApproximation::relationSymbol() const
{
    return QString(QChar(0x2248));
}
