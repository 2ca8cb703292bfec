// An evaluation's parts: construction, the word form and the edit form, comparison, queries, the value as
// F(upper) - F(lower) and the record.

#include "math/objects/MEvaluation.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/engine/MVar.h"
#include "math/objects/MEquation.h"
#include "math/objects/MExpressionPartsObject.h"
#include "math/typeset/MLimitLists.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MEvaluation, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

// Written at the head of each record. Serialize refuses a record with a higher number, so raise it
// when the layout changes.
constexpr unsigned evaluationRecordVersion = 1;

// f with every occurrence of variable replaced by value; false when nothing was replaced.
bool substituted(const MExpression& f, const MExpression& variable, const MExpression& value, MExpression& out)
{
    // substitute changes its object in place, so it works on a copy. f stays whole and can be used
    // again for the other bound.
    out = f;
    return out.substitute(variable, value);
}

} // namespace

MEvaluation::MEvaluation() = default;

// Parses the word form: eval with a block, then either at with a block, or from with a block and
// optionally to. Each early return leaves the object without expression and limits, so isValid
// tells the caller that the text was refused.
MEvaluation::MEvaluation(const char* text)
{
    // Lives until the constructor ends, so it is still in force while the blocks below are parsed.
    MExpressionPartsObject::NestingGuard guard;
    if (guard.pastLimit() || !text)
        return;
    CString body = MExpressionPartsObject::typedBody(text);
    // Only this copy is lowered for the test of the first word. body keeps its case, so the
    // letters inside the blocks are not changed.
    CString lowered = body;
    lowered.MakeLower();
    if (lowered.Left(4) != "eval")
        return;
    // Reduces both spellings to one, so that a single search word finds the block of f.
    body.ReplaceNoCase("evaluate", "eval");
    CString from;
    CString to;
    CString eval;
    CString at;
    const bool hasFrom = MExpressionPartsObject::blockAfterWord(body, "from", from);
    const bool hasTo = MExpressionPartsObject::blockAfterWord(body, "to", to);
    const bool hasEval = MExpressionPartsObject::blockAfterWord(body, "eval", eval);
    const bool hasAt = MExpressionPartsObject::blockAfterWord(body, "at", at);
    // at excludes from and to, and to alone is not enough. from without to is accepted and gives a
    // bar with only a lower bound.
    if (!hasEval || (!hasFrom && !hasAt) || (hasAt && (hasFrom || hasTo)))
        return;
    if (hasFrom) {
        m_lowerLimit = limitLists::parsed(from);
        m_style = betweenBounds;
    } else {
        m_lowerLimit = limitLists::parsed(at);
        m_style = atPoint;
    }
    if (hasTo)
        m_upperLimit = limitLists::parsed(to);
    m_expression = std::make_unique<MExpression>(static_cast<const char*>(eval));
    m_expression->simplifyExpression(SICONSTANTFORM, nullptr, 0);
}

MEvaluation::MEvaluation(const MExpression& function, const MMathList& lower, const MMathList& upper)
{
    setEvaluation(function, lower, upper);
}

MEvaluation::MEvaluation(const MExpression& function, const MExpression& lower, const MExpression& upper)
{
    setEvaluation(function, lower, upper);
}

// The style is stored unchecked; isValid later refuses a value other than atPoint and
// betweenBounds.
MEvaluation::MEvaluation(const MExpression& function, const MExpression& point, int style)
    : m_style(style)
    , m_expression(std::make_unique<MExpression>(function))
    , m_lowerLimit(limitLists::listOf(point))
{
}

MEvaluation::MEvaluation(const MExpression& function, const MMathList& point, int style)
    : m_style(style)
    , m_expression(std::make_unique<MExpression>(function))
    , m_lowerLimit(std::make_unique<MMathList>(point))
{
}

// The members start from their defaults and the assignment does the copying, so both share one set
// of rules: an invalid source gives an empty evaluation.
MEvaluation::MEvaluation(const MEvaluation& other)
    : CObject()
    , MPrintable()
{
    *this = other;
}

