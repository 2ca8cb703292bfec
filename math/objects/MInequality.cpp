/*
 * Compares two expressions under a relation code and answers whether the comparison holds for a
 * value, for every value or for none. These tests work on left minus right, reduced to a number
 * whose sign is matched against the code. A code outside the five relations can still be held,
 * after a bad constructor argument or a load, and the text methods then give error texts.
 */
#include "math/objects/MInequality.h"

#include "core/CArchive.h"
#include "core/VnNumeric.h"

#include <QString>

MInequality::MInequality() = default;

// An unknown code is replaced rather than refused: the object exists, but isValid returns false
// and print gives its error text.
MInequality::MInequality(const MExpression& left, int relation, const MExpression& right)
    : MBinaryRelation(left, right)
    , m_relation(isRelationCode(relation) ? relation : invalid)
{
}

MInequality::MInequality(const char* text)
{
    CString typed(text ? text : "");
    typed.Remove(' ');
    // Starting at 1 leaves at least one character for the left side. Only the first sign splits
    // the text, so "1<x<3" hands "x<3" to the right side.
    for (int i = 1; i < typed.GetLength(); ++i) {
        const char c = typed[i];
        if (c != '<' && c != '>')
            continue;
        const char next = typed[i + 1];
        int length = 1;
        if (c == '>') {
            // The comma sets length to 2 while the conditional picks the code. In "2x>=6" the sign
            // is at 2, so the left side is "2x" and the right side starts at 4 with "6".
            m_relation = next == '=' ? (length = 2, greaterOrEqual) : greater;
        } else if (next == '=') {
            m_relation = lessOrEqual;
            length = 2;
        } else if (next == '>') {
            m_relation = notEqual;
            length = 2;
        } else {
            m_relation = less;
        }
        m_left = MExpression(static_cast<const char*>(typed.Left(i)));
        m_right = MExpression(static_cast<const char*>(typed.Mid(i + length)));
        break;
    }
    simplify(SICONSTANTFORM, nullptr);
}

bool MInequality::isRelationCode(int relation)
{
    return relation == less || relation == greater || relation == lessOrEqual || relation == greaterOrEqual ||
           relation == notEqual;
}

bool MInequality::setRelationCode(int relation)
{
    if (relation != less && relation != greater && relation != lessOrEqual && relation != greaterOrEqual)
        return false;
    m_relation = relation;
    return true;
}

void MInequality::flipSymbol()
{
    m_relation = reverseRelationCode(m_relation);
}

// Applying it twice gives back the same code. Not equal reads the same from both sides, so the
// default covers it.
int reverseRelationCode(int relation)
{
    switch (relation) {
    case MInequality::less:
        return MInequality::greater;
    case MInequality::greater:
        return MInequality::less;
    case MInequality::lessOrEqual:
        return MInequality::greaterOrEqual;
    case MInequality::greaterOrEqual:
        return MInequality::lessOrEqual;
    default:
        return relation;
    }
}

void MInequality::flipInequality()
{
    std::swap(m_left, m_right);
    flipSymbol();
}

bool MInequality::getShadingRegion(int& region) const
{
    if (hasAnyLessThan())
        region = 1;
    else if (hasAnyGreaterThan())
        region = 0;
    else
        return false;
    return true;
}

// For x + 1 < x + 3 the difference is -2, which is below zero, so the result is 2; with the sides
// swapped it is 1. The result is also 0 when the difference has no decimal value or the code is
// unknown, so 0 alone does not prove that a variable remains.
int MInequality::getSolutionType() const
{
    MExpression d = m_left - m_right;
    d.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    double v = 0;
    if (d.getDegree(0, 0) != 0 || !d.asDecimal(v, 0, 0))
        return 0;
    auto typeOf = [](bool holds) { return holds ? 2 : 1; };
    switch (m_relation) {
    case less:
        return typeOf(v < 0);
    case greater:
        return typeOf(v > 0);
    case lessOrEqual:
        return typeOf(v <= 0);
    case greaterOrEqual:
        return typeOf(v >= 0);
    case notEqual:
        return areEqual(v, 0, 4) ? 1 : 2;
    default:
        return 0;
    }
}

namespace {

// left - right with the variable replaced by the value, as a decimal; false when it has none.
bool differenceAt(const MBinaryRelation& relation, const MExpression& value, const MExpression& variable,
                  double& out)
{
    // d is a separate expression, so the relation's sides stay unchanged. The second
    // simplification gathers the substituted value into a number for asDecimal.
    MExpression d = relation.m_left - relation.m_right;
    d.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    d.substitute(variable, value);
    d.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    return d.asDecimal(out, 0, 0);
}

} // namespace

