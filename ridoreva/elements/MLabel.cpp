/*
 * Places typeset content beside a point of a figure, then measures, draws and transforms it. The
 * alignment flags say which part of the text box lies on the anchor, while in flow mode the box is
 * centred on a separate flow centre. getLeftBaselinePosition turns either form into the start of
 * the baseline, which both drawing and extents use. A nonzero alignment vector records the
 * direction from the anchor to the text, and transformations of it choose the flags or flow centre
 * anew. That choice needs the measured size, so content has to be in place before a direction is
 * applied.
 */
#include "ridoreva/elements/MLabel.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathObject.h"
#include "output/VnPainter.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MPlaneMeasures.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// Its elements come through the base's owned reads; its content and points are values.
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MLabel, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Compared as a whole value, not tested as a bit: flow mode does not combine with the other flags.
constexpr int flowMode = 128;
// 64 + 4: the middle of the box on the anchor, vertically and horizontally.
constexpr int centredFlags = 68;

int clampToInt(long long value)
{
    return int(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The zero vector stands for a label without a direction, whose flags stay as they were set.
bool isZeroVector(const MVector& v)
{
    return v == MVector();
}

} // namespace

MLabel::MLabel()
    : MLabel(MPoint(), centredFlags, CString())
{
}

MLabel::MLabel(MPoint anchor, int flags, const CString& name)
    : MRidorevaElement(name)
    , m_anchor(anchor)
    , m_textAlign(flags)
{
}

MLabel::MLabel(const char* text, MPoint anchor, int flags, const CString& name)
    : MLabel(CString(text), anchor, flags, name)
{
}

MLabel::MLabel(const CString& text, MPoint anchor, int flags, const CString& name)
    : MLabel(createTextLabel(text, 8, "Arial").m_content, anchor, flags, name)
{
}

MLabel::MLabel(const MMathObject& object, MPoint anchor, int flags, const CString& name)
    : MLabel(MMathList(object), anchor, flags, name)
{
}

MLabel::MLabel(const MMathList& list, MPoint anchor, int flags, const CString& name)
    : MRidorevaElement(name)
    , m_content(list)
    , m_anchor(anchor)
    , m_textAlign(flags)
{
}

MLabel::MLabel(const MMathObject& object, MPoint anchor, const MVector& direction, const CString& name)
    : MLabel(MMathList(object), anchor, direction, name)
{
}

MLabel::MLabel(const MMathList& list, MPoint anchor, const MVector& direction, const CString& name)
    : MLabel(list, anchor, centredFlags, name)
{
    // The centred flags given to the constructor above remain in force if the content has no size
    // to align by.
    m_alignmentVector = direction;
    setTextAlign(direction.getAngle());
}

void MLabel::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring()) {
        // The version depends on the value: an unrotated label is written as version 2 and carries
        // no rotation field. The order of the fields below is the format and has to match the
        // reading half.
        ar << (m_rotation != 0 ? 3u : 2u) << unsigned(m_textAlign);
        m_flowCenter.Serialize(ar);
        m_anchor.Serialize(ar);
        m_content.Serialize(ar);
        m_alignmentVector.Serialize(ar);
        ar << unsigned(m_locked);
        m_lockPoint.Serialize(ar);
        if (m_rotation != 0)
            ar << unsigned(m_rotation);
        return;
    }
    const unsigned int version = readRecordVersion(ar, 3);
    unsigned int flags = 0;
    ar >> flags;
    m_textAlign = int(flags);
    m_flowCenter.Serialize(ar);
    m_anchor.Serialize(ar);
    m_content = MMathList();
    m_content.Serialize(ar);
    m_alignmentVector.Serialize(ar);
    // Defaults for records that lack these fields: version 1 has neither lock nor rotation,
    // version 2 no rotation. Without them a reused label would keep its old values.
    m_locked = 0;
    m_rotation = 0;
    if (version >= 2) {
        unsigned int locked = 0;
        ar >> locked;
        m_locked = locked != 0 ? 1 : 0;
        m_lockPoint.Serialize(ar);
    }
    if (version >= 3) {
        unsigned int rotation = 0;
        ar >> rotation;
        m_rotation = int(rotation);
    }
}

