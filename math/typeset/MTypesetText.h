#pragma once

#include "output/MTextSize.h"

#include <QSet>
#include <QString>

class CPoint;
class QFont;
class VnPainter;

// Text output of typesetting. Lengths are twips with y upward; a font's pixel size is its size in twips.

// Draws the text on the baseline at point (unless measuring), advances point.x by its width when
// drawing, and returns its box. Ascent and descent come from the font size, not from the glyphs, so
// that texts of one size line up. The painter's current font is left as it was.
MTextSize appendToPD(VnPainter* painter, QFont const& font, QString const& text, CPoint& point,
                     int measureOnly);

// The descent appendToPD gives every text of the font, with or without descenders.
long typesetFontDescent(QFont const& font);

// Draws one glyph (bracket, brace, integral sign) scaled to the height of target, whose baseline starts
// at point. With adjust set the glyph is a delimiter: its ink, as the face that draws it has it, spans
// the target from bottom to top and stands centred in the returned width; angle is then ignored.
// Without it (integral signs) the glyph's line box is scaled into the target, slanted by angle (degrees).
// widen (percent) lets the glyph grow in width as it grows in height. Returns the glyph's width with the
// target's height and descent.
MTextSize appendToPDStretched(VnPainter* painter, QFont* font, QString text, CPoint& point,
                              MTextSize const& target, int adjust, int measureOnly, int widen, double angle);

// The width of one space.
int getSpaceWidth(VnPainter* painter, QFont const& font);

// Outlines the ascent and descent parts of a box at point: a debugging aid of the printable viewer.
void drawBoundingBox(VnPainter& painter, CPoint const& point, MTextSize const& size, unsigned rgb);

// A log of every measured text ("family|bold|italic|pixel size|width|text"), for diagnosing metrics.
// Switching it on empties it. It has no lock: measure and read on one thread.
void vnMetricsLogEnable(bool on);
QSet<QString> vnMetricsLogLines();
