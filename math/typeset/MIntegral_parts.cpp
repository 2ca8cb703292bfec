// An integral's parts: construction, the word form and the edit form, comparison, queries and the record.

#include "math/objects/MIntegral.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/engine/MVar.h"
#include "math/objects/MExpressionPartsObject.h"
#include "math/typeset/MLimitLists.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MIntegral, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned integralRecordVersion = 1;

// A null part stays null, so an absent limit is still absent in the copy.
template <typename T>
std::unique_ptr<T> copyOf(const std::unique_ptr<T>& p)
{
    return p ? std::make_unique<T>(*p) : nullptr;
}

CString editText(MExpression& e)
{
    return e.getManualEditFormat(0, 0);
}

} // namespace

MIntegral::MIntegral() = default;

// Reads the wording that print produces, with each clause looked up by its own word. An early
// return leaves all four parts null.
MIntegral::MIntegral(const char* text)
{
    // Held until the constructor ends, so the guard also covers the parsing of the parts below.
    MExpressionPartsObject::NestingGuard guard;
    if (guard.pastLimit() || !text)
        return;
    CString body = MExpressionPartsObject::typedBody(text);
    // The searches below expect single spaces. Each pass shrinks the runs, so four spaces become
    // two and then one.
    while (body.Find("  ") >= 0)
        body.Replace("  ", " ");
    // Just this copy is lowered. The parts are cut from text that keeps its case, since X and x
    // can be different variables.
    CString lowered = body;
    lowered.MakeLower();
    if (lowered.Left(9) != "integrate" && lowered.Left(8) != "integral")
        return;
    CString of;
    CString respect;
    CString from;
    CString to;
    const bool hasOf = MExpressionPartsObject::blockAfterWord(body, "of", of);
    const bool hasRespect = MExpressionPartsObject::blockAfterWord(body, "respect to", respect);
    const bool hasFrom = MExpressionPartsObject::blockAfterWord(body, "from", from);
    // "to" must not match inside "respect to": hide that phrase behind a text of the same length.
    CString hidden = body;
    for (int at = lowered.Find("respect to"); at >= 0; at = lowered.Find("respect to", at + 10)) {
        // Index 7 is the space within the ten characters, so the phrase turns into "####### ##"
        // and the text around it keeps its position.
        for (int i = 0; i < 10; ++i)
            hidden.SetAt(at + i, i == 7 ? ' ' : '#');
    }
    const bool hasTo = MExpressionPartsObject::blockAfterWord(hidden, "to", to);
    // The integrand is the one clause that must be present; the variable can be detected and the
    // limits may be missing.
    if (!hasOf)
        return;
    m_integrand = std::make_unique<MExpression>(static_cast<const char*>(of));
    m_integrand->simplifyExpression(SICONSTANTFORM, nullptr, 0);
    if (hasRespect) {
        m_variable = std::make_unique<MExpression>(static_cast<const char*>(respect));
        m_variable->simplifyExpression(SICONSTANTFORM, nullptr, 0);
    } else {
        // Has to follow the assignment of m_integrand, which the detection reads.
        autoDetectVar();
    }
    if (hasFrom)
        m_lowerLimit = limitLists::parsed(from);
    if (hasTo)
        m_upperLimit = limitLists::parsed(to);
}

MIntegral::MIntegral(const MExpression& integrand)
    : m_integrand(std::make_unique<MExpression>(integrand))
{
    autoDetectVar();
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& variable)
    : m_integrand(std::make_unique<MExpression>(integrand))
    , m_variable(std::make_unique<MExpression>(variable))
{
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& lower, const MExpression& upper)
    : MIntegral(integrand)
{
    setLimits(lower, upper);
}

MIntegral::MIntegral(const MExpression& integrand, const MExpression& variable, const MExpression& lower,
                     const MExpression& upper)
    : MIntegral(integrand, variable)
{
    setLimits(lower, upper);
}

// The parts start out null and the copy assignment fills them, so the rule for copying stays in
// one place.
MIntegral::MIntegral(const MIntegral& other)
    : CObject()
    , MPrintable()
{
    *this = other;
}

MIntegral::MIntegral(MIntegral&& other) noexcept
    : CObject()
    , MPrintable()
{
    *this = std::move(other);
}

