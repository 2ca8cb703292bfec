/*
 * Saves and restores a dot on the graph, with the base feature's record first, then a version
 * number, then the coordinate pair. Storing and loading must keep that same order.
 */
#include "ridoreva/graphs/MGraphPoint.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MRecordVersion.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MGraphPoint, MGraphFeature, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int graphPointRecordVersion = 1;

} // namespace

MGraphPoint::MGraphPoint() = default;

MGraphPoint::MGraphPoint(const MOrderedPair& point, unsigned int colour, int thickness, int style)
    : MGraphFeature(colour, thickness, style)
    , m_point(point)
{
}

void MGraphPoint::Serialize(CArchive& ar)
{
    MGraphFeature::Serialize(ar);
    if (ar.IsStoring()) {
        ar << graphPointRecordVersion;
        m_point.Serialize(ar);
        return;
    }
    // The stored version sits ahead of the pair, so it has to be consumed before the pair can be
    // read.
    readRecordVersion(ar, graphPointRecordVersion);
    m_point.Serialize(ar);
}
