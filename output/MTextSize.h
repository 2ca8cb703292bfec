#pragma once

class CSize;
class CString;

// The extent of typeset material at its baseline, in twips: a width and a height split into ascent
// (above the baseline) and descent (below it). Boxes join side by side on their common baseline.
class MTextSize
{
public:
    // No real material measures more than this (over 11,000 inches); a damaged document's sizes are cut
    // to it, so that layout arithmetic on them stays inside int.
    static constexpr long maxExtent = 1L << 24;

    MTextSize() = default;
    MTextSize(long width, long height, long descent)
        : m_width(bounded(width))
        , m_height(bounded(height))
        , m_descent(bounded(descent))
    {
    }

    bool operator==(MTextSize const& o) const
    {
        return m_width == o.m_width && m_height == o.m_height && m_descent == o.m_descent;
    }
    bool operator!=(MTextSize const& o) const { return !(*this == o); }

    long width() const { return m_width; }
    long height() const { return m_height; }
    long descent() const { return m_descent; }
    long ascent() const { return m_height - m_descent; }

    void setWidth(long width) { m_width = bounded(width); }
    void setHeight(long height) { m_height = bounded(height); }
    // Keeps the height, so the ascent changes.
    void setDescent(long descent) { m_descent = bounded(descent); }
    // Keeps the descent, so the height changes.
    void setAscent(long ascent) { m_height = bounded(bounded(ascent) + m_descent); }
    void changeSize(long dw, long dh, long dd);

    // Places b to the right on the same baseline: widths add, ascents and descents take the larger.
    MTextSize& operator+=(MTextSize const& b);
    void appendBlock(MTextSize const& b) { *this += b; }
    MTextSize operator+(MTextSize const& b) const;

    // Width and height, each cut to int.
    operator CSize() const;
    // "H:height (ascent/descent)  W:width".
    CString print() const;

    // Each component differs by at most tolerance percent of the larger of the two.
    static bool similar(MTextSize const& a, MTextSize const& b, int tolerance);

private:
    static long bounded(long value) { return value < -maxExtent ? -maxExtent : value > maxExtent ? maxExtent : value; }

    long m_width = 0;
    long m_height = 0;
    long m_descent = 0;
};
