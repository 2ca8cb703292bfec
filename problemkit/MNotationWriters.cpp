/*
 * Draws geometric names, such as a ray's arrow over its letters or an angle's sign before them, as
 * small figures that sit in a line of text. A notation typically makes an italic label for the
 * letters, adds strokes in coordinates relative to the label's baseline, and sets the figure to
 * align on that baseline. It also stores a bracketed text such as "[ray AB]" that says what the
 * figure stands for. Elements are created with new and handed over through addElement.
 * installNotationWriters passes the functions to MMathList as a table of pointers.
 */
#include "problemkit/MNotationWriters.h"

#include "core/CSize.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MTypesetFonts.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <map>
#include <memory>
#include <utility>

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

// The angle or triangle sign and the letters after it; the angle's measure puts "m" in front.
MMathList signedNotation(MRidorevaElement* sign, const CString& letters, const CString& editText, bool measure)
{
    MShape figure{CString()};
    // Both callers draw the sign between x = 0 and 140, which the label positions below depend on.
    sign->m_style.setStyle(signLineStyle);
    sign->m_style.setThickness(signThickness);
    sign->translate(0, 7);
    figure.addElement(sign);
    // Starts 15 to the right of the sign's end at 140. The "m" is aligned by its right end, so it
    // stops 10 to the left of the sign whatever its width.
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
    // The bar's ends depend on the label's size, so the label exists before the figure does. The
    // unique_ptr owns it until release hands it to addElement.
    std::unique_ptr<MLabel> label(newNotationLabel(letters, MPoint(0, 0), lettersFlags));
    const CSize box = label->getSize();
    const int w = box.cx;
    double x1 = arrowAtLeft ? 21 : 6;
    double x2 = w + 20;
    // A narrow name gets a bar of at least about 100 twips, centred over it.
    if (w < 100) {
        // Both ends move out by the same d, so the centre stays put. For w = 60, d is 20: a bar
        // from 6 to 80 becomes one from -14 to 100, and with a left arrow 21 to 80 becomes 1 to
        // 100.
        const int d = (100 - w) / 2;
        x1 -= d;
        x2 += d;
    }
    // Taken from the label's height, so taller letters raise the bar with them.
    const double y = box.cy - 60;

    MLineSegment figure(x1, y, x2, y, CString());
    figure.getBasicShape()->m_style.setStyle(barLineStyle);
    if (arrowAtRight)
        figure.addOutwardArrowAtP2(0.4, 0);
    if (arrowAtLeft)
        figure.addOutwardArrowAtP1(0.4, 0);
    figure.addElement(label.release());
    figure.m_alignmentMode = onBaseline;
    return listHolding(figure);
}

