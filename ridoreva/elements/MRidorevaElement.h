#pragma once

#include "core/CRect.h"
#include "core/CString.h"
#include "ridoreva/elements/MElementStyle.h"

class CArchive;
class VnPainter;

// Something drawn in a figure, in twips with y up.
class MRidorevaElement
{
public:
    // The kinds a figure's record names its elements by.
    enum class Kind : unsigned
    {
        segment = 1,
        polygon = 2,
        label = 3,
        shape = 4,
        ellipse = 5
    };

    explicit MRidorevaElement(const CString& name)
        : m_name(name)
    {
    }
    virtual ~MRidorevaElement();
    MRidorevaElement& operator=(const MRidorevaElement&) = delete;

    virtual void translate(double dx, double dy) = 0;
    // A copy of the same dynamic type.
    virtual MRidorevaElement* clone() const = 0;
    virtual Kind kind() const = 0;
    virtual void draw(VnPainter* painter) = 0;
    // Left, top, right, bottom with y up.
    virtual CRect getOutputRect() const = 0;
    virtual bool equals(const MRidorevaElement& other) const = 0;
    // The element's own fields after name and style.
    virtual void serializeFields(CArchive& ar) = 0;
    virtual CString vnDescribe(int) const { return CString(); }
    // Recolours the element unless it has the excepted colour.
    virtual void passDownColor(unsigned colour, const unsigned* exceptColour, int keepAlpha);

    // Name, style, then the fields.
    void serializeElement(CArchive& ar);
    // A coordinate read from a record: damaged values (not finite, or beyond any page) become 0, so that
    // rounding them to integers stays defined.
    static double readCoordinate(CArchive& ar);
    // A new empty element of the kind for reading; null for an unknown kind.
    static MRidorevaElement* createOfKind(unsigned kind);

    CString m_name;
    MElementStyle m_style;

protected:
    MRidorevaElement(const MRidorevaElement&) = default;
    // The pen of the style: colour, alpha and thickness.
    void applyPen(VnPainter* painter) const;
};
