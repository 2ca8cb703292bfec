#include "ridoreva/elements/MArc.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MVector.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MArc, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int arcFigureRecordVersion = 1;

} // namespace

MArc::MArc(const CString& name)
    : MShape(name + " Group")
    , m_simpleArc(new MSimpleArc(name))
{
    addElement(m_simpleArc);
}

MArc::MArc(const MPoint& centre, double radius, double start, double end, int minor, const CString& name)
    : MShape(name + " Group")
    , m_simpleArc(new MSimpleArc(centre, radius, start, end, name, minor))
{
    addElement(m_simpleArc);
}

MArc::MArc(const MSimpleArc& arc)
    : MShape(arc.getName() + " Group")
    , m_simpleArc(new MSimpleArc(arc))
{
    addElement(m_simpleArc);
}

MArc::MArc(const MArc& other)
    : MShape(CString())
{
    *this = other;
}

MArc& MArc::operator=(const MArc& other)
{
    if (&other != this) {
        MShape::operator=(other);
        m_simpleArc = firstChildAs<MSimpleArc>(false);
    }
    return *this;
}

void MArc::Serialize(CArchive& ar)
{
    // Children are replaced while loading: nothing may point at the old ones if the record breaks off.
    if (!ar.IsStoring())
        m_simpleArc = nullptr;
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << arcFigureRecordVersion;
        return;
    }
    readRecordVersion(ar, arcFigureRecordVersion);
    m_simpleArc = firstChildAs<MSimpleArc>(true);
}

MSimplePolygon* MArc::addOutwardArrowAtStart(double size)
{
    if (!m_simpleArc)
        return nullptr;
    MPoint start;
    MPoint end;
    m_simpleArc->getArcEndPoints(start, end);
    return addFancyArrowhead(start, m_simpleArc->getVectorToStart().rotate(-90), size,
                             getName() + " Start Point Arrow");
}

MSimplePolygon* MArc::addOutwardArrowAtEnd(double size)
{
    if (!m_simpleArc)
        return nullptr;
    MPoint start;
    MPoint end;
    m_simpleArc->getArcEndPoints(start, end);
    return addFancyArrowhead(end, m_simpleArc->getVectorToEnd().rotate(90), size,
                             getName() + " End Point Arrow");
}

MLineSegment* MArc::addSegmentToStart()
{
    if (!m_simpleArc)
        return nullptr;
    auto* radius =
        new MLineSegment(m_simpleArc->m_center, m_simpleArc->m_center + m_simpleArc->getVectorToStart(),
                         getName() + " Start Side");
    addElement(radius);
    return radius;
}

MLineSegment* MArc::addSegmentToEnd()
{
    if (!m_simpleArc)
        return nullptr;
    auto* radius =
        new MLineSegment(m_simpleArc->m_center, m_simpleArc->m_center + m_simpleArc->getVectorToEnd(),
                         getName() + " End Side");
    addElement(radius);
    return radius;
}
