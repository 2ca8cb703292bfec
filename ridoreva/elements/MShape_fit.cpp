// The composite shape fitted to the space a layout gives it: random orientation, turning to the smallest
// box or the largest fit, uniform resizing, and the centre of its box.

#include "ridoreva/elements/MShape.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnRandom.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <QFont>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

// Turn searches try at most this many angles, so that a tiny step cannot stall generation.
constexpr int maxTurnTries = 3600;

// The box's width and height, false for a shape with nothing to measure or a box of no area.
bool measurableSize(const MShape& shape, double& width, double& height)
{
    // Both values are written even when the answer is false, so callers must test the result
    // before dividing by them.
    const CSize size = shape.getSize();
    width = size.cx;
    height = size.cy;
    return width > 0 && height > 0;
}

} // namespace

void MShape::randomlyChangeOrientation(int reflectChance, int rotateChance, int angleStep)
{
    if (meetsChance(reflectChance)) {
        // Both mirrors run through the origin, one along each axis, and are equally likely.
        if (meetsChance(50))
            reflectAcross(MSimpleLineSegment(0, 0, 0, 2000, CString()));
        else
            reflectAcross(MSimpleLineSegment(0, 0, 2000, 0, CString()));
    }
    if (meetsChance(rotateChance) && angleStep > 0) {
        // A step of 90 allows k from 1 to 4, so the last choice is a full turn. The division drops
        // the remainder: a step of 50 stops at 7, or 350 degrees.
        const int k = getRand(1, 360 / angleStep, 0);
        rotate(MPoint(0, 0), double(angleStep) * k);
    }
}

// Turns a deep copy step by step, remembers the angle with the smallest measure, and turns this
// shape once at the end. Only a strictly smaller value replaces the best, so a tie keeps the
// earlier angle and a shape that never improves is turned by 0.
template <class Measure>
void MShape::rotateToMinimize(double step, Measure measure)
{
    if (!(step > 0) || countSimpleElements() == 0)
        return;
    MShape copy(*this);
    long long best = measure(copy.getSize());
    double bestAngle = 0;
    double angle = 0;
    // A step of 90 takes four tries. A step of 0.05 is stopped by the limit after 3600 tries,
    // having covered 180 degrees.
    for (int tries = 0; angle < 360 && tries < maxTurnTries; ++tries) {
        for (MRidorevaElement* child : copy.m_children)
            child->rotate(MPoint(0, 0), step);
        angle += step;
        const long long current = measure(copy.getSize());
        if (current < best) {
            best = current;
            bestAngle = angle;
        }
    }
    rotate(MPoint(0, 0), bestAngle);
}

void MShape::rotateToMinimizeArea(double step)
{
    // Widened before the multiplication, so the area of a large box does not overflow int.
    rotateToMinimize(step, [](const CSize& size) { return (long long)size.cx * size.cy; });
}

void MShape::rotateToMinimizeWidth(double step)
{
    rotateToMinimize(step, [](const CSize& size) { return (long long)size.cx; });
}

void MShape::rotateToMinimizeHeight(double step)
{
    rotateToMinimize(step, [](const CSize& size) { return (long long)size.cy; });
}

