#include "document/MDocument.h"

#include "core/CArchive.h"
#include "core/CArchivePreparedFields.h"
#include "core/MArchiveException.h"
#include "core/MLogFile.h"
#include "core/MSerializableDataSearch.h"
#include "core/MSerializeHelper.h"
#include "core/MVersion.h"
#include "core/VnByteArray.h"
#include "core/VnDeflateMemo.h"
#include "core/VnDigest.h"
#include "core/VnSaveFile.h"
#include "document/MGeneratorListSupport.h"
#include "document/MMFCDocument.h"
#include "document/MPageMargins.h"
#include "document/MPreferences.h"
#include "document/MQuestionListReads.h"
#include "document/MQuestionSetList.h"
#include "document/MSetBatches.h"
#include "document/shell/MGlobalObject.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>

#include <zlib.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr unsigned int documentMagic[4] = {8012006, 3132007, 8152008, 4082010};
constexpr unsigned int documentFormatVersion = 3;
constexpr unsigned int payloadVersion = 1;

// The magic numbers as they stand at the start of a file (little-endian).
const unsigned char* magicBytes()
{
    static const unsigned char bytes[16] = {0xE6, 0x40, 0x7A, 0x00, 0x67, 0xCA, 0x2F, 0x00,
                                            0xC8, 0x63, 0x7C, 0x00, 0x5A, 0x49, 0x3E, 0x00};
    return bytes;
}

// The older paper-size numbering of "PageSize".
int legacyPageSizeCode(QPageSize::PageSizeId id)
{
    if (id == QPageSize::A4)
        return 0;
    if (id == QPageSize::Legal)
        return 3;
    return 2;
}

// The largest payload a document may expand to: the longest real assignments hold about 5 MB.
constexpr qsizetype maxPayloadBytes = qsizetype(64) * 1024 * 1024;
// Records deflate about 15 to 1; a stranger's file declaring more than this per packed byte is refused
// before anything is allocated or inflated for it.
constexpr qsizetype maxExpansion = 200;

// What zlib's own reading of the header accepts: deflate with a window of at most 32 KB, the check bits
// right and no preset dictionary.
bool zlibHeaderReads(unsigned char method, unsigned char flags)
{
    return (method & 0x0F) == Z_DEFLATED && (method >> 4) <= 7 &&
           ((unsigned(method) << 8) | flags) % 31 == 0 && (flags & 0x20) == 0;
}

// The payload of the qCompress form. A declared length past the largest payload, or more than the packed
// bytes could plausibly expand to, is refused at once. Within that it is trusted for memory only up to a few
// times the packed bytes: there the stream is inflated in one call, beyond it piece by piece, so that memory
// follows what the stream really gives. The stream is read as raw deflate between its zlib header and
// checksum, which are checked here as zlib would: zlib's checksum takes half as long as the inflate, ours a
// fifth. Null when the data is damaged, ends early, yields another length than declared or more than the
// largest payload.
QByteArray expandPayload(const QByteArray& packed, vn::DeflateMemo& memo)
{
    if (packed.size() < 6)
        return QByteArray();
    const quint32 declared = qFromBigEndian<quint32>(packed.constData());
    if (declared > quint32(maxPayloadBytes) || qsizetype(declared) > maxExpansion * (packed.size() - 4)) {
        vnLog(MLogWarning, "Loading error - the payload declares %u bytes, more than %lld packed bytes hold",
              declared, static_cast<long long>(packed.size() - 4));
        return QByteArray();
    }
    if (!zlibHeaderReads(static_cast<unsigned char>(packed[4]), static_cast<unsigned char>(packed[5])))
        return QByteArray();
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData() + 6));
    stream.avail_in = static_cast<uInt>(packed.size() - 6);
    // Memory already in use when the memo has some: filling megabytes of fresh memory takes a page fault
    // every 4 KB.
    QByteArray expanded = memo.takeBuffer(qMin(qsizetype(declared), packed.size() * 32));
    if (expanded.isNull())
        expanded = QByteArray("");
    int result = Z_OK;
    if (declared > 0 && expanded.capacity() >= qsizetype(declared)) {
        // In one call, straight into memory of the declared size: no piece is copied, and zlib keeps no
        // window of its own. A stream that yields more stops when it is full and is no stream's end.
        expanded.resize(qsizetype(declared));
        stream.next_out = reinterpret_cast<Bytef*>(expanded.data());
        stream.avail_out = uInt(declared);
        result = inflate(&stream, Z_FINISH);
        expanded.truncate(qsizetype(declared) - qsizetype(stream.avail_out));
    }
    char piece[64 * 1024];
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(piece);
        stream.avail_out = sizeof(piece);
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        const qsizetype produced = qsizetype(sizeof(piece) - stream.avail_out);
        if (expanded.size() + produced > qsizetype(declared)) {
            result = Z_DATA_ERROR;
            break;
        }
        expanded.append(piece, produced);
        if (result == Z_OK && produced == 0 && stream.avail_in == 0)
            result = Z_BUF_ERROR;
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END || expanded.size() != qsizetype(declared) || stream.avail_in < 4 ||
        qFromBigEndian<quint32>(stream.next_in) != vnAdler32(expanded))
        return QByteArray();
    return expanded;
}

