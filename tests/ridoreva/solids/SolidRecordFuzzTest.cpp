/*
 * Serializes a set of solids, damages the bytes by cutting or altering them, reads each damaged
 * record into a fresh object and runs many operations on whatever came out. sampleOf ties the
 * bytes to a closure that knows the solid's type, and inside that closure overload resolution
 * picks the matching useSolid. No result is asserted: the test passes when no call crashes, hangs
 * or lets an exception escape.
 */
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/solids/MCone.h"
#include "ridoreva/solids/MCylinder.h"
#include "ridoreva/solids/MPrism.h"
#include "ridoreva/solids/MPyramid.h"
#include "ridoreva/solids/MRectangularPrism.h"
#include "ridoreva/solids/MRectangularPyramid.h"
#include "ridoreva/solids/MSphere.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A record of one solid and how to read it into a fresh object and then use what was read.
struct SolidSample
{
    const char* name;
    // The intact record. The test works on copies, so each round starts again from the same bytes.
    QByteArray bytes;
    // Hides the solid's type, so one vector can hold records of different classes. Each call reads
    // into a new object, so damage from one round can't reach the next.
    std::function<void(CArchive&)> readAndUse;
};

// Every query and operation a caller may run on a solid it read back, damaged or not.
void useSolid(MPrism& prism)
{
    MLabel label("x", MPoint(0, 0), 68, "L");
    // Starts below zero and runs past the five sides of the sampled prism, so out-of-range indices
    // are tried too.
    for (int i = -1; i <= 6; ++i) {
        prism.getEdge(i);
        prism.edgeIsHidden(i);
        prism.baseSideIsHidden(i);
        prism.labelSide(i, label, 0, MPrism::labelVisibleFace);
    }
    prism.getEdgeOnBorder();
    prism.getRightmostEdge();
    prism.hasAwkwardPerspective(8);
    prism.getVolume();
    prism.getSurfaceArea();
    prism.labelHeight(label, 0.5, 0, 1);
    prism.labelHeight(label, 0.5, 0, 0);
    prism.swapEdgeEndpoints();
    // Box records also arrive here, since the overloads take the base class, and the cast reaches
    // the operations that only the box has.
    if (auto* box = dynamic_cast<MRectangularPrism*>(&prism)) {
        box->addRightAngleBracketsToBase(0.75, 255);
        box->tickOppositeSidesOfBase(1, 2, 1, 255);
    }
}

void useSolid(MPyramid& pyramid)
{
    // With the six-sided sample this covers the base edges whether they count from 0 or from 1,
    // and at least one index outside them.
    for (int i = -1; i <= 6; ++i) {
        pyramid.getEdge(i);
        pyramid.edgeIsHidden(i);
        pyramid.baseEdgeIsHidden(i);
        pyramid.getTrueEdgeLength(i);
    }
    pyramid.topIsVisible();
    pyramid.hasAwkwardPerspective(12);
    pyramid.getSurfaceArea();
    pyramid.addAltitude(1, "");
    pyramid.swapEdgeEndpoints();
    if (auto* rectangular = dynamic_cast<MRectangularPyramid*>(&pyramid)) {
        rectangular->addRightAngleBracketsToBase(0.75, 255);
        rectangular->tickOppositeSidesOfBase(1, 2, 1, 255);
    }
}

void useSolid(MSphere& sphere)
{
    MLabel label("x", MPoint(0, 0), 68, "L");
    sphere.drawAndLabelRadius(label);
    sphere.drawAndLabelDiameter(label);
    // The returned mark isn't added to the sphere here, so the caller has to delete it.
    std::unique_ptr<MPointElement> centre(sphere.markCenter(""));
}

