#include "math/objects/MSummation.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MExpressionPartsObject.h"

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSummation, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned summationRecordVersion = 1;
// Expanding a sum to 10^9 would never end; worksheets sum a handful of terms.
constexpr long maxTerms = 1000;

bool integerValue(const MExpression& e, long& out)
{
    return e.isInteger(out);
}

} // namespace

MSummation::MSummation() = default;

MSummation::MSummation(const char* text)
{
    MExpressionPartsObject::NestingGuard guard;
    if (guard.pastLimit() || !text)
        return;
    const CString body = MExpressionPartsObject::typedBody(text);
    CString lowered = body;
    lowered.MakeLower();
    if (lowered.Left(3) != "sum" && lowered.Left(7) != "the sum" && lowered.Left(6) != "thesum")
        return;
    CString lowerText;
    CString upperText;
    CString bodyText;
    if (!MExpressionPartsObject::blockAfterWord(body, "from", lowerText) || !MExpressionPartsObject::blockAfterWord(body, "to", upperText) ||
        !MExpressionPartsObject::blockAfterWord(body, "of", bodyText))
        return;
    // A lower limit without "=" names no index: the summation stays empty rather than summing over 0 = 0.
    if (lowerText.Find('=') < 0)
        return;
    MEquation lower(static_cast<const char*>(lowerText));
    MExpression upper(static_cast<const char*>(upperText));
    MExpression formula(static_cast<const char*>(bodyText));
    lower.simplify(SICONSTANTFORM, nullptr);
    upper.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    formula.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    setSummation(lower, upper, formula);
}

MSummation::MSummation(const MEquation& lower, const MExpression& upper, const MExpression& body)
{
    setSummation(lower, upper, body);
}

MSummation::MSummation(const MSummation& other)
    : CObject()
    , MPrintable()
{
    *this = other;
}

MSummation& MSummation::operator=(const MSummation& other)
{
    if (this == &other)
        return *this;
    resetAll();
    if (other.isValid())
        setSummation(*other.m_lowerLimit, *other.m_upperLimit, *other.m_body);
    return *this;
}

MSummation::~MSummation() = default;

void MSummation::resetAll()
{
    m_lowerLimit.reset();
    m_upperLimit.reset();
    m_body.reset();
}

void MSummation::setSummation(const MEquation& lower, const MExpression& upper, const MExpression& body)
{
    setLowerLimit(lower);
    setUpperLimit(upper);
    setFormula(body);
}

void MSummation::setLowerLimit(const MEquation& lower)
{
    m_lowerLimit = std::make_unique<MEquation>(lower);
}

void MSummation::setUpperLimit(const MExpression& upper)
{
    m_upperLimit = std::make_unique<MExpression>(upper);
}

void MSummation::setFormula(const MExpression& body)
{
    m_body = std::make_unique<MExpression>(body);
}

bool MSummation::isCompletelyValid() const
{
    return isValid() && !m_lowerLimit->containsIllegalExpression() && m_upperLimit->isCompletelyValid() &&
           m_body->isCompletelyValid();
}

bool MSummation::operator==(const MSummation& other) const
{
    if (!isValid() || !other.isValid())
        return true;
    return *m_lowerLimit == *other.m_lowerLimit && *m_upperLimit == *other.m_upperLimit &&
           *m_body == *other.m_body;
}

bool MSummation::operator!=(const MSummation& other) const
{
    if (!isValid() || !other.isValid())
        return false;
    return !(*this == other);
}

int MSummation::getSignature() const
{
    if (!isValid())
        return 0;
    return int(30000u * unsigned(m_lowerLimit->getSignature()) + 200u * m_upperLimit->getSignature() +
               m_body->getSignature());
}

bool MSummation::getMaxValue(double& out) const
{
    if (!isValid())
        return false;
    double lower = 0;
    double upper = 0;
    double body = 0;
    if (!m_lowerLimit->getMaxValue(lower) || !m_upperLimit->getMaxValue(upper) || !m_body->getMaxValue(body))
        return false;
    out = std::max({lower, upper, body});
    return true;
}

bool MSummation::containsTerm(const MTerm& t) const
{
    return (m_body && m_body->containsTerm(t)) || (m_lowerLimit && m_lowerLimit->containsTerm(t)) ||
           (m_upperLimit && m_upperLimit->containsTerm(t));
}

bool MSummation::containsExpressionType(int kind) const
{
    return (m_body && m_body->containsType(kind)) || (m_lowerLimit && m_lowerLimit->containsType(kind)) ||
           (m_upperLimit && m_upperLimit->containsType(kind));
}

void MSummation::resetSizeData()
{
    if (m_body)
        m_body->resetSizeData();
    if (m_lowerLimit)
        m_lowerLimit->resetSizeData();
    if (m_upperLimit)
        m_upperLimit->resetSizeData();
}

