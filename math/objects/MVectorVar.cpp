/*
 * Keeps a vector either as a variable with an optional subscript or as a plain name, and reads,
 * prints, compares and stores it. A non-empty name decides the form: print, comparison and
 * signature use the name if there is one and the variable otherwise. parse chooses the form, and
 * its variable branches clear the name so that an old one cannot hide the new letter.
 */
#include "math/objects/MVectorVar.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnText.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/typeset/MMathObject.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MVectorVar, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

// Written ahead of the fields; loading refuses a higher number before it reads any of them.
constexpr unsigned vectorVarVersion = 1;
// The special letter mu.
constexpr char muCode = 14;

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

MVectorVar::MVectorVar()
    : m_var('0', 1, nullptr)
{
}

MVectorVar::MVectorVar(char letter, MMathObject* subscript)
    : m_var(letter, 1, subscript)
{
}

MVectorVar::MVectorVar(char letter, const MMathObject& subscript)
    : m_var(letter, 1, subscript)
{
}

MVectorVar::MVectorVar(const CString& text)
    : MVectorVar()
{
    parse(text);
}

MVectorVar::MVectorVar(const MVectorVar& other)
    : CObject()
    , MPrintable()
    , m_var(other.m_var)
    , m_name(other.m_name)
{
}

MVectorVar& MVectorVar::operator=(const MVectorVar& other)
{
    if (this != &other) {
        m_var = other.m_var;
        m_name = other.m_name;
    }
    return *this;
}

MVectorVar::~MVectorVar() = default;

void MVectorVar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << vectorVarVersion;
        ar << m_var;
        m_name.Serialize(ar);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > vectorVarVersion)
        throwLoadingFutureVersionException();
    ar >> m_var;
    m_name.Serialize(ar);
}

bool MVectorVar::parse(const CString& typed)
{
    CString text = typed;
    text.Trim(" \t\r\n");
    if (text.GetLength() == 1 && isAsciiLetter(text[0])) {
        m_var = MVar(text[0], 1, nullptr);
        m_name = CString();
        return true;
    }
    if (text.IsEmpty())
        return false;
    // Only coefficient 1 and one variable to the first power count as a variable. A product of two
    // letters fails the count test and falls through to the name branch.
    MTerm term;
    if (term.parse(text) && term.getCoef() == MNumber(1L, 0)) {
        int count = 0;
        MVar* vars = term.getVarsEx(count, 1);
        const bool single = vars && count == 1 && vars[0].getPower() == 1;
        if (single) {
            m_var = vars[0];
            m_name = CString();
        }
        // The array belongs to this function, so it is freed on both outcomes, after the variable
        // has been copied out; delete[] accepts null.
        delete[] vars;
        if (single)
            return true;
    }
    if (text.GetLength() >= 2 && isAsciiLetter(text[0])) {
        m_name = text;
        return true;
    }
    return false;
}

void MVectorVar::setSubscript(const MMathObject& subscript)
{
    if (!isNamed())
        m_var.setSubscript(new MMathObject(subscript));
}

bool MVectorVar::isCompletelyValid() const
{
    return isNamed() || (m_var.getLetter() > 0 && m_var.getPower() == 1);
}

CString MVectorVar::print() const
{
    return isNamed() ? m_name : m_var.print();
}

CString MVectorVar::getManualEditFormat() const
{
    if (isNamed())
        return "vector(" + m_name + ")";
    return "vector(" + MTerm(m_var).getManualEditFormat() + ")";
}

bool MVectorVar::operator==(const MVectorVar& other) const
{
    // A named and an unnamed vector differ here because one name is empty. Two named ones are
    // equal whatever their variables hold, which matches getSignature.
    if (isNamed() || other.isNamed())
        return m_name == other.m_name;
    return areSameVariable(m_var, other.m_var);
}

bool MVectorVar::getMaxValue(double& out) const
{
    if (const MMathObject* subscript = m_var.getSubscript())
        return subscript->getMaxValue(out);
    out = 0;
    return true;
}

void MVectorVar::resetSizeData()
{
    if (MMathObject* subscript = m_var.getSubscript())
        subscript->resetSizeData();
}

int MVectorVar::getSignature() const
{
    if (isNamed())
        return int(unsigned(getStringSignature(m_name)) * 1001u);
    // Going through signed char gives the same result whether plain char is signed or not, and
    // unsigned arithmetic wraps on overflow. For v, code 118, the value is 11801534 before the
    // subscript's share is taken off.
    unsigned value = unsigned(int(static_cast<signed char>(m_var.getLetter()))) * 100013u;
    if (const MMathObject* subscript = m_var.getSubscript())
        value -= 9u * unsigned(subscript->getSignature());
    return int(value);
}

int MVectorVar::getVectorVarLeadingSpace(int space, char letter)
{
    return letter == 'j' ? space / 5 : 0;
}

int MVectorVar::getVectorVarTrailingSpace(int space, char letter)
{
    switch (letter) {
    case 'K':
    case 'R':
    case 'k':
    case muCode:
        return space / 10;
    case 'f':
        // Multiplying before dividing loses less to integer truncation: a space of 9 gives 18 / 5
        // = 3, while 9 / 5 * 2 would give 2.
        return space * 2 / 5;
    default:
        return 0;
    }
}
