#pragma once

#include <QtCore/QList>

class MLabel;
class MShape;
class MPoint;
class MRidorevaElement;

// The label-collision test of MShape::labelsPoorlyPlaced with a clearance, and the same test for one label
// before it is placed (MShape_labels.cpp). Ink nearer than the clearance to a label's box counts as under it.

// A clearance that leaves a gap the eye sees between a measure and the line it stands beside.
constexpr int visibleInkClearance = 20;
// The white (1 pt) every label keeps between its ink and another label's ink or an arrowhead, in all the
// tests below and in MShape::labelsPoorlyPlaced: boxes that merely do not overlap let letters touch.
constexpr int labelInkGap = 20;
// The width of an "M" in the font of a label's text: labels standing on one line (their inks overlapping
// from top to bottom) keep at least the wider of their two word spaces between their inks, or a reader
// takes them for one expression.
int labelWordSpace(const MLabel& label);
// Whether two labels' inks come closer than labelInkGap, or than a word space on one line.
bool labelInksCrowd(const MLabel& first, const MLabel& second);

bool labelsPoorlyPlacedWithClearance(MShape& shape, int margin, int inked, int inkClearance);
// Whether the label, a child of the shape or not yet, overlaps another label of the shape or lies over its
// ink.
bool labelPoorlyPlacedOn(const MShape& shape, const MLabel& label, int margin, int inked, int inkClearance);

// How far a point's letter keeps off a plane's marks (the arrowheads and names of its axes) and off the
// sides of figures; nothing of either when 0.
struct LetterKeepOff
{
    int marks = 0;
    int sides = 0;
    bool any() const { return marks > 0 || sides > 0; }
};
// Whether a point's letter (its typeset box with the ink an italic letter leans out of it) comes nearer than
// keepOff to an arrowhead or name of a plane's axis or to a side of a figure; a side through the point it
// names need only stay out of its box. Tick numbers and gridlines do not count.
bool labelCrowdsMarksOrSides(const MShape& figure, const MLabel& label, const MPoint& point,
                             const LetterKeepOff& keepOff);
// Turns a label about the point it names, keeping its distance, in steps of 180 / labelTurnSteps degrees
// either side of where it stands, to the first place where it is not poorly placed on the figure (the label
// may be one of the figure's), nor, with a keep-off, crowds marks or sides; with a keep-off, where its own
// distance has no such place, rings further out by labelInkGap are tried (labelKeepOffRings in all). A label
// with no clear place stays where it was. True when it ends clear.
constexpr int labelTurnSteps = 12;
constexpr int labelKeepOffRings = 3;
bool turnLabelClear(const MShape& figure, MLabel& label, const MPoint& point,
                    const LetterKeepOff& keepOff = LetterKeepOff());

// A white filled polygon that keeps a plane's number clear of what lies under it: it stands for the paper,
// puts no ink on it and keeps the paper's colour whatever colour the figure around it takes.
bool isPaperGround(const MRidorevaElement& element);

// The plane's tick numbers (its backdrop labels) whose ink ink of over (a curve, a figure, a dot; not the
// axes) or the ink of a letter (of a point or a figure, on the plane or over it) comes within labelInkGap of;
// ink drawn before a white filled polygon over a number's box does not count, nor a number such a polygon
// drawn after it hides. over may be the plane itself. Ellipses count by their outline, dots by their whole
// disc.
QList<const MLabel*> tickNumbersUnderInk(const MShape& plane, const MShape& over);
// Whether a plane's number, standing where it stands now in place of from, keeps labelInkGap from the ink of
// over (as tickNumbersUnderInk counts it) and from every other label of the plane and of over.
bool tickNumberPlaceClear(const MShape& plane, const MShape& over, const MLabel& number, const MLabel& from);
