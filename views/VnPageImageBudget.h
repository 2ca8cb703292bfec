#pragma once

#include <QList>

#include <cstdint>

// The rule by which the assignment screen keeps its page images within a budget of bytes: the pages in and
// near the viewport always keep theirs; of the others, the least recently shown let theirs go first, until
// what stays fits. A page that let its image go draws it again when it is next painted.
struct VnHeldPageImage
{
    int page = 0;
    std::int64_t bytes = 0;
    // The view's count of paints when the page was last painted: smaller is longer ago, 0 never shown.
    std::uint64_t lastShown = 0;
};

// The pages whose images go, least recently shown first (on a tie the page further from the kept ones).
// Pages firstKept to lastKept stay whatever they cost; firstKept > lastKept keeps none.
QList<int> vnPageImagesToRelease(QList<VnHeldPageImage> held, int firstKept, int lastKept,
                                 std::int64_t budgetBytes);
