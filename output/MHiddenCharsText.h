#pragma once

#include <QtGui/QColor>

class CPoint;
class QFont;
class QString;
class VnPainter;

// Text that reads normally on paper but copies with a random character between every two of its
// characters, drawn in the hidden colour (white on a white page). Both draw on the baseline through point,
// in twips with y upwards, and move point.x on by the width drawn, hidden characters included.
void appendWithHiddenCharsToPD(VnPainter* painter, const QFont& font, const QString& text, CPoint& point,
                               QColor textColor, QColor hiddenColor);
// The same so that the text ends at point.x.
void appendWithHiddenCharsToPDRightAligned(VnPainter* painter, const QFont& font, const QString& text,
                                           CPoint& point, QColor textColor, QColor hiddenColor);

// The widest the text can print with its hidden characters, whichever letters they turn out to be.
int widestWithHiddenChars(VnPainter* painter, const QFont& font, const QString& text);

// Whether the painter's output goes to a file: the own PDF writer, Qt's PDF writer, or a printer that
// prints into a PDF file or a named file.
bool isPrintingToFile(VnPainter* painter);
