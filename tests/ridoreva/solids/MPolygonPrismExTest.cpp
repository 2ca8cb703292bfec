/*
 * Builds right prisms over regular polygons from a side count, a side length and a height, then
 * checks the tilted drawing, its labels, the flat net and the saved record. The pose is drawn from
 * the shared random generator during construction, so the tests call vnSrand before they build a
 * prism with measurements. Labels are added to the faces and edges the prism already has, while
 * drawNet returns a separate shape, and on request a matching outline, which the caller must
 * delete. The random test checks the net against area formulas computed here, and the record test
 * builds the expected bytes field by field.
 */
#include "ridoreva/solids/MPolygonPrismEx.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPolygon.h"

#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/solids/NetTestSupport.h"
#include "ridoreva/solids/RoundSolidTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cmath>
#include <memory>

TEST(PolygonPrismEx, BuiltFromItsMeasurements)
{
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        // The seed has to be set before the constructor runs, because that is where the tilt is
        // drawn.
        vnSrand(seed);
        MPolygonPrismEx prism(6, 600, 1000, "P");
        // Two polygon faces and six upright edges make eight children.
        ASSERT_EQ(prism.count(), 8);
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(prism.getEdge(i)->getBasicShape()->getName(), CString(QString("P Edge %1").arg(i).toUtf8().constData()));
        EXPECT_GE(prism.getTiltX(), 40);
        EXPECT_LE(prism.getTiltX(), 65);
        EXPECT_EQ(prism.getTiltY(), 0);
        // The height is kept twice, once in the MPrism part and once among the class's own
        // measurements, so both getters are checked.
        EXPECT_EQ(prism.getHeight(), 1000);
        EXPECT_EQ(prism.getPrismHeight(), 1000);
        EXPECT_NEAR(prism.getFlatBase().getPerimeter(), 3600, 1e-6);
        // A regular hexagon of side 600 has area 1.5 * sqrt(3) * 360000, about 935307.4. Two of
        // them and six 600 by 1000 rectangles come to about 5470614.9.
        EXPECT_NEAR(prism.getSurfaceArea(), 3600 * 1000 + 2 * 1.5 * std::sqrt(3.0) * 600 * 600, 1e-3);
    }
    const MPolygonPrismEx empty("Q");
    EXPECT_EQ(empty.getName(), CString("Q Ex"));
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty.getSides(), 0);
    // Creation through the class map takes no measurements, so the result must cope with having no
    // sides and no children.
    std::unique_ptr<CObject> made(globalObjectMapLookup("MPolygonPrismEx")->Create());
    auto* blank = dynamic_cast<MPolygonPrismEx*>(made.get());
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->count(), 0);
    // Nothing to label and no net on a prism without children or sides.
    EXPECT_EQ(blank->labelBaseEdge(textLabel("a")), nullptr);
    EXPECT_EQ(blank->labelHeight(textLabel("h")), nullptr);
    EXPECT_EQ(blank->drawAndLabelApothem(textLabel("r")), nullptr);
    EXPECT_EQ(blank->count(), 0);
    EXPECT_EQ(blank->drawNet(textLabel("a"), MLabel(), MLabel(), 0, nullptr), nullptr);
}

TEST(PolygonPrismEx, MirroredPoseIsTheMirrorImage)
{
    // Two prisms from one seed differ only in the mirror draw when the seed's mirror draw differs: compare
    // every mirrored one with its own reflection instead.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        MPolygonPrismEx prism(5, 400, 700, "P");
        MPolygonPrismEx back(prism);
        back.reflectAcrossYAxis();
        // Reflected twice it is the prism as first drawn; its edges still run from base to top.
        back.reflectAcrossYAxis();
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(back.getEdge(i)->getPoint1(), prism.getEdge(i)->getPoint1());
            EXPECT_EQ(isDrawnHidden(*back.getEdge(i)), isDrawnHidden(*prism.getEdge(i)));
        }
        // Mirrored: every edge mirrored and turned round (so its left side faces the same face), the dashed
        // edges the same.
        MPolygonPrismEx mirrored(prism);
        mirrored.reflectAcrossYAxis();
        for (int i = 1; i <= 5; ++i) {
            // An edge from (10, 0) to (10, 700) has to come back running from (-10, 700) to (-10,
            // 0). The old base end is therefore compared with the new second point, not the first.
            EXPECT_NEAR(mirrored.getEdge(i)->getPoint2().x, -prism.getEdge(i)->getPoint1().x, 1e-9);
            EXPECT_NEAR(mirrored.getEdge(i)->getPoint2().y, prism.getEdge(i)->getPoint1().y, 1e-9);
            EXPECT_NEAR(mirrored.getEdge(i)->getPoint1().x, -prism.getEdge(i)->getPoint2().x, 1e-9);
            EXPECT_EQ(isDrawnHidden(*mirrored.getEdge(i)), isDrawnHidden(*prism.getEdge(i)));
        }
    }
}

