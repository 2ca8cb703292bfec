/*
 * Compares headings and moves them to and from an archive. Serialize writes a bare version number
 * followed by a keyed record, and reads them back in that same order. A field added to the class
 * has to be added to the comparison and to both halves of Serialize, or it is ignored there.
 */
#include "document/MHeading.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MSerializeHelper.h"
#include "document/MRecordReading.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MHeading, CObject, 1, CRuntimeClass::Ownership::ownsNone)

namespace {

constexpr unsigned int kHeadingVersion = 1;

} // namespace

bool MHeading::operator==(const MHeading& other) const
{
    return m_subtitle == other.m_subtitle && m_title == other.m_title && m_nameLabel == other.m_nameLabel &&
           m_dateLabel == other.m_dateLabel && m_periodLabel == other.m_periodLabel &&
           m_additionalLabel == other.m_additionalLabel && m_version == other.m_version &&
           m_includeName == other.m_includeName && m_includeDate == other.m_includeDate &&
           m_includePeriod == other.m_includePeriod && m_includeAdditional == other.m_includeAdditional &&
           m_includeVersion == other.m_includeVersion;
}

void MHeading::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The version stands outside the keyed record so that loading can check it before touching
        // the record.
        ar << kHeadingVersion;
        MSerializeHelper record;
        // The key strings are part of the file format: a renamed key no longer finds its value in
        // files already saved.
        record.addValue("Subtitle", m_subtitle);
        record.addValue("Title", m_title);
        record.addValue("NameLabel", m_nameLabel);
        record.addValue("DateLabel", m_dateLabel);
        record.addValue("PeriodLabel", m_periodLabel);
        record.addValue("AdditionalLabel", m_additionalLabel);
        record.addValue("Version", m_version);
        record.addValue("IncludeName", m_includeName);
        record.addValue("IncludeDate", m_includeDate);
        record.addValue("IncludePeriod", m_includePeriod);
        record.addValue("IncludeAdditional", m_includeAdditional);
        record.addValue("IncludeVersion", m_includeVersion);
        record.store(ar);
        return;
    }
    unsigned int version = 0;
    ar >> version;
    // Versions 0 and 1 pass this test; version 2 throws while the heading is still unchanged.
    if (version > kHeadingVersion)
        throwPastVersion(version, kHeadingVersion);
    MSerializeHelper record;
    loadKeyedRecord(ar, record);
    // Fields are read straight into the members, so a key that is not found leaves whatever this
    // heading held before, which need not be the default.
    record.getValue("Subtitle", m_subtitle);
    record.getValue("Title", m_title);
    record.getValue("NameLabel", m_nameLabel);
    record.getValue("DateLabel", m_dateLabel);
    record.getValue("PeriodLabel", m_periodLabel);
    record.getValue("AdditionalLabel", m_additionalLabel);
    record.getValue("Version", m_version);
    record.getValue("IncludeName", m_includeName);
    record.getValue("IncludeDate", m_includeDate);
    record.getValue("IncludePeriod", m_includePeriod);
    record.getValue("IncludeAdditional", m_includeAdditional);
    record.getValue("IncludeVersion", m_includeVersion);
}
