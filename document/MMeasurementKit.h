#pragma once

#include "core/CString.h"

class MExpression;
class MMathList;
class MMathObject;

// The problem-building kit's writers and builders that the measurement questions use. The kit lives in a
// layer above; the program installs it at start-up. Without a name writer a name is written as plain
// text ("m∠ABC", "AB", "mAB"); without a builder the questions that need it are refused.
struct MMeasurementKit
{
    // The angle sign and letters, with "m" in front when measure is set.
    MMathList (*angleName)(CString letters, int measure) = nullptr;
    // A segment's measure written as its letters.
    MMathObject (*segmentMeasure)(CString letters) = nullptr;
    // The arc's name with the prefix "m" (measure) or "l" (length).
    MMathList (*arcName)(CString letters, CString prefix) = nullptr;
    // A wrong answer near answer: a multiple of a step within a spread, strictly inside the bounds.
    double (*createGenericChoice)(double answer, double, double, double, double, int, double, int) = nullptr;
    // coefficient * variable + constant, worth target when the variable is value.
    MExpression (*createBinomialWithValue)(const MExpression& variable, MExpression value, MExpression target,
                                           int spread, int) = nullptr;
    // Expressions in the variable for two, three or four measures, keeping the variable in the relation;
    // false when that cannot be done. values and results hold count entries; keep holds count - 1.
    bool (*assembleAlgebraicParts)(const MExpression& variable, const MExpression& value, int count,
                                   const MExpression* values, MExpression* results, int spread,
                                   const MExpression& relation, const int* keep) = nullptr;
};

void setMeasurementKit(const MMeasurementKit& kit);
const MMeasurementKit& measurementKit();
