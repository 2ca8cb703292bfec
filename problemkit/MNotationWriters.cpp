#include "problemkit/MNotationWriters.h"

#include "math/objects/MFancyText.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <QString>

namespace {

enum class Mark
{
    none,
    bar,
    arrow,
    twoArrows,
    arc
};

const char* const notationFamily = "Times New Roman";
constexpr int notationPointSize = 12;
// Distances above the letters, in twips at 12 points.
constexpr int markGap = 40;
constexpr int arrowHead = 50;
constexpr int markThickness = 12;

MMathList italicRun(const CString& text)
{
    return MMathList(MMathObject(MFancyText(text, MFancyText::italic, notationPointSize, notationFamily, 0)));
}

MMathList plainRun(const CString& text)
{
    return MMathList(MMathObject(MFancyText(text, 0, notationPointSize, notationFamily, 0)));
}

void addSegment(MShape& shape, double x1, double y1, double x2, double y2)
{
    auto* segment = new MSimpleLineSegment(x1, y1, x2, y2, "");
    segment->m_style = MElementStyle(0, markThickness, 0);
    shape.addElement(segment);
}

// The mark drawn over letters spanning x from left to right whose ascent is top.
void addMark(MShape& shape, Mark mark, double left, double right, double top)
{
    const double y = top + markGap;
    switch (mark) {
    case Mark::none:
        return;
    case Mark::arc: {
        // A shallow arc as a polyline.
        const int steps = 8;
        double previousX = left;
        double previousY = y;
        for (int i = 1; i <= steps; ++i) {
            const double t = double(i) / steps;
            const double x = left + (right - left) * t;
            const double yy = y + 4 * markGap * t * (1 - t);
            addSegment(shape, previousX, previousY, x, yy);
            previousX = x;
            previousY = yy;
        }
        return;
    }
    default:
        addSegment(shape, left, y, right, y);
        if (mark == Mark::arrow || mark == Mark::twoArrows) {
            addSegment(shape, right, y, right - arrowHead, y + arrowHead / 2);
            addSegment(shape, right, y, right - arrowHead, y - arrowHead / 2);
        }
        if (mark == Mark::twoArrows) {
            addSegment(shape, left, y, left + arrowHead, y + arrowHead / 2);
            addSegment(shape, left, y, left + arrowHead, y - arrowHead / 2);
        }
        return;
    }
}

// A figure on the baseline (its y = 0): the lead text, then the letters with the mark over them.
MShape* notationShape(const CString& lead, const CString& letters, Mark mark, const CString& editText,
                      const CString& description)
{
    auto* shape = new MShape("ManualEdit=" + editText);
    shape->m_alignmentMode = 3;
    shape->setDescription(description);
    double x = 0;
    if (!lead.IsEmpty()) {
        auto* label = new MLabel(
            lead.Left(1) == CString("m") || lead.Left(1) == CString("l") ? italicRun(lead) : plainRun(lead),
            MPoint(0, 0), 0, "");
        x = double(label->m_content.getSize(nullptr).width());
        shape->addElement(label);
    }
    auto* letterLabel = new MLabel(italicRun(letters), MPoint(x, 0), 0, "");
    const MTextSize box = letterLabel->m_content.getSize(nullptr);
    shape->addElement(letterLabel);
    addMark(*shape, mark, x, x + double(box.width()), double(box.ascent()));
    return shape;
}

MMathList listOf(MShape* shape)
{
    MMathList list;
    list.append(static_cast<MMathFigure*>(shape));
    return list;
}

} // namespace

MMathList writeUsingNotationForLine(CString letters)
{
    return listOf(notationShape("", letters, Mark::twoArrows, "[line " + letters + "]", "line " + letters));
}

MMathList writeUsingNotationForRay(CString letters)
{
    return listOf(notationShape("", letters, Mark::arrow, "[ray " + letters + "]", "ray " + letters));
}

MMathList writeUsingNotationForSegment(CString letters)
{
    return listOf(notationShape("", letters, Mark::bar, "[segment " + letters + "]", "segment " + letters));
}

MMathObject formatSegmentMeasure(CString letters)
{
    return MMathObject(static_cast<MMathFigure*>(notationShape(
        "m", letters, Mark::bar, "[measure of segment " + letters + "]", "measure of segment " + letters)));
}

MMathList formatArcName(CString letters, CString prefix)
{
    CString edit = "[arc " + letters + "]";
    if (prefix == CString("m"))
        edit = "[measure of arc " + letters + "]";
    else if (prefix == CString("l"))
        edit = "[length of arc " + letters + "]";
    CString description = edit.Mid(1, edit.GetLength() - 2);
    return listOf(notationShape(prefix, letters, Mark::arc, edit, description));
}

MMathList formatAngleName(CString letters, int measure)
{
    const CString sign = CString(QString(QChar(0x2220)));
    MMathList list;
    if (measure)
        list.copyList(italicRun("m"));
    const CString edit = measure ? "[measure of angle " + letters + "]" : "[angle " + letters + "]";
    list.copyList(listOf(notationShape(sign, letters, Mark::none, edit, edit.Mid(1, edit.GetLength() - 2))));
    return list;
}

MMathList formatCircleName(const CString& letter)
{
    return listOf(notationShape(CString(QString(QChar(0x2299))), letter, Mark::none,
                                "[circle " + letter + "]", "circle " + letter));
}

MMathList formatTriangleName(CString letters)
{
    return listOf(notationShape(CString(QString(QChar(0x25B3))), letters, Mark::none,
                                "[triangle " + letters + "]", "triangle " + letters));
}

MMathObject getCongruentSymbol()
{
    auto* shape = new MShape("ManualEdit=[congruent]");
    shape->m_alignmentMode = 3;
    shape->setDescription("is congruent to");
    shape->addElement(new MLabel(plainRun(CString(QString(QChar(0x2245)))), MPoint(0, 0), 0, ""));
    return MMathObject(static_cast<MMathFigure*>(shape));
}

void installNotationWriters()
{
    MMathList::NotationWriters writers;
    writers.line = &writeUsingNotationForLine;
    writers.ray = &writeUsingNotationForRay;
    writers.segment = &writeUsingNotationForSegment;
    writers.segmentMeasure = &formatSegmentMeasure;
    writers.arc = &formatArcName;
    writers.angle = &formatAngleName;
    writers.circle = &formatCircleName;
    writers.triangle = &formatTriangleName;
    writers.congruent = &getCongruentSymbol;
    MMathList::setNotationWriters(writers);
}