// The older reader's failure line, logged when this goes out of scope unless the current reader read the
// file after all, or knew its format: then the current reader's own lines say what was wrong with it.
struct OlderReaderFailure
{
    CString line;
    MLogLevel level = MLogWarning;
    bool currentReaderRead = false;
    bool currentFormat = false;

    OlderReaderFailure() = default;
    OlderReaderFailure(const OlderReaderFailure&) = delete;
    OlderReaderFailure& operator=(const OlderReaderFailure&) = delete;
    ~OlderReaderFailure()
    {
        if (!currentReaderRead && !currentFormat && !line.IsEmpty())
            vnLog(level, "%s", static_cast<const char*>(line));
    }
};

// Reads the two older formats into the document; false, with the archive where it was, when the data is
// neither. The older reader's failure line goes into failure instead of the log.
bool readOlderFormat(MDocument& document, CArchive& ar, OlderReaderFailure& failure)
{
    const long long position = ar.Tell();
    auto legacy = std::make_unique<MMFCDocument>();
    legacy->m_holdFailure = true;
    try {
        if (legacy->Serialize(ar, true, false)) {
            document.fromMFCDocument(*legacy);
            return true;
        }
    } catch (const MArchiveException&) {
    }
    failure.line = legacy->m_heldFailure;
    failure.level = legacy->m_heldFailureLevel;
    ar.SeekTo(position);
    return false;
}

// Read-only copies of the sets for the file, holding the sets' own questions while they are written; they
// give them back before they go, however the writing ends. In a long document each copy is made and its
// fields written into an archive of their own on several threads: a set keeps every reference in nested
// records, so its fields are the same bytes wherever it is written, and the payload's archive puts them
// down in order. A copy that could not be made there is made here, where its fault is raised; one whose
// writing raised an archive exception is written in place, where its fault is reported.
class SharingCopies
{
public:
    explicit SharingCopies(const CObList& sets)
    {
        const QList<MGenerator*> sources = questionSetsIn(sets);
        std::vector<MGenerator*> made(size_t(sources.size()), nullptr);
        try {
            QList<QByteArray> fields;
            if (writtenApart(sources)) {
                fields = writeEachSetApart(sources, nullptr,
                                           [&made](qsizetype index, MGenerator& set, CArchive& ar) {
                                               made[size_t(index)] = set.copyToReadOnlySharingQuestions();
                                               made[size_t(index)]->Serialize(ar);
                                           });
            }
            for (qsizetype index = 0; index < sources.size(); ++index) {
                MGenerator*& copy = made[size_t(index)];
                if (!copy)
                    copy = sources[index]->copyToReadOnlySharingQuestions();
                if (index < fields.size() && !fields[index].isNull())
                    m_prepared.insert(copy, fields[index]);
            }
        } catch (...) {
            for (MGenerator* copy : made)
                giveBack(copy);
            throw;
        }
        for (MGenerator* copy : made)
            m_copies.AddTail(copy);
    }
    // Given back on several threads too: a long document's copies hold megabytes of their own.
    ~SharingCopies()
    {
        QList<MGenerator*> copies;
        copies.reserve(m_copies.count());
        while (!m_copies.isEmpty())
            copies.append(static_cast<MGenerator*>(m_copies.RemoveHead()));
        forEachSetBatch(copies, [&copies](qsizetype first, qsizetype end) {
            for (qsizetype index = first; index < end; ++index)
                giveBack(copies[index]);
        });
    }
    SharingCopies(const SharingCopies&) = delete;
    SharingCopies& operator=(const SharingCopies&) = delete;

