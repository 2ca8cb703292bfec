/*
 * Holds what drawn elements share: name, style, description, their archive record, and operations
 * derived from a few virtual primitives. Measuring rests on getOutputExtents, from which the
 * rectangle, size, signature and quadrant placement follow; moving rests on translate, and
 * mirroring, scaling and skewing on reflectAcross and applyAffineTransformation. The free align
 * and position functions combine the two halves: they read both boxes at the origin and translate
 * the second element by the difference.
 */
#include "ridoreva/elements/MRidorevaElement.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "core/VnClassMemo.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

namespace {

constexpr unsigned int elementRecordVersion = 1;

// The constructor, setName and loading pass names through here, so isNamed can compare without
// regard to outer blanks.
CString trimmedName(CString name)
{
    name.Trim(" \t\n");
    return name;
}

} // namespace

MRidorevaElement::MRidorevaElement(const CString& name)
    : m_name(trimmedName(name))
{
}

// The bases are default-constructed on purpose: a copy takes over style, name and description, and
// nothing a base may hold.
MRidorevaElement::MRidorevaElement(const MRidorevaElement& other)
    : CObject()
    , MPrintable()
    , m_style(other.m_style)
    , m_name(other.m_name)
    , m_description(other.m_description)
{
}

MRidorevaElement& MRidorevaElement::operator=(const MRidorevaElement& other)
{
    m_style = other.m_style;
    m_name = other.m_name;
    m_description = other.m_description;
    return *this;
}

MRidorevaElement::~MRidorevaElement() = default;

void MRidorevaElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << elementRecordVersion << m_name;
        m_style.Serialize(ar);
        return;
    }
    // Reading must follow the storing order exactly: version, name, style. The description has no
    // place in the record, so loading leaves the present one as it was.
    readRecordVersion(ar, elementRecordVersion);
    CString name;
    ar >> name;
    m_name = trimmedName(name);
    m_style.Serialize(ar);
}

CString MRidorevaElement::vnDescribe(int flag) const
{
    if (flag == 0 && hasAnswerColor())
        return CString();
    return m_description;
}

void MRidorevaElement::translate(const MVector& v)
{
    translate(v.x, v.y);
}

CRect MRidorevaElement::getOutputRect(CPoint origin) const
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    // The result can be ignored because a failed measurement leaves the four zeros in place.
    getOutputExtents(origin, minX, maxX, minY, maxY, 0);
    // With y up, top is the larger number and bottom the smaller, the reverse of a screen
    // rectangle.
    return CRect(minX, maxY, maxX, minY);
}

CSize MRidorevaElement::getSize() const
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    if (!getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        return CSize(0, 0);
    // Both edges count, so a box from 0 to 99 is 100 wide. The unsigned steps keep edges near the
    // int limits from overflowing a signed subtraction.
    return CSize(int(unsigned(maxX) - unsigned(minX) + 1u), int(unsigned(maxY) - unsigned(minY) + 1u));
}

void MRidorevaElement::translateToQuadrant(int quadrant)
{
    // The box is read once, before any move. For quadrant 1 a box with left 100 and bottom 50 is
    // moved by (-100, -50). Edges become doubles before the sign change because the lowest int has
    // no positive counterpart.
    const CRect box = getOutputRect(CPoint(0, 0));
    switch (quadrant) {
    case 1:
        translate(-double(box.left), -double(box.bottom));
        break;
    case 2:
        translate(-double(box.right), -double(box.bottom));
        break;
    case 3:
        translate(-double(box.right), -double(box.top));
        break;
    case 4:
        translate(-double(box.left), -double(box.top));
        break;
    default:
        break;
    }
}

MTextSize MRidorevaElement::PDOutput(VnPainter* painter, CPoint& origin, int measureOnly)
{
    const CSize size = PDOutputOrigin(painter, origin, measureOnly);
    // Only real drawing advances the origin, so a caller can measure first and then draw at the
    // same place.
    if (!measureOnly)
        origin.x += size.cx;
    return MTextSize(size.cx, size.cy, size.cy);
}

unsigned int MRidorevaElement::getSignature() const
{
    // The number depends on the box alone: moving an element changes it, and two different
    // elements with equal boxes share it.
    const CRect box = getOutputRect(CPoint(0, 0));
    // Unsigned arithmetic wraps by definition, so large or negative edges are well defined.
    return unsigned(box.left) * 10300000u + unsigned(box.right) * 7000u + unsigned(box.top) +
           unsigned(box.bottom) * 115000u;
}

CString MRidorevaElement::dumpShapeNamesStr(int depth)
{
    CString line;
    // Depth 2 starts the line with " | |", which lines children up under their parents.
    for (int i = 0; i < depth; ++i)
        line += " |";
    line += " ";
    if (!m_name.IsEmpty())
        line += m_name + " ";
    line += "(" + GetRuntimeClass()->GetClassName() + ")";
    if (m_style == MElementStyle::workElement())
        line += "  - Work Element";
    if (m_style == MElementStyle::arcElement())
        line += "  - Arc Element";
    if (m_style == MElementStyle::answerElement())
        line += "  - Answer Element";
    if (m_style == MElementStyle::auxiliaryElement())
        line += "  - Auxiliary Element";
    // Asterisks around the style mark a composite shape, square brackets a single element.
    if (dynamic_cast<const MShape*>(this))
        line += "\t *" + m_style.print() + "*";
    else
        line += "\t [" + m_style.print() + "]";
    CString bytes;
    bytes.Format("   %i bytes\n", int(getSerializeBytes(false, 0).size()));
    return line + bytes;
}

