#include "output/VnMeasuredWidths.h"

#include <atomic>

namespace {

std::atomic<std::uint64_t> g_fontGeneration{0};

size_t hashOf(QFont const& font, QString const& text)
{
    return qHashMulti(0, text, font);
}

} // namespace

void VnMeasuredWidths::forgetAll()
{
    g_fontGeneration.fetch_add(1, std::memory_order_acq_rel);
}

void VnMeasuredWidths::dropIfStale()
{
    const std::uint64_t generation = g_fontGeneration.load(std::memory_order_acquire);
    if (generation == m_generation)
        return;
    m_widths.clear();
    m_count = 0;
    m_generation = generation;
}

bool VnMeasuredWidths::find(QFont const& font, QString const& text, int& width)
{
    dropIfStale();
    auto const it = m_widths.find(hashOf(font, text));
    if (it == m_widths.end())
        return false;
    for (Entry const& entry : it->second) {
        if (entry.text == text && entry.font == font) {
            width = entry.width;
            return true;
        }
    }
    return false;
}

void VnMeasuredWidths::insert(QFont const& font, QString const& text, int width)
{
    dropIfStale();
    if (m_count >= maxEntries) {
        m_widths.clear();
        m_count = 0;
    }
    std::vector<Entry>& entries = m_widths[hashOf(font, text)];
    for (Entry& entry : entries) {
        if (entry.text == text && entry.font == font) {
            entry.width = width;
            return;
        }
    }
    entries.push_back(Entry{font, text, width});
    ++m_count;
}
