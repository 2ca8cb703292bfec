/*
 * Checks the graph settings as plain data: their defaults, stored record, validity rules, repair
 * and conversion to a graph and back. Records are written to and read from byte arrays through an
 * archive. Bad values are handled in two ways, by correctSettings, which changes the object, and
 * by drawableCopy, which leaves it as it was. Equality covers the graph's values but not the
 * panel's standard size, so that size is compared separately.
 */
#include "customquestions/MGraphSettings.h"
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

namespace {

// Returns the record as raw bytes. The archive writes into the local array, so it is closed before
// the array is returned.
QByteArray storeSettings(MGraphSettings& settings)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    settings.Serialize(ar);
    ar.Close();
    return bytes;
}

} // namespace

TEST(MGraphSettingsTest, DefaultsAndTheirRecord)
{
    MGraphSettings settings;
    EXPECT_EQ(settings.width, 2880);
    EXPECT_EQ(settings.height, 2880);
    EXPECT_EQ(settings.xMin, -8);
    EXPECT_EQ(settings.yMax, 8);
    EXPECT_EQ(settings.xAxisLabel, CString("x"));
    EXPECT_EQ(settings.yAxisLabel, CString("y"));
    EXPECT_TRUE(settings.areValid(0));

    // The record starts with its version, 1, as a four byte number with the lowest byte first.
    QByteArray expected = QByteArray::fromHex("01000000");
    const double size = 2880;
    expected.append(reinterpret_cast<const char*>(&size), 8);
    expected.append(reinterpret_cast<const char*>(&size), 8);
    // F8FFFFFF is -8 and 08000000 is 8, once for x and once for y.
    expected += QByteArray::fromHex("F8FFFFFF08000000F8FFFFFF080000000100000001000000");
    // A string is a length byte followed by its characters: 01 78 is "x", 01 79 is "y", and a
    // single 00 is the empty title.
    expected += QByteArray::fromHex("0178") + QByteArray::fromHex("0179") + QByteArray::fromHex("00");
    expected += QByteArray::fromHex("0100000001000000000000000100000000000000");
    EXPECT_EQ(storeSettings(settings).toHex(), expected.toHex());
}

