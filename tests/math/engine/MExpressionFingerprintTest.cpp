/*
 * Checks the three fingerprints an expression tree yields: an order-free signature, one in which
 * the order of the top node's children counts, and an evaluation signature folded from sampled
 * values. The first tests state the rules by relating trees to each other or by recomputing the
 * expected value. The last one pins exact numbers, so it also notices a change that leaves those
 * rules intact.
 */
#include "ExpressionTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const MExpression x = term("x");

// Unsigned products wrap modulo 2^32, so seven * cubed(31), with 31 cubed = 29791, is well defined
// even when it overflows.
unsigned cubed(unsigned p)
{
    return p * p * p;
}

} // namespace

TEST(MExpressionFingerprint, OrderFreeAndOrderedForms)
{
    const MExpression xPlus2 = nodeOf(ETSUM, {x, MExpression(2)});
    const MExpression twoPlusX = nodeOf(ETSUM, {MExpression(2), x});
    EXPECT_EQ(xPlus2.getSignature(), twoPlusX.getSignature());

    EXPECT_NE(nodeOf(ETPRODUCT, {MExpression(2), x}).getSignatureOrderMatters(),
              nodeOf(ETPRODUCT, {x, MExpression(2)}).getSignatureOrderMatters());
    // Below the top node the order is free again.
    EXPECT_EQ(nodeOf(ETPRODUCT, {xPlus2, MExpression(3)}).getSignatureOrderMatters(),
              nodeOf(ETPRODUCT, {twoPlusX, MExpression(3)}).getSignatureOrderMatters());
    EXPECT_NE(nodeOf(ETPRODUCT, {xPlus2, MExpression(3)}).getSignatureOrderMatters(),
              nodeOf(ETPRODUCT, {MExpression(3), xPlus2}).getSignatureOrderMatters());
}

TEST(MExpressionFingerprint, KindMultiplierIsTakenBeforeFlattening)
{
    // A one-child sum and a bare 7 have the same value but different signatures: the term's own
    // signature is multiplied by 4913 for the sum, 29791 for the bare term and 6859 for the
    // product. Collapsing the one-child node before taking the multiplier would make them equal.
    const unsigned seven = MTerm(7).getSignature();
    EXPECT_EQ(nodeOf(ETSUM, {MExpression(7)}).getSignature(), seven * cubed(17));
    EXPECT_EQ(MExpression(7).getSignature(), seven * cubed(31));
    EXPECT_EQ(nodeOf(ETPRODUCT, {MExpression(7)}).getSignature(), seven * cubed(19));
}

TEST(MExpressionFingerprint, IllegalEmptyAndLeafTrees)
{
    const std::unique_ptr<MExpression> invalid(MExpression::invalidExp());
    EXPECT_EQ(invalid->getSignature(), 0xF0F0F0F0u);
    MExpression illegal;
    illegal.type = ETILLEGAL;
    EXPECT_EQ(illegal.getSignature(), 0xF0F0F0F0u);
    EXPECT_EQ(illegal.getSignatureOrderMatters(), 0xF0F0F0F0u);
    // Empty sums and products and childless function nodes have a defined value.
    EXPECT_EQ(nodeOf(ETSUM, {}).getSignature(), 0u);
    // Zero keeps an empty node apart from an illegal one, which gives 0xF0F0F0F0.
    EXPECT_EQ(nodeOf(ETPRODUCT, {}).getSignatureOrderMatters(), 0u);
    EXPECT_EQ(nodeOf(ETSIN, {}).getSignature(), 0u);
    // A leaf node without its object.
    MExpression bareMatrix;
    bareMatrix.type = ETMATRIX;
    EXPECT_EQ(bareMatrix.getSignature(), 0u);
}