// The parts are cloned, so neither integral depends on the other's lifetime. A limit missing in
// other also removes the one held here.
MIntegral& MIntegral::operator=(const MIntegral& other)
{
    if (this == &other)
        return *this;
    m_integrand = copyOf(other.m_integrand);
    m_variable = copyOf(other.m_variable);
    m_lowerLimit = copyOf(other.m_lowerLimit);
    m_upperLimit = copyOf(other.m_upperLimit);
    return *this;
}

// Leaves other with null parts, the same state as after resetObject.
MIntegral& MIntegral::operator=(MIntegral&& other) noexcept
{
    if (this == &other)
        return *this;
    m_integrand = std::move(other.m_integrand);
    m_variable = std::move(other.m_variable);
    m_lowerLimit = std::move(other.m_lowerLimit);
    m_upperLimit = std::move(other.m_upperLimit);
    return *this;
}

MIntegral::~MIntegral() = default;

// Takes ownership of both pointers and deletes the parts held before; null clears a part. The
// objects must come from new, and must not be owned elsewhere or already be held by this integral.
void MIntegral::set(MExpression* integrand, MExpression* variable)
{
    m_integrand.reset(integrand);
    m_variable.reset(variable);
}

// Takes ownership in the same way, and leaves the integrand and variable as they are. Two nulls
// make the integral indefinite.
void MIntegral::set(MMathList* lower, MMathList* upper)
{
    m_lowerLimit.reset(lower);
    m_upperLimit.reset(upper);
}

void MIntegral::set(MExpression* integrand, MExpression* variable, MMathList* lower, MMathList* upper)
{
    set(integrand, variable);
    set(lower, upper);
}

// Both copies are made before the old parts are deleted, so the arguments may refer to this
// integral's own parts.
void MIntegral::set(const MExpression& integrand, const MExpression& variable)
{
    set(new MExpression(integrand), new MExpression(variable));
}

void MIntegral::set(const MMathList& lower, const MMathList& upper)
{
    set(new MMathList(lower), new MMathList(upper));
}

void MIntegral::set(const MExpression& integrand, const MExpression& variable, const MMathList& lower,
                    const MMathList& upper)
{
    set(integrand, variable);
    set(lower, upper);
}

// Limits are stored as lists, so each expression is wrapped in one first.
void MIntegral::setLimits(const MExpression& lower, const MExpression& upper)
{
    m_lowerLimit = limitLists::listOf(lower);
    m_upperLimit = limitLists::listOf(upper);
}

void MIntegral::resetObject()
{
    m_integrand.reset();
    m_variable.reset();
    m_lowerLimit.reset();
    m_upperLimit.reset();
}

// Falls back to x when the integrand offers no variable, so m_variable is set whenever there is an
// integrand. Any variable chosen earlier is replaced.
void MIntegral::autoDetectVar()
{
    if (!m_integrand)
        return;
    std::unique_ptr<MExpression> variable(m_integrand->selectDefaultVariable(MVar('x', 1, nullptr)));
    m_variable = variable ? std::move(variable) : std::make_unique<MExpression>(MTerm('x', 1));
}

// Tells whether naming the variable would be redundant: the integrand must have exactly one
// variable, and it must be this one. For x*y or a constant the answer is false, so the variable
// gets written out.
bool MIntegral::variableIsDefault() const
{
    MVar v;
    if (!isValid() || m_integrand->countVars(1, 1) != 1 || !m_integrand->getVarEx(v, 1, 1, 0))
        return false;
    // An integrand such as x^2 has to be compared as x, because the power plays no part in which
    // variable it is.
    v.setPower(1);
    return MExpression(MTerm(MNumber(1L, 0), v)) == *m_variable;
}

// An absent limit passes, while one that holds an illegal expression fails. The isValid test comes
// first because the parts are dereferenced after it.
bool MIntegral::isCompletelyValid() const
{
    return isValid() && m_integrand->isCompletelyValid() && m_variable->isCompletelyValid() &&
           !(m_lowerLimit && m_lowerLimit->containsIllegalExpression()) &&
           !(m_upperLimit && m_upperLimit->containsIllegalExpression());
}