    CObList* list() { return &m_copies; }
    // The fields written beforehand, by copy.
    const QHash<const CObject*, QByteArray>& prepared() const { return m_prepared; }

private:
    // Below two batches everything would run on this thread: only a copy more.
    static bool writtenApart(const QList<MGenerator*>& sets)
    {
        int questions = 0;
        for (const MGenerator* set : sets)
            questions += set->count();
        return questions >= 2 * minimumQuestionsPerBatch;
    }
    static void giveBack(MGenerator* copy)
    {
        if (!copy)
            return;
        CObList shared;
        copy->stealQuestionList(&shared);
        shared.RemoveAll();
        delete copy;
    }

    CObList m_copies;
    QHash<const CObject*, QByteArray> m_prepared;
};

// The sets' fields written beforehand, copied into the room the payload left for them: megabytes in a long
// document, on several threads.
void fillRooms(QByteArray& payload, const QList<CArchivePreparedFields::Room>& rooms)
{
    constexpr qsizetype minimumBytesPerBatch = 512 * 1024;
    QList<qsizetype> weights;
    weights.reserve(rooms.size());
    for (const CArchivePreparedFields::Room& room : rooms)
        weights.append(room.fields->size());
    char* const base = payload.data();
    forEachBatch(weights, minimumBytesPerBatch, [&rooms, base](qsizetype first, qsizetype end) {
        for (qsizetype index = first; index < end; ++index)
            CArchivePreparedFields::fillRoom(base, rooms[index]);
    });
}

// Whether the program that saved the payload is newer than this one, as the "ProductVersion" of its record
// tells, found where it stands so that a record that does not read from its start tells it too. A payload
// that does not tell is not known to be newer.
bool savedByNewerProgram(const QByteArray& payload)
{
    CString text;
    MVersion saved(0, 0, 0, 0);
    if (!findTextItem(payload, "ProductVersion", text) || !saved.fromString(text))
        return false;
    // Read as it is written, so that both sides went through the same text.
    MVersion ours(0, 0, 0, 0);
    ours.fromString(g.programInfo().getVersion().print(2));
    return saved > ours;
}

// A version past ours read in a payload that passed its checksum is a newer program's only where the
// payload names one as its writer; otherwise bits changed under a checksum made again, or a copy went wrong.
MDocument::LoadProblem pastVersionProblem(const QByteArray& payload)
{
    if (savedByNewerProgram(payload))
        return MDocument::LoadProblem::newerVersion;
    vnLog(MLogWarning, "Loading error - a version past ours in a file of no newer program");
    return MDocument::LoadProblem::damaged;
}

// Reads the questions the sets kept as bytes; why the file cannot open when one of them does not read.
MDocument::LoadProblem readKeptQuestions(MQuestionListReads& reads, const QList<MGenerator*>& sets)
{
    try {
        reads.readAll(sets);
        return MDocument::LoadProblem::none;
    } catch (const MLoadingFutureVersionException& exception) {
        vnLog(MLogError, "Loading EXCEPTION: %s", exception.what());
        return MDocument::LoadProblem::newerVersion;
    } catch (const MArchiveUnknownClass& exception) {
        vnLog(MLogError, "Loading EXCEPTION: %s", exception.what());
        return MDocument::LoadProblem::unknownContent;
    } catch (const MArchiveException& exception) {
        vnLog(MLogError, "Loading EXCEPTION: %s", exception.what());
        return MDocument::LoadProblem::damaged;
    }
}

MDocument::PayloadCompressor& payloadCompressor()
{
    static MDocument::PayloadCompressor compressor;
    return compressor;
}

} // namespace

void MDocument::setPayloadCompressor(PayloadCompressor compressor)
{
    payloadCompressor() = std::move(compressor);
}

bool MDocument::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        return loadContainer(ar);
    m_saveProblem = SaveProblem::none;
    for (const unsigned int magic : documentMagic)
        ar << magic;
    ar << documentFormatVersion << 2u;
    bool failed = false;
    const QByteArray payload = storeDataCompressed(failed);
    ar << static_cast<unsigned short>(crc16X25(payload));
    ar << payload;
    return !failed;
}

