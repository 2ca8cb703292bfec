#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"

#include <QList>

class CArchive;
class CPoint;
class MPoint;
class QFont;
class VnPainter;

// The point (x, y) with expression coordinates.
class MOrderedPair : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MOrderedPair)

public:
    // (0, 0).
    MOrderedPair();
    MOrderedPair(const MExpression& x, const MExpression& y);
    // The point's doubles as numbers, integers when whole (defined with the points, in ridoreva/graphs).
    explicit MOrderedPair(const MPoint& point);
    MOrderedPair(const MOrderedPair& other);
    MOrderedPair& operator=(const MOrderedPair& other);
    ~MOrderedPair() override;

    bool operator==(const MOrderedPair& other) const;
    bool operator!=(const MOrderedPair& other) const { return !(*this == other); }
    // sig(x) * 5 + sig(y).
    int getSignature() const;
    CString print() const;
    // "[(x, y)]", which typed math reads back as a pair.
    CString getManualEditFormat();
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputInside(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputInside(VnPainter* painter, CPoint& point, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    bool canBeSurroundedBySimpleTexParen() const;
    QList<MExpression*> collectExpressions() const override;
    void resetSizeData();
    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool getMaxValue(double& out) const;

    // A nearby wrong answer: swaps, negations and shifts by up to range, at least one per call.
    void randomlyAlter(int range);
    // A new pair moved by random whole multiples of unit (at most distance away), never by nothing.
    MOrderedPair randomlyAdjustPosition(double distance, const MExpression& unit) const;
    // "origin", "x-axis", "y-axis", "I" to "IV", or empty for coordinates without a value.
    CString nameQuadrantOrAxis() const;

    // Version 1, x, y.
    void Serialize(CArchive& ar) override;

    MExpression m_x;
    MExpression m_y;
};

bool hasDuplicates(const MOrderedPair* pairs, int count);
bool hasDuplicateXValues(const MOrderedPair* pairs, int count);
// In place by the value of x; pairs with equal x keep the order the exchanges give.
void sortArrayOfOrderedPairs(MOrderedPair* pairs, int count);
