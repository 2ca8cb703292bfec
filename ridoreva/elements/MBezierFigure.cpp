/*
 * Passes curve operations on to the simple curve held as child 0 of the shape, and stores and
 * loads the figure. Each forwarding method finds the curve afresh through simpleBezierFigure and
 * copes with null by itself, so callers need no check first. As no pointer to the curve is kept,
 * the default copy operations have nothing to repair.
 */
#include "ridoreva/elements/MBezierFigure.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MBezierFigure, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// One constant serves both the store and the load in Serialize, so the two cannot drift apart.
constexpr unsigned int bezierFigureRecordVersion = 1;

} // namespace

MBezierFigure::MBezierFigure(const CString& name)
    : MShape(name + " Group")
{
    addElement(new MSimpleBezierFigure(name));
}

MBezierFigure::MBezierFigure(const MSimpleBezierFigure& simple)
    : MShape(simple.getName() + " Group")
{
    // The argument is copied, so it stays the caller's and later changes to it do not reach the
    // figure.
    addElement(new MSimpleBezierFigure(simple));
}

MSimpleBezierFigure* MBezierFigure::simpleBezierFigure() const
{
    // The count is tested first so that element 0 is not asked of an empty shape. The cast covers
    // a figure whose curve was removed, where a mark such as an arrowhead may be child 0.
    return count() > 0 ? dynamic_cast<MSimpleBezierFigure*>(getElement(0)) : nullptr;
}

void MBezierFigure::addToFigure(const MPoint& knot)
{
    // Changes the curve alone: arrowheads, dots and labels are separate children placed from the
    // points of their time, and they are not moved here.
    if (MSimpleBezierFigure* curve = simpleBezierFigure())
        curve->addToFigure(knot);
}

void MBezierFigure::addToFigure(const MPoint& in, const MPoint& knot, const MPoint& out)
{
    if (MSimpleBezierFigure* curve = simpleBezierFigure())
        curve->addToFigure(in, knot, out);
}

void MBezierFigure::addToFigure(const MVector& in, const MPoint& knot, const MVector& out)
{
    if (MSimpleBezierFigure* curve = simpleBezierFigure())
        curve->addToFigure(in, knot, out);
}

void MBezierFigure::addSpline(const MPoint& start, const MPoint& c1, const MPoint& c2, const MPoint& end)
{
    if (MSimpleBezierFigure* curve = simpleBezierFigure())
        curve->addSpline(start, c1, c2, end);
}

void MBezierFigure::addSpline(const MPoint& c1, const MPoint& c2, const MPoint& end)
{
    if (MSimpleBezierFigure* curve = simpleBezierFigure())
        curve->addSpline(c1, c2, end);
}

void MBezierFigure::removeAll()
{
    if (MSimpleBezierFigure* curve = simpleBezierFigure())
        curve->removeAll();
}

MPoint MBezierFigure::getStartPoint() const
{
    const MSimpleBezierFigure* curve = simpleBezierFigure();
    // (0, 0) can also be a real point, so it does not prove that the curve is missing.
    return curve ? curve->getStartPoint() : MPoint();
}

MPoint MBezierFigure::getEndPoint() const
{
    const MSimpleBezierFigure* curve = simpleBezierFigure();
    return curve ? curve->getEndPoint() : MPoint();
}

MPoint MBezierFigure::getControlPoint(int i) const
{
    const MSimpleBezierFigure* curve = simpleBezierFigure();
    return curve ? curve->getControlPoint(i) : MPoint();
}

bool MBezierFigure::getSpline(int i, MPoint& start, MPoint& c1, MPoint& c2, MPoint& end) const
{
    const MSimpleBezierFigure* curve = simpleBezierFigure();
    // Without a curve the && stops early: the answer is false and the four points are left
    // unwritten.
    return curve && curve->getSpline(i, start, c1, c2, end);
}

int MBezierFigure::countSplines() const
{
    const MSimpleBezierFigure* curve = simpleBezierFigure();
    // Zero lets a loop over the pieces simply not run when there is no curve.
    return curve ? curve->countSplines() : 0;
}

int MBezierFigure::countCurvePoints() const
{
    const MSimpleBezierFigure* curve = simpleBezierFigure();
    return curve ? curve->countCurvePoints() : 0;
}

int MBezierFigure::countControlPoints() const
{
    const MSimpleBezierFigure* curve = simpleBezierFigure();
    return curve ? curve->countControlPoints() : 0;
}

void MBezierFigure::createRoundedRect(double left, double right, double top, double bottom, double radius)
{
    if (MSimpleBezierFigure* curve = simpleBezierFigure())
        curve->createRoundedRect(left, right, top, bottom, radius);
}

void MBezierFigure::Serialize(CArchive& ar)
{
    // The base record goes first on storing and must be read first on loading.
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << bezierFigureRecordVersion;
        return;
    }
    readRecordVersion(ar, bezierFigureRecordVersion);
}
