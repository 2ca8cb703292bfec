/*
 * Checks that expression trees can be written to an archive and read back unchanged. everyKind
 * supplies the sample trees, record turns one into bytes, and loadBytes reads them into another
 * expression and reports how many bytes were left. Separate tests fix the byte layout of a matrix,
 * the reuse of its leaf object and the treatment of a null child. The last one reads damaged
 * records, where an MArchiveException is an accepted result.
 */
#include "ExpressionTestSupport.h"

#include "core/MArchiveException.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

MExpression archiveX()
{
    return MExpression("x");
}

MExpression nodeWith(int type, std::initializer_list<MExpression> children)
{
    MExpression node(type, nullptr);
    // The constructor was handed a null child, so the list is emptied to hold just the children
    // given here.
    node.children.emptyList();
    for (const MExpression& child : children)
        node.children.append(new MExpression(child));
    return node;
}

struct Sample
{
    const char* name;
    MExpression e;
};

// One tree of every node kind the record knows.
std::vector<Sample> everyKind()
{
    std::vector<Sample> samples = {
        {"sum", nodeWith(ETSUM, {archiveX(), MExpression(2), MExpression("y")})},
        {"product", archiveX() * MExpression("y")},
        {"quotient", archiveX() / MExpression(3)},
        {"power", archiveX() ^ MExpression(2)},
        {"term", MExpression("-3xy")},
        {"abs", fn(ETABS, archiveX())},
        {"root", fn(ETROOT, MExpression(3), archiveX())},
        {"log", fn(ETLOG, MExpression(2), archiveX())},
        {"matrix", MExpression(MMatrix("[[1, x], [y, 4]]"))},
        {"summation", MExpression(MSummation("[sum from [n = 1] to [10] of [2n + 1]]"))},
        {"limit", nodeWith(ETLIMIT, {archiveX(), MExpression(0), archiveX() ^ MExpression(2), MExpression(-1)})},
        {"compose", nodeWith(ETCOMPOSE, {MExpression("f"), MExpression("g"), MExpression("h")})},
        {"evaluation", MExpression(MEvaluation(archiveX() ^ MExpression(2), MExpression(1), MExpression(3)))},
        {"lagrange", nodeWith(ETLAGRANGE, {MExpression(2), MExpression("f")})},
        {"leibniz", nodeWith(ETLEIBNIZ, {MExpression(1), MExpression("y"), archiveX()})},
        {"integral", MExpression(MIntegral(archiveX(), MExpression(0), MExpression(1)))},
        {"greatest integer", fn(ETGREATESTINTEGER, archiveX())},
        {"factorial", fn(ETFACTORIAL, MExpression(5))},
        {"permutation", fn(ETPERMUTATION, MExpression(5), MExpression(2))},
        {"combination", fn(ETCOMBINATION, MExpression(5), MExpression(2))},
        {"vector variable", MExpression(MVectorVar("v"))},
        {"2-D vector", MExpression(MExpVector2D(MExpression(1), archiveX()))},
        {"3-D vector", MExpression(MExpVector3D(MExpression(1), MExpression(2), archiveX()))},
        {"norm", fn(ETNORM, MExpression(MVectorVar("v")))},
    };
    // Relies on the type codes from ETSIN to ETATAN, and from ETASEC to ETACOT, being consecutive.
    // A code inserted within either range would join the samples.
    for (int type = ETSIN; type <= ETATAN; ++type)
        samples.push_back({"trigonometric", fn(type, archiveX())});
    for (int type = ETASEC; type <= ETACOT; ++type)
        samples.push_back({"inverse trigonometric", fn(type, archiveX())});
    return samples;
}

QByteArray record(MExpression& e)
{
    return storeBytes([&](CArchive& ar) { ar << e; });
}

} // namespace

