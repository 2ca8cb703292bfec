#include "math/typeset/MTypesetText.h"

#include "core/CPoint.h"
#include "core/VnNumeric.h"
#include "math/typeset/MTypesetFonts.h"
#include "output/VnMeasuredWidths.h"
#include "output/VnPainter.h"
#include "output/VnTextMetrics.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPaintDevice>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <shared_mutex>

namespace {

struct MetricsLog
{
    bool on = false;
    QSet<QString> lines;
};

MetricsLog& metricsLog()
{
    static MetricsLog log;
    return log;
}

// Text widths measured on Qt devices. Shaping is the dearest part of laying out a question, and word wrap
// and the retries of generators measure the same texts again and again. A width depends on the font as the
// painter resolved it, the device's kind and resolution, and the text.
struct TypesetTextWidthKey
{
    QFont font;
    QString text;
    int deviceType;
    int dpiX;
    int dpiY;

    bool operator==(TypesetTextWidthKey const& other) const
    {
        return deviceType == other.deviceType && dpiX == other.dpiX && dpiY == other.dpiY &&
               font.pixelSize() == other.font.pixelSize() && font.pointSizeF() == other.font.pointSizeF() &&
               text == other.text && font == other.font;
    }
};

size_t qHash(TypesetTextWidthKey const& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.deviceType, key.dpiX, key.dpiY);
}

// Generation measures on worker threads, so one lock guards the table. It is emptied when full and when
// the application's fonts change (an added font changes what a family resolves to).
class TypesetTextWidthCache
{
public:
    static constexpr int maxEntries = 20000;

    // Many threads measure at once: finding shares the lock, only changes take it alone.
    bool find(TypesetTextWidthKey const& key, int& width) const
    {
        std::shared_lock<std::shared_mutex> lock(m_mutex);
        QGuiApplication* const app = qGuiApp;
        if (!app || m_watched != app)
            return false;
        auto const it = m_widths.constFind(key);
        if (it == m_widths.constEnd())
            return false;
        width = it.value();
        return true;
    }

    void insert(TypesetTextWidthKey key, int width)
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        if (!watchFonts())
            return;
        if (m_widths.size() >= maxEntries)
            m_widths.clear();
        m_widths.insert(std::move(key), width);
    }

    void clear()
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        m_widths.clear();
    }

private:
    // Whether widths may be kept: only while an application is there to announce font changes.
    bool watchFonts()
    {
        QGuiApplication* const app = qGuiApp;
        if (!app)
            return false;
        if (m_watched != app) {
            m_widths.clear();
            m_watched = app;
            QObject::connect(
                app, &QGuiApplication::fontDatabaseChanged, app,
                [this] {
                    clear();
                    VnMeasuredWidths::forgetAll();
                },
                Qt::DirectConnection);
        }
        return true;
    }

    mutable std::shared_mutex m_mutex;
    QHash<TypesetTextWidthKey, int> m_widths;
    QPointer<QGuiApplication> m_watched;
};

TypesetTextWidthCache& typesetTextWidthCache()
{
    static TypesetTextWidthCache cache;
    return cache;
}

// The width of text in the painter's current font.
int typesetTextWidth(VnPainter* painter, QString const& text)
{
    QPainter* const qt = painter->qtPainter();
    QPaintDevice* const device = qt ? qt->device() : nullptr;
    if (!device)
        return painter->fontMetrics().horizontalAdvance(text);
    TypesetTextWidthKey key{qt->font(), text, device->devType(), device->logicalDpiX(), device->logicalDpiY()};
    TypesetTextWidthCache& cache = typesetTextWidthCache();
    int width = 0;
    if (cache.find(key, width))
        return width;
    width = painter->fontMetrics().horizontalAdvance(text);
    cache.insert(std::move(key), width);
    return width;
}

// Draws with font as the painter's current font and puts the previous one back afterwards.
template <class Draw>
void withFont(VnPainter* painter, QFont const& font, Draw draw)
{
    QFont const previous = painter->font();
    painter->setFont(font);
    draw();
    painter->setFont(previous);
}

// Draws a delimiter so that its ink fills the target box from bottom to top and stands centred in width.
// The ink is the face's own: a substitute face (the symbol family is one on most systems) places its
// braces and brackets differently in its line box than the face the box rules were made for.
void drawDelimiterInk(VnPainter* painter, QFont const& font, QString const& text, CPoint const& point,
                      MTextSize const& target, double width, double naturalWidth)
{
    QRectF ink;
    withFont(painter, font, [&] { ink = QRectF(painter->fontMetrics().tightBoundingRect(text)); });
    // A glyph without ink (a character the face lacks, a blank) leaves nothing to place.
    if (ink.width() <= 0 || ink.height() <= 0 || target.height() <= 0 || width <= 0 || naturalWidth <= 0)
        return;
    double const sy = double(target.height()) / ink.height();
    // Narrowed with its advance, as the width was worked out, but never wider than that width.
    double const sx = std::min(width / naturalWidth, width / ink.width());
    // Glyph coordinates have y down; the ink's top (negative, above the baseline) goes to the target's top.
    double const originX = point.x + (width - sx * ink.width()) / 2 - sx * ink.left();
    double const originY = double(point.y) + double(target.ascent()) + sy * ink.top();
    painter->save();
    painter->translate(originX, originY);
    painter->scale(sx, -sy);
    withFont(painter, font, [&] { painter->drawText(QPointF(0, 0), text); });
    painter->restore();
}

} // namespace

