#include "document/shell/VnStoreSetting.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariant>

#include <sys/stat.h>

namespace {

// The settings file's identity: a write of the file makes a new one beside it and renames it over the old.
qint64 settingsFileIdentity(const QString& path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? qint64(status.st_ino) : qint64(-1);
}

// Each value is stored by one run and stored again by a later one, which reads it from the file as text (an
// empty list as an invalid value): the later run leaves the file as it is, and a new value is written.
TEST(VnStoreSetting, AValueTheFileHoldsIsNotWrittenAgainByALaterRun)
{
    struct Row
    {
        const char* name;
        QVariant value;
        QVariant changed;
    };
    const Row rows[] = {
        {"an empty recent-file list", QStringList(), QStringList{QStringLiteral("/a/unit.vn-qv")}},
        {"a recent-file list", QStringList{QStringLiteral("/a/unit.vn-qv"), QStringLiteral("/b/quiz.vn-qv")},
         QStringList()},
        {"a zoom", 150, 200},
        {"a folder", QStringLiteral("/home/ann/Assignments"), QStringLiteral("/home/ann")},
        {"a geometry", QByteArray("\x01\xd9\xd0\xcb\x00\x03", 6), QByteArray("\x01\xd9", 2)},
    };
    const QString key = QStringLiteral("kept");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const QString firstPath = dir.filePath(QStringLiteral("first.conf"));
        {
            QSettings first(firstPath, QSettings::IniFormat);
            storeSetting(first, key, row.value);
        }
        // This process keeps a file it wrote as it set it; a later run knows only what the file says.
        const QString path = dir.filePath(QStringLiteral("settings.conf"));
        ASSERT_TRUE(QFile::copy(firstPath, path));
        const qint64 written = settingsFileIdentity(path);
        ASSERT_GE(written, 0);
        {
            QSettings later(path, QSettings::IniFormat);
            ASSERT_TRUE(later.contains(key));
            storeSetting(later, key, row.value);
        }
        EXPECT_EQ(settingsFileIdentity(path), written) << "the unchanged value was written again";
        {
            QSettings changing(path, QSettings::IniFormat);
            storeSetting(changing, key, row.changed);
        }
        EXPECT_NE(settingsFileIdentity(path), written) << "the new value was not written";
        QSettings read(path, QSettings::IniFormat);
        QVariant stored = read.value(key);
        if (stored.isValid())
            EXPECT_TRUE(stored.convert(row.changed.metaType()));
        else
            stored = QStringList();
        EXPECT_EQ(stored, row.changed);
    }
}

} // namespace
