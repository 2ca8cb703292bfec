/*
 * Draws small pictures from math text or plain text and saves them as PNG files. Both renderers
 * work out a target in pixels, draw centred on a transparent canvas big enough for the content,
 * and shrink that canvas to the target if it had to grow. A text with both square brackets takes
 * the math path, and the same test decides the name a picture is kept under, so drawing and naming
 * must go on sharing it.
 */
#include "customquestions/MMathIconImages.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "math/typeset/MMathList.h"
#include "output/MTextSize.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MFigureDebugAids.h"

#include <QtCore/QFile>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

#include <cstdlib>

namespace {

QSize mathIconTargetSize(QSize size, double scale)
{
    return QSize(roundToInt(size.width() * scale), roundToInt(size.height() * scale));
}

QColor mathIconInk(bool dark)
{
    return dark ? QColor(235, 235, 235) : QColor(0, 0, 0);
}

// The target size, or when the content is larger the smallest size of the target's shape that covers it.
QSize mathIconCanvasSize(QSize target, QSize content)
{
    // Keeping the target's shape lets the later shrink fill the picture without distortion. A
    // target of 20 x 20 with content of 30 x 10 gives a canvas of 30 x 30.
    if (content.width() <= target.width() && content.height() <= target.height())
        return target;
    return target.scaled(content, Qt::KeepAspectRatioByExpanding);
}

QPixmap mathIconFitted(const QPixmap& canvas, QSize target)
{
    if (canvas.size() == target)
        return canvas;
    return canvas.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool mathIconHasBrackets(const QString& text)
{
    return text.contains(QLatin1Char('[')) && text.contains(QLatin1Char(']'));
}

} // namespace

QString pngFileName(const QString& name, QSize size, double scale, bool dark)
{
    QString out = name;
    // Blanks are removed before the suffixes are added, so the blanks in " Dark" and " (48px)"
    // survive. "a / b" at width 24, scale 2, dark, becomes "a_div_b Dark (48px).png".
    out.remove(QLatin1Char(' '));
    out.remove(QLatin1Char('*'));
    out.replace(QLatin1Char('|'), QLatin1Char('l'));
    // Must come before the single signs are replaced, or "<>" would end as "_lt__gt_".
    out.replace(QStringLiteral("<>"), QStringLiteral("!="));
    out.replace(QChar(0x22A5), QStringLiteral("_perp_"));
    out.replace(QLatin1Char('/'), QStringLiteral("_div_"));
    out.replace(QLatin1Char('>'), QStringLiteral("_gt_"));
    out.replace(QLatin1Char('<'), QStringLiteral("_lt_"));
    if (dark)
        out += QStringLiteral(" Dark");
    // The number is filled in before the suffix is joined on, so a percent sign in the name is not
    // taken for a placeholder.
    out += QStringLiteral(" (%1px).png").arg(roundToInt(size.width() * scale));
    return out;
}

QString mathIconKey(const QString& label, const QString& text)
{
    // Agrees with textOrMathTextToPixmap, which saves math under its text and the rest under the
    // label.
    return mathIconHasBrackets(text) ? text : label;
}

QPixmap mathTextToRenderedPixmap(const QString& text, QSize size, double scale, bool dark)
{
    const QSize target = mathIconTargetSize(size, scale);
    const QColor ink = mathIconInk(dark);
    MMathList list;
    list.parseString(CString(text), 8640, nullptr);
    // The colour is packed with red in the lowest byte, then green, then blue: grey 235 becomes
    // 0xEBEBEB.
    passColorIntoMathList(list,
                          unsigned(ink.red()) | unsigned(ink.green()) << 8 | unsigned(ink.blue()) << 16);
    CRect inked = list.getTrueOutputRect(scale);

    // A painter for measuring is needed because the canvas size depends on the content, and the
    // canvas does not exist yet.
    VnPainter measuring{VnPainter::MeasureTag{}};
    prepareOutputPD(&measuring, 0, scale);
    if (inked.right == inked.left || inked.top == inked.bottom) {
        // Material without an inked box (a vertical list, say) is centred by its measured box.
        CPoint origin(0, 0);
        const MTextSize measured = list.PDOutput(&measuring, origin, 1);
        // The ascent is the top and the negated descent the bottom, so the height comes out as
        // ascent plus descent.
        inked = CRect(0, int(measured.ascent()), int(measured.width()), int(-measured.descent()));
    }
    CSize content(std::abs(inked.right - inked.left), std::abs(inked.bottom - inked.top));
    // The content goes to device units to be compared with the pixel target; the chosen canvas
    // then goes back to logical units for centring.
    LPtoDP(&measuring, content);
    const QSize canvasSize = mathIconCanvasSize(target, QSize(content.cx, content.cy));
    CSize logical(canvasSize.width(), canvasSize.height());
    DPtoLP(&measuring, logical);

    QPixmap canvas(canvasSize);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is scaled or returned.
        VnPainter painter(&canvas);
        prepareOutputPD(&painter, 0, scale);
        painter.setPen(ink);
        const int width = inked.right - inked.left;
        const int height = inked.bottom - inked.top;
        // Subtracting left and top centres the ink itself, not the list's origin. With logical.cy
        // 100, top 30 and bottom -10, height is -40 and the origin's y is -60, so the ink spans
        // -30 to -70, midway between 0 and -100.
        CPoint origin((logical.cx - width) / 2 - inked.left, -((logical.cy + height) / 2 + inked.top));
        list.PDOutput(&painter, origin, 0);
    }
    return mathIconFitted(canvas, target);
}

QPixmap textToRenderedPixmap(const QString& text, QSize size, double scale, bool dark)
{
    QFont font = QGuiApplication::font();
    // The font grows with the scale, as the target does, so text keeps its proportion to the
    // picture.
    font.setPointSizeF(font.pointSizeF() * scale);
    const QSize target = mathIconTargetSize(size, scale);
    const QFontMetrics metrics(font);
    const QSize content(metrics.horizontalAdvance(text), metrics.height());
    const QSize canvasSize = mathIconCanvasSize(target, content);
    QPixmap canvas(canvasSize);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(mathIconInk(dark));
        painter.drawText(QRect(QPoint(0, 0), canvasSize), Qt::AlignCenter, text);
    }
    return mathIconFitted(canvas, target);
}

QPixmap textOrMathTextToRenderedPixmap(const QString& text, QSize size, double scale, bool dark)
{
    return mathIconHasBrackets(text) ? mathTextToRenderedPixmap(text, size, scale, dark)
                                     : textToRenderedPixmap(text, size, scale, dark);
}

bool writePNGFile(const QString& name, const QPixmap& pixmap, QSize size, double scale, bool dark)
{
    QFile file(pngFileName(name, size, scale, dark));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The result covers the encoding as well as the opening of the file.
    const bool saved = pixmap.save(&file, "PNG");
    file.close();
    return saved;
}

bool mathTextToPixmap(const QString& text, QSize size, double scale, bool dark)
{
    return writePNGFile(text, mathTextToRenderedPixmap(text, size, scale, dark), size, scale, dark);
}

bool textToPixmap(const QString& name, const QString& text, QSize size, double scale, bool dark)
{
    return writePNGFile(name, textToRenderedPixmap(text, size, scale, dark), size, scale, dark);
}

bool textOrMathTextToPixmap(const QString& label, const QString& text, QSize size, double scale, bool dark)
{
    // The label plays no part for math text, whose file is named after the text.
    if (mathIconHasBrackets(text))
        return mathTextToPixmap(text, size, scale, dark);
    return textToPixmap(label, text, size, scale, dark);
}
