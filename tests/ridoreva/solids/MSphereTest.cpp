/*
 * Checks a sphere drawn as a circular outline with an elliptical ring, and the radius, diameter
 * and labels added to it. Labels take one of two paths: a label that fits becomes part of the
 * measured segment, and one that does not is hung on a separate leader, so the element count tells
 * which path ran. The rest covers the random tilt, the tail of the record, and spheres with no
 * content.
 */
#include "ridoreva/solids/MSphere.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MPointElement.h"

#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/solids/RoundSolidTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <memory>

TEST(Sphere, OutlineRingAndMeasures)
{
    MSphere sphere(1000, 60, "Sphere");
    ASSERT_EQ(sphere.count(), 2);
    const auto* outline = dynamic_cast<MSimpleEllipse*>(sphere.getElement(0));
    const MSimpleEllipse* ring = sphere.getRing();
    ASSERT_NE(outline, nullptr);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(outline->getName(), CString("Sphere Outline"));
    EXPECT_EQ(ring->getName(), CString("Sphere Ring"));
    EXPECT_NEAR(outline->getWidth(), 2000, 1e-9);
    EXPECT_NEAR(outline->getHeight(), 2000, 1e-9);
    EXPECT_NEAR(ring->getWidth(), 2000, 1e-9);
    // The ring is the equator seen at the tilt, so its height is the diameter times the cosine:
    // 2000 * cos 60 = 1000.
    EXPECT_NEAR(ring->getHeight(), 1000, 1e-9);
    EXPECT_EQ(ring->m_style.getStyle(), 0x2201);
    EXPECT_EQ(ring->m_style.getColorRef(), 0x646464u);
    EXPECT_EQ(outline->m_style, MElementStyle());

    MLineSegment* radius = sphere.addRadius("");
    EXPECT_EQ(radius->getBasicShape()->getName(), CString("Sphere Radius"));
    EXPECT_TRUE(isMeasurementStyled(*radius));
    EXPECT_EQ(radius->getBasicShape()->m_style.getColorRef(), 0x0000FFu);
    EXPECT_EQ(radius->getPoint1(), MPoint(0, 0));
    EXPECT_NEAR(radius->getPoint2().x, 1000, 1e-9);
    sphere.addRadius("");
    EXPECT_EQ(sphere.count(), 4) << "each call adds another";
    MLineSegment* diameter = sphere.addDiameter("D");
    EXPECT_NEAR(diameter->getLength(), 2000, 1e-9);
    // The centre point is handed to the caller and not added to the sphere, hence the unique_ptr
    // and a count that stays at 5.
    std::unique_ptr<MPointElement> centre(sphere.markCenter(""));
    EXPECT_EQ(centre->getName(), CString("Sphere Center Point"));
    EXPECT_EQ(sphere.count(), 5);

    // A short label fits inside a large ring: it sits beside the segment, below it.
    MSphere large(3000, 60, "Big");
    MLabel* beside = large.drawAndLabelRadius(textLabel("r"));
    ASSERT_NE(beside, nullptr);
    // Three elements mean that no leader was made: the outline, the ring and the radius, which
    // holds the label itself.
    EXPECT_EQ(large.count(), 3);
    EXPECT_TRUE(dynamic_cast<MShape*>(large.getElement(2))->hasElement(beside));
    EXPECT_LT(beside->m_anchor.y, 0);

    // On a small ring it fails the fit test and hangs on a leader scaled by 180 times the factor.
    struct Row
    {
        const char* name;
        bool diameter;
        double factor;
        double v1x, v1y, v2x, v2y, v3x, v3y;
    };
    for (const Row& row : {Row{"radius", false, 0.004, 0, -50, 50, -25, 100, 0},
                           Row{"diameter", true, 0.0047, 0, -50, 75, -25, 150, 0}}) {
        SCOPED_TRACE(row.name);
        MSphere small(150, 60, "S");
        MLabel* hung = row.diameter ? small.drawAndLabelDiameter(textLabel("10 cm"))
                                    : small.drawAndLabelRadius(textLabel("5 cm"));
        ASSERT_NE(hung, nullptr);
        // One more than in the fitting case: the segment is element 2, and the leader at index 3
        // holds the label.
        ASSERT_EQ(small.count(), 4);
        Leader leader;
        ASSERT_TRUE(lastLeader(small, leader));
        const auto* segment = dynamic_cast<MLineSegment*>(small.getElement(2));
        // The leader starts 25 below the middle of the segment. A radius from (0, 0) to (150, 0)
        // would put it at (75, -25).
        const MPoint expectedStart = segment->getMidpoint() + MVector(0, -25);
        EXPECT_NEAR(leader.p1.x, expectedStart.x, 1e-9);
        EXPECT_NEAR(leader.p1.y, expectedStart.y, 1e-9);
        // For the radius k = 180 * 0.004 = 0.72, so the first step (0, -50) shrinks to (0, -36)
        // and the last, (100, 0), to (72, 0). The diameter uses 0.846.
        const double k = 180 * row.factor;
        expectStep(leader.p1, leader.p2, k, row.v1x, row.v1y);
        expectStep(leader.p2, leader.p3, k, row.v2x, row.v2y);
        expectStep(leader.p3, leader.p4, k, row.v3x, row.v3y);
        EXPECT_TRUE(dynamic_cast<MShape*>(small.getElement(3))->hasElement(hung));
    }
}

