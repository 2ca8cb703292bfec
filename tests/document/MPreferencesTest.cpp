#include "document/MPreferences.h"

#include "core/CString.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace {

TEST(MPreferences, DrawingNotationsLoadNormalisedAndStoreBack)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    struct Row
    {
        const char* name;
        QVariant greatInt;
        QVariant combinatorics;
        int expectedGreatInt;
        int expectedCombinatorics;
    };
    const Row rows[] = {
        {"absent keys give the defaults", QVariant(), QVariant(), 3, 0},
        {"hollow and function", 2, 1, 2, 1},
        {"floor and subscript", 3, 0, 3, 0},
        {"0 reads as single bracket", 0, 7, 1, 1},
        {"out of range", 99, -4, 1, 1},
        {"not a number", QStringLiteral("floor"), QStringLiteral("x"), 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(path);
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.beginGroup(QStringLiteral("Defaults"));
            if (row.greatInt.isValid())
                settings.setValue(QStringLiteral("GreatIntStyle"), row.greatInt);
            if (row.combinatorics.isValid())
                settings.setValue(QStringLiteral("CombinatoricsStyle"), row.combinatorics);
        }
        QSettings settings(path, QSettings::IniFormat);
        MPreferences preferences;
        preferences.m_greatIntStyle = 2;
        preferences.load(settings);
        EXPECT_EQ(preferences.m_greatIntStyle, row.expectedGreatInt);
        EXPECT_EQ(preferences.m_combinatoricsStyle, row.expectedCombinatorics);
        EXPECT_EQ(int(preferences.drawingPreferences().greatIntStyle), row.expectedGreatInt);
        EXPECT_EQ(int(preferences.drawingPreferences().combinatoricsStyle), row.expectedCombinatorics);

        preferences.store(settings);
        MPreferences reread;
        reread.load(settings);
        EXPECT_EQ(reread.m_greatIntStyle, row.expectedGreatInt);
        EXPECT_EQ(reread.m_combinatoricsStyle, row.expectedCombinatorics);
    }
}

TEST(MPreferences, NamesOfTheNotations)
{
    EXPECT_EQ(MPreferences::toString(MGreatestIntStyle::singleBracket), "SingleBracket");
    EXPECT_EQ(MPreferences::toString(MGreatestIntStyle::hollowBracket), "HollowBracket");
    EXPECT_EQ(MPreferences::toString(MGreatestIntStyle::floorBrackets), "Floor");
    EXPECT_EQ(MPreferences::toString(MGreatestIntStyle::Type(7)), "Unknown");
    EXPECT_EQ(MPreferences::toString(MCombinatoricsStyle::subscriptNotation), "Subscript");
    EXPECT_EQ(MPreferences::toString(MCombinatoricsStyle::functionNotation), "Function");
    EXPECT_EQ(MPreferences::toString(MCombinatoricsStyle::Type(-1)), "Unknown");
}

} // namespace
