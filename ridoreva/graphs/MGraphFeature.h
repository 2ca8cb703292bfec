#pragma once

#include "core/CObject.h"

class QBrush;
class QPen;

// What the painter-drawn graph draws and how: colour (0x00BBGGRR), pen width in twips and a style, 10 solid
// and anything else dashed. Lines and functions add a relation code (40 <, 50 >, 60 <=, 70 >=, 90 plain
// curve) that makes them the boundary of a shaded inequality.
class MGraphFeature : public CObject
{
    VN_DECLARE_PERSISTENT(MGraphFeature)

public:
    enum Relation
    {
        lessThan = 40,
        greaterThan = 50,
        atMost = 60,
        atLeast = 70,
        plain = 90
    };
    static constexpr int solidStyle = 10;
    static constexpr int dashedStyle = 20;

    // Blue, 18 twips, solid.
    MGraphFeature();
    MGraphFeature(unsigned int colour, int thickness, int style);
    MGraphFeature(const MGraphFeature& other);
    MGraphFeature& operator=(const MGraphFeature& other) = default;

    // Miter joins, flat caps, dashed for any style but 10.
    QPen getPen() const;
    // Solid, or backward diagonal hatching for any style but 10.
    QBrush getBrush() const;
    static bool isStrict(int relation) { return relation == lessThan || relation == greaterThan; }

    // Version 1, colour, thickness, style.
    void Serialize(CArchive& ar) override;

    unsigned int m_colour = 0xFF0000;
    int m_thickness = 18;
    int m_style = solidStyle;
};
