#pragma once

#include "app/MTopicCatalogue.h"

#include <cstring>

namespace vn::cataloguetest {

// Whether a row with the label names the class, in the index or in the suggested order.
inline bool catalogueHas(const char* label, const char* className)
{
    for (const MTopicTable& table : {indexTopicGroups(), suggestedTopicChapters()}) {
        for (std::size_t i = 0; i < table.count; ++i) {
            const MTopicGroupRow& group = table.groups[i];
            for (std::size_t k = 0; k < group.count; ++k) {
                const MTopicRow& row = group.rows[k];
                if (row.className && std::strcmp(row.label, label) == 0 &&
                    std::strcmp(row.className, className) == 0)
                    return true;
            }
        }
    }
    return false;
}

} // namespace vn::cataloguetest
