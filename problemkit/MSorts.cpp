/*
 * Orders small fixed sets of variables in place through shared templates, with a comparison chosen
 * per type. Index sorting instead leaves the values alone: it copies them into records paired with
 * their positions, runs qsort, repairs the order of ties and writes out the positions. Expressions
 * are ordered by their decimal values, which are obtained before anything moves. The sign tests on
 * doubles share one zero tolerance, while index sorting of doubles judges ties by areEqual.
 */
#include "problemkit/MSorts.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

template <typename T, typename Less>
void sortTwo(T& a, T& b, Less less)
{
    if (less(b, a))
        std::swap(a, b);
}

// Ascending by less(x, y); every arrangement of three values, ties included.
template <typename T, typename Less>
void sortThree(T& a, T& b, T& c, Less less)
{
    if (less(b, a))
        std::swap(a, b);
    // With a and b in order, only c can be out of place. 3, 2, 1 runs through 2, 3, 1 and 2, 1, 3
    // to 1, 2, 3.
    if (less(c, b)) {
        std::swap(b, c);
        if (less(b, a))
            std::swap(a, b);
    }
}

// Sorts the first three, then inserts d by shifting the larger ones up: 2, 5, 7 with d = 4 becomes
// 2, 4, 5, 7. On a tie d stays behind its equals.
template <typename T, typename Less>
void sortFour(T& a, T& b, T& c, T& d, Less less)
{
    sortThree(a, b, c, less);
    if (less(d, a)) {
        T last = std::move(d);
        d = std::move(c);
        c = std::move(b);
        b = std::move(a);
        a = std::move(last);
    } else if (less(d, b)) {
        T last = std::move(d);
        d = std::move(c);
        c = std::move(b);
        b = std::move(last);
    } else if (less(d, c)) {
        std::swap(c, d);
    }
}

const auto plainLess = [](const auto& x, const auto& y) { return x < y; };
// Whether plain char is signed depends on the platform, so the casts fix the order: byte 0xE9 is
// negative and comes before 'A'.
const auto charLess = [](char x, char y) {
    return static_cast<signed char>(x) < static_cast<signed char>(y);
};
const auto stringLess = [](const CString& x, const CString& y) { return x.Compare(y) < 0; };

bool countsAsZero(double x)
{
    return std::fabs(x) < 1e-13;
}

bool decimalValue(const MExpression& e, double& out)
{
    return e.asDecimal(out, 0, 0);
}

struct LongWithIndex
{
    int index;
    long value;
};

struct DoubleWithIndex
{
    int index;
    double value;
};

// Quicksort by value, then neighbours of equal value are put back into index order.
template <typename Record, typename Value, typename Equal>
void sortedIndices(int* indices, Value* values, int count, int (*compare)(const void*, const void*),
                   Equal equal)
{
    // With a count of 0 or less the output array is left untouched.
    if (count <= 0)
        return;
    std::vector<Record> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        records[static_cast<size_t>(i)] = {i, values[i]};
    // qsort promises no order among equal elements, so the loop below has to restore it.
    std::qsort(records.data(), records.size(), sizeof(Record), compare);
    bool exchanged = true;
    // Each exchange removes one inverted pair of neighbouring indices, so the loop ends. Values 5,
    // 3, 5 may leave qsort with indices 1, 2, 0; one exchange makes them 1, 0, 2.
    while (exchanged) {
        exchanged = false;
        for (size_t i = 0; i + 1 < records.size(); ++i) {
            if (equal(records[i].value, records[i + 1].value) && records[i + 1].index < records[i].index) {
                std::swap(records[i].index, records[i + 1].index);
                exchanged = true;
                break;
            }
        }
    }
    for (int i = 0; i < count; ++i)
        indices[i] = records[static_cast<size_t>(i)].index;
}

} // namespace

void sort(int& a, int& b)
{
    sortTwo(a, b, plainLess);
}

void sort(int& a, int& b, int& c)
{
    sortThree(a, b, c, plainLess);
}

void sort(int& a, int& b, int& c, int& d)
{
    sortFour(a, b, c, d, plainLess);
}

void sort(long& a, long& b)
{
    sortTwo(a, b, plainLess);
}

void sort(long& a, long& b, long& c)
{
    sortThree(a, b, c, plainLess);
}

void sort(long& a, long& b, long& c, long& d)
{
    sortFour(a, b, c, d, plainLess);
}

void sort(char& a, char& b)
{
    sortTwo(a, b, charLess);
}

void sort(char& a, char& b, char& c)
{
    sortThree(a, b, c, charLess);
}

void sort(char& a, char& b, char& c, char& d)
{
    sortFour(a, b, c, d, charLess);
}

void sort(double& a, double& b, double& c)
{
    sortThree(a, b, c, plainLess);
}

void sort(double& a, double& b, double& c, double& d)
{
    sortFour(a, b, c, d, plainLess);
}

void sort(CString& text)
{
    const int length = text.GetLength();
    if (length <= 1)
        return;
    char* buffer = text.GetBuffer(length);
    std::qsort(buffer, static_cast<size_t>(length), 1, compareChar);
    text.ReleaseBuffer(-1);
}