// Zero is tested with areEqual so that a rounding remainder neither satisfies a strict sign nor
// breaks an inclusive one. For x < 3 at 3 the difference is 0 and the answer is false; with <= it
// is true. No decimal value means false.
bool MInequality::isSolution(const MExpression& value, const MExpression& variable) const
{
    double v = 0;
    if (!differenceAt(*this, value, variable, v))
        return false;
    const bool zero = areEqual(v, 0, 4);
    switch (m_relation) {
    case less:
        return v < 0 && !zero;
    case greater:
        return v > 0 && !zero;
    case lessOrEqual:
        return v < 0 || zero;
    case greaterOrEqual:
        return v > 0 || zero;
    default:
        return !zero;
    }
}

// The relation code plays no part: 3 is an edge of x < 3 although isSolution rejects it.
bool MInequality::isEdge(const MExpression& value, const MExpression& variable) const
{
    double v = 0;
    return differenceAt(*this, value, variable, v) && areEqual(v, 0, 4);
}

bool MInequality::isValid() const
{
    return isRelationCode(m_relation) && m_left.isValid() && m_right.isValid();
}

void MInequality::changeSidesToMixedNumbers()
{
    for (MExpression* side : {&m_left, &m_right}) {
        MExpression mixed;
        if (side->changeToMixedNumber(mixed))
            *side = mixed;
    }
}

CString MInequality::relationText() const
{
    return getInequalitySymbolAsText(m_relation);
}

QString MInequality::relationSymbol() const
{
    return getInequalitySymbol(m_relation);
}

CString MInequality::getRelationSymbol() const
{
    if (isRelationCode(m_relation))
        return getInequalitySymbolAsText(m_relation);
    return m_relation == invalid ? "!!" : "??";
}

CString MInequality::print() const
{
    if (!isRelationCode(m_relation))
        return "Error with type.";
    return m_left.print() + " " + getInequalitySymbolAsText(m_relation) + " " + m_right.print();
}

int MInequality::getSignature() const
{
    const unsigned a = m_left.getSignature();
    const unsigned b = m_right.getSignature();
    // A flipped inequality (x < 3, 3 > x) fingerprints as the same.
    switch (m_relation) {
    // With side signatures 5 and 2, less gives 2 - 35 = -33; flipped, greater sees 2 and 5 and
    // gives the same. The 59 sets the inclusive signs apart from the strict ones for the same
    // sides. operator== does not swap sides, so equal fingerprints do not mean equal objects.
    case less:
        return int(b - 7u * a);
    case greater:
        return int(a - 7u * b);
    case lessOrEqual:
        return int(b - 7u * a + 59u);
    case greaterOrEqual:
        return int(a - 7u * b + 59u);
    case invalid:
        return -1;
    case notEqual:
        return int(11u * (a + b));
    default:
        return 99;
    }
}

bool MInequality::canGetForMathJax(MMathJax::Type type)
{
    return isValid() && m_left.canGetForMathJax(type) && m_right.canGetForMathJax(type);
}

CString MInequality::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return MMathJax::concat(type, m_left.getForMathJaxInsideMathOnly(type),
                            MMathJax::getInequalitySymbol(type, m_relation),
                            m_right.getForMathJaxInsideMathOnly(type));
}

bool MInequality::operator==(const MInequality& other) const
{
    return m_relation == other.m_relation && sidesEqual(other);
}

QString getInequalitySymbol(int relation)
{
    switch (relation) {
    case MInequality::less:
        return QStringLiteral("<");
    case MInequality::greater:
        return QStringLiteral(">");
    case MInequality::lessOrEqual:
        return QString(QChar(0x2264));
    case MInequality::greaterOrEqual:
        return QString(QChar(0x2265));
    case MInequality::notEqual:
        return QString(QChar(0x2260));
    default:
        return QStringLiteral("?");
    }
}

// The text constructor recognises these same five signs, so a change here needs a matching change
// there.
CString getInequalitySymbolAsText(int relation)
{
    switch (relation) {
    case MInequality::less:
        return "<";
    case MInequality::greater:
        return ">";
    case MInequality::lessOrEqual:
        return "<=";
    case MInequality::greaterOrEqual:
        return ">=";
    case MInequality::notEqual:
        return "<>";
    default:
        return "?";
    }
}

CArchive& operator<<(CArchive& ar, MInequality& inequality)
{
    // serializeSides serves both directions, so both operators must call it before they handle the
    // code.
    inequality.serializeSides(ar);
    ar << static_cast<unsigned>(inequality.m_relation);
    return ar;
}

CArchive& operator>>(CArchive& ar, MInequality& inequality)
{
    inequality.serializeSides(ar);
    unsigned relation = 0;
    ar >> relation;
    // Read back as stored: an unknown code keeps its error texts.
    inequality.m_relation = int(relation);
    return ar;
}