CString MLabel::vnDescribe(int flag) const
{
    // Comes before the explicit description, so with flag 0 a label in the answer colour stays
    // silent even if it has one.
    if (flag == 0 && hasAnswerColor())
        return CString();
    if (!m_description.IsEmpty())
        return m_description;
    if (m_content.count() == 0)
        return CString();
    // Spoken words, never markup: a styled label's MathJax form is wrapped in a span.
    const CString spoken = m_content.vnAccessibleText(flag);
    return spoken.IsEmpty() ? m_content.print() : spoken;
}

void MLabel::scale(double factor)
{
    if (m_locked) {
        // A locked label keeps its distance from the lock point, so both offsets are taken before
        // that point moves. With the lock at (10, 0), the anchor at (12, 0) and factor 3, the
        // anchor goes to (32, 0), not (36, 0).
        const MVector toAnchor(m_lockPoint, m_anchor);
        const MVector toFlowCenter(m_lockPoint, m_flowCenter);
        m_lockPoint.scale(factor);
        m_anchor = m_lockPoint + toAnchor;
        m_flowCenter = m_lockPoint + toFlowCenter;
        return;
    }
    m_anchor.scale(factor);
    m_flowCenter.scale(factor);
}

void MLabel::rotate(MPoint centre, double degrees)
{
    m_anchor = rotatePointAbout(m_anchor, centre, degrees);
    m_flowCenter = rotatePointAbout(m_flowCenter, centre, degrees);
    m_lockPoint = rotatePointAbout(m_lockPoint, centre, degrees);
    // The text itself stays upright, and m_rotation is not touched; only its side of the anchor
    // changes. A direction of 0 turned by 90 changes the flags from 65 (left edge on the anchor)
    // to 36 (bottom middle). The anchor has to be turned first, because flow mode computes its
    // centre from it.
    if (!isZeroVector(m_alignmentVector)) {
        m_alignmentVector = m_alignmentVector.rotate(degrees);
        setTextAlign(m_alignmentVector.getAngle());
    }
}

void MLabel::translate(double dx, double dy)
{
    const MVector by(dx, dy);
    m_anchor += by;
    m_flowCenter += by;
    m_lockPoint += by;
}

void MLabel::reflectAcross(const MSimpleLineSegment& mirror)
{
    const bool directed = !isZeroVector(m_alignmentVector);
    // The new direction runs between two mirrored points and needs the old anchor, so it is taken
    // before the anchor is replaced. The flags follow at the end, when a flow centre can be
    // computed from the mirrored anchor.
    if (directed)
        m_alignmentVector =
            MVector(mirror.reflectPoint(m_anchor), mirror.reflectPoint(m_anchor + m_alignmentVector));
    m_anchor = mirror.reflectPoint(m_anchor);
    m_lockPoint = mirror.reflectPoint(m_lockPoint);
    if (directed)
        setTextAlign(m_alignmentVector.getAngle());
}

void MLabel::apply3DTransform(double depth, double angleX, double angleY)
{
    if (!isZeroVector(m_alignmentVector)) {
        // A perspective projection has no single effect on a bare vector, so the direction is
        // found from the images of its two ends. This has to happen while m_anchor still holds the
        // untransformed point.
        m_alignmentVector = MVector(do3DTransform(m_anchor, depth, angleX, angleY),
                                    do3DTransform(m_anchor + m_alignmentVector, depth, angleX, angleY));
        setTextAlign(m_alignmentVector.getAngle());
    }
    m_anchor = do3DTransform(m_anchor, depth, angleX, angleY);
    m_flowCenter = do3DTransform(m_flowCenter, depth, angleX, angleY);
    m_lockPoint = do3DTransform(m_lockPoint, depth, angleX, angleY);
}

void MLabel::applyAffineTransformation(const MVector& u, const MVector& v)
{
    if (!isZeroVector(m_alignmentVector)) {
        // A shear or uneven stretch changes angles, so the direction is mapped too: with u = (1,
        // 0) and v = (1, 1) an upward direction becomes one at 45 degrees, and the flags are
        // chosen for that.
        m_alignmentVector = MVector(doAffineTransformation(m_anchor, u, v),
                                    doAffineTransformation(m_anchor + m_alignmentVector, u, v));
        setTextAlign(m_alignmentVector.getAngle());
    }
    m_anchor = doAffineTransformation(m_anchor, u, v);
    m_flowCenter = doAffineTransformation(m_flowCenter, u, v);
    m_lockPoint = doAffineTransformation(m_lockPoint, u, v);
}

MTextSize MLabel::contentSize() const
{
    // The typeset size comes from the list on a measuring painter prepared at scale 1, cached by the list.
    return m_content.getSize(nullptr);
}

