/*
 * Damages serialized records of figure elements and reads them back, expecting each reader either
 * to finish or to throw an archive exception. samples() builds intact records from live objects
 * and pairs each one with a function that knows how to read it. Both tests pass altered copies of
 * those bytes to readSafely, which swallows MArchiveException and lets any other exception escape
 * as a test failure. One test cuts the records at each length; the other overwrites bytes or
 * replaces the whole record with noise.
 */
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <memory>

namespace {

struct Sample
{
    const char* name;
    QByteArray bytes;
    // Reads the bytes into a fresh object of the record's class.
    std::function<void(CArchive&)> read;
};

template <class T>
std::function<void(CArchive&)> readerOf()
{
    // The object is local, so its destructor runs whether Serialize returns or throws halfway; a
    // partly read state has to be destructible too.
    return [](CArchive& ar) {
        T object;
        object.Serialize(ar);
    };
}

// Returns a raw pointer that the caller must own; samples() puts it in a unique_ptr at once. The
// label must stay the second element, because samples() fetches it with getElement(1).
MShape* sampleShape()
{
    auto* shape = new MShape("Figure");
    shape->setAlignmentMode(2);
    shape->addElement(new MSimpleLineSegment(MPoint(0, 0), MPoint(100, 50), "AB"));
    auto* label =
        new MLabel(MMathObject(MExpression(35), 0), MPoint(10, 20), MVector(45), "Figure Point 1 Label");
    label->m_rotation = 15;
    label->lockToPoint();
    shape->addElement(label);
    // The nested group puts one shape inside another and gives the reader a different element
    // class at each step.
    auto* group = new MShape("Group");
    auto* polygon = new MSimplePolygon(1, "P");
    polygon->addPoint(MPoint(0, 0));
    polygon->addPoint(MPoint(5, 9));
    group->addElement(polygon);
    group->addElement(new MSimpleEllipse(MPoint(1, 2), 30, 40, "E"));
    group->addElement(new MSimpleLineSegment(1, 2, 3, 4, "CD"));
    group->addElement(new MPointElement(3, 4, "dot"));
    group->addElement(new MSimpleArc(MPoint(1, 1), 50, 10, 100, "arc", 0));
    group->addElement(new MSimplePolyLine({MPoint(0, 0), MPoint(4, 4), MPoint(8, 0)}, "wave"));
    auto* side = new MLineSegment(MPoint(0, 0), MPoint(10, 0), "EF");
    side->addOutwardArrowAtP2(1, 0);
    group->addElement(side);
    shape->addElement(group);
    return shape;
}

std::vector<Sample> samples()
{
    MPoint point(1.5, -2.5);
    MElementStyle style(0x123456u, 12, 3);
    MSimpleLineSegment segment(MPoint(0, 0), MPoint(100, 50), "AB");
    const std::unique_ptr<MShape> shape(sampleShape());
    MLabel label(*dynamic_cast<MLabel*>(shape->getElement(1)));
    // The first five entries are read by the Serialize of a fresh object. The last goes through
    // ReadObject, which hands back a pointer, so its reader deletes the result.
    return {
        {"point", point.getSerializeBytes(false, 0), readerOf<MPoint>()},
        {"style", style.getSerializeBytes(false, 0), readerOf<MElementStyle>()},
        {"segment", segment.getSerializeBytes(false, 0), readerOf<MSimpleLineSegment>()},
        {"label", label.getSerializeBytes(false, 0), readerOf<MLabel>()},
        {"shape", shape->getSerializeBytes(false, 0), readerOf<MShape>()},
        {"shape reference", shape->toBytes(false, 0),
         [](CArchive& ar) { delete ar.ReadObject(VN_RUNTIME_CLASS(MShape)); }},
    };
}

// Only archive exceptions may come out; the sanitizers see any fault or leak.
void readSafely(const Sample& sample, QByteArray bytes)
{
    CArchive ar(&bytes, CArchive::load);
    try {
        sample.read(ar);
    } catch (const MArchiveException&) {
    }
}

class ElementRecordFuzz : public ::testing::Test
{
protected:
    void SetUp() override { installRidorevaMathFigures(); }
};

TEST_F(ElementRecordFuzz, EveryTruncationReadsSafely)
{
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        // The bound is inclusive: a record of 20 bytes is read 21 times, from empty up to intact.
        for (qsizetype length = 0; length <= sample.bytes.size(); ++length) {
            SCOPED_TRACE(length);
            readSafely(sample, sample.bytes.left(length));
        }
    }
}

TEST_F(ElementRecordFuzz, MutatedAndRandomRecordsReadSafely)
{
    const std::vector<Sample> all = samples();
    unsigned int state = 12345;
    const auto next = [&state]() {
        // Unsigned arithmetic wraps by definition, and the fixed seed makes a failing round
        // repeatable. The shift drops the lowest bits, which have short periods in a generator of
        // this kind.
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        for (const Sample& sample : all) {
            QByteArray mutated = sample.bytes;
            // Between 1 and 6 writes. A position can be drawn twice, so fewer bytes may end up
            // changed. The isEmpty check in the loop keeps the modulo from dividing by zero.
            const int changes = 1 + int(next() % 6);
            for (int i = 0; i < changes && !mutated.isEmpty(); ++i)
                mutated[qsizetype(next() % unsigned(mutated.size()))] = char(next());
            readSafely(sample, mutated);
            // The length is 0 to 199, so an empty record can turn up here as well.
            QByteArray noise(qsizetype(next() % 200), '\0');
            for (char& byte : noise)
                byte = char(next());
            readSafely(sample, noise);
        }
    }
}

} // namespace
