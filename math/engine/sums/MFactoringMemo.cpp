/*
 * Remembers what each costly factoring step gave for an expression tree, so that an identical call
 * can be answered without the work. A lookup walks the step's entries in turn and demands equality
 * of the whole tree, the options and the extractions in progress; no hash is involved. On a miss
 * the input has to be copied before the step changes it, then handed to keep together with the
 * options from both sides of the step. The stores are thread-local, so no locking is needed.
 */
#include "math/engine/sums/MFactoringMemo.h"

#include "math/engine/MExpression.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "output/MTextSize.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Enough for the sums of one typed expression or one question; a lookup compares at most this many inputs,
// most of them told apart at their root.
constexpr int factoringMemoEntries = 64;
// Larger inputs are rare and costly to compare; they are worked afresh.
constexpr int factoringMemoMaxNodes = 400;

struct FactoringMemoEntry
{
    std::vector<long> extractions;
    std::optional<MSimplificationOptions> before;
    std::optional<MSimplificationOptions> after;
    std::unique_ptr<MExpression> input;
    // Null is a valid answer: the step ran and found nothing.
    std::unique_ptr<MExpression> result;
};

struct FactoringMemoStore
{
    std::vector<FactoringMemoEntry> entries;
    // Slot to overwrite once the store is full. It stays 0 while the store fills, so the oldest
    // entry goes first.
    int next = 0;
};

// One store for each step, so that the many sums do not push out the few groupings.
thread_local FactoringMemoStore factoringMemo[3];

FactoringMemoStore& factoringMemoStore(MFactoringMemo::Step step)
{
    // The enum value is the array index, so another Step needs a larger factoringMemo.
    return factoringMemo[static_cast<int>(step)];
}

bool sameNodeOptions(const MExpression& a, const MExpression& b)
{
    return a.type == b.type && a.status == b.status && a.divisionStyle == b.divisionStyle &&
           a.multiplicationSign == b.multiplicationSign && a.negativeParens == b.negativeParens &&
           a.imaginaryParens == b.imaginaryParens && a.trigUnits == b.trigUnits &&
           a.children.count() == b.children.count() && a.sizeValid == b.sizeValid &&
           (!a.sizeValid || a.cachedSize == b.cachedSize);
}

bool identicalTrees(const MExpression& a, const MExpression& b)
{
    if (!sameNodeOptions(a, b))
        return false;
    if (a.type == ETTERM)
        return a.term.isIdenticalTo(b.term);
    for (int i = 0; i < a.children.count(); ++i) {
        const MExpression* x = a.children[i];
        const MExpression* y = b.children[i];
        // A null child matches only another null child; the recursion runs only when both exist.
        if (!x || !y ? x != y : !identicalTrees(*x, *y))
            return false;
    }
    return true;
}

bool sameOptions(const std::optional<MSimplificationOptions>& kept, const MSimplificationOptions* options)
{
    // Absent options match only an entry kept without options.
    return kept ? options && *kept == *options : !options;
}

// Plain nodes only, terms without subscripts (a subscript is a value object too), and no more nodes than
// the budget.
bool plainTreeWithin(const MExpression& e, int& budget)
{
    // The budget is shared by the whole recursion and counts the root: from 400, a tree of 400
    // nodes passes and one more node refuses it.
    if (--budget < 0)
        return false;
    if (e.type == ETTERM)
        return !e.term.getVariables().hasVariableWithSubscript();
    // identicalTrees looks inside terms only, so the content of another kind of leaf would go
    // uncompared.
    if (e.isLeafNode())
        return false;
    for (int i = 0; i < e.children.count(); ++i) {
        if (e.children[i] && !plainTreeWithin(*e.children[i], budget))
            return false;
    }
    return true;
}

} // namespace

bool MFactoringMemo::find(Step step, const MExpression& input, MSimplificationOptions* options,
                          const MExpression*& result)
{
    const std::vector<long>& extractions = engine::extractionSerialsInProgress();
    for (const FactoringMemoEntry& entry : factoringMemoStore(step).entries) {
        // The root, options and extractions are compared first; the walk through the whole tree
        // comes last.
        if (!sameNodeOptions(*entry.input, input) || !sameOptions(entry.before, options) ||
            entry.extractions != extractions || !identicalTrees(*entry.input, input))
            continue;
        // The store still owns the result: a later keep for this step may replace it, and clear
        // destroys it.
        result = entry.result.get();
        if (options && entry.after)
            *options = *entry.after;
        return true;
    }
    return false;
}

bool MFactoringMemo::keepable(const MExpression& input)
{
    int budget = factoringMemoMaxNodes;
    return plainTreeWithin(input, budget);
}

void MFactoringMemo::keep(Step step, MExpression input, const MSimplificationOptions* before,
                          const MSimplificationOptions* after, const MExpression* result)
{
    if (!keepable(input))
        return;
    FactoringMemoEntry entry;
    entry.extractions = engine::extractionSerialsInProgress();
    if (before)
        entry.before = *before;
    if (after)
        entry.after = *after;
    entry.input = std::make_unique<MExpression>(std::move(input));
    if (result)
        entry.result = std::make_unique<MExpression>(*result);
    FactoringMemoStore& store = factoringMemoStore(step);
    if (static_cast<int>(store.entries.size()) < factoringMemoEntries) {
        store.entries.push_back(std::move(entry));
        return;
    }
    store.entries[static_cast<std::size_t>(store.next)] = std::move(entry);
    // After slot 63 the next one is 0 again.
    store.next = (store.next + 1) % factoringMemoEntries;
}

void MFactoringMemo::clear()
{
    for (FactoringMemoStore& store : factoringMemo) {
        if (store.entries.empty())
            continue;
        store.entries.clear();
        // Refilling starts at slot 0, so the oldest entry is there again.
        store.next = 0;
    }
}
