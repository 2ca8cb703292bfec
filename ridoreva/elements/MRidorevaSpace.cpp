/*
 * Builds a grid figure by computing line positions for each direction, split into thin and
 * whole-inch lists, and then adding one segment per position to a new shape. The two axes are
 * added separately and last, so they appear even when the lists are empty.
 */
#include "ridoreva/elements/MRidorevaSpace.h"

#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <vector>

namespace {

constexpr int kInch = 1440;

struct Lines
{
    std::vector<long long> thin;
    std::vector<long long> inches;
};

// The grid positions -half ... half, split into thin lines and lines at whole inches other than 0.
Lines gridPositions(long long half, int step)
{
    Lines lines;
    // The count includes both ends and the middle: half 1200 and step 400 make 7 positions.
    // Testing step first also keeps the division from dividing by zero.
    if (step < 1 || half < 0 || (2 * half) / step + 1 > maxGridLines)
        return lines;
    for (long long at = -half; at <= half; at += step) {
        // Position 0 goes in neither list because the axes cover it. A step that does not divide
        // 1440 meets whole inches only at common multiples: step 400 first does so at 7200.
        if (at % kInch != 0)
            lines.thin.push_back(at);
        else if (at != 0)
            lines.inches.push_back(at);
    }
    return lines;
}

void addLine(MShape& shape, double x1, double y1, double x2, double y2, unsigned colour, int thickness)
{
    // The shape takes over the segment and deletes it with its other children.
    auto* line = new MSimpleLineSegment(x1, y1, x2, y2, CString());
    line->m_style = MElementStyle(colour, thickness, 0);
    shape.addElement(line);
}

} // namespace

MShape* drawRidorevaSpace(int width, int height, int step)
{
    auto* shape = new MShape("Ridoreva Space");
    // Rounds the half width down to a multiple of step so that the grid passes through 0: width
    // 3000 and step 400 give 1200, though the horizontal lines still reach 1500. The 2LL keeps
    // twice the step from overflowing an int.
    const long long halfWidth = step > 0 ? static_cast<long long>(step) * (width / (2LL * step)) : 0;
    const long long halfHeight = step > 0 ? static_cast<long long>(step) * (height / (2LL * step)) : 0;
    const Lines vertical = gridPositions(halfWidth, step);
    const Lines horizontal = gridPositions(halfHeight, step);
    const double top = height / 2;
    const double right = width / 2;

    const unsigned thin = 0xC8DCDC;
    for (long long x : vertical.thin)
        addLine(*shape, double(x), -top, double(x), top, thin, 8);
    for (long long y : horizontal.thin)
        addLine(*shape, -right, double(y), right, double(y), thin, 8);
    const unsigned inch = 0x647878;
    for (long long x : vertical.inches)
        addLine(*shape, double(x), -top, double(x), top, inch, 10);
    for (long long y : horizontal.inches)
        addLine(*shape, -right, double(y), right, double(y), inch, 10);
    addLine(*shape, 0, -top, 0, top, 0, 12);
    addLine(*shape, -right, 0, right, 0, 0, 12);
    return shape;
}
