// The label-collision tests generators redraw on: labels overlapping one another or lying over ink.

#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MShape.h"

#include "core/CObList.h"
#include "core/CSize.h"
#include "core/VnClassMemo.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>

#include <cmath>

#include <memory>
#include <vector>

template <class T>
void MShape::getObjectTypes(CObList* list) const
{
    if (!list)
        return;
    forEachDescendant([list](MRidorevaElement* element) {
        if (auto* typed = dynamic_cast<T*>(element))
            list->AddTail(static_cast<CObject*>(typed));
    });
}

template void MShape::getObjectTypes<MLabel>(CObList* list) const;
template void MShape::getObjectTypes<MSimpleLineSegment>(CObList* list) const;

std::unique_ptr<CObList> MShape::getAllLabels() const
{
    auto labels = std::make_unique<CObList>();
    getObjectTypes<MLabel>(labels.get());
    return labels;
}

namespace {

// What the label tests ask of an element's class, worked out once per class and thread: the tests walk
// every element of a figure for every label placed, and a chain of casts per element was most of their cost.
struct LabelTestClass
{
    bool shape;
    bool label;
    // The first of the ink kinds inkMeetsBox tries that the class is.
    enum Ink
    {
        segment,
        circle,
        arc,
        polygon,
        dot,
        none
    } ink;
};

LabelTestClass labelTestClassOf(const MRidorevaElement& element)
{
    return vnClassMemo<struct LabelTestClassTag>(element, [&element] {
        LabelTestClass c{dynamic_cast<const MShape*>(&element) != nullptr,
                         dynamic_cast<const MLabel*>(&element) != nullptr, LabelTestClass::none};
        if (dynamic_cast<const MSimpleLineSegment*>(&element))
            c.ink = LabelTestClass::segment;
        else if (dynamic_cast<const MSimpleCircle*>(&element))
            c.ink = LabelTestClass::circle;
        else if (dynamic_cast<const MSimpleArc*>(&element))
            c.ink = LabelTestClass::arc;
        else if (dynamic_cast<const MSimplePolygon*>(&element))
            c.ink = LabelTestClass::polygon;
        else if (dynamic_cast<const MPointElement*>(&element))
            c.ink = LabelTestClass::dot;
        return c;
    });
}

// Every label, depth first, and, when asked for, whether its shape counts it as backdrop (a plane's tick
// number).
void collectLabelsWithBackdrop(const MShape& shape, QList<MLabel*>& labels, QList<bool>* backdrop)
{
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* child = shape.getElement(i);
        if (!child)
            continue;
        const LabelTestClass c = labelTestClassOf(*child);
        if (c.label) {
            auto* label = static_cast<MLabel*>(child);
            labels.append(label);
            if (backdrop)
                backdrop->append(shape.isLabelBackdrop(*label));
        }
        if (c.shape)
            collectLabelsWithBackdrop(static_cast<const MShape&>(*child), labels, backdrop);
    }
}

} // namespace

bool MShape::labelsOverlap(int margin, int inked)
{
    QList<MLabel*> labels;
    QList<bool> backdrop;
    collectLabelsWithBackdrop(*this, labels, &backdrop);
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            if (!doOverlap(labels[i], labels[j], margin, inked))
                continue;
            // A plane sets its tick numbers itself; their boxes hold the font's whole height and meet at the
            // corners beside the origin on planes of small units, where the digits stand well apart. Their
            // ink is measured only then: it costs far more than the box.
            if (!(backdrop[i] && backdrop[j]) || inked || doOverlap(labels[i], labels[j], margin, 1))
                return true;
        }
    }
    return false;
}

