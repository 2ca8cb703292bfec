#pragma once

#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "document/MGenerator.h"
#include "document/MReadOnlyGenerator.h"
#include "topics/common/MTopicOptionFields.h"

#include <QtCore/QCoreApplication>

#include <memory>
#include <utility>
#include <vector>

// Every topic class of the registry (a question set with a table of option fields), in registry order.
inline std::vector<CString> topicClassesWithOptionFields()
{
    std::vector<CString> out;
    for (const CString& name : g_pObjectMap->getClassNames()) {
        const CRuntimeClass* record = globalObjectMapLookup(name);
        std::unique_ptr<CObject> made(record ? record->Create() : nullptr);
        auto* set = dynamic_cast<MGenerator*>(made.get());
        if (set && !dynamic_cast<MReadOnlyGenerator*>(set) && dynamic_cast<MTopicOptionFields*>(set))
            out.push_back(name);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return out;
}

// The option records a catalogue walk tries, as (field, value): the defaults (-1), then each field after the
// question type with at most maxValues values (kinds, complexities, flags) at each of its other values.
inline std::vector<std::pair<int, int>> topicOptionRecords(const MTopicOptionFields& fields, int maxValues)
{
    std::vector<std::pair<int, int>> out{{-1, 0}};
    for (int i = 1; i < fields.optionFieldCount(); ++i) {
        const MTopicOptionFields::Range range = fields.optionFieldRange(i);
        if (static_cast<long long>(range.high) - range.low + 1 > maxValues)
            continue;
        for (int value = range.low; value <= range.high; ++value) {
            if (value != fields.optionField(i))
                out.emplace_back(i, value);
        }
    }
    return out;
}
