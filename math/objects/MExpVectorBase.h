#pragma once

#include "math/objects/MMatrix.h"

// A vector given by its components, held in a one-column component matrix. Two vectors are equal when
// their component matrices are.
class MExpVectorBase : public CObject
{
public:
    MExpVectorBase(const MExpVectorBase& other) = default;
    MExpVectorBase& operator=(const MExpVectorBase& other) = default;
    ~MExpVectorBase() override;

    // The component matrix; reading refuses a matrix of another size than the dimension.
    void Serialize(CArchive& ar) override;

    int getDimension() const { return m_dimension; }
    // The component, or null out of range.
    const MExpression* getComponent(int i) const { return m_components.getEntry(i, 0); }
    const MMatrix& getComponents() const { return m_components; }
    bool isValid() const { return m_components.isValid(); }
    bool isCompletelyValid() const { return m_components.isCompletelyValid(); }
    // "vector(a, b)" or "vector(a, b, c)".
    CString print() const;
    CString getManualEditFormat() const { return print(); }
    bool operator==(const MExpVectorBase& other) const { return m_components == other.m_components; }
    bool containsExpressionType(int kind) const { return m_components.containsExpressionType(kind); }
    bool containsTerm(const MTerm& t) const;
    // s1 x dimension - 17 x s2 + 37 x s3 over the component matrix's three-value signature, wrapping.
    int getSignature() const;
    bool getMaxValue(double& out) const { return m_components.getMaxValue(out); }
    void resetSizeData() { m_components.resetSizeData(); }
    QList<MExpression*> collectExpressions() const { return m_components.collectExpressions(); }
    // The typed text as one run, until vectors get a layout of their own.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
    // Every component times the factor; componentwise sum with a vector of the same dimension (another
    // dimension changes nothing). Components are left unsimplified.
    MExpVectorBase& operator*=(const MExpression& factor);
    MExpVectorBase& operator+=(const MExpVectorBase& other);
    // The component matrix, for simplifying the components in place.
    MMatrix& components() { return m_components; }
    // The length: a new unsimplified expression, the square root of the sum of the squared components.
    MExpression magnitude() const;

protected:
    explicit MExpVectorBase(int dimension);
    void setComponent(int i, const MExpression& value) { m_components.setEntry(i, 0, value); }

private:
    int m_dimension;
    MMatrix m_components;
};
