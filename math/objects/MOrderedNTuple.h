#pragma once

#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "output/MTextSize.h"

#include <QList>

#include <vector>

class CArchive;
class CPoint;
class MOrderedPair;
class QFont;
class VnPainter;

// Coordinates in parentheses: (a, b, c ...).
class MOrderedNTuple
{
public:
    MOrderedNTuple() = default;
    virtual ~MOrderedNTuple();

    int size() const { return int(m_coordinates.size()); }
    // n coordinates, each the integer 0; a negative n gives none.
    void setSize(int n);
    // False when i is out of range.
    bool setCoordinate(int i, const MExpression& value);
    const MExpression* getCoordinate(int i) const;
    // A two-coordinate tuple as a pair; false for other sizes.
    bool convertToOrderedPair(MOrderedPair& out) const;

    bool operator==(const MOrderedNTuple& other) const;
    int getSignature() const;
    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    QList<MExpression*> collectExpressions() const;
    CString print() const;
    CString getManualEditFormat();
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    // Version, count, coordinates; a count beyond what the data holds ends where the data runs out.
    void Serialize(CArchive& ar);

protected:
    std::vector<MExpression> m_coordinates;
};
