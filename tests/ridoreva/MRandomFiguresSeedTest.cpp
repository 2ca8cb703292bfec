/*
 * Checks that random figures depend on nothing but the seed. A table pairs names with functions
 * that draw something and return it as bytes, so figures, graphs and a number triple can be
 * compared alike. For each seed the test draws, notes the next number of the stream, seeds again
 * and expects both to repeat.
 */
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MKite.h"
#include "ridoreva/elements/MParallelogram.h"
#include "ridoreva/elements/MQuadrilateral.h"
#include "ridoreva/elements/MRhombus.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "ridoreva/graphs/MConicCircle.h"
#include "ridoreva/graphs/MLinearEquation.h"

#include "core/VnRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// One kind of random object, with the name shown when its row fails.
struct RandomFigureRow
{
    const char* name;
    // The figure drawn, as the bytes of its record (empty when none turned up).
    std::function<QByteArray()> draw;
};

// Takes ownership of the figure and frees it once its bytes are taken. A null pointer becomes an
// empty array, which the test reports as no figure drawn.
template <typename Figure>
QByteArray randomFigureBytes(Figure* made)
{
    std::unique_ptr<Figure> figure(made);
    return figure ? figure->toBytes(false, 0) : QByteArray();
}

} // namespace

// The random figures follow the seed: the same seed draws the same figure, the figure takes its draws from
// the seeded stream (what comes after it moves on), and other seeds draw others.
TEST(MRandomFiguresSeedTest, FiguresFollowTheSeed)
{
    const std::vector<RandomFigureRow> rows = {
        {"kite by angles",
         [] { return randomFigureBytes(createRandomKiteByAngles(30, 120, 400, 2000, false)); }},
        {"kite by sides", [] { return randomFigureBytes(createRandomKiteBySides(400, 2000, 100, "ABCD")); }},
        {"parallelogram", [] { return randomFigureBytes(createRandomParallelogram(30, 150, 400, 2000)); }},
        {"quadrilateral",
         [] { return randomFigureBytes(createRandomQuadrilateralByAngles(50, 130, 400, 2000)); }},
        {"rhombus", [] { return randomFigureBytes(createRandomRhombus(52, 128, 600, 1600, true, true)); }},
        {"trapezoid", [] { return randomFigureBytes(createRandomTrapezoidByAngles(30, 150, 400, 1800)); }},
        {"conic circle",
         [] {
             MConicCircle circle = createRandomConicCircle(5, 0, 1, 1, 0, 0);
             return circle.toBytes(false, 0);
         }},
        {"line",
         [] {
             MLinearEquation line = createRandomLine(10, 0, 6);
             return line.toBytes(false, 0);
         }},
        {"Pythagorean triple",
         [] {
             // A triple has no record of its own, so its numbers are joined as text. The spaces
             // keep 1 and 23 apart from 12 and 3.
             int a = 0, b = 0, c = 0;
             getRandomPythagoreanTriple(a, b, c, 30);
             return QByteArray::number(a) + ' ' + QByteArray::number(b) + ' ' + QByteArray::number(c);
         }},
    };
    for (const RandomFigureRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::set<QByteArray> figures;
        for (unsigned seed = 1; seed <= 12; ++seed) {
            vnSrand(seed);
            const QByteArray first = row.draw();
            ASSERT_FALSE(first.isEmpty()) << "seed " << seed << " drew no figure";
            // The next number marks how far the draw has moved the stream. It must be read before
            // seeding again.
            const int after = vnRand();
            vnSrand(seed);
            // Compared as hex so that a failure prints readable bytes.
            ASSERT_EQ(row.draw().toHex(), first.toHex()) << "seed " << seed;
            EXPECT_EQ(vnRand(), after) << "seed " << seed;
            vnSrand(seed);
            // Straight after seeding, the stream must not yet stand where the figure left it.
            EXPECT_NE(vnRand(), after) << "seed " << seed << ": the figure drew nothing from the stream";
            figures.insert(first);
        }
        // Seeds may repeat a figure, so two different ones among the twelve are enough.
        EXPECT_GT(figures.size(), 1u) << "every seed gave the same";
    }
}