namespace {

// A label's box, measured once for all the ink it is tested against.
struct LabelBox
{
    const MLabel* label;
    int minX, maxX, minY, maxY;
    bool contains(const MPoint& p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

// Whether a segment crosses an edge of the box (one wholly inside does not count, as for MLabel::intersects).
bool crossesBox(const LabelBox& box, const MPoint& p, const MPoint& q)
{
    // A segment whose own box lies clear of the label's crosses none of its edges, and most ink lies far
    // from most labels.
    if (std::max(p.x, q.x) < box.minX - 1 || std::min(p.x, q.x) > box.maxX + 1 ||
        std::max(p.y, q.y) < box.minY - 1 || std::min(p.y, q.y) > box.maxY + 1)
        return false;
    const MPoint low(box.minX, box.minY);
    const MPoint high(box.maxX, box.maxY);
    const MPoint upperLeft(box.minX, box.maxY);
    const MPoint lowerRight(box.maxX, box.minY);
    const MPoint edges[][2] = {{low, upperLeft}, {upperLeft, high}, {high, lowerRight}, {low, lowerRight}};
    for (const auto& edge : edges) {
        MPoint crossing;
        if (doIntersect(edge[0], edge[1], p, q, crossing))
            return true;
    }
    return false;
}

// Whether the circle's outline (a sweep of degrees from start about centre) passes through the box. The
// outline is followed in steps of at most 20 twips, finer than any letter, and at most 1,440 of them.
bool outlineMeetsBox(const LabelBox& box, const MPoint& centre, double radius, double start, double sweep)
{
    const double r = std::abs(radius);
    if (!(r > 0) || !std::isfinite(r))
        return false;
    // The nearest and farthest points of the box from the centre: an outline between them may meet it.
    const double nearX = std::clamp(centre.x, double(box.minX), double(box.maxX));
    const double nearY = std::clamp(centre.y, double(box.minY), double(box.maxY));
    const double farX = std::max(std::abs(centre.x - box.minX), std::abs(centre.x - box.maxX));
    const double farY = std::max(std::abs(centre.y - box.minY), std::abs(centre.y - box.maxY));
    if (std::hypot(nearX - centre.x, nearY - centre.y) > r || std::hypot(farX, farY) < r)
        return false;
    if (sweep >= 360)
        return true;
    const double step = std::clamp(20 / r * 180 / M_PI, 0.25, 5.0);
    const int steps = std::min(1440, int(std::ceil(sweep / step)));
    for (int i = 0; i <= steps; ++i) {
        const double angle = start + sweep * i / std::max(1, steps);
        if (box.contains(centre + MVector(angle) * radius))
            return true;
    }
    return false;
}

} // namespace

bool MShape::isLabelBackdrop(const MRidorevaElement&) const
{
    return false;
}

namespace {

void collectLabelsAndInkOf(const MShape& shape, QList<const MLabel*>& labels,
                           QList<const MRidorevaElement*>& ink)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MRidorevaElement* child = shape.getElement(i);
        if (!child || shape.isLabelBackdrop(*child))
            continue;
        const LabelTestClass c = labelTestClassOf(*child);
        if (c.shape)
            collectLabelsAndInkOf(static_cast<const MShape&>(*child), labels, ink);
        else if (c.label)
            labels.append(static_cast<const MLabel*>(child));
        else
            ink.append(child);
    }
}

} // namespace

void MShape::collectLabelsAndInk(QList<const MLabel*>& labels, QList<const MRidorevaElement*>& ink) const
{
    collectLabelsAndInkOf(*this, labels, ink);
}

namespace {

// The label's box grown by the clearance; false for a label without a box.
bool measureLabelBox(const MLabel& label, int inked, int inkClearance, LabelBox& box)
{
    box = LabelBox{&label, 0, 0, 0, 0};
    if (!label.getOutputExtents(CPoint(0, 0), box.minX, box.maxX, box.minY, box.maxY, inked))
        return false;
    box.minX -= inkClearance;
    box.minY -= inkClearance;
    box.maxX += inkClearance;
    box.maxY += inkClearance;
    return true;
}

bool inkMeetsBox(const MRidorevaElement& element, const LabelBox& box, int inked)
{
    const LabelTestClass::Ink kind = labelTestClassOf(element).ink;
    if (kind == LabelTestClass::segment) {
        auto* segment = static_cast<const MSimpleLineSegment*>(&element);
        return crossesBox(box, segment->m_p1, segment->m_p2);
    }
    if (kind == LabelTestClass::circle) {
        auto* circle = static_cast<const MSimpleCircle*>(&element);
        return outlineMeetsBox(box, circle->m_center, circle->m_radius, 0, 360);
    }
    if (kind == LabelTestClass::arc) {
        auto* arc = static_cast<const MSimpleArc*>(&element);
        return outlineMeetsBox(box, arc->m_center, arc->m_radius, arc->m_startAngle,
                               arc->m_endAngle - arc->m_startAngle);
    }
    if (kind == LabelTestClass::polygon) {
        auto* polygon = static_cast<const MSimplePolygon*>(&element);
        // Arrowheads and marks: any corner under the label or any side across its edge.
        const std::vector<MPoint>& points = polygon->m_points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (box.contains(points[i]) || crossesBox(box, points[i], points[(i + 1) % points.size()]))
                return true;
        }
        return false;
    }
    if (kind == LabelTestClass::dot) {
        auto* dot = static_cast<const MPointElement*>(&element);
        // The dot's core: a letter set just beside its own point may graze the rim, not cover the point.
        const double core = dot->m_style.getThickness() / 4.0;
        const MPoint& c = dot->m_point;
        return c.x + core >= box.minX && c.x - core <= box.maxX && c.y + core >= box.minY &&
               c.y - core <= box.maxY;
    }
    return false;
}