void MRidorevaElement::setName(const CString& name)
{
    m_name = trimmedName(name);
}

bool MRidorevaElement::isNamed(const CString& name, int ignoreCase) const
{
    return ignoreCase ? m_name.CompareNoCase(name) == 0 : m_name == name;
}

void MRidorevaElement::appendVnDescription(const CString& text)
{
    if (text.IsEmpty())
        return;
    // The separator goes only between two texts, so a first description has no leading blanks.
    if (!m_description.IsEmpty())
        m_description += "  ";
    m_description += text;
}

bool MRidorevaElement::hasAnswerColor() const
{
    const QColor& colour = m_style.getColor();
    return colour.red() == 200 && colour.green() == 0 && colour.blue() == 0;
}

void MRidorevaElement::reflectAcrossXAxis()
{
    // The segment only gives the direction of the mirror line; its length of 1000 does not limit
    // what is reflected.
    reflectAcross(MSimpleLineSegment(0, 0, 1000, 0, CString()));
}

void MRidorevaElement::reflectAcrossYAxis()
{
    reflectAcross(MSimpleLineSegment(0, 0, 0, 1000, CString()));
}

void MRidorevaElement::scaleXAxis(double k)
{
    // The vectors are the images of the two unit axes: k = 2 takes (3, 4) to 3·(2, 0) + 4·(0, 1) =
    // (6, 4).
    applyAffineTransformation(MVector(k, 0), MVector(0, 1));
}

void MRidorevaElement::scaleYAxis(double k)
{
    applyAffineTransformation(MVector(1, 0), MVector(0, k));
}

void MRidorevaElement::skewLeftRight(double degrees)
{
    // The x axis stays and the y axis is turned to the direction 90 - degrees, so 20 sends
    // verticals to 70 degrees.
    applyAffineTransformation(MVector(1, 0), MVector(90 - degrees));
}

void MRidorevaElement::skewUpDown(double degrees)
{
    applyAffineTransformation(MVector(degrees), MVector(0, 1));
}

MRidorevaElement* MRidorevaElement::readOwnedElement(CArchive& ar)
{
    // The element family has no record of its own in the class map; the archive only needs the kind test.
    static const CRuntimeClass anyElement(
        CRuntimeClass::RequestOnly(), "MRidorevaElement", [](const CObject* object) {
            // A figure holds thousands of elements of a few classes: each class is tested once.
            return vnClassMemo<struct ElementFamilyTag>(
                *object, [object] { return dynamic_cast<const MRidorevaElement*>(object) != nullptr; });
        });
    // The cast needs no further check, since the request passed to the archive admits only objects
    // of this family; a null reference stays null.
    return static_cast<MRidorevaElement*>(ar.ReadOwnedObject(&anyElement));
}

namespace {

CRect boxOf(const MRidorevaElement& element)
{
    return element.getOutputRect(CPoint(0, 0));
}

// Box edges are ints that may sit at the saturation limits: sums are taken in 64 bits.
double halfOfDifference(long long a1, long long a2, long long b1, long long b2)
{
    // Works on doubled centres and halves once at the end. For a from 0 to 100 and b from 10 to 20
    // this is (100 - 30) / 2 = 35, which puts b at 45 to 55.
    return double(((a1 + a2) - (b1 + b2)) / 2);
}

double edgeDifference(long long a, long long b, long long gap = 0)
{
    return double(a - b + gap);
}

} // namespace

void alignCenters(MRidorevaElement& a, MRidorevaElement& b)
{
    const CRect ra = boxOf(a);
    const CRect rb = boxOf(b);
    b.translate(halfOfDifference(ra.left, ra.right, rb.left, rb.right), 0.0);
}

void alignLefts(MRidorevaElement& a, MRidorevaElement& b)
{
    b.translate(edgeDifference(boxOf(a).left, boxOf(b).left), 0.0);
}

void alignRights(MRidorevaElement& a, MRidorevaElement& b)
{
    b.translate(edgeDifference(boxOf(a).right, boxOf(b).right), 0.0);
}

void alignTops(MRidorevaElement& a, MRidorevaElement& b)
{
    b.translate(0.0, edgeDifference(boxOf(a).top, boxOf(b).top));
}

void alignBottoms(MRidorevaElement& a, MRidorevaElement& b)
{
    b.translate(0.0, edgeDifference(boxOf(a).bottom, boxOf(b).bottom));
}

void alignMiddles(MRidorevaElement& a, MRidorevaElement& b)
{
    const CRect ra = boxOf(a);
    const CRect rb = boxOf(b);
    b.translate(0.0, halfOfDifference(ra.top, ra.bottom, rb.top, rb.bottom));
}

void positionSideBySide(MRidorevaElement& a, MRidorevaElement& b, int gap)
{
    // The vertical move comes first and leaves the horizontal edges alone; the boxes are then read
    // afresh. With a's right at 100, b's left at 250 and gap 20, b moves by -130 and its left edge
    // lands on 120.
    alignMiddles(a, b);
    b.translate(edgeDifference(boxOf(a).right, boxOf(b).left, gap), 0.0);
}

void positionTopAndBottom(MRidorevaElement& a, MRidorevaElement& b, int gap)
{
    alignCenters(a, b);
    // The gap is negated because below means smaller y: a's bottom at 0, b's top at 500 and gap 20
    // give -520, so b's top ends at -20.
    b.translate(0.0, edgeDifference(boxOf(a).bottom, boxOf(b).top, -gap));
}
