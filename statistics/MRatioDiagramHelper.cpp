/*
 * Builds a tape diagram from boxes, either one row with shading and brackets or two plain rows,
 * with titles beside them. asShape assembles and places the whole figure first and then strips
 * titles and brackets if the complete bit is not set, so both versions share one layout. Only the
 * complete figure gets a spoken description, put together from the same counts and flags as the
 * drawing.
 */
#include "statistics/MRatioDiagramHelper.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MRoundedRect.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <algorithm>

namespace {

void ratioSegment(MShape* tape, const char* name, double x1, double y1, double x2, double y2, unsigned colour)
{
    auto* line = new MSimpleLineSegment(x1, y1, x2, y2, name);
    line->m_style = MElementStyle(colour, 10, 0);
    tape->addElement(line);
}

void ratioTextLabel(MShape* tape, const CString& text, const char* name, double x, double y, unsigned colour)
{
    auto* label = new MLabel(static_cast<const char*>(text), MPoint(x, y), 36, name);
    label->passDownColor(colour);
    tape->addElement(label);
}

} // namespace

MShape* MRatioDiagramHelper::titleShape(const CString& text, const char* name, unsigned colour)
{
    auto* shape = new MShape(CString(name) + " Shape");
    shape->addElement(
        new MLabel(MMathObject(MFancyText(text, 0, 12, "Times New Roman", colour)), MPoint(0, 0), 17, name));
    return shape;
}

void MRatioDiagramHelper::placeTitle(MShape* title, double dy)
{
    // Shifting by the width plus 100 works because the title starts at the origin: one 240 wide
    // moves by -340 and ends at -100.
    const CRect box = title->getOutputRect(CPoint(0, 0));
    title->translate(-100 - (box.right - box.left), dy);
}

MRatioDiagramHelper::MRatioDiagramHelper()
    : unitLabel(MMathObject(MExpression(0), 0))
{
}

MRatioDiagramHelper::MRatioDiagramHelper(bool singleTape, const CString& firstName, const CString& secondName,
                                         int firstCount, int secondCount, const MMathList& unitLabel,
                                         bool percentBracket, bool hundredBracket, bool fitToWidth)
    : singleTape(singleTape)
    , percentBracket(percentBracket)
    , hundredPercentBracket(hundredBracket)
    , fitToWidth(fitToWidth)
    , firstName(firstName)
    , secondName(secondName)
    , firstCount(firstCount)
    , secondCount(secondCount)
    , unitLabel(unitLabel)
{
}