bool MDocument::loadContainer(CArchive& ar)
{
    m_loadProblem = LoadProblem::none;
    // The sets read get their options dialogs when first wanted.
    const MGenerator::DeferredDialogs deferred;
    // Every file of this program begins like an older keyed file, so the older reader's complaint is news
    // only when the current reader fails too.
    OlderReaderFailure older;
    if (readOlderFormat(*this, ar, older))
        return true;
    vnLog(MLogInfo, "Loading from file - Using v3 logic");
    unsigned char start[sizeof(documentMagic)] = {};
    const unsigned int present = ar.Peek(start, sizeof(start));
    for (const unsigned int expected : documentMagic) {
        unsigned int magic = 0;
        ar >> magic;
        if (magic != expected) {
            // A file cut inside the magic numbers began like an assignment file: it is incomplete.
            if (present < sizeof(start) && present > 0 && std::memcmp(start, magicBytes(), present) == 0) {
                vnLog(MLogWarning, "Loading error - File ends inside its header");
                return failLoading(LoadProblem::damaged, false);
            }
            vnLog(MLogWarning, "Loading error - File is probably corrupted (bad magic number)");
            return failLoading(LoadProblem::notAnAssignment, false);
        }
    }
    unsigned int version = 0;
    ar >> version;
    if (static_cast<int>(version) >= 4) {
        vnLog(MLogWarning, "Loading error - Serialize version unknown: %i.  This is %i.",
              static_cast<int>(version), static_cast<int>(documentFormatVersion));
        return failLoading(isLaterVersion(version, documentFormatVersion) ? LoadProblem::newerVersion
                                                                          : LoadProblem::damaged,
                           false);
    }
    older.currentFormat = true;
    unsigned int headerBytes = 0;
    ar >> headerBytes;
    if (headerBytes < 2) {
        vnLog(MLogWarning, "Loading error - Illegal number of header bytes (%u)", headerBytes);
        return failLoading(LoadProblem::damaged, false);
    }
    unsigned short checksum = 0;
    ar >> checksum;
    // Header bytes of a later format; skipping stops at the end of the data.
    ar.skipBytes(headerBytes - 2u);
    const bool headerCut = ar.HasRunOut();
    QByteArray payload;
    ar >> payload;
    if (crc16X25(payload) != checksum) {
        vnLog(MLogWarning, "Loading error - File is probably corrupted (wrong checksum)");
        return failLoading(LoadProblem::damaged, false);
    }
    // Every saved assignment has a payload; a file that ends before it was cut short.
    if (headerCut || payload.isEmpty()) {
        vnLog(MLogWarning, "Loading error - File ends before its payload");
        return failLoading(LoadProblem::damaged, false);
    }
    older.currentReaderRead = loadDataCompressed(payload, false);
    return older.currentReaderRead;
}

bool MDocument::failLoading(LoadProblem problem, bool showMessages)
{
    m_loadProblem = problem;
    if (showMessages)
        showWarningBox(tr("Unable to Open Assignment"), loadProblemText(problem));
    return false;
}

QString MDocument::loadProblemText(LoadProblem problem)
{
    switch (problem) {
    case LoadProblem::none:
        break;
    case LoadProblem::empty:
        return tr("The file is empty.");
    case LoadProblem::notAnAssignment:
        return tr("The file is not an assignment file.");
    case LoadProblem::damaged:
        return tr("The file is damaged or incomplete.");
    case LoadProblem::newerVersion:
        return tr("The assignment you are trying to open was saved with a newer version of our software.  "
                  "Please update your software and try again.");
    case LoadProblem::unknownContent:
        return tr("The file holds a kind of content that this version of the program does not know.");
    case LoadProblem::tooLarge:
        return tr("The file is too large to be an assignment file.");
    }
    return QString();
}

qint64 MDocument::largestFileSize()
{
    // The magic numbers, the version, the header (a later format may carry more of it) and the lengths.
    constexpr qint64 container = 16 + 4 + 4 + 64 * 1024 + 4 + 4;
    return container + qint64(compressBound(uLong(maxPayloadBytes)));
}

