#pragma once

#include "math/objects/MMatrix.h"
#include "output/MPrintable.h"

// A vector given by its components, held in a one-column component matrix. Two vectors are equal when
// their component matrices are. The dimension fixes the size of the column; the classes of each
// dimension add the archive record.
class MExpVectorBase : public CObject, public MPrintable
{
public:
    MExpVectorBase(const MExpVectorBase& other);
    MExpVectorBase& operator=(const MExpVectorBase& other);
    ~MExpVectorBase() override;

    int getDimension() const { return m_dimension; }
    // The component i (from 0), or null out of range.
    const MExpression* getComponent(int i) const { return m_components.getEntry(i, 0); }
    const MMatrix& getComponents() const { return m_components; }
    bool isValid() const { return m_components.isValid(); }
    bool isCompletelyValid() const { return m_components.isCompletelyValid(); }
    // "<a, b>": the components' debug texts.
    CString print() const;
    // "vector(a, b)" or "vector(a, b, c)", which the parser reads back.
    CString getManualEditFormat() const;
    bool operator==(const MExpVectorBase& other) const { return m_components == other.m_components; }
    bool operator!=(const MExpVectorBase& other) const { return !(*this == other); }
    bool containsExpressionType(int kind) const { return m_components.containsExpressionType(kind); }
    bool containsTerm(const MTerm& t) const;
    // s1 x dimension - 17 x s2 + 37 x s3 over the component matrix's three-value signature, wrapping.
    int getSignature() const;
    bool getMaxValue(double& out) const { return m_components.getMaxValue(out); }
    void resetSizeData() { m_components.resetSizeData(); }
    bool canBeSurroundedBySimpleTexParen() const;

    MTextSize PDOutput(VnPainter* painter, CPoint& point, int measureOnly) override;
    // Angle brackets around the components.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    // The components separated by ", ".
    MTextSize outputInnerPart(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    bool canGetForMathJax(MMathJax::Type type) override;
    // TeX \langle a,b\rangle (with \left and \right around a component that needs them) or AsciiMath
    // (:a,b:).
    CString getForMathJaxInsideMathOnly(MMathJax::Type type) override;
    QList<MExpression*> collectExpressions() const override { return m_components.collectExpressions(); }

    // Every component times the factor on the right, in place, unsimplified.
    MExpVectorBase& operator*=(const MExpression& factor);
    // The componentwise sum; a vector of another size leaves the zero vector of this dimension.
    MExpVectorBase& operator+=(const MExpVectorBase& other);
    // The component matrix, for simplifying the components in place.
    MMatrix& components() { return m_components; }
    // The length: a new unsimplified expression, the square root of the sum of the squared components.
    MExpression magnitude() const;
    // a i + b j (+ c k) with the unit vector variables; zero components dropped, a component 1 leaves the
    // unit vector alone. Not simplified further.
    MExpression toLinearCombinationForm() const;

protected:
    explicit MExpVectorBase(int dimension);
    void setComponent(int i, const MExpression& value) { m_components.setEntry(i, 0, value); }
    // Reads or writes version 1 and the component matrix; a matrix that is not one column of the
    // dimension is refused.
    void serializeComponents(CArchive& ar);
    // The components divided by the simplified magnitude, simplified.
    void divideByMagnitude();
    // Componentwise sum or difference into out's components; false (out the zero vector) for another size.
    static bool combine(const MExpVectorBase& a, const MExpVectorBase& b, bool subtract, MExpVectorBase& out);
    void setComponentsFrom(const MMatrix& column) { m_components = column; }

private:
    int m_dimension;
    MMatrix m_components;
};
