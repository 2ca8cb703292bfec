#include "math/objects/MVectorVar.h"

#include "core/CArchive.h"
#include "core/VnText.h"
#include "math/engine/MTerm.h"
#include "math/typeset/MMathObject.h"

#include <cctype>

MVectorVar::MVectorVar()
    : m_var(0, 1, nullptr)
{
}

MVectorVar::MVectorVar(char letter, MMathObject* subscript)
    : m_var(letter, 1, subscript)
{
}

MVectorVar::MVectorVar(const CString& name)
    : MVectorVar()
{
    parse(name);
}

MVectorVar::~MVectorVar() = default;

void MVectorVar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_var;
        m_name.Serialize(ar);
    } else {
        ar >> m_var;
        m_name.Serialize(ar);
    }
}

bool MVectorVar::parse(const CString& text)
{
    CString name = text;
    name.Trim(" \t\r\n");
    if (name.IsEmpty() || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    if (name.GetLength() == 1) {
        m_var = MVar(name[0], 1, nullptr);
        m_name = CString();
        return true;
    }
    MTerm term;
    if (term.parse(name) && term.getCoef().isValueUnsimplified(1) && term.getVariables().count() == 1) {
        int count = 0;
        MVar* vars = term.getVarsEx(count, 1);
        if (vars && count == 1 && vars[0].getPower() == 1) {
            m_var = vars[0];
            m_name = CString();
            delete[] vars;
            return true;
        }
        delete[] vars;
    }
    m_var = MVar(0, 1, nullptr);
    m_name = name;
    return true;
}

CString MVectorVar::print() const
{
    if (!m_name.IsEmpty())
        return m_name;
    return m_var.getLetter() ? m_var.print() : CString();
}

bool MVectorVar::operator==(const MVectorVar& other) const
{
    if (!m_name.IsEmpty() || !other.m_name.IsEmpty())
        return m_name == other.m_name;
    return areSameVariable(m_var, other.m_var);
}

bool MVectorVar::getMaxValue(double& out) const
{
    if (m_var.getPower() > out)
        out = static_cast<double>(m_var.getPower());
    return true;
}

int MVectorVar::getSignature() const
{
    if (!m_name.IsEmpty())
        return int(unsigned(getStringSignature(m_name)) * 1001u);
    unsigned value = unsigned(int(static_cast<signed char>(m_var.getLetter()))) * 100013u;
    if (const MMathObject* subscript = m_var.getSubscript())
        value -= 9u * unsigned(subscript->getSignature());
    return int(value);
}
