/*
 * Collects the values and pairs of a relation and lays them out as two columns joined by arrows.
 * The addArrow overloads all end in the pointer version, which files both values in the sets and
 * records where they landed as a pair of indices. asShape has mappingColumn build each box at its
 * own origin, moves the left one into place, draws the recorded pairs and adds a spoken
 * description. Arrows refer to positions in domain and range, so reordering or removing members
 * after arrows were added would make them point at other values.
 */
#include "statistics/MMappingDiagramHelper.h"

#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/MTextSize.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRoundedRect.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

struct MappingColumn
{
    MShape* box = nullptr;
    // Where arrows leave (domain) or arrive (range), one per value.
    std::vector<MPoint> ends;
    // The size of a box without values: margins of 240 at either side and 144 above and below.
    long width = 480;
    long height = 288;
};

// One box of values: rectangle, optional title above, values centred 160 apart.
MappingColumn mappingColumn(const MMathSet& values, const CString& title, const char* prefix, bool rightEnds)
{
    MappingColumn column;
    std::vector<MTextSize> sizes;
    long widest = 0;
    long heights = 0;
    for (int i = 0; i < values.count(); ++i) {
        sizes.push_back(values.getObject(i)->getSize(nullptr));
        widest = std::max(widest, sizes.back().width());
        heights += sizes.back().height();
    }
    column.width = 480 + widest;
    column.height = 288 + heights + 160 * std::max(0, values.count() - 1);
    // The title and values belong to the box's figure, so that they move with it.
    column.box = new MRoundedRect(0, double(column.width), 0, -double(column.height), 180, CString(prefix) + " Rect");
    if (!title.IsEmpty()) {
        const MFancyText run(title, 0, 12, "Times New Roman", 0);
        column.box->addElement(new MLabel(MMathObject(run), MPoint(column.width / 2, 96), 20,
                                          CString(prefix) + " Title"));
    }
    long bottom = -144;
    for (int i = 0; i < values.count(); ++i) {
        const MTextSize& size = sizes[size_t(i)];
        // The box's top edge is at 0 and y falls from there. Two values 200 high have their
        // bottoms at -344 and -704, which leaves 144 above the lower edge at -(288 + 400 + 160) =
        // -848.
        bottom = (i == 0 ? -144 : bottom - 160) - size.height();
        const double x = (widest - size.width()) / 2 + 240;
        CString name;
        name.Format("%s Element %i", prefix, i + 1);
        column.box->addElement(new MLabel(*values.getObject(i), MPoint(x, bottom), 33, name));
        // The end lies at the value's own edge, not the box's, at half the value's height.
        column.ends.emplace_back(rightEnds ? x + size.width() : x, bottom + size.height() / 2.0);
    }
    return column;
}

CString mappingSpoken(const MMathSet& values)
{
    QStringList texts;
    for (int i = 0; i < values.count(); ++i)
        texts << QString(MMathList(*values.getObject(i)).vnAccessibleText(1));
    return CString(texts.join(", "));
}

} // namespace

bool MMappingDiagramHelper::addToDomain(const MExpression& value)
{
    return domain.addObject(MMathObject(value, 0));
}

bool MMappingDiagramHelper::addToRange(const MExpression& value)
{
    return range.addObject(MMathObject(value, 0));
}

bool MMappingDiagramHelper::addToDomain(MMathObject* value)
{
    return value && domain.addObject(value);
}

bool MMappingDiagramHelper::addToRange(MMathObject* value)
{
    return value && range.addObject(value);
}

void MMappingDiagramHelper::addArrow(MMathObject* from, MMathObject* to, bool discardUnused)
{
    if (!from || !to)
        return;
    const bool fromAdded = addToDomain(from);
    const bool toAdded = addToRange(to);
    // For a duplicate this finds the index of the equal member already there. It has to come
    // before the deletes below, since it still reads from and to.
    const QPair<int, int> pair(domain.indexOf(from), range.indexOf(to));
    if (discardUnused) {
        if (!fromAdded)
            delete from;
        if (!toAdded)
            delete to;
    }
    if (pair.first >= 0 && pair.second >= 0 && !arrows.contains(pair))
        arrows.append(pair);
}

void MMappingDiagramHelper::addArrow(const MExpression& from, const MExpression& to)
{
    addArrow(new MMathObject(from, 0), new MMathObject(to, 0), true);
}

void MMappingDiagramHelper::addArrow(const MMathObject& from, const MMathObject& to)
{
    addArrow(new MMathObject(from), new MMathObject(to), true);
}

void MMappingDiagramHelper::addArrow(const MOrderedPair& pair)
{
    addArrow(pair.m_x, pair.m_y);
}

void MMappingDiagramHelper::addArrows(const MOrderedPair* pairs, int count)
{
    for (int i = 0; pairs && i < count; ++i)
        addArrow(pairs[i]);
}

MShape* MMappingDiagramHelper::asShape() const
{
    MappingColumn left = mappingColumn(domain, domainTitle, "Domain", true);
    MappingColumn right = mappingColumn(range, rangeTitle, "Range", false);
    // The right box keeps its left edge at 0, so the left box's right edge lands at -720 and the
    // arrows get that gap to cross.
    const double dx = -720.0 - left.width;
    // Brings both centres to one height: heights of 848 and 488 give 180, so the left box runs
    // from 180 to -668 and both centres lie at -244.
    const double dy = (left.height - right.height) / 2;
    left.box->translate(dx, dy);
    // The ends are plain points outside the box's figure and do not follow its translation.
    for (MPoint& p : left.ends) {
        p.x += dx;
        p.y += dy;
    }
    auto* container = new MShape("Arrow Container");
    for (const QPair<int, int>& pair : arrows) {
        if (pair.first >= int(left.ends.size()) || pair.second >= int(right.ends.size()))
            continue;
        CString name;
        // Indices count from 0 but element names from 1: "Arrow 0-2" joins "Domain Element 1" to
        // "Range Element 3".
        name.Format("Arrow %i-%i", pair.first, pair.second);
        auto* arrow = new MLineSegment(left.ends[size_t(pair.first)], right.ends[size_t(pair.second)], name);
        // Negative extensions shorten the line, leaving 80 free beside each value. The arrowhead
        // comes after them so that it sits at the shortened end.
        arrow->extendEnd1(-80);
        arrow->extendEnd2(-80);
        arrow->addOutwardArrowAtP2(1, 0);
        container->addElement(arrow);
    }
    auto* shape = new MShape("Mapping Diagram");
    shape->addElement(left.box);
    shape->addElement(right.box);
    shape->addElement(container);
    shape->translateToQuadrant(4);

    QStringList arrowTexts;
    for (const QPair<int, int>& pair : arrows) {
        arrowTexts << QString(MMathList(*domain.getObject(pair.first)).vnAccessibleText(1)) + " to "
                          + QString(MMathList(*range.getObject(pair.second)).vnAccessibleText(1));
    }
    CString text;
    text.Format("A mapping diagram with a left column titled %s: ",
                static_cast<const char*>(domainTitle.IsEmpty() ? CString("Domain") : domainTitle));
    text += mappingSpoken(domain);
    CString rightPart;
    rightPart.Format("; a right column titled %s: ",
                     static_cast<const char*>(rangeTitle.IsEmpty() ? CString("Range") : rangeTitle));
    text += rightPart + mappingSpoken(range) + "; and arrows: " + CString(arrowTexts.join(", ")) + ".";
    shape->setDescription(text);
    return shape;
}

MMathList MMappingDiagramHelper::asList() const
{
    MMathList list;
    list.append(static_cast<MMathFigure*>(asShape()));
    return list;
}
