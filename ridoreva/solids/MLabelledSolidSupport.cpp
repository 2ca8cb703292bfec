#include "ridoreva/solids/MLabelledSolidSupport.h"

#include "core/CArchive.h"
#include "core/CString.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <cmath>

namespace {

constexpr unsigned int labelledSolidRecordVersion = 1;
constexpr unsigned int labelledSolidRed = 255;
constexpr int labelledSolidMaxVertices = 100;

} // namespace

void serializeLabelledSolidVersion(CArchive& ar)
{
    if (ar.IsStoring())
        ar << labelledSolidRecordVersion;
    else
        readRecordVersion(ar, labelledSolidRecordVersion);
}

MLabel* labelBesideSegment(MLineSegment* segment, const MLabel& label, int side, double t)
{
    if (!segment)
        return nullptr;
    return segment->labelSide(label, side, t, 0, 40, CString(), 0);
}

MLineSegment* newMeasurementSegment(const MPoint& from, const MPoint& to)
{
    auto* segment = new MLineSegment(from, to, CString());
    applyMeasurementStyle(*segment);
    return segment;
}

MPointElement* newMeasurementDot(const MPoint& at, double thicknessFactor)
{
    auto* dot = new MPointElement(at, CString());
    dot->m_style.setColor(int(labelledSolidRed), 255);
    dot->m_style.scaleThickness(thicknessFactor);
    return dot;
}

MLineSegment* addApothemToFace(MPolygon& face, double dotThickness)
{
    const int n = face.getVertexCount();
    const MLineSegment* last = face.getSide(n);
    if (n < 1 || !last)
        return nullptr;
    const MPoint centre = face.getCenter();
    const MPoint middle = last->getMidpoint();
    MLineSegment* apothem = newMeasurementSegment(centre, middle);
    apothem->addRightAngleBracket(centre, middle, face.getPoint(n), 0.7, labelledSolidRed, CString());
    face.addElement(apothem);
    face.addElement(newMeasurementDot(centre, dotThickness));
    return apothem;
}

bool sidesFormTriangle(double a, double b, double c)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return false;
    return a > 0 && b > 0 && c > 0 && a < b + c && b < a + c && c < a + b;
}

bool netVertexCountIsUsable(int n)
{
    return n >= 3 && n <= labelledSolidMaxVertices;
}

void turnNetUpright(MShape& net, MShape* outline)
{
    net.rotate(MPoint(0, 0), 90);
    if (outline)
        outline->rotate(MPoint(0, 0), 90);
}

CString netDescriptionOf(const CString& sentence, std::initializer_list<const MLabel*> labels)
{
    CString spoken;
    for (const MLabel* label : labels) {
        const CString text = label->vnDescribe(1);
        if (text.IsEmpty())
            continue;
        if (!spoken.IsEmpty())
            spoken += ", ";
        spoken += text;
    }
    CString description(sentence);
    if (!spoken.IsEmpty())
        description += CString("  Labeled measurements: ") + spoken + ".";
    return description;
}
