// Stem-and-leaf plots, frequency tables and data lists: the choices they make, what they read out, and
// pictures on the light and the dark page.

#include "ChartSheet.h"

#include "core/CSize.h"
#include "ridoreva/elements/MLabel.h"
#include "statistics/MDataList.h"
#include "statistics/MFrequencyTable.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MStatisticalData.h"
#include "StatisticsTestData.h"
#include "statistics/MStemAndLeafPlot.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks three text-based displays of a data set: stem-and-leaf plots, frequency tables and data
// lists. The tests construct a display on its data, set options such as the leaf place, categories
// or titles, and call draw, which reports whether there was something to show. The spoken
// description then serves as the main evidence, because it spells out how the values were grouped.
// Sizes of the returned shapes check the layout of lists, and the last test renders the displays
// on both page colours.
class TableCharts : public ::testing::Test
{
protected:
    // The framework calls this before each test in the fixture, so the figures are installed
    // before anything is drawn and the call must bear being repeated.
    void SetUp() override { installRidorevaMathFigures(); }
};

} // namespace

TEST_F(TableCharts, StemAndLeafOfTheWorkedExample)
{
    const MStatisticalData values = data({12, 15, 21, 23, 23, 28, 34, 36, 41, 47, 52, 58, 63, 65});
    MStemAndLeafPlot plot(&values);
    const auto picked = plot.pickLeafPlace();
    // The values run from 12 to 65, which gives the six stems 1 to 6 with the ones digit as the
    // leaf.
    EXPECT_EQ(picked.first, 6);
    EXPECT_EQ(picked.second, 1);
    EXPECT_FALSE(plot.willBeUgly());
    ASSERT_TRUE(plot.draw());
    EXPECT_STREQ(plot.getDescription(),
                 "A stem-and-leaf plot, key 2 vertical bar 3 means 23.  Stem 1: 2, 5.  "
                 "Stem 2: 1, 3, 3, 8.  Stem 3: 4, 6.  Stem 4: 1, 7.  Stem 5: 2, 8.  "
                 "Stem 6: 3, 5.");
    // The verdict is asked for twice: willBeUgly answers before drawing, and the ugly member is
    // read afterwards. The two must agree.
    EXPECT_FALSE(plot.ugly);
    const auto* key = dynamic_cast<const MLabel*>(plot.getElement("Key", 0));
    ASSERT_NE(key, nullptr);
    // Spaces are removed before the search, so the check does not depend on how the key is spaced.
    EXPECT_NE(key->m_content.print().toUnicode("UTF-8").remove(' ').indexOf("2|3=23"), -1)
        << key->m_content.print().GetLength();

    struct Row
    {
        const char* name;
        double value;
        double place;
        int stem;
        int leaf;
    };
    // An int stem has no negative zero, so -3 and 3 both give stem 0 and leaf 3. The tenths row
    // shows rounding, not cutting: 4.37 becomes 4.4 and its leaf is 4. Leaves are positive even
    // for negative values, as -47 gives -4 and 7.
    const Row rows[] = {{"negative ones", -3, 1, 0, 3},
                        {"positive ones", 3, 1, 0, 3},
                        {"tens", 47, 1, 4, 7},
                        {"tenths", 4.37, 0.1, 4, 4},
                        {"negative", -47, 1, -4, 7}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MStemAndLeafPlot::stem(row.value, row.place), row.stem);
        EXPECT_EQ(MStemAndLeafPlot::leaf(row.value, row.place), row.leaf);
    }
}

TEST_F(TableCharts, StemAndLeafEdges)
{
    const MStatisticalData one = data({5});
    MStemAndLeafPlot single(&one);
    // One value is too little for a plot: draw fails and leaves no elements behind.
    EXPECT_FALSE(single.draw());
    EXPECT_TRUE(single.willBeUgly());
    EXPECT_EQ(single.count(), 0);

    const MStatisticalData few = data({40, 41, 52});
    EXPECT_TRUE(MStemAndLeafPlot(&few).willBeUgly());

    const MStatisticalData gap = data({11, 12, 13, 44, 45, 46, 47});
    MStemAndLeafPlot holes(&gap);
    // Setting the leaf place by hand fixes the stems at tens. Stems 2 and 3 then have no data but
    // must still be listed, or the gap between 13 and 44 would be hidden.
    holes.leafPlace = 1;
    ASSERT_TRUE(holes.draw());
    EXPECT_NE(QString(holes.getDescription()).indexOf("Stem 2: no leaves."), -1);

    const MStatisticalData hundredths = data({4.31, 4.52, 4.77, 5.02});
    MStemAndLeafPlot fine(&hundredths);
    // With hundredths as leaves the stem is read out as a value, so 4.31 is stem 4.3 with leaf 1.
    // For 5.02 the stem reads 5, without a trailing zero.
    fine.leafPlace = 0.01;
    ASSERT_TRUE(fine.draw());
    const QString text(fine.getDescription());
    EXPECT_NE(text.indexOf("Stem 4.3: 1."), -1) << text.toStdString();
    EXPECT_NE(text.indexOf("Stem 5: 2."), -1) << text.toStdString();
}

