/*
 * Checks the vector side of MExpression: the builders, the read-out of components through
 * getVector, and the in-place rewrites into component form, linear combinations and collected
 * basis vectors. Many results are compared as shape strings, which give node types and numbers but
 * neither a vector's letter nor its components. Where those matter, the tests compare the trees
 * themselves.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"

namespace {

MExpression vectorNumber(long n)
{
    return MExpression(n);
}

} // namespace

TEST(MExpressionVectorsTest, Builders)
{
    EXPECT_EQ(vector('v').type, ETVECTORVAR);
    EXPECT_EQ(vector(CString("AB")).type, ETVECTORVAR);
    EXPECT_EQ(shape(vector(vectorNumber(1), vectorNumber(2))), "vector2d()");
    EXPECT_EQ(vector(vectorNumber(1), vectorNumber(2), vectorNumber(3)).type, ETVECTOR3D);
    EXPECT_EQ(shape(norm(vector('v'))), "norm(vectorvar())");

    MExpVector2D flat;
    MExpVector3D solid;
    EXPECT_TRUE(vector(vectorNumber(1), vectorNumber(2)).getVector(flat));
    EXPECT_EQ(flat, MExpVector2D(vectorNumber(1), vectorNumber(2)));
    EXPECT_FALSE(vector(vectorNumber(1), vectorNumber(2), vectorNumber(3)).getVector(flat));
    EXPECT_EQ(flat, MExpVector2D(vectorNumber(1), vectorNumber(2))) << "untouched";
    // The dimension has to match in both directions: a plane vector does not fill a 3D target
    // either.
    EXPECT_FALSE(vector(vectorNumber(1), vectorNumber(2)).getVector(solid));
}

TEST(MExpressionVectorsTest, ComponentForms)
{
    MExpression e = vectorNumber(2) * vector('i') + vectorNumber(3) * vector('j');
    e.changeVectorsTo2DComponentForm();
    EXPECT_EQ(shape(e), "sum(product(2,vector2d()),product(3,vector2d()))");
    // The shape reads vector2d() whatever the components are, so the node itself is compared to
    // see that i became (1, 0).
    EXPECT_EQ(*e.children[0]->children[1], vector(vectorNumber(1), vectorNumber(0)));

    MExpression pair = vector(vectorNumber(1), vectorNumber(2)) + vector(vectorNumber(3), vectorNumber(4));
    MExpression flat(pair);
    // Argument 1 asks for one flat sum, so (1, 2) + (3, 4) gives four summands; argument 0 below
    // keeps one inner sum per vector.
    EXPECT_TRUE(flat.changeVectorsToLinearCombinationForm(1));
    EXPECT_EQ(flat.type, ETSUM);
    EXPECT_EQ(flat.children.count(), 4) << shape(flat);
    MExpression nested(pair);
    EXPECT_TRUE(nested.changeVectorsToLinearCombinationForm(0));
    EXPECT_EQ(
        shape(nested),
        "sum(sum(vectorvar(),product(2,vectorvar())),sum(product(3,vectorvar()),product(4,vectorvar())))");
    MExpression zeros(vector(vectorNumber(0), vectorNumber(5)));
    EXPECT_TRUE(zeros.changeVectorsToLinearCombinationForm(0));
    EXPECT_EQ(shape(zeros), "product(5,vectorvar())") << "zero components are dropped";
    MExpression plain("x + 1");
    EXPECT_FALSE(plain.changeVectorsToLinearCombinationForm(1));
}

TEST(MExpressionVectorsTest, BasisVectorsCollect)
{
    // The i components add up to 2 - 1 = 1 and j keeps 3.
    MExpression flat = vectorNumber(2) * vector('i') + vectorNumber(3) * vector('j') - vector('i');
    ASSERT_TRUE(flat.collectBasisVectors()) << shape(flat);
    EXPECT_EQ(flat, vector('i') + vectorNumber(3) * vector('j'));
    // The component 1 leaves the unit vector bare.
    EXPECT_EQ(shape(flat), "sum(vectorvar(),product(3,vectorvar()))");
    EXPECT_TRUE(flat.children[0]->treeEqualExact(vector('i')));

    MExpression solid = vectorNumber(2) * vector('i') + vector('k');
    ASSERT_TRUE(solid.collectBasisVectors()) << shape(solid);
    EXPECT_FALSE(solid.contains(vector('j'))) << "a zero component drops out: " << shape(solid);
    EXPECT_EQ(shape(solid), "sum(product(2,vectorvar()),vectorvar())");
    EXPECT_TRUE(solid.children[1]->treeEqualExact(vector('k')));

    // A scalar summand beside a vector one makes the collection refuse, and the refusal must leave
    // the tree exactly as it was.
    MExpression mixed = MExpression("x") * vector('i') + MExpression("y");
    const MExpression before(mixed);
    EXPECT_FALSE(mixed.collectBasisVectors());
    EXPECT_TRUE(mixed.treeEqualExact(before));
}
