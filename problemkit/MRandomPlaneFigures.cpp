#include "problemkit/MRandomPlaneFigures.h"

#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

MShape* createAngle(double measure, double length, CString name)
{
    auto* shape = new MShape(name);
    const MPoint origin(0, 0);
    shape->addElement(MSimpleLineSegment(origin, MVector(length, 0), name + " Angle Start Ray"));
    shape->addElement(MSimpleLineSegment(origin, MVector(length, 0).rotate(measure), name + " Angle End Ray"));
    CString description;
    description.Format("An angle of about %g degrees, drawn as two rays from a common vertex.", measure);
    shape->setDescription(description);
    return shape;
}