TEST_F(TableCharts, FrequencyTables)
{
    const MStatisticalData values = data({3, 1, 3, 2});
    MFrequencyTable table(&values);
    ASSERT_TRUE(table.draw());
    // The rows are sorted by value, whatever the stored order.
    EXPECT_STREQ(table.getDescription(), "A frequency table: 1: 1; 2: 1; 3: 2.");

    const MStatisticalData skipped = data({1, 1, 4});
    MFrequencyTable named(&skipped);
    // Data values pick the categories counting from 1, so 1 is "one" and 4 is "four". Categories
    // without data still get a row with 0.
    named.categories = {"one", "two", "three", "four"};
    ASSERT_TRUE(named.draw());
    EXPECT_STREQ(named.getDescription(), "A frequency table: one: 2; two: 0; three: 0; four: 1.");

    // Here each frequency is 1, and in the next set each is 2; such level tables count as ugly.
    // The varied set has the frequencies 1, 4, 2, 6 and 1.
    const MStatisticalData once = data({1, 2, 3, 4, 5});
    EXPECT_TRUE(MFrequencyTable(&once).willBeUgly());
    const MStatisticalData even = data({1, 1, 2, 2, 3, 3});
    EXPECT_TRUE(MFrequencyTable(&even).willBeUgly());
    const MStatisticalData varied = data({1, 2, 2, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 5});
    EXPECT_FALSE(MFrequencyTable(&varied).willBeUgly());
    const MStatisticalData empty;
    MFrequencyTable nothing(&empty);
    EXPECT_FALSE(nothing.draw());
    EXPECT_TRUE(nothing.willBeUgly());
}

TEST_F(TableCharts, DataListsWrapAndGroup)
{
    const MStatisticalData seven = data({11, 12, 13, 14, 15, 16, 17});
    MDataList list(&seven);
    // getShape takes the number of columns and hands over a new shape, which the unique_ptr
    // deletes.
    const std::unique_ptr<MShape> three(list.getShape(3));
    const std::unique_ptr<MShape> row(list.getShape(7));
    const std::unique_ptr<MShape> column(list.getShape(1));
    ASSERT_TRUE(three && row && column);
    // Three rows of three, three and one values: a third of the height of one column of seven.
    EXPECT_NEAR(double(three->getSize().cy) / column->getSize().cy, 3.0 / 7, 0.08);
    EXPECT_LT(three->getSize().cx, row->getSize().cx);
    // Zero columns cannot hold anything, so the result is null; callers have to test for it.
    EXPECT_EQ(list.getShape(0), nullptr);
    ASSERT_TRUE(list.draw(3));
    EXPECT_STREQ(list.getDescription(), "A data list of 7 values: 11, 12, 13, 14, 15, 16, 17.");

    MRealWorldData medals;
    medals.create(7, 0, 6);
    MDataList grouped(medals);
    EXPECT_TRUE(grouped.useCategories());
    const std::unique_ptr<MShape> two(grouped.getShapeWithCategories(2));
    const std::unique_ptr<MShape> one(grouped.getShapeWithCategories(1));
    ASSERT_TRUE(two && one);
    // More columns make the grouped list wider and lower.
    EXPECT_GT(two->getSize().cx, one->getSize().cx);
    EXPECT_LT(two->getSize().cy, one->getSize().cy);
    // Eight columns are refused with null, as zero was for the plain list.
    EXPECT_EQ(grouped.getShapeWithCategories(8), nullptr);
    grouped.orientation = 2;
    const std::unique_ptr<MShape> stacked(grouped.getShapeWithCategories(2));
    ASSERT_TRUE(stacked);
    EXPECT_GT(stacked->getSize().cx, stacked->getSize().cy);

    MRealWorldData small;
    // The value goes in before its category, but the description reads the category first, as in
    // "a 1".
    small.addDatum(1, "a");
    small.addDatum(2, "b");
    small.addDatum(3, "c");
    MDataList wide(small);
    ASSERT_TRUE(wide.draw(100.0));
    EXPECT_STREQ(wide.getDescription(), "A data list of 3 values: a 1, b 2, c 3.");

    const MStatisticalData pair = data({2.5, 4});
    MDataList plain(&pair);
    // Even a very small argument must give a drawing, with all values still in the description.
    ASSERT_TRUE(plain.draw(0.1));
    EXPECT_STREQ(plain.getDescription(), "A data list of 2 values: 2.5, 4.");
    const MStatisticalData empty;
    MDataList nothing(&empty);
    EXPECT_FALSE(nothing.draw(3.0));
    EXPECT_EQ(nothing.count(), 0);
}

TEST_F(TableCharts, RenderOnLightAndDarkPages)
{
    const MStatisticalData ages = data({12, 15, 21, 23, 23, 28, 34, 36, 41, 47, 52, 58, 63, 65});
    const MStatisticalData rolls = data({1, 2, 2, 3, 3, 3, 4, 4, 5, 6, 6, 6});
    // The data sets are made before the loop, so the light and the dark page show the same values.
    MRealWorldData boiling;
    boiling.create(9, 0, 20);
    for (bool dark : {false, true}) {
        ChartSheet sheet(900, 560, dark);
        MStemAndLeafPlot stems(&ages);
        stems.title = "Ages";
        ASSERT_TRUE(stems.draw());
        // Drawing on the sheet comes after draw has built the elements. The positions leave the
        // grouped list room below the table.
        sheet.drawAt(stems, 20, 20);
        MFrequencyTable table(&rolls);
        table.title = "Dice Rolls";
        table.horzAxisTitle = "Roll";
        ASSERT_TRUE(table.draw());
        sheet.drawAt(table, 260, 20);
        MDataList list(&ages);
        list.title = "Ages";
        ASSERT_TRUE(list.draw(2.5));
        sheet.drawAt(list, 480, 20);
        MDataList grouped(boiling);
        ASSERT_TRUE(grouped.draw(5.0));
        sheet.drawAt(grouped, 260, 330);
        EXPECT_GT(sheet.inkedPixels(), 5000);
        EXPECT_TRUE(sheet.save(dark ? "tables-dark.png" : "tables-light.png"));
    }
}