namespace {

MMathList barNotation(const CString& letters, int arrowAtRight, int arrowAtLeft, const char* keyword)
{
    MMathList list = addLineOrRaySymbol(italicLetters(letters), arrowAtRight, arrowAtLeft);
    // The figure is altered inside the list already built. If the list does not hold a single
    // MShape, it is returned without the bracketed text.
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

// A segment's length is written as its letters without a bar, so only the bracketed text tells it
// from ordinary italic letters.
MMathObject formatSegmentMeasure(CString letters)
{
    MShape figure{CString()};
    figure.addElement(new MLabel(italicLetters(letters), MPoint(0, 0), lettersFlags, CString()));
    figure.setSpecialManualEditFormat("[measure of segment " + letters + "]");
    figure.m_alignmentMode = onBaseline;
    return MMathObject(static_cast<const MMathFigure&>(figure));
}

namespace {

// The inked size of italic letters. It is found by drawing them, which costs far more than the rest of a
// name, and a set names the same few letters over and over: each thread keeps what it measured, by letters
// and base font, up to a bound.
MTextSize italicLettersInkSize(const CString& letters, const MMathList& lettersList)
{
    constexpr std::size_t maxKept = 4096;
    // One store per thread, so no lock is needed. The key holds only the base font and the text,
    // so lettersList must be the italic form of those same letters.
    thread_local std::map<std::pair<QString, QString>, MTextSize> measured;
    const QString text = letters;
    std::pair<QString, QString> key(setBaseFont()->key(), text);
    const auto found = measured.find(key);
    if (found != measured.end())
        return found->second;
    // Measured on a copy, which leaves the caller's const list alone.
    const MTextSize size = MMathList(lettersList).getTrueSize();
    // At the bound the whole store is dropped, so names in frequent use are simply measured once
    // more.
    if (measured.size() >= maxKept)
        measured.clear();
    measured.emplace(std::move(key), size);
    return size;
}

} // namespace

MMathList formatArcName(CString letters, CString prefix)
{
    const MMathList lettersList = italicLetters(letters);
    MLabel* label = newNotationLabel(lettersList, MPoint(0, 0), lettersFlags);
    const MTextSize size = italicLettersInkSize(letters, lettersList);
    const double w = double(size.width());
    const double a = double(size.ascent());

    // A cubic from P0 to P3 whose controls lie 60 % of the way from each end to the apex M.
    const MPoint p0(0, a + 32);
    const MPoint p3(w + 20, a + 32);
    const MPoint apex((p3.x - p0.x) * 0.5, a + 87);
    // With w = 100 and a = 200 the ends are (0, 232) and (120, 232) and the apex is (60, 287). The
    // controls become (36, 265) and (84, 265), and the curve peaks 24.75 above its ends, well
    // short of the apex.
    const MPoint c1((8 * p0.x + 12 * apex.x) / 20, (8 * p0.y + 12 * apex.y) / 20);
    const MPoint c2((8 * p3.x + 12 * apex.x) / 20, (8 * p3.y + 12 * apex.y) / 20);
    MBezierFigure figure{CString()};
    figure.addSpline(p0, c1, c2, p3);
    if (!prefix.IsEmpty())
        figure.addElement(newNotationLabel(italicLetters(prefix), MPoint(-10, 0), prefixFlags));
    figure.addElement(label);
    figure.m_alignmentMode = onBaseline;
    figure.setName(CString());
    // Case is ignored, so "m" and "M" both count as a measure. An empty prefix ends at the plain
    // arc text, and so does any other prefix, although that one is still drawn.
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
    // The corner must be the middle point: the open line runs in along the flat arm to (0, 0) and
    // out along the slanted one.
    auto* sign = new MSimplePolyLine(CString());
    sign->addPoint(MPoint(140, 0));
    sign->addPoint(MPoint(0, 0));
    sign->addPoint(MPoint(120, 130));
    return signedNotation(sign, letters, (measure ? "[measure of angle " : "[angle ") + letters + "]",
                          measure != 0);
}

MMathList formatAngleName(char letter, int measure)
{
    return formatAngleName(CString(letter), measure);
}

MMathList formatTriangleName(CString letters)
{
    // As wide as the angle sign, 140, so the letter position in signedNotation suits both.
    auto* sign = new MSimplePolygon(0, CString());
    sign->addPoint(MPoint(0, 0));
    sign->addPoint(MPoint(70, 150));
    sign->addPoint(MPoint(140, 0));
    return signedNotation(sign, letters, "[triangle " + letters + "]", false);
}

MMathList formatCircleName(const CString& letters)
{
    // With radius 75 the circle spans x from -154 to -4, so it stands left of the origin and the
    // letters start at 0, just to its right.
    const MPoint centre(-79, 83);
    // The circle figure: named as an unnamed circle figure is, its circle first.
    MShape figure{CString("Group")};
    figure.addElement(new MSimpleCircle(centre, 75, CString()));
    figure.m_style.setThickness(8);
    // Called while the circle is the only element; the dot is added afterwards with its own
    // thickness of 12.
    figure.passDownStyle();
    auto* dot = new MPointElement(centre, CString());
    dot->m_style.setThickness(12);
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

// Plain styled text and not a figure, so it has no alignment mode and no bracketed text.
MMathObject formatLineNameLetter(char letter, int pointSize, unsigned int colour)
{
    return MMathObject(MFancyText(CString(letter), MFancyText::italic, pointSize, "Times New Roman", colour));
}

void installNotationWriters()
{
    // The arc, angle and circle functions are overloaded, and the type of the member assigned to
    // picks the overload, so a changed signature needs the same change in NotationWriters.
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
