#pragma once

#include "core/CArchive.h"
#include "document/MExpQuestion.h"
#include "document/MMeasurementKit.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/objects/MOrderedPair.h"
#include "problemkit/MAlgebraicParts.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "ridoreva/elements/MShape.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <vector>

// The last bytes an object's Serialize writes: the topic's options after the base record.
template <class Set>
QByteArray trailingArchiveBytes(Set& set, int count)
{
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        set.Serialize(ar);
    }
    return bytes.right(count);
}

// The text of a choice or question list, objects joined.
inline QString listText(const MMathList& list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += QString(list[i]->print());
    return text;
}

// The figure a one-object list holds, or null.
inline MShape* listShape(const MMathList& list)
{
    return list.count() > 0 && list[0] ? dynamic_cast<MShape*>(list[0]->getFigure()) : nullptr;
}

// The ordered pair at the index of a list, or null.
inline const MOrderedPair* orderedPairAt(const MMathList& list, int index)
{
    if (index >= list.count() || !list[index] || list[index]->getType() != MMathObject::orderedPairType)
        return nullptr;
    return static_cast<const MOrderedPair*>(list[index]->getObject());
}

// The dots of the small segment plane (window -5..5, 1800 twips) a one-figure list shows, in graph units.
// The shown copy is a plain figure, so a plane of the same window reads the dots back.
inline std::vector<MPoint> segmentPlaneDots(const MMathList& list)
{
    std::vector<MPoint> dots;
    MShape* figure = listShape(list);
    if (!figure)
        return dots;
    const MRidorevaGraph plane(-5, 5, -5, 5, 1800, 1800, 1, 1, 1, 1, "", 1, 1, 0);
    for (int i = 0; i < figure->count(); ++i) {
        if (auto* dot = dynamic_cast<MPointElement*>(figure->getElement(i))) {
            MPoint p = dot->m_point;
            dots.push_back(plane.convertToGraphCoordinates(p));
        }
    }
    return dots;
}

// The choices a question shows, 0 first.
inline std::vector<MMathList> shownChoices(const MExpQuestion& question, int slots)
{
    std::vector<MMathList> out;
    for (int i = 0; i < slots; ++i) {
        MMathList choice;
        if (question.getChoice(i, choice))
            out.push_back(choice);
    }
    return out;
}

// The algebraic writers of the measurement questions as start-up installs them, for one test.
struct MeasurementKitScope
{
    MeasurementKitScope()
        : m_saved(measurementKit())
    {
        installAlgebraicPartsInMeasurementKit();
    }
    ~MeasurementKitScope() { setMeasurementKit(m_saved); }
    MMeasurementKit m_saved;
};
