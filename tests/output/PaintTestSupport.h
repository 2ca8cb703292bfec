/*
 * Gives painting tests a sink that logs what reaches it, a printable of known size and a counter
 * of ink bands in a finished picture. A sink method receives the painter along with its arguments:
 * add() first takes a snapshot of the painter's state into a new entry, then the method writes its
 * arguments into that entry. The entries stay in the order of the calls, so a test can compare
 * names() first and then look at single entries.
 */
#pragma once

#include "core/CPoint.h"
#include "output/MPrintable.h"
#include "output/VnPaintSink.h"
#include "output/VnPainter.h"

#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

// A sink that records every call it receives, with the painter state that applied at the time.
class RecordingSink : public VnPaintSink
{
public:
    // One flat record for all kinds of call: a method fills the fields it has arguments for and
    // leaves the other argument fields at their defaults. The numbers a and b are shared: the two
    // radii of a rounded rectangle, start and span of an arc, the fill rule of a polygon (a), the
    // flags of a text in a rectangle (a).
    struct Call
    {
        QString name;
        QRectF rect;
        QRectF source;
        QPolygonF points;
        QPointF point;
        QString text;
        QSize imageSize;
        QByteArray svg;
        QString assetName;
        QPainterPath path;
        double a = 0;
        double b = 0;
        QTransform transform;
        QPen pen;
        QBrush brush;
        QFont font;
    };

    QList<Call> calls;
    // The answer of outputKind(); a test may set it to make the code under test see another kind
    // of output.
    int outputKindValue = 3;

    void newPage(VnPainter const& p) override { add(p, "newPage"); }
    void drawLine(VnPainter const& p, QLineF const& line) override
    {
        add(p, "drawLine").points = QPolygonF({line.p1(), line.p2()});
    }
    void drawRect(VnPainter const& p, QRectF const& rect) override { add(p, "drawRect").rect = rect; }
    void drawRoundedRect(VnPainter const& p, QRectF const& rect, double xr, double yr) override
    {
        Call& c = add(p, "drawRoundedRect");
        c.rect = rect;
        c.a = xr;
        c.b = yr;
    }
    void fillRect(VnPainter const& p, QRectF const& rect, QBrush const& brush) override
    {
        Call& c = add(p, "fillRect");
        c.rect = rect;
        // Replaces the painter's brush that add() stored: the entry shows the brush of the call.
        // fillPath does the same, and strokePath does it with the pen.
        c.brush = brush;
    }
    void drawEllipse(VnPainter const& p, QRectF const& rect) override { add(p, "drawEllipse").rect = rect; }
    void drawArc(VnPainter const& p, QRectF const& rect, int start, int span) override
    {
        Call& c = add(p, "drawArc");
        c.rect = rect;
        c.a = start;
        c.b = span;
    }
    void drawPolyline(VnPainter const& p, QPolygonF const& points) override
    {
        add(p, "drawPolyline").points = points;
    }
    void drawPolygon(VnPainter const& p, QPolygonF const& points, int rule) override
    {
        Call& c = add(p, "drawPolygon");
        c.points = points;
        c.a = rule;
    }
    void drawPath(VnPainter const& p, QPainterPath const& path) override { add(p, "drawPath").path = path; }
    void fillPath(VnPainter const& p, QPainterPath const& path, QBrush const& brush) override
    {
        Call& c = add(p, "fillPath");
        c.path = path;
        c.brush = brush;
    }
    void strokePath(VnPainter const& p, QPainterPath const& path, QPen const& pen) override
    {
        Call& c = add(p, "strokePath");
        c.path = path;
        c.pen = pen;
    }
    void drawTextPoint(VnPainter const& p, QPointF const& point, QString const& text) override
    {
        Call& c = add(p, "drawTextPoint");
        c.point = point;
        c.text = text;
    }
    void drawTextRect(VnPainter const& p, QRectF const& rect, int flags, QString const& text) override
    {
        Call& c = add(p, "drawTextRect");
        c.rect = rect;
        c.a = flags;
        c.text = text;
    }
    void drawImage(VnPainter const& p, QRectF const& target, QImage const& image,
                   QRectF const& source) override
    {
        Call& c = add(p, "drawImage");
        c.rect = target;
        c.source = source;
        // The pixels are not kept, so a test can compare the size of the image but not its
        // content.
        c.imageSize = image.size();
    }
    void drawForeignSvg(VnPainter const& p, QByteArray const& svg, QRectF const& target,
                        char const* assetName) override
    {
        Call& c = add(p, "drawForeignSvg");
        c.svg = svg;
        c.rect = target;
        c.assetName = QString::fromLatin1(assetName);
    }
    int outputKind() const override { return outputKindValue; }

    QStringList names() const
    {
        QStringList list;
        for (Call const& c : calls)
            list << c.name;
        return list;
    }

private:
    // Geometry is stored as the sink received it, with the combined transform beside it, so a test
    // that wants mapped positions has to apply the transform itself. The returned reference points
    // into the list and holds until the next append; the callers finish with it before they
    // return.
    Call& add(VnPainter const& p, char const* name)
    {
        Call c;
        c.name = QString::fromLatin1(name);
        c.transform = p.combinedTransform();
        c.pen = p.pen();
        c.brush = p.brush();
        c.font = p.font();
        calls.append(c);
        return calls.last();
    }
};

// A printable with a fixed size box that fills its box black, and optionally draws further to the left
// than its box (as figures with overhanging labels do).
class BoxPrintable : public MPrintable
{
public:
    BoxPrintable(long width, long ascent, long descent, int overhangLeft = 0)
        : m_size(width, ascent + descent, descent)
        , m_overhangLeft(overhangLeft)
    {
    }

    // Counts measuring and drawing calls alike, but draws and advances the origin just when
    // measureOnly is 0. The returned size leaves the overhang out, so a caller that relies on it
    // does not learn of the ink further left.
    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) override
    {
        ++calls;
        if (!measureOnly) {
            // With width 100, overhang 10 and origin.x 50 the box starts at 40 and is 110 wide:
            // its right edge stays at 150, which is also where origin.x moves to.
            QRectF box(origin.x - m_overhangLeft, origin.y - m_size.descent(),
                       m_size.width() + m_overhangLeft, m_size.height());
            painter->fillRect(box, QBrush(Qt::black));
            origin.x += int(m_size.width());
        }
        return m_size;
    }

    int calls = 0;

private:
    MTextSize m_size;
    int m_overhangLeft;
};

// The bands of ink of a picture, top to bottom: runs of rows with a dark pixel, told apart by at least
// clearRows rows without one (closer runs, such as the dot over an i, join their band).
inline int inkBands(QImage const& picture, int clearRows)
{
    // RGB32 has no alpha, so a transparent black pixel turns into plain black and counts as ink;
    // the picture needs an opaque light background.
    QImage const image = picture.convertToFormat(QImage::Format_RGB32);
    int bands = 0;
    // Starting with a full gap lets ink in the very first row open a band. With clearRows 3 and
    // ink in rows 0, 2 and 6, row 0 opens the first band, row 2 joins it after one blank row, and
    // row 6 opens the second after three.
    int blankRun = clearRows;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        // The scan of a row stops at its first dark pixel. Dark is judged by qGray, so pure red
        // (87) is ink while pure yellow (215) is not.
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = qGray(image.pixel(x, y)) < 200;
        if (!inked) {
            ++blankRun;
            continue;
        }
        if (blankRun >= clearRows)
            ++bands;
        blankRun = 0;
    }
    return bands;
}
