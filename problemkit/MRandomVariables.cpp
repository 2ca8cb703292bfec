/*
 * Picks letters, numbers and divisors at random for algebra builders. The letter getters choose
 * one character or a group through two local helpers and parse each with letterExpression. The
 * prime and composite getters share one picker over ascending pools, and small tables turn option
 * indexes into number types. Results follow the vnRand sequence, so whether a path draws or
 * returns early also affects what later calls get.
 */
#include "problemkit/MRandomVariables.h"

#include "problemkit/MKitPreferences.h"

#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MRandomExpression.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// 51 = 3 * 17 belongs with the composites, not here.
const int primePool[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29, 31,  37,  41,  43, 47,
                         53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};
const int primePoolSize = int(sizeof primePool / sizeof primePool[0]);

// Built in ascending order, which pickUpTo needs because it stops counting at the first entry
// above the bound.
std::vector<int> compositePool()
{
    std::vector<int> pool;
    for (int n = 4; n <= 72; ++n) {
        bool composite = false;
        for (int d = 2; d * d <= n && !composite; ++d)
            composite = n % d == 0;
        if (composite)
            pool.push_back(n);
    }
    return pool;
}

// A uniform pick among the ascending pool's entries up to the bound.
int pickUpTo(const int* pool, int size, int bound)
{
    // The bound must reach the first entry, or count stays 0 and the remainder divides by zero;
    // both callers return early for small bounds. For primes up to 12, count is 5 and the pick is
    // among 2, 3, 5, 7 and 11.
    int count = 0;
    while (count < size && pool[count] <= bound)
        ++count;
    return pool[vnRand() % count];
}

// The letters of one group of the size; the fixed pool stands in for a string that holds no whole groups.
const char* letterGroup(const char* letters, const char* pool, int size, bool drawForOneGroup)
{
    if (!letters || !*letters || std::strlen(letters) % size != 0)
        letters = pool;
    const int groups = int(std::strlen(letters)) / size;
    // A lone group comes back without using up a random number unless the caller asks for the
    // draw. Pairs ask for it, triples and quads do not, so changing the flag shifts later draws.
    if (groups == 1 && !drawForOneGroup)
        return letters;
    return letters + (vnRand() % groups) * size;
}

char anyLetterOf(const char* letters)
{
    // The 14 is the length of kSingleLetterPool and must change with it.
    if (!letters || !*letters)
        return kSingleLetterPool[vnRand() % 14];
    return letters[vnRand() % int(std::strlen(letters))];
}

// An index beyond the table takes its last column's value.
int tableCode(const int* codes, int count, int index, int otherwise)
{
    return index >= 0 && index < count ? codes[index] : otherwise;
}

} // namespace

MExpression letterExpression(char letter)
{
    const char text[2] = {letter, 0};
    return MExpression(text);
}

void getRandVarPair(MExpression& first, MExpression& second, const char* letters)
{
    const char* group = letterGroup(letters, kLetterPairPool, 2, true);
    first = letterExpression(group[0]);
    second = letterExpression(group[1]);
}

void getRandVarTriple(MExpression& first, MExpression& second, MExpression& third, const char* letters)
{
    const char* group = letterGroup(letters, kLetterTriplePool, 3, false);
    first = letterExpression(group[0]);
    second = letterExpression(group[1]);
    third = letterExpression(group[2]);
}

void getRandVarQuad(MExpression& first, MExpression& second, MExpression& third, MExpression& fourth,
                    const char* letters)
{
    const char* group = letterGroup(letters, kLetterQuadruplePool, 4, false);
    first = letterExpression(group[0]);
    second = letterExpression(group[1]);
    third = letterExpression(group[2]);
    fourth = letterExpression(group[3]);
}

char getRandVariable(const char* letters)
{
    // The preference is met without a draw; a string lacking x, such as abc, still goes to
    // anyLetterOf.
    if (variablePreference() == 1 && (!letters || !*letters || std::strchr(letters, 'x')))
        return 'x';
    return anyLetterOf(letters);
}

MExpression getRandVarExp(const char* letters)
{
    return letterExpression(getRandVariable(letters));
}

char getRandVariableOriginal(const char* letters)
{
    return anyLetterOf(letters);
}

MExpression getRandVarExpOriginal(const char* letters)
{
    return letterExpression(anyLetterOf(letters));
}

int convertQelNumType(int index)
{
    static const int codes[] = {3, 2};
    return tableCode(codes, 2, index, 1);
}

int convertPreAlgebraNumType(int index)
{
    static const int codes[] = {3, 1, 2, 4};
    return tableCode(codes, 4, index, kRandomFraction);
}

int convertAlgebra2NumType(int index)
{
    static const int codes[] = {3, kRandomFraction};
    return tableCode(codes, 2, index, 1);
}

// Index 1 stands for type 2 in the first table and becomes index 4, the 505 fraction, in the
// second; index 2 stands for decimals, which sit at index 1 there.
void convertNumTypeFromQelToPreAlgebra(int& index)
{
    if (index == 1)
        index = 4;
    else if (index == 2)
        index = 1;
}

MExpression getRandEx(long low, long high, int numberType, int& valueTimes1000, int nonZero, int excluded,
                      int denominator, int decimals)
{
    MExpression number = getRand(low, high, numberType, nonZero, excluded, denominator, decimals);
    double value = 0;
    valueTimes1000 = 0;
    if (number.asDecimal(value, 0, 0) && std::isfinite(value)) {
        // A decimal such as 4.35 is 4349.9999... times 1000 in binary; the nudge keeps it 4350 while
        // -1/3 still truncates to -333.
        const double scaled = value * 1000;
        const double nudged = scaled + (scaled < 0 ? -1e-6 : 1e-6);
        // Casting a double outside the int range is undefined, so large values saturate: 3000000
        // scales to 3e9 and yields INT_MAX.
        if (std::fabs(nudged) < double(INT_MAX))
            valueTimes1000 = int(std::trunc(nudged));
        else
            valueTimes1000 = nudged < 0 ? INT_MIN : INT_MAX;
    }
    return number;
}

MExpression getRandomEx(long low, long high, int numberType, int& valueTimes1000, int nonZero, int excluded,
                        int denominator, int decimals)
{
    return getRandEx(low, high, numberType, valueTimes1000, nonZero, excluded, denominator, decimals);
}

int getRandPrime(int bound)
{
    if (bound < 4)
        return 2;
    return pickUpTo(primePool, primePoolSize, bound);
}

int getRandComposite(int bound)
{
    static const std::vector<int> pool = compositePool();
    if (bound < 7)
        return 4;
    return pickUpTo(pool.data(), static_cast<int>(pool.size()), bound);
}

int getRandFactor(int n, int includeOne)
{
    if (n < 2)
        return 1;
    std::vector<int> candidates;
    // Testing d against n / d finds the divisors up to the square root without the overflow that d
    // * d could reach.
    for (int d = 2; d <= n / d; ++d) {
        if (n % d == 0)
            candidates.push_back(d);
    }
    // Walks the small divisors backwards to append their partners in ascending order; the start
    // index is taken before any push, so appended entries are not visited. For 12, the divisors 2
    // and 3 gain 4 and 6; for 36, the divisor 6 is its own partner and is not repeated.
    for (size_t i = candidates.size(); i-- > 0;) {
        const int pair = n / candidates[i];
        if (pair != candidates[i])
            candidates.push_back(pair);
    }
    candidates.push_back(n);
    if (includeOne)
        candidates.push_back(1);
    if (candidates.size() == 1)
        return candidates[0];
    return candidates[static_cast<size_t>(vnRand()) % candidates.size()];
}
