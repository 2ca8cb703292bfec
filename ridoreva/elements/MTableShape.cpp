// The figure of a laid-out table.

#include "math/typeset/MTableHelper.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

namespace {

// The constructor takes the line's colour, thickness and style but not its alpha, so the colour is
// passed again through setColor to bring the alpha in.
MElementStyle elementStyleOf(const MTableLineStyle& line)
{
    MElementStyle style(line.m_color, line.m_thickness, line.m_style);
    style.setColor(int(line.m_color), line.m_alpha);
    return style;
}

MPoint pointOf(const CPoint& p)
{
    return MPoint(p.x, p.y);
}

// The background under the content, then the content as a label by its top-left corner.
MShape* cellFigure(const MTableLayout::Cell& cell)
{
    auto* figure = new MShape("");
    // A background of 0xFFFFFF gets no polygon. For other values the box hangs down from topLeft:
    // a corner at (100, 500) with width 300 and height 200 gives (400, 500), (400, 300) and (100,
    // 300).
    if (cell.background != 0xFFFFFF) {
        auto* background = new MSimplePolygon(1, "");
        const double x = cell.topLeft.x;
        const double y = cell.topLeft.y;
        const double w = double(cell.box.width());
        const double h = double(cell.box.height());
        background->addPoint(MPoint(x, y));
        background->addPoint(MPoint(x + w, y));
        background->addPoint(MPoint(x + w, y - h));
        background->addPoint(MPoint(x, y - h));
        background->m_style = MElementStyle(cell.background, 0, 0);
        figure->addElement(background);
    }
    figure->addElement(new MLabel(cell.content, pointOf(cell.contentTopLeft), 9, ""));
    if (!cell.description.IsEmpty()) {
        figure->setDescription(cell.description);
        figure->m_style.setColor(200, 255);
    }
    return figure;
}

} // namespace

MShape* buildTableShape(const MTableLayout& layout)
{
    // Without cells there is no figure, even if the layout holds line segments, so callers must
    // expect null.
    if (layout.cells.empty())
        return nullptr;
    auto* shape = new MShape("");
    for (const MTableLayout::Cell& cell : layout.cells)
        shape->addElement(cellFigure(cell));
    // The lines go in after the cells, so that the cell backgrounds come before them in the
    // element order.
    for (const auto* segments : {&layout.horizontal, &layout.vertical}) {
        for (const MTableLayout::Segment& segment : *segments) {
            auto* line = new MSimpleLineSegment(pointOf(segment.from), pointOf(segment.to), "");
            line->m_style = elementStyleOf(segment.style);
            shape->addElement(line);
        }
    }
    // The shift waits until cells and lines are all in, so they move together by dy.
    shape->translate(0, layout.dy);
    shape->m_alignmentMode = 3;
    shape->setDescription(layout.description);
    return shape;
}
