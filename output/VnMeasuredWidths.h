#pragma once

#include <QtCore/QString>
#include <QtGui/QFont>

#include <cstdint>
#include <unordered_map>
#include <vector>

// Text widths one measuring painter has measured, by the font a caller asked for and the text. A measuring
// painter resolves a font against its own device font, which it keeps for its life, so the width of a
// font and text on it never changes until the fonts do: finding it here spares setting the font on the Qt
// painter and back, whose copies of shared font data are what measuring threads wait on each other for.
// Only the owning painter's thread uses it.
class VnMeasuredWidths
{
public:
    // Opening and measuring the long fixture fills about ten thousand over all painters together; each
    // thousand takes about a tenth of a megabyte. Emptied when full.
    static constexpr int maxEntries = 4096;

    bool find(QFont const& font, QString const& text, int& width);
    void insert(QFont const& font, QString const& text, int width);

    // The fonts of the application changed (one added, a family resolving otherwise): every painter's
    // widths are forgotten before their next use.
    static void forgetAll();

private:
    struct Entry
    {
        QFont font;
        QString text;
        int width;
    };

    static Entry* entryIn(std::vector<Entry>& entries, QFont const& font, QString const& text);
    void dropIfStale();

    // By hash, so that a look-up needs no key of its own: copying the font would count one more user of
    // data that other threads may share.
    std::unordered_map<size_t, std::vector<Entry>> m_widths;
    int m_count = 0;
    std::uint64_t m_generation = 0;
};