QString MDocument::saveProblemText(SaveProblem problem)
{
    switch (problem) {
    case SaveProblem::none:
        break;
    case SaveProblem::notWritten:
        return tr("The assignment could not be written out.  The file was left as it was.");
    case SaveProblem::notCompressed:
        return tr(
            "The assignment could not be compressed: the computer may be short of memory.  The file was "
            "left as it was.");
    }
    return QString();
}

QByteArray MDocument::storeData()
{
    bool failed = false;
    return storeData(failed);
}

QByteArray MDocument::storeData(bool& failed)
{
    // One allocation instead of doubling through the megabytes of a long assignment, often one in use.
    return storePayload(failed, true, m_saveMemo->takeBuffer());
}

QByteArray MDocument::storeSettings()
{
    bool failed = false;
    return storePayload(failed, false, QByteArray());
}

QByteArray MDocument::storePayload(bool& failed, bool withSets, QByteArray bytes)
{
    failed = false;
    CArchive ar(&bytes, CArchive::store);
    ar << payloadVersion;
    m_heading.Serialize(ar);
    try {
        CObList none;
        const QHash<const CObject*, QByteArray> nothingPrepared;
        std::unique_ptr<SharingCopies> copies;
        if (withSets)
            copies = std::make_unique<SharingCopies>(m_generators);
        CArchivePreparedFields preparedFields(copies ? copies->prepared() : nothingPrepared, &bytes);
        MSerializeHelper record;
        record.addValue("GenericList", copies ? copies->list() : &none, 0, 0);
        record.addValue("ProductName", g.programInfo().getName());
        record.addValue("ProductVersion", g.programInfo().getVersion().print(2));
        if (!m_exporting && withSets) {
            const QString now = QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yy hh:mm:ss"));
            record.addValue("SaveTime", CString(now));
        }
        record.addValue("StartNum", m_startNum);
        record.addValue("PageSize2", MPreferences::pageSizeToInt(m_pageSizeId));
        record.addValue("PageSize", legacyPageSizeCode(m_pageSizeId));
        record.addValue("Orientation", static_cast<int>(m_orientation));
        record.addValue("DesiredMargins", m_margins);
        record.addValue("AnswersRevealed", m_answersRevealed);
        record.addValue("NumColumns", m_numColumns);
        record.store(ar);
        fillRooms(bytes, preparedFields.rooms());
    } catch (const MArchiveException& exception) {
        vnLog(MLogError, "Storing EXCEPTION: %s", exception.what());
        failed = true;
    }
    ar.Close();
    return bytes;
}

QByteArray MDocument::storeDataCompressed()
{
    bool failed = false;
    return storeDataCompressed(failed);
}

QByteArray MDocument::storeDataCompressed(bool& failed)
{
    const QByteArray payload = storeData(failed);
    // A payload not written whole is neither saved nor remembered for the next save: the fields written
    // beforehand may not all be in it yet.
    if (failed) {
        m_saveProblem = SaveProblem::notWritten;
        return QByteArray();
    }
    QByteArray packed;
    if (payloadCompressor())
        packed = payloadCompressor()(payload);
    else if (!m_exporting)
        packed = m_saveMemo->compress(payload);
    else
        packed = vn::ByteArray::compress(vn::ByteArray(payload), 9).bytes();
    // An empty container would replace the teacher's file by an assignment without a payload.
    if (packed.isEmpty()) {
        vnLog(MLogError, "Storing - the payload of %lld bytes could not be compressed",
              static_cast<long long>(payload.size()));
        m_saveProblem = SaveProblem::notCompressed;
        failed = true;
        return QByteArray();
    }
    return packed;
}

bool MDocument::loadDataCompressed(const QByteArray& bytes, bool showMessages)
{
    m_loadProblem = LoadProblem::none;
    QByteArray payload = expandPayload(bytes, *m_saveMemo);
    if (payload.isNull()) {
        vnLog(MLogWarning, "Loading error - the payload does not expand");
        return failLoading(LoadProblem::damaged, showMessages);
    }
    // The first save after opening gives these bytes but for its time near the end: deflating them ahead
    // leaves that save only the tail to deflate. Once the pages are shown (startPreparingFirstSave): the
    // deflate takes a core for as long as reading the file does.
    m_saveMemo->keepForPreparing(payload);
    return loadData(payload, showMessages);
}

