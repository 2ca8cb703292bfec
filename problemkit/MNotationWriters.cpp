#include "problemkit/MNotationWriters.h"

#include "core/CSize.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MTypesetFonts.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <memory>

namespace {

// Sits the figure's y = 0 on the text baseline.
constexpr int onBaseline = 3;
constexpr int centredFlags = 68;
// Baseline on the anchor, left end (letters) or right end (prefixes) on it.
constexpr int lettersFlags = 17;
constexpr int prefixFlags = 18;
// Solid, square caps, round joins; solid, flat caps, miter joins.
constexpr int barLineStyle = 0x100;
constexpr int signLineStyle = 0x2200;
constexpr int signThickness = 8;

MMathList italicLetters(const CString& text)
{
    MMathList list{MMathObject(text)};
    list.makeTextItalic(1);
    return list;
}

// Made centred, then set to the notation's alignment, as every notation label is.
MLabel* newNotationLabel(const MMathList& content, MPoint anchor, int flags)
{
    auto* label = new MLabel(content, anchor, centredFlags, CString());
    label->setTextAlign(flags);
    return label;
}

MMathList listHolding(const MShape& figure)
{
    MMathList list;
    list.append(MMathObject(static_cast<const MMathFigure&>(figure)));
    return list;
}

// What the segment figure of the figures layer does for an outward arrowhead: the tip 1.75 line widths
// beyond the end, pointing away from the other end.
void addOutwardArrow(MShape& figure, const MSimpleLineSegment& bar, bool atSecondEnd)
{
    const MVector u = bar.asUnitVector();
    const double beyond = 1.75 * bar.m_style.getThickness();
    const MPoint tip = atSecondEnd ? bar.m_p2 + u * beyond : bar.m_p1 - u * beyond;
    const MVector direction = atSecondEnd ? u : -u;
    const CString name = figure.getName() + (atSecondEnd ? " Point 2 Arrow" : " Point 1 Arrow");
    // Interim barbs until the figures layer's arrowhead is in.
    const double size = 0.4;
    for (double turn : {156.0, -156.0}) {
        auto* barb = new MSimpleLineSegment(tip, tip + direction.rotate(turn).asUnitVector() * (55 * size), name);
        barb->m_style = bar.m_style;
        figure.addElement(barb);
    }
}

// The angle or triangle sign and the letters after it; the angle's measure puts "m" in front.
MMathList signedNotation(MRidorevaElement* sign, const CString& letters, const CString& editText, bool measure)
{
    MShape figure{CString()};
    sign->m_style.setStyle(signLineStyle);
    sign->m_style.setThickness(signThickness);
    sign->translate(0, 7);
    figure.addElement(sign);
    figure.addElement(newNotationLabel(italicLetters(letters), MPoint(155, 0), lettersFlags));
    if (measure)
        figure.addElement(newNotationLabel(italicLetters("m"), MPoint(-10, 0), prefixFlags));
    figure.setSpecialManualEditFormat(editText);
    figure.m_alignmentMode = onBaseline;
    return listHolding(figure);
}

} // namespace

MMathList addLineOrRaySymbol(const MMathList& letters, int arrowAtRight, int arrowAtLeft)
{
    std::unique_ptr<MLabel> label(newNotationLabel(letters, MPoint(0, 0), lettersFlags));
    const CSize box = label->getSize();
    const int w = box.cx;
    double x1 = arrowAtLeft ? 21 : 6;
    double x2 = w + 20;
    // A narrow name gets a bar of at least about 100 twips, centred over it.
    if (w < 100) {
        const int d = (100 - w) / 2;
        x1 -= d;
        x2 += d;
    }
    const double y = box.cy - 60;

    // The segment figure: named as an unnamed segment figure is, its segment first.
    MShape figure{CString("Group")};
    auto* bar = new MSimpleLineSegment(x1, y, x2, y, CString());
    bar->m_style.setStyle(barLineStyle);
    figure.addElement(bar);
    if (arrowAtRight)
        addOutwardArrow(figure, *bar, true);
    if (arrowAtLeft)
        addOutwardArrow(figure, *bar, false);
    figure.addElement(label.release());
    figure.m_alignmentMode = onBaseline;
    return listHolding(figure);
}

namespace {

MMathList barNotation(const CString& letters, int arrowAtRight, int arrowAtLeft, const char* keyword)
{
    MMathList list = addLineOrRaySymbol(italicLetters(letters), arrowAtRight, arrowAtLeft);
    if (auto* figure = dynamic_cast<MShape*>(list.getIfJustOneShape())) {
        figure->setName(CString());
        figure->setSpecialManualEditFormat("[" + CString(keyword) + " " + letters + "]");
    }
    return list;
}

} // namespace

MMathList writeUsingNotationForSegment(CString letters)
{
    return barNotation(letters, 0, 0, "segment");
}

MMathList writeUsingNotationForRay(CString letters)
{
    return barNotation(letters, 1, 0, "ray");
}

MMathList writeUsingNotationForLine(CString letters)
{
    return barNotation(letters, 1, 1, "line");
}

MMathList formatSegmentName(CString letters)
{
    return writeUsingNotationForSegment(letters);
}