// Makes deep copies, so the two evaluations own separate parts and a change to one does not reach
// the other. Copying an invalid evaluation clears this one.
MEvaluation& MEvaluation::operator=(const MEvaluation& other)
{
    // Without this test, resetAll would destroy the very parts that are about to be copied.
    if (this == &other)
        return *this;
    resetAll();
    if (!other.isValid())
        return *this;
    m_style = other.m_style;
    m_expression = std::make_unique<MExpression>(*other.m_expression);
    m_lowerLimit = std::make_unique<MMathList>(*other.m_lowerLimit);
    if (other.m_upperLimit)
        m_upperLimit = std::make_unique<MMathList>(*other.m_upperLimit);
    return *this;
}

MEvaluation::~MEvaluation() = default;

// The style needs no line here because setUpperLimit switches it to betweenBounds.
void MEvaluation::setEvaluation(const MExpression& function, const MMathList& lower, const MMathList& upper)
{
    setExpression(function);
    setLowerLimit(lower);
    setUpperLimit(upper);
}

// The limits are wrapped and stored directly, without setUpperLimit, so the style has to be set
// here.
void MEvaluation::setEvaluation(const MExpression& function, const MExpression& lower, const MExpression& upper)
{
    setExpression(function);
    m_lowerLimit = limitLists::listOf(lower);
    m_upperLimit = limitLists::listOf(upper);
    m_style = betweenBounds;
}

void MEvaluation::setEvaluation(const MExpression& function, const MMathList& lower, int style)
{
    setExpression(function);
    setLowerLimit(lower);
    m_style = style;
}

// Replaces f and the lower limit only; the style and the upper limit keep their present values.
void MEvaluation::setEvaluation(const MExpression& function, const MExpression& lower)
{
    setExpression(function);
    m_lowerLimit = limitLists::listOf(lower);
}

void MEvaluation::setExpression(const MExpression& function)
{
    m_expression = std::make_unique<MExpression>(function);
}

void MEvaluation::setLowerLimit(const MMathList& lower)
{
    m_lowerLimit = std::make_unique<MMathList>(lower);
}

// Giving an upper limit also selects the form with a bar, even if the list is empty.
void MEvaluation::setUpperLimit(const MMathList& upper)
{
    m_upperLimit = std::make_unique<MMathList>(upper);
    m_style = betweenBounds;
}

void MEvaluation::resetAll()
{
    m_expression.reset();
    m_lowerLimit.reset();
    m_upperLimit.reset();
    m_style = atPoint;
}

// The upper limit is not required, so code that uses it must test it separately. The methods here
// that dereference m_expression and m_lowerLimit rely on this test.
bool MEvaluation::isValid() const
{
    return m_expression && m_lowerLimit && (m_style == atPoint || m_style == betweenBounds);
}

// isValid must come first, as the remaining tests dereference the expression and the lower limit.
bool MEvaluation::isCompletelyValid() const
{
    return isValid() && m_expression->isCompletelyValid() && !m_lowerLimit->containsIllegalExpression() &&
           !(m_upperLimit && m_upperLimit->containsIllegalExpression());
}

bool MEvaluation::operator==(const MEvaluation& other) const
{
    if (!isValid() || !other.isValid())
        return true;
    if (*m_expression != *other.m_expression || *m_lowerLimit != *other.m_lowerLimit)
        return false;
    if (!m_upperLimit || !other.m_upperLimit)
        return !m_upperLimit && !other.m_upperLimit;
    return *m_upperLimit == *other.m_upperLimit;
}

bool MEvaluation::operator!=(const MEvaluation& other) const
{
    if (!isValid() || !other.isValid())
        return false;
    return !(*this == other);
}

int MEvaluation::getSignature() const
{
    if (!isValid())
        return 0;
    // The different factors keep the lower and upper limits from being interchangeable in the sum.
    // The arithmetic is unsigned, so a large product wraps round, where signed overflow would be
    // undefined.
    unsigned value = unsigned(m_lowerLimit->getSignature()) * 30000u + m_expression->getSignature();
    if (m_upperLimit)
        value += unsigned(m_upperLimit->getSignature()) * 200u;
    return int(value);
}

