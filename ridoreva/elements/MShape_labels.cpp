// The label-collision tests generators redraw on: labels overlapping one another or lying over ink.

#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MShape.h"

#include "core/CObList.h"
#include "core/CSize.h"
#include "core/VnClassMemo.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>

#include <cmath>

#include <map>
#include <memory>
#include <tuple>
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

// What a label is to the figure that holds it: a plane's tick number stands on its backdrop, an axis's
// name in a child that holds other labels a gap away; both are the plane's own lettering.
enum class LabelRole : char
{
    letter,
    inGap,
    backdrop
};

// Every label, depth first, and, when asked for, its role.
void collectLabelsWithBackdrop(const MShape& shape, QList<MLabel*>& labels, QList<LabelRole>* roles,
                               bool gapped = false)
{
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* child = shape.getElement(i);
        if (!child)
            continue;
        const LabelTestClass c = labelTestClassOf(*child);
        if (c.label) {
            auto* label = static_cast<MLabel*>(child);
            labels.append(label);
            if (roles)
                roles->append(shape.isLabelBackdrop(*label) ? LabelRole::backdrop
                              : gapped                      ? LabelRole::inGap
                                                            : LabelRole::letter);
        }
        if (c.shape)
            collectLabelsWithBackdrop(static_cast<const MShape&>(*child), labels, roles,
                                      gapped || (roles && shape.holdsLabelsAGapAway(*child)));
    }
}

} // namespace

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

bool MShape::holdsLabelsAGapAway(const MRidorevaElement&) const
{
    return false;
}

namespace {

// An element a label keeps off, and whether it lies in a child that holds other labels a gap away.
struct InkToKeepOff
{
    const MRidorevaElement* element;
    bool gapped;
};

// The labels (each with whether it lies in such a child itself) and the ink, less the backdrops.
void collectLabelsAndInkOf(const MShape& shape, QList<const MLabel*>& labels, QList<bool>* labelsGapped,
                           QList<InkToKeepOff>& ink, bool gapped)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MRidorevaElement* child = shape.getElement(i);
        if (!child || shape.isLabelBackdrop(*child))
            continue;
        const LabelTestClass c = labelTestClassOf(*child);
        if (c.shape) {
            collectLabelsAndInkOf(static_cast<const MShape&>(*child), labels, labelsGapped, ink,
                                  gapped || shape.holdsLabelsAGapAway(*child));
        } else if (c.label) {
            labels.append(static_cast<const MLabel*>(child));
            if (labelsGapped)
                labelsGapped->append(gapped);
        } else {
            ink.append(InkToKeepOff{child, gapped});
        }
    }
}

} // namespace

void MShape::collectLabelsAndInk(QList<const MLabel*>& labels, QList<const MRidorevaElement*>& ink) const
{
    QList<InkToKeepOff> found;
    collectLabelsAndInkOf(*this, labels, nullptr, found, false);
    for (const InkToKeepOff& item : found)
        ink.append(item.element);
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

// The first object of the text a label shows, looking into the first line of a stacked text.
const MMathObject* firstTextObject(const MMathList& list, int depth = 0)
{
    const MMathObject* first = list.count() > 0 ? list[0] : nullptr;
    if (first && depth < 4) {
        if (MVerticalList* lines = first->getVerticalList(); lines && lines->count() > 0 && (*lines)[0])
            return firstTextObject(*(*lines)[0], depth + 1);
    }
    return first;
}

} // namespace

int labelWordSpace(const MLabel& label)
{
    const MMathObject* first = firstTextObject(label.m_content);
    if (!first)
        return 0;
    // A run names its font; any other text is set in the typesetting font in the object's style.
    const MFancyText* run = first->getFancyText();
    QString family;
    unsigned flags = 0;
    int size = 0;
    if (run) {
        family = QString(run->m_family);
        flags = run->m_flags & (MFancyText::bold | MFancyText::italic);
        size = run->m_pointSize;
    } else {
        flags = (first->getTextIsBold() ? unsigned(MFancyText::bold) : 0u) |
                (first->getTextItalic() ? unsigned(MFancyText::italic) : 0u);
        size = -first->getBaseFontSize();
    }
    // Figures ask this of the same few styles at every place they try a label: the letter is made only
    // for a style not measured before.
    thread_local std::map<std::tuple<QString, unsigned, int>, int> widths;
    auto key = std::make_tuple(std::move(family), flags, size);
    if (const auto known = widths.find(key); known != widths.end())
        return known->second;
    if (widths.size() > 256)
        widths.clear();
    MMathObject letter("M");
    if (run) {
        letter = MMathObject(MFancyText("M", flags, size, run->m_family, 0));
    } else {
        letter.setBaseFontSize(first->getBaseFontSize());
        letter.setTextBoldness(first->getTextBoldness());
        letter.makeTextItalic(first->getTextItalic());
    }
    MMathList measured(letter);
    const int width = int(measured.getSize(nullptr).width());
    widths.emplace(std::move(key), width);
    return width;
}

