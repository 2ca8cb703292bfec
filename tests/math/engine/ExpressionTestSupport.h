#pragma once

#include "EngineTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/engine/MVar.h"

#include <initializer_list>
#include <string>
#include <utility>

inline std::string printed(const MExpression& e)
{
    return text(e.print());
}

// A function node over a copy of its arguments, built without the parser.
inline MExpression fn(int type, const MExpression& argument)
{
    return MExpression(type, new MExpression(argument));
}

inline MExpression fn(int type, const MExpression& a, const MExpression& b)
{
    return MExpression(type, new MExpression(a), new MExpression(b));
}

// A node of any kind over copies of its children, built without the parser or a builder's checks.
inline MExpression nodeOf(int type, std::initializer_list<MExpression> children)
{
    MExpression e;
    e.type = type;
    e.status = ESUNSIMPLIFIED;
    for (const MExpression& child : children)
        e.children.append(new MExpression(child));
    return e;
}

// The term leaf coefficient * letter^power * ..., built without any parser.
inline MExpression mono(long coefficient, std::initializer_list<std::pair<char, int>> factors)
{
    MTerm t(coefficient);
    for (const auto& factor : factors)
        t *= MTerm(MNumber(1L, 0), MVar(factor.first, factor.second, nullptr));
    return MExpression(t);
}

// A term leaf read by the term parser (no powers there: "3x", "xy", "2b").
inline MExpression term(const char* typed)
{
    return MExpression(MTerm(typed));
}
