#pragma once

#include "output/VnFaceData.h"

#include <QList>
#include <QRect>
#include <QString>

class QFont;

// Text measurement with one built-in face at one pixel size (in this system a pixel holds a twip).
// Advances are kept in 26.6 fixed point as the font units x scale / 2^16. A font of a family without a
// built-in face gets no face, and every measurement is then 0, empty or a null rectangle.
class VnFontMetrics
{
public:
    struct ShapedGlyph
    {
        quint16 glyphId;
        quint16 advance;   // font units
        qint64 penAdvance; // 26.6 pixels, kerning with the next glyph included
    };

    // The largest pixel size measured; drawing code that takes sizes from documents holds them to it too.
    static constexpr int maxPixelSize = 1 << 16;

    // Bold when the weight is 501 or more, italic when the style is not normal. A font sized in points
    // only (pixel size -1) is measured at 20 pixels per point, the system's twips. Pixel sizes are held
    // between 0 and maxPixelSize.
    explicit VnFontMetrics(QFont const& font);
    VnFontMetrics(QString const& family, bool bold, bool italic, int pixelSize);

    // What sink-mode painters measure with and the own writers draw with: the platform families
    // "Times New Roman", "Symbol" and "Arial" take their replacement faces ("vorn-solvenna-1",
    // "Symbol Vorn", "Arimo"), and any other family without a face falls back to the serif face (logged
    // once per family), so that no text measures 0 and vanishes from the output.
    static VnFontMetrics forDrawing(QFont const& font);
    static VnFaceData const* findDrawingFace(QFont const& font);
    // The pixel size measuring uses: a font sized in points only is taken at 20 pixels per point.
    static int pixelSizeOf(QFont const& font);

    // Selects again; when no face matches, the current face stays and only the size changes.
    void init(QString const& family, bool bold, bool italic, int pixelSize);

    VnFaceData const* face() const { return m_face; }
    int pixelSize() const { return m_pixelSize; }
    qint64 scale() const { return m_scale; }

    VnFaceData::GlyphRow const* findGlyph(unsigned codePoint) const;
    int kern(unsigned left, unsigned right) const; // font units, 0 when absent
    static bool isDefaultIgnorable(unsigned codePoint);

    int horizontalAdvance(QString const& text) const; // whole pixels; tabs stop every 80 pixels
    int ascent() const;
    int descent() const; // positive
    QList<ShapedGlyph> shape(QString const& text) const;
    QRect boundingRect(QChar c) const;
    QRect boundingRect(QString const& text) const;

    // The face row that the selection rules choose, or null.
    static VnFaceData const* findFace(QString const& family, bool bold, bool italic);

private:
    VnFontMetrics(VnFaceData const* face, int pixelSize);
    void setPixelSize(int pixelSize);
    qint64 kernAdjustment(unsigned left, unsigned right) const; // 26.6 pixels, rounded half away from 0

    VnFaceData const* m_face = nullptr;
    int m_pixelSize = 0;
    qint64 m_scale = 0;
};