namespace {

// A label's typeset box, and its ink box and word space measured when first wanted: a label that stays
// where it is while another is tried at many places is measured once.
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
    int wordSpace()
    {
        if (m_wordSpace < 0)
            m_wordSpace = labelWordSpace(*m_label);
        return m_wordSpace;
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
    int m_wordSpace = -1;
};

std::vector<MeasuredLabel> measuredLabels(const QList<MLabel*>& labels)
{
    std::vector<MeasuredLabel> measured;
    measured.reserve(std::size_t(labels.size()));
    for (const MLabel* label : labels)
        measured.emplace_back(*label);
    return measured;
}

// How near two labels' inks come: closer than labelInkGap, or, standing on one line (their inks
// overlapping from top to bottom), closer than the wider word space of the two, which a reader takes for
// one expression. A plane's own lettering keeps only the gap among itself: the plane spaces it.
enum class Crowding
{
    apart,
    withinWordSpace,
    withinGap
};

// Typeset boxes far apart answer first: ink costs far more to measure, and no glyph reaches a gap's width
// past its box.
Crowding inksCrowding(MeasuredLabel& first, MeasuredLabel& second)
{
    if (!first.boxed() || !second.boxed())
        return Crowding::apart;
    const LabelBox& p = first.box();
    const LabelBox& q = second.box();
    const long long across = std::max<long long>(p.minX - q.maxX, q.minX - p.maxX);
    const long long up = std::max<long long>(p.minY - q.maxY, q.minY - p.maxY);
    if (up >= 2 * labelInkGap)
        return Crowding::apart;
    const auto wordSpace = [&] { return std::max(first.wordSpace(), second.wordSpace()); };
    if (across >= 2 * labelInkGap && across >= 2 * labelInkGap + wordSpace())
        return Crowding::apart;
    const LabelBox* a = first.ink();
    const LabelBox* b = a ? second.ink() : nullptr;
    if (!b)
        return Crowding::apart;
    if (boxGap(*a, *b) < labelInkGap)
        return Crowding::withinGap;
    const long long inkAcross = std::max<long long>(a->minX - b->maxX, b->minX - a->maxX);
    const long long inkUp = std::max<long long>(a->minY - b->maxY, b->minY - a->maxY);
    return inkUp < 0 && inkAcross < wordSpace() ? Crowding::withinWordSpace : Crowding::apart;
}

bool inksCrowd(MeasuredLabel& first, MeasuredLabel& second, bool bothThePlanes)
{
    const Crowding crowding = inksCrowding(first, second);
    return crowding == Crowding::withinGap || (crowding == Crowding::withinWordSpace && !bothThePlanes);
}

} // namespace

bool labelInksCrowd(const MLabel& first, const MLabel& second)
{
    MeasuredLabel a(first);
    MeasuredLabel b(second);
    return inksCrowd(a, b, false);
}

