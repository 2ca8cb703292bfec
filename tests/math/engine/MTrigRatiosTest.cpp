/*
 * Checks that codes 0 to 5 give the abbreviations from sin to cot in a fixed order, and that their
 * neighbours -1 and 6 give an error text.
 */
#include "math/engine/MTrigRatios.h"

#include "core/CString.h"

#include <gtest/gtest.h>

TEST(MTrigRatios, Abbreviations)
{
    const char* const expected[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    for (int code = 0; code < 6; ++code) {
        SCOPED_TRACE(code);
        EXPECT_STREQ(static_cast<const char*>(getTrigRatioAbbreviation(code)), expected[code]);
    }
    EXPECT_STREQ(static_cast<const char*>(getTrigRatioAbbreviation(-1)), "Error 5722");
    EXPECT_STREQ(static_cast<const char*>(getTrigRatioAbbreviation(6)), "Error 5722");
}
