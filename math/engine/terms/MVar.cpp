/*
 * Implements one variable of a term: a letter code, a power and an optional subscript that the
 * variable owns on the heap. A subscript holds an expression or plain text; simplifying and
 * substituting reach it through getSubscriptExpression and do nothing for text. Printing tries a
 * short form of the subscript before the longer edit form. The archive operators write and read
 * the same fields in the same order.
 */
#include "math/engine/MVar.h"

#include "core/CArchive.h"
#include "core/CString.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/engine/MSpecialVariable.h"
#include "math/typeset/MMathObject.h"

#include <utility>

namespace {

// A subscript's text tries its plain print as the short form before the edit form, each printing the
// subscripts inside it, so the work doubles per level. Past this nesting only the edit form is written.
struct MSubscriptText : VnDepthLimits
{
    static constexpr int maxDepth = 3;
};

} // namespace

// Takes ownership of the subscript pointer, which must come from new because the variable later
// deletes it. The overload taking a reference makes its own copy instead.
MVar::MVar(char letter, long power, MMathObject* subscript)
    : m_letter(letter)
    , m_power(power)
    , m_subscript(subscript)
{
}

MVar::MVar(char letter, long power, const MMathObject& subscript)
    : m_letter(letter)
    , m_power(power)
    , m_subscript(new MMathObject(subscript))
{
}

MMathObject* MVar::copyOf(const MMathObject& subscript)
{
    return new MMathObject(subscript);
}

void MVar::deleteSubscript()
{
    delete m_subscript;
    m_subscript = nullptr;
}

// Forgets the subscript without deleting it, so it suits a variable that owns none at that moment;
// resetAll deletes first and then calls it.
void MVar::initObject()
{
    m_letter = 0;
    m_power = 0;
    m_subscript = nullptr;
}

void MVar::resetAll()
{
    delete m_subscript;
    initObject();
}

void MVar::setSubscript(MMathObject* subscript)
{
    // Setting the pointer already held must do nothing, or the delete below would destroy the
    // object that is to be kept.
    if (subscript == m_subscript)
        return;
    delete m_subscript;
    m_subscript = subscript;
}

// The returned pointer still belongs to the subscript. It is null both for no subscript and for
// one that holds text.
MExpression* MVar::getSubscriptExpression() const
{
    if (!m_subscript || m_subscript->getType() != MMathObject::expressionType)
        return nullptr;
    return static_cast<MExpression*>(m_subscript->getObject());
}

bool areSameVariable(const MVar& a, const MVar& b)
{
    return areSameVariable(a, b.getLetter(), b.getSubscript());
}

// Powers are not compared, so x^2 and x^5 are the same variable. A variable with a subscript
// differs from the bare letter, and two subscripts are compared by content, not by pointer.
bool areSameVariable(const MVar& v, char letter, MMathObject* subscript)
{
    if (v.getLetter() != letter)
        return false;
    if (!v.getSubscript() || !subscript)
        return !v.getSubscript() && !subscript;
    return *v.getSubscript() == *subscript;
}

bool MVar::isSpecialVariable(char letter)
{
    return letter >= 1 && letter <= 31;
}

CString MVar::getSpecialVariableText(char letter)
{
    const MSpecialVariable* special = findSpecialVariable(letter);
    return special ? CString(special->name) : CString("?");
}

void MVar::simplify(int mode)
{
    MExpression* expression = getSubscriptExpression();
    if (!expression)
        return;
    const VnDepthGuard<MSubscriptWork> work;
    if (!work.pastLimit())
        expression->simplifyExpression(mode, nullptr, 0);
}

void MVar::substitute(char letter, const MExpression& value, int bare)
{
    if (MExpression* expression = getSubscriptExpression()) {
        expression->substitute(letter, value, bare);
        // The new value changes the width of the subscript, so its cached size must go.
        m_subscript->resetSizeData();
    }
}