bool MEvaluation::getMaxValue(double& out) const
{
    bool any = false;
    auto take = [&](bool has, double value) {
        if (has && (!any || value > out)) {
            out = value;
            any = true;
        }
    };
    double value = 0;
    if (m_expression)
        take(m_expression->getMaxValue(value), value);
    if (m_lowerLimit)
        take(m_lowerLimit->getMaxValue(value), value);
    if (m_upperLimit)
        take(m_upperLimit->getMaxValue(value), value);
    return any;
}

// Looks in f and then in the expressions collected from each limit, and stops at the first hit. It
// works on an invalid evaluation too: a missing part counts as not containing the term.
bool MEvaluation::containsTerm(const MTerm& t) const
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
    return (m_expression && m_expression->containsTerm(t)) || listHas(m_lowerLimit) || listHas(m_upperLimit);
}

bool MEvaluation::containsExpressionType(int kind) const
{
    return (m_expression && m_expression->containsType(kind)) ||
           (m_lowerLimit && m_lowerLimit->containsExpressionType(kind)) ||
           (m_upperLimit && m_upperLimit->containsExpressionType(kind));
}

void MEvaluation::resetSizeData()
{
    if (m_expression)
        m_expression->resetSizeData();
    if (m_lowerLimit)
        m_lowerLimit->resetSizeData(1);
    if (m_upperLimit)
        m_upperLimit->resetSizeData(1);
}

// Accepts a limit such as x = 3, that is, a list with just one equation whose left side is a lone
// variable, and returns x and 3. On false, the two outputs are left as they were; a null list
// gives false.
bool MEvaluation::parseLimit(const MMathList* list, MExpression& variable, MExpression& value)
{
    const MEquation* equation = list ? list->getIfJustOneEquation() : nullptr;
    if (!equation || !equation->m_left.isLoneVariable(0, 0))
        return false;
    variable = equation->m_left;
    value = equation->m_right;
    return true;
}

// Both limits must have the same form: two single expressions (0 and 2) or two equations (x = 0
// and x = 2). A mixture such as 0 and x = 2 is refused.
bool MEvaluation::canEvaluate() const
{
    if (!m_expression || m_style != betweenBounds)
        return false;
    if (limitLists::single(m_lowerLimit) && limitLists::single(m_upperLimit))
        return true;
    // Only the success of the parsing counts here; evaluate parses the limits again for the
    // values.
    MExpression variable;
    MExpression value;
    return parseLimit(m_lowerLimit.get(), variable, value) && parseLimit(m_upperLimit.get(), variable, value);
}

// For x^2 from 1 to 3, atUpper is 3^2 and atLower is 1^2, so the result has the value 8. result is
// written only on success.
bool MEvaluation::evaluate(MExpression& result) const
{
    if (!canEvaluate())
        return false;
    MExpression atUpper;
    MExpression atLower;
    const MExpression* lower = limitLists::single(m_lowerLimit);
    const MExpression* upper = limitLists::single(m_upperLimit);
    if (lower && upper) {
        // A constant f has the same value at both bounds, so the difference is 0. It must be
        // handled before the substitution, which reports failure when there is no variable to
        // replace.
        if (m_expression->countVars(1, 1) == 0) {
            result = MExpression(0L);
            return true;
        }
        // The limits name no variable, so one is chosen from f. The returned expression is owned
        // here and freed on every way out.
        std::unique_ptr<MExpression> variable(m_expression->selectDefaultVariable(MVar('x', 1, nullptr)));
        if (!variable || !substituted(*m_expression, *variable, *upper, atUpper) ||
            !substituted(*m_expression, *variable, *lower, atLower))
            return false;
    } else {
        MExpression lowerVariable;
        MExpression lowerValue;
        MExpression upperVariable;
        MExpression upperValue;
        // The return values can be ignored: canEvaluate has passed and the limits are not both
        // single expressions, so it has already parsed both as equations.
        parseLimit(m_lowerLimit.get(), lowerVariable, lowerValue);
        parseLimit(m_upperLimit.get(), upperVariable, upperValue);
        if (!substituted(*m_expression, upperVariable, upperValue, atUpper) ||
            !substituted(*m_expression, lowerVariable, lowerValue, atLower))
            return false;
    }
    result = atUpper - atLower;
    return true;
}

