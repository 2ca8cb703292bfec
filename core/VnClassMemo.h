#pragma once

#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <utility>

// A value that depends only on an object's dynamic class (which copy rule, which primitive kind), worked
// out once per class and thread instead of by a chain of casts for every object of every walk. Tag names
// one memo, so that two questions about the same class never share a table.
//
//     const Kind kind = vnClassMemo<struct KindTag>(element, [&] { return kindByCasts(element); });
template <class Tag, class Object, class Compute>
auto vnClassMemo(const Object& object, Compute&& compute) -> decltype(compute())
{
    using Value = decltype(compute());
    // Keyed by the class's type_info object itself: hashing a type_index hashes the class's name, which
    // cost more than the casts the memo saves. A class with two such objects is only worked out twice.
    thread_local std::unordered_map<const std::type_info*, Value> known;
    // A walk meets few classes, again and again: the last ones answered are looked at before the table,
    // whose look-up divides.
    constexpr std::size_t recentCount = 4;
    thread_local std::pair<const std::type_info*, Value> recent[recentCount] = {};
    thread_local std::size_t nextRecent = 0;
    const std::type_info* type = &typeid(object);
    for (const auto& entry : recent) {
        if (entry.first == type)
            return entry.second;
    }
    const auto found = known.find(type);
    Value value = found != known.end() ? found->second : std::forward<Compute>(compute)();
    if (found == known.end())
        known.emplace(type, value);
    recent[nextRecent] = {type, value};
    nextRecent = (nextRecent + 1) % recentCount;
    return value;
}