// The white between two boxes: negative where they overlap.
long long boxGap(const LabelBox& a, const LabelBox& b)
{
    const long long across = std::max<long long>(a.minX - b.maxX, b.minX - a.maxX);
    const long long up = std::max<long long>(a.minY - b.maxY, b.minY - a.maxY);
    return std::max(across, up);
}

// A label's typeset box, and its ink box measured when first wanted: a label that stays where it is while
// another is tried at many places is measured once.
class MeasuredLabel
{
public:
    explicit MeasuredLabel(const MLabel& label)
        : m_label(&label)
        , m_boxed(measureLabelBox(label, 0, 0, m_box))
    {
    }
    bool boxed() const { return m_boxed; }
    const LabelBox& box() const { return m_box; }
    // Null for a label without ink.
    const LabelBox* ink()
    {
        if (m_ink == Ink::unknown)
            m_ink = measureLabelBox(*m_label, 1, 0, m_inkBox) ? Ink::inked : Ink::none;
        return m_ink == Ink::inked ? &m_inkBox : nullptr;
    }

private:
    enum class Ink
    {
        unknown,
        inked,
        none
    };
    const MLabel* m_label;
    LabelBox m_box;
    bool m_boxed;
    Ink m_ink = Ink::unknown;
    LabelBox m_inkBox;
};

// Whether the inks of two labels come closer than labelInkGap. Typeset boxes far apart answer first: ink
// costs far more to measure, and no glyph reaches a gap's width past its box.
bool inksCrowd(MeasuredLabel& first, MeasuredLabel& second)
{
    if (!first.boxed() || !second.boxed() || boxGap(first.box(), second.box()) >= 2 * labelInkGap)
        return false;
    const LabelBox* a = first.ink();
    const LabelBox* b = a ? second.ink() : nullptr;
    return b && boxGap(*a, *b) < labelInkGap;
}

bool labelInksCrowd(const MLabel& first, const MLabel& second)
{
    MeasuredLabel a(first);
    MeasuredLabel b(second);
    return inksCrowd(a, b);
}

// Whether an arrowhead or other filled mark comes closer than labelInkGap to the ink of the label of box
// (its typeset box).
bool markCrowdsLabel(const MRidorevaElement& element, const LabelBox& box)
{
    if (labelTestClassOf(element).ink != LabelTestClass::polygon)
        return false;
    const LabelBox near{box.label, box.minX - 2 * labelInkGap, box.maxX + 2 * labelInkGap,
                        box.minY - 2 * labelInkGap, box.maxY + 2 * labelInkGap};
    LabelBox ink;
    return inkMeetsBox(element, near, 0) && measureLabelBox(*box.label, 1, labelInkGap, ink) &&
           inkMeetsBox(element, ink, 1);
}

bool inkTooNearLabel(const MRidorevaElement& element, const LabelBox& box, int inked)
{
    return inkMeetsBox(element, box, inked) || markCrowdsLabel(element, box);
}