void useSolid(MCylinder& cylinder)
{
    MLabel label("x", MPoint(0, 0), 68, "L");
    cylinder.drawAndLabelRadius(label);
    cylinder.drawAndLabelDiameter(label);
    cylinder.labelHeight(label, 0, 0, 40);
    cylinder.hasAwkwardShape();
    for (int placement = 0; placement <= 1; ++placement) {
        // drawNet hands back two shapes, the net as its result and the outline through the
        // pointer. Both belong to the caller, and the null start keeps the second unique_ptr valid
        // if no outline is set.
        MShape* outline = nullptr;
        std::unique_ptr<MShape> net(cylinder.drawNet(label, MLabel(), label, placement, &outline));
        std::unique_ptr<MShape> owned(outline);
    }
}

void useSolid(MCone& cone)
{
    MLabel label("x", MPoint(0, 0), 68, "L");
    cone.drawAndLabelAltitude(label);
    cone.drawAndLabelRadius(label);
    cone.drawAndLabelDiameter(label);
    cone.labelSlantHeight(label);
    cone.topIsVisible();
    for (int placement = 0; placement <= 1; ++placement) {
        MShape* outline = nullptr;
        std::unique_ptr<MShape> net(cone.drawNet(label, MLabel(), label, placement, &outline));
        std::unique_ptr<MShape> owned(outline);
    }
}

template <class T>
SolidSample sampleOf(const char* name, T solid)
{
    return {name, solid.getSerializeBytes(false, 0), [](CArchive& ar) {
                // Declared outside the try block, so the partly read object is still there after
                // the exception. Other exception types aren't caught and fail the test.
                T read;
                try {
                    read.Serialize(ar);
                } catch (const MArchiveException&) {
                }
                // Even a record that broke off leaves an object its callers may still use.
                useSolid(read);
            }};
}

std::vector<SolidSample> solidSamples()
{
    MPrism prism(MPolygon(5, 300, "Pent"), 400, 35, 0, "P", 0);
    // Labelled before sampling, so the record comes from a solid that carries more than its bare
    // shape. The cone below gets its altitude for the same effect.
    prism.labelHeight(MLabel("h", MPoint(0, 0), 68, "L"), 0.5, 0, 1);
    MCone cone(400, 300, 60, "K");
    cone.drawAndLabelAltitude(MLabel("h", MPoint(0, 0), 68, "L"));
    return {
        sampleOf("prism", prism),
        sampleOf("pyramid", MPyramid(MPolygon(6, 200, "Hex"), 500, 40, "Y")),
        sampleOf("box", MRectangularPrism(100, 200, 300, 20, 0, -30, "B", 0)),
        sampleOf("rectangular pyramid", MRectangularPyramid(100, 200, 300, 20, 50, "R")),
        sampleOf("sphere", MSphere(500, 60, "S")),
        sampleOf("cylinder", MCylinder(500, 300, 60, "C")),
        sampleOf("cone", cone),
    };
}

TEST(SolidRecordFuzz, TruncatedAndMutatedRecordsReadAndServeSafely)
{
    const std::vector<SolidSample> samples = solidSamples();
    // A fixed seed makes each run damage the same bytes. The state runs on from sample to sample,
    // so adding or reordering samples changes the damage done to the later ones.
    unsigned int state = 64;
    const auto next = [&state]() {
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so they are dropped before
        // the modulo is taken.
        return state >> 8;
    };
    for (const SolidSample& sample : samples) {
        SCOPED_TRACE(sample.name);
        // Both ends count: length 0 is an empty record and the last length the whole one, so a
        // record of n bytes is read n + 1 times.
        for (qsizetype length = 0; length <= sample.bytes.size(); ++length) {
            QByteArray bytes = sample.bytes.left(length);
            CArchive ar(&bytes, CArchive::load);
            sample.readAndUse(ar);
        }
        for (int round = 0; round < 60; ++round) {
            QByteArray bytes = sample.bytes;
            // The remainder is 0 to 3, giving one to four writes. Two may hit the same byte or
            // write the value already there, so fewer bytes may really differ.
            const int changes = 1 + int(next() % 4);
            for (int i = 0; i < changes; ++i)
                bytes[qsizetype(next() % unsigned(bytes.size()))] = char(next());
            CArchive ar(&bytes, CArchive::load);
            sample.readAndUse(ar);
        }
    }
}

} // namespace
