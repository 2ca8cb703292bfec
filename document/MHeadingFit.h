#pragma once

#include "output/MTextSize.h"

#include <QtCore/QStringList>
#include <QtGui/QFont>

class VnPainter;

// One heading text as it prints: the font it was brought down to and its rows, each inside its width.
struct MHeadingRows
{
    QFont font;
    QStringList rows;
    MTextSize rowSize;
};

// A text that does not fit its width is drawn smaller, down to two thirds of its size; still too wide, it
// wraps at blanks (inside a word where one word is too wide), and what the last row cannot hold is cut
// with an ellipsis. A kept tail (the version identifier) survives the cut: the ellipsis goes before it.
MHeadingRows fitHeadingText(VnPainter* painter, const QFont& font, const QString& text, long width,
                            const QString& keptTail = QString());