void sort(CString& a, CString& b)
{
    sortTwo(a, b, stringLess);
}

void sort(CString& a, CString& b, CString& c)
{
    sortThree(a, b, c, stringLess);
}

void sort(CString& a, CString& b, CString& c, CString& d)
{
    sortFour(a, b, c, d, stringLess);
}

bool sort(MExpression& a, MExpression& b, MExpression& c)
{
    double values[3] = {};
    if (!decimalValue(a, values[0]) || !decimalValue(b, values[1]) || !decimalValue(c, values[2]))
        return false;
    // Sort the values with their expressions, moving whole trees.
    MExpression* items[3] = {&a, &b, &c};
    // Sorting positions rather than expressions keeps values and items lined up: values 3, 1, 2
    // give the order 1, 2, 0.
    int order[3] = {0, 1, 2};
    sortThree(order[0], order[1], order[2], [&](int x, int y) { return values[x] < values[y]; });
    // The copies are made before the first assignment, which would otherwise overwrite an
    // expression still to be read.
    MExpression sorted[3] = {*items[order[0]], *items[order[1]], *items[order[2]]};
    a = std::move(sorted[0]);
    b = std::move(sorted[1]);
    c = std::move(sorted[2]);
    return true;
}

bool sort(MExpression& a, MExpression& b)
{
    double x = 0, y = 0;
    if (!decimalValue(a, x) || !decimalValue(b, y))
        return false;
    if (y > x)
        std::swap(a, b);
    return true;
}

void swap(char& a, char& b)
{
    std::swap(a, b);
}

int compareLongWithIndex(const void* x, const void* y)
{
    const long a = static_cast<const LongWithIndex*>(x)->value;
    const long b = static_cast<const LongWithIndex*>(y)->value;
    // Comparing avoids the overflow that returning a - b could cause.
    return a < b ? -1 : a > b ? 1 : 0;
}

int compareDoubleWithIndex(const void* x, const void* y)
{
    const double a = static_cast<const DoubleWithIndex*>(x)->value;
    const double b = static_cast<const DoubleWithIndex*>(y)->value;
    // Tested before the order so that values within the tolerance tie, as the equality passed by
    // getSortedIndices also judges them.
    if (areEqual(a, b))
        return 0;
    return a < b ? -1 : 1;
}

void getSortedIndices(int* indices, long* values, int count)
{
    sortedIndices<LongWithIndex>(indices, values, count, compareLongWithIndex,
                                 [](long x, long y) { return x == y; });
}

void getSortedIndices(int* indices, double* values, int count)
{
    sortedIndices<DoubleWithIndex>(indices, values, count, compareDoubleWithIndex,
                                   [](double x, double y) { return areEqual(x, y); });
}

// Equal neighbours pass, and so do arrays of 0 or 1 values.
bool isSortedAscending(int* values, int count)
{
    for (int i = 1; i < count; ++i)
        if (values[i] < values[i - 1])
            return false;
    return true;
}

bool isSortedDescending(int* values, int count)
{
    for (int i = 1; i < count; ++i)
        if (values[i] > values[i - 1])
            return false;
    return true;
}

bool isSorted(int* values, int count)
{
    return isSortedAscending(values, count) || isSortedDescending(values, count);
}

int modAdd(int a, int b, int n)
{
    if (n < 2)
        return 0;
    // Works on a 0-based remainder and shifts back; long long keeps the sum from overflowing. With
    // n = 7, 5 and 3 give 7 % 7 = 0 and so 1, while 1 and -3 give -3, lifted to 4 and so 5.
    const long long r = (static_cast<long long>(a) + b - 1) % n;
    return static_cast<int>(r < 0 ? r + n : r) + 1;
}

int sign(int x)
{
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

int sign(long x)
{
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

int sign(double x)
{
    // The tolerance comes first, so -1e-15 has sign 0 and not -1.
    if (countsAsZero(x))
        return 0;
    return x < 0 ? -1 : 1;
}

bool haveSameSign(int a, int b)
{
    // The casts select the long overload; without them this would call itself.
    return haveSameSign(static_cast<long>(a), static_cast<long>(b));
}

bool haveSameSign(long a, long b)
{
    return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0);
}

bool haveSameSign(const double& a, const double& b)
{
    // Strict signs decide first, so 1e-15 and 5 match while 0 and 5 do not. Two tiny values of
    // opposite sign still match below as zeros.
    if ((a < 0 && b < 0) || (a > 0 && b > 0))
        return true;
    if (!countsAsZero(a))
        return false;
    return countsAsZero(b);
}

bool haveSameSign(MExpression a, MExpression b)
{
    double x = 0, y = 0;
    // An expression without a decimal value matches nothing, not even itself.
    if (!decimalValue(a, x) || !decimalValue(b, y))
        return false;
    return haveSameSign(x, y);
}

bool paritiesMatch(int a, int b)
{
    // Masking the lowest bit also works for negative numbers, where % 2 would give -1 for odd
    // ones: -3 and 5 match.
    return (a & 1) == (b & 1);
}

bool paritiesMatch(long a, long b)
{
    return (a & 1) == (b & 1);
}
