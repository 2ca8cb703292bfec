/*
 * Checks inequalities made of line coefficients and a numeric relation code: reducing them,
 * solving them for y, storing them and drawing them at random. The coefficients follow the rules
 * of a line, and the code has to turn around whenever the signs do. The stored form puts the
 * line's record in front of the inequality's own, so each part can refuse a version by itself.
 */
#include "ridoreva/graphs/MLinearInequality.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedPair.h"
#include "problemkit/MInequalityRelationCodes.h"
#include "ridoreva/graphs/MShadingRegion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

// Dividing -2x + 4y < 6 by -2 gives x - 2y > -3, so code 40 becomes 50. In the row with a zero A
// only the factor 2 is removed, no sign turns and 40 stays.
TEST(MLinearInequality, StandardizingKeepsTheMeaning)
{
    struct Row
    {
        const char* name;
        long a, b, c;
        int relation;
        int standardize;
        long wantA, wantB, wantC;
        int wantRelation;
    };
    const Row rows[] = {
        {"negated and divided", -2, 4, 6, 40, 1, 1, -2, -3, 50},
        {"left alone", -2, 4, 6, 40, 0, -2, 4, 6, 40},
        {"divided, A zero", 0, -2, 4, 40, 1, 0, -1, 2, 40},
        {"an unknown code turns invalid", -1, 1, 1, 100, 1, 1, -1, -1, 80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MLinearInequality inequality(row.a, row.b, row.c, row.relation, row.standardize);
        EXPECT_EQ(inequality.m_a, row.wantA);
        EXPECT_EQ(inequality.m_b, row.wantB);
        EXPECT_EQ(inequality.m_c, row.wantC);
        EXPECT_EQ(inequality.m_relation, row.wantRelation);
    }
    const MInequality standard = MLinearInequality(-2, 4, 6, 40, 1).getStandardForm();
    EXPECT_TRUE(standard == MInequality("x - 2y > -3")) << text(standard.print());
}

// Solving 2x - y < 3 for y divides by -1 and gives y > 2x - 3. With a positive B the relation
// keeps its direction.
TEST(MLinearInequality, SlopeInterceptFormReversesForNegativeB)
{
    EXPECT_TRUE(MLinearInequality(2, -1, 3, 40, 0).getSlopeInterceptForm() == MInequality("y > 2x - 3"));
    EXPECT_TRUE(MLinearInequality(2, 1, 3, 40, 0).getSlopeInterceptForm() == MInequality("y < -2x + 3"));
    MLinearInequality inequality;
    EXPECT_FALSE(inequality.setIRCode(100));
    EXPECT_TRUE(inequality.setIRCode(70));
    EXPECT_EQ(flipSymbol(100), 80);
    // Starts with a value other than the expected one, so the check below shows that the call has
    // set it.
    MShadingRegion::Type region = MShadingRegion::betweenCurveAndXAxis;
    ASSERT_TRUE(getShadingRegion(inequality.getSlopeInterceptForm(), region));
    EXPECT_EQ(region, MShadingRegion::aboveOrRight);
}

TEST(MLinearInequality, RecordsOfLineAndInequality)
{
    MLinearInequality inequality(3, -4, 12, 60, 1);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { inequality.Serialize(ar); });
    MLinearInequality back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    EXPECT_TRUE(back == inequality);
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);

    // Its own version 2 is refused after the line has been read.
    const QByteArray future = storeBytes([&](CArchive& ar) {
        MLinearEquation line(5, 6, 7, 0);
        line.Serialize(ar);
        ar << 2u << 40u;
    });
    MLinearInequality target;
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { target.Serialize(ar); }), MArchiveException);
    // The line part was already read when the refusal came and is not taken back, so the target
    // holds the new 7.
    EXPECT_EQ(target.m_c, 7);
    const QByteArray lineFuture = storeBytes([](CArchive& ar) { ar << 2u; });
    MLinearEquation line;
    EXPECT_THROW(loadBytes(lineFuture, [&](CArchive& ar) { line.Serialize(ar); }), MArchiveException);
}

TEST(MLinearInequality, RandomLinesAndRelations)
{
    vnSrand(107);
    std::set<int> codes;
    for (int draw = 0; draw < 200; ++draw) {
        SCOPED_TRACE(draw);
        codes.insert(getRandInequalityRelationCode());
        MOrderedPair p;
        MOrderedPair q;
        // Every other line is horizontal or vertical; the settings reach the line unchanged.
        const int axisChance = draw % 2 ? 100 : 0;
        const MLinearInequality random = createRandomInequality(p, q, axisChance, 0, 5);
        ASSERT_FALSE(p == q);
        EXPECT_EQ(random.m_a == 0 || random.m_b == 0, axisChance == 100);
        // Both points lie on the line.
        for (const MOrderedPair* point : {&p, &q}) {
            long x = 0;
            long y = 0;
            // Fatal, because the checks below need the integers that this call fills in.
            ASSERT_TRUE(point->m_x.isInteger(x));
            ASSERT_TRUE(point->m_y.isInteger(y));
            EXPECT_LE(std::abs(x), 5);
            EXPECT_LE(std::abs(y), 5);
            EXPECT_EQ(random.m_a * x + random.m_b * y, random.m_c);
        }
    }
    // The four valid codes must all turn up and nothing else, in particular not the invalid 80.
    EXPECT_EQ(codes, (std::set<int>{40, 50, 60, 70}));
}
