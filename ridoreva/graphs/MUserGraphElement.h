#pragma once

#include "core/CString.h"

class CArchive;
class MRidorevaElement;

// One typed graph command of a teacher's graph with its colour, thickness factor and name, and the outcome
// of its last drawing: the message and the element drawn. Written inside its owner's record.
class MUserGraphElement
{
public:
    // An empty command in dark blue at factor 1.
    MUserGraphElement();
    MUserGraphElement(const CString& text, unsigned int colour, double thicknessFactor, const CString& name);
    MUserGraphElement(const MUserGraphElement& other) = default;
    MUserGraphElement& operator=(const MUserGraphElement& other) = default;
    virtual ~MUserGraphElement();

    // Version 1, text, colour, thickness factor, name. Loading clears the message and the link.
    virtual void Serialize(CArchive& ar);

    CString m_text;
    unsigned int m_colour = 0xaa0000;
    double m_thicknessFactor = 1.0;
    CString m_name;
    CString m_errorText;
    // Not owned: valid only while the graph it was drawn on lives.
    MRidorevaElement* m_drawnElement = nullptr;
};
