#pragma once

#include <QColor>
#include <QFont>
#include <QPen>

// The fonts and the pen of calculus notation, from the base font of the math being drawn.

// The word "lim": the base font.
QFont getLimitLimFont(QFont* font);
// The line under "lim" (variable, arrow, target): twelve twentieths of the base size.
QFont getLimitLimitFont(QFont* font);
// The arrow glyph: the upright symbol font at half the base size.
QFont getLimitArrowFont(QFont* font);
// The ring of the composition sign: a twenty-fourth of the base size wide, flat caps, miter joins.
QPen getCompositionFxPen(QFont* font, QColor colour);