TEST(PolygonPrismEx, LabelsAndApothem)
{
    vnSrand(11);
    MPolygonPrismEx prism(6, 600, 1000, "P");
    MLabel* edge = prism.labelBaseEdge(textLabel("a"));
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(prism.getBaseFace()->getSide(1)->hasElement(edge));
    MLabel* height = prism.labelHeight(textLabel("h"));
    ASSERT_NE(height, nullptr);
    EXPECT_TRUE(prism.getEdge(2)->hasElement(height));
    // The count is also the index the next child will get, which is how the apothem segment is
    // found below.
    const int before = prism.getBaseFace()->count();
    MLabel* apothem = prism.drawAndLabelApothem(textLabel("r"));
    ASSERT_NE(apothem, nullptr);
    EXPECT_EQ(prism.getBaseFace()->count(), before + 3);
    const auto* segment = dynamic_cast<MLineSegment*>(prism.getBaseFace()->getElement(before));
    ASSERT_NE(segment, nullptr);
    EXPECT_TRUE(isMeasurementStyled(*segment));
    EXPECT_EQ(segment->getPoint1(), prism.getBaseFace()->getCenter());
    // Side 6 closes the hexagon from vertex 6 back to vertex 1. The apothem of a regular polygon
    // meets a side at its midpoint, so the two end points settle its length and direction as well.
    EXPECT_EQ(segment->getPoint2(), prism.getBaseFace()->getSide(6)->getMidpoint());
}

TEST(PolygonPrismEx, NetPlacementsAndDescription)
{
    vnSrand(5);
    const MPolygonPrismEx prism(6, 600, 1000, "P");
    MShape* outlineOut = nullptr;
    // The net comes back as the result and the outline through the last argument. Both are put in
    // smart pointers at once so that a failing ASSERT does not leak them.
    std::unique_ptr<MShape> net(prism.drawNet(MLabel(), spokenLabel("4 cm"), MLabel(), 2, &outlineOut));
    std::unique_ptr<MShape> outline(outlineOut);
    ASSERT_NE(net, nullptr);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(net->getDescription(), CString("A flattened net: 6 rectangles side by side, with a 6-sided polygon "
                                             "attached above and below.  Labeled measurements: 4 cm."));
    ASSERT_EQ(net->count(), 8);
    for (int i = 0; i < 6; ++i) {
        const auto* face = dynamic_cast<const MPolygon*>(net->getElement(i));
        ASSERT_NE(face, nullptr);
        for (int v = 1; v <= 4; ++v)
            EXPECT_LE(face->getPoint(v).x, 1e-9) << "R" << i << " left of the origin";
    }
    const auto* a = dynamic_cast<const MPolygon*>(net->getElement(6));
    const auto* b = dynamic_cast<const MPolygon*>(net->getElement(7));
    ASSERT_TRUE(a && b);
    const auto near = [](MPoint p, double x, double y) { return std::hypot(p.x - x, p.y - y) < 1e-6; };
    // Stepping left from the origin by 600, the fourth place covers x from -2400 to -1800, and
    // placement 2 puts both hexagons there. Each is attached by its side 6. That side runs left to
    // right at y 0 and right to left at y 1000, so both hexagons go round clockwise, one below the
    // strip and one above it.
    EXPECT_TRUE(near(a->getPoint(6), -2400, 0));
    EXPECT_TRUE(near(a->getPoint(1), -1800, 0));
    EXPECT_TRUE(near(b->getPoint(6), -1800, 1000));
    EXPECT_TRUE(near(b->getPoint(1), -2400, 1000));
    EXPECT_EQ(net->countType<MLabel>(), 1);
    checkOutlineIsPlain(*outline);
    expectSameFaces(*net, *outline);

    // A marker that is not null and is never dereferenced. It shows that a refused placement
    // leaves the caller's pointer alone instead of clearing it.
    MShape* untouched = reinterpret_cast<MShape*>(&outlineOut);
    MShape* kept = untouched;
    EXPECT_EQ(prism.drawNet(MLabel(), MLabel(), MLabel(), 3, &kept), nullptr);
    EXPECT_EQ(kept, untouched);

    std::unique_ptr<MShape> bare(prism.drawNet(MLabel(), MLabel(), MLabel(), 0, nullptr));
    EXPECT_EQ(bare->count(), 8);
    EXPECT_EQ(bare->countType<MLabel>(), 0);
    EXPECT_EQ(bare->getDescription(),
              CString("A flattened net: 6 rectangles side by side, with a 6-sided polygon attached above and below."));
}

