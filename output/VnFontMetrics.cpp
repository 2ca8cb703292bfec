/*
 * Measures and shapes text from built-in face tables. A face is chosen by family, bold and italic,
 * and setPixelSize then derives one fixed-point scale that turns font units into 26.6 pixels, that
 * is, 64ths of a pixel. The text methods walk code points, look each one up by binary search, and
 * move a 26.6 pen by advance and kerning, rounding to whole pixels only at the end. Without a
 * face, the measurements are zero or empty.
 */
#include "output/VnFontMetrics.h"

#include "core/VnLog.h"

#include <QFont>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Keeps the 64-bit pen far from overflow on any text Qt can hold; no real font comes near it (45 inches).
constexpr qint64 kTabStop = 80 * 64; // 26.6

// Calls f(codePoint) for each code point of UTF-16 text that is not default-ignorable. Only a high
// surrogate followed by a low one is combined; any other surrogate is passed on as it is.
template <typename F>
void forEachCodePoint(QString const& text, F&& f)
{
    qsizetype const n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t const unit = text.at(i).unicode();
        unsigned codePoint = unit;
        // The bound on i + 1 lets a high surrogate at the very end pass through alone.
        if (QChar::isHighSurrogate(unit) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            codePoint = QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
            ++i;
        }
        if (!VnFontMetrics::isDefaultIgnorable(codePoint))
            f(codePoint);
    }
}

