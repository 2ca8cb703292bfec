#include "ridoreva/elements/MShape.h"

#include "core/CObList.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// A real typeset label centred on the point.
MLabel* labelAt(double x, double y, const char* text = "AB")
{
    MLabel* label = new MLabel(geoLabel(CString(text), 12, 0));
    label->m_anchor = MPoint(x, y);
    return label;
}

CRect boxOf(const MRidorevaElement& element)
{
    return element.getOutputRect(CPoint(0, 0));
}

TEST(LabelCollisions, MarginsGrowBothBoxes)
{
    MShape shape;
    MLabel* first = labelAt(0, 0);
    shape.addElement(first);
    const CRect box = boxOf(*first);
    ASSERT_GT(box.right - box.left, 100) << "measured from the typeset text";
    // The second box starts 30 units right of the first one's right edge.
    MLabel* second = labelAt(box.right - box.left + 30, 0);
    shape.addElement(second);
    second->translate(30 - (boxOf(*second).left - box.right), 0);
    ASSERT_EQ(boxOf(*second).left - box.right, 30);
    EXPECT_FALSE(shape.labelsOverlap(10, 0));
    EXPECT_TRUE(shape.labelsOverlap(15, 0));
    // Side by side on one line, 30 units are less than a word space: they read as one.
    EXPECT_TRUE(shape.labelsPoorlyPlaced(10, 0));

    // A label two groups down meets one at the top.
    MShape nested;
    nested.addElement(labelAt(0, 0));
    auto* inner = new MShape("inner");
    auto* innermost = new MShape("innermost");
    innermost->addElement(labelAt(20, 5));
    inner->addElement(innermost);
    nested.addElement(inner);
    EXPECT_TRUE(nested.labelsOverlap(0, 0));
    EXPECT_EQ(nested.getAllLabels()->count(), 2);
}

