#pragma once

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QRectF>
#include <QtCore/QRegularExpression>
#include <QtCore/QSizeF>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <QtCore/QStringList>

// What poppler's pdftotext writes for a PDF file with those options. The test command installs the tool, so
// a missing tool or a run that fails on our file fails the calling test, with the tool's own words; the
// answer is then empty.
inline QString pdfToTextOutput(const QString& path, const QStringList& options)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "pdftotext is missing: run scripts/install-deps.sh";
        return {};
    }
    QProcess process;
    process.start(tool, QStringList(options) << path << QStringLiteral("-"));
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "pdftotext did not finish on " << path.toStdString();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed (" << process.exitCode() << ") on " << path.toStdString() << ": "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF file as pdftotext reads it, page by page (split at form feeds, a trailing empty page
// dropped).
inline QStringList pdfTextPages(const QString& path, const QStringList& options = {QStringLiteral("-layout")})
{
    QStringList pages = pdfToTextOutput(path, options).split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// One word of a PDF page as pdftotext -bbox finds it: its page (from 1) and its box in points, y downwards
// from the paper's top-left corner.
struct PdfWord
{
    QString text;
    int page = 0;
    QRectF box;
};

struct PdfWords
{
    QList<QSizeF> pageSizes;
    QList<PdfWord> words;

    QList<PdfWord> onPage(int page) const
    {
        QList<PdfWord> found;
        for (const PdfWord& word : words) {
            if (word.page == page)
                found.append(word);
        }
        return found;
    }
};

inline PdfWords pdfWordBoxes(const QString& path)
{
    const QString output = pdfToTextOutput(path, {QStringLiteral("-bbox")});
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">([^<]*)</word>)re"));
    PdfWords found;
    for (auto match = tag.globalMatch(output); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        if (!next.captured(1).isEmpty()) {
            found.pageSizes.append(QSizeF(next.captured(1).toDouble(), next.captured(2).toDouble()));
            continue;
        }
        QString text = next.captured(7);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        const QPointF topLeft(next.captured(3).toDouble(), next.captured(4).toDouble());
        const QPointF bottomRight(next.captured(5).toDouble(), next.captured(6).toDouble());
        found.words.append({text, int(found.pageSizes.size()), QRectF(topLeft, bottomRight)});
    }
    if (found.pageSizes.isEmpty() && !output.isEmpty())
        ADD_FAILURE() << "pdftotext -bbox gave no page for " << path.toStdString();
    return found;
}

// The whole text, pages joined by form feeds.
inline QString pdfTextOf(const QString& path, const QStringList& options = {QStringLiteral("-layout")})
{
    return pdfTextPages(path, options).join(QChar(u'\f'));
}
