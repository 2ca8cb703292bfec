/*
 * Builds tables and piecewise functions as figures inside math lists and checks their structure,
 * their stored records and their drawn pixels. The fixture installs the hooks that turn a table
 * into a shape and clears them after each test. Records go through the store and load helpers,
 * which the damage and nesting tests use as well. The drawing tests save images to an artefact
 * folder and then count or locate pixels in them.
 */
#include "math/typeset/MTableHelper.h"

#include "math/typeset/MMathList.h"

#include "TestSupport.h"
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTableEntry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/graphs/MGraph.h"
#include "ridoreva/graphs/MLineGraph.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

class RidorevaFigures : public ::testing::Test
{
protected:
    void SetUp() override { installRidorevaMathFigures(); }
    void TearDown() override
    {
        MMathFigure::setFactory(nullptr);
        MTableHelper::setShapeBuilder(nullptr);
    }
};

// Counts direct children only and does not descend into nested shapes. That is how cells, borders
// and labels can be counted separately.
template <class T>
int countOf(const MShape& shape)
{
    int n = 0;
    for (int i = 0; i < shape.count(); ++i)
        n += dynamic_cast<const T*>(shape.getElement(i)) != nullptr;
    return n;
}

QByteArray store(MMathObject& object)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    ar << object;
    // Closed before the bytes are returned, so that everything written has reached the array.
    ar.Close();
    return bytes;
}

// Takes the bytes by value, since the archive needs a pointer to an array it may change.
void load(QByteArray bytes, MMathObject& object)
{
    CArchive ar(&bytes, CArchive::load);
    ar >> object;
    ar.Close();
}

MTableLineStyle line(int thickness)
{
    MTableLineStyle style;
    style.m_thickness = thickness;
    return style;
}

TEST_F(RidorevaFigures, TableFigureHasItsSegmentsBackgroundsAndLabels)
{
    MTableHelper table;
    table.setSize(2, 3);
    table.setEntry(0, 0, MMathList(MMathObject("x")));
    table.drawBordersAll(line(20));
    table.getEntry(0, 0)->m_background = 0xFFFFFE;
    std::unique_ptr<MMathFigure> figure(table.asShape());
    auto* shape = dynamic_cast<MShape*>(figure.get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->m_alignmentMode, 3);
    // Borders are cut at each cell: 3 level lines of 3 segments and 4 upright lines of 2 segments
    // make 9 + 8 = 17.
    EXPECT_EQ(countOf<MSimpleLineSegment>(*shape), 17);
    // One nested shape for each of the 2 * 3 cells.
    EXPECT_EQ(countOf<MShape>(*shape), 6);
    const auto* first = dynamic_cast<const MShape*>(shape->getElement(0));
    const auto* second = dynamic_cast<const MShape*>(shape->getElement(1));
    // Only the first cell was given a background, so only it holds a polygon. The second was never
    // filled and still has its label.
    EXPECT_EQ(countOf<MSimplePolygon>(*first), 1);
    EXPECT_EQ(countOf<MSimplePolygon>(*second), 0);
    EXPECT_EQ(countOf<MLabel>(*second), 1);
    EXPECT_NE(std::string(shape->getDescription()).find("A table with 2 rows and 3 columns."),
              std::string::npos);

    const MMathList list = table.asList();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list[0]->getType(), MMathObject::shapeType);
}

