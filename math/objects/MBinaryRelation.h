#pragma once

#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "output/MTextSize.h"

#include <QList>

class CArchive;
class CPoint;
class MSimplificationOptions;
class QFont;
class VnPainter;

// What equations, inequalities and approximations share: a left and a right expression joined by a
// relation sign that each kind names.
class MBinaryRelation
{
public:
    MBinaryRelation();
    MBinaryRelation(const MExpression& left, const MExpression& right);
    MBinaryRelation(const MBinaryRelation& other) = default;
    MBinaryRelation& operator=(const MBinaryRelation& other) = default;
    virtual ~MBinaryRelation();

    // The sign as typed ("=", "<=", "~=").
    virtual CString relationText() const = 0;
    // The sign as drawn.
    virtual QString relationSymbol() const;
    virtual int getSignature() const;

    bool containsIllegalExpression() const;
    bool containsType(int kind) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    void simplify(int mode, MSimplificationOptions* options);
    QList<MExpression*> collectExpressions() const;
    bool sidesEqual(const MBinaryRelation& other) const;

    virtual CString print() const;
    CString getManualEditFormat();
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    // Version, then both sides.
    void serializeSides(CArchive& ar);

    MExpression m_left;
    MExpression m_right;
};