// Answers whether the figure was scaled. With shrinkOnly, a turn that makes it fit by itself
// leaves the size alone and answers false.
bool MShape::rotateAndResizeToFit(double maxWidth, double maxHeight, int shrinkOnly)
{
    double width = 0;
    double height = 0;
    if (!measurableSize(*this, width, height))
        return false;
    // The tighter side decides. A box of 200 by 50 in a space of 50 by 100 gives min(2, 0.25) =
    // 0.25; turned by 90 degrees it gives min(0.5, 1) = 0.5, so the turn wins.
    const double fit = std::min(maxHeight / height, maxWidth / width);
    if (!(fit > 0) || (shrinkOnly && fit >= 1))
        return false;
    // The search turns a copy, so the figure itself is turned once, not 180 times with their rounding.
    MShape copy(*this);
    double bestFit = fit;
    int bestAngle = 0;
    // Half a turn gives a box of the same size, so angles from 180 on need no try.
    for (int k = 1; k <= 179; ++k) {
        // The copy keeps its earlier turns, so after this step it stands at k degrees in all.
        copy.rotate(MPoint(0, 0), 1);
        if (!measurableSize(copy, width, height))
            continue;
        const double turnedFit = std::min(maxHeight / height, maxWidth / width);
        if (turnedFit > bestFit) {
            bestAngle = k;
            bestFit = turnedFit;
        }
    }
    if (bestAngle != 0)
        rotate(MPoint(0, 0), bestAngle);
    if (!shrinkOnly || bestFit < 1)
        scale(bestFit);
    return bestFit < 1 || (!shrinkOnly && bestFit > 1);
}

void MShape::resizeToArea(double area)
{
    double width = 0;
    double height = 0;
    // Scaling by f multiplies the area by f squared, hence the root: from 40000 to 10000 the
    // factor is 0.5.
    if (measurableSize(*this, width, height))
        scale(std::sqrt(area / (width * height)));
}

void MShape::resizeToHeight(double height)
{
    double width = 0;
    double currentHeight = 0;
    // The one factor applies to both directions, so the width changes in proportion.
    if (measurableSize(*this, width, currentHeight))
        scale(height / currentHeight);
}

void MShape::resizeToWidth(double width)
{
    double currentWidth = 0;
    double height = 0;
    if (measurableSize(*this, currentWidth, height))
        scale(width / currentWidth);
}

// A limit of zero or less is not applied. Each step only shrinks, so limits already met stay met,
// and each measures again because the step before may have changed the box. For 400 by 100 with
// limits of area 10000, height 40 and width 80, the sizes are 200 by 50, 160 by 40 and 80 by 20.
void MShape::resizeToExtremes(double maxArea, double maxHeight, double maxWidth)
{
    double width = 0;
    double height = 0;
    if (maxArea > 0 && measurableSize(*this, width, height) && width * height > maxArea)
        scale(std::sqrt(maxArea / (width * height)));
    if (maxHeight > 0 && measurableSize(*this, width, height) && height > maxHeight)
        scale(maxHeight / height);
    if (maxWidth > 0 && measurableSize(*this, width, height) && width > maxWidth)
        scale(maxWidth / width);
}

MPoint MShape::getCenter() const
{
    // Without a box the rectangle is all zeros, so an empty shape answers the origin.
    const CRect box = getOutputRect(CPoint(0, 0));
    // Made double before adding, so the sum cannot overflow int and a half is kept: 0 and 5 give
    // 2.5.
    return MPoint((double(box.left) + box.right) * 0.5, (double(box.bottom) + box.top) * 0.5);
}

void MShape::adjustXAxisToBaseline(int pixelSize)
{
    VnPainter painter{VnPainter::MeasureTag()};
    prepareOutputPD(&painter, 0, 1.0);
    QFont font(*setBaseFont());
    // Works on a copy of the base font, so the size set here stays local. Qt wants a pixel size
    // above zero, hence the minimum of 1.
    font.setPixelSize(std::max(1, pixelSize));
    CPoint at(0, 0);
    const MTextSize text = appendToPD(&painter, font, QStringLiteral("Text"), at, 1);
    translateToQuadrant(4);
    // Raises the shape by the ascent of sample text after the quadrant move. The move must come
    // first, since it sets the position that the shift starts from.
    translate(0, double(text.ascent()));
    // In mode 3 PDOutputAligned puts y = 0 of the shape on the text baseline, so the shift above
    // is kept when it is drawn in a line.
    m_alignmentMode = 3;
}

void MShape::displayInDlg(int zoom)
{
    // The cast picks the figure base of the shape, which is what the math object is built from.
    MMathList list{MMathObject(static_cast<const MMathFigure&>(*this))};
    list.displayInDlg(zoom);
}