MMathObject formatSegmentMeasure(CString letters)
{
    MShape figure{CString()};
    figure.addElement(new MLabel(italicLetters(letters), MPoint(0, 0), lettersFlags, CString()));
    figure.setSpecialManualEditFormat("[measure of segment " + letters + "]");
    figure.m_alignmentMode = onBaseline;
    return MMathObject(static_cast<const MMathFigure&>(figure));
}

MMathList formatArcName(CString letters, CString prefix)
{
    const MMathList lettersList = italicLetters(letters);
    MLabel* label = newNotationLabel(lettersList, MPoint(0, 0), lettersFlags);
    const MTextSize size = MMathList(lettersList).getTrueSize();
    const double w = double(size.width());
    const double a = double(size.ascent());

    // A cubic from P0 to P3 whose controls lie 60 % of the way from each end to the apex M.
    const MPoint p0(0, a + 32);
    const MPoint p3(w + 20, a + 32);
    const MPoint apex((p3.x - p0.x) * 0.5, a + 87);
    const MPoint c1((8 * p0.x + 12 * apex.x) / 20, (8 * p0.y + 12 * apex.y) / 20);
    const MPoint c2((8 * p3.x + 12 * apex.x) / 20, (8 * p3.y + 12 * apex.y) / 20);
    MShape figure{CString()};
    // Interim: the cubic traced in short segments until the figures layer's curve is in.
    const int pieces = 16;
    MPoint previous = p0;
    for (int i = 1; i <= pieces; ++i) {
        const double t = double(i) / pieces;
        const double s = 1 - t;
        const MPoint next(s * s * s * p0.x + 3 * s * s * t * c1.x + 3 * s * t * t * c2.x + t * t * t * p3.x,
                          s * s * s * p0.y + 3 * s * s * t * c1.y + 3 * s * t * t * c2.y + t * t * t * p3.y);
        figure.addElement(new MSimpleLineSegment(previous, next, CString()));
        previous = next;
    }
    if (!prefix.IsEmpty())
        figure.addElement(newNotationLabel(italicLetters(prefix), MPoint(-10, 0), prefixFlags));
    figure.addElement(label);
    figure.m_alignmentMode = onBaseline;
    figure.setName(CString());
    if (prefix.CompareNoCase("M") == 0)
        figure.setSpecialManualEditFormat("[measure of arc " + letters + "]");
    else if (prefix.CompareNoCase("L") == 0)
        figure.setSpecialManualEditFormat("[length of arc " + letters + "]");
    else
        figure.setSpecialManualEditFormat("[arc " + letters + "]");
    return listHolding(figure);
}

MMathList formatArcName(char letter)
{
    return formatArcName(CString(letter), CString());
}

MMathList formatAngleName(CString letters, int measure)
{
    // Interim: the open sign as two strokes until the figures layer's polyline is in.
    auto* sign = new MShape(CString());
    sign->addElement(new MSimpleLineSegment(140, 0, 0, 0, CString()));
    sign->addElement(new MSimpleLineSegment(0, 0, 120, 130, CString()));
    sign->m_style.setStyle(signLineStyle);
    sign->m_style.setThickness(signThickness);
    sign->passDownStyle();
    return signedNotation(sign, letters,
                          (measure ? "[measure of angle " : "[angle ") + letters + "]", measure != 0);
}

MMathList formatAngleName(char letter, int measure)
{
    return formatAngleName(CString(letter), measure);
}

MMathList formatTriangleName(CString letters)
{
    auto* sign = new MSimplePolygon(0, CString());
    sign->addPoint(MPoint(0, 0));
    sign->addPoint(MPoint(70, 150));
    sign->addPoint(MPoint(140, 0));
    return signedNotation(sign, letters, "[triangle " + letters + "]", false);
}

MMathList formatCircleName(const CString& letters)
{
    const MPoint centre(-79, 83);
    MShape figure{CString("Group")};
    figure.addElement(new MSimpleEllipse(centre, 150, 150, CString()));
    figure.m_style.setThickness(8);
    figure.passDownStyle();
    // Interim: a ring that closes into a dot of diameter 12 until the figures layer's dot is in.
    auto* dot = new MSimpleEllipse(centre, 6, 6, CString());
    dot->m_style.setThickness(6);
    figure.addElement(dot);
    figure.addElement(newNotationLabel(italicLetters(letters), MPoint(0, 0), lettersFlags));
    figure.m_alignmentMode = onBaseline;
    figure.setName(CString());
    figure.setSpecialManualEditFormat("[circle " + letters + "]");
    return listHolding(figure);
}

MMathList formatCircleName(char letter)
{
    return formatCircleName(CString(letter));
}

MMathObject getCongruentSymbol()
{
    const MFancyText sign("\xE2\x89\x85", 0, 12, CString(svgAwareSymbolFamily()), 0);
    auto* figure = new MShape(new MLabel(MMathList(MMathObject(sign)), MPoint(0, 0), lettersFlags, CString()),
                              CString());
    figure->m_alignmentMode = onBaseline;
    return MMathObject(static_cast<MMathFigure*>(figure));
}

MMathObject formatLineNameLetter(char letter, int pointSize, unsigned int colour)
{
    return MMathObject(MFancyText(CString(letter), MFancyText::italic, pointSize, "Times New Roman", colour));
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
