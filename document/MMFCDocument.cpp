/*
 * Reads an assignment in one of the two older formats from an archive into a single object, over
 * defaults taken from the preferences. Serialize peeks at the first 16 bytes to choose the keyed
 * or the positional reader. Both fill m_generators with the question sets and then work out the
 * answers-shown state from that list, so the sets must come first. The result is a bool, with
 * failures going to the log through reportFailure and, unless quiet is set, to a warning box.
 */
#include "document/MMFCDocument.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MLogFile.h"
#include "core/MSerializeHelper.h"
#include "core/VnText.h"
#include "document/MDocument.h"
#include "document/MGeneratorListSupport.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

VN_IMPLEMENT_PERSISTENT(MMFCDocument, CObject, 1)

namespace {

// The context string and the text together form the lookup key, so rewording a message here loses
// its translation and Qt returns the English source text.
QString legacyText(const char* text)
{
    return QCoreApplication::translate("MFC Document", text);
}

void warnUnlessQuiet(bool quiet, const char* title, const char* text)
{
    if (!quiet)
        MDocument::showWarningBox(legacyText(title), legacyText(text));
}

} // namespace

// The positional format stores neither the four line labels nor the additional-line flag, so after
// reading such a file these still hold the preference values set here.
MMFCDocument::MMFCDocument()
{
    const MPreferences& preferences = g.preferences();
    m_desiredMargins = preferences.m_defaultMargins;
    // m_physicalPageSize already has its in-class value when this runs. With margins of 720 left
    // and right, the usable width is 12240 - 720 - 720 = 10800.
    m_usablePageSize = CSize(m_physicalPageSize.cx - m_desiredMargins.left - m_desiredMargins.right,
                             m_physicalPageSize.cy - m_desiredMargins.top - m_desiredMargins.bottom);
    m_subtitle = preferences.m_subtitle;
    m_title = preferences.m_title;
    m_nameLabel = preferences.m_nameLineLabel;
    m_dateLabel = preferences.m_dateLineLabel;
    m_periodLabel = preferences.m_periodLineLabel;
    m_additionalLabel = preferences.m_additionalLineLabel;
    m_includeName = preferences.m_nameLine;
    m_includeDate = preferences.m_dateLine;
    m_includePeriod = preferences.m_periodLine;
    m_includeAdditional = preferences.m_additionalLine;
    m_includeVersion = preferences.m_version;
}

// Deletes the sets still in the list, so whoever takes a set over must also remove it from
// m_generators or it would be deleted twice.
MMFCDocument::~MMFCDocument()
{
    while (!m_generators.isEmpty())
        delete static_cast<CObject*>(m_generators.RemoveHead());
}

bool MMFCDocument::Serialize(CArchive& ar, bool quiet, bool noNotice)
{
    QIODevice* device = ar.GetFile();
    // A memory-backed archive may have no device; an archive with neither device nor memory has
    // nothing to read.
    if (!device && !ar.IsMemoryBacked()) {
        vnLog(MLogError, "Loading - ERROR: pFile == NULL");
        return false;
    }
    const bool memory = ar.IsMemoryBacked();
    const char* kind = memory ? "memory" : "file";
    const MLogLevel progress = memory ? MLogDebug : MLogInfo;
    vnLog(progress, "Loading from %s - Begin", kind);
    // The cast gives null for a missing device or one that is not a QFile. The name then stays
    // empty, which later also suppresses the read-only notice.
    const auto* file = dynamic_cast<const QFile*>(device);
    const QByteArray fileName = file ? file->fileName().toUtf8() : QByteArray();
    const long long available = ar.BytesAvailable();
    vnLog(progress, "Loading from %s - Info {%llu, '%s'}", kind, static_cast<unsigned long long>(available),
          fileName.constData());

    bool keyed = false;
    // The test needs 16 bytes plus at least one byte of content; anything shorter goes straight to
    // the positional reader. The bytes are peeked at, not consumed, because either reader starts
    // from the beginning of the data.
    if (available >= 17) {
        vnLog(MLogDebug, "Loading from %s - Reading flags", kind);
        unsigned char flags[16] = {};
        ar.Peek(flags, 16);
        static const unsigned char magic[16] = {0xE6, 0x40, 0x7A, 0x00, 0x67, 0xCA, 0x2F, 0x00,
                                                0xC8, 0x63, 0x7C, 0x00, 0x5A, 0x49, 0x3E, 0x00};
        // All 16 bytes must match. A single different byte means the positional format.
        keyed = std::equal(std::begin(flags), std::end(flags), std::begin(magic));
    }
    if (keyed)
        return readKeyedFormat(ar, kind, progress, quiet, noNotice, !fileName.isEmpty());

    vnLog(progress, "Loading from %s - Using v1 logic", kind);
    try {
        SerializeV1(ar);
    } catch (const MArchiveException& exception) {
        reportFailure(MLogError, formatString("Loading from %s v1 - EXCEPTION: %s", kind, exception.what()));
        warnUnlessQuiet(
            quiet, "Unexpected Error",
            "Sorry, we were unable to open this assignment.\n\nIf it was created with a different "
            "program, it must be saved by\nversion 1.45 or greater of that program before it can be "
            "opened by this program.\n\nYou may also want to check this program for updates and try "
            "again.");
        return false;
    }
    return true;
}

