#pragma once

#include "core/MLogFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QString>

// The whole file; empty when it does not exist.
inline QByteArray readLogFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's lines without their line feeds.
inline QList<QByteArray> readLogLines(const QString& path)
{
    QList<QByteArray> lines = readLogFile(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Makes a log the one log, with Qt's messages routed into it, for the life of the scope.
class PluggedLog
{
public:
    explicit PluggedLog(MLogFile& log)
        : m_previousLog(vnLogFile())
        , m_previousHandler(qInstallMessageHandler(nullptr))
    {
        vnSetLogFile(&log);
        log.installQtMessageHandler();
    }
    ~PluggedLog()
    {
        qInstallMessageHandler(m_previousHandler);
        vnSetLogFile(m_previousLog);
    }
    PluggedLog(const PluggedLog&) = delete;
    PluggedLog& operator=(const PluggedLog&) = delete;

private:
    MLogFile* m_previousLog;
    QtMessageHandler m_previousHandler;
};
