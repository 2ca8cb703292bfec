#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "output/MPrintable.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MPoint.h"

class CPoint;
class CRect;
class CSize;
class MSimpleLineSegment;
class MVector;
class VnPainter;

// Everything drawn in a figure: the primitives, labels and the composite MShape. Coordinates are doubles in
// twips with y up; boxes are integers measured from an integer origin, truncated toward zero. An element
// belongs to at most one shape, which deletes it.
class MRidorevaElement : public CObject, public MPrintable
{
public:
    // The name without leading or trailing blanks, tabs and newlines.
    explicit MRidorevaElement(const CString& name = CString());
    MRidorevaElement(const MRidorevaElement& other);
    MRidorevaElement& operator=(const MRidorevaElement& other);
    ~MRidorevaElement() override;

    // Version 1, name, style record; the description is not stored.
    void Serialize(CArchive& ar) override;

    // The description; with flag 0 an element in the answer colour (200, 0, 0) answers empty text.
    virtual CString vnDescribe(int flag) const;
    // About the origin.
    virtual void scale(double factor) = 0;
    // Counter-clockwise, degrees.
    virtual void rotate(MPoint centre, double degrees) = 0;
    virtual void translate(double dx, double dy) = 0;
    // Mirror in the whole line through the segment.
    virtual void reflectAcross(const MSimpleLineSegment& mirror) = 0;
    virtual void translate(const MVector& v);
    virtual void apply3DTransform(double depth, double angleX, double angleY) = 0;
    // Every point (x, y) becomes x·u + y·v.
    virtual void applyAffineTransformation(const MVector& u, const MVector& v) = 0;
    // Draws with the origin added (nothing when measureOnly is set); the box size either way.
    virtual CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) = 0;
    // The box at the origin; false, outputs untouched, when there is nothing to measure. inked asks labels
    // for their inked pixels.
    virtual bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                                  int inked) const = 0;
    // Left minX, top maxY, right maxX, bottom minY; zeros without a box.
    virtual CRect getOutputRect(CPoint origin) const;
    // (maxX - minX + 1, maxY - minY + 1) at (0, 0); (0, 0) without a box.
    virtual CSize getSize() const;
    // Moves the box to touch both axes inside quadrant 1 to 4; other values do nothing.
    virtual void translateToQuadrant(int quadrant);
    // Inline in text: the whole element hangs below the baseline; advances origin.x when drawing.
    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) override;
    // A duplicate-check number from the box: left·10300000 + right·7000 + top + bottom·115000 modulo 2^32.
    virtual unsigned int getSignature() const;
    // One diagnostic line; shapes add their children's.
    virtual CString dumpShapeNamesStr(int depth);

    const CString& getName() const { return m_name; }
    void setName(const CString& name);
    bool isNamed(const CString& name, int ignoreCase) const;
    const CString& getDescription() const { return m_description; }
    void setDescription(const CString& text) { m_description = text; }
    // Appends after two blanks; empty text is ignored.
    void appendVnDescription(const CString& text);
    // In the answer colour: red 200, green 0, blue 0, alpha and thickness not looked at.
    bool hasAnswerColor() const;

    void reflectAcrossXAxis();
    void reflectAcrossYAxis();
    void scaleXAxis(double k);
    void scaleYAxis(double k);
    // Vertical lines lean right by the angle.
    void skewLeftRight(double degrees);
    // Horizontal lines rise by the angle.
    void skewUpDown(double degrees);

    MElementStyle m_style;

protected:
    // Reads one object reference to an element that the caller will own (null for a null reference). An
    // object of another class, or one that another reader already owns, raises an archive exception.
    static MRidorevaElement* readOwnedElement(CArchive& ar);

    CString m_name;
    CString m_description;
};

// Move b only, reading both boxes at (0, 0); integer halves are truncated toward zero.
void alignCenters(MRidorevaElement& a, MRidorevaElement& b);
void alignLefts(MRidorevaElement& a, MRidorevaElement& b);
void alignRights(MRidorevaElement& a, MRidorevaElement& b);
void alignTops(MRidorevaElement& a, MRidorevaElement& b);
void alignBottoms(MRidorevaElement& a, MRidorevaElement& b);
void alignMiddles(MRidorevaElement& a, MRidorevaElement& b);
// b to the right of a, gap twips between the boxes.
void positionSideBySide(MRidorevaElement& a, MRidorevaElement& b, int gap);
// b below a.
void positionTopAndBottom(MRidorevaElement& a, MRidorevaElement& b, int gap);
