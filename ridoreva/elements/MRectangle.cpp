/*
 * Builds upright rectangles from a height and width or from four edges, decorates them with
 * labels, brackets and ticks, and makes the bounding boxes of other shapes. The decorating methods
 * go by side number, and the two constructors start the numbering at different sides. Missing
 * sides are skipped or measured as 0, so an empty rectangle can go through these methods.
 */
#include "ridoreva/elements/MRectangle.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MQuadrilateral.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRectangle, MPolygon, 1, CRuntimeClass::Ownership::ownsDeclared)

MRectangle::MRectangle(const CString& name)
    : MPolygon(name)
{
}

MRectangle::MRectangle(double height, double width, const CString& name)
    : MPolygon(name)
{
    for (const MPoint& p : {MPoint(0, 0), MPoint(0, height), MPoint(width, height), MPoint(width, 0)})
        addPoint(p);
}

MRectangle::MRectangle(double left, double right, double top, double bottom, const CString& name)
    : MPolygon(name)
{
    for (const MPoint& p :
         {MPoint(left, top), MPoint(right, top), MPoint(right, bottom), MPoint(left, bottom)})
        addPoint(p);
}

double MRectangle::getHeight() const
{
    return getSide(1) ? getSide(1)->getLength() : 0;
}

double MRectangle::getWidth() const
{
    return getSide(2) ? getSide(2)->getLength() : 0;
}

void MRectangle::labelSides(const MLabel& l1, const MLabel& l2, const MLabel& l3, const MLabel& l4)
{
    const MLabel* labels[] = {&l1, &l2, &l3, &l4};
    for (int i = 1; i <= 4; ++i) {
        if (MLineSegment* side = getSide(i))
            side->labelSide(*labels[i - 1], 1, 0.5, 0, '(', "", 0);
    }
}

void MRectangle::addRightAngleBracketsToAll(double size, unsigned int colour)
{
    for (int k = 1; k <= 4; ++k)
        addAngleBracketAtVertex(*this, k, size, colour);
}

void MRectangle::tickOppositeSides(int countA, int countB, unsigned int colour)
{
    for (int i = 1; i <= 4; ++i) {
        // Opposite sides share parity, so odd numbers take countA and even ones countB.
        if (MLineSegment* side = getSide(i))
            side->addTickMarks(i % 2 == 1 ? countA : countB, 0.5, 1, colour, MVector(0, 0));
    }
}

void MRectangle::markAsAppropriate(unsigned int colour)
{
    addRightAngleBracketsToAll(1, colour);
    tickOppositeSides(1, areEqual(getHeight(), getWidth(), 4) ? 1 : 2, colour);
}

bool MRectangle::looksLikeOtherQuadrilateral(double percent) const
{
    const double longer = std::max(getHeight(), getWidth());
    const double shorter = std::min(getHeight(), getWidth());
    // 100 by 96 at 5 percent passes, since 5 exceeds 4; an empty rectangle does not, as 0 is not
    // more than 0.
    return percent * longer / 100 > longer - shorter;
}

void MRectangle::Serialize(CArchive& ar)
{
    serializeLeadingVersion(ar);
    MPolygon::Serialize(ar);
}

MRectangle* MShape::addBoundingBox()
{
    // The extent is taken before the rectangle is added, so the box does not measure itself. The
    // returned rectangle is already an element of this shape.
    const CRect box = getOutputRect(CPoint(0, 0));
    auto* rectangle = new MRectangle(box.left, box.right, box.top, box.bottom, CString());
    addElement(rectangle);
    return rectangle;
}

MRectangle* MShape::getPaddedBoundingBox(int padX, int padY, const CString& name) const
{
    const CRect box = getOutputRect(CPoint(0, 0));
    // Each edge moves out by half the padding in whole units, so a padX of 5 adds 2 on either
    // side. Nothing is added to this shape; the new rectangle is left to the caller.
    return new MRectangle(box.left - padX / 2, box.right + padX / 2, box.top + padY / 2,
                          box.bottom - padY / 2, name);
}