void MMFCDocument::reportFailure(MLogLevel level, const CString& line)
{
    if (!m_holdFailure) {
        // The line is passed as an argument, not as the format, so a percent sign in a file's
        // exception text is not taken for a conversion.
        vnLog(level, "%s", static_cast<const char*>(line));
        return;
    }
    // There is room for one held line, so a second failure replaces the first. Holding affects the
    // log alone; message boxes depend on quiet.
    m_heldFailure = line;
    m_heldFailureLevel = level;
}

bool MMFCDocument::readKeyedFormat(CArchive& ar, const char* kind, MLogLevel progress, bool quiet,
                                   bool noNotice, bool hasFileName)
{
    vnLog(progress, "Loading from %s - Using v2 logic", kind);
    unsigned int value = 0;
    // Four 32-bit reads step over the 16 magic bytes that Serialize had merely peeked at, which
    // puts the archive at the serial version.
    for (int i = 0; i < 4; ++i)
        ar >> value;
    unsigned int serialVersion = 0;
    ar >> serialVersion;
    vnLog(MLogDebug, "Loading from %s - Serial version is %i", kind, static_cast<int>(serialVersion));
    if (serialVersion != 1) {
        reportFailure(MLogWarning, formatString("Loading from %s - Version %i is unknown. Failing.", kind,
                                                static_cast<int>(serialVersion)));
        // Built here and not through warnUnlessQuiet because the version number has to be filled
        // in after translation.
        if (!quiet) {
            MDocument::showWarningBox(
                legacyText("Loading From a Newer Version"),
                legacyText(
                    "You are attempting to load an unknown version (P2-%1).\n\nThis file was probably "
                    "saved with a newer version of the software.\n\nPlease check for updates and try to "
                    "open this file again (click Help > Check for updates).")
                    .arg(static_cast<int>(serialVersion)));
        }
        return false;
    }
    MSerializeHelper record;
    try {
        // The whole record is loaded before any member is assigned, so a failure up to this point
        // leaves the defaults as the constructor set them.
        record.load(ar);
    } catch (const MArchiveException& exception) {
        reportFailure(MLogError, formatString("Loading from %s - EXCEPTION: %s", kind, exception.what()));
        warnUnlessQuiet(
            quiet, "Unexpected Error",
            "Sorry, we were unable to open this assignment.\n\nThis may be because it was created "
            "with a newer version of our software.\n\nPlease check for updates and try to open this "
            "file again.");
        return false;
    }
    vnLog(progress, "Loading from %s - Phase 2", kind);
    CObject* list = record.getCObject("GenericList", 1);
    vnLog(progress, "Loading from %s - Phase 3", kind);
    record.getValue("StartNum", m_startNum);
    record.getValue("DocVersion", m_version);
    record.getValue("IncludeNameLine", m_includeName);
    record.getValue("IncludeDateLine", m_includeDate);
    record.getValue("IncludePeriodLine", m_includePeriod);
    record.getValue("IncludeVersion", m_includeVersion);
    record.getValue("IncludeAdditionalField", m_includeAdditional);
    // The two members are unsigned short while the record delivers an int, so the value passes
    // through code and is stored when getValue reports success.
    int code = 0;
    if (record.getValue("PaperSizeCode", code))
        m_paperSizeCode = static_cast<unsigned short>(code);
    if (record.getValue("Orientation", code))
        m_orientation = static_cast<unsigned short>(code);
    record.getValue("Subtitle", m_subtitle);
    record.getValue("Title", m_title);
    record.getValue("NameLabel", m_nameLabel);
    record.getValue("DateLabel", m_dateLabel);
    record.getValue("PeriodLabel", m_periodLabel);
    record.getValue("AdditionalLabel", m_additionalLabel);
    record.getValue("PageSize", m_usablePageSize);
    record.getValue("PhysicalPageSize", m_physicalPageSize);
    record.getValue("DesiredMargins", m_desiredMargins);
    record.getValue("MinMargins", m_minMargins);
    takeQuestionSets(list, m_generators);
    m_answersRevealed = answersShownOfFirstSet(m_generators, m_answersRevealed);
    vnLog(progress, "Loading from %s - Phase 4", kind);
    MLogFile* log = vnLogFile();
    // Indents the log lines written during the conversion. The same three spaces must come off
    // afterwards, or later log lines would keep the indent.
    if (log)
        log->prefix += CString("   ");
    convertReadOnlyGeneratorsBackToOriginalForm();
    if (log)
        log->removeFromPrefix(CString("   "));
    // Asked after the conversion, so sets that regained their own class do not cause the notice.
    const bool readOnlyLeft = hasAnyReadOnlyGenerators(m_generators);
    vnLog(progress, "Loading from %s - Finished", kind);
    if (readOnlyLeft && g.preferences().m_showReadOnlyNotice && hasFileName && !noNotice)
        MDocument::showReadOnlyNotice();
    return true;
}

