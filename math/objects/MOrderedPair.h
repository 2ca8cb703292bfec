#pragma once

#include "math/objects/MOrderedNTuple.h"

// (x, y): a tuple of exactly two coordinates.
class MOrderedPair : public MOrderedNTuple
{
public:
    MOrderedPair();
    MOrderedPair(const MExpression& x, const MExpression& y);
    // Keeps two coordinates whatever the record held.
    void Serialize(CArchive& ar);
};
