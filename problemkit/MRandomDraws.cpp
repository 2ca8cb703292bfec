/*
 * Turns raw random values into the choices a generator needs: an index by percent bands, a whole
 * number weighted to the middle of its range, a decimal, or a subset of enabled flags. The two
 * pyramid functions and the pyramid case of drawUnknownValue share one helper, and the shorter
 * selectFromTrues forms all end in the eight-flag one. No state is kept here beyond that of the
 * random sources, so control passes straight from arguments to draws to result.
 */
#include "problemkit/MRandomDraws.h"

#include "core/VnRandom.h"

#include <utility>

namespace {

// vnRand mod (k + 1), without a draw for k = 0.
long uniformUpTo(long k)
{
    return k <= 0 ? 0 : vnRand() % (k + 1);
}

long pyramidDraw(long low, long high, int nonZero)
{
    // The range 0..0 holds no non-zero value, so the loop below would never end.
    if (high < low || (low == 0 && high == 0 && nonZero))
        return 0;
    const long n = high - low + 1;
    const long h = n / 2;
    long result = 0;
    do {
        const long first = uniformUpTo(h);
        result = low + first + uniformUpTo(n % 2 == 1 ? h : h - 1);
    } while (nonZero && result == 0);
    return result;
}

} // namespace

int getRandWithDistributionOf(const int* percents, int count)
{
    const int t = vnRand() % 100;
    // With percents 30, 50, 20 the running sum is 30, then 80: t = 79 gives index 1 and t = 80
    // falls through to index 2.
    long sum = 0;
    for (int i = 0; i < count - 1; ++i) {
        sum += percents[i];
        if (t < sum)
            return i;
    }
    return count - 1;
}

int getRandWithDistribution(int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7, int p8, int p9,
                            int p10)
{
    // Read as bands over all eleven, with a miss past the total going to 0: this meets both the band
    // reading and the remainder rule of this form.
    const int percents[] = {p0, p1, p2, p3, p4, p5, p6, p7, p8, p9, p10};
    // With p0 = 20, p1 = 30 and zeros after them, t = 60 passes every band and gives 0, so index 0
    // has a 70 percent chance in all.
    const int t = vnRand() % 100;
    long sum = 0;
    for (int i = 0; i < 11; ++i) {
        sum += percents[i];
        if (t < sum)
            return i;
    }
    return 0;
}

long getRandWithPyramidDistribution(long low, long high, int nonZero)
{
    return pyramidDraw(low, high, nonZero);
}

long getRandWithPryamidDistribution(long low, long high, int nonZero)
{
    return pyramidDraw(low, high, nonZero);
}

long drawUnknownValue(long low, long high, bool solvedFor, MUnknownSpread spread)
{
    if (spread == MUnknownSpread::pyramid)
        return pyramidDraw(low, high, solvedFor ? 1 : 0);
    return getRandom(int(low), int(high), solvedFor ? 1 : 0);
}

double getRandIntDecimal(int low, int high, int nonZero, int decimalPercent, int maxPlaces)
{
    const int chance = vnRand();
    long long scale = 1;
    if (maxPlaces > 0 && chance % 100 < decimalPercent) {
        // Beyond nine places the scaled range would leave 64 bits.
        const int most = maxPlaces > 9 ? 9 : maxPlaces;
        const int places = most == 1 ? 1 : vnRand() % most + 1;
        for (int i = 0; i < places; ++i)
            scale *= 10;
    }
    // The draw is made on whole numbers scaled by the power of ten: 1..3 with two places becomes
    // 100..300, and 257 gives 2.57. A draw of 250 gives 2.5, so fewer places than chosen can show.
    const long long a = low * scale;
    const long long b = high * scale;
    long long v = a;
    if (a < b) {
        const long long span = b - a + 1;
        do
            v = a + vnRand() % span;
        while (nonZero && v == 0);
    }
    return static_cast<double>(v) / static_cast<double>(scale);
}

int pickRandomTrueOf(const int* flags, int count)
{
    bool any = false;
    for (int i = 0; i < count; ++i)
        any = any || flags[i] != 0;
    // Without this exit the rejection loop below would never find a flag to stop at.
    if (!any)
        return 0;
    int i = 0;
    do
        i = vnRand() % count;
    while (flags[i] == 0);
    return i;
}

void selectFromTrues(int most, int& f1, int& f2, int& f3, int& f4, int& f5, int& f6, int& f7, int& f8)
{
    int* flags[] = {&f1, &f2, &f3, &f4, &f5, &f6, &f7, &f8};
    int count = 0;
    for (int* flag : flags)
        count += *flag != 0;
    if (count <= most)
        return;
    int order[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int j = 0; j < 7; ++j)
        std::swap(order[j], order[getStdRandom(j, 7, 0)]);
    // Walks the shuffled positions and skips flags that are already clear. With f1, f3 and f4 set,
    // most = 1 and an order starting 3, 1, it clears f3, then f1, and leaves f4.
    for (int j = 0; j < 8 && count > most; ++j) {
        int& flag = *flags[order[j] - 1];
        if (flag != 0) {
            flag = 0;
            --count;
        }
    }
}

void selectFromTrues(int most, int& f1, int& f2)
{
    // The unused places are zero, so they add nothing to the count and are never cleared, yet they
    // take part in the shuffle.
    int f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0;
    selectFromTrues(most, f1, f2, f3, f4, f5, f6, f7, f8);
}

void selectFromTrues(int most, int& f1, int& f2, int& f3)
{
    int f4 = 0, f5 = 0, f6 = 0, f7 = 0, f8 = 0;
    selectFromTrues(most, f1, f2, f3, f4, f5, f6, f7, f8);
}

void selectFromTrues(int most, int& f1, int& f2, int& f3, int& f4)
{
    int f5 = 0, f6 = 0, f7 = 0, f8 = 0;
    selectFromTrues(most, f1, f2, f3, f4, f5, f6, f7, f8);
}

void selectFromTrues(int most, int& f1, int& f2, int& f3, int& f4, int& f5)
{
    int f6 = 0, f7 = 0, f8 = 0;
    selectFromTrues(most, f1, f2, f3, f4, f5, f6, f7, f8);
}

void selectFromTrues(int most, int& f1, int& f2, int& f3, int& f4, int& f5, int& f6)
{
    int f7 = 0, f8 = 0;
    selectFromTrues(most, f1, f2, f3, f4, f5, f6, f7, f8);
}

void selectFromTrues(int most, int& f1, int& f2, int& f3, int& f4, int& f5, int& f6, int& f7)
{
    int f8 = 0;
    selectFromTrues(most, f1, f2, f3, f4, f5, f6, f7, f8);
}
