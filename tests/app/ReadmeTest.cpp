// The README's list of what the program does not do is read by people deciding whether it serves them: it
// lists missing features only, never the state of the work on the program.
#include "TestSupport.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

TEST(ProjectReadme, TheNotYetSectionListsOnlyWhatTheProgramDoesNotDo)
{
    QFile file(vnSourceDir() + QStringLiteral("/README.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const qsizetype start = lines.indexOf(QStringLiteral("## What the system does not do yet"));
    ASSERT_GE(start, 0);
    int items = 0;
    for (qsizetype i = start + 1; i < lines.size() && !lines.at(i).startsWith(QLatin1Char('#')); ++i) {
        const QString& line = lines.at(i);
        SCOPED_TRACE(line.toStdString());
        if (line.isEmpty())
            continue;
        // A bullet, or the indented continuation of one.
        EXPECT_TRUE(line.startsWith(QStringLiteral("- ")) || line.startsWith(QStringLiteral("  ")));
        items += line.startsWith(QStringLiteral("- ")) ? 1 : 0;
        EXPECT_FALSE(line.contains(QStringLiteral("being built"), Qt::CaseInsensitive));
    }
    EXPECT_GT(items, 0);
}
