/*
 * Turns text, image and ready-made picture calls into SVG elements. Each draw call takes the
 * painter's transform, writes nothing when a coordinate is not finite, and otherwise passes one
 * element to add and its mapped bounds to grow. Text in a rectangle is reduced to text at a
 * baseline point. Ready-made pictures lose their svg wrapper and get prefixed ids, so that several
 * can share one document.
 */
#include "output/VnSvgEmitter.h"

#include "output/VnFontMetrics.h"
#include "output/VnPainter.h"
#include "output/VnSvgAsset.h"
#include "output/VnTextMetrics.h"
#include "output/VnWriterSupport.h"

#include <QBuffer>
#include <QImage>

using vn::writer::isFinite;

namespace {

// True for empty text as well, so the caller tests for that first.
bool onlyPlainSpaces(QString const& text)
{
    for (QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

// Removes every region from open to the next close (both included), again and again.
void removeRegions(QString& text, QLatin1String open, QLatin1String close)
{
    for (;;) {
        qsizetype const from = text.indexOf(open);
        if (from < 0)
            return;
        // A region that is never closed stays in the text and ends the loop.
        qsizetype const to = text.indexOf(close, from + open.size());
        if (to < 0)
            return;
        text.remove(from, to + close.size() - from);
    }
}

// Inserts prefix after every occurrence of marker; accept decides from the marker's position.
template <class Accept>
void prefixAfter(QString& text, QLatin1String marker, QString const& prefix, Accept accept)
{
    qsizetype from = 0;
    for (;;) {
        qsizetype const at = text.indexOf(marker, from);
        if (at < 0)
            return;
        qsizetype const end = at + marker.size();
        if (accept(at)) {
            text.insert(end, prefix);
            // Going on behind the inserted prefix keeps the prefix itself from being searched, so
            // the loop ends even if it contained the marker.
            from = end + prefix.size();
        } else {
            from = end;
        }
    }
}

// Ids and references must get the same prefix, or a reference would lose its target: with "vnf0_",
// id="a" becomes id="vnf0_a" and url(#a) becomes url(#vnf0_a). The href marker also matches the
// end of xlink:href.
QString prefixIds(QString text, QString const& prefix)
{
    auto always = [](qsizetype) { return true; };
    // Only an attribute named exactly "id": "grid" or "data-uid" keep their values.
    prefixAfter(text, QLatin1String("id=\""), prefix, [&](qsizetype at) {
        if (at == 0)
            return true;
        QChar const before = text.at(at - 1);
        return !(before.isLetterOrNumber() || before == QLatin1Char('_'));
    });
    prefixAfter(text, QLatin1String("url(#"), prefix, always);
    prefixAfter(text, QLatin1String("href=\"#"), prefix, always);
    return text;
}

} // namespace

void VnSvgEmitter::drawTextPoint(VnPainter const& painter, QPointF const& p, QString const& text)
{
    if (text.isEmpty() || (text.trimmed().isEmpty() && !onlyPlainSpaces(text)))
        return;
    Ctm const c = ctm(painter);
    QFont const font = painter.font();
    VnTextMetrics const metrics = painter.fontMetrics();
    int const pixelSize = VnFontMetrics::pixelSizeOf(font);
    QPointF const mapped = c.transform.map(p);
    QRectF const box = c.transform.mapRect(QRectF(metrics.boundingRect(text)).translated(p));
    if (!isFinite(c.transform) || !isFinite(p) || !isFinite(mapped) || !isFinite(box))
        return;
    QString line = QStringLiteral("<text");
    double size = pixelSize;
    // With a uniform transform the point and size are written already mapped: 12 pixels and an m11
    // of 2 give size 24. Otherwise the matrix goes into the element and both stay unmapped, or the
    // transform would count twice.
    if (c.uniform) {
        line += attr("x", fmtHi(mapped.x())) + attr("y", fmtHi(mapped.y()));
        size = pixelSize * c.transform.m11();
    } else {
        line += matrixAttr(c.transform) + attr("x", fmtHi(p.x())) + attr("y", fmtHi(p.y()));
    }
    // Without xml:space="preserve" an SVG reader would collapse runs of spaces, and text made of
    // spaces would vanish.
    line += fontAttrs(font, size) + colorAttr("fill", "fill-opacity", painter.pen().color()) +
            attr("xml:space", QStringLiteral("preserve")) + QLatin1Char('>') + escapeText(text) +
            QLatin1String("</text>");
    add(line);
    grow(box, 0);
}

void VnSvgEmitter::drawTextRect(VnPainter const& painter, QRectF const& rect, int flags, QString const& text)
{
    if (!isFinite(rect))
        return;
    drawTextPoint(painter, vn::writer::alignedBaseline(painter.fontMetrics(), rect, flags, text), text);
}

void VnSvgEmitter::drawImage(VnPainter const& painter, QRectF const& target, QImage const& image,
                             QRectF const& source)
{
    Ctm const c = ctm(painter);
    QRectF const r = c.transform.mapRect(target);
    if (image.isNull() || !isFinite(c.transform) || !isFinite(target) || !isFinite(source) || !isFinite(r))
        return;
    QImage const part = vn::writer::sourcePart(image, source);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Encoding comes before add, so a failure here leaves the document as it was.
    if (part.isNull() || !part.save(&buffer, "PNG"))
        return;
    // The value "none" stretches the pixels: a 10 by 10 part fills a 40 by 20 rectangle instead of
    // keeping its proportions.
    add(QLatin1String("<image") + attr("x", fmt(r.x())) + attr("y", fmt(r.y())) +
        attr("width", fmt(r.width())) + attr("height", fmt(r.height())) +
        attr("preserveAspectRatio", QStringLiteral("none")) +
        attr("href", QLatin1String("data:image/png;base64,") + QString::fromLatin1(png.toBase64())) +
        QLatin1String("/>"));
    grow(r, 0);
}

QString VnSvgEmitter::foreignContent(QByteArray const& svg, QString const& prefix)
{
    QString text = QString::fromUtf8(svg);
    removeRegions(text, QLatin1String("<?xml"), QLatin1String("?>"));
    removeRegions(text, QLatin1String("<!DOCTYPE"), QLatin1String(">"));
    qsizetype const open = text.indexOf(QLatin1String("<svg"));
    if (open >= 0) {
        qsizetype const startTagEnd = text.indexOf(QLatin1Char('>'), open);
        // The last end tag is the outer one, so nested svg elements stay in the content. If it is
        // missing, close is -1, the test below fails and the text is kept whole.
        qsizetype const close = text.lastIndexOf(QLatin1String("</svg>"));
        if (startTagEnd >= 0 && startTagEnd < close)
            text = text.mid(startTagEnd + 1, close - startTagEnd - 1);
    }
    return prefixIds(text, prefix);
}

void VnSvgEmitter::drawForeignSvg(VnPainter const& painter, QByteArray const&, QRectF const& box,
                                  char const* assetName)
{
    VnSvgAsset const* asset = assetName ? vn_svgAssetForStem(assetName) : nullptr;
    if (!asset)
        return;
    Ctm const c = ctm(painter);
    // The content keeps its own coordinates: its view box is mapped onto the box, as the PDF writer
    // and Qt's renderer do (the identity when the caller passes the view box itself).
    QTransform const t = vn::writer::viewBoxPlacement(*asset, box).value_or(QTransform()) * c.transform;
    // In the product above Qt applies the left factor first: the placement, then the painter's
    // transform. The box is already in painter coordinates, so its bounds skip the placement.
    QRectF const mapped = c.transform.mapRect(box);
    if (!isFinite(box) || !isFinite(t) || !isFinite(mapped))
        return;

    // The counter moves on with each picture written, so two drawings of one asset get different
    // prefixes and their ids stay apart.
    QString const text = foreignContent(QByteArray(asset->svg, qsizetype(asset->size)),
                                        QStringLiteral("vnf%1_").arg(m_foreignCount++));
    add(QLatin1String("<g") + attr("data-vn-foreign", QStringLiteral("1")) + matrixAttr(t) +
        QLatin1Char('>') + text + QLatin1String("</g>"));
    grow(mapped, 0);
}