// The variable is searched just on request, so a caller can keep the x of dx from counting as an
// occurrence.
bool MIntegral::containsTerm(const MTerm& t, int withVariable) const
{
    auto listHas = [&t](const std::unique_ptr<MMathList>& list) {
        if (!list)
            return false;
        for (MExpression* e : list->collectExpressions()) {
            if (e->containsTerm(t))
                return true;
        }
        return false;
    };
    return (m_integrand && m_integrand->containsTerm(t)) || listHas(m_lowerLimit) || listHas(m_upperLimit) ||
           (withVariable && m_variable && m_variable->containsTerm(t));
}

bool MIntegral::containsExpressionType(int kind) const
{
    return (m_integrand && m_integrand->containsType(kind)) || (m_variable && m_variable->containsType(kind)) ||
           (m_lowerLimit && m_lowerLimit->containsExpressionType(kind)) ||
           (m_upperLimit && m_upperLimit->containsExpressionType(kind));
}

// The largest value among integrand and limits, so 3 with limits 0 and 5 gives 5; the variable is
// left out. One part without a maximum fails the whole query, and out may have been written by
// then, so ignore it on false.
bool MIntegral::getMaxValue(double& out) const
{
    bool any = false;
    if (m_integrand) {
        double value = 0;
        if (!m_integrand->getMaxValue(value))
            return false;
        out = value;
        any = true;
    }
    for (const std::unique_ptr<MMathList>* limit : {&m_lowerLimit, &m_upperLimit}) {
        if (!*limit)
            continue;
        double value = 0;
        if (!(*limit)->getMaxValue(value))
            return false;
        // The first value found is taken whatever it is, so a negative maximum does not lose to
        // what out held before the call.
        if (!any || value > out)
            out = value;
        any = true;
    }
    return any;
}

// The weights make the position of a part matter: signatures 1, 2, 3 and 4 give 10000 + 200 + 30 +
// 4 = 10234. The sum is unsigned so that overflow wraps round. Different integrals can share a
// value, so a match does not prove equality.
int MIntegral::getSignature() const
{
    auto sig = [](const std::unique_ptr<MExpression>& e) { return e ? e->getSignature() : 0u; };
    auto listSig = [](const std::unique_ptr<MMathList>& l) { return l ? unsigned(l->getSignature()) : 0u; };
    return int(sig(m_integrand) * 10000u + sig(m_variable) * 100u + listSig(m_lowerLimit) * 10u +
               listSig(m_upperLimit));
}

// An invalid integral equals nothing, not even itself. Two absent limits match, but an absent one
// does not match a present one.
bool MIntegral::operator==(const MIntegral& other) const
{
    if (!isValid() || !other.isValid())
        return false;
    if (*m_integrand != *other.m_integrand || *m_variable != *other.m_variable)
        return false;
    auto sameLimit = [](const std::unique_ptr<MMathList>& a, const std::unique_ptr<MMathList>& b) {
        return (!a && !b) || (a && b && !(*a != *b));
    };
    return sameLimit(m_lowerLimit, other.m_lowerLimit) && sameLimit(m_upperLimit, other.m_upperLimit);
}

bool MIntegral::treeEqualExact(const MIntegral& other) const
{
    if (!isValid() || !other.isValid() || !m_integrand->treeEqualExact(*other.m_integrand) ||
        !m_variable->treeEqualExact(*other.m_variable))
        return false;
    auto sameLimit = [](const std::unique_ptr<MMathList>& a, const std::unique_ptr<MMathList>& b) {
        if (!a || !b)
            return !a && !b;
        // Exact comparison works on one expression per limit. If single finds none on either side
        // the answer is false, even where operator== would accept the two lists.
        const MExpression* x = limitLists::single(a);
        const MExpression* y = limitLists::single(b);
        return x && y && x->treeEqualExact(*y);
    };
    return sameLimit(m_lowerLimit, other.m_lowerLimit) && sameLimit(m_upperLimit, other.m_upperLimit);
}

bool MIntegral::eliminateDoubleNegatives()
{
    if (!isValid())
        return false;
    bool changed = m_integrand->eliminateDoubleNegatives();
    // The call stands to the left of || so that it runs even when an earlier part has already
    // changed.
    changed = m_variable->eliminateDoubleNegatives() || changed;
    for (const std::unique_ptr<MMathList>* limit : {&m_lowerLimit, &m_upperLimit}) {
        // Limits from which single gets no expression are passed over.
        if (MExpression* e = limitLists::single(*limit))
            changed = e->eliminateDoubleNegatives() || changed;
    }
    return changed;
}

