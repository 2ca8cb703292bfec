/*
 * Makes the measure labels, the dashed red style and the labelled arrows that solids figures
 * share, working only on what the caller passes in and keeping no state.
 */
#include "topics/solids/MSolidsSupport.h"

#include "core/VnNumeric.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MShape.h"

MLabel solidsMeasureLabel(const char* format, double value, const CString& units)
{
    CString text;
    // Only this exact format rounds: 4.6 with cm gives "5 cm" here and "4.6 cm" through the other
    // branch.
    if (CString(format) == "%i %s")
        text.Format("%i %s", roundToInt(value), static_cast<const char*>(units));
    else
        text.Format("%g %s", value, static_cast<const char*>(units));
    return MLabel(text, MPoint(0, 0), 68, "");
}

void solidsDashedRed(MRidorevaElement& element)
{
    element.m_style.setStyle(1);
    element.m_style.setColor(255, 255);
    if (auto* shape = dynamic_cast<MShape*>(&element))
        shape->passDownStyle();
}

void solidsLeader(MShape& shape, const MPoint& start, const MPoint& target, double shorten, double lengthen,
                  const MLabel& label, double distance, const CString& name)
{
    MLineSegment leader(start, target, name);
    if (lengthen != 0)
        leader.extendEnd1(lengthen);
    // A negative extension pulls the end back from the target; arrowhead and label follow, once
    // both ends are final.
    leader.extendEnd2(-shorten);
    leader.addOutwardArrowAtP2(0.7, 0);
    leader.labelEndpointP1(label, distance, 40, "");
    shape.addElement(leader);
}
