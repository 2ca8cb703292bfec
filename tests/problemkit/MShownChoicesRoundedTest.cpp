#include "problemkit/MShownChoicesRounded.h"

#include "core/VnRandom.h"
#include "problemkit/ShownChoicesTestSupport.h"

#include "SeedBaseSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The bases the statistical check runs at: the environment's VN_CATALOGUE_SEED_BASE moves them all.
std::vector<unsigned> roundedSeedBases()
{
    return shownChoiceSeedBases({3u, 7919u * 1000u});
}

} // namespace

TEST(MShownChoicesRounded, TheSlipMapsToTheNearestPlaceThatStillReadsAsItsRatio)
{
    const MChoiceSlip slip = roundedRatioSlip(8, 1);
    const struct
    {
        const char* name;
        bool forward;
        long long from;
        std::optional<long long> to;
    } rows[] = {
        {"eight times a place", true, 100, 800},
        {"an eighth of a multiple of 8", false, 800, 100},
        {"an eighth rounded", false, 801, 100},
        {"an eighth too small to read as one", false, 5, std::nullopt},
        {"a place that rounds onto itself", false, 0, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<MChoicePoint> image = (row.forward ? slip.forward : slip.backward)({row.from});
        ASSERT_EQ(image.has_value(), row.to.has_value());
        if (image)
            EXPECT_EQ((*image)[0], *row.to);
    }
}

TEST(MShownChoicesRounded, AKeyTakesTheLargerEndOfAPairAsOftenAsTheSmaller)
{
    // Five members in two pairs of a factor of 8 and one free: the key is the larger end two times in five,
    // though an eighth of one key in eight only is whole.
    MChoiceRequest request = lineChoiceRequest(0, 1, 1LL << 40);
    request.slips = {roundedRatioSlip(8, 1)};
    const auto pairs = [](long long a, long long b) { return std::fabs(8.0 * a - b) <= 0.01 * b; };
    for (const unsigned base : roundedSeedBases()) {
        SCOPED_TRACE(testing::Message() << "seed base " << base);
        int larger = 0, smaller = 0;
        const int draws = 1500;
        for (int n = 0; n < draws; ++n) {
            vnSrand(base + unsigned(n));
            request.key = {1000 + vnRand() % 100000};
            for (const MChoicePoint& p : drawShownChoices(request)) {
                larger += pairs(p[0], request.key[0]) ? 1 : 0;
                smaller += pairs(request.key[0], p[0]) ? 1 : 0;
            }
        }
        EXPECT_GT(larger, draws * 3 / 10);
        EXPECT_LT(larger, draws * 5 / 10);
        EXPECT_GT(smaller, draws * 3 / 10);
        EXPECT_LT(smaller, draws * 5 / 10);
    }
}