// Random sizes, placements and label sets: the net covers exactly the surface, its faces join edge to
// edge from opposite sides, and labels appear only for the labels given.
TEST(PolygonPrismEx, NetsHoldForRandomMeasurements)
{
    vnSrand(2718);
    for (int round = 0; round < 60; ++round) {
        const int n = getRandom(3, 12);
        const double s = getRandom(50, 900);
        const double h = getRandom(50, 1500);
        // Placements from -1 to 2 must all give a net, unlike the 3 refused in the test above.
        const int placement = getRandom(-1, 2);
        const bool labels[3] = {meetsChance(50), meetsChance(50), meetsChance(50)};
        SCOPED_TRACE(testing::Message() << n << " sides " << s << " by " << h << " placement " << placement);
        const MPolygonPrismEx prism(n, s, h, "P");
        MShape* outlineOut = nullptr;
        std::unique_ptr<MShape> net(prism.drawNet(labels[0] ? textLabel("a") : MLabel(),
                                                  labels[1] ? textLabel("h") : MLabel(),
                                                  labels[2] ? textLabel("r") : MLabel(), placement, &outlineOut));
        std::unique_ptr<MShape> outline(outlineOut);
        ASSERT_NE(net, nullptr);
        // The distance from the centre to a side. For n 6 and s 600 it is about 519.6, and half of
        // perimeter times apothem, 3600 * 519.6 / 2, gives the same hexagon area as the closed
        // formula in the first test.
        const double apothem = s / (2 * std::tan(M_PI / n));
        const double expected = n * s * h + 2 * (n * s * apothem / 2);
        EXPECT_NEAR(netArea(*net), expected, expected * 1e-9);
        // Joining n + 2 faces into one connected piece takes at least n + 1 shared edges.
        EXPECT_GE(checkNetFacesJoin(*net, 1e-6), n + 1);
        EXPECT_EQ(net->countType<MLabel>(), int(labels[0]) + int(labels[1]) + int(labels[2]));
        // A point element comes with the apothem label and with neither of the other two.
        EXPECT_EQ(net->countType<MPointElement>(), int(labels[2]));
        checkOutlineIsPlain(*outline);
        expectSameFaces(*net, *outline);
    }
}

TEST(PolygonPrismEx, RecordAndCopies)
{
    vnSrand(8);
    MPolygonPrismEx prism(6, 600, 1000, "P");
    const QByteArray bytes = prism.getSerializeBytes(false, 0);
    QByteArray prismPart;
    {
        CArchive ar(&prismPart, CArchive::store);
        // The qualified call skips the override and writes the base class part alone. Its length
        // then tells where this class's own fields begin.
        prism.MPrism::Serialize(ar);
    }
    QByteArray expected = prismPart;
    {
        QByteArray tail;
        CArchive ar(&tail, CArchive::store);
        // The literal types matter: two unsigned values of four bytes and two doubles of eight
        // make a tail of 24 bytes, in the order version, sides, side length, height.
        ar << 1u << 6u << 600.0 << 1000.0;
        expected += tail;
    }
    EXPECT_EQ(bytes, expected);
    const MPolygonPrismEx read = readElementBack<MPolygonPrismEx>(bytes);
    EXPECT_EQ(read.getSides(), 6);
    EXPECT_EQ(read.getSideLength(), 600);
    EXPECT_EQ(read.getPrismHeight(), 1000);
    EXPECT_EQ(read.count(), 8);

    QByteArray newer = bytes;
    // The first byte after the prism part is the low byte of the version, so version 1 becomes 2.
    newer[int(prismPart.size())] = 2;
    EXPECT_THROW(readElementBack<MPolygonPrismEx>(newer), MLoadingFutureVersionException);

    const CRuntimeClass* record = globalObjectMapLookup("MPolygonPrismEx");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), CString("MPrism"));

    MShape holder("H");
    // The child is copied through its holder, which knows it only as an element, so the copy must
    // still come out as the full class with its measurements.
    holder.addElement(new MPolygonPrismEx(prism));
    const MShape copy(holder);
    const auto* copied = dynamic_cast<const MPolygonPrismEx*>(copy.getElement(0));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getSides(), 6);
    EXPECT_EQ(copied->getPrismHeight(), 1000);
    EXPECT_EQ(const_cast<MPolygonPrismEx*>(copied)->getSerializeBytes(false, 0), bytes);

    // A damaged side count gives no net rather than a loop over it.
    QByteArray damaged = bytes;
    // The side count follows the four version bytes, low byte first. Changing its lowest and
    // highest bytes turns 06 00 00 00 into FF 00 00 7F, which is 2130706687 sides.
    damaged[int(prismPart.size()) + 4] = char(0xFF);
    damaged[int(prismPart.size()) + 7] = char(0x7F);
    const MPolygonPrismEx hurt = readElementBack<MPolygonPrismEx>(damaged);
    EXPECT_EQ(hurt.drawNet(MLabel(), MLabel(), MLabel(), 0, nullptr), nullptr);
}
