#pragma once

// Random draws with which generators pick a variant by percentages, a number that favours the middle of a
// range, a whole or decimal number, or enabled options. All draw from vnRand (core/VnRandom.h) except
// selectFromTrues, which shuffles with getStdRandom; the number and order of draws are fixed, since a
// generator's questions follow from the sequence.

// Index 0..count-1 by percent bands: one draw t = vnRand mod 100, the first index i below count-1 with
// t < p0 + ... + pi, else count-1 (the last percent is not read).
int getRandWithDistributionOf(const int* percents, int count);

template <typename... Percents>
int getRandWithDistribution(int p0, Percents... rest)
{
    static_assert(sizeof...(rest) >= 1 && sizeof...(rest) <= 6, "two to seven percents");
    const int percents[] = {p0, static_cast<int>(rest)...};
    return getRandWithDistributionOf(percents, 1 + static_cast<int>(sizeof...(rest)));
}

// The form with eleven percents reads them all: 10 when t is below their total, else 0.
int getRandWithDistribution(int p0, int p1, int p2, int p3, int p4, int p5, int p6, int p7, int p8, int p9,
                            int p10);

// A whole number in low..high as the sum of two uniform draws, so the middle is the most likely; drawn
// again while 0 with nonZero. 0 for high < low, or for low = high = 0 with nonZero.
long getRandWithPyramidDistribution(long low, long high, int nonZero);
long getRandWithPryamidDistribution(long low, long high, int nonZero);

// The value of the unknown x of a question, low..high, uniform (getRandom) or by the pyramid above. A
// question that asks to solve for it, or for a measure after it, never gets 0: its labels, such as "2x + 50"
// beside "50°" or "x + 40 = 2x + 40", would show the answer. Other questions draw as before.
enum class MUnknownSpread
{
    uniform,
    pyramid
};
long drawUnknownValue(long low, long high, bool solvedFor, MUnknownSpread spread = MUnknownSpread::uniform);

// A number in low..high, with decimalPercent percent chance of 1..maxPlaces decimal places (at most 9).
// Always draws once for the chance.
double getRandIntDecimal(int low, int high, int nonZero, int decimalPercent, int maxPlaces);

// An index of an enabled (non-zero) flag, each equally likely; 0 without a draw when none is enabled.
int pickRandomTrueOf(const int* flags, int count);

template <typename... Flags>
int pickRandomTrue(Flags... flags)
{
    constexpr int count = static_cast<int>(sizeof...(flags));
    static_assert((count >= 3 && count <= 14) || (count >= 18 && count <= 22), "3 to 14 or 18 to 22 flags");
    const int values[] = {static_cast<int>(flags)...};
    return pickRandomTrueOf(values, count);
}

// Clears enabled flags, in an order shuffled by seven getStdRandom draws, until at most `most` remain.
// Nothing is drawn when no more than `most` are enabled.
void selectFromTrues(int most, int& f1, int& f2, int& f3, int& f4, int& f5, int& f6, int& f7, int& f8);
void selectFromTrues(int most, int& f1, int& f2);
void selectFromTrues(int most, int& f1, int& f2, int& f3);
void selectFromTrues(int most, int& f1, int& f2, int& f3, int& f4);
void selectFromTrues(int most, int& f1, int& f2, int& f3, int& f4, int& f5);
void selectFromTrues(int most, int& f1, int& f2, int& f3, int& f4, int& f5, int& f6);
void selectFromTrues(int most, int& f1, int& f2, int& f3, int& f4, int& f5, int& f6, int& f7);
