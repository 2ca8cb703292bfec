/*
 * Builds, prints, compares and hashes a sum kept as four numbered parts: index, first value, upper
 * limit and body. The constructors fill the slots in that order, and print and getSignature rely
 * on the same numbers, so a change of order must be made in all of them. Typed text that cannot be
 * read leaves the parts unset.
 */
#include "math/objects/MSummation.h"

#include "core/CRuntimeClass.h"

#include "math/engine/MExpression.h"

#include <utility>

// Its four parts are expressions read as values.
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSummation, CObject, 1, CRuntimeClass::Ownership::ownsNone)

MSummation::MSummation()
    : MExpressionPartsObject(4)
{
}

MSummation::MSummation(const char* text)
    : MSummation()
{
    NestingGuard guard;
    if (guard.pastLimit() || !text)
        return;
    const CString body = typedBody(text);
    if (findWord(body, "sum from", 0) != 0)
        return;
    const int to = findWord(body, " to ", 8);
    const int of = to < 0 ? -1 : findWord(body, " of ", to + 4);
    if (of < 0)
        return;
    // The 8 is the length of "sum from" and the 4s below that of " to " and " of ". In "sum from
    // [n = 1] to [10] of [2n]" the separators are at 16 and 24, so the upper limit is the 4
    // characters from 20.
    CString lowerText = body.Mid(8, to - 8);
    lowerText.Trim(" \t\r\n");
    if (lowerText.GetLength() >= 2 && lowerText[0] == '[' && lowerText[lowerText.GetLength() - 1] == ']')
        lowerText = lowerText.Mid(1, lowerText.GetLength() - 2);
    const int equals = lowerText.Find('=');
    if (equals < 0)
        return;
    std::unique_ptr<MExpression> parts[4] = {
        parsePart(lowerText.Left(equals)), parsePart(lowerText.Mid(equals + 1)),
        parsePart(body.Mid(to + 4, of - to - 4)), parsePart(body.Mid(of + 4))};
    // All four parts must parse before the first is stored, so the sum is never left half filled.
    for (const std::unique_ptr<MExpression>& value : parts) {
        if (!value)
            return;
    }
    for (int i = 0; i < 4; ++i)
        setPart(i, std::move(parts[i]));
}

MSummation::MSummation(const MExpression& index, const MExpression& lower, const MExpression& upper,
                       const MExpression& body)
    : MSummation()
{
    setPart(0, index);
    setPart(1, lower);
    setPart(2, upper);
    setPart(3, body);
}

CString MSummation::print() const
{
    if (!isValid())
        return "Invalid Summation";
    return "sum from [" + part(0)->print() + " = " + part(1)->print() + "] to " + bracketed(2) + " of " +
           bracketed(3);
}

bool MSummation::operator==(const MSummation& other) const
{
    return !isValid() || !other.isValid() || partsEqual(other);
}

int MSummation::getSignature() const
{
    if (!isValid())
        return 0;
    // The lower limit is the equation index = lower; an equation's sides enter in ascending (signed) order.
    int a = int(partSignature(0));
    int b = int(partSignature(1));
    if (b < a)
        std::swap(a, b);
    // Unsigned arithmetic makes overflow wrap instead of being undefined. Signatures 5 and 2 are
    // swapped to 2 and 5, giving 199.
    const unsigned equation = unsigned(a) * 97u + unsigned(b);
    return int(30000u * equation + 200u * partSignature(2) + partSignature(3));
}
