/*
 * Writes a corpus to a temporary JSON file, has a node script check it, and turns each entry of
 * the JSON array it prints into a test failure. The fatal checks leave just this function, not the
 * calling test.
 */
#pragma once

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

// Runs tests/oracle/render-check.js over a corpus of {name, syntax: "tex" | "ascii", text} and reports
// every text a real renderer refuses as a test failure.
inline void expectRenderersAccept(const QJsonArray& corpus)
{
    const QString script = vnSourceDir() + QStringLiteral("/tests/oracle/render-check.js");
    ASSERT_TRUE(QFile::exists(script)) << script.toStdString();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString corpusFile = folder.filePath(QStringLiteral("corpus.json"));
    QFile file(corpusFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(corpus).toJson(QJsonDocument::Compact));
    // Closing flushes the corpus to disk before the other process reads it.
    file.close();

    QProcess node;
    node.start(QStringLiteral("node"), {script, corpusFile});
    ASSERT_TRUE(node.waitForStarted(vnWaitLimitMs)) << "node is missing: run scripts/install-deps.sh";
    ASSERT_TRUE(node.waitForFinished(2 * vnWaitLimitMs)) << "the renderers did not finish";
    // A nonzero exit code means the run itself failed; refused texts are expected on standard
    // output with exit code 0.
    ASSERT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
    const QJsonArray failures = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    // These failures aren't fatal, so one run lists all the refused texts.
    for (const QJsonValue& failure : failures) {
        const QJsonObject f = failure.toObject();
        ADD_FAILURE() << f["renderer"].toString().toStdString() << " refuses \""
                      << f["text"].toString().toStdString() << "\" (" << f["name"].toString().toStdString()
                      << "): " << f["message"].toString().toStdString();
    }
}