TEST_F(RidorevaFigures, FigureObjectsReadBackAndHostileRecordsAreRefused)
{
    MTableHelper table;
    table.setEntry(0, 0, MMathList(MMathObject(MExpression("x^2"), 0)));
    table.setEntry(1, 1, MMathList(MMathObject("cell")));
    table.drawBordersAll(line(10));
    MMathList list = table.asList();
    MMathObject& object = *list[0];
    const QByteArray bytes = store(object);
    MMathObject back;
    load(bytes, back);
    EXPECT_TRUE(back == object);
    EXPECT_EQ(back.getSize(nullptr), object.getSize(nullptr));

    MMathObject graph(new MGraph());
    MMathObject graphBack;
    load(store(graph), graphBack);
    EXPECT_TRUE(graphBack == graph);
    // The graph hangs wholly below the baseline, so its full height of 3 * 1440 + 500 = 4820 is
    // descent.
    EXPECT_EQ(graph.getSize(nullptr).ascent(), 0);
    EXPECT_EQ(graph.getSize(nullptr).height(), 3 * 1440 + 500);
    MMathObject numberLine(new MLineGraph());
    MMathObject lineBack;
    load(store(numberLine), lineBack);
    EXPECT_TRUE(lineBack == numberLine);

    // The fixed seed makes every run damage the records in the same way, so a failure can be
    // repeated.
    std::mt19937 random(12);
    for (int round = 0; round < 300; ++round) {
        // Keeps between none and all of the bytes; the + 1 lets the whole record through, so that
        // overwritten bytes are also tried without a cut.
        QByteArray damaged = bytes.left(int(random() % (bytes.size() + 1)));
        // Overwrites up to three bytes. An empty record is skipped, as the remainder by its size
        // would divide by zero.
        for (int flips = int(random() % 4); flips > 0 && !damaged.isEmpty(); --flips)
            damaged[int(random() % damaged.size())] = char(random() & 0xFF);
        MMathObject target;
        // Loading may succeed or throw an archive exception; an exception of another kind escapes
        // and fails the test.
        try {
            load(damaged, target);
        } catch (const MArchiveException&) {
        }
        // Whatever a broken load left in the object must still be measurable.
        target.getSize(nullptr);
    }

    // Figures inside figures beyond the nesting bound.
    std::unique_ptr<MShape> deepest(new MShape(""));
    for (int level = 0; level < 100; ++level) {
        auto* outer = new MShape("");
        // Ownership passes to the outer shape, which then becomes the innermost one of the next
        // round. After 100 rounds there are 101 shapes inside one another.
        outer->addElement(deepest.release());
        deepest.reset(outer);
    }
    MMathObject nested(static_cast<MMathFigure*>(deepest.release()));
    MMathObject nestedBack;
    EXPECT_THROW(load(store(nested), nestedBack), MArchiveNestedTooDeeply);
}

TEST_F(RidorevaFigures, RendersATable)
{
    MTableHelper table;
    const char* const cells[3][3] = {
        {"x", "y", "Point"}, {"0", "1", "[(0, 1)]"}, {"2", "[2^2+1]", "[(2, 5)]"}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            MMathList content;
            content.parseString(cells[r][c], 100000, nullptr);
            table.setEntry(r, c, content);
        }
    }
    table.setHorizontalAlign(MTableEntry::centre);
    table.drawBordersAll(line(15));
    // Equal red, green and blue values, so the colour reads the same in either byte order.
    for (int c = 0; c < 3; ++c)
        table.getEntry(0, c)->m_background = 0xE0E0E0;
    MMathList list;
    list.append(MMathObject("Table: "));
    list.copyList(table.asList());
    list.append(MMathObject(" done."));
    const QString folder = vnArtefactFolder(QStringLiteral("math-lists"));
    list.saveAsImage(folder + "/table.png", 144, "PNG");
    const QImage image(folder + "/table.png");
    ASSERT_FALSE(image.isNull());
    // The header background is drawn.
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            grey += image.pixelColor(x, y) == QColor(0xE0, 0xE0, 0xE0);
    }
    EXPECT_GT(grey, 500);
}

TEST_F(RidorevaFigures, PiecewiseFunctionIsOneFigureWithItsTypedForm)
{
    MMathList list;
    list.parseString("Graph [piecewise function [x+1] if [x < 0], [x^2] if [x >= 0]] on the plane.", 100000,
                     nullptr);
    int figures = 0;
    for (int i = 0; i < list.count(); ++i)
        figures += list[i]->getType() == MMathObject::shapeType;
    EXPECT_EQ(figures, 1);
    // The cases are centred on the math axis: about as far above the baseline as below.
    MMathList alone;
    alone.parseString("[piecewise function [x+1] if [x < 0], [x^2] if [x >= 0]]", 100000, nullptr);
    const MTextSize box = alone.getSize(nullptr);
    // Allows a difference below a quarter of the height: a box 400 high passes while ascent and
    // descent differ by less than 100.
    EXPECT_LT(std::abs(box.ascent() - box.descent()), box.height() / 4)
        << box.ascent() << " " << box.descent();
    MMathList again;
    // The typed form is parsed again and must give an equal list, so nothing about the cases may
    // be lost in writing it out.
    again.parseString(list.getManualEditFormat(), 100000, nullptr);
    EXPECT_TRUE(again == list);
    const QString folder = vnArtefactFolder(QStringLiteral("math-lists"));
    list.saveAsImage(folder + "/piecewise.png", 144, "PNG");
    EXPECT_FALSE(QImage(folder + "/piecewise.png").isNull());
}

