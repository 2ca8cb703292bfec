#pragma once

class QColor;

// How an element is drawn: its colour (0x00BBGGRR) with alpha, its line thickness in twips (a border exists
// when it is above 0) and its line-style bits.
class MElementStyle
{
public:
    MElementStyle() = default;
    // Opaque.
    MElementStyle(unsigned colour, int thickness, int style)
        : m_color(colour)
        , m_thickness(thickness)
        , m_style(style)
    {
    }

    void setColor(int colour, int alpha)
    {
        m_color = unsigned(colour);
        m_alpha = alpha;
    }
    void setColor(const QColor& colour);
    void setStyle(int style) { m_style = style; }
    void setThickness(int thickness) { m_thickness = thickness; }

    unsigned m_color = 0;
    int m_alpha = 255;
    int m_thickness = 10;
    int m_style = 0;
};
