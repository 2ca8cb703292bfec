#pragma once

#include "math/engine/MExpression.h"

class MMathList;
class MMathObject;
class MVerticalList;

// An interval of the real line with exact ends, each open or closed: -1 * infinity and infinity stand for
// the unbounded ends. Nothing is enforced: the ends are not ordered, and an infinite end may be marked
// closed (interval notation shows the mark; the statements ignore it). Never archived.
class MExpInterval
{
public:
    // Both ends 0, both open.
    MExpInterval();
    MExpInterval(const MExpression& lower, const MExpression& upper, bool lowerClosed, bool upperClosed);
    MExpInterval(const MExpInterval& other) = default;
    MExpInterval& operator=(const MExpInterval& other) = default;

    // Same marks and mathematically equal ends.
    bool operator==(const MExpInterval& other) const;
    bool operator!=(const MExpInterval& other) const { return !(*this == other); }

    // Interval notation between brackets or parentheses; equal ends give the set of that one number.
    MVerticalList asVerticalList() const;
    MMathList asMathList() const;
    // "All real numbers", variable = end, an inequality or a compound inequality.
    MMathObject asInequality(const MExpression& variable) const;

    MExpression lower;
    MExpression upper;
    bool lowerClosed = false;
    bool upperClosed = false;
};
