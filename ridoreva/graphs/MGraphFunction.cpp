/*
 * Describes a curve y = f(x) as an expression in at most one variable, with a relation that can
 * make it the edge of an inequality. setFunction finds the variable's letter and stores it beside
 * the expression; asDecimal and the comparison depend on the two matching, so they should be
 * changed together.
 */
#include "ridoreva/graphs/MGraphFunction.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MRecordVersion.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MGraphFunction, MGraphFeature, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int graphFunctionRecordVersion = 1;

// Renames the variable to x in a copy, so that 2t + 1 and 2x + 1 compare as equal. A constant has
// letter 0 and stays as it is.
MExpression graphFunctionInX(const MExpression& function, char letter)
{
    MExpression copy(function);
    if (letter && letter != 'x')
        copy.substitute(letter, MExpression("x"), 0);
    return copy;
}

} // namespace

MGraphFunction::MGraphFunction()
    : m_function(1)
{
}

MGraphFunction::MGraphFunction(const MExpression& function, unsigned int colour, int thickness, int style,
                               int relation)
    : MGraphFeature(colour, thickness, style)
    , m_function(1)
{
    setFunction(function);
    // Set after setFunction, which resets the relation to plain when it refuses the expression.
    m_relation = relation;
}

void MGraphFunction::setDefaultValues()
{
    m_function = MExpression(1);
    m_variable = 0;
    m_relation = plain;
}

// An expression in two or more variables, such as xy, is refused: the function becomes the
// constant 1 with a plain relation, and the old one is lost. A constant is accepted with letter 0.
bool MGraphFunction::setFunction(const MExpression& function)
{
    const int variables = function.countVars(1, 1);
    if (variables >= 2) {
        setDefaultValues();
        return false;
    }
    m_function = function;
    m_variable = variables == 1 ? function.getVar() : 0;
    return true;
}

bool MGraphFunction::setInequality(int relation)
{
    switch (relation) {
    case lessThan:
    case greaterThan:
    case atMost:
    case atLeast:
    case plain:
        m_relation = relation;
        return true;
    default:
        // An unknown code leaves the previous relation in place.
        return false;
    }
}

// Puts x in for the stored letter, whatever that letter is; false means that there is no decimal
// value there.
bool MGraphFunction::asDecimal(double x, double& value) const
{
    return m_function.asDecimal(value, m_variable, x);
}

// Colour, thickness and style play no part, so an answer drawn in another colour still matches.
bool MGraphFunction::operator==(const MGraphFunction& other) const
{
    if (m_relation != other.m_relation)
        return false;
    return graphFunctionInX(m_function, m_variable) == graphFunctionInX(other.m_function, other.m_variable);
}

void MGraphFunction::Serialize(CArchive& ar)
{
    // The base record comes first in both directions, followed by this class's own version number.
    MGraphFeature::Serialize(ar);
    if (ar.IsStoring()) {
        ar << graphFunctionRecordVersion << m_function;
        // Stored as an unsigned byte, so the record does not depend on whether char is signed.
        ar << static_cast<unsigned char>(m_variable);
        ar.writeInts({m_relation});
        return;
    }
    readRecordVersion(ar, graphFunctionRecordVersion);
    ar >> m_function;
    unsigned char letter = 0;
    ar >> letter;
    m_variable = char(letter);
    ar.readInts({&m_relation});
}
