#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "output/MPrintable.h"
#include "output/MTextSize.h"

#include <QList>

#include <vector>

class CArchive;
class CPoint;
class MOrderedPair;
class QFont;
class VnPainter;

// Coordinates in parentheses: (a, b, c ...), any number of them.
class MOrderedNTuple : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MOrderedNTuple)

public:
    MOrderedNTuple() = default;
    explicit MOrderedNTuple(const MExpression& a);
    MOrderedNTuple(const MExpression& a, const MExpression& b);
    MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c);
    MOrderedNTuple(const MExpression& a, const MExpression& b, const MExpression& c, const MExpression& d);
    MOrderedNTuple(const MOrderedNTuple& other);
    MOrderedNTuple& operator=(const MOrderedNTuple& other);
    ~MOrderedNTuple() override;

    void setCoordinates(const MExpression& a);
    void setCoordinates(const MExpression& a, const MExpression& b);
    void setCoordinates(const MExpression& a, const MExpression& b, const MExpression& c);
    void setCoordinates(const MExpression& a, const MExpression& b, const MExpression& c,
                        const MExpression& d);
    int size() const { return int(m_coordinates.size()); }
    // n coordinates, each the integer 0; a negative n gives none.
    void setSize(int n);
    void resetAll() { m_coordinates.clear(); }
    void initObject() { m_coordinates.clear(); }
    // False, nothing changed, when i is out of range.
    bool setCoordinate(int i, const MExpression& value);
    bool getCoordinate(int i, MExpression& out) const;
    // A copy of coordinate i, or 0 when out of range.
    MExpression getCoordinate(int i) const;
    // A two-coordinate tuple as a pair; false for other sizes.
    bool convertToOrderedPair(MOrderedPair& out) const;

    // Same size and equal coordinates at each index.
    bool operator==(const MOrderedNTuple& other) const;
    bool operator!=(const MOrderedNTuple& other) const { return !(*this == other); }
    int getSignature() const;
    bool containsIllegalExpression() const;
    bool containsExpressionType(int kind) const;
    bool getMaxValue(double& out) const;
    void resetSizeData();
    bool canBeSurroundedBySimpleTexParen() const;
    QList<MExpression*> collectExpressions() const override;

    // "(Empty n-tuple)" for an empty tuple.
    CString print() const;
    // The printed form in square brackets.
    CString getManualEditFormat() const;
    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    // The font sizes the parentheses only; coordinates and commas are set in the base font.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    MTextSize PDOutputInside(VnPainter* painter, CPoint& point, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    // Version 1, count, coordinates; a count beyond what the data holds ends where the data runs out.
    void Serialize(CArchive& ar) override;

    friend void swap(MOrderedNTuple& a, MOrderedNTuple& b) { a.m_coordinates.swap(b.m_coordinates); }

private:
    std::vector<MExpression> m_coordinates;
};
