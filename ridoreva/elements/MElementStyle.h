#pragma once

#include "core/CObject.h"

#include <QBrush>
#include <QColor>
#include <QPen>

class CString;

// How an element is drawn: colour with alpha, thickness in twips (before the user's line-thickness factor)
// and style bits: dash pattern (bits 0-3: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 7 big dash),
// line cap (bits 8-11: 0 round, 1 square, 2 flat) and line join (bits 12-15: 0 round, 1 bevel, 2 miter).
// Integer colours are 0x00BBGGRR.
class MElementStyle : public CObject
{
    VN_DECLARE_PERSISTENT(MElementStyle)

public:
    // Opaque black, thickness 10, style bits 0x2000.
    MElementStyle();
    // style is a legacy code (-1, 0 to 4, 7) or style bits.
    MElementStyle(unsigned int colour, int thickness, int style);
    MElementStyle(const QColor& colour, int thickness, int style);
    MElementStyle(const MElementStyle& other) = default;
    MElementStyle& operator=(const MElementStyle& other) = default;

    void setColor(int colour, int alpha);
    void setColor(const QColor& colour);
    void setStyle(int style);
    void setThickness(int thickness) { m_thickness = thickness; }
    // Rounded half away from zero.
    void scaleThickness(double k);
    void reset();
    void init() { reset(); }

    const QColor& getColor() const { return m_color; }
    // Red | green << 8 | blue << 16, alpha left out.
    unsigned int getColorRef() const;
    int getThickness() const { return m_thickness; }
    int getStyle() const { return m_style; }

    bool operator==(const MElementStyle& other) const;
    bool operator!=(const MElementStyle& other) const { return !(*this == other); }

    // width 0 or less: the thickness; times the line-thickness factor, truncated. Unrecognised nibbles keep
    // what an earlier request set on the cached pen.
    QPen getPen(int width);
    QBrush getBrush();

    CString printColor() const;
    CString printLineStyle() const;
    // "10 x Black x Solid-Miter-Round".
    CString print() const;

    // Version 2: version, colour, thickness, style bits, alpha. Version 1 has no alpha (opaque).
    void Serialize(CArchive& ar) override;

    // The conventional role styles.
    static MElementStyle workElement() { return MElementStyle(0xFF3232u, 10, 1); }
    static MElementStyle arcElement() { return MElementStyle(0xFF3232u, 10, 0); }
    static MElementStyle answerElement() { return MElementStyle(0x0000C8u, 15, 0); }
    static MElementStyle auxiliaryElement() { return MElementStyle(0xFA2D2Du, 10, 0); }

private:
    QColor m_color;
    int m_thickness = 10;
    int m_style = 0x2000;
    QPen m_pen;
    QBrush m_brush;
};

// A 0x00BBGGRR integer as an opaque colour.
QColor colorFromRef(unsigned int colour);
