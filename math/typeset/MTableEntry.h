#pragma once

#include "core/CObject.h"
#include "core/CRect.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MTableEntryBorder.h"
#include "output/MTextSize.h"

// One cell of a table: its math list, measured whenever it is set, with padding, alignments, borders and
// a background.
class MTableEntry : public CObject
{
public:
    enum VerticalAlign
    {
        baseline = 1,
        middle = 2,
        top = 3,
        bottom = 4
    };
    enum HorizontalAlign
    {
        left = 1,
        centre = 2,
        right = 3
    };
    // The background that means none.
    static constexpr unsigned noBackground = 0xFFFFFF;
    static constexpr int defaultPadding = 36;

    MTableEntry();
    MTableEntry(const MTableEntry& other);
    MTableEntry& operator=(const MTableEntry& other);

    // The content's size with the padding around it.
    MTextSize getSize() const;
    void resetStyles();
    void setData(const MMathList& content);
    const MMathList& getData() const { return m_content; }
    MMathList& data() { return m_content; }
    void updateSize();

    MMathList m_content;
    MTextSize m_contentSize;
    CRect m_padding;
    int m_verticalAlign = baseline;
    int m_horizontalAlign = left;
    MTableEntryBorder m_border;
    unsigned m_background = noBackground;
};