MShape* MRatioDiagramHelper::asShape(int mode, bool highlight) const
{
    const bool isComplete = mode & complete;
    const bool isLabelled = mode & labelled;
    const unsigned lineColour = highlight ? 0x0000FFu : 0u;
    const unsigned shadeColour = highlight ? 0xCBC0FFu : 0xC8C8C8u;
    // Counts are drawn as given but divide as at least 1.
    const int larger = std::max(firstCount, secondCount);
    // Integer division shares 3000 units among the boxes of the longer row: 10 boxes are 300 wide,
    // 6 are 500. Both rows use this width, so their boxes line up.
    const int w = fitToWidth ? 3000 / std::max(larger, 1) : 500;
    // Boxes start w + 10 apart, which leaves a gap of 10 between them.
    const int pitch = w + 10;
    const int half = w / 2;
    // The second count is the whole, so one box stands for 100 / wholeCount percent.
    const int wholeCount = std::max(secondCount, 1);
    // A runaway count would make a figure no page holds.
    const int drawnCap = 1000;

    MShape* titleA = titleShape(firstName, "Item A Title", lineColour);
    MShape* titleB = titleShape(secondName, "Item B Title", lineColour);
    auto* tapeA = new MShape("Item A Rect");
    auto* tapeB = new MShape("Item B Rect");

    auto addBoxes = [&](MShape* tape, int count, int shaded) {
        for (int i = 0; i < std::min(count, drawnCap); ++i) {
            const int x = i * pitch;
            auto* box = new MRoundedRect(x, x + w, 0, -500, 0, CString());
            box->passDownColor(lineColour, nullptr, 1);
            // Shading needs the labelled bit and stays 5 units inside the box on every side.
            if (isLabelled && i < shaded) {
                auto* shade = new MSimplePolygon(1, "Shading");
                shade->addPoint(MPoint(x + 5, -5));
                shade->addPoint(MPoint(x + w - 5, -5));
                shade->addPoint(MPoint(x + w - 5, -495));
                shade->addPoint(MPoint(x + 5, -495));
                shade->m_style = MElementStyle(shadeColour, 0, 0);
                box->addElement(shade);
            }
            if (isLabelled) {
                auto* label = new MLabel(unitLabel, MPoint(x + half, -400), 36, CString());
                label->passDownColor(lineColour);
                box->addElement(label);
            }
            tape->addElement(box);
        }
    };

    if (singleTape) {
        // The row is as long as the larger count, so a part above the whole still fits: 5 of 4
        // draws 5 boxes, with the 100% bracket over the first 4.
        addBoxes(tapeA, larger, firstCount);
        CString text;
        if (percentBracket) {
            // With w = 500 this line lies at -700, which is 200 past the box edge at -500, and the
            // 100% line lies 300 further on at -1000.
            ratioSegment(tapeA, "PercentLine", 0, -200 - w, pitch, -200 - w, lineColour);
            ratioSegment(tapeA, "PercentLeftMark", 0, -100 - w, 0, -300 - w, lineColour);
            ratioSegment(tapeA, "PercentRightMark", pitch, -100 - w, pitch, -300 - w, lineColour);
            // Whole percents only: 4 boxes give 25, 3 give 33.
            text.Format("%d%%", 100 / wholeCount);
            ratioTextLabel(tapeA, text, "PercentLabel", pitch / 2, -400 - w, lineColour);
        }
        if (hundredPercentBracket) {
            const int span = secondCount * pitch;
            ratioSegment(tapeA, "OneHundredLine", 0, -500 - w, span, -500 - w, lineColour);
            ratioSegment(tapeA, "OneHundredLeftMark", 0, -400 - w, 0, -600 - w, lineColour);
            ratioSegment(tapeA, "OneHundredRightMark", span, -400 - w, span, -600 - w, lineColour);
            ratioTextLabel(tapeA, "100%", "OneHundredLabel", span / 2, -700 - w, lineColour);
        }
    } else {
        addBoxes(tapeA, firstCount, 0);
        addBoxes(tapeB, secondCount, 0);
    }

    // The second row is moved by -700, which leaves 200 between the rows, and its title is offset
    // by the same 700, from -300 to -1000.
    placeTitle(titleA, -300);
    placeTitle(titleB, -1000);
    tapeB->translate(0, -700);

    auto* shape = new MShape("Ratio Diagram");
    shape->addElement(titleA);
    shape->addElement(titleB);
    shape->addElement(tapeA);
    shape->addElement(tapeB);
    // Placement comes before the stripping below, while titles and brackets are still part of the
    // figure, so the boxes get the same position in a reduced figure as in the complete one.
    shape->translateToQuadrant(4);

    // The bracket names are tried even when no bracket was drawn. A reduced figure returns from
    // here without a description.
    if (!isComplete) {
        shape->deleteElementSafe(titleA);
        shape->deleteElementSafe(titleB);
        for (const char* name : {"OneHundredLine", "OneHundredLeftMark", "OneHundredRightMark", "OneHundredLabel",
                                 "PercentLine", "PercentLeftMark", "PercentRightMark", "PercentLabel"})
            shape->deleteElementSafe(name, 0);
        shape->removeElementsByType<MSimpleBezierFigure>(nullptr);
        return shape;
    }

    const CString spoken = isLabelled ? unitLabel.vnAccessibleText(1) : CString();
    CString text;
    // A firstCount of 3 and secondCount of 4, labelled but with no spoken unit text, plus the
    // percent bracket, give "A tape diagram of 4 boxes, with the first 3 boxes shaded; a bracket
    // marks one box as 25%."
    if (singleTape) {
        text.Format("A tape diagram of %i boxes", larger);
        CString part;
        if (isLabelled) {
            part.Format(", with the first %i boxes shaded", firstCount);
            text += part;
        }
        if (!spoken.IsEmpty())
            text += ", each box labeled " + spoken;
        if (percentBracket) {
            part.Format("; a bracket marks one box as %i%%", 100 / wholeCount);
            text += part;
        }
        if (hundredPercentBracket) {
            part.Format("; a bracket marks %i boxes as 100%%", secondCount);
            text += part;
        }
    } else {
        text.Format("A tape diagram with two rows: %s with %i boxes and %s with %i boxes",
                    static_cast<const char*>(firstName), firstCount, static_cast<const char*>(secondName),
                    secondCount);
        if (!spoken.IsEmpty())
            text += ", each box labeled " + spoken;
    }
    shape->setDescription(text + ".");
    return shape;
}
