#pragma once

#include "EngineTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/engine/MTerm.h"

#include <gtest/gtest.h>

#include <string>

// A product of factors, as the expression parser and the simplifier make it.
inline MTerm product(const char* typed)
{
    MExpression e(typed);
    e.simplify(nullptr);
    EXPECT_EQ(e.getType(), ETTERM) << typed;
    return e.term;
}

inline std::string printed(const MTerm& t)
{
    return text(t.print());
}
