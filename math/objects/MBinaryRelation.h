#pragma once

#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"

#include <QList>

class CArchive;
class CPoint;
class MSimplificationOptions;
class MTerm;
class QFont;
class VnPainter;

// What equations, inequalities and approximations share: a left and a right expression joined by a
// relation sign that each kind names.
class MBinaryRelation : public MPrintable
{
public:
    MBinaryRelation();
    MBinaryRelation(const MExpression& left, const MExpression& right);
    MBinaryRelation(const MBinaryRelation& other) = default;
    MBinaryRelation& operator=(const MBinaryRelation& other) = default;
    ~MBinaryRelation() override;

    // The sign as typed ("=", "<=", "~=").
    virtual CString relationText() const = 0;
    // The sign as drawn.
    virtual QString relationSymbol() const;
    virtual int getSignature() const;

    // Of left and right together.
    int countVars(int skipE, int skipPi) const;
    int getVars(int& count, char* letters, int skipE, int skipPi) const;
    bool hasVar(char letter) const;
    void substitute(char letter, const MExpression& value, int bare);
    void setTrigUnits(int units);
    bool containsTerm(const MTerm& term) const;
    bool canBeSurroundedBySimpleTexParen() const;
    bool containsIllegalExpression() const;
    bool containsType(int kind) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    void simplify(int mode, MSimplificationOptions* options);
    QList<MExpression*> collectExpressions() const override;
    int maxNumDecimalPlaces() const override;
    bool sidesEqual(const MBinaryRelation& other) const;

    virtual CString print() const;
    CString getManualEditFormat();
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    // Left side, the sign in the upright symbol font, right side, on one baseline.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    // Both sides can be written in the syntax.
    bool canGetForMathJax(MMathJax::Type type) override;
    // Empty here; each relation writes its own.
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    // Version, then both sides.
    void serializeSides(CArchive& ar);

    MExpression m_left;
    MExpression m_right;
};