// Walks the labels a label must not cover (other than itself) and the ink it must not lie on, handing each to
// visit(element, isLabel) until visit answers true; answers whether it did.
template <class Visit>
bool visitObstaclesOf(const MShape& shape, bool tested, const MLabel& label, const Visit& visit)
{
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* child = shape.getElement(i);
        if (!child)
            continue;
        const LabelTestClass c = labelTestClassOf(*child);
        // Labels are obstacles whatever their backdrop; asked only where it matters, as it costs a name test.
        const auto childTested = [&] { return tested && !shape.isLabelBackdrop(*child); };
        if (c.label && child != &label && visit(child, true))
            return true;
        if (c.shape) {
            if (visitObstaclesOf(static_cast<const MShape&>(*child), childTested(), label, visit))
                return true;
        } else if (!c.label && childTested() && visit(child, false)) {
            return true;
        }
    }
    return false;
}

// Whether the label covers another label of the shape (tick numbers included), in one walk that stops
// there; until then it lists the ink outside the shape's backdrops, as collectLabelsAndInk does. The label
// itself is measured, not a copy: its content keeps the ink it found for the next place it is tried at.
bool labelCoversAnotherListingInk(const MShape& shape, const MLabel& label, int margin, int inked,
                                  QList<const MRidorevaElement*>& ink)
{
    return visitObstaclesOf(shape, true, label, [&](MRidorevaElement* element, bool isLabel) {
        if (isLabel)
            return doOverlap(&label, element, margin, inked) ||
                   labelInksCrowd(label, static_cast<const MLabel&>(*element));
        ink.append(element);
        return false;
    });
}

// The obstacles of a label gathered once for the many places it is tried at.
void collectObstaclesOf(const MShape& shape, const MLabel& label, std::vector<MeasuredLabel>& labels,
                        QList<const MRidorevaElement*>& ink)
{
    visitObstaclesOf(shape, true, label, [&](MRidorevaElement* element, bool isLabel) {
        if (isLabel)
            labels.emplace_back(static_cast<const MLabel&>(*element));
        else
            ink.append(element);
        return false;
    });
}

// labelPoorlyPlacedOn against obstacles gathered beforehand: the box overlap of doOverlap and the ink gap of
// labelInksCrowd, on the obstacles' boxes measured once.
bool labelPoorlyPlacedAmong(const MLabel& label, std::vector<MeasuredLabel>& labels,
                            const QList<const MRidorevaElement*>& ink)
{
    MeasuredLabel moved(label);
    if (!moved.boxed())
        return false;
    for (MeasuredLabel& other : labels) {
        if (other.boxed() && (boxGap(moved.box(), other.box()) <= 0 || inksCrowd(moved, other)))
            return true;
    }
    return std::any_of(ink.begin(), ink.end(), [&](const MRidorevaElement* element) {
        return inkTooNearLabel(*element, moved.box(), 0);
    });
}

} // namespace

bool MShape::labelsPoorlyPlaced(int margin, int inked)
{
    return labelsPoorlyPlacedWithClearance(*this, margin, inked, 0);
}

bool labelsPoorlyPlacedWithClearance(MShape& shape, int margin, int inked, int inkClearance)
{
    if (shape.labelsOverlap(margin, inked) || shape.labelsCrowd())
        return true;
    QList<const MLabel*> labels;
    QList<const MRidorevaElement*> ink;
    collectLabelsAndInkOf(shape, labels, ink);
    std::vector<LabelBox> boxes;
    for (const MLabel* label : labels) {
        LabelBox box;
        if (measureLabelBox(*label, inked, inkClearance, box))
            boxes.push_back(box);
    }
    for (const MRidorevaElement* element : ink) {
        for (const LabelBox& box : boxes) {
            if (inkTooNearLabel(*element, box, inked))
                return true;
        }
    }
    return false;
}

bool labelPoorlyPlacedOn(const MShape& shape, const MLabel& label, int margin, int inked, int inkClearance)
{
    LabelBox box;
    if (!measureLabelBox(label, inked, inkClearance, box))
        return false;
    // The plane's tick numbers take no part in the ink test but are still letters the label must not cover.
    QList<const MRidorevaElement*> ink;
    if (labelCoversAnotherListingInk(shape, label, margin, inked, ink))
        return true;
    return std::any_of(ink.begin(), ink.end(), [&](const MRidorevaElement* element) {
        return inkTooNearLabel(*element, box, inked);
    });
}

