#include "math/objects/MInequality.h"

#include "core/CArchive.h"

MInequality::MInequality() = default;

MInequality::MInequality(const MExpression& left, int relation, const MExpression& right)
    : MBinaryRelation(left, right)
    , m_relation(relation)
{
}

MInequality::MInequality(const char* text)
{
    const CString typed(text ? text : "");
    int relation = none;
    int length = 0;
    const int at = findRelation(typed, 1, relation, length);
    if (at < 0 || at + length >= typed.GetLength()) {
        m_relation = none;
        return;
    }
    m_left = MExpression(static_cast<const char*>(typed.Left(at)));
    m_right = MExpression(static_cast<const char*>(typed.Mid(at + length)));
    m_relation = relation;
}

int MInequality::findRelation(const CString& text, int from, int& relation, int& length)
{
    int depth = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{')
            ++depth;
        else if (c == ')' || c == ']' || c == '}')
            --depth;
        if (i < from || depth != 0 || (c != '<' && c != '>'))
            continue;
        const char next = i + 1 < text.GetLength() ? text[i + 1] : '\0';
        length = 2;
        if (c == '<' && next == '=')
            relation = lessOrEqual;
        else if (c == '>' && next == '=')
            relation = greaterOrEqual;
        else if (c == '<' && next == '>')
            relation = notEqual;
        else {
            relation = c == '<' ? less : greater;
            length = 1;
        }
        return i;
    }
    return -1;
}

CString MInequality::relationTextOf(int relation)
{
    switch (relation) {
    case less:
        return "<";
    case greater:
        return ">";
    case lessOrEqual:
        return "<=";
    case greaterOrEqual:
        return ">=";
    case notEqual:
        return "<>";
    default:
        return "?";
    }
}

bool MInequality::isValid() const
{
    return m_relation >= less && m_relation <= notEqual && !containsIllegalExpression();
}

QString MInequality::relationSymbol() const
{
    switch (m_relation) {
    case lessOrEqual:
        return QString(QChar(0x2264));
    case greaterOrEqual:
        return QString(QChar(0x2265));
    case notEqual:
        return QString(QChar(0x2260));
    default:
        return QString(relationText());
    }
}

int MInequality::getSignature() const
{
    return int(unsigned(MBinaryRelation::getSignature()) * 5u + unsigned(m_relation));
}

bool MInequality::operator==(const MInequality& other) const
{
    return m_relation == other.m_relation && sidesEqual(other);
}

CArchive& operator<<(CArchive& ar, MInequality& inequality)
{
    inequality.serializeSides(ar);
    ar << static_cast<unsigned>(inequality.m_relation);
    return ar;
}

CArchive& operator>>(CArchive& ar, MInequality& inequality)
{
    inequality.serializeSides(ar);
    unsigned relation = 0;
    ar >> relation;
    inequality.m_relation = relation <= MInequality::notEqual ? int(relation) : MInequality::none;
    return ar;
}