// The point about which m_rotation turns the text. Drawing and extents both take it from here, so
// the box stays with the drawn text.
MPoint MLabel::turningCentre() const
{
    return m_textAlign == flowMode ? m_flowCenter : m_anchor;
}

MPoint MLabel::getLeftBaselinePosition(const MTextSize& size) const
{
    const double width = double(size.width());
    const double ascent = double(size.ascent());
    if (m_textAlign == flowMode)
        return MPoint(m_flowCenter.x - width / 2, m_flowCenter.y - (ascent - double(size.height()) / 2));
    // Bits 2 and 4 put the right edge or the middle on the anchor, otherwise the left edge is
    // there. Bits 8, 32 and 64 do the same for top, bottom and middle; with none of them the
    // anchor lies on the baseline. For width 40, ascent 10, height 12, flags 68 and anchor (100,
    // 50) the start is (80, 46).
    double x = m_anchor.x;
    double y = m_anchor.y;
    if (m_textAlign & 8)
        y -= ascent;
    if (m_textAlign & 32)
        y += double(size.descent());
    if (m_textAlign & 64)
        y -= ascent - double(size.height() / 2);
    if (m_textAlign & 2)
        x -= width;
    if (m_textAlign & 4)
        x -= width / 2;
    return MPoint(x, y);
}

// Returns false for empty content and leaves the four outputs as they were.
bool MLabel::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY, int inked) const
{
    if (m_content.count() == 0)
        return false;
    const MTextSize size = contentSize();
    const MPoint start = getLeftBaselinePosition(size);
    // The box around the baseline start: the typeset box, or the inked pixels where the text is drawn.
    CRect local(0, int(size.ascent()), int(size.width()), -int(size.descent()));
    if (inked)
        local = m_content.getTrueOutputRect(1.0);
    const double px = start.x + origin.x;
    const double py = start.y + origin.y;
    if (m_rotation == 0) {
        // The start is truncated before the box is added, as in drawing, so the box matches the
        // drawn position. A start of -2.5 with a left edge of 3 gives 1, whereas truncating the
        // sum would give 0.
        const long long x = truncateToDrawingInt(px);
        const long long y = truncateToDrawingInt(py);
        minX = clampToInt(x + local.left);
        maxX = clampToInt(x + local.right);
        minY = clampToInt(y + local.bottom);
        maxY = clampToInt(y + local.top);
        return true;
    }
    // px and py already include the origin, so the centre has to be moved by it as well. The
    // result is the upright box around the four turned corners.
    const MPoint centre = turningCentre() + MVector(origin.x, origin.y);
    const MPoint corners[] = {
        MPoint(px + local.left, py + local.top), MPoint(px + local.left, py + local.bottom),
        MPoint(px + local.right, py + local.top), MPoint(px + local.right, py + local.bottom)};
    double lowX = std::numeric_limits<double>::infinity();
    double highX = -lowX;
    double lowY = lowX;
    double highY = -lowX;
    for (const MPoint& corner : corners) {
        const MPoint turned = rotatePointAbout(corner, centre, m_rotation);
        lowX = std::min(lowX, turned.x);
        highX = std::max(highX, turned.x);
        lowY = std::min(lowY, turned.y);
        highY = std::max(highY, turned.y);
    }
    minX = truncateToDrawingInt(lowX);
    maxX = truncateToDrawingInt(highX);
    minY = truncateToDrawingInt(lowY);
    maxY = truncateToDrawingInt(highY);
    return true;
}