TEST(Sphere, RandomTiltRecordAndEmptySphere)
{
    vnSrand(11);
    for (int round = 0; round < 30; ++round) {
        // A tilt of 0 asks for a random one from 50 to 80. The ring height is checked against
        // whatever was drawn, so the ring must be built after the tilt is chosen.
        MSphere sphere(500, 0, "R");
        EXPECT_GE(sphere.getTiltX(), 50);
        EXPECT_LE(sphere.getTiltX(), 80);
        EXPECT_NEAR(sphere.getRing()->getHeight(), 1000 * std::cos(sphere.getTiltX() * M_PI / 180), 1e-9);
    }
    // A tilt other than 0 is kept as given, fraction included.
    EXPECT_DOUBLE_EQ(MSphere(500, 62.5, "G").getTiltX(), 62.5);

    MSphere sphere(800, 55, "S");
    sphere.drawAndLabelDiameter(textLabel("d"));
    const QByteArray bytes = sphere.getSerializeBytes(false, 0);
    QByteArray own;
    {
        CArchive ar(&own, CArchive::store);
        ar << 1u << 800.0 << 55.0;
    }
    EXPECT_TRUE(bytes.endsWith(own)) << "the shape part, then version 1, radius, tiltX";
    const MSphere read = readElementBack<MSphere>(bytes);
    EXPECT_DOUBLE_EQ(read.getRadius(), 800);
    EXPECT_DOUBLE_EQ(read.getTiltX(), 55);
    EXPECT_EQ(read.count(), sphere.count());
    // Reading, copying and writing again must give back the same bytes, so neither the label nor
    // its segment may be lost or rebuilt differently on the way.
    EXPECT_EQ(MSphere(read).getSerializeBytes(false, 0), bytes);
    QByteArray newer = bytes;
    // The sphere's own fields end the record: 4 bytes of version and two doubles of 8 make 20, so
    // the low byte of the version is 20 from the end.
    ASSERT_EQ(newer[bytes.size() - 20], 1);
    newer[bytes.size() - 20] = 2;
    EXPECT_THROW(readElementBack<MSphere>(newer), MLoadingFutureVersionException);

    // A sphere built from a name alone has no elements. Each call must return null and leave it
    // that way, without adding a segment first.
    MSphere empty("E");
    MLabel label = textLabel("x");
    EXPECT_EQ(empty.addRadius(""), nullptr);
    EXPECT_EQ(empty.addDiameter(""), nullptr);
    EXPECT_EQ(empty.markCenter(""), nullptr);
    EXPECT_EQ(empty.drawAndLabelRadius(label), nullptr);
    EXPECT_EQ(empty.drawAndLabelDiameter(label), nullptr);
    EXPECT_EQ(empty.count(), 0);

    // A ring seen edge on has no room: the label always hangs on the leader.
    MSphere edgeOn(3000, 90, "Flat");
    edgeOn.drawAndLabelRadius(textLabel("r"));
    // The same radius and label text gave 3 elements at a tilt of 60. At 90 the ring's height is 2
    // * 3000 * cos 90 = 0, so the fourth element is the leader.
    EXPECT_EQ(edgeOn.count(), 4);
}
