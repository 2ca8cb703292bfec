#include "ridoreva/elements/MShape.h"

MShape::MShape(const CString& name)
    : MRidorevaElement(name)
{
}

MShape::~MShape() = default;

void MShape::addElement(MRidorevaElement* element)
{
    if (element)
        m_elements.emplace_back(element);
}

MRidorevaElement* MShape::getElement(int index) const
{
    return index >= 0 && index < count() ? m_elements[std::size_t(index)].get() : nullptr;
}

void MShape::translate(double dx, double dy)
{
    for (const std::unique_ptr<MRidorevaElement>& element : m_elements)
        element->translate(dx, dy);
}