// The brace of a piecewise function reaches as far above its first row's ink as below its last row's:
// measured on the drawn picture, brace columns against the columns of the rows.
TEST_F(RidorevaFigures, PiecewiseRowsAreCentredInTheirBrace)
{
    const struct
    {
        const char* name;
        const char* typed;
    } rows[] = {
        {"two rows", "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]"},
        {"three rows", "[piecewise function [x+1] if [x < 0], [x^2] if [x >= 0], [3] if [x>5]]"},
        {"a fraction on top", "[piecewise function [1/2] if [x < 0], [3] if [x >= 0]]"},
        {"a fraction below", "[piecewise function [3] if [x < 0], [2x] if [x >= 0], [1/x] if [x > 4]]"},
    };
    const QString folder = vnArtefactFolder(QStringLiteral("math-lists"));
    int picture = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MMathList cases;
        cases.parseString(row.typed, 100000, nullptr);
        const QImage image = cases.getAsImage(300, 0.1);
        // Saved before the checks, so the picture is there to look at when one of them fails; the
        // counter gives each row its own file.
        image.save(folder + QStringLiteral("/piecewise-brace-%1.png").arg(picture++));
        // The limit of 160 leaves out the palest pixels of smoothed edges, which would otherwise
        // widen the measured ink.
        const auto inked = [&image](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
        // The brace is the first run of inked columns, the rows all columns after it.
        std::vector<bool> column(std::size_t(image.width()), false);
        // The inner loop stops at the first inked pixel, as one is enough to mark the column.
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height() && !column[std::size_t(x)]; ++y)
                column[std::size_t(x)] = inked(x, y);
        int braceStart = 0;
        while (braceStart < image.width() && !column[std::size_t(braceStart)])
            ++braceStart;
        // braceEnd is one past the run: ink in columns 4 to 9 gives 4 and 10. This relies on an
        // empty column between the brace and the rows.
        int braceEnd = braceStart;
        while (braceEnd < image.width() && column[std::size_t(braceEnd)])
            ++braceEnd;
        // Fails both for an image without ink and for a brace with nothing after it, where the
        // search for the rows would have no columns left.
        ASSERT_LT(braceEnd, image.width());
        // Finds the first and last inked pixel rows within the columns from up to but not
        // including to. Both stay -1 if there is no ink.
        const auto inkRows = [&](int from, int to) {
            std::pair<int, int> rowsInked(-1, -1);
            for (int y = 0; y < image.height(); ++y) {
                for (int x = from; x < to; ++x) {
                    if (inked(x, y)) {
                        if (rowsInked.first < 0)
                            rowsInked.first = y;
                        // Overwritten on each inked row, so the lowest one remains at the end.
                        rowsInked.second = y;
                        break;
                    }
                }
            }
            return rowsInked;
        };
        const auto brace = inkRows(braceStart, braceEnd);
        const auto lines = inkRows(braceEnd, image.width());
        // Image rows count downwards. With the brace on rows 5 to 94 and the text on 12 to 85,
        // above is 7 and below is 9, a difference of 2 that passes.
        const int above = lines.first - brace.first;
        const int below = brace.second - lines.second;
        EXPECT_GT(above, 0);
        EXPECT_GT(below, 0);
        // Three pixels at 300 dots per inch, about a quarter of a point.
        EXPECT_LE(std::abs(above - below), 3) << "above " << above << ", below " << below;
    }
}

} // namespace