CSize MLabel::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (m_content.count() == 0)
        return CSize(0, 0);
    CPoint scratch(0, 0);
    // A first pass only measures, since the start of the baseline depends on the size.
    const MTextSize size = painter ? m_content.PDOutput(painter, scratch, 1) : m_content.getSize(nullptr);
    if (!measureOnly && painter) {
        const MPoint start = getLeftBaselinePosition(size);
        if (m_rotation == 0) {
            CPoint at(truncateToDrawingInt(start.x + origin.x), truncateToDrawingInt(start.y + origin.y));
            m_content.PDOutput(painter, at, 0);
        } else {
            const MPoint centre = turningCentre();
            painter->save();
            // The two translations make the turning centre the origin of the painter, so the
            // rotation turns about it and the start is given relative to it. save and restore keep
            // this from affecting later output.
            painter->translate(double(origin.x), double(origin.y));
            painter->translate(centre.x, centre.y);
            painter->rotate(double(m_rotation));
            CPoint at(truncateToDrawingInt(start.x - centre.x), truncateToDrawingInt(start.y - centre.y));
            m_content.PDOutput(painter, at, 0);
            painter->restore();
        }
        return CSize(clampToInt(size.width()), clampToInt(size.height()));
    }
    if (m_rotation != 0) {
        // Measuring reports the upright box of the turned text, while the drawing branch above
        // returns the unturned size. The absolute values hold whichever of top and bottom is
        // larger.
        const CRect box = getOutputRect(CPoint(0, 0));
        return CSize(clampToInt(std::llabs((long long)box.right - box.left)),
                     clampToInt(std::llabs((long long)box.bottom - box.top)));
    }
    return CSize(clampToInt(size.width()), clampToInt(size.height()));
}

unsigned int MLabel::getSignature() const
{
    // Anchors that snap to the same whole point give the same number; (2, 3) contributes 2 ·
    // 321010 + 3 = 642023. Flags, direction and rotation do not enter.
    const MPoint at = snapToGrid(m_anchor, 1, 1);
    return signatureBits(at.x * 321010 + at.y) ^ unsigned(m_content.getSignature());
}

QList<MExpression*> MLabel::collectExpressions() const
{
    return m_content.collectExpressions();
}

// An int argument selects this overload and a double the one that takes a direction, so 68 means
// flags but 68.0 degrees. Clearing the vector keeps later turns from replacing flags set by hand.
void MLabel::setTextAlign(int flags)
{
    m_textAlign = flags;
    m_alignmentVector = MVector();
}

void MLabel::setAlignmentVector(const MVector& v)
{
    m_alignmentVector = v;
    setTextAlign(v.getAngle());
}

void MLabel::setTextAlign(double angle)
{
    if (m_textAlign == flowMode) {
        recalcFlowCenter(angle);
        return;
    }
    // The opposite direction, from the text back to the anchor, tells which part of the box faces
    // the anchor.
    const double a = standardizeAngle360(angle + 180);
    const CSize size = getSize();
    // Without a size the present flags stay, and the divisions by w below are avoided.
    if (size.cx <= 0 || size.cy <= 0)
        return;
    const double w = size.cx;
    const double h = size.cy;
    // a1 and a2 bound the sectors for edge middles and corners, and depend on the shape of the
    // box. For 40 by 12 they are about 1.7 and 71.6, so a direction of 45 gives a = 225, between
    // 181.7 and 251.6, and flags 33: the bottom left corner on the anchor.
    const double a1 = radiansToDegrees(std::atan(h / (10 * w)));
    const double a2 = radiansToDegrees(std::atan(10 * h / w));
    struct Range
    {
        bool holds;
        int flags;
    };
    const Range ranges[] = {
        {360 - a2 < a && a < 360 - a1, 34},
        {180 + a2 <= a && a <= 360 - a2, 36},
        {180 + a1 < a && a < 180 + a2, 33},
        {180 - a1 <= a && a <= 180 + a1, 65},
        {180 - a2 < a && a < 180 - a1, 9},
        {a2 <= a && a <= 180 - a2, 12},
        {a1 < a && a < a2, 10},
        {a <= a1 || a > 360 - a1, 66},
    };
    for (const Range& range : ranges) {
        if (range.holds) {
            m_textAlign = range.flags;
            return;
        }
    }
}

void MLabel::recalcFlowCenter(double angle)
{
    const CSize size = getSize();
    if (m_content.count() == 0 || size.cx <= 0)
        return;
    const double w = size.cx;
    const double h = size.cy;
    const double diagonal = standardizeAngle360(radiansToDegrees(std::atan(h / w)));
    const double a = standardizeAngle360(angle + 180);
    // The angle of the box corner in the quadrant that faces the anchor.
    double reference = 360 - diagonal;
    if (a < 90)
        reference = diagonal;
    else if (a < 180)
        reference = 180 - diagonal;
    else if (a < 270)
        reference = 180 + diagonal;
    const double delta = angleDifference(a, reference);
    // The half diagonal projected on the direction: the centre goes just far enough for the box to
    // touch the line through the anchor at right angles to that direction. A 40 by 30 box has half
    // diagonal 25; direction 0 gives 25 · 0.8 = 20, half the width, and direction 90 gives 15,
    // half the height.
    const double r = 0.5 * std::sqrt(w * w + h * h) * std::cos(degreesToRadians(delta));
    m_flowCenter = m_anchor + MVector(a - 180) * r;
}