bool MDocument::loadData(QByteArray& bytes, bool showMessages)
{
    m_loadProblem = LoadProblem::none;
    const MGenerator::DeferredDialogs deferred;
    MQuestionListReads questionReads;
    QByteArray copy = bytes;
    CArchive ar(&copy, CArchive::load);
    unsigned int version = 0;
    ar >> version;
    if (static_cast<int>(version) >= 2) {
        vnLog(MLogWarning, "Loading error - payload version %i is unknown.  This is %i.",
              static_cast<int>(version), static_cast<int>(payloadVersion));
        return failLoading(isLaterVersion(version, payloadVersion) ? pastVersionProblem(bytes)
                                                                   : LoadProblem::damaged,
                           showMessages);
    }
    MHeading heading;
    MSerializeHelper record;
    try {
        heading.Serialize(ar);
        unsigned char recordVersion[4] = {};
        ar.Peek(recordVersion, 4);
        if (!record.load(ar)) {
            // The payload passed its checksum: a record version past ours was written by a newer program.
            const quint32 read = qFromLittleEndian<quint32>(recordVersion);
            if (static_cast<int>(read) >= 2) {
                vnLog(MLogWarning, "Loading error - keyed record version unknown");
                return failLoading(isLaterVersion(read, 1) ? pastVersionProblem(bytes) : LoadProblem::damaged,
                                   showMessages);
            }
            throw MArchiveInvalidSchema();
        }
    } catch (const MLoadingFutureVersionException& exception) {
        vnLog(MLogError, "Loading EXCEPTION: %s", exception.what());
        // A version read from past the end of the data is no version: the payload was cut short.
        return failLoading(ar.HasRunOut() ? LoadProblem::damaged : pastVersionProblem(bytes), showMessages);
    } catch (const MArchiveUnknownClass& exception) {
        vnLog(MLogError, "Loading EXCEPTION: %s", exception.what());
        return failLoading(LoadProblem::unknownContent, showMessages);
    } catch (const MArchiveException& exception) {
        vnLog(MLogError, "Loading EXCEPTION: %s", exception.what());
        return failLoading(LoadProblem::damaged, showMessages);
    }
    // Reads past the end give zeros; a payload that needed them was cut short.
    if (ar.HasRunOut()) {
        vnLog(MLogWarning, "Loading error - the payload ends early");
        return failLoading(LoadProblem::damaged, showMessages);
    }
    CObject* list = record.getCObject("GenericList", 1);
    // Anything but a list of question sets under that name would open as an assignment missing its sets.
    if (list && !isListOfQuestionSets(list)) {
        vnLog(MLogWarning, "Loading error - the list of question sets holds something else");
        CObList none;
        takeQuestionSets(list, none);
        return failLoading(LoadProblem::damaged, showMessages);
    }
    // The sets' questions, kept as bytes while the record was read, are read now, several sets at once.
    LoadProblem questionsProblem = readKeptQuestions(
        questionReads, list ? questionSetsIn(*static_cast<CObList*>(list)) : QList<MGenerator*>());
    if (questionsProblem != LoadProblem::none) {
        deleteObjectList(static_cast<CObList*>(list));
        if (questionsProblem == LoadProblem::newerVersion)
            questionsProblem = pastVersionProblem(bytes);
        return failLoading(questionsProblem, showMessages);
    }

    int startNum = m_startNum;
    if (record.getValue("StartNum", startNum))
        m_startNum = startNum;
    int pageSize = 0;
    if (record.getValue("PageSize2", pageSize) || record.getValue("PageSize", pageSize))
        m_pageSizeId = MPreferences::pageSizeFromInt(pageSize);
    recalcPhysicalPageSize();
    int orientation = 0;
    if (record.getValue("Orientation", orientation))
        m_orientation = orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    CRect margins;
    if (record.getValue("DesiredMargins", margins))
        m_margins = margins;
    keepMarginsInsideRules();
    record.getValue("AnswersRevealed", m_answersRevealed);
    // Layout knows one or two columns only; any other count from a file keeps the two of init.
    int columns = 0;
    if (record.getValue("NumColumns", columns) && (columns == 1 || columns == 2))
        m_numColumns = columns;
    m_heading = heading;

    appendLoadedGenerators(list);
    convertReadOnlyGeneratorsBackToOriginalForm();
    if (hasAnyReadOnlyGenerators() && g.preferences().m_showReadOnlyNotice && !m_restoringBackup)
        showReadOnlyNotice();
    ar.Close();
    return true;
}

