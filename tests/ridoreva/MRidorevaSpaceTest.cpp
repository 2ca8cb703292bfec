/*
 * Draws background grids with drawRidorevaSpace and checks the lines they consist of. linesOf
 * flattens a drawn shape into plain records of direction, position, colour and thickness, which
 * the tests compare by index, so the drawing order is part of what is tested. The last test covers
 * what MShape itself does with null elements, bad indexes and translation.
 */
#include "ridoreva/elements/MRidorevaSpace.h"

#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Line
{
    bool vertical;
    double at;
    unsigned colour;
    int thickness;
};

std::vector<Line> linesOf(const MShape& shape)
{
    std::vector<Line> lines;
    for (int i = 0; i < shape.count(); ++i) {
        const auto* segment = dynamic_cast<const MSimpleLineSegment*>(shape.getElement(i));
        // A wrong element type fails the test here, and the check below skips it so that the null
        // pointer is not read.
        EXPECT_NE(segment, nullptr);
        if (!segment)
            continue;
        // Direction is judged by exact equality of the two x values, so the position kept is x for
        // a vertical line and y otherwise.
        const bool vertical = segment->m_p1.x == segment->m_p2.x;
        lines.push_back({vertical, vertical ? segment->m_p1.x : segment->m_p1.y,
                         segment->m_style.getColorRef(), segment->m_style.getThickness()});
    }
    return lines;
}

TEST(MRidorevaSpace, TwoInchesInQuarterInchSteps)
{
    std::unique_ptr<MShape> space(drawRidorevaSpace(2880, 2880, 360));
    EXPECT_EQ(space->getName(), "Ridoreva Space");
    const std::vector<Line> lines = linesOf(*space);
    // The grid runs from -1440 to 1440. Steps of 360 give six lines each way between the edges
    // once 0 is left to the axis; two edge lines and one axis make 9, and both directions 18.
    ASSERT_EQ(lines.size(), 2u * (6 + 2 + 1));
    const double thin[] = {-1080, -720, -360, 360, 720, 1080};
    for (int direction = 0; direction < 2; ++direction) {
        for (int i = 0; i < 6; ++i) {
            // Six vertical thin lines precede the six horizontal ones: direction 1 with i = 2
            // reads index 8, the horizontal line at -360.
            const Line& line = lines[std::size_t(direction * 6 + i)];
            EXPECT_EQ(line.vertical, direction == 0);
            EXPECT_EQ(line.at, thin[i]);
            EXPECT_EQ(line.colour, 0xC8DCDCu);
            EXPECT_EQ(line.thickness, 8);
        }
    }
    const Line inches[] = {
        {true, -1440, 0x647878, 10}, {true, 1440, 0x647878, 10}, {false, -1440, 0x647878, 10},
        {false, 1440, 0x647878, 10}, {true, 0, 0, 12},           {false, 0, 0, 12}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Line& line = lines[std::size_t(12 + i)];
        EXPECT_EQ(line.vertical, inches[i].vertical);
        EXPECT_EQ(line.at, inches[i].at);
        EXPECT_EQ(line.colour, inches[i].colour);
        EXPECT_EQ(line.thickness, inches[i].thickness);
    }
    // Twelve thin lines and four edge lines come first, so index 16 is the vertical axis.
    const auto* axis = dynamic_cast<const MSimpleLineSegment*>(space->getElement(16));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->m_p1.y, -1440);
    EXPECT_EQ(axis->m_p2.y, 1440);
}

TEST(MRidorevaSpace, BadStepsAndHugeGridsGiveTheAxesAlone)
{
    struct Row
    {
        const char* name;
        int width, height, step;
    };
    const Row rows[] = {
        {"step 0", 2880, 2880, 0},
        {"negative step", 2880, 2880, -360},
        {"a million lines", 2000000000, 2000000000, 1},
        {"negative size", -2880, -2880, 360},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MShape> space(drawRidorevaSpace(row.width, row.height, row.step));
        const std::vector<Line> lines = linesOf(*space);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].thickness, 12);
        EXPECT_EQ(lines[1].thickness, 12);
    }
}

TEST(MRidorevaSpace, ShapesOwnAndMoveTheirElements)
{
    MShape shape("figure");
    shape.addElement(new MSimpleLineSegment(0, 0, 10, 20, "a"));
    shape.addElement(nullptr);
    // The null element was not stored, so index 1 is already past the end.
    ASSERT_EQ(shape.count(), 1);
    EXPECT_EQ(shape.getElement(1), nullptr);
    EXPECT_EQ(shape.getElement(-1), nullptr);
    shape.translate(5, -5);
    const auto* segment = dynamic_cast<const MSimpleLineSegment*>(shape.getElement(0));
    EXPECT_EQ(segment->m_p1.x, 5);
    EXPECT_EQ(segment->m_p2.y, 15);
}

} // namespace
