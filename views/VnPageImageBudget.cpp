/*
 * Chooses which pages should give up their images, by filtering and sorting its own copy of the
 * list and walking it until the total fits; the caller does the releasing.
 */
#include "views/VnPageImageBudget.h"

#include <algorithm>

QList<int> vnPageImagesToRelease(QList<VnHeldPageImage> held, int firstKept, int lastKept,
                                 std::int64_t budgetBytes)
{
    std::int64_t total = 0;
    for (const VnHeldPageImage& image : held)
        total += image.bytes;
    QList<int> released;
    if (total <= budgetBytes)
        return released;
    const auto distance = [firstKept, lastKept](int page) {
        if (firstKept > lastKept)
            return 0;
        return page < firstKept ? firstKept - page : std::max(0, page - lastKept);
    };
    // Kept pages leave the candidates but still count in total. With a budget of 100, a kept image
    // of 80 and others of 30 and 20, the total is 130; if the 30 is the oldest, releasing it alone
    // is enough.
    held.erase(std::remove_if(held.begin(), held.end(),
                              [&](const VnHeldPageImage& image) {
                                  return image.bytes <= 0 ||
                                         (image.page >= firstKept && image.page <= lastKept);
                              }),
               held.end());
    std::stable_sort(held.begin(), held.end(), [&](const VnHeldPageImage& a, const VnHeldPageImage& b) {
        if (a.lastShown != b.lastShown)
            return a.lastShown < b.lastShown;
        return distance(a.page) > distance(b.page);
    });
    for (const VnHeldPageImage& image : held) {
        if (total <= budgetBytes)
            break;
        released.append(image.page);
        total -= image.bytes;
    }
    return released;
}
