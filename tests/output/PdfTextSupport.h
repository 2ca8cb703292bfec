#pragma once

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <QtCore/QStringList>

// The text of a PDF file as poppler's pdftotext reads it, page by page (split at form feeds, a trailing
// empty page dropped). The test command installs the tool, so a missing tool or a run that fails on our
// file fails the calling test, with the tool's own words; the answer is then empty.
inline QStringList pdfTextPages(const QString& path, const QStringList& options = {QStringLiteral("-layout")})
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
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar(u'\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The whole text, pages joined by form feeds.
inline QString pdfTextOf(const QString& path, const QStringList& options = {QStringLiteral("-layout")})
{
    return pdfTextPages(path, options).join(QChar(u'\f'));
}
