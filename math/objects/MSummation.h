#pragma once

#include "math/objects/MExpressionPartsObject.h"

// A summation: sum from index = lower to upper of body. It is complete when all four parts are present;
// an incomplete summation compares equal to any other.
class MSummation : public MExpressionPartsObject
{
    VN_DECLARE_PERSISTENT(MSummation)

public:
    MSummation();
    // Typed text "[sum from [n = 1] to [10] of [2n + 1]]" (outer brackets optional); text of another form
    // leaves the summation empty.
    explicit MSummation(const char* text);
    MSummation(const MExpression& index, const MExpression& lower, const MExpression& upper,
               const MExpression& body);

    bool isValid() const { return allPresent(); }
    bool isCompletelyValid() const { return allCompletelyValid(); }
    const MExpression* getIndex() const { return part(0); }
    const MExpression* getLower() const { return part(1); }
    const MExpression* getUpper() const { return part(2); }
    const MExpression* getBody() const { return part(3); }
    CString print() const;
    CString getManualEditFormat() const { return "[" + print() + "]"; }
    bool operator==(const MSummation& other) const;
    // 0 when incomplete; else 30000 x the signature of the equation index = lower + 200 x the upper
    // limit's + the body's, wrapping.
    int getSignature() const;
    // The typed text as one run, until summations get a layout of their own.
    MTextSize PDOutput(VnPainter* painter, CPoint& point, QFont* font, int measureOnly);
};
