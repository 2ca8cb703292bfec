// Cleaning must not change what a picture shows: every topic's sample question is drawn as the online
// service receives it and as the generator wrote it (same frame, no rewriting passes), and both are
// rendered by Qt's SVG renderer and by librsvg's rsvg-convert, which share no code with the cleaner.
#include "online/MOvreltImage.h"
#include "online/MSvgCleaner.h"

#include "core/CPoint.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnDeveloperAids.h"
#include "core/VnRandom.h"
#include "document/DocumentPaintTestSupport.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "network/VnTestService.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QtCore/QBuffer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgGenerator>
#include <QtSvg/QSvgRenderer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The generator's own SVG in the frame drawSVG gives, written without any rewriting pass.
QByteArray uncleanedSvg(MPrintable& printable)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(96);
    {
        // The block ends the painter before the buffer is read, because QSvgGenerator writes the
        // finished document to its device only when painting ends.
        VnPainter painter(&generator);
        prepareOutputPD(&painter, 0, 1.0);
        CPoint origin(0, 0);
        printable.PDOutput(&painter, origin, 0);
    }
    const CRect viewport = MOvreltImage::getSvgViewport(printable, CRect(20, 20, 20, 20));
    // QRect counts both corner points, so each side is one longer than the difference of the
    // corners: a viewport from 0,0 to 100,50 gives corners -2,-2 and 103,51 and a picture of 106
    // by 54.
    const QRect viewBox(QPoint(viewport.left - 2, viewport.top - 2),
                        QPoint(viewport.right + 3, viewport.bottom + 1));
    MSvgCleaner frame(buffer.data());
    frame.setSize(viewBox.size());
    frame.setViewBox(viewBox);
    return frame.result(-1);
}

QImage renderWithQt(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    // Twice the default size matches the zoom of 2 passed to rsvg-convert. An SVG without a usable
    // size falls back to one pixel, since QPainter cannot paint on a null image, and the white
    // fill is needed because a new QImage holds uninitialised pixels.
    const QSize size = renderer.defaultSize() * 2;
    QImage image(size.isEmpty() ? QSize(1, 1) : size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage renderWithLibrsvg(const QString& rsvg, const QTemporaryDir& folder, const QByteArray& svg,
                         const QString& name)
{
    QFile file(folder.filePath(name + QStringLiteral(".svg")));
    if (!file.open(QIODevice::WriteOnly))
        return QImage();
    file.write(svg);
    // Closing flushes the file, so the process started below reads the whole SVG.
    file.close();
    const QString png = folder.filePath(name + QStringLiteral(".png"));
    QProcess process;
    process.start(rsvg, {QStringLiteral("-z"), QStringLiteral("2"), QStringLiteral("-b"),
                         QStringLiteral("white"), QStringLiteral("-o"), png, file.fileName()});
    // Failure to start, a timeout and a nonzero exit code give a null image, as does a PNG that
    // cannot be loaded; the caller asserts on isNull().
    if (!process.waitForFinished(vnWaitLimitMs) || process.exitCode() != 0)
        return QImage();
    return QImage(png).convertToFormat(QImage::Format_ARGB32);
}

TEST(MSvgCleanerValidation, EveryTopicsPictureLooksTheSameCleaned)
{
    MSvgCleaner::initSvgData();
    vnWriteTestServiceKeys();
    // As during a posting: symbol glyphs come from the text face, which every renderer has.
    setOnlineExportFlagReader([] { return g.isOnlineExport(); });
    g.setOnlineExport(true);
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    long cleanedBytes = 0;
    long uncleanedBytes = 0;
    int pictures = 0;
    for (const CString& name : g_pObjectMap->getClassNames()) {
        const CRuntimeClass* record = globalObjectMapLookup(name);
        // object keeps ownership of the generator; set is a borrowed view of it, null for classes
        // that are not generators. The question is declared later in the loop body and so is
        // destroyed before its generator.
        std::unique_ptr<CObject> object(record ? record->Create() : nullptr);
        auto* set = dynamic_cast<MGenerator*>(object.get());
        if (!set || dynamic_cast<MReadOnlyGenerator*>(set))
            continue;
        // Every draw from one seed, whatever ran before on this thread: the same pictures every run.
        vnSrand(20261217);
        std::unique_ptr<MQuestion> question;
        // safeGenerate() may come back empty, so a topic gets five tries and is then skipped
        // rather than failed.
        for (int attempt = 0; attempt < 5 && !question; ++attempt)
            question.reset(set->safeGenerate());
        if (!question)
            continue;
        SCOPED_TRACE(QString(name).toStdString());
        const QByteArray cleaned = MOvreltImage::drawSVG(*question);
        const QByteArray uncleaned = uncleanedSvg(*question);
        cleanedBytes += cleaned.size();
        uncleanedBytes += uncleaned.size();
        ++pictures;
        std::printf("%-50s %7d -> %7d bytes (%.2f)\n", QString(name).toUtf8().constData(),
                    static_cast<int>(uncleaned.size()), static_cast<int>(cleaned.size()),
                    double(cleaned.size()) / double(std::max<qsizetype>(1, uncleaned.size())));
        // Dividing by 255 makes the limit a share of the full range: 0.01 allows an average
        // difference below 2.55 levels. EXPECT lets the loop go on to the remaining topics.
        EXPECT_LT(averagePixelDiff(renderWithQt(cleaned), renderWithQt(uncleaned)) / 255.0, 0.01);
        // Without rsvg-convert on the search path the string is empty and only Qt's renderer
        // judges the picture.
        if (!rsvg.isEmpty()) {
            const QImage a = renderWithLibrsvg(rsvg, folder, cleaned, QStringLiteral("cleaned"));
            const QImage b = renderWithLibrsvg(rsvg, folder, uncleaned, QStringLiteral("uncleaned"));
            ASSERT_FALSE(a.isNull());
            ASSERT_FALSE(b.isNull());
            const double difference = averagePixelDiff(a, b) / 255.0;
            EXPECT_LT(difference, 0.01);
            // A differing pair leaves both images and both SVG texts behind, the cleaned text
            // first.
            if (difference >= 0.01) {
                a.save(artefactPath(QString(name) + QStringLiteral("-cleaned.png")));
                b.save(artefactPath(QString(name) + QStringLiteral("-uncleaned.png")));
                QFile pair(artefactPath(QString(name) + QStringLiteral("-pair.txt")));
                if (pair.open(QIODevice::WriteOnly))
                    pair.write(cleaned + "\n\n" + uncleaned);
            }
        }
        if (pictures == 1) {
            QFile kept(artefactPath(QStringLiteral("cleaned-sample.svg")));
            if (kept.open(QIODevice::WriteOnly))
                kept.write(cleaned);
        }
    }
    g.setOnlineExport(false);
    // Topics skipped above fail nothing by themselves; this count stops a run that drew few or no
    // pictures from passing.
    EXPECT_GT(pictures, 50);
    std::printf("%d pictures: %ld -> %ld bytes (%.2f)\n", pictures, uncleanedBytes, cleanedBytes,
                double(cleanedBytes) / double(std::max(1L, uncleanedBytes)));
}

} // namespace