TEST(LabelCollisions, LabelsKeepOffSegmentsCirclesArcsAndArrowheads)
{
    // Each row adds one piece of ink near a label centred on the origin; the label's box is measured first.
    const MLabel probe = *std::unique_ptr<MLabel>(labelAt(0, 0));
    const CRect box = boxOf(probe);
    ASSERT_GT(box.right - box.left, 100);
    ASSERT_GT(box.top - box.bottom, 100);
    const double w = box.right - box.left;
    struct Row
    {
        const char* name;
        std::function<void(MShape&)> add;
        bool poorlyPlaced;
    };
    const Row rows[] = {
        {"nothing but the label", [](MShape&) {}, false},
        {"a short segment wholly inside the box",
         [&](MShape& s) {
             s.addElement(new MSimpleLineSegment(box.left + 5, 0, box.left + 10, 0, "inside"));
         },
         false},
        {"a segment across the box",
         [](MShape& s) { s.addElement(new MSimpleLineSegment(-1000, 0, 1000, 0, "")); }, true},
        {"a circle whose outline runs through the box",
         [&](MShape& s) { s.addElement(new MSimpleCircle(MPoint(w, 0), w, "circle")); }, true},
        {"a circle around the label",
         [](MShape& s) { s.addElement(new MSimpleCircle(MPoint(0, 0), 2000, "")); }, false},
        {"a circle beside the label",
         [&](MShape& s) { s.addElement(new MSimpleCircle(MPoint(3 * w, 0), w, "")); }, false},
        {"a compass arc through the box",
         [&](MShape& s) { s.addElement(new MSimpleArc(MPoint(w, 0), w, 170, 190, "arc", 0)); }, true},
        {"the rest of that arc's circle, away from the box",
         [&](MShape& s) { s.addElement(new MSimpleArc(MPoint(w, 0), w, -90, 90, "arc", 0)); }, false},
        {"an arc of negative radius through the box",
         [&](MShape& s) { s.addElement(new MSimpleArc(MPoint(w, 0), -w, -10, 10, "arc", 0)); }, true},
        {"an arrowhead under the label",
         [](MShape& s) { s.addFancyArrowhead(MPoint(0, 0), MVector(1, 0), 1, "arrow"); }, true},
        {"an arrowhead far off",
         [](MShape& s) { s.addFancyArrowhead(MPoint(3000, 0), MVector(1, 0), 1, ""); }, false},
        {"a polygon side two levels down through the label",
         [](MShape& s) {
             auto* polygon = new MShape("P Group");
             auto* side = new MShape("P Side 1");
             side->addElement(new MSimpleLineSegment(-1000, 0, 1000, 0, "P Side 1"));
             polygon->addElement(side);
             s.addElement(polygon);
         },
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MShape shape;
        shape.addElement(new MLabel(probe));
        row.add(shape);
        EXPECT_EQ(shape.labelsPoorlyPlaced(0, 0), row.poorlyPlaced);
    }

    // A label without text has no box and is never poorly placed.
    MShape blank;
    blank.addElement(new MLabel());
    blank.addElement(new MLabel());
    blank.addElement(new MSimpleLineSegment(-1000, 0, 1000, 0, ""));
    blank.addElement(new MSimpleCircle(MPoint(0, 0), 30, "circle"));
    EXPECT_FALSE(blank.labelsPoorlyPlaced(200, 0));
}

TEST(LabelCollisions, OnAPlaneLabelsKeepOffTheAxesAndArrowsButStandOnTheGrid)
{
    // A plane of -5..5 each way, 2880 twips wide: 288 twips a unit, gridlines every unit.
    const MRidorevaGraph plane(-5, 5, -5, 5, 2880, 2880, 1, 1, 1, 0, CString("Plane"), 1, 1, 0);
    struct Row
    {
        const char* name;
        MPoint at;
        bool poorlyPlaced;
    };
    const Row rows[] = {
        {"across a gridline, inside a cell row", MPoint(2.5 * 288, 2 * 288), false},
        {"on the y axis", MPoint(0, 2.5 * 288), true},
        {"on the x axis", MPoint(2.5 * 288, 0), true},
        {"on the x axis's arrowhead", MPoint(5 * 288 + 150, 0), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph copy(plane);
        ASSERT_FALSE(copy.labelsPoorlyPlaced(0, 0)) << "the plane's own letters";
        copy.addElement(labelAt(row.at.x, row.at.y, "P"));
        EXPECT_EQ(copy.labelsPoorlyPlaced(0, 0), row.poorlyPlaced);
    }
}

// A point's letter keeps a point of white from the plane's axes, as from its arrowheads, and a word space
// from an axis's name on its line ("K" against the y axis, "S" against "y" read as one); the plane's own
// numbers and names keep no such gap from its axes.
TEST(LabelCollisions, OnAPlaneLettersKeepAGapFromTheAxesAndTheirNames)
{
    const MRidorevaGraph plane(-5, 5, -5, 5, 2880, 2880, 1, 1, 1, 0, CString("Plane"), 1, 1, 0);
    auto* yName = dynamic_cast<MLabel*>(plane.getElement(CString("Plane Y-Axis Label"), 0));
    ASSERT_NE(yName, nullptr);
    const auto inkBox = [](const MLabel& label) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0;
        EXPECT_TRUE(label.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
        return CRect(minX, maxY, maxX, minY);
    };
    const CRect name = inkBox(*yName);
    struct Row
    {
        const char* name;
        // Where the letter's ink starts: right of the y axis, or right of the y axis's name on its line.
        int white;
        bool besideName;
        bool poorlyPlaced;
    };
    const Row rows[] = {
        {"10 twips right of the y axis", 10, false, true},
        {"30 twips right of the y axis", 30, false, false},
        {"30 twips right of the y axis's name", 30, true, true},
        {"a word space and more right of the y axis's name", 260, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph copy(plane);
        ASSERT_FALSE(copy.labelsPoorlyPlaced(0, 0)) << "the plane's own letters";
        MLabel* letter = labelAt(0, 0, "K");
        copy.addElement(letter);
        const CRect ink = inkBox(*letter);
        if (row.besideName) {
            if (!row.poorlyPlaced) {
                ASSERT_LT(labelWordSpace(*letter), row.white);
            }
            letter->translate(name.right + row.white - ink.left,
                              (name.top + name.bottom) / 2.0 - (ink.top + ink.bottom) / 2.0);
        } else {
            letter->translate(row.white - ink.left, 2.5 * 288 - (ink.top + ink.bottom) / 2.0);
        }
        EXPECT_EQ(copy.labelsPoorlyPlaced(0, 0), row.poorlyPlaced);
        EXPECT_EQ(labelPoorlyPlacedOn(copy, *letter, 0, 0, 0), row.poorlyPlaced);
    }
}

// A plane without a name names its tick numbers "x = 2 Label": they are still its backdrop, so that its
// own numbers never count as letters over its gridlines (every unnamed plane once failed the test).
TEST(LabelCollisions, AnUnnamedPlaneStandsItsTickNumbersOnTheGrid)
{
    MRidorevaGraph plane(-10, 10, -10, 10, 4320, 4320, 1, 1, 1, 1, CString(), 1, 1, 1);
    EXPECT_FALSE(plane.labelsPoorlyPlaced(0, 0));
    plane.addElement(labelAt(0, 5 * 216, "P"));
    EXPECT_TRUE(plane.labelsPoorlyPlaced(0, 0)) << "a letter on the y axis";
}

// Beside the origin of planes with small units the boxes of the two axes' first numbers meet at a corner
// while their digits stand well apart: the plane's own numbers meet only by their ink, a letter still by
// its box.
TEST(LabelCollisions, APlanesOwnNumbersMeetOnlyByTheirInk)
{
    struct Row
    {
        const char* name;
        int low;
        int high;
        double side;
        const char* firstNumber;
    };
    const Row rows[] = {
        {"-6..6 on 2880 twips", -6, 6, 2880, "x = -1 Label"},
        {"-8..8 on 1872 twips, numbered every 2", -8, 8, 1872, "x = -2 Label"},
        {"-5..5 on 2880 twips", -5, 5, 2880, "x = -1 Label"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph plane(row.low, row.high, row.low, row.high, row.side, row.side, 1, 1, 1, 1, CString(),
                             1, 1, 0);
        EXPECT_FALSE(plane.labelsOverlap(0, 0));
        EXPECT_FALSE(plane.labelsPoorlyPlaced(0, 0));
        auto* number = dynamic_cast<MLabel*>(plane.getElement(CString(row.firstNumber), 0));
        ASSERT_NE(number, nullptr);
        // A letter whose box reaches 5 twips into the top of the number's box, above the digits' ink.
        const CRect numberBox = boxOf(*number);
        MLabel* letter = labelAt(0, 0, "P");
        const CRect letterBox = boxOf(*letter);
        letter->translate((numberBox.left + numberBox.right) / 2.0 - (letterBox.left + letterBox.right) / 2.0,
                          numberBox.top - 5 - letterBox.bottom);
        plane.addElement(letter);
        EXPECT_TRUE(plane.labelsOverlap(0, 0));
    }
}

TEST(LabelCollisions, DotsClearancesAndALabelBeforeItIsPlaced)
{
    MShape shape{CString()};
    shape.addElement(new MSimpleLineSegment(-2000, 0, 2000, 0, CString()));
    shape.addElement(new MPointElement(MPoint(1000, 1000), CString()));
    const CRect box = boxOf(*std::unique_ptr<MLabel>(labelAt(0, 0)));
    const double halfHeight = std::abs(box.top - box.bottom) / 2.0;
    struct Row
    {
        const char* name;
        MPoint at;
        int clearance;
        bool poorlyPlaced;
    };
    const Row rows[] = {
        {"10 twips above the line", MPoint(-1000, halfHeight + 10), 0, false},
        {"10 twips above the line, nearer than the clearance", MPoint(-1000, halfHeight + 10), 20, true},
        {"40 twips above the line, clear by the clearance", MPoint(-1000, halfHeight + 40), 20, false},
        {"over the dot", MPoint(1000, 1000), 0, true},
        {"beside the dot", MPoint(1000, 1000 + halfHeight + 60), 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<MLabel> candidate(labelAt(row.at.x, row.at.y));
        EXPECT_EQ(labelPoorlyPlacedOn(shape, *candidate, 0, 0, row.clearance), row.poorlyPlaced);
        MShape placed(shape);
        placed.addElement(new MLabel(*candidate));
        EXPECT_EQ(labelsPoorlyPlacedWithClearance(placed, 0, 0, row.clearance), row.poorlyPlaced);
        if (row.clearance == 0) {
            EXPECT_EQ(placed.labelsPoorlyPlaced(0, 0), row.poorlyPlaced);
        }
    }
    EXPECT_EQ(shape.count(), 2) << "the one-label test adds nothing";
}

// The ink box of a label.
CRect inkOf(const MLabel& label)
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    EXPECT_TRUE(label.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1));
    return CRect(minX, maxY, maxX, minY);
}

// Letters whose boxes do not meet still touched another letter's ink ("6xK") or an axis arrowhead; every
// label keeps a point of white from them, and a letter set on another letter at one point turns away from it.
TEST(LabelCollisions, LabelsKeepAPointOfWhiteFromOtherLettersAndArrowheads)
{
    const CRect first = inkOf(*std::unique_ptr<MLabel>(labelAt(0, 0, "6x")));
    struct Row
    {
        const char* name;
        // White from the first label's ink to the second's, or to the arrowhead's tip, right of it; -1 for
        // a word space.
        int white;
        bool arrowhead;
        bool poorlyPlaced;
        // The second letter's ink starts this far below the first's instead of on its line.
        int below = 0;
    };
    const Row rows[] = {
        {"a letter 5 twips right of the ink", 5, false, true},
        {"a letter 15 twips right of the ink", 15, false, true},
        {"a letter 30 twips right of the ink, on its line", 30, false, true},
        {"a letter a word space right of the ink", -1, false, false},
        {"a letter 30 twips right of the ink, just below its line", 30, false, false, 5},
        {"an arrowhead 10 twips right of the ink", 10, true, true},
        {"an arrowhead 30 twips right of the ink", 30, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MShape shape;
        shape.addElement(labelAt(0, 0, "6x"));
        const int y = (first.top + first.bottom) / 2;
        const int white = row.white >= 0
                              ? row.white
                              : std::max(labelWordSpace(*std::unique_ptr<MLabel>(labelAt(0, 0, "6x"))),
                                         labelWordSpace(*std::unique_ptr<MLabel>(labelAt(0, 0, "K"))));
        ASSERT_GT(white, row.white >= 0 ? 0 : 100) << "the width of an M at 12 points";
        const int tip = first.right + white;
        if (row.arrowhead) {
            auto* head = new MSimplePolygon(1);
            head->addPoint(MPoint(tip, y));
            head->addPoint(MPoint(tip + 120, y + 40));
            head->addPoint(MPoint(tip + 120, y - 40));
            shape.addElement(head);
        } else {
            MLabel* second = labelAt(0, 0, "K");
            second->translate(tip - inkOf(*second).left,
                              row.below ? first.bottom - row.below - inkOf(*second).top : 0);
            ASSERT_EQ(inkOf(*second).left - first.right, white);
            shape.addElement(second);
            EXPECT_FALSE(shape.labelsOverlap(0, 0)) << "the boxes stand apart";
            EXPECT_EQ(shape.labelsCrowd(), row.poorlyPlaced);
        }
        EXPECT_EQ(shape.labelsPoorlyPlaced(0, 0), row.poorlyPlaced);
        auto* placed = dynamic_cast<MLabel*>(shape.getElement(0));
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(labelPoorlyPlacedOn(shape, *placed, 0, 0, 0), row.poorlyPlaced);
    }

    // An image point on a given point: its letter turns off the given letter.
    MShape plane;
    MLabel* given = labelAt(0, 0, "R");
    given->placeByMode(MPoint(0, 0), MVector(1, 1), '(', 120, 120, 120);
    plane.addElement(given);
    MLabel* image = labelAt(0, 0, "P'");
    image->placeByMode(MPoint(0, 0), MVector(1, 1), '(', 120, 120, 120);
    plane.addElement(image);
    EXPECT_TRUE(plane.labelsPoorlyPlaced(0, 0));
    EXPECT_TRUE(turnLabelClear(plane, *image, MPoint(0, 0)));
    EXPECT_FALSE(plane.labelsPoorlyPlaced(0, 0));
}

// A letter set over ink turns about its point to the nearest clear place and keeps its distance from it; with
// no clear place it stays where it was.
TEST(LabelCollisions, ALetterTurnsAboutItsPointToTheNearestClearPlace)
{
    const MPoint point(0, 0);
    struct Row
    {
        const char* name;
        std::function<void(MShape&)> add;
        bool clear;
        bool moved;
    };
    const Row rows[] = {
        {"nothing under it", [](MShape&) {}, true, false},
        {"a line through it and its point",
         [](MShape& s) { s.addElement(new MSimpleLineSegment(-3000, 0, 3000, 0, "")); }, true, true},
        {"two crossing lines through its point",
         [](MShape& s) {
             s.addElement(new MSimpleLineSegment(-3000, 0, 3000, 0, ""));
             s.addElement(new MSimpleLineSegment(0, -3000, 0, 3000, ""));
         },
         true, true},
        {"a ring of circles around its point",
         [](MShape& s) {
             for (int r = 60; r <= 1200; r += 40)
                 s.addElement(new MSimpleCircle(MPoint(0, 0), r, ""));
         },
         false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MShape shape;
        row.add(shape);
        // A letter beside its point, in flow mode as vertex letters are placed.
        MLabel* letter = labelAt(0, 0, "P");
        letter->placeByMode(point, MVector(1, 0), '(', 200, 200, 200);
        shape.addElement(letter);
        const MPoint before = letter->m_anchor;
        EXPECT_EQ(turnLabelClear(shape, *letter, point), row.clear);
        EXPECT_EQ(!labelPoorlyPlacedOn(shape, *letter, 0, 0, 0), row.clear);
        EXPECT_NEAR(MVector(point, letter->m_anchor).norm(), 200, 1e-6);
        const bool moved = MVector(before, letter->m_anchor).norm() > 1;
        EXPECT_EQ(moved, row.moved);
        if (moved) {
            // A near turn, on the side of its point it was set on, not the far side.
            const double turned = std::abs(MVector(point, letter->m_anchor).getAngle());
            EXPECT_GT(turned, 1);
            EXPECT_LE(turned, 45);
        }
    }
}

// A letter a point or two from an axis' arrowhead or name reads as part of it, one a hair from a side as the
// side's. With a keep-off the letter turns about its point to a place clear of them; without one it stays.
TEST(LabelCollisions, ALetterKeptOffMarksAndSidesTurnsClearOfThem)
{
    const LetterKeepOff keepOff{3 * labelInkGap, labelInkGap};
    constexpr double distance = 40;
    // A box around points, and a letter's typeset box with its ink.
    const auto around = [](const std::vector<MPoint>& points) {
        CRect box(int(points[0].x), int(points[0].y), int(points[0].x), int(points[0].y));
        for (const MPoint& p : points)
            box = CRect(std::min(box.left, int(p.x)), std::max(box.top, int(p.y)),
                        std::max(box.right, int(p.x)), std::min(box.bottom, int(p.y)));
        return box;
    };
    const auto letterBox = [](const MLabel& letter) {
        const CRect typeset = boxOf(letter);
        const CRect ink = inkOf(letter);
        return CRect(std::min(typeset.left, ink.left), std::max(typeset.top, ink.top),
                     std::max(typeset.right, ink.right), std::min(typeset.bottom, ink.bottom));
    };
    struct Row
    {
        const char* name;
        // The letter's way from its point, and the white it leaves above or below the obstacle's box: more
        // than the usual test asks, less than the keep-off.
        MVector towards;
        bool aboveObstacle;
        double gap;
        std::function<CRect(MRidorevaGraph&)> obstacle;
    };
    const Row rows[] = {
        {"above the x-axis' right arrowhead", MVector(0, -1), true, 2.0 * labelInkGap,
         [&](MRidorevaGraph& plane) {
             const auto heads = plane.getXAxis()->findElementsByType<MSimplePolygon>();
             const auto right = std::max_element(heads.begin(), heads.end(), [](auto* a, auto* b) {
                 return a->m_points[0].x < b->m_points[0].x;
             });
             return around((*right)->m_points);
         }},
        {"below the x-axis' name", MVector(0, 1), false, 2.0 * labelInkGap,
         [](MRidorevaGraph& plane) {
             const auto names = plane.getXAxis()->findElementsByType<MLabel>();
             return names.isEmpty() ? CRect() : boxOf(*names[0]);
         }},
        {"above a side", MVector(0, -1), true, labelInkGap / 2.0,
         [](MRidorevaGraph& plane) {
             plane.addElement(new MSimpleLineSegment(-1200, 700, -400, 700, "Side"));
             return CRect(-1200, 700, -400, 700);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph plane(-5, 5, -5, 5, 2880, 2880, 1, 0, 1, 0, CString("G"), 1, 1, 0);
        const CRect obstacle = row.obstacle(plane);
        ASSERT_LT(obstacle.left, obstacle.right);
        // The letter flows from its point, the two moved together so that the letter stands the gap off the
        // obstacle, across its middle.
        MLabel* letter = labelAt(0, 0, "P");
        MPoint point(0, 0);
        letter->placeByMode(point, row.towards, '(', distance, distance, distance);
        const CRect placed = letterBox(*letter);
        const double dx = (obstacle.left + obstacle.right) / 2.0 - (placed.left + placed.right) / 2.0;
        const double dy = row.aboveObstacle ? obstacle.top + row.gap - placed.bottom
                                            : obstacle.bottom - row.gap - placed.top;
        letter->translate(dx, dy);
        point = MPoint(dx, dy);
        plane.addElement(letter);
        ASSERT_FALSE(labelPoorlyPlacedOn(plane, *letter, 0, 0, 0)) << "clear by the usual test";
        EXPECT_TRUE(labelCrowdsMarksOrSides(plane, *letter, point, keepOff));

        const MPoint before = letter->m_anchor;
        EXPECT_TRUE(turnLabelClear(plane, *letter, point));
        EXPECT_NEAR(MVector(before, letter->m_anchor).norm(), 0, 1e-6) << "without a keep-off it stays";

        EXPECT_TRUE(turnLabelClear(plane, *letter, point, keepOff));
        EXPECT_GT(MVector(before, letter->m_anchor).norm(), 1);
        EXPECT_FALSE(labelCrowdsMarksOrSides(plane, *letter, point, keepOff));
        EXPECT_FALSE(labelPoorlyPlacedOn(plane, *letter, 0, 0, 0));
        const double reach = MVector(point, letter->m_anchor).norm();
        EXPECT_GE(reach, distance - 1e-6);
        EXPECT_LE(reach, distance + (labelKeepOffRings - 1) * labelInkGap + 1e-6) << "by its point";
    }
}

TEST(LabelCollisions, ShrinkingStopsAtTheFirstCollisionAndIsBounded)
{
    // Two labels 2000 apart with a segment between their anchors: shrinking brings them together.
    MShape pair;
    pair.addElement(new MSimpleLineSegment(0, 0, 2000, 0, "AB"));
    pair.addElement(labelAt(0, -300, "A"));
    pair.addElement(labelAt(2000, -300, "B"));
    const int before = pair.getSize().cx;
    pair.shrinkUntilLabelsAlmostOverlap(1);
    const int after = pair.getSize().cx;
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0);
    for (MLabel* label : pair.findElementsByType<MLabel>())
        EXPECT_TRUE(label->m_locked);

    // Labels that never meet anything: the shape keeps its size, the loop ends, the labels are locked.
    MShape lonely;
    lonely.addElement(labelAt(500, 500, "A"));
    lonely.addElement(new MSimpleEllipse(MPoint(0, 0), 100, 100, ""));
    const CSize lonelyBefore = lonely.getSize();
    lonely.shrinkUntilLabelsAlmostOverlap(1);
    EXPECT_EQ(lonely.getSize(), lonelyBefore);
    EXPECT_TRUE(lonely.findElementsByType<MLabel>().first()->m_locked);

    // Labels that already collide keep the size too.
    MShape crowded;
    crowded.addElement(labelAt(0, 0));
    crowded.addElement(labelAt(10, 0));
    const CSize crowdedBefore = crowded.getSize();
    crowded.shrinkUntilLabelsAlmostOverlap(0.5);
    EXPECT_EQ(crowded.getSize(), crowdedBefore);
}

// A label over a line or another label moves to the nearest clear place within the limit and no farther;
// a clear label stays put, and one with no room within the limit stays where it was.
TEST(LabelCollisions, ALabelOverInkMovesToTheNearestClearPlaceWithinTheLimit)
{
    const CRect box = boxOf(*std::unique_ptr<MLabel>(labelAt(0, 0)));
    const int halfHeight = std::abs(box.top - box.bottom) / 2;
    const int halfWidth = std::abs(box.right - box.left) / 2;
    struct Row
    {
        const char* name;
        std::function<void(MShape&)> ink;
        int limit;
        bool clear;
        bool moves;
    };
    const Row rows[] = {
        {"already clear", [](MShape& s) { s.addElement(new MSimpleLineSegment(-2000, 500, 2000, 500, "")); },
         200, true, false},
        {"across a long line", [](MShape& s) { s.addElement(new MSimpleLineSegment(-2000, 0, 2000, 0, "")); },
         200, true, true},
        {"on another label", [](MShape& s) { s.addElement(labelAt(30, 0, "CD")); }, 200, true, true},
        {"in a cell narrower than the label",
         [&](MShape& s) {
             // Lines every half label width both ways: no place within the limit is clear.
             for (int k = -12; k <= 12; ++k) {
                 s.addElement(new MSimpleLineSegment(k * halfWidth, -3000, k * halfWidth + 1, 3000, ""));
                 s.addElement(new MSimpleLineSegment(-3000, k * halfHeight, 3000, k * halfHeight + 1, ""));
             }
         },
         200, false, false},
        {"across a line with no room to move",
         [](MShape& s) { s.addElement(new MSimpleLineSegment(-2000, 0, 2000, 0, "")); }, 0, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MShape shape;
        row.ink(shape);
        MLabel* label = labelAt(0, 0);
        shape.addElement(label);
        const MPoint before = label->m_anchor;
        EXPECT_EQ(shape.moveLabelsOffInk(row.limit), row.clear);
        EXPECT_EQ(!shape.labelsPoorlyPlaced(0, 0), row.clear);
        // Whichever label moved (the first of a colliding pair may), it moved at most the limit.
        double moved = 0;
        for (MLabel* each : shape.findElementsByType<MLabel>())
            moved = std::max(moved, std::hypot(each->m_anchor.x - (each == label ? before.x : 30),
                                               each->m_anchor.y - before.y));
        EXPECT_EQ(moved > 0, row.moves);
        EXPECT_LE(moved, row.limit + 1e-9);
    }
}

} // namespace

// What stands beside a figure (the next answer of a key) keeps a label's white from its letters' ink, not
// from their typeset boxes, nor from the lines alone.
TEST(LabelCollisions, AFiguresClearHeightIsItsInkWithALabelGapRound)
{
    MShape figure;
    figure.addElement(new MSimpleLineSegment(0, 0, 2000, 0, CString()));
    MLabel* above = labelAt(1000, 400, "a");
    MLabel* below = labelAt(600, -500, "L");
    figure.addElement(above);
    figure.addElement(below);
    const CRect aboveInk = inkOf(*above);
    const CRect belowInk = inkOf(*below);
    ASSERT_LT(aboveInk.top, boxOf(*above).top) << "a letter without an ascender inks below its box's top";

    int minY = 0, maxY = 0;
    ASSERT_TRUE(figure.getFigureClearHeight(minY, maxY));
    EXPECT_EQ(maxY, aboveInk.top + labelInkGap);
    EXPECT_EQ(minY, belowInk.bottom - labelInkGap);

    // Below the lowest letter's ink only the segment: the white is the segment's.
    delete figure.removeElement(2);
    ASSERT_TRUE(figure.getFigureClearHeight(minY, maxY));
    EXPECT_EQ(minY, -labelInkGap);
}
