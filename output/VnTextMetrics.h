#pragma once

#include "output/VnFontMetrics.h"

#include <QFontMetrics>

class QChar;
class QString;

// What VnPainter::fontMetrics answers: Qt's metrics on a Qt device, the built-in ones in sink mode, so
// that text written by the own SVG and PDF writers is laid out with the metrics those writers embed.
class VnTextMetrics
{
public:
    // Qt's metrics; the built-in part has no face.
    explicit VnTextMetrics(QFontMetrics const& qt);
    // The built-in metrics apply; qt is kept for callers that need Qt's answer as well.
    VnTextMetrics(QFontMetrics const& qt, VnFontMetrics const& builtIn);

    bool usesBuiltIn() const { return m_builtIn; }
    QFontMetrics const& qtMetrics() const { return m_qt; }
    VnFontMetrics const& builtInMetrics() const { return m_vn; }

    int horizontalAdvance(QString const& text) const;
    int ascent() const;
    int descent() const;
    int height() const; // built-in: ascent + descent + 1, as Qt counts it
    QRect boundingRect(QString const& text) const;
    QRect boundingRect(QChar c) const;
    // The ink of the text drawn at the origin (y down), from the glyphs of the face that draws it.
    QRect tightBoundingRect(QString const& text) const;

private:
    QFontMetrics m_qt;
    VnFontMetrics m_vn;
    bool m_builtIn;
};
