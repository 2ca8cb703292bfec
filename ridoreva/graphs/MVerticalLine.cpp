/*
 * Builds a vertical boundary line and stores its position and relation after the common feature
 * record.
 */
#include "ridoreva/graphs/MVerticalLine.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MRecordVersion.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MVerticalLine, MGraphFeature, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int verticalLineRecordVersion = 1;

} // namespace

MVerticalLine::MVerticalLine() = default;

// The base is initialised before the members, so the strictness test has to read the parameter
// relation; m_relation has no value yet at that point.
MVerticalLine::MVerticalLine(double x, unsigned int colour, int thickness, int style, int relation)
    : MGraphFeature(colour, thickness, isStrict(relation) ? dashedStyle : style)
    , m_x(x)
    , m_relation(relation)
{
}

void MVerticalLine::Serialize(CArchive& ar)
{
    MGraphFeature::Serialize(ar);
    if (ar.IsStoring()) {
        ar << verticalLineRecordVersion << m_x;
        ar.writeInts({m_relation});
        return;
    }
    readRecordVersion(ar, verticalLineRecordVersion);
    ar >> m_x;
    ar.readInts({&m_relation});
}