bool MEvaluation::asDecimal(double& out, char letter, double value) const
{
    MExpression difference;
    return evaluate(difference) && difference.asDecimal(out, letter, value);
}

// Writes the word form, such as eval f at [2] or eval f from [0] to [2]. The limits are bracketed
// because they can be whole lists, with equations among them. A missing upper limit just leaves
// out the to part.
CString MEvaluation::print() const
{
    if (!isValid())
        return "Invalid Evaluation";
    CString text = "eval " + m_expression->getManualEditFormat(1, 0) +
                   (m_style == atPoint ? " at [" : " from [") + m_lowerLimit->getManualEditFormat() + "]";
    if (m_style == betweenBounds && m_upperLimit)
        text += " to [" + m_upperLimit->getManualEditFormat() + "]";
    return text;
}

// Prefers the short form, such as eval(x^2, 3) for a point or eval(x^2, 0, 2) for bounds. That
// form holds only single expressions, so a limit like x = 2, or a bar without an upper limit,
// falls through to the word form in brackets.
CString MEvaluation::getManualEditFormat() const
{
    MExpression* lower = limitLists::single(m_lowerLimit);
    if (isValid() && lower) {
        if (m_style == atPoint)
            return "eval(" + m_expression->getManualEditFormat(0, 0) + ", " + lower->getManualEditFormat(0, 0) + ")";
        if (MExpression* upper = limitLists::single(m_upperLimit))
            return "eval(" + m_expression->getManualEditFormat(0, 0) + ", " + lower->getManualEditFormat(0, 0) +
                   ", " + upper->getManualEditFormat(0, 0) + ")";
    }
    return "[" + print() + "]";
}

// The order is f, lower limit, upper limit. The pointer to f still belongs to m_expression, so it
// dangles once resetAll, setExpression or an assignment has replaced that part.
QList<MExpression*> MEvaluation::collectExpressions() const
{
    QList<MExpression*> expressions;
    if (!isValid())
        return expressions;
    expressions.append(m_expression.get());
    expressions.append(m_lowerLimit->collectExpressions());
    if (m_upperLimit)
        expressions.append(m_upperLimit->collectExpressions());
    return expressions;
}

// The record holds the version, a content flag, the style, f, the lower limit, a flag for the
// upper limit and, if that is 1, the upper limit. Storing and loading must keep the same order.
void MEvaluation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // An invalid evaluation is stored as the version and a 0, and is loaded again as an empty
        // one.
        ar << evaluationRecordVersion << static_cast<unsigned>(isValid() ? 1 : 0);
        if (!isValid())
            return;
        ar << static_cast<unsigned>(m_style) << *m_expression << *m_lowerLimit;
        ar << static_cast<unsigned>(m_upperLimit ? 1 : 0);
        if (m_upperLimit)
            ar << *m_upperLimit;
        return;
    }
    unsigned version = 0;
    ar >> version;
    // Tested before anything else is read, because the layout of a newer record is not known here.
    if (version > evaluationRecordVersion)
        throwLoadingFutureVersionException();
    unsigned content = 0;
    ar >> content;
    // Clears the old content before the flag is tested, so that an empty record empties the object
    // and a record without an upper limit leaves none behind.
    resetAll();
    if (content == 0)
        return;
    unsigned style = 0;
    ar >> style;
    // f and the lower limit are read into locals and moved in at the end. If reading throws part
    // way, both members are still null and isValid gives false.
    auto expression = std::make_unique<MExpression>();
    auto lower = std::make_unique<MMathList>();
    ar >> *expression >> *lower;
    unsigned hasUpper = 0;
    ar >> hasUpper;
    if (hasUpper) {
        m_upperLimit = std::make_unique<MMathList>();
        ar >> *m_upperLimit;
    }
    m_style = static_cast<int>(style);
    m_expression = std::move(expression);
    m_lowerLimit = std::move(lower);
}
