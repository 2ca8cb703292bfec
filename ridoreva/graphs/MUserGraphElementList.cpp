/*
 * Keeps heap-allocated graph commands in a pointer list, which it fills, copies, restyles, draws
 * and stores. The list owns what add receives: deleteAll frees it, and assignment, loading and the
 * destructor all go through deleteAll. Copies are deep, so two lists never delete the same
 * element.
 */
#include "ridoreva/graphs/MUserGraphElementList.h"

#include "core/CArchive.h"
#include "core/CString.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "ridoreva/graphs/MUserGraphElement.h"

#include <memory>

namespace {

constexpr unsigned int userGraphListRecordVersion = 1;

} // namespace

MUserGraphElementList::MUserGraphElementList() = default;

MUserGraphElementList::MUserGraphElementList(const MUserGraphElementList& other)
{
    *this = other;
}

MUserGraphElementList& MUserGraphElementList::operator=(const MUserGraphElementList& other)
{
    // Without this test deleteAll would destroy the source's elements before they were copied.
    if (this == &other)
        return *this;
    deleteAll();
    // Each element is copied whole, including m_drawnElement, which still points into the graph
    // the original was drawn on.
    for (CPtrList::Position position = other.m_elements.headPosition(); position;)
        add(new MUserGraphElement(
            *static_cast<const MUserGraphElement*>(other.m_elements.GetNext(position))));
    return *this;
}

MUserGraphElementList::~MUserGraphElementList()
{
    deleteAll();
}

void MUserGraphElementList::deleteAll()
{
    while (!m_elements.isEmpty())
        delete static_cast<MUserGraphElement*>(m_elements.RemoveHead());
}

void MUserGraphElementList::clear()
{
    // After this the destructor finds nothing to delete, so whoever calls it must already hold the
    // pointers.
    m_elements.RemoveAll();
}

void MUserGraphElementList::add(MUserGraphElement* element)
{
    m_elements.AddTail(element);
}

MUserGraphElement* MUserGraphElementList::getAt(int i) const
{
    const CPtrList::Position position = m_elements.FindIndex(i);
    return position ? static_cast<MUserGraphElement*>(m_elements.GetAt(position)) : nullptr;
}

void MUserGraphElementList::setColorAll(unsigned int colour)
{
    for (CPtrList::Position position = m_elements.headPosition(); position;)
        static_cast<MUserGraphElement*>(m_elements.GetNext(position))->m_colour = colour;
}

void MUserGraphElementList::setTextAll(const CString& text)
{
    for (CPtrList::Position position = m_elements.headPosition(); position;)
        static_cast<MUserGraphElement*>(m_elements.GetNext(position))->m_text = text;
}

void MUserGraphElementList::setThicknessFactorAll(double factor)
{
    for (CPtrList::Position position = m_elements.headPosition(); position;)
        static_cast<MUserGraphElement*>(m_elements.GetNext(position))->m_thicknessFactor = factor;
}

void MUserGraphElementList::growTo(int wanted)
{
    // With 3 elements, growTo(5) adds 2 and growTo(2) adds none; growTo(20000) stops once there
    // are 10000.
    for (int i = count(); i < wanted && i < maxGrowth; ++i)
        add(new MUserGraphElement());
}

int MUserGraphElementList::addAllToGraph(MRidorevaGraph& graph)
{
    CString error;
    int drawn = 0;
    // An element that fails is not counted and does not stop the ones after it; the text in error
    // is not passed on to the caller.
    for (CPtrList::Position position = m_elements.headPosition(); position;) {
        if (graph.addUserFeature(*static_cast<MUserGraphElement*>(m_elements.GetNext(position)), error))
            ++drawn;
    }
    return drawn;
}

void MUserGraphElementList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << userGraphListRecordVersion << unsigned(m_elements.count());
        for (CPtrList::Position position = m_elements.headPosition(); position;)
            static_cast<MUserGraphElement*>(m_elements.GetNext(position))->Serialize(ar);
        return;
    }
    readRecordVersion(ar, userGraphListRecordVersion);
    deleteAll();
    long count = 0;
    ar >> count;
    // The stored count is only an upper limit: a negative one reads nothing, and one that is too
    // large ends with the data.
    for (long i = 0; i < count && !ar.HasRunOut(); ++i) {
        auto element = std::make_unique<MUserGraphElement>();
        element->Serialize(ar);
        // An element cut off by the end of the data is destroyed by its unique_ptr instead of
        // joining the list half read.
        if (ar.HasRunOut())
            break;
        add(element.release());
    }
}
