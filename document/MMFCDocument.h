#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/CString.h"
#include "core/VnLog.h"

// An assignment in one of the two older file formats (a positional record, or a keyed record behind the
// magic numbers of the current format). Files are only read into it; the document then takes its data over
// (MDocument::fromMFCDocument). It owns the sets it still holds.
class MMFCDocument : public CObject
{
    VN_DECLARE_PERSISTENT(MMFCDocument)

public:
    // Defaults from the preference record.
    MMFCDocument();
    ~MMFCDocument() override;

    // True when an older file was read; false when the data is not one (the caller rewinds the archive).
    // quiet keeps failures out of message boxes; noNotice skips the read-only notice.
    bool Serialize(CArchive& ar, bool quiet, bool noNotice);
    using CObject::Serialize;
    // The positional format; raises the archive exceptions, the future-version one for a version but 1.
    void SerializeV1(CArchive& ar);
    // Read-only copies of sets whose class this program has become those sets again.
    void convertReadOnlyGeneratorsBackToOriginalForm();

    CObList m_generators;
    int m_answersRevealed = 0;
    int m_startNum = 1;
    CSize m_physicalPageSize{12240, 15840};
    CSize m_usablePageSize;
    unsigned short m_paperSizeCode = 1;
    unsigned short m_orientation = 1;
    CRect m_desiredMargins;
    CRect m_minMargins{360, 360, 360, 360};
    CString m_subtitle;
    CString m_title;
    CString m_nameLabel;
    CString m_dateLabel;
    CString m_periodLabel;
    CString m_additionalLabel;
    int m_version = 1;
    int m_includeName = 1;
    int m_includeDate = 1;
    int m_includePeriod = 1;
    int m_includeAdditional = 0;
    int m_includeVersion = 1;
    // When set, the line a failed read would log goes into m_heldFailure (with its level) instead: a caller
    // that tries another reader next logs it only when that one cannot read the data either.
    bool m_holdFailure = false;
    CString m_heldFailure;
    MLogLevel m_heldFailureLevel = MLogWarning;

private:
    void reportFailure(MLogLevel level, const CString& line);
    bool readKeyedFormat(CArchive& ar, const char* kind, MLogLevel progress, bool quiet, bool noNotice,
                         bool hasFileName);
};
