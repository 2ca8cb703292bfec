#pragma once

#include "output/MTextSize.h"

#include <QFont>
#include <QPen>

class CPoint;
class VnPainter;

// The distances by which expressions place numerators, denominators, exponents, subscripts, radical signs
// and brackets, all derived from the current font, and the symbols that the drawing makes itself instead
// of taking them from a font. Lengths are twips with y upward; integer divisions truncate toward zero.
// The painter is used for measuring only, except by the draw... and PD... functions.

// The line-height fraction of a font: 3/5 of its line height (getMFCtmHeight); 0 when the line height
// does not fit an int. The line-spacing unit of question text, quotients, derivatives and matrices.
int getLineHeight(QFont const* font);
// The line height divided by 25: the thickness of a fraction bar.
int getFractionThickness(QFont const& font);
// A new pen of the painter's current colour, getFractionThickness wide, miter joins, flat caps.
QPen getFractionBarPen(VnPainter* painter, QFont const* font);
// A new pen of the painter's current colour with the width and caps, miter joins: the pen of the symbols
// that the drawing strokes itself.
QPen getSymbolPen(VnPainter* painter, int width, Qt::PenCapStyle cap);
// The calling thread's base font at pixel size 320.
QFont getHeadingFont();

// How far below the baseline of a fraction the top of its denominator's box lies (negative: above).
int getDenominatorTop(VnPainter* painter, QFont const* font);
// How far above the baseline of a fraction the bottom of its numerator's box lies.
int getNumeratorBottom(VnPainter* painter, QFont const* font);
// How far below the top of a base an exponent's box ends.
int getExponentBottom(VnPainter* painter, QFont const* font);
// The descent of "x".
int getCommonDescent(VnPainter* painter, QFont const* font);
// The width of "m": the width of the radical sign's left part.
int getRadicalWidth(VnPainter* painter, QFont const* font);
// Half the height of "h".
int getSubscriptTop(VnPainter* painter, QFont const& font);
// Half the width of "x".
int getLogSpacing(VnPainter* painter, QFont const& font);
// An upright copy: the font of function names such as "log".
QFont getFunctionFont(QFont const* font);

// The anchor points of a radical of height h whose left part is w wide; p4 is its full height, p5 where
// a root index ends and sits.
void getRadicalMeasurements(int h, int w, CPoint& p1, CPoint& p2, CPoint& p3, CPoint& p4, CPoint& p5);

// Fills the radical sign, in the colour of the painter's pen, for a radicand box whose bottom-left corner
// (less the left part w) is origin. A sign whose corners would not be finite (a degenerate box) is not
// drawn.
void drawRadicalSign(VnPainter* painter, QFont const* font, CPoint origin, int w, MTextSize const& box);
// "(" (open set) or ")" stretched to the box; the point advances by its width unless measuring.
MTextSize PDPrintParen(VnPainter* painter, CPoint& point, QFont* font, MTextSize const& box, int open,
                       int measureOnly);
// A left (left set) or right angle bracket spanning the box, a space wide; the point advances by its
// width unless measuring.
MTextSize drawAngledBracket(MTextSize const& box, bool left, VnPainter* painter, CPoint& point, QFont* font,
                            int measureOnly);
