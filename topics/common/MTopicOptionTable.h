#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

class CArchive;

// One option of a topic's block: the field, its closed range, and the record version that added it.
// A value outside the range is clamped into it, unless `outside` names the one value that out-of-range
// values stand for (as when a size index outside its table means a fixed default). An older record
// without the field leaves the default, unless `absent` names the value such records meant.
template <class Options>
struct MOptionField
{
    static constexpr int clampOutside = -0x7fffffff;
    static constexpr int keepDefault = -0x7fffffff;

    int Options::*field;
    int low;
    int high;
    int outside = clampOutside;
    unsigned int sinceVersion = 1;
    int absent = keepDefault;
};

// The fields of a block in archive and dialog order: a view of a static array.
template <class Options>
class MOptionTable
{
public:
    template <std::size_t N>
    MOptionTable(const MOptionField<Options> (&fields)[N])
        : m_fields(fields)
        , m_count(N)
    {
    }

    const MOptionField<Options>* begin() const { return m_fields; }
    const MOptionField<Options>* end() const { return m_fields + m_count; }
    std::size_t size() const { return m_count; }

private:
    const MOptionField<Options>* m_fields;
    std::size_t m_count;
};

namespace vn::topic {

template <class Options, class = void>
struct HasAdjust : std::false_type
{
};
template <class Options>
struct HasAdjust<Options, std::void_t<decltype(Options::adjust(std::declval<Options&>()))>> : std::true_type
{
};

// Reads the stored version and the values the version has (a newer version raises the future-version
// exception before any value is read); stores the current version and every value. Loading sets nothing
// unless the whole block read (a cut record leaves the options as they were). Returns the version the
// values were read as (storing: the one written), 0 after a cut record.
struct OptionSlot
{
    int* value;
    unsigned int sinceVersion;
    bool hasAbsentValue;
    int absent;
};
unsigned int serializeOptionValues(CArchive& ar, unsigned int version, const OptionSlot* slots, std::size_t count);

} // namespace vn::topic

// Every field brought into its range, then the block's own rules across fields (an optional
// `static void adjust(Options&)`).
template <class Options>
Options clampOptions(Options options)
{
    for (const MOptionField<Options>& f : Options::table()) {
        int& value = options.*(f.field);
        if (value < f.low || value > f.high)
            value = f.outside != MOptionField<Options>::clampOutside ? f.outside
                                                                     : std::clamp(value, f.low, f.high);
    }
    if constexpr (vn::topic::HasAdjust<Options>::value)
        Options::adjust(options);
    return options;
}

// The block after the base record: version, then each value as a 32-bit integer in table order. Returns
// the version the record was read as (see serializeOptionValues).
template <class Options>
unsigned int serializeOptions(CArchive& ar, unsigned int version, Options& options)
{
    constexpr std::size_t maxFields = 64;
    vn::topic::OptionSlot slots[maxFields];
    std::size_t count = 0;
    for (const MOptionField<Options>& f : Options::table()) {
        if (count == maxFields)
            break;
        slots[count++] = {&(options.*(f.field)), f.sinceVersion,
                          f.absent != MOptionField<Options>::keepDefault, f.absent};
    }
    return vn::topic::serializeOptionValues(ar, version, slots, count);
}
