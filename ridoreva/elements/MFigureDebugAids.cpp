/*
 * Assembles math lists that show expression trees around a simplification, and offers helpers to
 * recolour and compare figures. treeBeforeAndAfterList does the building: a tree, a captioned
 * arrow, the simplified tree and optionally the desired one, side by side. The display functions
 * only show that list, so it can also be used without opening a window.
 */
#include "ridoreva/elements/MFigureDebugAids.h"

#include "core/VnDeveloperAids.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTreeDiagram.h"

#include <QImage>

namespace {

constexpr int arrowInset = 144;
constexpr int arrowHead = 60;

MFancyText captionText(const CString& text)
{
    return MFancyText(text, 0, 6, "Courier New", 0);
}

// A right-pointing arrow under a caption of the given width, sitting with its own y = 0 on the baseline.
MShape* captionArrow(long width)
{
    auto* arrow = new MShape("");
    const double from = arrowInset;
    // The arrow is inset at both ends: a width of 1000 gives a shaft from 144 to 856. For widths
    // under 288 the right end is held at the left one, so the arrow never points backwards.
    const double to = std::max<double>(from, double(width) - arrowInset);
    arrow->addElement(new MSimpleLineSegment(from, -arrowInset, to, -arrowInset, ""));
    arrow->addElement(
        new MSimpleLineSegment(to - arrowHead, -arrowInset + arrowHead / 2, to, -arrowInset, ""));
    arrow->addElement(
        new MSimpleLineSegment(to - arrowHead, -arrowInset - arrowHead / 2, to, -arrowInset, ""));
    arrow->setAlignmentMode(3);
    return arrow;
}

MMathObject modeColumn(int mode)
{
    CString name = "  ";
    name += getSimplificationModeName(mode);
    name += "  ";
    MMathList caption{MMathObject(captionText(name))};
    // The caption has to be measured before the arrow is built, because its width, padding spaces
    // included, sets the arrow's length.
    const long width = caption.getSize(nullptr).width();

    MVerticalList column;
    column.append(MMathObject(captionText(" ")));
    column.append(caption);
    column.append(MMathList(MMathObject(static_cast<MMathFigure*>(captionArrow(width)))));
    return MMathObject(column);
}

void appendTree(MMathList& list, const MExpression& e)
{
    list.append(static_cast<MMathFigure*>(buildTreeDiagramWithOutputForm(e)));
}

} // namespace

int passColorIntoMathList(MMathList& list, unsigned rgb)
{
    // Swaps red and blue from Qt's order to the figures' 0x00BBGGRR: 0x112233 becomes 0x332211.
    const unsigned colour = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    for (int i = 0; i < list.count(); ++i) {
        const MMathObject* object = list[i];
        if (!object || object->getType() != MMathObject::shapeType)
            continue;
        // An object of the shape type may hold a figure that is not an MShape, or none; the cast
        // then gives null and the object is skipped.
        if (auto* shape = dynamic_cast<MShape*>(object->getFigure()))
            shape->passDownColor(colour, nullptr, 1);
    }
    list.resetSizeData();
    return list.count();
}

double averagePixelDiff(const MShape* a, const MShape* b)
{
    if (!a || !b)
        return 1000000;
    MMathList first{MMathObject(static_cast<const MMathFigure&>(*a))};
    MMathList second{MMathObject(static_cast<const MMathFigure&>(*b))};
    // Both images use the same resolution and flag, so a difference comes from the figures and not
    // from the rendering.
    return averagePixelDiff(first.getAsImage(72, 0), second.getAsImage(72, 0));
}

MMathList treeBeforeAndAfterList(const MExpression& e, int mode, const MExpression* desired)
{
    MMathList list;
    appendTree(list, e);
    list.append(modeColumn(mode));
    // Simplification works in place, so it runs on a copy and the caller's expression stays as it
    // was.
    MExpression simplified(e);
    simplified.realSimplifyExpression(mode, nullptr);
    appendTree(list, simplified);
    if (desired) {
        list.append(MMathObject(captionText(" Desired Answer: ")));
        appendTree(list, *desired);
    }
    return list;
}

void displayTreeBeforeAndAfter(const MExpression& e, int mode, int flag, const MExpression* desired)
{
    // The viewer borrows the list, so it must close before the list goes.
    MMathList list = treeBeforeAndAfterList(e, mode, desired);
    list.showInNewWindow(flag, true, "");
}

void displayTreeBeforeAndAfter(const MExpression& e, const MExpression* desired, int mode, int flag)
{
    displayTreeBeforeAndAfter(e, mode, flag, desired);
}
