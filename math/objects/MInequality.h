#pragma once

#include "math/objects/MBinaryRelation.h"

// left rel right with rel one of <, >, <=, >=, <> under the relation codes the coordinate graphs share.
class MInequality : public MBinaryRelation
{
public:
    enum Relation
    {
        less = 40,
        greater = 50,
        lessOrEqual = 60,
        greaterOrEqual = 70,
        invalid = 80,
        notEqual = 100
    };

    // 0 <= 0.
    MInequality();
    // A relation outside the five is stored as invalid.
    MInequality(const MExpression& left, int relation, const MExpression& right);
    // Typed 'a < b' (spaces removed, the first "<" or ">" after the first character); text without one
    // is 0 <= 0. Both sides are simplified to constant form.
    explicit MInequality(const char* text);

    static bool isRelationCode(int relation);
    int getRelationCode() const { return m_relation; }
    // Only the four order codes; not equal cannot be set this way.
    bool setRelationCode(int relation);
    // The sign reversed, sides kept: 3 < x becomes 3 > x.
    void flipSymbol();
    // Sides swapped and sign reversed, so the meaning stays: 3 < x becomes x > 3.
    void flipInequality();
    bool hasAnyLessThan() const { return m_relation == less || m_relation == lessOrEqual; }
    bool hasAnyGreaterThan() const { return m_relation == greater || m_relation == greaterOrEqual; }
    bool hasAnyEqualTo() const { return m_relation == lessOrEqual || m_relation == greaterOrEqual; }
    // The shaded side of the graphed inequality: 1 below or left for < and <=, 0 above or right for > and
    // >=; false for the other codes. The coordinate graphs name these values MShadingRegion::Type.
    bool getShadingRegion(int& region) const;

    // A linear inequality in one variable as letter rel value, the sign reversed when the variable's
    // coefficient is negative; false, out untouched, for anything else.
    bool solve(MInequality& out) const;
    // 0 while left - right depends on a variable, 1 when no value satisfies it, 2 when every value does.
    int getSolutionType() const;
    bool hasNoSolution() const { return getSolutionType() == 1; }
    bool isIdentity() const { return getSolutionType() == 2; }
    // The inequality holds with variable replaced by value; isEdge: the two sides are equal there.
    bool isSolution(const MExpression& value, const MExpression& variable) const;
    bool isEdge(const MExpression& value, const MExpression& variable) const;
    // Both sides valid and one of the five codes.
    bool isValid() const;
    void changeSidesToMixedNumbers();

    CString relationText() const override;
    QString relationSymbol() const override;
    // "<", ">", "<=", ">=", "<>"; "!!" for invalid and "??" for other codes.
    CString getRelationSymbol() const;
    // "Error with type." for an invalid code.
    CString print() const override;
    int getSignature() const override;
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    // Same code and equal sides, not swapped to match.
    bool operator==(const MInequality& other) const;
    bool operator!=(const MInequality& other) const { return !(*this == other); }

    int m_relation = lessOrEqual;
};

// 40 and 50 swap, 60 and 70 swap; other codes stay.
int reverseRelationCode(int relation);
// The typeset symbol and the typed symbol of a code; "?" for another.
QString getInequalitySymbol(int relation);
CString getInequalitySymbolAsText(int relation);

// Version 1, both sides, the code as stored.
CArchive& operator<<(CArchive& ar, MInequality& inequality);
CArchive& operator>>(CArchive& ar, MInequality& inequality);