void MSummation::substitute(char letter, const MExpression& value, int flag)
{
    if (!isValid())
        return;
    m_lowerLimit->substitute(letter, value, flag);
    m_upperLimit->substitute(letter, value, flag);
    m_body->substitute(letter, value, flag);
}

int MSummation::getTermCount() const
{
    if (!isValid())
        return 0;
    MExpression difference = *m_upperLimit - m_lowerLimit->m_right;
    difference.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    long count = 0;
    if (!integerValue(difference, count) || count > maxTerms || count < -maxTerms)
        return 0;
    return int(count);
}

CString MSummation::print() const
{
    if (!isValid())
        return "Invalid Summation";
    CString text;
    text.Format("sum from %s to %s of %s", static_cast<const char*>(m_lowerLimit->getManualEditFormat()),
                static_cast<const char*>(m_upperLimit->getManualEditFormat(1, 0)),
                static_cast<const char*>(m_body->getManualEditFormat(1, 0)));
    return text;
}

bool MSummation::canEvaluate() const
{
    long first = 0;
    long last = 0;
    return isValid() && m_lowerLimit->m_left.isLoneVariable(1, 0) && integerValue(m_lowerLimit->m_right, first) &&
           integerValue(*m_upperLimit, last) && last >= first;
}

namespace {

// Sums the body at first, first + step, ... last; out is written only on success.
bool sumTerms(const MEquation& lower, const MExpression& body, long first, long last, long step, int mode,
              int grouped, MExpression& out)
{
    long difference = 0;
    if (step < 1 || last < first || __builtin_sub_overflow(last, first, &difference) ||
        difference / step >= maxTerms)
        return false;
    const long count = difference / step;
    const char letter = lower.m_left == MExpression("i") ? 'i' : lower.m_left.getVar();
    MExpression pattern(body);
    pattern.substitute(letter, MExpression("O"), 0);
    MExpression total;
    for (long i = 0; i <= count; ++i) {
        const long k = first + i * step;
        MExpression term(pattern);
        term.substitute('O', MExpression(k), 0);
        if (mode != 0)
            term.simplifyExpression(mode, nullptr, 0);
        if (grouped || term.type == ETSUM)
            term = MExpression(1L) * term;
        if (i == 0)
            total = std::move(term);
        else
            total += term;
    }
    total.simplifyExpression(SICONSTANTFORM, nullptr, 0);
    if (grouped)
        total.setOutputOption(NPPARENS, 0);
    out = std::move(total);
    return true;
}

} // namespace

bool MSummation::evaluate(MExpression& out, int mode, int grouped)
{
    if (!canEvaluate())
        return false;
    long first = 0;
    long last = 0;
    integerValue(m_lowerLimit->m_right, first);
    integerValue(*m_upperLimit, last);
    return sumTerms(*m_lowerLimit, *m_body, first, last, 1, mode, grouped, out);
}

bool MSummation::evaluateIncorrectly(MExpression& out, int errorType, int mode, int grouped)
{
    if (!canEvaluate() || errorType < 1 || errorType > 3)
        return false;
    long first = 0;
    long last = 0;
    integerValue(m_lowerLimit->m_right, first);
    integerValue(*m_upperLimit, last);
    switch (errorType) {
    case 1: {
        long span = 0;
        return !__builtin_sub_overflow(last, first, &span) &&
               sumTerms(*m_lowerLimit, *m_body, first, last, span >= 2 ? span : 1, mode, grouped, out);
    }
    case 2: {
        MEquation fromOne(*m_lowerLimit);
        fromOne.m_right = MExpression(1L);
        return 1 <= last && sumTerms(fromOne, *m_body, 1, last, 1, mode, grouped, out);
    }
    default: {
        long countAsLast = 0;
        if (__builtin_add_overflow(first, last - 1, &countAsLast))
            return false;
        return sumTerms(*m_lowerLimit, *m_body, first, countAsLast, 1, mode, grouped, out);
    }
    }
}

void MSummation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << summationRecordVersion << static_cast<unsigned>(isValid() ? 1 : 0);
        if (isValid()) {
            m_lowerLimit->serializeSides(ar);
            ar << *m_upperLimit << *m_body;
        }
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > summationRecordVersion)
        throwLoadingFutureVersionException();
    unsigned present = 0;
    ar >> present;
    resetAll();
    if (present == 0)
        return;
    auto lower = std::make_unique<MEquation>(MExpression(0L), MExpression(0L));
    auto upper = std::make_unique<MExpression>();
    auto body = std::make_unique<MExpression>();
    lower->serializeSides(ar);
    ar >> *upper >> *body;
    m_lowerLimit = std::move(lower);
    m_upperLimit = std::move(upper);
    m_body = std::move(body);
}