TEST(MExpressionFingerprint, EvalSignatureFoldsEightSamples)
{
    // 1/(x - 3) is undefined at the fifth point, x = 3.
    const MExpression reciprocal = nodeOf(ETQUOTIENT, {MExpression(1), nodeOf(ETSUM, {x, MExpression(-3)})});
    const double points[] = {-75.98, 20.93, -28.51, 36.14, 3, -8, -6, 9};
    unsigned expected = 0;
    for (int i = 0; i < 8; ++i) {
        // Comparing with 3 is exact in a double. It keeps the division by zero away from lround
        // and puts -100 in place of the undefined sample.
        const int v = points[i] == 3 ? -100 : int(std::lround(1000.0 / (points[i] - 3)));
        // The fold shifts by one place for a sample of zero or more and by two for a negative one.
        // The first two samples are -13 and 56, so the second step gives -26 ^ 56 = -34. Unsigned
        // arithmetic keeps the shifts defined.
        expected = i == 0 ? unsigned(v) : (expected << (v >= 0 ? 1 : 2)) ^ unsigned(v);
    }
    EXPECT_EQ(reciprocal.getEvalSignature(), int(expected));

    // Two different variables give 0 instead of a fold, as in the xy row of the pinned values.
    EXPECT_EQ(nodeOf(ETSUM, {x, term("y")}).getEvalSignature(), 0);
    // Thousandths beyond 32 bits count as undefined: 10^7 and 10^8 both give the fold of eight undefined
    // samples.
    EXPECT_EQ(MExpression(10000000L).getEvalSignature(), MExpression(100000000L).getEvalSignature());
}

// Fingerprints decide which questions are duplicates: these values must never change.
TEST(MExpressionFingerprint, PinnedValues)
{
    struct Row
    {
        const char* name;
        MExpression tree;
        unsigned signature;
        unsigned ordered;
        int eval;
    };
    // Only the sum and the product rows have an ordered signature that differs from the order-free
    // one. The repeated eval value 2044716 is the fold of eight undefined samples: -100, then
    // (-100 << 2) ^ -100 = 492, and so on.
    const Row rows[] = {
        {"7", MExpression(7), 566943083u, 566943083u, 605896},
        {"x", x, 198609733u, 198609733u, 68537608},
        {"x + 2", nodeOf(ETSUM, {x, MExpression(2)}), 2811130739u, 3590816830u, 69520824},
        {"2x * (x + 1)", nodeOf(ETPRODUCT, {term("2x"), nodeOf(ETSUM, {x, MExpression(1)})}), 2966459870u,
         3307981139u, 1427665040},
        {"x / (x - 3)", nodeOf(ETQUOTIENT, {x, nodeOf(ETSUM, {x, MExpression(-3)})}), 95054856u, 95054856u,
         -124682},
        {"(x + 1)^2", nodeOf(ETPOWER, {nodeOf(ETSUM, {x, MExpression(1)}), MExpression(2)}), 2719785349u,
         2719785349u, 722655312},
        {"|x|", nodeOf(ETABS, {x}), 1365398417u, 1365398417u, 8716936},
        {"sqrt(x)", nodeOf(ETROOT, {MExpression(2), x}), 158099677u, 158099677u, 2559968},
        {"log_2(x)", nodeOf(ETLOG, {MExpression(2), x}), 2636124959u, 2636124959u, 2503066},
        {"sin(x)", nodeOf(ETSIN, {x}), 963943695u, 963943695u, 889498},
        {"3/4", MExpression(MNumber(3L, 4L, 0, 0)), 1769918957u, 1769918957u, 107610},
        {"2.5", MExpression(2.5), 2832549657u, 2832549657u, 476348},
        {"xy", term("xy"), 574425520u, 574425520u, 0},
        {"matrix [[1, x], [2, 3]]", MExpression(MMatrix("[[1,x],[2,3]]")), 1662589714u, 1662589714u, 2044716},
        {"vector v", vector('v'), 503497686u, 503497686u, 2044716},
        {"<1, x>", vector(MExpression(1), x), 1682438798u, 1682438798u, 2044716},
        {"sum of n for n = 1 to 3", MExpression(MSummation("[sum from [n = 1] to [3] of [n]]")), 741505529u,
         741505529u, 2044716},
        {"integral of x from 0 to 1", MExpression(MIntegral("[integral of [x] from [0] to [1]]")),
         19170929u, 19170929u, 2044716},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.tree.getSignature(), row.signature);
        EXPECT_EQ(row.tree.getSignatureOrderMatters(), row.ordered);
        EXPECT_EQ(row.tree.getEvalSignature(), row.eval);
        // A copy fingerprints the same.
        EXPECT_EQ(MExpression(row.tree).getSignature(), row.signature);
    }
}
