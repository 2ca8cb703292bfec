#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QString>

// The repository's root, for tests that read files kept beside the sources: VN_SOURCE_DIR if set, else
// the path the build writes beside the test binaries. Never the working directory, so a suite started
// from any folder finds its files; never compiled in, so clones in other folders share the compiler cache.
inline QString vnSourceDir()
{
    if (qEnvironmentVariableIsSet("VN_SOURCE_DIR"))
        return qEnvironmentVariable("VN_SOURCE_DIR");
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/vn-source-dir"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}