void MIntegral::resetSizeData()
{
    if (m_integrand)
        m_integrand->resetSizeData();
    if (m_variable)
        m_variable->resetSizeData();
    if (m_lowerLimit)
        m_lowerLimit->resetSizeData(1);
    if (m_upperLimit)
        m_upperLimit->resetSizeData(1);
}

// A sum needs parentheses for the differential to apply to all of it: x+1 dx would read as x plus
// 1 dx.
bool MIntegral::functionNeedsParen() const
{
    return m_integrand && m_integrand->type == ETSUM;
}

// The pointers still belong to this integral and are dangling once its parts are replaced or
// reset. An invalid integral gives an empty list, even if it has some of its parts.
QList<MExpression*> MIntegral::collectExpressions() const
{
    QList<MExpression*> expressions;
    if (!isValid())
        return expressions;
    expressions.append(m_integrand.get());
    expressions.append(m_variable.get());
    if (m_lowerLimit)
        expressions.append(m_lowerLimit->collectExpressions());
    if (m_upperLimit)
        expressions.append(m_upperLimit->collectExpressions());
    return expressions;
}

CString MIntegral::print() const
{
    if (!isValid())
        return "Invalid integral (AM77)";
    CString text = "Integral of " + m_integrand->getManualEditFormat(1, 0);
    // The variable is left out when the text constructor would detect the same one again from the
    // integrand.
    if (!variableIsDefault())
        text += " with respect to " + m_variable->getManualEditFormat(1, 0);
    if (m_lowerLimit)
        text += " from [" + m_lowerLimit->getManualEditFormat() + "]";
    if (m_upperLimit)
        text += " to [" + m_upperLimit->getManualEditFormat() + "]";
    return text;
}

CString MIntegral::getManualEditFormat() const
{
    const CString fallback = "[" + print() + "]";
    if (!isValid())
        return fallback;
    MExpression* lower = limitLists::single(m_lowerLimit);
    MExpression* upper = limitLists::single(m_upperLimit);
    const bool bothLimits = lower && upper;
    const bool noLimits = !m_lowerLimit && !m_upperLimit;
    // The short form gives limits by position, so one limit alone could not be told apart as lower
    // or upper. That case, and a limit that is not a single expression, falls back to the
    // bracketed wording.
    if (!bothLimits && !noLimits)
        return fallback;
    // The integral of x from 0 to 1 gives integral(x, 0, 1), while for x*y the variable follows
    // the integrand: integral(x*y, x, 0, 1).
    CString text = "integral(" + editText(*m_integrand);
    if (!variableIsDefault())
        text += ", " + editText(*m_variable);
    if (bothLimits)
        text += ", " + editText(*lower) + ", " + editText(*upper);
    return text + ")";
}

// The record holds the version and then integrand, variable, lower and upper limit, each as a flag
// of 1 or 0 with data following just a 1. Reading depends on this exact order, so both halves must
// change together.
void MIntegral::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << integralRecordVersion;
        for (std::unique_ptr<MExpression>* part : {&m_integrand, &m_variable}) {
            ar << static_cast<unsigned>(*part ? 1 : 0);
            if (*part)
                ar << **part;
        }
        for (std::unique_ptr<MMathList>* limit : {&m_lowerLimit, &m_upperLimit}) {
            ar << static_cast<unsigned>(*limit ? 1 : 0);
            if (*limit)
                (*limit)->Serialize(ar);
        }
        return;
    }
    unsigned version = 0;
    ar >> version;
    // Tested before resetObject, so refusing a newer record leaves the present parts in place.
    if (version > integralRecordVersion)
        throwLoadingFutureVersionException();
    // A part whose flag is 0 is not assigned below, so without this reset its old value would
    // survive the load.
    resetObject();
    for (std::unique_ptr<MExpression>* part : {&m_integrand, &m_variable}) {
        unsigned present = 0;
        ar >> present;
        if (present) {
            *part = std::make_unique<MExpression>();
            ar >> **part;
        }
    }
    for (std::unique_ptr<MMathList>* limit : {&m_lowerLimit, &m_upperLimit}) {
        unsigned present = 0;
        ar >> present;
        if (present) {
            *limit = std::make_unique<MMathList>();
            (*limit)->Serialize(ar);
        }
    }
}
