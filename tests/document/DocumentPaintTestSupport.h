#pragma once

#include "TestSupport.h"
#include "core/CSize.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "output/MTypesetUnits.h"
#include "output/PaintTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPdfWriter>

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

// The text of a PDF file by the poppler tools, page by page; empty when pdftotext is missing.
inline QStringList pdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(vnWaitLimitMs) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Where pictures for a person to look at are kept: beside the test program, in the build tree.
inline QString artefactPath(const QString& fileName)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.mkpath(QStringLiteral("artefacts"));
    return folder.filePath(QStringLiteral("artefacts/") + fileName);
}

// Pages of g's document printed into a Letter PDF file, as the print command draws them.
inline QString writeDocumentPdf(const QString& path, int firstPage, int lastPage)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(300);
    VnPainter painter(&writer);
    prepareOutputPD(&painter, 0, 1.0);
    g.document()->renderPages(&painter, firstPage, lastPage, false, true);
    return path;
}

// A screen page of g's document at 96 dots per inch, also kept as "artefacts/<name>.png" in the build
// tree for a person to look at.
inline QImage renderScreenPage(int page, const QString& name)
{
    const CSize size = g.document()->getPhysicalPageSize();
    QImage image(size.cx / 15, size.cy / 15, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        VnPainter painter(&image);
        prepareOutputPD(&painter, 0, 1.0);
        g.document()->renderPageToScreen(&painter, page);
    }
    image.save(artefactPath(name + QStringLiteral(".png")));
    return image;
}
