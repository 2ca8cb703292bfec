#include "topics/counting/MPermutationsGenerator.h"

#include "core/VnNumeric.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"

namespace {

const char* const listingSpacer = "    ";

MMathList entryOf(const MMathList& first, const MMathList& rest)
{
    MMathList entry(first);
    entry.append(rest);
    return entry;
}

void appendColumn(MMathList& listing, const MVerticalList& column)
{
    if (listing.count() > 0)
        listing.append(MMathObject(listingSpacer));
    listing.append(MMathObject(column));
}

MVerticalList itemLines(const MMathList* items, int n)
{
    MVerticalList lines;
    for (int i = 0; i < n; ++i)
        lines.append(items[i]);
    return lines;
}

// n! over the product of each repeated character's count, taken as k! or as k alone; cancels as it goes
// so the running value stays as small as the result allows.
long long countArrangements(const CString& text, bool factorialOfRepeats)
{
    const int n = text.GetLength();
    if (n < 2)
        return 1;
    long long denominator = 1;
    for (int i = 0; i < n; ++i) {
        bool seenBefore = false;
        for (int j = 0; j < i && !seenBefore; ++j)
            seenBefore = text[j] == text[i];
        if (seenBefore)
            continue;
        int repeats = 0;
        for (int j = i; j < n; ++j)
            repeats += text[j] == text[i] ? 1 : 0;
        if (factorialOfRepeats) {
            for (int k = 2; k <= repeats; ++k)
                if (__builtin_mul_overflow(denominator, k, &denominator))
                    return 0;
        } else if (__builtin_mul_overflow(denominator, repeats, &denominator)) {
            return 0;
        }
    }
    long long running = 1;
    for (int i = 2; i <= n; ++i) {
        if (__builtin_mul_overflow(running, i, &running))
            return 0;
        const long g = GCF(long(running), long(denominator));
        if (g > 1) {
            running /= g;
            denominator /= g;
        }
    }
    return running;
}

} // namespace

MVerticalList helpGetPermutations(const MVerticalList& items, int r)
{
    MVerticalList result;
    const int m = items.count();
    if (m == 0)
        return result;
    if (r < 2) {
        for (int i = 0; i < m; ++i)
            result.append(*items[i]);
        return result;
    }
    for (int j = 0; j < m; ++j) {
        MVerticalList rest(items);
        rest.removeAt(j);
        const MVerticalList tails = helpGetPermutations(rest, r - 1);
        for (int t = 0; t < tails.count(); ++t)
            result.append(entryOf(*items[j], *tails[t]));
    }
    return result;
}

MVerticalList helpGetCombinations(MVerticalList items, int r)
{
    MVerticalList result;
    const int m = items.count();
    if (r == m) {
        MMathList all;
        for (int i = 0; i < m; ++i)
            all.append(*items[i]);
        result.append(all);
        return result;
    }
    if (r > m || r <= 0)
        return result;
    const int starts = m - r + 1;
    if (r == 1) {
        for (int i = 0; i < starts; ++i)
            result.append(*items[i]);
        return result;
    }
    for (int i = 0; i < starts; ++i) {
        const MMathList first(*items[0]);
        items.removeAt(0);
        const MVerticalList tails = helpGetCombinations(items, r - 1);
        for (int t = 0; t < tails.count(); ++t)
            result.append(entryOf(first, *tails[t]));
    }
    return result;
}

MMathList getPermutations(MMathList* items, int n, int r)
{
    MMathList listing;
    if (n <= 0)
        return listing;
    const MVerticalList all = helpGetPermutations(itemLines(items, n), r);
    const int perColumn = all.count() / n;
    for (int c = 0; c < n; ++c) {
        MVerticalList column;
        for (int k = 0; k < perColumn; ++k)
            column.append(*all[c * perColumn + k]);
        if (c > 0)
            listing.append(MMathObject(listingSpacer));
        listing.append(MMathObject(column));
    }
    return listing;
}

MMathList getCombinations(MMathList* items, int n, int r)
{
    MMathList listing;
    const MVerticalList all = helpGetCombinations(itemLines(items, std::max(n, 0)), r);
    const int height = n >= 3 ? n - 1 : 1;
    MVerticalList column;
    for (int i = 0; i < all.count(); ++i) {
        if (i > 0 && i % height == 0) {
            appendColumn(listing, column);
            column.removeAll();
        }
        column.append(*all[i]);
    }
    appendColumn(listing, column);
    return listing;
}

long long countPermutations(const CString& text)
{
    return countArrangements(text, true);
}

long long countPermutationsIncorrectly(const CString& text)
{
    return countArrangements(text, false);
}
