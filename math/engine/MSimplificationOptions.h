#pragma once

// The switches that steer simplification and factoring, passed down by pointer through one whole run (a
// null pointer means these defaults). The modes write some fields before they run, and depthBudget is
// counted down and up again while the simplifier recurses, so a record is never shared between threads.
class MSimplificationOptions
{
public:
    MSimplificationOptions() = default;
    MSimplificationOptions(const MSimplificationOptions& other) = default;
    MSimplificationOptions& operator=(const MSimplificationOptions& other) = default;

    bool operator==(const MSimplificationOptions& other) const;
    bool operator!=(const MSimplificationOptions& other) const { return !(*this == other); }

    // x^(m/n) is written as the n-th root of x^m.
    int powersToRoots = 1;
    // (ab)^n becomes a^n b^n.
    int exponentOverProducts = 0;
    // The exponent of a single term with variables goes over its coefficient and variables.
    int exponentOverTerms = 0;
    // Positive integer powers of sums are multiplied out.
    int expandPowersOfSums = 1;
    // The mode for combined exponents; 0 is basic simplification.
    int exponentSimplifyMode = 0;
    // -1 is unlimited; a node entered with 0 becomes the illegal node.
    int depthBudget = -1;
    int rationalExponents = 0;
    int rationalizeDenominators = 1;
    // The square root of x^2 is |x|.
    int absOnEvenRoots = 1;
    // Handed to the factoring of integer polynomials; 0 restricts its trial factors.
    int polynomialFactorMode = 1;
};
