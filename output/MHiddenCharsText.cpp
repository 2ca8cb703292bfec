#include "output/MHiddenCharsText.h"

#include "core/CPoint.h"
#include "core/VnRandom.h"
#include "output/VnPainter.h"
#include "output/VnTextMetrics.h"

#include <QtGui/QFont>
#include <QtGui/QPagedPaintDevice>
#include <QtPrintSupport/QPrinter>

namespace {

// The visible characters interleaved with hidden ones; odd positions are hidden.
template <typename Hidden>
QList<QString> interleaved(const QString& text, Hidden hidden)
{
    QList<QString> pieces;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0)
            pieces.append(hidden());
        pieces.append(QString(text.at(i)));
    }
    return pieces;
}

QList<QString> interleaveHiddenCharacters(const QString& text)
{
    return interleaved(text, [] { return QString(QChar(char16_t(u'a' + getRandom(0, 25)))); });
}

int hiddenTextWidth(VnPainter* painter, const QList<QString>& pieces)
{
    int width = 0;
    for (const QString& piece : pieces)
        width += painter->fontMetrics().horizontalAdvance(piece);
    return width;
}

void drawHiddenPieces(VnPainter* painter, const QList<QString>& pieces, CPoint& point, QColor textColor,
                      QColor hiddenColor)
{
    painter->save();
    painter->scale(1, -1);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        painter->setPen(i % 2 == 0 ? textColor : hiddenColor);
        painter->drawText(QPointF(point.x, -double(point.y)), pieces.at(i));
        point.x += painter->fontMetrics().horizontalAdvance(pieces.at(i));
    }
    painter->restore();
}

} // namespace

void appendWithHiddenCharsToPD(VnPainter* painter, const QFont& font, const QString& text, CPoint& point,
                               QColor textColor, QColor hiddenColor)
{
    const QFont previous = painter->font();
    painter->setFont(font);
    drawHiddenPieces(painter, interleaveHiddenCharacters(text), point, textColor, hiddenColor);
    painter->setFont(previous);
}

void appendWithHiddenCharsToPDRightAligned(VnPainter* painter, const QFont& font, const QString& text,
                                           CPoint& point, QColor textColor, QColor hiddenColor)
{
    const QFont previous = painter->font();
    painter->setFont(font);
    const QList<QString> pieces = interleaveHiddenCharacters(text);
    point.x -= hiddenTextWidth(painter, pieces);
    drawHiddenPieces(painter, pieces, point, textColor, hiddenColor);
    painter->setFont(previous);
}

int widestWithHiddenChars(VnPainter* painter, const QFont& font, const QString& text)
{
    const QFont previous = painter->font();
    painter->setFont(font);
    QString widest(QLatin1Char('a'));
    for (char16_t letter = u'b'; letter <= u'z'; ++letter) {
        const QString candidate(QChar{letter});
        if (painter->fontMetrics().horizontalAdvance(candidate) >
            painter->fontMetrics().horizontalAdvance(widest))
            widest = candidate;
    }
    const int width = hiddenTextWidth(painter, interleaved(text, [&widest] { return widest; }));
    painter->setFont(previous);
    return width;
}

bool isPrintingToFile(VnPainter* painter)
{
    if (!painter)
        return false;
    if (painter->deviceKind() == 4)
        return true;
    QPainter* qt = painter->qtPainter();
    auto* printer = qt ? dynamic_cast<QPrinter*>(qt->device()) : nullptr;
    return printer &&
           (printer->outputFormat() == QPrinter::PdfFormat || !printer->outputFileName().isEmpty());
}
