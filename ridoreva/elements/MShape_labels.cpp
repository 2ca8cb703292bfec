// The label-collision tests generators redraw on: labels overlapping one another or crossing segments.

#include "ridoreva/elements/MShape.h"

#include "core/CObList.h"
#include "core/CSize.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleLineSegment.h"

#include <memory>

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

QList<MLabel*> labelsIn(const CObList& list)
{
    QList<MLabel*> labels;
    for (CObList::Position position = list.headPosition(); position;) {
        if (auto* label = dynamic_cast<MLabel*>(static_cast<CObject*>(list.GetNext(position))))
            labels.append(label);
    }
    return labels;
}

} // namespace

bool MShape::labelsOverlap(int margin, int inked)
{
    const std::unique_ptr<CObList> list = getAllLabels();
    const QList<MLabel*> labels = labelsIn(*list);
    for (int i = 0; i < labels.size(); ++i) {
        for (int j = i + 1; j < labels.size(); ++j) {
            if (doOverlap(labels[i], labels[j], margin, inked))
                return true;
        }
    }
    return false;
}

bool MShape::labelsPoorlyPlaced(int margin, int inked)
{
    if (labelsOverlap(margin, inked))
        return true;
    const QList<MLabel*> labels = findElementsByType<MLabel>();
    const QList<MSimpleLineSegment*> segments = findElementsByType<MSimpleLineSegment>();
    for (const MLabel* label : labels) {
        for (const MSimpleLineSegment* segment : segments) {
            if (label->intersects(segment, inked))
                return true;
        }
    }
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