bool turnLabelClear(const MShape& figure, MLabel& label, const MPoint& point)
{
    if (!labelPoorlyPlacedOn(figure, label, 0, 0, 0))
        return true;
    const MVector away(point, label.m_anchor);
    const double distance = away.norm();
    if (!(distance > 0) || !std::isfinite(distance))
        return false;
    const MPoint keptAnchor = label.m_anchor;
    const MPoint keptFlowCentre = label.m_flowCenter;
    const int keptAlign = label.m_textAlign;
    const MVector keptVector = label.m_alignmentVector;
    // Nearest turns first, so that the letter stays on the side of its point it was set on where it can.
    for (int step = 1; step < 2 * labelTurnSteps; ++step) {
        const double turn = (step + 1) / 2 * (180.0 / labelTurnSteps) * (step % 2 ? 1 : -1);
        const MVector u = MVector(away.getAngle() + turn);
        label.m_anchor = point + u * distance;
        label.setAlignmentVector(u);
        if (!labelPoorlyPlacedOn(figure, label, 0, 0, 0))
            return true;
    }
    label.m_anchor = keptAnchor;
    label.m_flowCenter = keptFlowCentre;
    label.m_textAlign = keptAlign;
    label.m_alignmentVector = keptVector;
    return false;
}

void MShape::lockAllLabels()
{
    for (MLabel* label : findElementsByType<MLabel>())
        label->lockToPoint(label->m_anchor);
}

void MShape::shrinkUntilLabelsAlmostOverlap(double fraction)
{
    if (findElementsByType<MLabel>().isEmpty())
        return;
    MShape copy(*this);
    copy.lockAllLabels();
    const double startWidth = copy.getSize().cx;
    int steps = 0;
    while (!copy.labelsPoorlyPlaced(0, 0) && steps < maxLabelShrinkSteps) {
        for (MRidorevaElement* child : copy.m_children)
            child->scale(0.95);
        ++steps;
    }
    // Labels that never collide give no size to aim at: the shape keeps its size.
    const bool collided = steps < maxLabelShrinkSteps;
    const double endWidth = copy.getSize().cx;
    lockAllLabels();
    if (collided && startWidth > 0)
        scale(1 - fraction * (1 - endWidth / startWidth));
}

bool MShape::moveLabelsOffInk(int maxDistance)
{
    constexpr int ringStep = 20;
    constexpr int directions = 16;
    static const std::vector<MVector> towards = [] {
        std::vector<MVector> units;
        for (int d = 0; d < directions; ++d)
            units.push_back(MVector(360.0 * d / directions));
        return units;
    }();
    const int rings = std::clamp(maxDistance / ringStep, 0, 50);
    QList<MLabel*> all;
    collectLabelsWithBackdrop(*this, all, nullptr);
    bool anyPoorlyPlaced = false;
    for (MLabel* label : all) {
        if (!labelPoorlyPlacedOn(*this, *label, 0, 0, 0))
            continue;
        anyPoorlyPlaced = true;
        // Only this label moves while its place is sought, so what it must keep clear of is found once.
        std::vector<MeasuredLabel> labels;
        QList<const MRidorevaElement*> ink;
        collectObstaclesOf(*this, *label, labels, ink);
        bool cleared = false;
        for (int ring = 1; ring <= rings && !cleared; ++ring) {
            for (int d = 0; d < directions && !cleared; ++d) {
                const MVector step = towards[std::size_t(d)] * double(ring * ringStep);
                label->translate(step.x, step.y);
                cleared = !labelPoorlyPlacedAmong(*label, labels, ink);
                if (!cleared)
                    label->translate(-step.x, -step.y);
            }
        }
    }
    // Each label clear of every other and of the ink, tick numbers included, leaves the whole figure clear;
    // that answer is then known without testing it again.
    return !anyPoorlyPlaced || !labelsPoorlyPlaced(0, 0);
}

bool MShape::scaleKeepingLabelSize(double factor)
{
    if (!(factor > 0) || !std::isfinite(factor))
        return false;
    lockAllLabels();
    scale(factor);
    return true;
}

bool MShape::labelsCrowd() const
{
    QList<MLabel*> labels;
    QList<bool> backdrop;
    collectLabelsWithBackdrop(*this, labels, &backdrop);
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            // A plane spaces its own tick numbers.
            if (!(backdrop[i] && backdrop[j]) && labelInksCrowd(*labels[i], *labels[j]))
                return true;
        }
    }
    return false;
}