int clampToInt(double v)
{
    // The limits are compared as doubles before the cast, because casting an out-of-range double
    // to int is undefined.
    if (!(v > std::numeric_limits<int>::min())) // also NaN
        return std::numeric_limits<int>::min();
    if (v >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

int clampToInt(qint64 v)
{
    return static_cast<int>(
        std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool isBold(QFont const& font)
{
    // A weight of 500 still selects the regular face, and 600 selects the bold one.
    return font.weight() >= 501;
}

bool isItalic(QFont const& font)
{
    // Oblique counts as italic.
    return font.style() != QFont::StyleNormal;
}

// Reports a family without a face the first time it is drawn or measured, from any thread.
void logFallbackOnce(QString const& family)
{
    static QMutex mutex;
    static QSet<QString> reported;
    // The lock covers both the test and the insertion, so two threads cannot both report the same
    // family.
    QMutexLocker lock(&mutex);
    if (reported.contains(family))
        return;
    reported.insert(family);
    vnLog(MLogWarning, "No built-in face for the font family \"%s\": drawn in the serif face",
          family.toUtf8().constData());
}

} // namespace

int VnFontMetrics::pixelSizeOf(QFont const& font)
{
    // Qt gives -1 here for a font sized in points; a 12-point font then becomes 240 pixels.
    if (font.pixelSize() >= 0)
        return font.pixelSize();
    // Sized in points only: the system's pixels are twips, 20 to the point.
    return clampToInt(std::round(font.pointSizeF() * 20));
}

VnFontMetrics::VnFontMetrics(QFont const& font)
    : VnFontMetrics(font.family(), isBold(font), isItalic(font), pixelSizeOf(font))
{
}

VnFontMetrics::VnFontMetrics(VnFaceData const* face, int pixelSize)
    : m_face(face)
{
    // Without a face no size is set; the measuring methods test the face before they use the
    // scale.
    if (m_face)
        setPixelSize(pixelSize);
}

VnFontMetrics VnFontMetrics::forDrawing(QFont const& font)
{
    // Unlike the constructor from a QFont, which takes only an exact family match, this goes
    // through the replacement table.
    return VnFontMetrics(findDrawingFace(font), pixelSizeOf(font));
}

VnFaceData const* VnFontMetrics::findDrawingFace(QFont const& font)
{
    static char const* const replacements[][2] = {
        {"Times New Roman", "vorn-solvenna-1"},
        {"Symbol", "Symbol Vorn"},
        {"Arial", "Arimo"},
    };
    QString const family = font.family();
    bool const bold = isBold(font);
    bool const italic = isItalic(font);
    // An exact match wins, so a family that has its own face is not replaced.
    if (VnFaceData const* face = findFace(family, bold, italic))
        return face;
    for (auto const& pair : replacements) {
        if (family.compare(QLatin1String(pair[0]), Qt::CaseInsensitive) == 0)
            return findFace(QLatin1String(pair[1]), bold, italic);
    }
    logFallbackOnce(family);
    // The first row of the table doubles as the last resort. The result is still null if that
    // family has no face of this weight and slant.
    return findFace(QLatin1String(replacements[0][1]), bold, italic);
}

VnFontMetrics::VnFontMetrics(QString const& family, bool bold, bool italic, int pixelSize)
    : m_face(findFace(family, bold, italic))
{
    if (m_face)
        setPixelSize(pixelSize);
}

void VnFontMetrics::init(QString const& family, bool bold, bool italic, int pixelSize)
{
    // A failed lookup keeps the face already set and changes only the size.
    if (VnFaceData const* face = findFace(family, bold, italic))
        m_face = face;
    setPixelSize(pixelSize);
}

VnFaceData const* VnFontMetrics::findFace(QString const& family, bool bold, bool italic)
{
    for (VnFaceData const& face : vn_FaceData) {
        // All three properties must match, and the family name is compared case-sensitively. The
        // pointer returned refers to the static table, so nobody frees it.
        if (bool(face.bold) == bold && bool(face.italic) == italic && family == QLatin1String(face.family))
            return &face;
    }
    return nullptr;
}

void VnFontMetrics::setPixelSize(int pixelSize)
{
    m_pixelSize = std::clamp(pixelSize, 0, maxPixelSize);
    m_scale = 0;
    if (m_face && m_face->unitsPerEm > 0) {
        qint64 const unitsPerEm = m_face->unitsPerEm;
        // The shift of 22 is 6 bits for 64ths of a pixel plus 16 bits of fraction. With 240 pixels
        // and 2048 units per em the scale is 491520, so an advance of 1024 gives (1024 * 491520)
        // >> 16 = 7680, or 120 pixels. Adding half of unitsPerEm rounds the quotient.
        m_scale = (qint64(m_pixelSize) * (qint64(1) << 22) + unitsPerEm / 2) / unitsPerEm;
    }
}

VnFaceData::GlyphRow const* VnFontMetrics::findGlyph(unsigned codePoint) const
{
    if (!m_face || !m_face->glyphs || m_face->glyphCount <= 0)
        return nullptr;
    VnFaceData::GlyphRow const* end = m_face->glyphs + m_face->glyphCount;
    // The rows must be sorted by code point. The search stops at the first row not below the key,
    // so equality is checked afterwards.
    VnFaceData::GlyphRow const* row =
        std::lower_bound(m_face->glyphs, end, codePoint,
                         [](VnFaceData::GlyphRow const& r, unsigned cp) { return r.codePoint < cp; });
    return row != end && row->codePoint == codePoint ? row : nullptr;
}

int VnFontMetrics::kern(unsigned left, unsigned right) const
{
    if (!m_face || !m_face->kerns || m_face->kernCount <= 0)
        return 0;
    VnFaceData::KernRow const* end = m_face->kerns + m_face->kernCount;
    // The kern rows must be sorted by left, then by right, for this order to find them.
    auto before = [](VnFaceData::KernRow const& r, std::pair<unsigned, unsigned> const& key) {
        return r.left < key.first || (r.left == key.first && r.right < key.second);
    };
    VnFaceData::KernRow const* row =
        std::lower_bound(m_face->kerns, end, std::make_pair(left, right), before);
    return row != end && row->left == left && row->right == right ? row->value : 0;
}

bool VnFontMetrics::isDefaultIgnorable(unsigned c)
{
    struct Range
    {
        unsigned first, last;
    };
    static constexpr Range ranges[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},
        {0x17B4, 0x17B5}, {0x180B, 0x180E}, {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (Range const& r : ranges) {
        // The ranges are in ascending order, so a value below the next range cannot be in a later
        // one; a new range must keep that order.
        if (c < r.first)
            return false;
        if (c <= r.last)
            return true;
    }
    return false;
}

qint64 VnFontMetrics::kernAdjustment(unsigned left, unsigned right) const
{
    int const k = kern(left, right);
    // A nonzero kern implies a face, so m_face is read only then. At 240 pixels and 2048 units per
    // em, a kern of -100 gives -750, about -11.7 pixels.
    return k ? std::llround(double(m_pixelSize) * k * 64 / m_face->unitsPerEm) : 0;
}

int VnFontMetrics::horizontalAdvance(QString const& text) const
{
    if (!m_face)
        return 0;
    qint64 pen = 0;
    unsigned previous = 0;
    bool hasPrevious = false;
    forEachCodePoint(text, [&](unsigned codePoint) {
        if (codePoint == '\t') {
            // Goes to the next stop even from a stop: 100 becomes 5120, and 5120 becomes 10240. No
            // kerning applies across a tab.
            pen = (pen / kTabStop) * kTabStop + kTabStop;
            hasPrevious = false;
            return;
        }
        VnFaceData::GlyphRow const* glyph = findGlyph(codePoint);
        // A character without a glyph adds no width and breaks the kerning pair.
        if (!glyph) {
            hasPrevious = false;
            return;
        }
        pen += (glyph->advance * m_scale) >> 16;
        if (hasPrevious)
            pen += kernAdjustment(previous, codePoint);
        previous = codePoint;
        hasPrevious = true;
    });
    // Adding 32, half a pixel, rounds to nearest: 7711 gives 120 and 7712 gives 121.
    return clampToInt((pen + 32) >> 6);
}

int VnFontMetrics::ascent() const
{
    if (!m_face)
        return 0;
    // Rounds twice, first to 64ths and then to pixels. With the scale 491520, an ascender of 1536
    // gives 11520, then 180.
    return int((((m_face->ascender * m_scale + 0x8000) >> 16) + 32) >> 6);
}

int VnFontMetrics::descent() const
{
    if (!m_face)
        return 0;
    // The subtraction flips the sign, so a descender of -512 at that scale gives a descent of 60.
    return int((((0x8000 - m_face->descender * m_scale) >> 16) + 32) >> 6);
}

QList<VnFontMetrics::ShapedGlyph> VnFontMetrics::shape(QString const& text) const
{
    QList<ShapedGlyph> glyphs;
    if (!m_face)
        return glyphs;
    QList<unsigned> codePoints;
    forEachCodePoint(text, [&](unsigned codePoint) {
        if (codePoint == '\t')
            return;
        if (VnFaceData::GlyphRow const* glyph = findGlyph(codePoint)) {
            glyphs.append({glyph->glyphId, glyph->advance, (glyph->advance * m_scale) >> 16});
            // Appended in step with glyphs, so the same index names the same character in the
            // kerning loop below.
            codePoints.append(codePoint);
        }
    });
    // Kerning with the next glyph goes into the advance of the one before it, so the last glyph
    // carries none.
    for (qsizetype i = 0; i + 1 < glyphs.size(); ++i)
        glyphs[i].penAdvance += kernAdjustment(codePoints.at(i), codePoints.at(i + 1));
    return glyphs;
}

QRect VnFontMetrics::boundingRect(QChar c) const
{
    VnFaceData::GlyphRow const* glyph = findGlyph(c.unicode());
    if (!glyph)
        return QRect();
    double const s = double(m_pixelSize) / m_face->unitsPerEm;
    // Font y runs upward and QRect y downward, so yMax gives the top. The - 1 allows for QRect's
    // inclusive corners: a right edge of 120 is stored as 119.
    return QRect(
        QPoint(clampToInt(std::floor(glyph->xMin * s)), clampToInt(-std::ceil(glyph->yMax * s))),
        QPoint(clampToInt(std::ceil(glyph->xMax * s) - 1), clampToInt(-std::floor(glyph->yMin * s) - 1)));
}

QRect VnFontMetrics::boundingRect(QString const& text) const
{
    if (!m_face)
        return QRect();
    double const s = double(m_pixelSize) / m_face->unitsPerEm;
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    qint64 pen = 0;
    unsigned previous = 0;
    bool hasPrevious = false;
    forEachCodePoint(text, [&](unsigned codePoint) {
        VnFaceData::GlyphRow const* glyph = findGlyph(codePoint);
        if (!glyph) {
            hasPrevious = false;
            return;
        }
        // Kerning is added before the box is placed, because it shifts this glyph as well as those
        // after it.
        if (hasPrevious)
            pen += kernAdjustment(previous, codePoint);
        double const x = pen / 64.0;
        double const l = glyph->xMin * s + x, r = glyph->xMax * s + x;
        double const t = -glyph->yMax * s, b = -glyph->yMin * s;
        // The first box is taken as it stands; merging it with the initial zeros would stretch the
        // result to the origin.
        if (any) {
            left = std::min(left, l);
            top = std::min(top, t);
            right = std::max(right, r);
            bottom = std::max(bottom, b);
        } else {
            left = l, top = t, right = r, bottom = b;
            any = true;
        }
        pen += (glyph->advance * m_scale) >> 16;
        previous = codePoint;
        hasPrevious = true;
    });
    // Text without a single known glyph gives a null rectangle.
    if (!any)
        return QRect();
    // Edges are rounded outward, so the rectangle holds all the glyph boxes.
    return QRect(QPoint(clampToInt(std::floor(left)), clampToInt(std::floor(top))),
                 QPoint(clampToInt(std::ceil(right) - 1), clampToInt(std::ceil(bottom) - 1)));
}
