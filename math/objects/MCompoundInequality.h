#pragma once

#include "math/objects/MInequality.h"

// Two inequalities joined by "and" or "or"; a chain 'a < x < b' reads as its two links joined by and.
class MCompoundInequality
{
public:
    enum Junction
    {
        invalid = 0,
        conjunction = 1,
        disjunction = 2
    };

    MCompoundInequality() = default;
    // Text that is neither form gets the invalid junction.
    explicit MCompoundInequality(CString text);

    // A junction, both inequalities valid.
    bool isValid() const;
    bool containsIllegalExpression() const;
    bool canManualEdit() const { return isValid(); }
    CString getManualEditFormat();
    CString print() const;
    // The two inequalities equal in either order.
    bool operator==(const MCompoundInequality& other) const;
    int getSignature() const;
    bool containsExpressionType(int kind) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    QList<MExpression*> collectExpressions() const;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    void Serialize(CArchive& ar);

    MInequality m_first;
    MInequality m_second;
    int m_junction = invalid;
};
