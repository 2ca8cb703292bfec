#pragma once

#include "core/CString.h"
#include "ridoreva/elements/MElementStyle.h"

// Something drawn in a figure, in twips with y up. So far the figures hold what the developer aids build;
// drawing, sizes and archives arrive with the figure classes.
class MRidorevaElement
{
public:
    explicit MRidorevaElement(const CString& name)
        : m_name(name)
    {
    }
    virtual ~MRidorevaElement();
    MRidorevaElement(const MRidorevaElement&) = delete;
    MRidorevaElement& operator=(const MRidorevaElement&) = delete;

    virtual void translate(double dx, double dy) = 0;

    CString m_name;
    MElementStyle m_style;
};
