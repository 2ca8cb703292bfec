#pragma once

#include "ridoreva/elements/MRidorevaElement.h"

#include <memory>
#include <vector>

// A composite figure: a named list of elements, which it owns.
class MShape : public MRidorevaElement
{
public:
    // An empty figure, alignment mode 1.
    explicit MShape(const CString& name);
    ~MShape() override;

    // Appends the element and takes ownership of it; null is ignored.
    void addElement(MRidorevaElement* element);
    int count() const { return int(m_elements.size()); }
    // The element at index, or null.
    MRidorevaElement* getElement(int index) const;

    // Moves every element.
    void translate(double dx, double dy) override;

    // How the figure sits when drawn inline in text (1, 2 or 3).
    int m_alignmentMode = 1;
    // What descriptions report for the figure when set.
    CString m_description;

private:
    std::vector<std::unique_ptr<MRidorevaElement>> m_elements;
};
