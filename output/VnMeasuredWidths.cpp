/*
 * Keeps text widths in buckets of entries whose font and text hash alike. A process-wide
 * generation counter outdates all caches at once: each one compares it with its own number at its
 * next look-up or insertion and empties itself there, so no other thread touches its map.
 */
#include "output/VnMeasuredWidths.h"

#include <QtCore/QHash>

#include <atomic>

namespace {

std::atomic<std::uint64_t> g_fontGeneration{0};

size_t hashOf(QFont const& font, QString const& text)
{
    return qHashMulti(0, text, font);
}

} // namespace

VnMeasuredWidths::Entry* VnMeasuredWidths::entryIn(std::vector<Entry>& entries, QFont const& font,
                                                   QString const& text)
{
    for (Entry& entry : entries) {
        // Different keys can share a hash, so a hit needs both text and font to be equal.
        if (entry.text == text && entry.font == font)
            return &entry;
    }
    return nullptr;
}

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
    Entry const* const entry = it == m_widths.end() ? nullptr : entryIn(it->second, font, text);
    if (entry)
        width = entry->width;
    return entry != nullptr;
}

void VnMeasuredWidths::insert(QFont const& font, QString const& text, int width)
{
    dropIfStale();
    // Must run before the bucket reference is taken, which clearing would leave dangling.
    if (m_count >= maxEntries) {
        m_widths.clear();
        m_count = 0;
    }
    std::vector<Entry>& entries = m_widths[hashOf(font, text)];
    if (Entry* const entry = entryIn(entries, font, text)) {
        entry->width = width;
        return;
    }
    entries.push_back(Entry{font, text, width});
    ++m_count;
}
