/*
 * Compares two sets of options setting by setting.
 */
#include "math/engine/MSimplificationOptions.h"

bool MSimplificationOptions::operator==(const MSimplificationOptions& other) const
{
    // The depth budget counts too. MRewriteEntry lowers it while a call runs, so options compared
    // in mid-call can differ from those the call began with.
    return powersToRoots == other.powersToRoots && exponentOverProducts == other.exponentOverProducts &&
           exponentOverTerms == other.exponentOverTerms && expandPowersOfSums == other.expandPowersOfSums &&
           exponentSimplifyMode == other.exponentSimplifyMode && depthBudget == other.depthBudget &&
           rationalExponents == other.rationalExponents &&
           rationalizeDenominators == other.rationalizeDenominators &&
           absOnEvenRoots == other.absOnEvenRoots && polynomialFactorMode == other.polynomialFactorMode;
}