bool MVar::eliminateDoubleNegatives()
{
    MExpression* expression = getSubscriptExpression();
    return expression && expression->eliminateDoubleNegatives();
}

bool MVar::containsExpressionType(int kind) const
{
    return m_subscript && m_subscript->containsExpressionType(kind);
}

bool MVar::canManualEdit() const
{
    return !m_subscript || m_subscript->canManualEdit();
}

CString MVar::getManualEditFormat() const
{
    return "MVar::getManualEditFormat() not written";
}

CString MVar::print() const
{
    CString text;
    if (m_letter == BOX || !isSpecialVariable(m_letter))
        text = CString(m_letter);
    else
        text = getSpecialVariableText(m_letter);
    if (m_subscript)
        text += "_" + m_subscript->print();
    if (m_power != 1) {
        CString power;
        power.Format("^%i", static_cast<int>(m_power));
        text += power;
    }
    return text;
}

CString MVar::getSubscriptShortForm() const
{
    if (!m_subscript)
        return CString();
    if (const MExpression* expression = getSubscriptExpression()) {
        long value = 0;
        // A whole number from 0 up is written without an underscore, x with subscript 12 giving
        // x12, because parseSubscript reads digits right after a letter as its subscript. Negative
        // numbers go on to the general case.
        if (expression->getType() == ETTERM && expression->term.isInteger(value) && value >= 0) {
            CString digits;
            digits.Format("%i", static_cast<int>(value));
            return digits;
        }
        if (VnDepthGuard<MSubscriptText>::depth() > MSubscriptText::maxDepth)
            return CString();
        const CString text = expression->print();
        // Text with an operator, bracket or space would not stay together after the underscore, so
        // an empty result sends the caller to the edit form.
        if (text.FindOneOf(" +-/^*()[]") < 0)
            return "_" + text;
        return CString();
    }
    if (m_subscript->getType() == MMathObject::textType) {
        const CString text = m_subscript->print();
        if (text.Find('"') < 0 && text.Find('\'') < 0)
            return "_\"" + text + "\"";
    }
    return CString();
}

CString MVar::getSubscriptText() const
{
    if (!m_subscript)
        return CString();
    // The guard must exist before the short form is tried, because getSubscriptShortForm reads the
    // depth it counts.
    const VnDepthGuard<MSubscriptText> nesting;
    const CString shortForm = getSubscriptShortForm();
    if (!shortForm.IsEmpty())
        return shortForm;
    if (m_subscript->getType() == MMathObject::textType)
        return "_\"" + m_subscript->print() + "\"";
    if (m_subscript->canManualEdit())
        return "_" + m_subscript->getManualEditFormat();
    return CString();
}

namespace {

constexpr unsigned varVersion = 1;

} // namespace

CArchive& operator<<(CArchive& ar, MVar& v)
{
    // The letter travels as an unsigned char, so its code does not depend on whether char is
    // signed. The reader below takes the fields in this order, and a change to them needs a higher
    // varVersion.
    ar << varVersion << static_cast<unsigned char>(v.getLetter()) << v.getPower();
    ar << static_cast<unsigned>(v.getSubscript() ? 1 : 0);
    if (v.getSubscript())
        v.getSubscript()->Serialize(ar);
    return ar;
}

CArchive& operator>>(CArchive& ar, MVar& v)
{
    v.resetAll();
    unsigned version = 0;
    ar >> version;
    if (version > varVersion)
        throwLoadingFutureVersionException();
    unsigned char letter = 0;
    long power = 0;
    unsigned hasSubscript = 0;
    ar >> letter >> power >> hasSubscript;
    v.setLetter(static_cast<char>(letter));
    v.setPower(power);
    if (hasSubscript) {
        auto* subscript = new MMathObject;
        // The variable takes ownership before the subscript is read, so an exception while loading
        // does not leak it.
        v.setSubscript(subscript);
        subscript->Serialize(ar);
    }
    return ar;
}
