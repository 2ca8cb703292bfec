#include "math/engine/MSimplificationOptions.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(MSimplificationOptions, Equality)
{
    const MSimplificationOptions defaults;
    EXPECT_TRUE(defaults == MSimplificationOptions());
    EXPECT_EQ(defaults.powersToRoots, 1);
    EXPECT_EQ(defaults.depthBudget, -1);
    EXPECT_EQ(defaults.polynomialFactorMode, 1);
    int MSimplificationOptions::*fields[] = {
        &MSimplificationOptions::powersToRoots,        &MSimplificationOptions::exponentOverProducts,
        &MSimplificationOptions::exponentOverTerms,    &MSimplificationOptions::expandPowersOfSums,
        &MSimplificationOptions::exponentSimplifyMode, &MSimplificationOptions::depthBudget,
        &MSimplificationOptions::rationalExponents,    &MSimplificationOptions::rationalizeDenominators,
        &MSimplificationOptions::absOnEvenRoots,       &MSimplificationOptions::polynomialFactorMode,
    };
    for (auto field : fields) {
        MSimplificationOptions changed;
        changed.*field += 7;
        EXPECT_FALSE(changed == defaults);
        EXPECT_TRUE(changed != defaults);
        MSimplificationOptions copy(changed);
        EXPECT_TRUE(copy == changed);
    }
}

} // namespace