TEST(MExpressionArchive, EveryKindRoundTrips)
{
    for (Sample& sample : everyKind()) {
        SCOPED_TRACE(sample.name);
        // Options and status are set before writing, so finding them again after the read shows
        // that the record carries them.
        sample.e.setOutputOption(TURADIANS, 0);
        sample.e.setOutputOption(MSCROSS, 0);
        sample.e.status = ESFACTORED;
        const QByteArray bytes = record(sample.e);
        // The target starts as a matrix, so the read has to replace another kind of node and not
        // just fill a blank one.
        MExpression back(MMatrix("[[7]]"));
        // Nothing may be left over: a reader that stopped short would make the next object in an
        // archive start at the wrong byte.
        EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
        EXPECT_EQ(back.getType(), sample.e.getType());
        EXPECT_EQ(back.status, ESFACTORED);
        EXPECT_EQ(back.trigUnits, TURADIANS);
        EXPECT_EQ(back.multiplicationSign, MSCROSS);
        EXPECT_EQ(back.children.count(), sample.e.children.count());
        EXPECT_EQ(printed(back), printed(sample.e));
        // Comparing the bytes also catches stored fields that the printed form does not show.
        EXPECT_EQ(record(back), bytes) << "written again byte for byte";
    }
}

TEST(MExpressionArchive, LeafObjectFollowsTheHead)
{
    MExpression matrix(MMatrix("[[5]]"));
    // The head is nine integers of four bytes, lowest byte first: 12000000 is 18, and 52030000 is
    // 0x352, or 850.
    const QByteArray bytes = record(matrix);
    // Marker, version, five options, kind 18 and status 850, then the matrix: record version 2, 1 row,
    // 1 column, no determinant, its entry as a complete record and the keyed record of the augmented flag.
    EXPECT_EQ(bytes.left(36).toHex(), QByteArray("3200000003000000"
                                                 "65000000c90000002e010000920100005a000000"
                                                 "1200000052030000"));
    EXPECT_EQ(bytes.mid(36, 16).toHex(), QByteArray("02000000010000000100000000000000"));
    MExpression five("5");
    // The entry starts at 36 + 16 = 52. Only the start is compared because the record of the
    // augmented flag follows it.
    EXPECT_TRUE(bytes.mid(52).startsWith(record(five)));
}

TEST(MExpressionArchive, ReadingReusesTheLeafObject)
{
    MExpression source(MMatrix("[[1, 2]]"));
    MExpression target(MMatrix("[[9]]"));
    MMatrix* kept = target.matrix;
    loadBytes(record(source), [&](CArchive& ar) { ar >> target; });
    // A matrix read into a matrix node fills the existing object, so a pointer to it stays valid.
    EXPECT_EQ(target.matrix, kept);
    EXPECT_EQ(printed(target), "[[1, 2]]");
}

TEST(MExpressionArchive, NullChildKeepsTheRecordReadable)
{
    MExpression sum = nodeWith(ETSUM, {archiveX(), MExpression(2)});
    // replace hands back the child it displaced, which the caller must delete; the slot is now
    // null.
    delete sum.children.replace(0, nullptr);
    MExpression back;
    EXPECT_EQ(loadBytes(record(sum), [&](CArchive& ar) { ar >> back; }), 0);
    // The null slot still counts as a child and comes back as an invalid node, not as a null
    // pointer.
    ASSERT_EQ(back.children.count(), 2);
    EXPECT_FALSE(back.children[0]->isValid());
}

TEST(MExpressionArchive, ChildTypes)
{
    // The sine is reported although the term x stands before it; ETTERM appears only when the
    // children are just terms.
    EXPECT_EQ((archiveX() + sin(archiveX())).getChildType(), ETSIN);
    EXPECT_EQ((archiveX() + MExpression(2)).getChildType(), ETTERM);
    EXPECT_EQ(archiveX().getChildType(), 0);
    // The path is product, sum, sine. In the next line the children are leaves, so there is no
    // grandchild and the result is 0.
    EXPECT_EQ((MExpression(2) * (archiveX() + sin(archiveX()))).getGrandchildType(), ETSIN);
    EXPECT_EQ((archiveX() + MExpression(2)).getGrandchildType(), 0);
    EXPECT_EQ(archiveX().getGrandchildType(), 0);
}

TEST(MExpressionArchive, DamagedRecordsOfEveryKind)
{
    // A fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(4242);
    for (Sample& sample : everyKind()) {
        SCOPED_TRACE(sample.name);
        const QByteArray valid = record(sample.e);
        for (int round = 0; round < 150; ++round) {
            MExpression e;
            try {
                loadBytes(damagedCopy(valid, random), [&](CArchive& ar) { ar >> e; });
            } catch (const MArchiveException&) {
                // Rejecting the record is fine. One that is accepted must give a tree that can be
                // printed, validated and copied.
                continue;
            }
            (void)e.print();
            (void)e.isCompletelyValid();
            MExpression copy(e);
        }
    }
}