TEST(MGraphSettingsTest, RecordRoundTripKeepsStandardSize)
{
    // The constructor takes the height before the width, so 1000 is the height and 4000 the width.
    MGraphSettings written(-3, 7, -2, 5, 1000, 4000, 0, 1, 1, 0, "plane", 2, 3, 1);
    written.xAxisLabel = "time";
    QByteArray bytes = storeSettings(written);

    MGraphSettings read;
    // The standard size is not part of the record, so a value set before loading must still be
    // there afterwards.
    read.standardWidth = 4;
    {
        CArchive ar(&bytes, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(read, written);
    EXPECT_EQ(read.width, 4000);
    EXPECT_EQ(read.height, 1000);
    EXPECT_EQ(read.standardWidth, 4);

    // A newer record is refused before anything changes.
    QByteArray future = bytes;
    // The lowest byte of the version becomes 2, one more than the version written above.
    future[0] = 2;
    MGraphSettings untouched;
    CArchive ar(&future, CArchive::load);
    EXPECT_THROW(untouched.Serialize(ar), MArchiveException);
    EXPECT_EQ(untouched, MGraphSettings());
}

TEST(MGraphSettingsTest, AssignmentKeepsTheTargetsPanelValues)
{
    MGraphSettings source(-1, 1, -1, 1, 100, 200, 1, 1, 1, 1, "g", 1, 1, 0);
    source.standardWidth = 9;
    MGraphSettings target;
    target.standardWidth = 3;
    target = source;
    // Equal although the standard widths are 9 and 3: that value belongs to the panel and is
    // neither compared nor assigned. A copy, in contrast, starts with 0.
    EXPECT_EQ(target, source);
    EXPECT_EQ(target.standardWidth, 3);
    const MGraphSettings copy(source);
    EXPECT_EQ(copy.standardWidth, 0);
}

TEST(MGraphSettingsTest, Problems)
{
    struct Row
    {
        const char* name;
        double width;
        int xMin, xMax;
        QString message;
    } rows[] = {
        {"valid", 2880, -8, 8, QString()},
        {"origin off the graph", 2880, 1, 1, "The origin must be on the graph"},
        {"two problems", 0, 0, 0,
         "There are some problems with these settings:\n\nWidth must be positive\n\nThe x-range must be at "
         "least "
         "1 unit\n\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MGraphSettings settings;
        settings.width = row.width;
        settings.setLogicalSize(row.xMin, row.xMax, -8, 8);
        const QStringList problems = settings.problems();
        EXPECT_EQ(settings.areValid(0), problems.isEmpty());
        EXPECT_EQ(problems.isEmpty() ? QString() : MGraphSettings::problemMessage(problems), row.message);
    }
}

TEST(MGraphSettingsTest, CorrectSettingsPutsTheOriginOnTheGraph)
{
    struct Row
    {
        int low, high, wantLow, wantHigh;
    } rows[] = {{3, 5, 0, 5}, {-2, -1, -2, 0}, {0, -4, 0, 1}, {0, 0, 0, 1}, {-8, 8, -8, 8}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.low << ".." << row.high);
        MGraphSettings settings;
        settings.setLogicalSize(row.low, row.high, row.low, row.high);
        // The negative width is replaced by the default 2880, whereas a height of zero is left as
        // it is.
        settings.setPhysicalSize(-1, 0);
        settings.correctSettings();
        EXPECT_EQ(settings.xMin, row.wantLow);
        EXPECT_EQ(settings.xMax, row.wantHigh);
        EXPECT_EQ(settings.yMin, row.wantLow);
        EXPECT_EQ(settings.yMax, row.wantHigh);
        EXPECT_EQ(settings.width, 2880);
        EXPECT_EQ(settings.height, 0);
        EXPECT_TRUE(settings.areValid(0) || settings.height == 0);
    }
}

TEST(MGraphSettingsTest, CreateGraphAndReadItBack)
{
    // The two ranges, sizes and units all differ, so swapping x and y anywhere on the way would
    // make the comparison fail.
    MGraphSettings settings(-2, 6, -4, 3, 1440, 4320, 1, 1, 0, 1, "mine", 2, 1, 0);
    settings.xAxisLabel = "t";
    // The caller owns the graph that createGraph returns.
    std::unique_ptr<MRidorevaGraph> graph(settings.createGraph());
    EXPECT_GT(graph->count(), 0);
    const MGraphSettings back(*graph);
    EXPECT_EQ(back, settings);
}

TEST(MGraphSettingsTest, RecordsFromDocumentsDrawFromARepairedCopy)
{
    struct Row
    {
        const char* name;
        double width, height;
        int xMin, xMax, yMin, yMax;
    } rows[] = {
        {"huge window", 2880, 2880, -2000000000, 2000000000, INT_MIN, INT_MAX},
        {"huge size", 1e300, -5, -8, 8, -8, 8},
        {"not a number", std::nan(""), 0, 5, 3, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MGraphSettings settings;
        settings.setPhysicalSize(row.width, row.height);
        settings.setLogicalSize(row.xMin, row.xMax, row.yMin, row.yMax);
        const MGraphSettings drawn = settings.drawableCopy();
        EXPECT_GE(drawn.width, MGraphSettings::minimumSizeTwips);
        EXPECT_LE(drawn.width, MGraphSettings::maximumSizeTwips);
        EXPECT_GE(drawn.height, MGraphSettings::minimumSizeTwips);
        EXPECT_LE(drawn.xMin, 0);
        EXPECT_GE(drawn.xMax, 1);
        EXPECT_GE(drawn.xMin, -MGraphSettings::windowLimit);
        EXPECT_LE(drawn.yMax, MGraphSettings::windowLimit);
        // Called on the damaged record itself, so createGraph has to cope with it without help
        // from the caller.
        std::unique_ptr<MRidorevaGraph> graph(settings.createGraph());
        EXPECT_TRUE(graph);
        // The record itself is unchanged.
        EXPECT_EQ(settings.xMin, row.xMin);
    }
}