void MLabel::moveAwayFromOutputPoint(double distance)
{
    if (isZeroVector(m_alignmentVector))
        return;
    const MVector step = m_alignmentVector.asUnitVector() * distance;
    // Moves only the point that places the text. In flow mode setAlignmentVector computes the
    // centre again from the unmoved anchor, so this step belongs after it.
    if (m_textAlign == flowMode)
        m_flowCenter += step;
    else
        m_anchor += step;
}

void MLabel::lockToPoint(MPoint p)
{
    m_lockPoint = p;
    m_locked = 1;
}

bool MLabel::isRoughlySquare() const
{
    const CSize size = getSize();
    if (size.cx == 0)
        return false;
    const double ratio = double(size.cy) / size.cx;
    // The lower bound is included and the upper is not: 40 wide by 20 high passes, 20 wide by 40
    // high does not.
    return ratio >= 0.5 && ratio < 2;
}

double MLabel::getDistanceTo(MPoint p) const
{
    const CRect box = getOutputRect(CPoint(0, 0));
    // Summed in 64 bits, as two int edges can overflow. Only corners and edge midpoints are
    // compared, so the result can exceed the true distance: on a box 100 wide and 10 high, a point
    // on the long edge at 25 gets 25, not 0.
    const long long midX = ((long long)box.left + box.right) / 2;
    const long long midY = ((long long)box.top + box.bottom) / 2;
    const MPoint points[] = {
        MPoint(box.left, box.top),      MPoint(box.right, box.top),      MPoint(box.left, box.bottom),
        MPoint(box.right, box.bottom),  MPoint(double(midX), box.top),   MPoint(double(midX), box.bottom),
        MPoint(box.left, double(midY)), MPoint(box.right, double(midY)),
    };
    double nearest = std::numeric_limits<double>::infinity();
    for (const MPoint& point : points)
        nearest = std::min(nearest, dist(p, point));
    return nearest;
}

bool MLabel::intersects(const MSimpleLineSegment* segment, int inked) const
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    if (!segment || !getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, inked))
        return false;
    // Only the outline is tested, so a segment lying wholly inside the box gives false.
    const MSimpleLineSegment edges[] = {
        MSimpleLineSegment(minX, minY, minX, maxY, CString()),
        MSimpleLineSegment(minX, maxY, maxX, maxY, CString()),
        MSimpleLineSegment(maxX, maxY, maxX, minY, CString()),
        MSimpleLineSegment(minX, minY, maxX, minY, CString()),
    };
    for (const MSimpleLineSegment& edge : edges) {
        MPoint crossing;
        if (doIntersect(edge, *segment, crossing))
            return true;
    }
    return false;
}

void MLabel::passDownColor(unsigned int colour)
{
    for (int i = 0; i < m_content.count(); ++i) {
        MMathObject* object = m_content[i];
        if (!object)
            continue;
        if (MFancyText* run = object->getFancyText())
            run->m_colour = colour;
        else
            object->setTextColor(colour);
    }
}

bool MLabel::operator==(const MLabel& other) const
{
    // Alignment, rotation, lock and name do not count, so equal labels can still be drawn
    // differently.
    return m_anchor == other.m_anchor && m_content == other.m_content;
}

void swap(MLabel& a, MLabel& b)
{
    MLabel held(a);
    a = b;
    b = held;
}

void MLabel::placeByMode(const MPoint& from, const MVector& u, int mode, double kept, double centred,
                         double flowing)
{
    if (mode == '2') {
        m_anchor = from + u * kept;
        setAlignmentVector(u);
    } else if (mode == '-') {
        // The int overload also drops any direction. Half the diagonal is then added to the
        // distance, so the centred box keeps clear by at least centred whatever the angle of u.
        setTextAlign(68);
        m_anchor = from + u * (centred + getHalfDiagonal());
    } else {
        m_anchor = from + u * flowing;
        // The order matters: choosing flow mode clears the vector, so the direction is set after
        // it, and setAlignmentVector then finds flow mode on and computes the centre from the
        // anchor placed above.
        setTextAlign(flowMode);
        setAlignmentVector(u);
    }
}

double MLabel::getHalfDiagonal() const
{
    return getMaxDistanceToCenter(getSize());
}