// Margins that leave no page to print on would stop every layout: the preferred ones take their place. Any
// others outside the page setup's rules are brought inside them, as the dialog would have insisted.
void MDocument::keepMarginsInsideRules()
{
    // In 64 bits: margins read from a file may be anything, and their sums must not overflow.
    const CSize page = getPhysicalPageSize();
    const CRect read = m_margins;
    const long long usableWidth = (long long)page.cx - read.left - read.right;
    const long long usableHeight = (long long)page.cy - read.top - read.bottom;
    const bool leavesPage = read.left >= 0 && read.top >= 0 && read.right >= 0 && read.bottom >= 0 &&
                            usableWidth > 0 && usableHeight > 0;
    if (!leavesPage)
        m_margins = g.preferences().m_defaultMargins;
    const bool clamped = MPageMargins::clampToPage(m_margins, page);
    if (!leavesPage)
        vnLog(MLogWarning,
              "Loading - margins (%i, %i, %i, %i) leave no usable page; using the preferred margins (%i, %i, "
              "%i, %i)",
              read.left, read.top, read.right, read.bottom, m_margins.left, m_margins.top, m_margins.right,
              m_margins.bottom);
    else if (clamped)
        vnLog(MLogWarning,
              "Loading - margins (%i, %i, %i, %i) break the page setup's rules; using (%i, %i, %i, %i)",
              read.left, read.top, read.right, read.bottom, m_margins.left, m_margins.top, m_margins.right,
              m_margins.bottom);
}

bool MDocument::saveToBuffer(QByteArray& bytes)
{
    bytes.clear();
    CArchive ar(&bytes, CArchive::store);
    const bool result = Serialize(ar);
    ar.Close();
    return result;
}

bool MDocument::saveToBackup(QByteArray& payload)
{
    // takeBuffer would wait for the deflate ahead, or do it here.
    QByteArray room;
    room.reserve(m_saveMemo->lastPayloadSize() + m_saveMemo->lastPayloadSize() / 8);
    bool failed = false;
    payload = storePayload(failed, true, std::move(room));
    if (failed)
        payload.clear();
    return !failed;
}

bool MDocument::restoreBackup(QByteArray& payload)
{
    // Freeing a long assignment's questions at once would stall the window: the caller frees them a part
    // at a time.
    CObList replaced;
    replaced.AddTail(&m_retiredSets);
    replaced.AddTail(&m_generators);
    m_retiredSets.RemoveAll();
    m_generators.RemoveAll();
    init();
    m_retiredSets.AddTail(&replaced);
    replaced.RemoveAll();
    // As loadDataCompressed keeps a file's payload: the first save after it deflates only its tail.
    m_saveMemo->keepForPreparing(payload);
    m_restoringBackup = true;
    const bool restored = loadData(payload, false);
    m_restoringBackup = false;
    if (!restored)
        init();
    return restored;
}

// A failed read may have got part of the way: the document goes back to what init makes.
bool MDocument::loadFromArchive(CArchive& ar)
{
    init();
    const bool result = Serialize(ar);
    ar.Close();
    if (!result)
        init();
    return result;
}

bool MDocument::open(const QByteArray& fileBytes)
{
    m_loadProblem = LoadProblem::none;
    if (fileBytes.isEmpty()) {
        m_loadProblem = LoadProblem::empty;
        return false;
    }
    if (fileBytes.size() > largestFileSize()) {
        m_loadProblem = LoadProblem::tooLarge;
        return false;
    }
    MDocument loaded;
    // The document opened before is about to go: its deflate stops, and its memory holds the new payload.
    loaded.m_saveMemo->adoptBuffer(m_saveMemo->giveUpBuffer());
    QByteArray bytes = fileBytes;
    if (!loaded.load(bytes)) {
        // A reader that failed without saying why still failed on the file's content.
        m_loadProblem =
            loaded.m_loadProblem == LoadProblem::none ? LoadProblem::damaged : loaded.m_loadProblem;
        return false;
    }
    takeOver(loaded);
    return true;
}