namespace {

// Whether an arrowhead or other filled mark, or a line that holds labels a gap away (a plane's axis), comes
// closer than labelInkGap to the ink of the label of box (its typeset box).
bool markCrowdsLabel(const InkToKeepOff& ink, const LabelBox& box)
{
    const MRidorevaElement& element = *ink.element;
    const LabelTestClass::Ink kind = labelTestClassOf(element).ink;
    if (kind != LabelTestClass::polygon && !(ink.gapped && kind == LabelTestClass::segment))
        return false;
    const LabelBox near{box.label, box.minX - 2 * labelInkGap, box.maxX + 2 * labelInkGap,
                        box.minY - 2 * labelInkGap, box.maxY + 2 * labelInkGap};
    LabelBox inkBox;
    return inkMeetsBox(element, near, 0) && measureLabelBox(*box.label, 1, labelInkGap, inkBox) &&
           inkMeetsBox(element, inkBox, 1);
}

// labelInGap: the label is the plane's own lettering (an axis's name, a tick number), which keeps no gap
// from its axes. A number's white ground puts no ink on the paper.
bool inkTooNearLabel(const InkToKeepOff& ink, const LabelBox& box, int inked, bool labelInGap)
{
    if (isPaperGround(*ink.element))
        return false;
    return inkMeetsBox(*ink.element, box, inked) ||
           markCrowdsLabel(InkToKeepOff{ink.element, ink.gapped && !labelInGap}, box);
}

// Where the walk below met the label tried: whether it is the plane's own lettering, which keeps no gap from
// the plane's axes.
struct LabelPlace
{
    bool planes = false;
};

// Whether a label the walk below hands over is the plane's own lettering.
bool planesLettering(const MShape& parent, const MRidorevaElement& label, bool gapped)
{
    return gapped || parent.isLabelBackdrop(label);
}

// Walks the labels a label must not cover (other than itself) and the ink it must not lie on, handing each to
// visit(element, isLabel, gapped, parent) until visit answers true; answers whether it did. Where the label
// itself stands goes to place when the walk meets it.
template <class Visit>
bool visitObstaclesOf(const MShape& shape, bool tested, bool gapped, const MLabel& label, LabelPlace& place,
                      const Visit& visit)
{
    for (int i = 0; i < shape.count(); ++i) {
        MRidorevaElement* child = shape.getElement(i);
        if (!child)
            continue;
        const LabelTestClass c = labelTestClassOf(*child);
        // Labels are obstacles whatever their backdrop; asked only where it matters, as it costs a name test.
        const auto childTested = [&] { return tested && !shape.isLabelBackdrop(*child); };
        if (c.label && child == &label)
            place = LabelPlace{planesLettering(shape, *child, gapped)};
        if (c.label && child != &label && visit(child, true, gapped, shape))
            return true;
        if (c.shape) {
            if (visitObstaclesOf(static_cast<const MShape&>(*child), childTested(),
                                 gapped || shape.holdsLabelsAGapAway(*child), label, place, visit))
                return true;
        } else if (!c.label && childTested() && visit(child, false, gapped, shape)) {
            return true;
        }
    }
    return false;
}

// Whether the label covers another label of the shape (tick numbers included), in one walk that stops
// there; until then it lists the ink outside the shape's backdrops, as collectLabelsAndInk does. The label
// itself is measured, not a copy: its content keeps the ink it found for the next place it is tried at.
bool labelCoversAnotherListingInk(const MShape& shape, const MLabel& label, int margin, int inked,
                                  QList<InkToKeepOff>& ink, LabelPlace& place)
{
    // Within a word space of the plane's own lettering: poorly placed unless the label is the plane's too,
    // which the walk may tell only after.
    bool nearPlanesLettering = false;
    // The label stays where it is through the walk: measured once for every label it is tested against.
    MeasuredLabel tried(label);
    const bool covers =
        visitObstaclesOf(shape, true, false, label, place,
                         [&](MRidorevaElement* element, bool isLabel, bool gapped, const MShape& parent) {
                             if (!isLabel) {
                                 ink.append(InkToKeepOff{element, gapped});
                                 return false;
                             }
                             if (doOverlap(&label, element, margin, inked))
                                 return true;
                             MeasuredLabel other(static_cast<const MLabel&>(*element));
                             const Crowding crowding = inksCrowding(tried, other);
                             if (crowding == Crowding::withinGap)
                                 return true;
                             if (crowding == Crowding::withinWordSpace) {
                                 if (!planesLettering(parent, *element, gapped))
                                     return true;
                                 nearPlanesLettering = true;
                             }
                             return false;
                         });
    return covers || (nearPlanesLettering && !place.planes);
}

// The obstacles of a label gathered once for the many places it is tried at, each label with whether it is
// the plane's own lettering.
void collectObstaclesOf(const MShape& shape, const MLabel& label, std::vector<MeasuredLabel>& labels,
                        std::vector<bool>& planes, QList<InkToKeepOff>& ink, LabelPlace& place)
{
    visitObstaclesOf(shape, true, false, label, place,
                     [&](MRidorevaElement* element, bool isLabel, bool gapped, const MShape& parent) {
                         if (isLabel) {
                             labels.emplace_back(static_cast<const MLabel&>(*element));
                             planes.push_back(planesLettering(parent, *element, gapped));
                         } else {
                             ink.append(InkToKeepOff{element, gapped});
                         }
                         return false;
                     });
}

// labelPoorlyPlacedOn against obstacles gathered beforehand: the box overlap of doOverlap and the ink gap of
// labelInksCrowd, on the obstacles' boxes measured once.
bool labelPoorlyPlacedAmong(const MLabel& label, std::vector<MeasuredLabel>& labels,
                            const std::vector<bool>& planes, const QList<InkToKeepOff>& ink,
                            const LabelPlace& place)
{
    MeasuredLabel moved(label);
    if (!moved.boxed())
        return false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        MeasuredLabel& other = labels[i];
        if (other.boxed() &&
            (boxGap(moved.box(), other.box()) <= 0 || inksCrowd(moved, other, place.planes && planes[i])))
            return true;
    }
    return std::any_of(ink.begin(), ink.end(), [&](const InkToKeepOff& item) {
        return inkTooNearLabel(item, moved.box(), 0, place.planes);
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
    QList<bool> labelsGapped;
    QList<InkToKeepOff> ink;
    collectLabelsAndInkOf(shape, labels, &labelsGapped, ink, false);
    std::vector<std::pair<LabelBox, bool>> boxes;
    for (int i = 0; i < labels.size(); ++i) {
        LabelBox box;
        if (measureLabelBox(*labels[i], inked, inkClearance, box))
            boxes.emplace_back(box, labelsGapped[i]);
    }
    for (const InkToKeepOff& item : ink) {
        for (const auto& [box, inGap] : boxes) {
            if (inkTooNearLabel(item, box, inked, inGap))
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
    QList<InkToKeepOff> ink;
    LabelPlace place;
    if (labelCoversAnotherListingInk(shape, label, margin, inked, ink, place))
        return true;
    return std::any_of(ink.begin(), ink.end(), [&](const InkToKeepOff& item) {
        return inkTooNearLabel(item, box, inked, place.planes);
    });
}

namespace {

// Whether the outline of the ellipse (four cubic quarters) passes through the box: each quarter followed in
// steps shorter than a letter, the chords between steps tested against the box's edges.
bool ellipseMeetsBox(const MSimpleEllipse& ellipse, const LabelBox& box)
{
    constexpr int stepsPerQuarter = 32;
    const MPoint* p = ellipse.m_points;
    // The curve lies within its control points' box.
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (int i = 1; i < MSimpleEllipse::pointCount; ++i) {
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
    }
    if (maxX < box.minX || minX > box.maxX || maxY < box.minY || minY > box.maxY)
        return false;
    MPoint previous = p[0];
    for (int quarter = 0; quarter < 4; ++quarter) {
        const MPoint& a = p[3 * quarter];
        const MPoint& b = p[3 * quarter + 1];
        const MPoint& c = p[3 * quarter + 2];
        const MPoint& d = p[3 * quarter + 3];
        for (int i = 1; i <= stepsPerQuarter; ++i) {
            const double t = double(i) / stepsPerQuarter;
            const double u = 1 - t;
            const MPoint at(u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y);
            if (box.contains(at) || crossesBox(box, previous, at))
                return true;
            previous = at;
        }
    }
    return false;
}

} // namespace

bool isPaperGround(const MRidorevaElement& element)
{
    const auto* polygon = labelTestClassOf(element).ink == LabelTestClass::polygon
                              ? static_cast<const MSimplePolygon*>(&element)
                              : nullptr;
    return polygon && polygon->m_fill && polygon->m_style.getColorRef() == 0xFFFFFFu &&
           !polygon->m_points.empty();
}

namespace {

// A white cover reaching over the whole box.
bool coversBox(const MRidorevaElement& element, const LabelBox& box)
{
    if (!isPaperGround(element))
        return false;
    const auto* polygon = static_cast<const MSimplePolygon*>(&element);
    const auto [left, right] =
        std::minmax_element(polygon->m_points.begin(), polygon->m_points.end(),
                            [](const MPoint& a, const MPoint& b) { return a.x < b.x; });
    const auto [low, high] = std::minmax_element(polygon->m_points.begin(), polygon->m_points.end(),
                                                 [](const MPoint& a, const MPoint& b) { return a.y < b.y; });
    return left->x <= box.minX && right->x >= box.maxX && low->y <= box.minY && high->y >= box.maxY;
}

} // namespace

namespace {

// Whether a path of straight pieces has a point under the box or a piece across its edge.
bool pathMeetsBox(const std::vector<MPoint>& points, const LabelBox& box)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (box.contains(points[i]) || (i + 1 < points.size() && crossesBox(box, points[i], points[i + 1])))
            return true;
    }
    return false;
}

// A curve's pieces as chords, each a thirty-second of its piece: a parabola's or hyperbola's chord
// strays from the curve by far less than a number's height.
bool curveMeetsBox(const MSimpleBezierFigure& curve, const LabelBox& box)
{
    constexpr int chords = 32;
    std::vector<MPoint> path;
    MPoint start, c1, c2, end;
    for (int i = 0; i < curve.countSplines() && curve.getSpline(i, start, c1, c2, end); ++i) {
        path.assign(1, start);
        for (int step = 1; step <= chords; ++step) {
            MPoint at;
            getBezierPoint(start, c1, c2, end, double(step) / chords, at.x, at.y);
            path.push_back(at);
        }
        if (pathMeetsBox(path, box))
            return true;
    }
    return false;
}

// Whether ink of a figure laid over a plane meets a number's box: ellipses by their outline, a plotted line
// or graph by its pieces, a parabola or hyperbola by its sampled curve, a dot by its whole disc (a number
// under it loses its digits), the rest as labels test them.
bool inkMeetsNumber(const InkToKeepOff& item, const LabelBox& box)
{
    if (const auto* ellipse = dynamic_cast<const MSimpleEllipse*>(item.element))
        return ellipseMeetsBox(*ellipse, box);
    if (const auto* plotted = dynamic_cast<const MSimplePolyLine*>(item.element))
        return pathMeetsBox(plotted->m_points, box);
    if (const auto* curve = dynamic_cast<const MSimpleBezierFigure*>(item.element))
        return !curve->m_filled && curveMeetsBox(*curve, box);
    if (labelTestClassOf(*item.element).ink == LabelTestClass::dot) {
        const auto* dot = static_cast<const MPointElement*>(item.element);
        const double radius = dot->m_style.getThickness() / 2.0;
        const MPoint& c = dot->m_point;
        return c.x + radius >= box.minX && c.x - radius <= box.maxX && c.y + radius >= box.minY &&
               c.y - radius <= box.maxY;
    }
    // A short segment may end inside a number's box without crossing its edges.
    if (labelTestClassOf(*item.element).ink == LabelTestClass::segment) {
        const auto* segment = static_cast<const MSimpleLineSegment*>(item.element);
        if (box.contains(segment->m_p1) || box.contains(segment->m_p2))
            return true;
    }
    return inkMeetsBox(*item.element, box, 0);
}

// The axes and their arrowheads carry the numbers; a ground puts nothing on the paper.
bool inkOverNumbers(const InkToKeepOff& item)
{
    return !item.gapped && !isPaperGround(*item.element);
}

// Every element of the shape in drawing order, depth first.
void numberInDrawingOrder(const MShape& shape, std::map<const MRidorevaElement*, int>& order)
{
    for (int i = 0; i < shape.count() && order.size() < std::size_t(1) << 20; ++i) {
        const MRidorevaElement* child = shape.getElement(i);
        if (!child)
            continue;
        order.emplace(child, int(order.size()));
        if (labelTestClassOf(*child).shape)
            numberInDrawingOrder(static_cast<const MShape&>(*child), order);
    }
}

} // namespace

QList<const MLabel*> tickNumbersUnderInk(const MShape& plane, const MShape& over)
{
    QList<MLabel*> labels;
    QList<LabelRole> roles;
    collectLabelsWithBackdrop(plane, labels, &roles);
    QList<const MLabel*> under;
    QList<const MLabel*> unused;
    QList<InkToKeepOff> ink;
    collectLabelsAndInkOf(over, unused, nullptr, ink, false);
    // A number of a plane under over is drawn before all of over.
    std::map<const MRidorevaElement*, int> order;
    numberInDrawingOrder(over, order);
    const auto drawnAt = [&order](const MRidorevaElement* element) {
        const auto found = order.find(element);
        return found == order.end() ? -1 : found->second;
    };
    // The letters of points and figures, each measured once: the plane's own lettering stands apart.
    std::vector<MeasuredLabel> letters;
    for (int i = 0; i < labels.size(); ++i) {
        if (roles[i] == LabelRole::letter)
            letters.emplace_back(*labels[i]);
    }
    if (&over != &plane) {
        for (const MLabel* label : unused)
            letters.emplace_back(*label);
    }
    for (int i = 0; i < labels.size(); ++i) {
        LabelBox near;
        if (roles[i] != LabelRole::backdrop || !measureLabelBox(*labels[i], 0, 3 * labelInkGap, near))
            continue;
        const auto letterNear = [&](MeasuredLabel& letter) {
            return letter.boxed() && boxGap(letter.box(), near) < 0;
        };
        // The typeset box, well grown, holds the ink: only a number something comes near is measured by ink.
        if (std::none_of(ink.begin(), ink.end(),
                         [&](const InkToKeepOff& item) {
                             return inkOverNumbers(item) && inkMeetsNumber(item, near);
                         }) &&
            std::none_of(letters.begin(), letters.end(), letterNear))
            continue;
        LabelBox box;
        if (!measureLabelBox(*labels[i], 1, labelInkGap, box))
            continue;
        const CString& name = labels[i]->getName();
        const bool lettered = std::any_of(letters.begin(), letters.end(), [&](MeasuredLabel& letter) {
            const LabelBox* inked = letterNear(letter) ? letter.ink() : nullptr;
            return inked && inked->label->getName() != name && boxGap(*inked, box) < 0;
        });
        const int numberAt = drawnAt(labels[i]);
        // In drawing order: a white cover hides what came before it, the number itself included.
        bool met = false;
        bool hidden = false;
        for (const InkToKeepOff& item : ink) {
            if (item.gapped)
                continue;
            if (isPaperGround(*item.element)) {
                const bool covers = coversBox(*item.element, box);
                met = met && !covers;
                hidden = hidden || (covers && drawnAt(item.element) > numberAt);
            } else {
                met = met || inkMeetsNumber(item, box);
            }
        }
        if ((met || lettered) && !hidden)
            under.append(box.label);
    }
    return under;
}

bool tickNumberPlaceClear(const MShape& plane, const MShape& over, const MLabel& number, const MLabel& from)
{
    LabelBox box;
    if (!measureLabelBox(number, 1, labelInkGap, box))
        return false;
    QList<const MLabel*> unused;
    QList<InkToKeepOff> ink;
    collectLabelsAndInkOf(over, unused, nullptr, ink, false);
    if (std::any_of(ink.begin(), ink.end(), [&](const InkToKeepOff& item) {
            return inkOverNumbers(item) && inkMeetsNumber(item, box);
        }))
        return false;
    // Every other letter of both, the plane's own included, as labels keep apart; the number moved stands for
    // the one it leaves.
    MeasuredLabel moved(number);
    for (const MShape* shape : {&plane, &over}) {
        QList<MLabel*> labels;
        collectLabelsWithBackdrop(*shape, labels, nullptr);
        for (const MLabel* other : labels) {
            if (other == &from || other == &number || other->getName() == from.getName())
                continue;
            MeasuredLabel measured(*other);
            if (inksCrowd(moved, measured, plane.isLabelBackdrop(*other)))
                return false;
        }
        if (&over == &plane)
            break;
    }
    return true;
}

namespace {

// What a point's letter keeps a gap from (labelCrowdsMarksOrSides): the arrowheads and names of a plane's
// axes, and the sides of the figures, each side split by whether it runs through the letter's own point.
// Gathered once for the many places the letter is tried at.
struct MarksAndSides
{
    std::vector<LabelBox> axisNames;
    std::vector<const MSimplePolygon*> arrowheads;
    std::vector<std::pair<MPoint, MPoint>> sides;
    std::vector<std::pair<MPoint, MPoint>> sidesThroughPoint;
    // How far the letter's ink reaches past its typeset box on each side (an italic letter leans out of it),
    // the same wherever it stands.
    LabelBox lean{nullptr, 0, 0, 0, 0};
};

// The typeset box with the ink past it.
bool inkedTypesetBox(const MLabel& label, LabelBox& box)
{
    if (!measureLabelBox(label, 0, 0, box))
        return false;
    LabelBox ink;
    if (measureLabelBox(label, 1, 0, ink)) {
        box.minX = std::min(box.minX, ink.minX);
        box.maxX = std::max(box.maxX, ink.maxX);
        box.minY = std::min(box.minY, ink.minY);
        box.maxY = std::max(box.maxY, ink.maxY);
    }
    return true;
}

void collectMarksAndSides(const MShape& figure, const MLabel& label, const MPoint& point, MarksAndSides& out)
{
    LabelBox typeset;
    LabelBox inked;
    if (measureLabelBox(label, 0, 0, typeset) && inkedTypesetBox(label, inked))
        out.lean = LabelBox{nullptr, typeset.minX - inked.minX, inked.maxX - typeset.maxX,
                            typeset.minY - inked.minY, inked.maxY - typeset.maxY};
    LabelPlace place;
    visitObstaclesOf(
        figure, true, false, label, place,
        [&](MRidorevaElement* element, bool isLabel, bool gapped, const MShape& parent) {
            const LabelTestClass::Ink kind = labelTestClassOf(*element).ink;
            LabelBox name;
            if (isLabel) {
                if (gapped && !parent.isLabelBackdrop(*element) &&
                    inkedTypesetBox(static_cast<const MLabel&>(*element), name))
                    out.axisNames.push_back(name);
            } else if (gapped && kind == LabelTestClass::polygon) {
                out.arrowheads.push_back(static_cast<const MSimplePolygon*>(element));
            } else if (!gapped && kind == LabelTestClass::segment) {
                auto* side = static_cast<const MSimpleLineSegment*>(element);
                const bool through =
                    MVector(point, side->m_p1).norm() < 1 || MVector(point, side->m_p2).norm() < 1;
                (through ? out.sidesThroughPoint : out.sides).push_back({side->m_p1, side->m_p2});
            }
            return false;
        });
}

// A segment inside the box counts, as a line the letter stands on.
bool segmentInBox(const LabelBox& box, const MPoint& p, const MPoint& q)
{
    return box.contains(p) || box.contains(q) || crossesBox(box, p, q);
}

LabelBox grown(const LabelBox& box, int by)
{
    return LabelBox{box.label, box.minX - by, box.maxX + by, box.minY - by, box.maxY + by};
}

bool crowdsMarksOrSides(const MLabel& label, const MarksAndSides& around, const LetterKeepOff& keepOff)
{
    LabelBox own;
    if (!measureLabelBox(label, 0, 0, own))
        return false;
    own = LabelBox{&label, own.minX - around.lean.minX, own.maxX + around.lean.maxX,
                   own.minY - around.lean.minY, own.maxY + around.lean.maxY};
    const LabelBox nearMarks = grown(own, keepOff.marks);
    for (const MSimplePolygon* head : around.arrowheads) {
        const std::vector<MPoint>& points = head->m_points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (segmentInBox(nearMarks, points[i], points[(i + 1) % points.size()]))
                return true;
        }
    }
    if (std::any_of(around.axisNames.begin(), around.axisNames.end(),
                    [&](const LabelBox& name) { return boxGap(nearMarks, name) <= 0; }))
        return true;
    const auto meets = [](const LabelBox& box, const std::vector<std::pair<MPoint, MPoint>>& sides) {
        return std::any_of(sides.begin(), sides.end(),
                           [&](const auto& side) { return segmentInBox(box, side.first, side.second); });
    };
    return meets(grown(own, keepOff.sides), around.sides) || meets(own, around.sidesThroughPoint);
}

} // namespace

bool labelCrowdsMarksOrSides(const MShape& figure, const MLabel& label, const MPoint& point,
                             const LetterKeepOff& keepOff)
{
    MarksAndSides around;
    collectMarksAndSides(figure, label, point, around);
    return crowdsMarksOrSides(label, around, keepOff);
}

bool turnLabelClear(const MShape& figure, MLabel& label, const MPoint& point, const LetterKeepOff& keepOff)
{
    // With a keep-off, what the letter keeps clear of is gathered once for all the places it is tried at, and
    // the cheaper keep-off test goes first.
    MarksAndSides around;
    std::vector<MeasuredLabel> labels;
    std::vector<bool> planes;
    QList<InkToKeepOff> ink;
    LabelPlace place;
    if (keepOff.any()) {
        collectMarksAndSides(figure, label, point, around);
        collectObstaclesOf(figure, label, labels, planes, ink, place);
    }
    const auto clear = [&] {
        if (!keepOff.any())
            return !labelPoorlyPlacedOn(figure, label, 0, 0, 0);
        return !crowdsMarksOrSides(label, around, keepOff) &&
               !labelPoorlyPlacedAmong(label, labels, planes, ink, place);
    };
    if (clear())
        return true;
    const MVector away(point, label.m_anchor);
    const double distance = away.norm();
    if (!(distance > 0) || !std::isfinite(distance))
        return false;
    const MPoint keptAnchor = label.m_anchor;
    const MPoint keptFlowCentre = label.m_flowCenter;
    const int keptAlign = label.m_textAlign;
    const MVector keptVector = label.m_alignmentVector;
    // A letter kept off marks and sides may also stand a little further out, still by its point.
    const int rings = keepOff.any() ? labelKeepOffRings : 1;
    for (int ring = 0; ring < rings; ++ring) {
        const double reach = distance + ring * labelInkGap;
        // Nearest turns first, so that the letter stays on the side of its point it was set on where it can.
        for (int step = ring == 0 ? 1 : 0; step < 2 * labelTurnSteps; ++step) {
            const double turn = (step + 1) / 2 * (180.0 / labelTurnSteps) * (step % 2 ? 1 : -1);
            const MVector u = MVector(away.getAngle() + turn);
            label.m_anchor = point + u * reach;
            label.setAlignmentVector(u);
            if (clear())
                return true;
        }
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
        std::vector<bool> planes;
        QList<InkToKeepOff> ink;
        LabelPlace place;
        collectObstaclesOf(*this, *label, labels, planes, ink, place);
        bool cleared = false;
        for (int ring = 1; ring <= rings && !cleared; ++ring) {
            for (int d = 0; d < directions && !cleared; ++d) {
                const MVector step = towards[std::size_t(d)] * double(ring * ringStep);
                label->translate(step.x, step.y);
                cleared = !labelPoorlyPlacedAmong(*label, labels, planes, ink, place);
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

namespace {

bool sameNumberAgain(MeasuredLabel& a, MeasuredLabel& b)
{
    if (!a.boxed() || !b.boxed())
        return false;
    const LabelBox& p = a.box();
    const LabelBox& q = b.box();
    return p.minX == q.minX && p.maxX == q.maxX && p.minY == q.minY && p.maxY == q.maxY &&
           p.label->m_content == q.label->m_content;
}

} // namespace

bool MShape::labelsOverlap(int margin, int inked)
{
    QList<MLabel*> labels;
    QList<LabelRole> roles;
    collectLabelsWithBackdrop(*this, labels, &roles);
    // Each label measured once for all the others it is tested against.
    std::vector<MeasuredLabel> measured = measuredLabels(labels);
    const auto overlap = [&](MeasuredLabel& a, MeasuredLabel& b, int ink) {
        const LabelBox* p = ink ? a.ink() : a.boxed() ? &a.box() : nullptr;
        const LabelBox* q = !p ? nullptr : ink ? b.ink() : b.boxed() ? &b.box() : nullptr;
        return q && boxGap(*p, *q) <= 2 * static_cast<long long>(margin);
    };
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            MeasuredLabel& a = measured[std::size_t(i)];
            MeasuredLabel& b = measured[std::size_t(j)];
            if (!overlap(a, b, inked))
                continue;
            const bool backdrop[2] = {roles[i] == LabelRole::backdrop, roles[j] == LabelRole::backdrop};
            // A plane's number drawn again by a figure laid over the plane
            // (MRidorevaGraph::moveTickNumbersOffInk).
            if (backdrop[0] && backdrop[1] && sameNumberAgain(a, b))
                continue;
            // A plane sets its tick numbers itself; their boxes hold the font's whole height and meet at the
            // corners beside the origin on planes of small units, where the digits stand well apart. Their
            // ink is measured only then: it costs far more than the box.
            if (!(backdrop[0] && backdrop[1]) || inked || overlap(a, b, 1))
                return true;
        }
    }
    return false;
}

bool MShape::labelsCrowd() const
{
    QList<MLabel*> labels;
    QList<LabelRole> roles;
    collectLabelsWithBackdrop(*this, labels, &roles);
    // Each label measured once: its box, ink and word space serve every pair it is in.
    std::vector<MeasuredLabel> measured = measuredLabels(labels);
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            // A plane spaces its own tick numbers.
            if (roles[i] == LabelRole::backdrop && roles[j] == LabelRole::backdrop)
                continue;
            if (inksCrowd(measured[std::size_t(i)], measured[std::size_t(j)],
                          roles[i] != LabelRole::letter && roles[j] != LabelRole::letter))
                return true;
        }
    }
    return false;
}
