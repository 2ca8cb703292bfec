#pragma once

#include "math/objects/MBinaryRelation.h"

// left rel right with rel one of <, >, <=, >=, <>.
class MInequality : public MBinaryRelation
{
public:
    enum Relation
    {
        none = 0,
        less = 1,
        greater = 2,
        lessOrEqual = 3,
        greaterOrEqual = 4,
        notEqual = 5
    };

    // 0 <= 0.
    MInequality();
    MInequality(const MExpression& left, int relation, const MExpression& right);
    // Typed 'a < b'; text without a relation after its first character, or with a side that does not
    // read, gives an invalid inequality.
    explicit MInequality(const char* text);

    // The first relation sign at or after from outside brackets: its position, and its code and length
    // through the out parameters; -1 when there is none.
    static int findRelation(const CString& text, int from, int& relation, int& length);
    static CString relationTextOf(int relation);

    bool isValid() const;
    CString relationText() const override { return relationTextOf(m_relation); }
    QString relationSymbol() const override;
    int getSignature() const override;
    bool operator==(const MInequality& other) const;
    // A linear inequality in one variable as letter rel value, the sign reversed when the variable's
    // coefficient is negative; false, out untouched, for anything else.
    bool solve(MInequality& out) const;

    int m_relation = lessOrEqual;
};

CArchive& operator<<(CArchive& ar, MInequality& inequality);
CArchive& operator>>(CArchive& ar, MInequality& inequality);