void MDocument::takeOver(MDocument& loaded)
{
    invalidateLayout();
    m_retiredSets.AddTail(&m_generators);
    m_generators.RemoveAll();
    m_generators.AddTail(&loaded.m_generators);
    loaded.m_generators.RemoveAll();
    m_pageSizeId = loaded.m_pageSizeId;
    m_orientation = loaded.m_orientation;
    m_paperWidthMm = loaded.m_paperWidthMm;
    m_paperHeightMm = loaded.m_paperHeightMm;
    m_margins = loaded.m_margins;
    m_layoutTechnique = loaded.m_layoutTechnique;
    m_answersRevealed = loaded.m_answersRevealed;
    m_startNum = loaded.m_startNum;
    m_heading = loaded.m_heading;
    m_numColumns = loaded.m_numColumns;
    m_pageCount = loaded.m_pageCount;
    m_loadProblem = LoadProblem::none;
    // With the worker that deflates the file's payload for the first save.
    std::swap(m_saveMemo, loaded.m_saveMemo);
}

bool MDocument::load(QByteArray& bytes)
{
    CArchive ar(&bytes, CArchive::load);
    return loadFromArchive(ar);
}

bool MDocument::openSaveFile(VnSaveFile& file, QString* reason)
{
    // Unbuffered: a buffered save file flushes at commit, where a short write (full disk, file-size limit)
    // goes unnoticed and a cut file replaces the old one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return true;
    if (reason) {
        // The temporary file is made in the target's folder: a folder that is missing or refuses it is
        // what the teacher must hear of, not the target file the error names.
        const QFileInfo folder(QFileInfo(file.fileName()).absolutePath());
        if (VnSaveFile::leadsToOtherThanFile(file.fileName()))
            *reason = file.errorString();
        else if (folder.exists() && !folder.isDir())
            *reason = QCoreApplication::translate("MDocument", "%1 is not a folder.")
                          .arg(VnSaveFile::shownPath(QDir::toNativeSeparators(folder.filePath())));
        else if (!folder.isDir())
            *reason = QCoreApplication::translate("MDocument", "The folder %1 does not exist.")
                          .arg(VnSaveFile::shownPath(QDir::toNativeSeparators(folder.filePath())));
        else if (!folder.isWritable())
            *reason = QCoreApplication::translate("MDocument", "The folder %1 is not writable.")
                          .arg(VnSaveFile::shownPath(QDir::toNativeSeparators(folder.filePath())));
        else
            *reason = file.errorString();
    }
    return false;
}

bool MDocument::writeThroughSaveFile(VnSaveFile& file, const QByteArray& bytes, QString* reason)
{
    // What was written goes at once: the message that follows may stay up for long.
    auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        file.cancelWriting();
        return false;
    };
    if (!file.isOpen() && !openSaveFile(file, reason))
        return false;
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        // A short write without an error is what a full disk or a file-size limit gives.
        if (file.error() != QFileDevice::NoError || file.writeFailed())
            return fail(file.errorString());
        return fail(QCoreApplication::translate("MDocument",
                                                "Only %1 of %2 bytes could be written: the disk may be full "
                                                "or the file too large.")
                        .arg(qMax<qint64>(written, 0))
                        .arg(bytes.size()));
    }
    // Written in place, the file holds the old bytes past the new until the commit.
    if ((file.writesInPlace() ? file.pos() : file.size()) != bytes.size())
        return fail(QCoreApplication::translate("MDocument", "The file could not be written in full."));
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool MDocument::saveToFile(const QString& path)
{
    QByteArray bytes;
    if (!saveToBuffer(bytes)) {
        vnLog(MLogWarning, "Saving - the assignment could not be written; %s is left as it was",
              qPrintable(path));
        return false;
    }
    VnSaveFile file(path);
    return writeThroughSaveFile(file, bytes);
}

bool MDocument::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    CArchive ar(&file, CArchive::load);
    return loadFromArchive(ar);
}

QByteArray MDocument::saveForOvrelt()
{
    m_exporting = true;
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    const bool written = Serialize(ar);
    ar.Close();
    m_exporting = false;
    // The service then gets the assignment without its file rather than a file without its sets.
    return written ? bytes : QByteArray();
}

bool MDocument::SerializeV1V2(CArchive& ar)
{
    OlderReaderFailure failure;
    return readOlderFormat(*this, ar, failure);
}
