#include "topics/counting/MPermutationsGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"

#include <algorithm>
#include <vector>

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

// An entry as the positions of its items.
using ListingEntry = std::vector<int>;
using ListingEntries = std::vector<ListingEntry>;

// Rounds of drawing a wrong listing's entry before the listing is left out.
constexpr int maxWrongEntryDraws = 200;

// Every arrangement (`ordered`) or selection of r of n positions, in order of positions.
ListingEntries listingEntries(int n, int r, bool ordered)
{
    ListingEntries out;
    if (n < 1 || r < 1 || r > n)
        return out;
    ListingEntry entry(size_t(r), 0);
    for (long guard = 0; guard < 1000000; ++guard) {
        bool fits = true;
        for (int i = 0; i < r && fits; ++i)
            for (int j = 0; j < i && fits; ++j)
                fits = ordered ? entry[size_t(i)] != entry[size_t(j)] : entry[size_t(j)] < entry[size_t(i)];
        if (fits)
            out.push_back(entry);
        int k = r - 1;
        while (k >= 0 && ++entry[size_t(k)] == n)
            entry[size_t(k--)] = 0;
        if (k < 0)
            break;
    }
    return out;
}

// A listing is right when it holds each entry of the key once, in any place; a selection is its items
// whatever their order.
bool listsTheKey(ListingEntries listing, ListingEntries key, bool ordered)
{
    for (ListingEntries* entries : {&listing, &key}) {
        if (!ordered)
            for (ListingEntry& entry : *entries)
                std::sort(entry.begin(), entry.end());
        std::sort(entries->begin(), entries->end());
    }
    return listing == key;
}

// The listing with one entry written wrong: another entry of the key's place, an arrangement keeping the
// first item its column shares, a selection written in order of its items, any item possibly taken twice.
// Every listing has as many such neighbours, so that none is told by how it was made.
bool rewriteOneEntry(ListingEntries& listing, const ListingEntries& key, int n, bool ordered)
{
    if (listing.empty() || n < 2)
        return false;
    for (int draw = 0; draw < maxWrongEntryDraws; ++draw) {
        const size_t at = size_t(getRandom(0, int(listing.size()) - 1));
        ListingEntry entry = listing[at];
        for (size_t i = ordered ? 1 : 0; i < entry.size(); ++i)
            entry[i] = getRandom(0, n - 1);
        if (ordered)
            entry[0] = key[at][0];
        else
            std::sort(entry.begin(), entry.end());
        if (entry == listing[at])
            continue;
        listing[at] = entry;
        return true;
    }
    return false;
}

MMathList listingOf(const MMathList* items, const ListingEntries& entries, int height)
{
    MMathList listing;
    MVerticalList column;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && height > 0 && i % size_t(height) == 0) {
            appendColumn(listing, column);
            column.removeAll();
        }
        MMathList entry;
        for (const int item : entries[i])
            entry.append(items[item]);
        column.append(entry);
    }
    appendColumn(listing, column);
    return listing;
}

} // namespace

std::vector<MMathList> wrongListings(const MMathList* items, int n, int r, bool ordered, int count)
{
    std::vector<MMathList> out;
    const ListingEntries key = listingEntries(n, r, ordered);
    if (key.empty() || count < 1)
        return out;
    const int height = ordered ? int(key.size()) / n : n >= 3 ? n - 1 : 1;
    // The shown listings lie round a hidden centre, each one entry from it: the centre is the key as often
    // as it is any shown wrong listing, so the listing most alike the others is the key no more often than
    // a blind pick finds it.
    ListingEntries centre = key;
    std::vector<ListingEntries> shown{key};
    if (getRandom(0, count) != 0) {
        if (!rewriteOneEntry(centre, key, n, ordered))
            return out;
        shown.push_back(centre);
    }
    for (int round = 0; round < maxWrongEntryDraws && int(shown.size()) <= count; ++round) {
        ListingEntries wrong = centre;
        if (!rewriteOneEntry(wrong, key, n, ordered))
            break;
        if (listsTheKey(wrong, key, ordered) || std::find(shown.begin(), shown.end(), wrong) != shown.end())
            continue;
        shown.push_back(wrong);
    }
    for (size_t i = 1; i < shown.size(); ++i)
        out.push_back(listingOf(items, shown[i], height));
    return out;
}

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
