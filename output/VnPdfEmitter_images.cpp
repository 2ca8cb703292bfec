/*
 * Puts raster images and built-in clip-art pictures into the PDF. Both take the same path: the
 * call is checked, the picture is entered in a table, and the open page gets a group that places
 * it by its index there. Images are added anew on each call, while a clip-art form is made once
 * and then shared by later uses.
 */
#include "output/VnPdfEmitter.h"

#include "output/VnPainter.h"
#include "output/VnSvgAsset.h"
#include "output/VnSvgPath.h"
#include "output/VnWriterSupport.h"

#include <QImage>

#include <algorithm>

using vn::writer::isFinite;

namespace {

// An image whose alpha channel is opaque throughout counts as opaque, which spares the file a soft
// mask.
bool hasTransparentPixel(QImage const& image)
{
    if (!image.hasAlphaChannel())
        return false;
    QImage const argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        auto const* line = reinterpret_cast<QRgb const*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}

} // namespace

int VnPdfEmitter::addImage(QImage const& image)
{
    PdfImage entry;
    entry.width = image.width();
    entry.height = image.height();
    if (hasTransparentPixel(image)) {
        // The colours without their transparency, which goes into a soft mask of its own.
        QImage const argb = image.convertToFormat(QImage::Format_ARGB32);
        // ARGB32 is not premultiplied, so the colours stay at full strength and the mask alone
        // applies the transparency.
        entry.rgb.reserve(qsizetype(entry.width) * entry.height * 3);
        entry.alpha.reserve(qsizetype(entry.width) * entry.height);
        for (int y = 0; y < argb.height(); ++y) {
            auto const* line = reinterpret_cast<QRgb const*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                entry.rgb.append(char(qRed(line[x])));
                entry.rgb.append(char(qGreen(line[x])));
                entry.rgb.append(char(qBlue(line[x])));
                entry.alpha.append(char(qAlpha(line[x])));
            }
        }
    } else {
        QImage const rgb = image.convertToFormat(QImage::Format_RGB888);
        // Qt pads each row to a multiple of 4 bytes, so rows are copied one by one without the
        // padding: at 5 pixels wide, 15 of 16 bytes.
        for (int y = 0; y < rgb.height(); ++y)
            entry.rgb.append(reinterpret_cast<char const*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    }
    m_images.append(entry);
    return int(m_images.size() - 1);
}

void VnPdfEmitter::drawImage(VnPainter const& painter, QRectF const& target, QImage const& image,
                             QRectF const& source)
{
    QTransform const t = painter.combinedTransform();
    if (!m_pageOpen || image.isNull() || !isFinite(target) || !isFinite(source) || !isFinite(t))
        return;
    QImage const part = vn::writer::sourcePart(image, source);
    if (part.isNull())
        return;
    emitImageOps(painter, target, addImage(part));
}

// PDF paints an image into the unit square with its top row at y = 1. For a target at (10, 20) of
// size 100 x 50 the matrix is 100 0 0 -50 10 70, which sends y = 1 to 20 and y = 0 to 70, so the
// image stands upright in the y-down logical space.
void VnPdfEmitter::emitImageOps(VnPainter const& painter, QRectF const& target, int index)
{
    content() += QLatin1String("q\n") + matrixOp(painter.combinedTransform()) +
                 QStringLiteral("%1 0 0 %2 %3 %4 cm\n")
                     .arg(num(target.width()), num(-target.height()), num(target.x()),
                          num(target.y() + target.height())) +
                 QStringLiteral("/Im%1 Do\nQ\n").arg(index);
}

int VnPdfEmitter::assetFormId(VnSvgAsset const* asset)
{
    // Forms are matched by the address of the asset row. A failed conversion is not remembered and
    // is tried again at the next use.
    for (qsizetype i = 0; i < m_forms.size(); ++i) {
        if (m_forms.at(i).asset == asset)
            return int(i);
    }
    QPainterPath path;
    if (!vnSvgPathFromSvgSource(QByteArray(asset->svg, qsizetype(asset->size)), path) || !isFinite(path))
        return -1;
    PdfForm form;
    form.asset = asset;
    form.content = QLatin1String("0 0 0 rg\n") + pathOps(path) +
                   (path.fillRule() == Qt::WindingFill ? QLatin1String("f\n") : QLatin1String("f*\n"));
    // The box starts inside out so that the first element sets all four sides. Elements include
    // the control points of curves, so the box may be larger than the outline but never cuts it; a
    // reader clips the form to this box.
    form.minX = form.minY = 1e300;
    form.maxX = form.maxY = -1e300;
    for (int i = 0; i < path.elementCount(); ++i) {
        QPainterPath::Element const e = path.elementAt(i);
        form.minX = std::min(form.minX, e.x);
        form.minY = std::min(form.minY, e.y);
        form.maxX = std::max(form.maxX, e.x);
        form.maxY = std::max(form.maxY, e.y);
    }
    m_forms.append(form);
    return int(m_forms.size() - 1);
}

void VnPdfEmitter::drawForeignSvg(VnPainter const& painter, QByteArray const&, QRectF const& target,
                                  char const* stem)
{
    QTransform const t = painter.combinedTransform();
    if (!m_pageOpen || !stem || !isFinite(target) || !isFinite(t) || !(target.width() > 0) ||
        !(target.height() > 0))
        return;
    VnSvgAsset const* asset = vn_svgAssetForStem(stem);
    if (!asset)
        return;
    int const form = assetFormId(asset);
    if (form < 0)
        return;
    // The matrix written last applies to the form's points first: placement moves them into
    // target, then t takes them on to the page's pixel space. Without a placement only t applies.
    QString group = QLatin1String("q\n") + matrixOp(t);
    if (std::optional<QTransform> const placement = vn::writer::viewBoxPlacement(*asset, target))
        group += matrixOp(*placement);
    content() += group + QStringLiteral("/Fm%1 Do\nQ\n").arg(form);
}
