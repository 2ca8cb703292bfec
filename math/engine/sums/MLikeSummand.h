#pragma once

#include "math/engine/MExpression.h"
#include "math/engine/expression/MComparedNode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One summand as the adding of like function terms compares it with the others: its outermost function nodes,
// and the summand with every top-level coefficient 1 (3x^2 and -x^2, 2 sin x and sin x are alike). The
// comparisons give what == gives, but what they simplify is made once, when first needed, and kept, so that
// comparing one summand with all the others of a sum simplifies it once, not once per pair. The summand
// must stay as it is while this lives.
class MLikeSummand
{
public:
    explicit MLikeSummand(MExpression& summand);

    // Equal once every top-level coefficient of both is 1. Once both keys are found, what a pair of forms
    // gave is remembered on the thread for the next summands of the same forms.
    bool isLike(MLikeSummand& other);
    // Some function node of one has no equal function node of its kind in the other.
    bool hasInequalFunctions(MLikeSummand& other);
    // A key of the function nodes and one of the form without coefficients: two summands whose keys differ
    // (engine::keysDiffer) in either are not alike, which tells most unlike pairs apart without comparing.
    struct Keys
    {
        unsigned functions = 0;
        unsigned plain = 0;
    };
    Keys likenessKeys();

private:
    using Compared = MComparedNode;

    std::vector<Compared>& functions();
    Compared& plain();
    // A key of the set of function nodes (each node's key, duplicates once), 0 when one has none.
    unsigned functionsKey();
    // Both keys, remembered for summands met before (sums are added again and again while factoring).
    void findKeys();

    MExpression& m_summand;
    std::optional<std::vector<Compared>> m_functions;
    // On the heap so that the comparison's pointer to it stays valid.
    std::unique_ptr<MExpression> m_plainCopy;
    std::optional<Compared> m_plain;
    std::optional<unsigned> m_functionsKey;
    std::optional<unsigned> m_plainKey;
    // The number of the form without coefficients, which summands of identical forms share (findKeys).
    std::uint64_t m_form = 0;
};
