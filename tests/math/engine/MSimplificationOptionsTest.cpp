/*
 * Pins the memory layout of MSimplificationOptions at compile time, then checks its defaults,
 * comparison operators and copying at run time. Adding, removing or moving a field means updating
 * both the assertions and the field list in the test.
 */
#include "math/engine/MSimplificationOptions.h"

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace {

// A plain record of ten 32-bit integers in a fixed order.
static_assert(std::is_standard_layout_v<MSimplificationOptions>);
// A virtual method would put a hidden pointer into the record and shift the fields.
static_assert(!std::is_polymorphic_v<MSimplificationOptions>);
static_assert(sizeof(MSimplificationOptions) == 10 * sizeof(std::int32_t));
static_assert(offsetof(MSimplificationOptions, powersToRoots) == 0);
static_assert(offsetof(MSimplificationOptions, depthBudget) == 5 * sizeof(std::int32_t));
static_assert(offsetof(MSimplificationOptions, polynomialFactorMode) == 9 * sizeof(std::int32_t));

TEST(MSimplificationOptions, Equality)
{
    const MSimplificationOptions defaults;
    EXPECT_TRUE(defaults == MSimplificationOptions());
    EXPECT_EQ(defaults.powersToRoots, 1);
    EXPECT_EQ(defaults.depthBudget, -1);
    EXPECT_EQ(defaults.polynomialFactorMode, 1);
    // Pointers to members let one loop visit all ten fields.
    int MSimplificationOptions::*fields[] = {
        &MSimplificationOptions::powersToRoots,        &MSimplificationOptions::exponentOverProducts,
        &MSimplificationOptions::exponentOverTerms,    &MSimplificationOptions::expandPowersOfSums,
        &MSimplificationOptions::exponentSimplifyMode, &MSimplificationOptions::depthBudget,
        &MSimplificationOptions::rationalExponents,    &MSimplificationOptions::rationalizeDenominators,
        &MSimplificationOptions::absOnEvenRoots,       &MSimplificationOptions::polynomialFactorMode,
    };
    for (auto field : fields) {
        MSimplificationOptions changed;
        // Each pass starts from fresh defaults, so exactly one field differs, for example
        // depthBudget going from -1 to 6. An operator== that skipped that field would fail the
        // next check.
        changed.*field += 7;
        EXPECT_FALSE(changed == defaults);
        EXPECT_TRUE(changed != defaults);
        MSimplificationOptions copy(changed);
        EXPECT_TRUE(copy == changed);
    }
}

} // namespace
