/*
 * Holds one typed graph command and passes its four stored fields through an archive in the same
 * order both ways.
 */
#include "ridoreva/graphs/MUserGraphElement.h"

#include "core/CArchive.h"
#include "ridoreva/elements/MRecordVersion.h"

namespace {

constexpr unsigned int userGraphElementRecordVersion = 1;

} // namespace

MUserGraphElement::MUserGraphElement() = default;

MUserGraphElement::MUserGraphElement(const CString& text, unsigned int colour, double thicknessFactor,
                                     const CString& name)
    : m_text(text)
    , m_colour(colour)
    , m_thicknessFactor(thicknessFactor)
    , m_name(name)
{
}

MUserGraphElement::~MUserGraphElement() = default;

void MUserGraphElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << userGraphElementRecordVersion << m_text << m_colour << m_thicknessFactor << m_name;
        return;
    }
    readRecordVersion(ar, userGraphElementRecordVersion);
    ar >> m_text >> m_colour >> m_thicknessFactor >> m_name;
    // The message and the pointer belong to an earlier drawing and are not in the record, so a
    // reused object must drop them here.
    m_errorText = CString();
    m_drawnElement = nullptr;
}
