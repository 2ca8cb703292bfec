#pragma once

#include "TestSupport.h"
#include "core/CSize.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "output/MTypesetUnits.h"
#include "output/PaintTestSupport.h"
#include "output/PdfTextSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPdfWriter>

#include <gtest/gtest.h>

// The texts a recording sink received, in order.
inline QStringList drawnTexts(const RecordingSink& sink)
{
    QStringList texts;
    for (const auto& call : sink.calls) {
        if (call.name == QLatin1String("drawTextPoint"))
            texts.append(call.text);
    }
    return texts;
}

// The text of a PDF file by the poppler tools, page by page; a missing tool or a failed run fails the test.
inline QStringList pdfPages(const QString& path)
{
    return pdfTextPages(path);
}

// Where pictures for a person to look at are kept: in the run's own folder.
inline QString artefactPath(const QString& fileName)
{
    return QDir(vnArtefactFolder()).filePath(fileName);
}

// The pages of a PDF file as pictures for a person to look at, "<name>-<page>.png" in the run's own folder
// (pdftoppm at 60 dots per inch), and the file itself as "<name>.pdf".
inline void keepPdfPagesAsPictures(const QString& pdf, const QString& name)
{
    QFile::remove(artefactPath(name + QStringLiteral(".pdf")));
    QFile::copy(pdf, artefactPath(name + QStringLiteral(".pdf")));
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"), pdf, artefactPath(name)});
    if (!tool.waitForFinished(300000) || tool.exitCode() != 0)
        ADD_FAILURE() << "pdftoppm failed on " << pdf.toStdString();
}

// Pages of g's document printed into a PDF file of its paper, as the print command draws them.
inline QString writeDocumentPdf(const QString& path, int firstPage, int lastPage)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(g.document()->getPageSizeId()));
    writer.setPageOrientation(g.document()->getPageOrientation());
    writer.setPageMargins(QMarginsF());
    writer.setResolution(300);
    VnPainter painter(&writer);
    prepareOutputPD(&painter, 0, 1.0);
    g.document()->renderPages(&painter, firstPage, lastPage, false, true);
    return path;
}

// Pixels darker than light grey in a rectangle of the image (clipped to it).
inline int inkInside(const QImage& image, const QRect& area)
{
    const QRect clipped = area.intersected(image.rect());
    int dark = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 200)
                ++dark;
        }
    }
    return dark;
}

// Twips per pixel of the screen pages below (96 dots per inch).
constexpr int kScreenTwipsPerPixel = 15;

// A screen page drawn in the middle of a white canvas with `border` pixels all round, so that whatever
// falls off the page shows up on the border.
inline QImage renderScreenPageOnCanvas(int page, int border)
{
    const CSize size = g.document()->getPhysicalPageSize();
    QImage canvas(size.cx / kScreenTwipsPerPixel + 2 * border, size.cy / kScreenTwipsPerPixel + 2 * border,
                  QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        VnPainter painter(&canvas);
        prepareOutputPD(&painter, 0, 1.0);
        painter.translate(border * kScreenTwipsPerPixel, -border * kScreenTwipsPerPixel);
        g.document()->renderPageToScreen(&painter, page);
    }
    return canvas;
}

// A question's placed box in pixels of a screen page (y downwards), moved by the canvas border.
inline QRect screenBoxOf(const MOutputLocation& location, int border)
{
    const CRect box = location.getRect();
    return QRect(QPoint(int(box.left) / kScreenTwipsPerPixel + border, int(-box.top) / kScreenTwipsPerPixel + border),
                 QPoint(int(box.right) / kScreenTwipsPerPixel + border,
                        int(-box.bottom) / kScreenTwipsPerPixel + border));
}

// What every drawn sheet must show: nothing outside the page, and ink inside the box of each question
// placed on it (the questions of the given sets). Answers the page itself, also kept as
// "<name>.png" in the run's own folder for a person to look at when a name is given.
inline QImage expectDrawnSheet(int page, const QList<const MGenerator*>& sets,
                               const QString& name = QString())
{
    constexpr int kBorder = 40;
    const QImage canvas = renderScreenPageOnCanvas(page, kBorder);
    const QRect pageArea(kBorder, kBorder, canvas.width() - 2 * kBorder, canvas.height() - 2 * kBorder);
    EXPECT_EQ(inkInside(canvas, canvas.rect()) - inkInside(canvas, pageArea), 0) << "ink outside page " << page;
    int placed = 0;
    for (const MGenerator* set : sets) {
        for (int i = 0; i < set->count(); ++i) {
            const MQuestion* question = set->getQuestion(i);
            if (!question || question->m_outputLocation.m_page != page)
                continue;
            ++placed;
            const QRect box = screenBoxOf(question->m_outputLocation, kBorder);
            EXPECT_TRUE(pageArea.contains(box)) << "question " << i + 1 << " is placed off the page";
            EXPECT_GT(inkInside(canvas, box), 0) << "question " << i + 1 << " draws nothing in its box";
        }
    }
    EXPECT_GT(placed, 0) << "no question is placed on page " << page;
    const QImage sheet = canvas.copy(pageArea);
    if (!name.isEmpty())
        sheet.save(artefactPath(name + QStringLiteral(".png")));
    return sheet;
}

// A screen page of g's document at 96 dots per inch, also kept as "<name>.png" in the run's own folder
// for a person to look at.
inline QImage renderScreenPage(int page, const QString& name)
{
    const QImage image = renderScreenPageOnCanvas(page, 0);
    image.save(artefactPath(name + QStringLiteral(".png")));
    return image;
}
