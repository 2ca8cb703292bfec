#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "output/MPrintable.h"

class MMFCDocument;
class QString;

// The heading at the top of an assignment's first page: two title lines on the left, and on the right a
// line with the name blank and the version identifier and a line with date, period and an additional
// label, each label followed by a blank to write on. The document owns one; a new document takes it from
// the preference record.
class MHeading : public CObject, public MPrintable
{
    VN_DECLARE_PERSISTENT(MHeading)

public:
    // Six empty texts; the version and the switches keep whatever the caller puts there.
    MHeading() = default;

    // The six texts, the version and each switch as a truth value.
    bool operator==(const MHeading& other) const;
    bool operator!=(const MHeading& other) const { return !(*this == other); }

    // Version 1 and a keyed record of the twelve fields. A newer version throws before anything changes;
    // keys that are absent, or of another type, leave their fields as they were.
    void Serialize(CArchive& ar) override;
    MTextSize PDOutput(VnPainter* painter, CPoint& origin, int measureOnly) override;
    // The two right-hand lines of labelled blanks; empty when nothing is shown on them.
    QString rightLine1Text() const;
    QString rightLine2Text() const;
    // The heading fields of an older file.
    void fromMFCDocument(const MMFCDocument& legacy);

    CString m_subtitle;
    CString m_title;
    CString m_nameLabel;
    CString m_dateLabel;
    CString m_periodLabel;
    CString m_additionalLabel;
    // The assignment's version, printed as "ID: %1".
    int m_version = 1;
    bool m_includeName = true;
    bool m_includeDate = true;
    bool m_includePeriod = true;
    bool m_includeAdditional = false;
    bool m_includeVersion = true;
};
