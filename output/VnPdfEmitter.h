#pragma once

#include "output/VnPaintSink.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QColor;
class QTransform;
struct VnFaceData;
struct VnSvgAsset;

// The own PDF writer: a paint sink that keeps one content stream per page and assembles a PDF 1.7 file
// in memory, with the built-in faces that text used embedded as subsets, images as image XObjects (with
// a soft mask when they are not opaque) and clip-art pictures as reusable forms. Drawing arrives in the
// painter's logical units; each page's content starts with the mapping of its 96-dpi pixel space onto
// points, y flipped, and every drawing call appends one group balanced by q and Q.
//
// Calls made with no page open, and calls carrying a coordinate, transform, width or size that is not
// finite, write nothing and collect nothing.
class VnPdfEmitter : public VnPaintSink
{
public:
    struct Page
    {
        int width = 0; // pixels
        int height = 0;
        double originX = 0; // offset of the drawing, pixels
        double originY = 0;
        QString content;
    };

    struct PdfImage
    {
        int width = 0;
        int height = 0;
        QByteArray rgb;   // rows top to bottom, 3 bytes a pixel
        QByteArray alpha; // 1 byte a pixel; empty for an opaque image
    };

    struct PdfForm
    {
        VnSvgAsset const* asset = nullptr; // the built-in table's row
        QString content;
        double minX = 0;
        double minY = 0;
        double maxX = 0;
        double maxY = 0;
    };

    // Reads a face's font file whole; empty when it cannot be read.
    using FontFileReader = std::function<QByteArray(char const* path)>;

    VnPdfEmitter();
    ~VnPdfEmitter() override;

    // Empty: the file gets no Info dictionary. beginDocument leaves it as it is.
    void setTitle(QString const& title) { m_title = title; }
    QString title() const { return m_title; }

    void beginDocument();
    // Ends a page that is still open first. A page size that is not positive or an origin that is not
    // finite opens no page.
    void beginPage(int width, int height, double originX, double originY);
    void endPage();
    bool pageOpen() const { return m_pageOpen; }
    // The finished file; the writer's tables stay as they are.
    QByteArray endDocument();

    // Where font programs come from: the face's ":/fonts/" file through QFile unless replaced.
    void setFontFileReader(FontFileReader reader);

    QList<Page> const& pages() const { return m_pages; }
    QList<VnFaceData const*> const& faces() const { return m_faces; }
    QList<PdfImage> const& images() const { return m_images; }
    QList<PdfForm> const& forms() const { return m_forms; }
    QList<QPair<int, int>> const& alphaStates() const { return m_alphaStates; }

    // Number texts with at most 4 decimals, and 8 for the matrices of "cm".
    static QString num(double value);
    static QString numHi(double value);

    // Content operators.
    static QString matrixOp(QTransform const& t);
    static QString strokeState(QPen const& pen, double scale);
    static QString fillState(QColor const& colour);
    // Registers the (stroke alpha, fill alpha) pair as an ExtGState unless both are opaque.
    QString alphaState(QColor const& stroke, QColor const& fill);
    static QString pathOps(QPainterPath const& path);
    // One shape group; winding non-zero fills by the nonzero rule, 0 by even-odd.
    void emitShape(VnPainter const& painter, QString const& path, QPen const& pen, QBrush const& brush,
                   int winding);

    int faceIndex(VnFaceData const* face);
    void emitText(VnPainter const& painter, QPointF const& baseline, QString const& text);
    int addImage(QImage const& image);
    void emitImageOps(VnPainter const& painter, QRectF const& target, int index);
    // The form of a built-in picture, made on first use; -1 when its SVG gives no outline.
    int assetFormId(VnSvgAsset const* asset);

    void newPage(VnPainter const& painter) override;
    void drawLine(VnPainter const& painter, QLineF const& line) override;
    void drawRect(VnPainter const& painter, QRectF const& rect) override;
    void drawRoundedRect(VnPainter const& painter, QRectF const& rect, double xRadius,
                         double yRadius) override;
    void fillRect(VnPainter const& painter, QRectF const& rect, QBrush const& brush) override;
    void drawEllipse(VnPainter const& painter, QRectF const& rect) override;
    void drawArc(VnPainter const& painter, QRectF const& rect, int startAngle, int spanAngle) override;
    void drawPolyline(VnPainter const& painter, QPolygonF const& points) override;
    void drawPolygon(VnPainter const& painter, QPolygonF const& points, int fillRule) override;
    void drawPath(VnPainter const& painter, QPainterPath const& path) override;
    void fillPath(VnPainter const& painter, QPainterPath const& path, QBrush const& brush) override;
    void strokePath(VnPainter const& painter, QPainterPath const& path, QPen const& pen) override;
    void drawTextPoint(VnPainter const& painter, QPointF const& point, QString const& text) override;
    void drawTextRect(VnPainter const& painter, QRectF const& rect, int flags, QString const& text) override;
    void drawImage(VnPainter const& painter, QRectF const& target, QImage const& image,
                   QRectF const& source) override;
    // Only built-in pictures, named by their stem, reach the file; the svg argument is not read.
    void drawForeignSvg(VnPainter const& painter, QByteArray const& svg, QRectF const& target,
                        char const* stem) override;
    int outputKind() const override;

private:
    class FileBuilder;

    // The open page's content; only valid while a page is open.
    QString& content() { return m_pages.last().content; }
    void emitPoints(VnPainter const& painter, QPolygonF const& points, bool close, QBrush const& brush,
                    int winding);
    void writeFace(FileBuilder& file, int index);
    QByteArray fontProgram(VnFaceData const* face) const;

    QString m_title;
    QList<QPair<int, int>> m_alphaStates;
    QList<Page> m_pages;
    QList<VnFaceData const*> m_faces;
    QList<QList<int>> m_faceGlyphs;
    QList<PdfImage> m_images;
    QList<PdfForm> m_forms;
    bool m_pageOpen = false;
    FontFileReader m_readFontFile;
};
