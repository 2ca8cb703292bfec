#include "problemkit/MBlankPlanes.h"

#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

MRidorevaGraph drawnPlane(const MBlankPlanes::Look& s)
{
    return MRidorevaGraph(s.xMin, s.xMax, s.yMin, s.yMax, s.height, s.width, s.labelAxes, s.drawGrid,
                          s.squareAspectRatio, s.labelScale, s.name, s.xUnits, s.yUnits,
                          s.noFractionalGridlines);
}

struct BlankPlaneRow
{
    const char* name;
    MBlankPlanes::Look look;
};

// Planes that differ in one argument each, so that a kept plane handed out for the wrong arguments shows.
std::vector<BlankPlaneRow> blankPlaneRows()
{
    MBlankPlanes::Look base;
    base.xMin = base.yMin = -5;
    base.xMax = base.yMax = 5;
    base.height = base.width = 1872;
    std::vector<BlankPlaneRow> rows{{"base", base}};
    const auto vary = [&](const char* name, auto change) {
        MBlankPlanes::Look look = base;
        change(look);
        rows.push_back({name, look});
    };
    vary("wider window", [](MBlankPlanes::Look& s) { s.xMax = 10; });
    vary("first quadrant", [](MBlankPlanes::Look& s) { s.xMin = s.yMin = 0; });
    vary("larger", [](MBlankPlanes::Look& s) { s.height = s.width = 2880; });
    vary("a fraction larger", [](MBlankPlanes::Look& s) { s.height = s.width = 1872.5; });
    vary("no scale numbers", [](MBlankPlanes::Look& s) { s.labelScale = 0; });
    vary("axes unnamed", [](MBlankPlanes::Look& s) { s.labelAxes = 0; });
    vary("no grid", [](MBlankPlanes::Look& s) { s.drawGrid = 0; });
    vary("named", [](MBlankPlanes::Look& s) { s.name = "Work Shape"; });
    vary("units of two", [](MBlankPlanes::Look& s) { s.xUnits = s.yUnits = 2; });
    vary("whole grid lines only", [](MBlankPlanes::Look& s) { s.noFractionalGridlines = 1; });
    return rows;
}

} // namespace

// Every plane handed out has the record of one drawn from its own arguments, whichever planes the cache
// drew before it, also once more kinds were asked for than it keeps.
TEST(MBlankPlanes, CopiesRecordLikePlanesDrawnFromTheirArguments)
{
    const std::vector<BlankPlaneRow> rows = blankPlaneRows();
    std::vector<QByteArray> drawn;
    for (const BlankPlaneRow& row : rows) {
        MRidorevaGraph plane = drawnPlane(row.look);
        drawn.push_back(recordBytes(plane));
    }
    MBlankPlanes planes;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(testing::Message() << rows[i].name << ", round " << round);
            const std::unique_ptr<MRidorevaGraph> made(planes.make(rows[i].look));
            EXPECT_EQ(recordBytes(*made), drawn[i]);
        }
    }
    // More kinds than are kept: the oldest are drawn again, still right.
    MBlankPlanes few;
    for (int size = 0; size < int(MBlankPlanes::maxKept) + 2; ++size) {
        MBlankPlanes::Look look = rows[0].look;
        look.height = look.width = 1000 + 10 * size;
        delete few.make(look);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const std::unique_ptr<MRidorevaGraph> made(few.make(rows[i].look));
        EXPECT_EQ(recordBytes(*made), drawn[i]);
    }
}

// Letters are tried against every number of a plane, and each copy would otherwise typeset its numbers
// again; measuring must leave the record as drawn.
TEST(MBlankPlanes, CopiesArriveWithTheirLabelsTypeset)
{
    const BlankPlaneRow row = blankPlaneRows().front();
    MRidorevaGraph plane = drawnPlane(row.look);
    const QByteArray drawn = recordBytes(plane);
    MBlankPlanes planes;
    for (const MBlankPlanes::Measured measured :
         {MBlankPlanes::Measured::sizes, MBlankPlanes::Measured::sizesAndInk}) {
        const std::unique_ptr<MRidorevaGraph> made(planes.make(row.look, measured));
        const QList<MLabel*> labels = made->findElementsByType<MLabel>();
        ASSERT_FALSE(labels.isEmpty());
        for (const MLabel* label : labels)
            EXPECT_TRUE(label->m_content.sizeIsCached())
                << static_cast<const char*>(label->m_content.print());
        EXPECT_EQ(recordBytes(*made), drawn);
    }
}
