#pragma once

#include "math/objects/MExpVectorBase.h"
#include "math/objects/MOrderedNTuple.h"

// A vector of three components. Its tail and tip tuples are copied but never set or archived.
class MExpVector3D : public MExpVectorBase
{
    VN_DECLARE_PERSISTENT(MExpVector3D)

public:
    // Components 0, 0 and 0.
    MExpVector3D();
    MExpVector3D(const MExpression& a, const MExpression& b, const MExpression& c);
    ~MExpVector3D() override;

    // Version 1 and the component matrix.
    void Serialize(CArchive& ar) override;

    // The components over the magnitude, simplified.
    MExpVector3D asUnitVector() const;
    // this x other, each component simplified in the basic mode.
    MExpVector3D cross(const MExpVector3D& other) const;

    MExpVector3D operator+(const MExpVector3D& other) const;
    MExpVector3D operator-(const MExpVector3D& other) const;
    MExpVector3D operator*(const MExpression& factor) const;
    MExpVector3D& operator+=(const MExpVector3D& other);
    MExpVector3D& operator*=(const MExpression& factor);

private:
    MOrderedNTuple m_tip;
    MOrderedNTuple m_tail;
};

MExpVector3D operator*(const MExpression& factor, const MExpVector3D& v);
