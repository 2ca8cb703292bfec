/*
 * Reads an element's extents into one value and compares all four edges at once, so that tests can
 * state a box in a single call.
 */
#pragma once

#include "core/CPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <gtest/gtest.h>

// An element's box as getOutputExtents gives it.
struct ElementBox
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
};

// Without extents the failure is recorded and the test goes on with the box as the call left it.
inline ElementBox boxOf(const MRidorevaElement& element, int inked = 0, CPoint origin = CPoint(0, 0))
{
    ElementBox b;
    EXPECT_TRUE(element.getOutputExtents(origin, b.minX, b.maxX, b.minY, b.maxY, inked));
    return b;
}

inline void expectBox(const ElementBox& b, int minX, int maxX, int minY, int maxY)
{
    EXPECT_EQ(b.minX, minX);
    EXPECT_EQ(b.maxX, maxX);
    EXPECT_EQ(b.minY, minY);
    EXPECT_EQ(b.maxY, maxY);
}