void MMFCDocument::convertReadOnlyGeneratorsBackToOriginalForm()
{
    ::convertReadOnlyGeneratorsBackToOriginalForm(m_generators);
}

void MMFCDocument::SerializeV1(CArchive& ar)
{
    // The list of a version 1 file owns its sets: each is read as owned, so that a set listed twice, or an
    // object that a set already owns, is refused instead of being deleted twice.
    auto* list = new CObList;
    try {
        const unsigned int items = ar.ReadCount();
        // The count comes from the file and may exceed the data, so the loop also stops once the
        // archive has run out.
        for (unsigned int i = 0; i < items && !ar.HasRunOut(); ++i)
            list->AddTail(ar.ReadOwnedObject(nullptr));
    } catch (...) {
        // The list has not been handed over yet, so the objects read so far are freed here before
        // the exception goes on to the caller.
        deleteObjectList(list);
        throw;
    }
    takeQuestionSets(list, m_generators);
    m_answersRevealed = answersShownOfFirstSet(m_generators, m_answersRevealed);
    unsigned int version = 0;
    // In this layout the version follows the sets, so a wrong version is noticed after they have
    // moved to m_generators, where the destructor frees them.
    ar >> version;
    if (version != 1)
        throwLoadingFutureVersionException();
    unsigned int value = 0;
    // Signed numbers are stored as unsigned 32-bit values: 4294967295 read here becomes -1.
    ar >> value;
    m_startNum = static_cast<int>(value);
    ar >> m_usablePageSize >> m_physicalPageSize;
    ar >> m_paperSizeCode >> m_orientation;
    ar >> m_subtitle >> m_title;
    ar >> value;
    m_version = static_cast<int>(value);
    // The array order is the order in the file. Swapping entries would put flags into the wrong
    // members without any error.
    for (int* flag : {&m_includeName, &m_includeDate, &m_includePeriod, &m_includeVersion}) {
        ar >> value;
        *flag = static_cast<int>(value);
    }
    ar >> m_desiredMargins >> m_minMargins;
}