long typesetFontDescent(QFont const& font)
{
    std::int64_t const p = font.pixelSize();
    return long(isSymbolFont(font) ? 53 * p / 240 : 29 * p / 120);
}

MTextSize appendToPD(VnPainter* painter, QFont const& font, QString const& text, CPoint& point,
                     int measureOnly)
{
    int width = 0;
    VnMeasuredWidths* const measured = measureOnly ? painter->measuredWidths() : nullptr;
    if (!measured || !measured->find(font, text, width)) {
        withFont(painter, font, [&] {
            if (!measureOnly) {
                painter->save();
                painter->scale(1, -1);
                painter->drawText(QPointF(point.x, -double(point.y)), text);
                painter->restore();
            }
            width = typesetTextWidth(painter, text);
        });
        if (measured)
            measured->insert(font, text, width);
    }

    MetricsLog& log = metricsLog();
    if (log.on) {
        log.lines.insert(QStringLiteral("%1|%2|%3|%4|%5|%6")
                             .arg(font.family())
                             .arg(font.weight() > 500 ? 1 : 0)
                             .arg(font.style() != QFont::StyleNormal ? 1 : 0)
                             .arg(font.pixelSize())
                             .arg(width)
                             .arg(text));
    }

    // A document may ask for any size: the products stay in 64 bits.
    std::int64_t const p = font.pixelSize();
    std::int64_t const ascent = isSymbolFont(font) ? p : 9 * p / 10;
    std::int64_t const descent = typesetFontDescent(font);
    // A damaged figure may place its text at the edge of int's range; the pen stops there.
    if (!measureOnly)
        point.x = int(std::clamp<std::int64_t>(std::int64_t(point.x) + width, INT_MIN, INT_MAX));
    return MTextSize(width, ascent + descent, descent);
}

int getSpaceWidth(VnPainter* painter, QFont const& font)
{
    CPoint scratch;
    return int(appendToPD(painter, font, QStringLiteral(" "), scratch, 1).width());
}

MTextSize appendToPDStretched(VnPainter* painter, QFont* font, QString text, CPoint& point,
                              MTextSize const& target, int adjust, int measureOnly, int widen, double angle)
{
    CPoint scratch;
    MTextSize const natural = appendToPD(painter, *font, text, scratch, 1);
    std::int64_t const w0 = natural.width();
    std::int64_t const h0 = natural.height();
    std::int64_t const height = target.height();
    std::int64_t width = w0;
    if (h0 != 0)
        width += (w0 * height * widen / h0) / 100;

    bool const symbol = isSymbolFont(*font);
    long scaledWidth = roundToLong(double(width) * (symbol ? 46 : 82) / 100);
    long dy = 0;
    if (text == QString(QChar(0x222B)) && !isOnlineExportActive()) {
        scaledWidth = roundToLong(double(scaledWidth) * 56 / 100);
        dy = long(height / 16);
    } else if (font->family().compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0) {
        dy = long(3 * height / 10);
    }
    MTextSize const result(scaledWidth, target.height(), target.descent());
    if (measureOnly)
        return result;

    if (adjust) {
        drawDelimiterInk(painter, *font, text, point, target, double(scaledWidth), double(w0));
        point.x += int(scaledWidth);
        return result;
    }

    double const cornerX = point.x;
    double const cornerY = double(point.y) + target.ascent();

    // A glyph without extent (a font the built-in metrics do not know) leaves nothing to scale.
    if (w0 > 0 && h0 > 0 && scaledWidth != 0 && height != 0) {
        double const sx = double(scaledWidth) / double(w0);
        double const sy = double(height) / double(h0);
        painter->save();
        painter->translate(-cornerX, dy - cornerY);
        painter->scale(sx, -sy);
        painter->rotate(angle);
        double const x1 = cornerX / sx;
        double const y1 = (dy - cornerY) / sy;
        double const turn = -angle * vnPi / 180;
        QPointF const p2(x1 * std::cos(turn) - y1 * std::sin(turn),
                         y1 * std::cos(turn) + x1 * std::sin(turn));
        painter->translate(p2);
        withFont(painter, *font, [&] {
            painter->drawText(
                QRect(int(p2.x()), int(p2.y()), int(scaledWidth / sx), int(double(height) / sy)), 0x221,
                text);
        });
        painter->restore();
    }
    point.x += int(scaledWidth);
    return result;
}

void drawBoundingBox(VnPainter& painter, CPoint const& point, MTextSize const& size, unsigned rgb)
{
    painter.save();
    QPen pen{QColor(QRgb(rgb))};
    pen.setStyle(Qt::SolidLine);
    pen.setWidth(10);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    int const x = point.x;
    int const y = point.y;
    int const right = x + int(size.width());
    painter.drawRect(QRectF(QRect(QPoint(x, y + int(size.ascent())), QPoint(right, y))));
    painter.drawRect(QRectF(QRect(QPoint(x, y), QPoint(right, y - int(size.descent())))));
    painter.restore();
}

void vnMetricsLogEnable(bool on)
{
    MetricsLog& log = metricsLog();
    log.on = on;
    if (on)
        log.lines.clear();
}

QSet<QString> vnMetricsLogLines()
{
    return metricsLog().lines;
}
