/*
 * Pins the signatures of matrices, evaluations, integrals, summations and vectors by rebuilding
 * them from the signatures of their parts. The helpers sig and listSig supply those parts, and the
 * sums are done in unsigned, where overflow wraps by definition. Further cases cover containsTerm
 * and random changes to a matrix, which must leave the source matrix alone.
 */
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

namespace {

unsigned sig(const char* typed)
{
    return MExpression(typed).getSignature();
}

// The signature of a limit list holding the one expression.
unsigned listSig(const char* typed)
{
    return unsigned(MMathList(MMathObject(MExpression(typed), 0)).getSignature());
}

} // namespace

TEST(MValueObjectSignature, MatrixFormsSpreadEntries)
{
    const MMatrix m("[[1,x],[2,3]]");
    int one = 0, a = 0, b = 0, c = 0, two1 = 0, two2 = 0;
    m.getSignature(one);
    m.getSignature(a, b, c);
    m.getSignature(two1, two2);
    EXPECT_EQ(unsigned(one), 2u + 2u + sig("1") + sig("x") + sig("2") + sig("3"));
    // (i + j) mod 3: entry (0,0) goes to a, (0,1) and (1,0) to b, (1,1) to c.
    EXPECT_EQ(unsigned(a), 2u + sig("1"));
    EXPECT_EQ(unsigned(b), 2u + sig("x") + sig("2"));
    EXPECT_EQ(unsigned(c), sig("3"));
    // Half of c (truncated as a signed value) goes to both.
    EXPECT_EQ(unsigned(two1), unsigned(a) + unsigned(c / 2));
    // The division happens on the signed value before the conversion. With c = -7 each side gets
    // -3; converting first would halve a huge positive number instead.
    EXPECT_EQ(unsigned(two2), unsigned(b) + unsigned(c / 2));

    MMatrix determinant(m);
    determinant.setDeterminant(true);
    int d = 0;
    determinant.getSignature(d);
    // The flag adds 1, so a matrix and its determinant have different signatures.
    EXPECT_EQ(unsigned(d), unsigned(one) + 1u);

    const MMatrix empty;
    // Starting at 5 shows that the calls write their zeros even when there are no entries.
    int e = 5, e1 = 5, e2 = 5, e3 = 5;
    empty.getSignature(e);
    empty.getSignature(e1, e2, e3);
    EXPECT_EQ(e + e1 + e2 + e3, 0);
}

TEST(MValueObjectSignature, PartsObjectsCombineTheirParts)
{
    // The doubled brackets make each bound a list holding math, which is what listSig builds; [1]
    // alone would be plain text.
    const MEvaluation between("eval [x^2] from [[1]] to [[a]]");
    ASSERT_TRUE(between.isValid());
    EXPECT_EQ(unsigned(between.getSignature()), listSig("1") * 30000u + sig("x^2") + listSig("a") * 200u);
    EXPECT_EQ(MEvaluation("eval [x] from [1] to [2] at [3]").getSignature(), 0);

    const MIntegral definite("[integral of [x] from [[0]] to [[1]]]");
    // No variable is typed, so x is taken from the body and sig("x") counts twice, once for the
    // body and once for the variable.
    EXPECT_EQ(unsigned(definite.getSignature()),
              sig("x") * 10000u + sig("x") * 100u + listSig("0") * 10u + listSig("1"));

    const MSummation summation("[sum from [n = 1] to [3] of [n]]");
    ASSERT_TRUE(summation.isValid());
    int low = int(sig("n")), high = int(sig("1"));
    // The two sides are ordered by signed value before mixing, so n = 1 and 1 = n give the same
    // number.
    if (high < low)
        std::swap(low, high);
    const unsigned equation = unsigned(low) * 97u + unsigned(high);
    EXPECT_EQ(unsigned(summation.getSignature()), 30000u * equation + 200u * sig("3") + sig("n"));
    EXPECT_EQ(MSummation().getSignature(), 0);

    EXPECT_TRUE(definite.containsTerm(MTerm(1), 0));
    EXPECT_TRUE(MIntegral("integral of [xy] with respect to [y]").containsTerm(MTerm("y"), 1));
    // With 0 as second argument t is not found in 3t, though it is the integration variable; with
    // 1, y is found above.
    EXPECT_FALSE(MIntegral("integral of [3t]").containsTerm(MTerm("t"), 0));
    EXPECT_TRUE(summation.containsTerm(MTerm(3)));
    EXPECT_TRUE(between.containsTerm(MTerm("a")));
    EXPECT_FALSE(between.containsTerm(MTerm(7)));
}

TEST(MValueObjectSignature, VectorsAndVectorVariables)
{
    EXPECT_EQ(MVectorVar('v', nullptr).getSignature(), 11801534);
    EXPECT_EQ(unsigned(MVectorVar(CString("AB")).getSignature()),
              unsigned(getStringSignature(CString("AB"))) * 1001u);

    const MExpVector3D v(MExpression(1), MExpression(2), MExpression(3));
    int s1 = 0, s2 = 0, s3 = 0;
    v.getComponents().getSignature(s1, s2, s3);
    // Subtracting in unsigned wraps modulo 2^32 and so matches the bits of a negative int result.
    EXPECT_EQ(unsigned(v.getSignature()), unsigned(s1) * 3u - 17u * unsigned(s2) + 37u * unsigned(s3));
    EXPECT_TRUE(v.containsTerm(MTerm(2)));
    EXPECT_FALSE(v.containsTerm(MTerm(4)));
}

TEST(MValueObjectSignature, MatrixRandomAlterationWorksOnACopy)
{
    const MMatrix m("[[1,2],[3,4]]");
    vnSrand(8);
    // At 100 every sign flips, so the outcome is known despite the random source.
    const MMatrix flipped = m.randomlyChangeSigns(100);
    EXPECT_EQ(flipped, MMatrix("[[-1,-2],[-3,-4]]"));
    EXPECT_EQ(m, MMatrix("[[1,2],[3,4]]"));
    const MMatrix kept = m.randomlyAlterValues(5, 0, 0);
    EXPECT_EQ(kept, m);
    const MMatrix positive = m.randomlyAlterValues(50, 100, 1);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            double v = -1;
            ASSERT_TRUE(positive.getEntry(i, j)->asDecimal(v, 0, 0.0));
            // Zero is allowed; only a negative entry fails.
            EXPECT_GE(v, 0);
        }
    }
}
